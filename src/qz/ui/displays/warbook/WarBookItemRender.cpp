/*
 * Builds one grid cell in its constructor and turns a tap on its frame into a detail pop-up.
 * Unless show is 0, the constructor hooks the touch listener to the frame and lets createIcon look
 * up the record for the entry's type and put its images on named layers. When a touch begins, the
 * entry starts listening to the scroll event of the container around it; the end of the same touch
 * stops that and decides between a tap and a drag. dispose removes both listeners before the base
 * class's part runs.
 */
#include "qz/ui/displays/warbook/WarBookItemRender.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"

#include <cmath>
#include <stdexcept>

namespace qz::ui::displays::warbook {

using qz::common::Constants;
using qz::common::GameUIAtlases;
using qz::common::QZUtil;
using qz::common::dat::DatTool;

namespace {

// Measured in global coordinates and not multiplied by u(). A touch that goes from x = 200 to 209
// has moved 9 and still counts as a tap; one that ends at 210 does not.
constexpr double kTapBelow = 10;

double u()
{
    return Constants::uiScale();
}

} // namespace

WarBookItemRender::WarBookItemRender(std::int32_t type, std::int32_t id, std::int32_t poolid, std::int32_t show)
    : _type(type), _poolid(poolid), _id(id), _show(show)
{
    // Checked before any image is created or listener added, so a rejected type leaves nothing to
    // undo.
    if (type < TYPE_ROLE || type > TYPE_EQUIP) throw std::invalid_argument("type只能取1-3，其他值非法");
    const auto& icons = GameUIAtlases::inst().atlas_icon;
    _bg = icons ? QZUtil::getImage("head_hide", icons, true) : nullptr;
    if (_bg) {
        _bg->setScale(u());
        // WarBookPage takes its column width from this size. Without the frame image it is not set
        // here, and the entry gets no touch listener either.
        _renderWidth = _bg->texture()->width() * u();
        _renderHeight = _bg->texture()->height() * u();
        addChildToLayer(_bg, LAYER_BG);
    }
    if (_show == 0) return;
    if (_bg)
        _bg->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &WarBookItemRender::touchEventHandle));
    // As this call is made during construction, it runs this class's createIcon even if a subclass
    // overrides it.
    createIcon();
}

WarBookItemRender::~WarBookItemRender() = default;

std::vector<std::string> WarBookItemRender::makeLayerNames() const
{
    // The front frame comes before the ten icon layers, so the picture is drawn over it; the mask
    // comes last and covers both.
    std::vector<std::string> names{LAYER_BG, LAYER_BGAPI, LAYER_BGFRONT};
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.push_back(LAYER_BGMASK);
    return names;
}

// If the table has no record for the id, this returns early: the entry then keeps just the frame
// made by the constructor, with no picture and no mask.
void WarBookItemRender::createIcon()
{
    const auto& atlases = GameUIAtlases::inst();
    const double s = u();
    // Skips a missing atlas or image and returns null, so one absent frame does not stop the rest
    // of the entry. The inset is used as it is, not multiplied by the scale.
    const auto frame = [&](const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name,
                           double inset, const char* layer) -> std::shared_ptr<engine::display::Image> {
        if (!atlas) return nullptr;
        auto image = QZUtil::findImage(name, atlas);
        if (!image) return nullptr;
        image->setScale(s);
        image->setX(inset);
        image->setY(inset);
        addChildToLayer(image, layer);
        return image;
    };
    const auto picture = [&](std::shared_ptr<engine::display::DisplayObject> shown, double inset,
                             const std::string& layer) {
        shown->setScale(s);
        shown->setX(inset);
        shown->setY(inset);
        addChildToLayer(shown, layer);
        _item = std::move(shown);
    };
    const auto text = components::listRender::field;
    if (_type == TYPE_ROLE) {
        const base::Value role = DatTool::getRoleObj(_id);
        if (!role.isObject()) return;
        _bgApi = frame(atlases.atlas_icon, "head_" + text(role, "apt"), 0, LAYER_BGAPI);
        _bgFront =
            frame(atlases.atlas_head, "role_head_" + text(role, "apt") + "_" + text(role, "gender"), 3, LAYER_BGFRONT);
        // A hero's picture and its layer both go by the record's face number, while skills and
        // equipment use _id for both.
        const std::int32_t face = components::listRender::integer(role, "face");
        picture(qz::common::image::RIFaceIcon::create(face, _poolid), 3, getFaceLayerIconNameById(face));
    } else if (_type == TYPE_SKILL) {
        const base::Value skill = DatTool::getDatObj("Skill", _id);
        if (!skill.isObject()) return;
        _bgApi = frame(atlases.atlas_icon, "head_" + text(skill, "aptitude"), 0, LAYER_BGAPI);
        picture(qz::common::image::RISkillSmallIcon::create(_id, _poolid), 3, getSkillIconLayerIconNameById(_id));
    } else {
        const base::Value equip = DatTool::getItemObj(_id);
        if (!equip.isObject()) return;
        _bgApi = frame(atlases.atlas_icon, "head_" + text(equip, "aptitude"), 0, LAYER_BGAPI);
        // The parity of the id picks one of two front frames: id 8 gives 8 % 2 + 1 = 1, id 9 gives
        // 2.
        _bgFront = frame(atlases.atlas_equip, "equip_" + text(equip, "aptitude") + "_" + std::to_string(_id % 2 + 1), 3,
                         LAYER_BGFRONT);
        picture(qz::common::image::RIItemSmallIcon::create(_id, _poolid), 2, getEquipIconLayerIconNameById(_id));
    }
    if (_show == 1) _mask = frame(atlases.atlas_icon, "head_mask", 3, LAYER_BGMASK);
}

