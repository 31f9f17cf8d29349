/*
 * Builds a list of heroes with an OK and a close button, and turns the hero picked into one of
 * three actions. The mode flags must be set before configUI runs, since the title, the hint, the
 * rows and finally confirm depend on them. Data goes from the stored hero bag through fill into
 * the rows, and comes back as the selected row that onTrigger hands to confirm. The texture pool
 * and the timer outlast single calls, so closing and disposing both give them up.
 */
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"

#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::kuafu {

namespace {

using components::listRender::integer;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

// One wait only: resetData does not ask again, so a bag that arrives later does not fill the list
// by itself.
constexpr double kBagWaitMs = 500;
// The highest closed-door training level.
constexpr std::int32_t kTrainingTop = 9;

// Looked up afresh at each use; trainingNeed and confirm both test it for null before they read
// its fields.
base::Value trainingRecord()
{
    return qz::common::dat::DatTool::getDatObj("Biguan", "biguan");
}

// The events hub page on the stage, as a screen taking data; null when it is not there.
game::handlers::DataScreen* hubPage(std::shared_ptr<engine::display::DisplayObject>& holder)
{
    // The caller's holder keeps the page alive while the bare pointer returned is in use. The cast
    // also gives null when the page found takes no data.
    holder = data::Screens::onStage("QiYuPage");
    return dynamic_cast<game::handlers::DataScreen*>(holder.get());
}

} // namespace

// `cost` is indexed by the level to be reached: level 3 reads entry 4, while level 9 gives 10,
// which the clamp brings back to entry 9. The rows' training line and confirm both use this
// number, so the amount shown is the amount checked.
std::int32_t TeamRoleAddExpPopWindow::trainingNeed(std::int32_t level)
{
    const base::Value rec = trainingRecord();
    if (rec.isNullish()) return 1;
    return rec.get("cost").at(std::size_t(std::clamp(level + 1, 0, kTrainingTop))).toInt();
}

TeamRoleAddExpPopWindow::TeamRoleAddExpPopWindow(std::int32_t expCardId, bool isKaoRou, bool isXiuLian)
    : QZPopupWindow(true, NORMAL), _expCardId(expCardId), _iskaorou(isKaoRou), _isXiuLian(isXiuLian)
{
    // Opened before any rows exist, because fill passes the pool's id to them.
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &TeamRoleAddExpPopWindow::faceLoadComplete));
}

TeamRoleAddExpPopWindow::~TeamRoleAddExpPopWindow() = default;

// Replaces the constructor's values by position: [0, false, true] selects training mode, where the
// card id is not used.
void TeamRoleAddExpPopWindow::construct(const base::Value& args)
{
    _expCardId = args.at(0).toInt();
    _iskaorou = args.at(1).toBool();
    _isXiuLian = args.at(2).toBool();
}

void TeamRoleAddExpPopWindow::initialize()
{
    addAtlas("ui_selectlist");
    QZPopupWindow::initialize();
}

void TeamRoleAddExpPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle(_iskaorou || _isXiuLian ? "选择队员" : "选择使用队员");

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    _list->setHeight(600 * s);
    _list->setY(80 * s);
    addChild(_list);
    if (_isXiuLian) {
        // The hint takes the strip at 80, so the list moves down 30 units and loses 30 in height:
        // 80 + 600 and 110 + 570 both end at 680.
        hint_ = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(35 * s),
                                                    "40级以上的S级A级队员可以修炼天赋忍术", "Verdana",
                                                    fonts::FontSize::LITTLE_SMALL(), 0);
        hint_->setBold(false);
        hint_->setHAlign("center");
        hint_->setTouchable(false);
        hint_->setX(std::int32_t(Constants::StageWidth - hint_->width()) >> 1);
        hint_->setY(80 * s);
        addChild(hint_);
        _list->setHeight(570 * s);
        _list->setY(110 * s);
    }

    _quitBtn = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    // One handler serves both buttons; onTrigger tells them apart by the event's current target.
    for (const auto& button : {_quitBtn, _okBtn}) {
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &TeamRoleAddExpPopWindow::onTrigger));
        button->setY(_height - 107 * s);
    }
    _quitBtn->setX(halved(_width - 430 * s));
    _okBtn->setX(_quitBtn->x() + 215 * s + 15 * s);

    // With no bag stored, the timer looks at the store again whether or not an answer came.
    // Without a role manager there is neither request nor timer, and the list stays empty.
    if (ManagerSupport::stored<net::data::player::RoleBagData>("RoleBagData")) {
        fill();
    } else if (auto* centre = ManagerSupport::dataCenter(); centre && centre->roleData) {
        centre->roleData->requestOpenBag();
        wait_ = platform::setTimeout(base::Callback<void()>(this, &TeamRoleAddExpPopWindow::resetData), kBagWaitMs);
    }

    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(qz::common::QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    _list->setX(20 * s);
}

