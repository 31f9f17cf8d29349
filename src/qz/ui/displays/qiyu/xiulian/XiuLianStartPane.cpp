/*
 * Builds a plate, a count label and a start button once, in the constructor, and places the label
 * and button from the plate's position and scaled size. Nothing here rewrites the label
 * afterwards. A press goes to onlistener, which asks the screen registry for a window by name and
 * shows it only if one was made.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianStartPane.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::qiyu::xiulian {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

// The bag's count of the training water, the "Biguan" record's `info.reqItemId` (0 without the
// record).
std::int32_t waterCount()
{
    // Without a data centre or a bag the count reads 0, so the pane can still be built.
    auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(biguanInfo().get("reqItemId").toInt()) : 0;
}

} // namespace

XiuLianStartPane::XiuLianStartPane(const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    _youbg = QZUtil::getImage("numbg", atlas);
    // These stay 0 when the atlas gives no plate, and the label and button are then placed from
    // the origin.
    double bgX = 0, bgY = 0, bgW = 0, bgH = 0;
    if (_youbg) {
        _youbg->setScale(u);
        _youbg->setTouchable(false);
        addChild(_youbg);
        bgX = _youbg->x();
        bgY = _youbg->y();
        bgW = _youbg->width();
        bgH = _youbg->height();
    }

    // The floor of 1 keeps the size positive: without a plate, bgW − 40 u is negative, and the
    // label becomes 1 by 1.
    _youTf =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(bgW - 40 * u)), std::max(1, std::int32_t(bgH)),
                                            "剩余真实之水：" + std::to_string(waterCount()) + "个", "Verdana",
                                            fonts::FontSize::LITTLE_SMALL(), 0x000000, false);
    _youTf->setHAlign("center");
    _youTf->setTouchable(false);
    _youTf->setX(bgX + 20 * u);
    _youTf->setY(bgY - 2 * u);
    addChild(_youTf);

    _xiulianBtn = base::make<components::QZButton>();
    _xiulianBtn->setDefaultSkin(QZUtil::getImage("btn_xiulian_click", atlas));
    _xiulianBtn->setDownSkin(QZUtil::getImage("btn_xiulian_clicked", atlas));
    _xiulianBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XiuLianStartPane::onlistener));
    // Centres the button under the plate: a plate 300 wide at x 0 and a button 100 wide give x
    // 100.
    _xiulianBtn->setX(halved(bgX + bgW - _xiulianBtn->width()));
    _xiulianBtn->setY(bgY + bgH + 20 * u);
    addChild(_xiulianBtn);
}

XiuLianStartPane::~XiuLianStartPane() = default;

void XiuLianStartPane::onlistener(engine::events::Event* /*event*/)
{
    // The member picker in its seclusion mode: no experience card, no feast.
    const auto picker = data::Screens::make("TeamRoleAddExpPopWindow", base::Value::array({0, false, true}));
    // Leaving before showLoading means the busy indicator is not raised for a window that does not
    // come.
    if (!picker) return;
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(picker, true);
}

void XiuLianStartPane::dispose()
{
    components::cellPictures::release(_youbg);
    components::cellPictures::release(_youTf);
    components::cellPictures::release(_xiulianBtn);
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu::xiulian
