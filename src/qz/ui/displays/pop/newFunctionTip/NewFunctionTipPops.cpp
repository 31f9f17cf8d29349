/*
 * Implements the shared behaviour of the feature tips, followed by the tips themselves, which only
 * pass an atlas name, a description and a destination to the base constructor. configUI builds
 * everything from these three values and leaves the going caption hidden under the go button's
 * place. Pressing go swaps button and caption, starts the close timer, stores the target tab or
 * entry in the data managers and then switches the page. closeTimer_ is the state that ties this
 * together: non-zero means a close is pending, and both closing and disposing clear it.
 */
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop::newFunctionTip {

using qz::common::Constants;
using qz::common::QZUtil;

namespace {

constexpr double kCloseAfterGoMs = 1000;

} // namespace

NewFunctionTipPopBase::NewFunctionTipPopBase(std::string atlasName, std::string functionDesc, Destination destination)
    : QZPopupWindow(true, NORMAL), atlasName_(std::move(atlasName)), functionDesc_(std::move(functionDesc)),
      destination_(destination)
{
    _height = Constants::StageHeight * 0.65;
}

NewFunctionTipPopBase::~NewFunctionTipPopBase() = default;

void NewFunctionTipPopBase::initialize()
{
    addAtlas(atlasName_);
    QZPopupWindow::initialize();
}

void NewFunctionTipPopBase::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const auto feature = getAtlas(atlasName_);
    // Scales first, because the centring reads the scaled width. On a window 600 wide, an image
    // 200 wide after scaling lands at x = 200.
    const auto centred = [this, s](const std::shared_ptr<engine::display::Image>& image, double designY) {
        image->setScale(s);
        image->setMy(designY);
        image->setX(_width * 0.5 - image->width() * 0.5);
    };

    const auto titleImg = QZUtil::getImage("title_img", feature);
    centred(titleImg, 50);
    const auto mainImg = QZUtil::getImage("main_img", feature);
    centred(mainImg, 196);
    // The main picture is added before the two title images although it is made second: later
    // children are drawn on top, and the title text at 205 overlaps the picture that starts at
    // 196.
    addChildToThis({mainImg});
    const auto titleTxt = QZUtil::getImage("title_txt", feature);
    centred(titleTxt, 205);
    addChildToThis({titleImg, titleTxt});

    descField_ = getTextField(functionDesc_, Constants::StageWidth, true);
    descField_->setY(_height - 155 * s);
    descField_->setX(_width * 0.5 - descField_->width() * 0.5);
    addChildToThis({descField_});

    // The button and the going caption come from the window's own _atlas, not from the feature's
    // atlas, so a feature atlas needs only title_img, main_img and title_txt.
    gotoBtn_ = common::QZCommonUI::getButton(_atlas, "btn_upSkin2", "btn_upSkin2_down", "qianWang_txt");
    gotoBtn_->setY(_height - 100 * s);
    gotoBtn_->setX(_width * 0.5 - gotoBtn_->width() * 0.5);
    gotoBtn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &NewFunctionTipPopBase::onQianWang));

    imgQianWangZhong_ = QZUtil::getImage("qianWangZhong_txt", _atlas);
    imgQianWangZhong_->setScale(s);
    imgQianWangZhong_->setVisible(false);
    imgQianWangZhong_->setY(_height - 90 * s);
    imgQianWangZhong_->setX(_width * 0.5 - imgQianWangZhong_->width() * 0.5);
    addChildToThis({gotoBtn_, imgQianWangZhong_});
}

void NewFunctionTipPopBase::onQianWang(engine::events::Event*)
{
    // Each test covers a different state: no button before configUI or after dispose, a hidden
    // button after the first go, and a timer already running. A repeated call therefore neither
    // starts a second timer nor switches the page again.
    if (!gotoBtn_ || !gotoBtn_->visible() || closeTimer_) return; // gone already
    gotoBtn_->setVisible(false);
    imgQianWangZhong_->setVisible(true);
    // Started before the page switch, so that if the switch closes this tip, cancelClose finds the
    // timer and clears it.
    closeTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                              [this] {
                                                                  // Zeroed first because this timer has already fired;
                                                                  // otherwise closeWindow would try to clear it again.
                                                                  closeTimer_ = 0;
                                                                  onClose();
                                                              }),
                                       kCloseAfterGoMs);

    // The tab and the entry are stored before swapPage, so the page finds them when it opens.
    // Index 0 is a real tab, so only negative values mean no change. If a manager is absent, its
    // setting is skipped and the page is still switched.
    if (destination_.disciplePageSelectIndex >= 0) {
        if (auto* roles = data::manager<data::RoleDataManger>()) {
            roles->disciplePageSelectIndex = destination_.disciplePageSelectIndex;
        }
    }
    if (!destination_.showPageType.empty()) {
        if (auto* events = data::manager<data::QiYuDataManager>()) {
            events->showPageType = std::string(destination_.showPageType);
        }
    }
    data::ManagerSupport::swapPage(destination_.page);
}