// Does nothing unless the list, the bag and the role manager are all there, so a call before
// configUI or after closing has no effect. The atlas travels inside the rows, because each row
// takes its background from its own data.
void TeamRoleAddExpPopWindow::fill()
{
    const auto bag = ManagerSupport::stored<net::data::player::RoleBagData>("RoleBagData");
    auto* roles = data::manager<data::RoleDataManger>();
    if (!_list || !bag || !roles) return;
    const auto atlas = getAtlas("ui_selectlist");
    _list->setDataProvider(
        roles->getRolesInBag(bag, atlas ? base::Value(atlas) : base::Value(nullptr), _poolid, _iskaorou, _isXiuLian));
    _list->setItemRendererType(components::QzList::RendererClass::of<TeamRoleAddListRender>());
}

void TeamRoleAddExpPopWindow::resetData()
{
    // The timer that leads here has fired, so its id is dropped and cancelWait will not clear a
    // spent timer.
    wait_ = 0;
    fill();
}

// Rows flatten themselves at the end of applyData, which can come before their pictures;
// flattening again takes the loaded pictures in. The list exists only between configUI and
// closeWindow, hence the check.
void TeamRoleAddExpPopWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

// Touches that have not ended are ignored. confirm must run before closeWindow, which drops the
// list holding the selected row. OK without a selection only closes.
void TeamRoleAddExpPopWindow::onTrigger(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    if (!target || !touches->getTouch(target, engine::events::TouchPhase::ENDED)) return;
    if (target == _okBtn.get() && _list && _list->selectedItem().isObject()) confirm(_list->selectedItem());
    closeWindow();
}

// Training is tested before the feast, so it wins if both flags are set; the card is used when
// neither is.
void TeamRoleAddExpPopWindow::confirm(const base::Value& row)
{
    auto& handle = game::handlers::GameHandle::getInstance();
    auto* centre = ManagerSupport::dataCenter();
    const std::int32_t roleId = integer(row, "role_id");
    std::shared_ptr<engine::display::DisplayObject> holder;
    if (_isXiuLian) {
        const base::Value rec = trainingRecord();
        const std::int32_t level = integer(row, "biguan_level");
        // These values stand when the training record is missing: 0 held against 1 needed, so a
        // hero below the limit is refused.
        std::int32_t need = 1, have = 0;
        if (!rec.isNullish()) {
            const std::int32_t item = rec.get("info").get("reqItemId").toInt();
            have = centre && centre->bagData ? centre->bagData->getItemCount(item) : 0;
            need = trainingNeed(level);
        }
        // The limit is tested first, since trainingNeed still returns the last cost at the top:
        // level 8 gives 9 and goes on to the item check, level 9 gives 10 and stops here.
        if (level + 1 > kTrainingTop) {
            handle.addSystemNotice("此队员修炼已达上限");
        } else if (have < need) {
            handle.addSystemNotice(qz::common::Lang::substitute("此队员修炼所需的真实之水不足{0}个", need));
        } else if (auto* page = hubPage(holder)) {
            auto res = base::make<net::data::player::RoleBiguanRes>();
            res->roleId = roleId;
            res->delay = 1;
            page->setData("xiulianSelectRole", base::Value(res));
        }
    } else if (_iskaorou) {
        if (auto* page = hubPage(holder)) {
            const base::Value chosen = base::Value::object({{"roleid", roleId},
                                                            {"potentialOfTea", row.get("potentialOfTea")},
                                                            {"totalPotentialOfTea", row.get("totalPotentialOfTea")}});
            // The manager gets the choice before the page, so a page that reads it back inside
            // setData finds the new hero. Without the page neither is told.
            if (centre && centre->kaorouData) centre->kaorouData->setDianCanData(chosen);
            page->setData("kaorouDianCan", chosen);
        }
    } else if (auto* client = ManagerSupport::client("requestUseExpCard")) {
        client->modItem()->requestUseExpCard(_expCardId, roleId);
    }
}

// Zero means no timer is pending, so a second call does nothing.
void TeamRoleAddExpPopWindow::cancelWait()
{
    if (wait_) platform::clearTimeout(wait_);
    wait_ = 0;
}

void TeamRoleAddExpPopWindow::closeWindow()
{
    cancelWait();
    for (auto* part : {&_okBtn, &_quitBtn}) {
        if (*part) {
            (*part)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                         Listener(this, &TeamRoleAddExpPopWindow::onTrigger));
            (*part)->removeFromParent(true);
            *part = nullptr;
        }
    }
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    // The rows use the pool's pictures, so the list goes before the pool.
    releasePool();
    QZPopupWindow::closeWindow();
}

// Covers a window disposed without closeWindow; after a normal close both calls find zero.
void TeamRoleAddExpPopWindow::dispose()
{
    cancelWait();
    releasePool();
    QZPopupWindow::dispose();
}

// Zeroing the id keeps the pool from being released twice.
void TeamRoleAddExpPopWindow::releasePool()
{
    if (_poolid) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
}

} // namespace qz::ui::displays::kuafu
