/*
 * Builds and runs one stake row: the constructor lays out the fixed pictures, setData1 fills in
 * the two item cells, and touches lead to an information pop-up or to a throw. Both listeners act
 * on the pair kept by setData1, so a row without one ignores them. The chosen row's index reaches
 * the throw window through CaiQuanDataManager, not through an argument. The kind of an item id
 * decides both its cell and its pop-up. After dispose the icon layer is gone, and flatten and
 * setData1 draw nothing.
 */
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"

#include <utility>

namespace qz::ui::displays::qiyu::caiquan {

namespace {

using data::CaiQuanDataManager;
using qz::common::Constants;
using qz::common::enums::ItemType;
namespace player = net::data::player;

// The page's captions in CaiQuanCell.cpp use a constant of their own with the same value, so a
// change here does not reach them.
constexpr std::uint32_t kCaptionColour = 0xE79C07;

std::shared_ptr<engine::display::Image> scaledAt(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                 const char* name, double mx, double my)
{
    auto image = qz::common::QZUtil::getImage(name, atlas);
    image->setScale(Constants::uiScale());
    image->setMx(mx);
    image->setMy(my);
    return image;
}

// The item information pop-ups by kind; the fragment's notice and money are handled before.
void openInfo(std::string_view kind, std::int32_t itemId, std::int32_t count)
{
    // The count matters only for equipment and for auxiliary or special items; the skill and
    // fragment branches leave it unused. A kind that matches no branch opens nothing.
    if (kind == ItemType::Skill()) {
        auto skill = base::make<player::SkillData>();
        skill->itemid = itemId;
        skill->level = 1;
        data::Screens::popUp("SkillInfoPanel", base::Value::array({skill, 101, "忍术信息", nullptr, true, true}));
    } else if (kind == ItemType::ZhuangBei()) {
        auto equip = base::make<player::EquipData>();
        equip->itemid = itemId;
        equip->quantity = count;
        equip->strength = 1;
        data::Screens::popUp("EquipInfoPanel", base::Value::array({equip, 3, "装备信息"}));
    } else if (kind == ItemType::FuZhu() || kind == ItemType::TeShu()) {
        auto item = base::make<player::ItemData>();
        item->itemid = itemId;
        item->quantity = count;
        data::Screens::popUp("ItemInfoWindow",
                             base::Value::array({base::Value::object({{"itemData", item}}), "物品信息", false}));
    } else if (kind == ItemType::ZhuangBeiSuiPian()) {
        // The notice is optional: an id for which no text comes back shows nothing.
        if (const auto text = chongzhiyouli::prizeTaps::fragmentNotice(itemId)) {
            game::handlers::GameHandle::getInstance().addSystemNotice(*text);
        }
    }
}

} // namespace

CaiQuanItem::CaiQuanItem(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolId, bool isVip)
    : height_(base::NaN), poolId_(poolId)
{
    auto bg = qz::common::QZUtil::getImage("item_bg", atlas);
    // The background is stretched by the two screen ratios separately, while the other pictures
    // keep their proportions through uiScale.
    bg->setScaleX(Constants::RationScreenWidth);
    bg->setScaleY(Constants::RationScreenHeight);
    // Read after the scaling, so the row reports its stretched height. The stored value also lets
    // height() answer after dispose, when the background is gone.
    height_ = bg->height();
    bg->setX(double(std::int32_t(Constants::StageWidth - bg->width()) >> 1));
    addChild(bg);
    allWeidgets_.push_back(bg);

    for (const double mx : {52.0, 291.0}) {
        auto frame = scaledAt(atlas, "icon_bg", mx, 24);
        addChild(frame);
        allWeidgets_.push_back(frame);
    }

    btn_ = common::QZCommonUI::getButton(atlas, "btn_1_up", "btn_1_down");
    btn_->setMx(488);
    btn_->setMy(13);
    btn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CaiQuanItem::onTriggered));
    addChild(btn_);
    allWeidgets_.push_back(btn_);

    // Made for each row but added to the display only for the VIP row, so vipMark() gives a
    // picture until dispose even where none is shown.
    vipMark_ = scaledAt(atlas, "vip4", 433, 132);
    if (isVip) addChild(vipMark_);
    allWeidgets_.push_back(vipMark_);

    // Children added later are drawn above earlier ones. The item cells come only with setData1,
    // so they get a layer of their own here, which keeps them above the frames and below the
    // badges and the arrow.
    iconLayer_ = base::make<engine::display::Sprite>();
    addChild(iconLayer_);
    auto badges = base::make<engine::display::Sprite>();
    addChild(badges);
    auto source = scaledAt(atlas, "icon_corner_source", 115, 23);
    badges->addChild(source);
    auto arrow = scaledAt(atlas, "arrow", 181, 69);
    addChild(arrow);
    auto target = scaledAt(atlas, "icon_corner_target", 360, 23);
    badges->addChild(target);
    allWeidgets_.insert(allWeidgets_.end(), {iconLayer_, badges, source, arrow, target});
}

CaiQuanItem::~CaiQuanItem() = default;

double CaiQuanItem::width() const
{
    return Constants::StageWidth;
}

void CaiQuanItem::flatten()
{
    // Only the layer with the item cells is flattened, and it is null after dispose. CaiQuanCell
    // calls this from onResUpdate.
    if (iconLayer_) iconLayer_->flatten();
}

void CaiQuanItem::dispose()
{
    QZKitControl::dispose();
    for (const auto& widget : std::exchange(allWeidgets_, {})) {
        if (widget) widget->removeFromParent(true);
    }
    // The item cells are not in allWeidgets_, because setData1 replaces them, so they are removed
    // separately.
    if (icon1_) icon1_->removeFromParent(true);
    if (icon2_) icon2_->removeFromParent(true);
    btn_.reset();
    icon1_.reset();
    icon2_.reset();
    iconLayer_.reset();
    vipMark_.reset();
}

