/*
 * Builds and runs the pop-up shown when the player is short of ingots. The constructor picks one
 * of two forms from the player record, and the size, atlas, message, offer row and texture pool
 * all follow that single flag, so a recharge made while the window is open does not change its
 * form. configUI creates the children, both buttons report to onTrigger, and dispose takes back
 * the listeners, the children and the pool.
 */
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/ChongZhiPopElementRender.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/RechargeParts.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr const char* RECHARGE_ATLAS = "ui_chongzhi";
// The two forms' heights, in pixels as they stand.
constexpr double RECHARGED_HEIGHT = 300;
constexpr double FIRST_HEIGHT = 700;

// Whether the game configuration closes recharging (`CZ` equal to 0).
bool rechargeClosed()
{
    // No data centre, a configuration that is not an object, and an absent entry all count as
    // open. The nullish test comes before the number test so that a missing entry is not taken for
    // a 0.
    const auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->gameConfig.isObject()) return false;
    const base::Value cz = centre->gameConfig.get("CZ");
    return !cz.isNullish() && cz.toNumber() == 0;
}

} // namespace

ChongZhiConfirmWindow::ChongZhiConfirmWindow() : QZPopupWindow(false, NORMAL)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // A charge below 1 means never recharged. Without a player record the flag is false, which
    // gives the plain recharged form.
    firstRecharge_ = centre && centre->player && centre->player->yuanbao_charge < 1;
    if (firstRecharge_) {
        _width = Constants::StageWidth;
        // Only this form takes a pool. In the other one _poolid stays 0, which dispose reads as
        // nothing to release.
        _poolid = ResTexturePool::getInstance().addOnePool(nullptr);
        _height = FIRST_HEIGHT;
    } else {
        _height = RECHARGED_HEIGHT;
    }
}

ChongZhiConfirmWindow::~ChongZhiConfirmWindow() = default;

void ChongZhiConfirmWindow::initialize()
{
    if (firstRecharge_) addAtlas(RECHARGE_ATLAS);
    QZPopupWindow::initialize();
}

void ChongZhiConfirmWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("元宝不足");

    _desc = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(80 * u),
                                                firstRecharge_ ? "您的元宝不足，首次充值元宝翻倍"
                                                               : "队长，您的元宝不足，通过充值可获得元宝。",
                                                "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, false);
    _desc->setVAlign("top");
    _desc->setHAlign("center");
    _desc->setTouchable(false);
    _desc->setMy(80);
    addChild(_desc);

    if (firstRecharge_) {
        _layerScrollContainer = rechargeParts::makeList(140, _width, _height);
        auto* vip = data::manager<data::VipDataManager>();
        // Without the data manager the list is an empty array; the length test then skips the row
        // and an empty container is shown.
        const base::Value rows = vip ? vip->getChonZhiList() : base::Value::array();
        if (rows.length() > 0) {
            const auto row = ChongZhiPopElementRender::create(rows.at(0), getAtlas(RECHARGE_ATLAS), _poolid);
            _layerScrollContainer->addElement(row);
        }
        addChild(_layerScrollContainer);
    }

    _btnExit = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _btnPay = createButton("text_pay", "btn_upSkin2", "btn_upSkin2_down");
    rechargeParts::placeCloseAndPay(*_btnExit, *_btnPay, _width, _height, 35);
    for (const auto& button : {_btnExit, _btnPay}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiConfirmWindow::onTrigger));
    }
}

void ChongZhiConfirmWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<ChongZhiConfirmWindow>(); // closing disposes it
    // Only the pay button does anything extra. Every other source, and a null event, goes straight
    // to the close below.
    if (event && event->currentTarget() == _btnPay.get()) {
        if (rechargeClosed()) {
            game::handlers::GameHandle::getInstance().addSystemNotice("暂未开放，敬请期待");
        } else {
            common::QZPopUpManager::addPopUp(base::make<ChongZhiPopWindow>(), true);
        }
    }
    closeWindow();
}

void ChongZhiConfirmWindow::dispose()
{
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    // The loop runs over pointers to the members, so that the reset empties the members themselves
    // and not copies. The null test lets dispose run before configUI or twice.
    for (auto* button : {&_btnPay, &_btnExit}) {
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &ChongZhiConfirmWindow::onTrigger));
        (*button)->removeFromParent(true);
        button->reset();
    }
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    if (_poolid > 0) {
        ResTexturePool::getInstance().releaseOnePool(_poolid);
        // Clearing the id keeps a second dispose from releasing the same pool again.
        _poolid = 0;
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
