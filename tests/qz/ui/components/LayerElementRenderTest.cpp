// The layered row base: the item icon of every icon type (its parts, their layers and places),
// the building operations, and the tap rule on a row's object in a layered container; with the
// content build's "ui_icon", "ui_role_head", "ui_equip_icon", tables and per-id pictures.
#include "qz/ui/components/QzLayerElementRender.h"

#include "TapCases.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ui_test {
namespace {

using engine::display::DisplayObject;
using qz::common::Constants;
using qz::common::GameUIAtlases;
using qz::ui::common::layerScrollController::LayerScrollContainer;
using qz::ui::components::QzLayerElementRender;
namespace image = qz::common::image;

// Whether an object is of class T.
template <class T>
std::function<bool(const std::shared_ptr<DisplayObject>&)> isA()
{
    // The cast also accepts classes derived from T, and a null pointer gives false.
    return [](const std::shared_ptr<DisplayObject>& d) { return bool(std::dynamic_pointer_cast<T>(d)); };
}

// Records what the base class hands over as a tap instead of acting on it, so a test can count
// taps and see which object they were for.
class IconRow : public QzLayerElementRender {
public:
    using QzLayerElementRender::QzLayerElementRender;
    int taps = 0;
    // Kept for comparison only: the row does not own the object, and the pointer is not to be
    // followed later.
    engine::events::EventDispatcher* tappedTarget = nullptr;

protected:
    void onTouch(engine::events::TouchEvent* event) override
    {
        ++taps;
        // The current target is the object whose listener is running, so it is the picture the
        // listener was added to and not the row.
        tappedTarget = event->currentTarget();
    }
};

// What content every layered-row test loads: the shared atlases, the tables of the fixture ids,
// the hero records and the per-id pictures.
class LayeredRowTest : public UiTest {
protected:
    void SetUp() override
    {
        // The order below matters: files are written to the storage directory first, then the
        // holder asks for the atlases, and their textures are fetched only after settle() has let
        // the loading finish.
        UiTest::SetUp();
        measure(640, 960);
        for (const char* name : {"ui_icon", "ui_role_head", "ui_equip_icon"}) putContentAtlas(tmp / "storage", name);
        for (const char* name : {"ZhuangBei", "Skill", "TuoBen", "Stone", "Face", "FuZhu", "Spirit", "Role"}) {
            putContentTable(tmp / "storage", name);
        }
        putContentPictures(tmp / "storage");
        holder = onStage("atlases", {"ui_icon", "ui_role_head", "ui_equip_icon"});
        settle();
        auto& atlases = GameUIAtlases::inst();
        atlases.atlas_icon = holder->getAtlas("ui_icon");
        atlases.atlas_head = holder->getAtlas("ui_role_head");
        atlases.atlas_equip = holder->getAtlas("ui_equip_icon");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null atlas.
        ASSERT_TRUE(atlases.atlas_icon && atlases.atlas_head && atlases.atlas_equip);
        const base::Value heroes = qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"));
        const base::Value roles = qz::common::RoleDataLink::current().roleDats();
        // The local roles must stand for the data link's own record and not a copy, or the heroes
        // would never reach the rows. Object values share their fields, which the props check in
        // TextsAndIconLabels relies on as well.
        heroes.forEachField([&](const std::string& id, const base::Value& hero) { roles.set(id, hero); });
    }

    // Whether the object is an image of that texture of the atlas.
    static bool shows(const std::shared_ptr<DisplayObject>& object,
                      const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name)
    {
        // Two textures count as the same when they cut out the same rectangle, so the answer does
        // not hang on getTexture handing back the same object. An object that is no image, a
        // picture without a sub-texture and a name the atlas lacks all give false.
        const auto* picture = dynamic_cast<engine::display::Image*>(object.get());
        const auto wanted = std::dynamic_pointer_cast<engine::textures::SubTexture>(atlas->getTexture(name));
        const auto* shown = picture ? dynamic_cast<engine::textures::SubTexture*>(picture->texture().get()) : nullptr;
        return wanted && shown && shown->clipping() == wanted->clipping();
    }