std::string CaiQuanItem::itemLine(std::int32_t itemId, std::int32_t count)
{
    const std::string name = CaiQuanDataManager::getItemName(itemId);
    return CaiQuanDataManager::isItemMoney(itemId) ? name + std::to_string(count) : name + "x" + std::to_string(count);
}

void CaiQuanItem::setData1(const Pair& data, std::int32_t index)
{
    // Index and pair are stored before the check, so a null pair also turns off the button and the
    // touches. It returns before the cells are changed.
    index_ = index;
    data_ = data;
    if (!data || !iconLayer_) return;
    // Holds the addresses of icon1_ and icon2_, so the loop replaces the members themselves. The
    // positions 52 and 291, with 24 below, are those of the frames made in the constructor and
    // have to move with them.
    const std::pair<std::shared_ptr<components::QZCell>*, double> cells[] = {{&icon1_, 52}, {&icon2_, 291}};
    const std::pair<std::int32_t, std::int32_t> items[] = {{data->fromId, data->fromCount},
                                                           {data->toId, data->toCount}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto& cell = *cells[i].first;
        // A repeated call takes the old cell off the layer first, otherwise both would be shown on
        // top of each other.
        if (cell) cell->removeFromParent(true);
        cell = createOneItemIcon(items[i].first, poolId_);
        cell->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &CaiQuanItem::onTouchIcon));
        cell->setMx(cells[i].second);
        cell->setMy(24);
        cell->setTextColor(kCaptionColour);
        cell->setText(itemLine(items[i].first, items[i].second));
        iconLayer_->addChild(cell);
    }
}

std::shared_ptr<components::QZCell> CaiQuanItem::createOneItemIcon(std::int32_t itemId, std::int32_t poolId)
{
    // The first matching kind wins, and ItemIcon takes whatever no test claims.
    if (ItemType::isItemAEquip(itemId)) return base::make<components::EquipIcon>(itemId, poolId);
    if (CaiQuanDataManager::isItemMoney(itemId)) {
        auto layers = std::make_shared<components::QZCell::Layers>();
        // Each picture is optional: one that cannot be had leaves its layer unset, and the cell is
        // still made.
        if (auto bg = components::cellPictures::icon("head_bg", false)) layers->bg = bg;
        if (auto front = components::cellPictures::icon("icon_item", false)) layers->front = front;
        // Only money ids get here, so id 1 gives "yinbi" and any other money id "yuanbao".
        if (auto icon = components::cellPictures::icon(itemId == 1 ? "yinbi" : "yuanbao", false)) {
            layers->icon = components::QZCell::DisplayObjectPtr(icon);
        }
        auto cell = base::make<components::QZCell>();
        cell->setData(layers);
        return cell;
    }
    if (ItemType::isItemASkill(itemId)) return base::make<components::SkillIcon>(itemId, poolId, 1);
    if (ItemType::isItemAEquipSuiPian(itemId)) {
        // The fragment's id is first turned into the id of the equipment it belongs to, since the
        // icon shown is that of the whole piece; the last argument asks for the fragment mark.
        return base::make<components::EquipIcon>(ItemType::getEquipIdByFragment(itemId), poolId, true);
    }
    return base::make<components::ItemIcon>(itemId, poolId);
}

void CaiQuanItem::showItemInfoPanel(std::int32_t itemId, std::int32_t count)
{
    if (CaiQuanDataManager::isItemMoney(itemId)) return;
    // An id without a known kind opens nothing.
    if (const auto kind = ItemType::getItemTypeByItemid(itemId)) openInfo(*kind, itemId, count);
}

void CaiQuanItem::onTouchIcon(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !data_) return;
    // The current target is the cell that carries the listener, even when the touch hit a picture
    // inside it, so it can be compared with icon1_.
    const auto* target = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    // Touch events also come for the start and the moves of a touch; only its end on this cell
    // counts, so one tap opens one pop-up.
    if (!target || !touch->getTouch(target, engine::events::TouchPhase::ENDED)) return;
    if (target == icon1_.get()) {
        // The listener is put on just two cells, so a target other than icon1_ is the prize.
        showItemInfoPanel(data_->fromId, data_->fromCount);
    } else {
        showItemInfoPanel(data_->toId, data_->toCount);
    }
}

void CaiQuanItem::onTriggered(engine::events::Event*)
{
    onAction();
}

// Kept apart from onTriggered so that the throw can be started without an event.
void CaiQuanItem::onAction()
{
    if (!data_) return;
    const std::int32_t from = data_->fromId;
    // Both tests are needed: enough of the stake has to be held, and a concrete piece of it has to
    // be found. If either fails, the tip window opens instead.
    if (CaiQuanDataManager::hasItemWithLevel1(from, data_->fromCount) && CaiQuanDataManager::getItemUid(from)) {
        // Stored before the window is made, because the window gets no argument that would tell it
        // the row.
        if (auto* manager = data::manager<CaiQuanDataManager>()) manager->caiQuanItemIndex = index_;
        common::QZPopUpManager::addPopUp(base::make<CaiQuanPopWindow>(), true);
    } else {
        const bool money = CaiQuanDataManager::isItemMoney(from);
        common::QZPopUpManager::addPopUp(base::make<CaiQuanFailedTipWindow>(money ? "yuanbao" : "item"), true);
    }
}

} // namespace qz::ui::displays::qiyu::caiquan