// Detaches from the previous container first, so two calls with true in a row do not register the
// listener twice. The container is held weakly: the entry must not keep alive the container it
// sits in.
void WarBookItemRender::listenToScroll(bool on)
{
    if (const auto source = _scrollSource.lock()) {
        source->removeEventListener(engine::events::Event::SCROLL, Listener(this, &WarBookItemRender::onScroll));
    }
    _scrollSource.reset();
    if (!on) return;
    if (const auto container = layerScrollContainer()) {
        container->addEventListener(engine::events::Event::SCROLL, Listener(this, &WarBookItemRender::onScroll));
        _scrollSource = container;
    }
}

void WarBookItemRender::onScroll()
{
    // A scroll while no touch is tracked (-1) is ignored.
    if (touchPointID != -1) hasScrolled = true;
}

void WarBookItemRender::touchEventHandle(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !_bg) return;
    const auto touch = touchEvent->getTouch(_bg.get());
    if (!touch) return;
    using engine::events::TouchPhase;
    // A new touch replaces the one being tracked; the end of a touch with another id is then
    // ignored.
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        hasScrolled = false;
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
        listenToScroll(true);
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        listenToScroll(false);
        // Vertical travel is not measured here. Dragging the grid up or down is caught by
        // hasScrolled instead.
        if (!hasScrolled && _touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < kTapBelow) {
            touchEvent->stopPropagation();
            if (const auto container = layerScrollContainer()) container->stopScrolling();
            openDetail();
        }
        _touchBeginPoint.reset();
    }
}

void WarBookItemRender::openDetail() const
{
    if (_type != TYPE_ROLE) {
        chongzhiyouli::prizeTaps::openPrize(_id, _poolid); // the equipment's or the skill's detail
        return;
    }
    const base::Value record =
        QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(), base::Value::array({_id}));
    // The panel gets a fresh record at level 1 without experience, filled with the four attributes
    // found under _id.
    auto role = base::make<net::data::player::RoleData>();
    role->role_id = _id;
    role->level = 1;
    role->exp = 0;
    role->total_attr->atk = components::listRender::integer(record, "atk");
    role->total_attr->def = components::listRender::integer(record, "def");
    role->total_attr->hp = components::listRender::integer(record, "hp");
    role->total_attr->mp = components::listRender::integer(record, "mp");
    data::Screens::popUp("RoleInfoPanel", base::Value::array({role, nullptr, 1}));
}

void WarBookItemRender::dispose()
{
    // The entry may be disposed in the middle of a touch, while it is still registered with the
    // container.
    listenToScroll(false);
    if (_bg)
        _bg->removeEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &WarBookItemRender::touchEventHandle));
    LayerElementBase::dispose();
}

} // namespace qz::ui::displays::warbook