    // Keeps the loaded atlases at hand for the test's whole run.
    std::shared_ptr<Probe> holder;
};

TEST_F(LayeredRowTest, ItemIconsByType)
{
    const auto& icons = GameUIAtlases::inst().atlas_icon;
    const auto& heads = GameUIAtlases::inst().atlas_head;
    const auto& equips = GameUIAtlases::inst().atlas_equip;
    using Check = std::function<bool(const std::shared_ptr<DisplayObject>&)>;
    // The inner lambda copies the atlas pointer and the name, so the check can be stored in the
    // table and called after imageOf has returned.
    const auto imageOf = [&](const char* name) { return Check([=](auto d) { return shows(d, icons, name); }); };
    const struct {
        // The type is given to addItemIcon outright and not worked out from the id. Id -1 is drawn
        // here as type 13, although getIconType(-1) answers 4.
        std::int32_t id, type;
        const char* frame; // in "gameIcon"; null: none
        // Written as nullptr in the table, a plate becomes an empty function, which tests as false
        // and stands for a kind without a plate.
        std::function<bool(const std::shared_ptr<DisplayObject>&)> plate, picture;
        const char* layer;
        std::vector<const char*> overlays; // after the picture, in its layer
    } cases[] = {
        {-1, 13, "head_5", imageOf("icon_item"), imageOf("yuanbao"), "layerRI_0", {}},
        {-2, 0, "head_5", imageOf("icon_item"), imageOf("yinbi"), "layerRI_0", {}},
        {22000001,
         0,
         "head_3",
         [&](auto d) { return shows(d, equips, "equip_3_2"); },
         isA<image::RIItemSmallIcon>(),
         "layerRI_2",
         {}},
        {21000001, 1, "head_2", nullptr, isA<image::RISkillSmallIcon>(), "layerRI_1", {}},
        {10000005,
         2,
         "head_2",
         [&](auto d) { return shows(d, heads, "role_head_2_20"); },
         isA<image::RIFaceIcon>(),
         "layerRI_5",
         {}},
        {52000006, 3, nullptr, nullptr, isA<image::RIFaceIcon>(), "layerRI_6", {}},
        {24000001, 4, "head_5", imageOf("icon_item"), isA<image::RIItemSmallIcon>(), "layerRI_1", {}},
        {23000001, 5, "head_5", imageOf("icon_item"), imageOf("icon_libao"), "layerRI_1", {}},
        {11000005,
         10,
         "head_2",
         [&](auto d) { return shows(d, heads, "role_head_2_20"); },
         isA<image::RIFaceIcon>(),
         "layerRI_5",
         {"icon_soul"}},
        {13000001, 11, "head_5", imageOf("icon_item"), isA<image::RIItemSmallIcon>(), "layerRI_1", {"mask_suipian"}},
        {13000009, 11, "head_5", imageOf("icon_item"), isA<image::RIItemSmallIcon>(), "layerRI_9", {}},
        {26000001, 12, nullptr, nullptr, isA<qz::common::NinjaWayCell>(), "layerRI_0", {}},
        {27000001, 13, "head_5", imageOf("icon_item"), isA<image::RIStoneIcon>(), "layerRI_0", {}},
        {28000001,
         14,
         "head_2",
         nullptr,
         isA<image::RISkillSmallIcon>(),
         "layerRI_2",
         {"keying_mask", "keying_hp_icon"}},
        {14000001,
         15,
         "head_2",
         nullptr,
         isA<image::RISkillSmallIcon>(),
         "layerRI_0",
         {"keying_mask", "keying_hp_icon", "mask_suipian"}},
    };
    const double u = Constants::uiScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
        auto row = QzLayerElementRender::make<IconRow>(nullptr);
        // Frame, plate and picture are stepped from the given x of 35: the frame stands at 35, the
        // plate at 37 and the picture at 38.
        const auto picture = row->addItemIcon(c.id, -1, c.type, 35, 25);
        ASSERT_TRUE(picture);
        const auto& frames = *row->getChildrenByName("gameIcon");
        if (c.frame) {
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_TRUE(shows(frames[0], icons, c.frame));
            EXPECT_DOUBLE_EQ(frames[0]->mx(), 35);
            EXPECT_EQ(row->iconWidth(), frames[0]->width());
        } else {
            EXPECT_TRUE(frames.empty());
            // Without a frame the icon width is NaN. NaN is unequal even to itself, so a
            // comparison could not find it, and code that computes with iconWidth() gets NaN as
            // well.
            EXPECT_TRUE(std::isnan(row->iconWidth()));
        }
        const auto& plates = *row->getChildrenByName("layerItemBg");
        ASSERT_EQ(plates.size(), c.plate ? 1u : 0u);
        if (c.plate) {
            EXPECT_TRUE(c.plate(plates[0]));
            EXPECT_DOUBLE_EQ(plates[0]->mx(), 37);
        }
        const auto& layer = *row->getChildrenByName(c.layer);
        // The exact size matters: one picture plus the overlays, so a stray extra object in the
        // layer fails too. For type 15 that makes 1 + 3 = 4.
        ASSERT_EQ(layer.size(), 1 + c.overlays.size());
        // addItemIcon returns the picture itself, which lies first in its layer with the overlays
        // after it. Callers can therefore add listeners to what they get back.
        EXPECT_EQ(layer[0], picture);
        EXPECT_TRUE(c.picture(picture));
        EXPECT_DOUBLE_EQ(picture->mx(), 38);
        EXPECT_DOUBLE_EQ(picture->scale(), u);
        for (std::size_t i = 0; i < c.overlays.size(); ++i) EXPECT_TRUE(shows(layer[i + 1], icons, c.overlays[i]));
        // The row was never given a parent, so nothing else would dispose of it.
        row->dispose();
    }

