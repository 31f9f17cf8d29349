/*
 * Shows the player's VIP level line above a scrolling list of privilege cards. initialize names
 * the atlas, configUI fetches it, writes the line and calls rebuildList, which makes a card for
 * each record of the data manager. rebuildList can be called again at any time: the atlas pointer
 * tells it whether the window is built, being null before configUI and after dispose.
 */
#include "qz/ui/displays/pop/VipContentPop.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/RechargeParts.h"
#include "qz/ui/displays/pop/VipContentElementRender.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;

constexpr const char* VIP_ATLAS = "ui_vip";
// Up to this level the line offers the next one.
constexpr std::int32_t LAST_LEVEL_WITH_NEXT = 11;

} // namespace

VipContentPop::VipContentPop() : QZPopupWindow(true, NORMAL)
{
    // Set before the build because rebuildList sizes the list by it.
    _height = 800 * Constants::uiScale();
}

VipContentPop::~VipContentPop() = default;

std::string VipContentPop::levelLine()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // Without a player record the line is written for level 0 with 0 to pay.
    const std::int32_t level = centre && centre->player ? centre->player->vip : 0;
    const std::int32_t need = centre && centre->player ? centre->player->vip_levelup_need : 0;
    std::string line = "您是VIP" + std::to_string(level) + " ";
    const base::Value next =
        data::ManagerSupport::numberedEntry(qz::common::dat::DatTool::getDatObj("Vip", "vip"), level + 1);
    // Level 3 with a need of 200 gives "您是VIP3 再充值200元宝享受VIP4特权". Level 12 gives "您是VIP12
    // 享受VIP12特权", even if the table has a record 13.
    if (level <= LAST_LEVEL_WITH_NEXT && !next.isNullish()) {
        return line + "再充值" + std::to_string(need) + "元宝享受VIP" + std::to_string(level + 1) + "特权";
    }
    return line + "享受VIP" + std::to_string(level) + "特权";
}

void VipContentPop::initialize()
{
    addAtlas(VIP_ATLAS);
    QZPopupWindow::initialize();
}

void VipContentPop::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("VIP特权");
    // Has to come before rebuildList, which does nothing while this pointer is null.
    atlas_ = getAtlas(VIP_ATLAS);

    _desc = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(40 * u), levelLine(), "Verdana",
                                                fonts::FontSize::NORMAL(), 0x5C442A, true);
    _desc->setHAlign("center");
    _desc->setVAlign("top");
    _desc->setTouchable(false);
    _desc->setMy(70);
    addChild(_desc);

    rebuildList();
}

void VipContentPop::rebuildList()
{
    if (!atlas_) return; // not built yet: the build makes the list
    double scroll = 0;
    if (_layerScrollContainer) {
        // Read before the old list is thrown away; a first build starts at 0.
        scroll = _layerScrollContainer->verticalScrollPosition();
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    _layerScrollContainer = rechargeParts::makeList(110, _width, _height);

    const auto* vip = data::manager<data::VipDataManager>();
    // Without the manager the list is still made, only empty.
    const base::Value records = vip ? vip->getVipContent() : base::Value::array();
    std::int32_t index = 0;
    for (const auto& record : records.elements()) {
        const auto card = VipContentElementRender::create(record, atlas_, index);
        // Card 0 is at 0, card 1 one height and gap lower, card 2 two of them. This holds only
        // while all cards have the same height.
        card->setY((card->renderHeight() + qz::common::QZUtil::numberDPITransPC(5)) * index);
        _layerScrollContainer->addElement(card);
        ++index;
    }
    // Both calls follow the loop so that they cover the cards just added.
    _layerScrollContainer->unTouchableAllLayer();
    _layerScrollContainer->flattenAllLayers();
    addChild(_layerScrollContainer);
    // The position is put back last, when the new list has its cards and there is something to
    // scroll.
    _layerScrollContainer->setVerticalScrollPosition(scroll);
}

void VipContentPop::dispose()
{
    if (_layerScrollContainer) {
        _layerScrollContainer->removeFromParent(true);
        _layerScrollContainer.reset();
    }
    if (_desc) {
        _desc->removeFromParent(true);
        _desc.reset();
    }
    // From here on a late rebuildList returns at once and makes no new list.
    atlas_.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