void NewFunctionTipPopBase::onClose()
{
    closeWindow();
}

void NewFunctionTipPopBase::closeWindow()
{
    // onClose, the frame's closing and the timer all pass through this override, so none of them
    // leaves a pending close behind.
    cancelClose();
    QZPopupWindow::closeWindow();
}

void NewFunctionTipPopBase::addChildToThis(
    std::initializer_list<std::shared_ptr<engine::display::DisplayObject>> objects)
{
    for (const auto& object : objects) {
        addChild(object);
        // Kept in the order of adding; dispose removes and disposes exactly what is listed here,
        // the go button included.
        allComponets_.push_back(object);
    }
}

std::shared_ptr<engine::text::TextField> NewFunctionTipPopBase::getTextField(std::string_view text, double width,
                                                                             bool centred, std::uint32_t colour)
{
    // Sizes are cut to whole numbers: at a scale of 1.33 the height 53.2 becomes 53.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(40 * Constants::uiScale()),
                                                     std::string(text), "Verdana",
                                                     fonts::FontSize::getFontSizeFromPC(5), colour, false);
    field->setHAlign(centred ? "center" : "left");
    field->setVAlign("top");
    return field;
}

void NewFunctionTipPopBase::cancelClose()
{
    // Zero stands for no timer, so calling this repeatedly, as closing followed by disposal does,
    // is harmless.
    if (closeTimer_) platform::clearTimeout(closeTimer_);
    closeTimer_ = 0;
}

void NewFunctionTipPopBase::dispose()
{
    // Disposal can happen without closeWindow, and the timer's callback uses this window, so the
    // timer is cancelled before anything is taken apart.
    cancelClose();
    if (gotoBtn_) {
        gotoBtn_->removeEventListener(engine::events::Event::TRIGGERED,
                                      Listener(this, &NewFunctionTipPopBase::onQianWang));
    }
    for (const auto& object : allComponets_) object->removeFromParent(true);
    allComponets_.clear();
    gotoBtn_.reset();
    imgQianWangZhong_.reset();
    descField_.reset();
    QZPopupWindow::dispose();
}

NewFunctionTipPop_DuiYuanTuPo::NewFunctionTipPop_DuiYuanTuPo()
    : NewFunctionTipPopBase("ui_newfunctiontip_duiyuantupo", "消耗魂魄来突破队员，获得更多潜力", {1, "", "0101"})
{
}

NewFunctionTipPop_DuiYuanChuanCheng::NewFunctionTipPop_DuiYuanChuanCheng()
    : NewFunctionTipPopBase("ui_newfunctiontip_duiyuanchuancheng", "将老队员的经验传给新队员", {0, "", "0101"})
{
}

NewFunctionTipPop_RenZheDaZhan::NewFunctionTipPop_RenZheDaZhan()
    : NewFunctionTipPopBase("ui_newfunctiontip_renzhedazhan", "忍界大战，阻止穹的永夜计划", {-1, "xueZhanIndex", "04"})
{
}

NewFunctionTipPop_XinFa::NewFunctionTipPop_XinFa()
    : NewFunctionTipPopBase("ui_newfunctiontip_xinfa", "消耗队员或魂魄来提升全部出战队员的属性", {-1, "", "0104"})
{
}

NewFunctionTipPop_XiuLian10::NewFunctionTipPop_XiuLian10()
    : NewFunctionTipPopBase("ui_newfunctiontip_xiulian10", "10次修炼，修炼更方便", {0, "", "0101"})
{
}

NewFunctionTipPop_CanQuanPinHe::NewFunctionTipPop_CanQuanPinHe()
    : NewFunctionTipPopBase("ui_newfunctiontip_canquanpinhe", "收集足够的残卷就可以拼合出忍术卷轴",
                            {-1, "canjuan", "04"})
{
}

NewFunctionTipPop_DuiYuanZhaoMu::NewFunctionTipPop_DuiYuanZhaoMu()
    : NewFunctionTipPopBase("ui_newfunctiontip_duiyuanzhaomu", "收集魂魄，招募队员", {1, "", "0101"})
{
}

NewFunctionTipPop_XiuLian::NewFunctionTipPop_XiuLian()
    : NewFunctionTipPopBase("ui_newfunctiontip_xiulian", "修炼卷轴可将队员修炼的更加强力", {0, "", "0101"})
{
}

NewFunctionTipPop_ZhuangBeiQiangHua::NewFunctionTipPop_ZhuangBeiQiangHua()
    : NewFunctionTipPopBase("ui_newfunctiontip_zhuangbeiqianghua",
                            "强化装备能够增加装备属性，强化等级越高，增加属性越多", {-1, "", "0102"})
{
}

} // namespace qz::ui::displays::pop::newFunctionTip