    // The rubbing badge sits in the frame's top right corner.
    auto rubbing = QzLayerElementRender::make<IconRow>(nullptr);
    // No position is passed this time. The checks compare the badge with the frame, so they hold
    // wherever the defaults put the icon.
    rubbing->addItemIcon(28000001, -1, 14);
    const auto& frame = rubbing->getChildrenByName("gameIcon")->front();
    // The layer holds the picture, keying_mask and keying_hp_icon in that order, so the badge is
    // at index 2.
    const auto& badge = rubbing->getChildrenByName("layerRI_2")->at(2);
    EXPECT_DOUBLE_EQ(badge->x() + badge->width(), frame->x() + frame->width());
    EXPECT_DOUBLE_EQ(badge->y(), frame->y());
}

TEST_F(LayeredRowTest, KindsThatMakeNothing)
{
    // The first four pairs keep a type that works and change the id; the last four keep id
    // 22000001, which type 0 draws, and change the type to ones that draw nothing, including
    // values below and above the range.
    for (const auto& [id, type] : std::vector<std::pair<std::int32_t, std::int32_t>>{{22000009, 0},
                                                                                     {21000009, 1},
                                                                                     {10000099, 2},
                                                                                     {11000099, 10},
                                                                                     {22000001, 6},
                                                                                     {22000001, 9},
                                                                                     {22000001, -3},
                                                                                     {22000001, 16}}) {
        SCOPED_TRACE(std::to_string(id) + " type " + std::to_string(type));
        auto row = QzLayerElementRender::make<IconRow>(nullptr);
        EXPECT_FALSE(row->addItemIcon(id, -1, type));
        // A null result is not enough: no frame or plate may stay behind in any layer when the
        // picture cannot be made.
        for (const auto& name : row->getLayerNames()) EXPECT_TRUE(row->getChildrenByName(name)->empty()) << name;
    }
    // The icon type of every item kind, and of ids of no kind of their own here.
    for (const auto& [id, type] : std::vector<std::pair<std::int32_t, std::int32_t>>{{24000001, 4},  // FuZhu
                                                                                     {25000001, 4},  // TeShu
                                                                                     {23000001, 5},  // LiBao
                                                                                     {22000001, 0},  // ZhuangBei
                                                                                     {21000001, 1},  // Skill
                                                                                     {11000005, 10}, // Soul
                                                                                     {13000001, 11}, // ZhuangBeiSuiPian
                                                                                     {26000001, 12}, // Spirit
                                                                                     {27000001, 13}, // Stone
                                                                                     {28000001, 14}, // TuoBen
                                                                                     {14000001, 15}, // TaBenSuiPian
                                                                                     {10000005, 4},  // a hero id
                                                                                     {12000001, 4}, // a scroll fragment
                                                                                     {29000001, 4}, // an enchantment
                                                                                     {-1, 4},
                                                                                     {99000001, 4}}) {
        // The kind is read from the id alone, and whatever has no kind of its own falls to 4. A
        // hero id is among these, so code that wants the hero's face must pass type 2 itself, as
        // ItemIconsByType does.
        EXPECT_EQ(QzLayerElementRender::getIconType(id), type) << id;
    }
}

