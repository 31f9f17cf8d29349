/*
 * Shows the full list of recharge offers under a line about the player's VIP level. initialize
 * registers the window with the VIP data manager and asks for the atlas, configUI builds the fixed
 * parts, and resetChongzhi makes the list, both for the first build and for later refreshes. The
 * atlas pointer doubles as the sign that the window is built. The rows draw their item icons from
 * a texture pool that the window owns from construction to dispose.
 */
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/ChongZhiPopElementRender.h"
#include "qz/ui/displays/pop/RechargeParts.h"
#include "qz/ui/displays/pop/VipContentPop.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

constexpr const char* RECHARGE_ATLAS = "ui_chongzhi";
// From level 13 on, the line names no next level.
constexpr std::int32_t LAST_LEVEL_WITH_NEXT = 12;

} // namespace

ChongZhiPopWindow::ChongZhiPopWindow() : QZPopupWindow(true, NORMAL)
{
    // One pool serves all rows, including those of later rebuilds, so it is taken once here and
    // not in resetChongzhi.
    _poolid = ResTexturePool::getInstance().addOnePool(nullptr);
    _width = Constants::StageWidth;
    _height = 800 * Constants::uiScale();
}

ChongZhiPopWindow::~ChongZhiPopWindow() = default;

std::string ChongZhiPopWindow::vipLine()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // Without a player record both numbers are 0, and the line ends at "VIP0".
    const std::int32_t level = centre && centre->player ? centre->player->vip : 0;
    const std::int32_t need = centre && centre->player ? centre->player->vip_levelup_need : 0;
    std::string line = "充值额度越高，越实惠！\n您是VIP" + std::to_string(level);
    // Level 3 with a need of 500 adds "再充500元宝可享受VIP4特权". Level 13, or a need of 0, leaves the
    // line ending at the level.
    if (level <= LAST_LEVEL_WITH_NEXT && need != 0) {
        line += "再充" + std::to_string(need) + "元宝可享受VIP" + std::to_string(level + 1) + "特权";
    }
    return line;
}

void ChongZhiPopWindow::initialize()
{
    // The data manager's open recharge pop-up from the moment it is shown.
    if (auto* vip = data::manager<data::VipDataManager>()) vip->setChongzhiPop(sharedAs<ChongZhiPopWindow>());
    addAtlas(RECHARGE_ATLAS);
    QZPopupWindow::initialize();
}

void ChongZhiPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("充值");
    // Must be set before the resetChongzhi call at the end, which returns at once while it is
    // null.
    atlas_ = getAtlas(RECHARGE_ATLAS);

    btn_vip = common::QZCommonUI::getButton(atlas_, "btn_vip", "btn_vip_down");
    btn_vip->setX(_width - btn_vip->width() - 30 * u);
    btn_vip->setMy(80);
    btn_vip->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPopWindow::onTrigger));
    addChild(btn_vip);

    // The width is taken from the button's position, so the button has to be placed first. As its
    // x is the window width less its own width and 30 units, the result is the button's width plus
    // 110 units: 310 for a 200-pixel button at scale 1.
    _descTxt = base::make<engine::text::TextField>(std::int32_t(_width - btn_vip->x() + 80 * u), std::int32_t(160 * u),
                                                   vipLine(), "Verdana", fonts::FontSize::getFontSizeFromPC(5),
                                                   0x5C442A, false);
    _descTxt->setVAlign("top");
    _descTxt->setHAlign("left");
    _descTxt->setTouchable(false);
    _descTxt->setMx(20);
    _descTxt->setMy(80);
    addChild(_descTxt);

    resetChongzhi();
}

void ChongZhiPopWindow::refreshData()
{
    // The field is null before configUI and after dispose, and a player update arriving then is
    // ignored.
    if (_descTxt) _descTxt->setText(vipLine());
}

void ChongZhiPopWindow::resetChongzhi()
{
    if (!atlas_) return; // not built yet: the build makes the list
    const double u = Constants::uiScale();
    // On a rebuild the old list leaves the window first, so two lists are never shown over each
    // other.
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _layerScrollContainer = rechargeParts::makeList(170, _width, _height);

    auto* vip = data::manager<data::VipDataManager>();
    const base::Value rows = vip ? vip->getChonZhiList() : base::Value::array();
    double y = 0;
    for (const auto& object : rows.elements()) {
        const auto row = ChongZhiPopElementRender::create(object, atlas_, _poolid);
        row->setY(y);
        _layerScrollContainer->addElement(row);
        // Rows differ in height, so positions are summed from what each row reports. At scale 1 a
        // head row of 313 puts the next row at 318, and a tier row of 145 moves the one after it
        // down by 150.
        y += row->renderHeight() + 5 * u;
    }
    addChild(_layerScrollContainer);
}

void ChongZhiPopWindow::onTrigger(engine::events::Event* event)
{
    if (event && event->currentTarget() == btn_vip.get()) {
        common::QZPopUpManager::addPopUp(base::make<VipContentPop>(), true);
    }
}

void ChongZhiPopWindow::dispose()
{
    if (btn_vip) {
        btn_vip->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPopWindow::onTrigger));
        btn_vip->removeFromParent(true);
        btn_vip.reset();
    }
    if (_descTxt) {
        _descTxt->removeFromParent(true);
        _descTxt.reset();
    }
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    if (auto* vip = data::manager<data::VipDataManager>(); vip && vip->chongzhiPop().get() == this) {
        vip->setChongzhiPop(nullptr);
    }
    if (_poolid != 0) {
        ResTexturePool::getInstance().releaseOnePool(_poolid);
        _poolid = 0;
    }
    // Dropping the atlas also turns any later resetChongzhi call into a no-op.
    atlas_.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
