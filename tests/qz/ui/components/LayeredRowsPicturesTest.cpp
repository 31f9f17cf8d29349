// Six layered rows in a layered scroll container, drawn through the headless GL backend on the two
// picture screens (PictureFixture.h) over the patterned backdrop, from the content build's atlases,
// tables and per-id pictures, and compared with tests/qz/ui/components/golden/layered_rows_WxH.png.
//
// layered_rows: a column of six rows from the top left, each an item icon (the quality frame shows
// as a coloured rim around the picture, which covers the plate) followed by a pale name and,
// further right, a small gold mark with "300":
// 1. "苦无": a blue rim (head_3) around an orange "刀" picture;
// 2. "火遁": a purple rim (head_2) around a red "火" picture;
// 3. "苍岚": the purple rim around a light blue "苍" face;
// 4. "苦无碎片": a white rim (head_5) around the orange picture under the pale "碎片" fragment mask;
// 5. "攻击石": the white rim around a white "石" picture;
// 6. "火遁拓本": the purple rim around the red picture dimmed by the seal mask, and a small slate
//    blue "血" badge over the frame's top right corner.
// Every picture is drawn after its pool loaded it.
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "qz/common/GameUIAtlases.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QzLayerElementRender.h"

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::common::layerScrollController::LayerScrollContainer;
using qz::ui::components::QzLayerElementRender;

// A goods row: its icon, its name and a price.
class GoodsRow : public QzLayerElementRender {
public:
    using QzLayerElementRender::QzLayerElementRender;

    void initUI() override
    {
        const double u = Constants::uiScale();
        addItemIcon(_data.get("id").toInt(), -1, _data.get("type").toInt(), 20, 10);
        addTextField(_data.get("name").toString(), 160 * u, 40 * u,
                     base::Value::object({{"size", 6}, {"color", 0xF0E0C0}, {"width", 220 * u}}));
        addIconLabel("yuanbao_l", "300", 400 * u, 44 * u,
                     base::Value::object({{"size", 5}, {"color", 0xF0E0C0}, {"width", 120 * u}}));
        _renderHeight = 130 * u;
    }
};

class LayeredRowsPicturesTest : public UiPictureTest {};

TEST_F(LayeredRowsPicturesTest, SixRowsWithIconsOfSeveralKinds)
{
    onEachScreen("components", "layered_rows", [this](const Screen&) {
        const std::vector<std::string> names = {"ui_icon", "ui_role_head", "ui_equip_icon"};
        for (const auto& name : names) putContentAtlas(tmp / "storage", name);
        for (const char* name : {"ZhuangBei", "Skill", "TuoBen", "Stone", "Face", "Role"}) {
            putContentTable(tmp / "storage", name);
        }
        putContentPictures(tmp / "storage");
        auto holder = base::make<Probe>("atlases", names);
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        auto& atlases = qz::common::GameUIAtlases::inst();
        atlases.atlas_icon = holder->getAtlas("ui_icon");
        atlases.atlas_head = holder->getAtlas("ui_role_head");
        atlases.atlas_equip = holder->getAtlas("ui_equip_icon");
        const base::Value heroes = qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"));
        const base::Value roles = qz::common::RoleDataLink::current().roleDats();
        heroes.forEachField([&](const std::string& id, const base::Value& hero) { roles.set(id, hero); });

        const double u = Constants::uiScale();
        auto list = base::make<LayerScrollContainer>();
        list->setSize(600 * u, 900 * u);
        list->setMx(20);
        list->setMy(20);
        stage->addChild(list);
        const struct {
            std::int32_t id, type;
            const char* name;
        } rows[] = {{22000001, 0, "苦无"},      {21000001, 1, "火遁"},    {10000005, 2, "苍岚"},
                    {13000001, 11, "苦无碎片"}, {27000001, 13, "攻击石"}, {28000001, 14, "火遁拓本"}};
        double y = 0;
        for (const auto& r : rows) {
            auto row = QzLayerElementRender::make<GoodsRow>(
                base::Value::object({{"id", r.id}, {"type", r.type}, {"name", r.name}}));
            row->setY(y);
            y += row->renderHeight() + 10 * u;
            list->pushElement(row);
        }
        list->unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
        for (int i = 0; i < 40; ++i) loop->runOnce(0); // the per-id pictures arrive
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    });
}

} // namespace
} // namespace ui_test