TEST_F(LayeredRowTest, TextsAndIconLabels)
{
    const double u = Constants::uiScale();
    auto row = QzLayerElementRender::make<IconRow>(nullptr);
    // The names run from the background to the texts, and the count of 15 fails as soon as a layer
    // is added or dropped.
    ASSERT_EQ(row->getLayerNames().size(), 15u);
    EXPECT_EQ(row->getLayerNames().front(), "layerBg");
    EXPECT_EQ(row->getLayerNames().back(), "layerText");

    // Neither the call nor its props name a width, so the 150 checked below is the default.
    const auto text = row->addTextField("苦无", 10, 20, base::Value::object({{"bold", true}, {"color", 0xFFFFFF}}));
    EXPECT_EQ(text->width(), 150);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    EXPECT_EQ(row->getChildrenByName("layerText")->back(), text);

    // Const protects the handle and not the fields behind it, so addIconLabel can still write a
    // height into this object. A caller that reuses one props object for several labels has to
    // reckon with that.
    const base::Value props = base::Value::object({});
    const auto label = row->addIconLabel("yuanbao_l", "300", 40, 50, props);
    // The icon of the label goes to the end of the gameIcon layer, away from its text, which is
    // why it is fetched from there.
    const auto& mark = row->getChildrenByName("gameIcon")->back();
    EXPECT_DOUBLE_EQ(props.get("height").toNumber(), mark->height()); // the caller's props changed
    // The text starts after the icon: 40 for the given x, then the icon's width and a gap of 5
    // scaled units.
    EXPECT_DOUBLE_EQ(label->x(), 40 + mark->width() + 5 * u);
    EXPECT_EQ(label->y(), 50);
}

TEST_F(LayeredRowTest, TapsOnARowObject)
{
    auto processor = base::make<engine::core::TouchProcessor>(stage);
    // A queued touch is handled when the processor's time moves on, so one step follows each phase
    // and lets the list react before the next.
    const auto step = [&] {
        processor->advanceTime(1.0 / 60);
        frame();
    };
    for (const TapCase& c : tapCases()) {
        // An unset expectation means the shared case says nothing about layered rows. Skipping it
        // here also makes it right to read the value through * further down.
        if (!c.layeredRowTaps) continue;
        SCOPED_TRACE(c.name);
        auto list = base::make<LayerScrollContainer>();
        list->setSize(640, 400);
        stage->addChild(list);
        step();
        auto row = QzLayerElementRender::make<IconRow>(nullptr);
        const auto picture = row->addItemIcon(23000001, -1, 5, 10, 10); // a touchable picture
        // The listener sits on the picture but is bound to the row, whose handler decides whether
        // the touches amount to a tap and then calls onTouch. The row stays alive through the
        // local pointer for the whole pass.
        picture->addEventListener(engine::events::TouchEvent::TOUCH,
                                  engine::events::EventDispatcher::Listener(row.get(), &IconRow::qzTouchEventHandle));
        list->pushElement(row);
        // The frame and the plate of a type 5 icon lie around the same spot as the picture. With
        // their layers untouchable, the touch at 60, 20 goes to the picture.
        list->unTouchableLayers({"gameIcon", "layerItemBg"});
        step();
        const auto touch = [&](const char* phase, double x, double y) {
            processor->enqueue(0, phase, x, y);
            step();
        };
        const double x = 60, y = 20;
        touch(engine::events::TouchPhase::BEGAN, x, y);
        // The scroll is announced after the finger is down and before it moves or lifts, as when
        // the list starts to move under a touch that began on a row.
        if (c.meanwhile == TapCase::Meanwhile::ListScrolls) list->dispatchEventWith(engine::events::Event::SCROLL);
        // Moves are offsets from the starting point and not from the previous move, and the end is
        // counted in the same way.
        for (const auto& [dx, dy] : c.moves) touch(engine::events::TouchPhase::MOVED, x + dx, y + dy);
        touch(engine::events::TouchPhase::ENDED, x + c.end.first, y + c.end.second);
        // The exact count also catches a tap that is reported twice.
        EXPECT_EQ(row->taps, *c.layeredRowTaps ? 1 : 0);
        if (*c.layeredRowTaps) {
            EXPECT_EQ(row->tappedTarget, picture.get());
        }
        // Whether or not the touch counted as a tap, the row must let go of the finger at its end;
        // a row that kept the id would still be tied to a touch that is over.
        EXPECT_EQ(row->touchPointID, -1);
        // Each case gets a new list and row, and the old ones leave the stage with their state, so
        // a scroll or a held touch cannot carry over.
        list->removeFromParent(true);
    }
    processor->dispose();
}

} // namespace
} // namespace ui_test
