#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "kit/display/Scale3Image.h"
#include "kit/textures/Scale3Textures.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/PayMethods.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace qz::ui::displays::chongzhi {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

std::int32_t sorvelbi()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->sorvelbi : 0;
}

// The price less the balance, without wrapping: far figures stop at the ends of an int.
std::int32_t difference(std::int32_t count, std::int32_t balance)
{
    const std::int64_t rest = std::int64_t(count) - balance;
    return std::int32_t(std::clamp<std::int64_t>(rest, INT32_MIN, INT32_MAX));
}

} // namespace

ChongZhiCenterPage::ChongZhiCenterPage(std::int32_t count, std::int32_t bonus) : _count(count), _yuanBaoCount(bonus)
{
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

ChongZhiCenterPage::~ChongZhiCenterPage() = default;

void ChongZhiCenterPage::construct(const base::Value& args)
{
    _count = args.at(0).toInt();
    _yuanBaoCount = args.at(1).toInt();
}

double ChongZhiCenterPage::width() const
{
    return Constants::StageWidth;
}

double ChongZhiCenterPage::height() const
{
    return Constants::StageHeight;
}

void ChongZhiCenterPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

std::shared_ptr<engine::text::TextField> ChongZhiCenterPage::getTextField(std::string_view text, double width,
                                                                          bool centred, std::uint32_t colour) const
{
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(40 * Constants::uiScale()), text,
                                                     "Verdana", fonts::FontSize::getFontSizeFromPC(5), colour, false);
    field->setHAlign(centred ? "center" : "left");
    field->setVAlign("top");
    return field;
}

void ChongZhiCenterPage::chain(engine::text::TextField& field, const engine::text::TextField& left)
{
    field.setX(left.x() + left.width());
    field.setY(left.y());
}

void ChongZhiCenterPage::initUI()
{
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::StageHeight;

    bg = QZUtil::getImage("bg", atlas);
    bg->setWidth(W);
    bg->setHeight(H);
    addChild(bg);

    bg_top = QZUtil::getImage("bg_top", atlas);
    bg_top->setScale(u);
    bg_top->setWidth(W);
    addChild(bg_top);

    titleImage = QZUtil::getImage("zhifuzhongxin]", atlas);
    titleImage->setScale(u);
    titleImage->setX((W - titleImage->width()) / 2);
    titleImage->setY((bg_top->height() - titleImage->height()) / 2);
    addChild(titleImage);

    fanHuiBtn = common::QZCommonUI::getButton(atlas, "back_upSkin", "back_downSkin", "", "");
    fanHuiBtn->setX(0);
    fanHuiBtn->setY((bg_top->height() - fanHuiBtn->height()) / 2);
    fanHuiBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiCenterPage::fanHuiHandler));
    addChild(fanHuiBtn);

    bg2_2 = QZUtil::getImage("bg2_2", atlas);
    bg2_2->setScale(u);
    bg2_2->setWidth(W - 40 * u);
    bg2_2->setX((W - bg2_2->width()) / 2);
    bg2_2->setY(bg_top->y() + bg_top->height() + 30 * u);
    addChild(bg2_2);

    refreshBtn_ = common::QZCommonUI::getButton(atlas, "refresh_upSkin", "refresh_downSkin", "", "");
    refreshBtn_->setX((W - refreshBtn_->width()) / 2);
    refreshBtn_->setY(bg2_2->y() + bg2_2->height() + 10 * u);
    refreshBtn_->addEventListener(engine::events::Event::TRIGGERED,
                                  Listener(this, &ChongZhiCenterPage::refreshHandler));
    addChild(refreshBtn_);
    allControls.push_back(refreshBtn_);

    auto textures = base::make<kit::textures::Scale3Textures>(atlas->getTexture("bg2_0"), 20 * u, 100 * u, "vertical");
    auto panel = base::make<kit::display::Scale3Image>(std::move(textures), u);
    panel->setTouchable(false);
    panel->setWidth(W - 40 * u);
    panel->setHeight(750 * u);
    panel->setX((W - panel->width()) / 2);
    panel->setY(refreshBtn_->y() + refreshBtn_->height() + 10 * u);
    addChild(panel);
    bg2_0 = panel;

    accountLabel = getTextField("当前帐户：", 120 * u, false, kBlack);
    accountLabel->setX(30);
    accountLabel->setMy(bg2_2->my() + 10 * u);
    addChild(accountLabel);
    const std::string account =
        qz::common::LocalParams::getInstance().readString(qz::common::LocalParamStore::PARAM_ACCOUNT).value_or("");
    accountTxt = getTextField(account, 200 * u, false, kRed);
    chain(*accountTxt, *accountLabel);
    addChild(accountTxt);

    const std::int32_t balance = sorvelbi();
    remainingLbl = getTextField("帐户余额：", 120 * u, false, kBlack);
    remainingLbl->setX(accountLabel->x());
    remainingLbl->setY(accountLabel->y() + accountLabel->height() + 10 * u);
    addChild(remainingLbl);
    remainingTxt = getTextField(std::to_string(balance), 60 * u, false, kRed);
    chain(*remainingTxt, *remainingLbl);
    addChild(remainingTxt);
    remainingLbl2 = getTextField("个澄禾币", 120 * u, false, kBlack);
    chain(*remainingLbl2, *remainingTxt);
    addChild(remainingLbl2);

    toPayLbl = getTextField("还需支付：", 120 * u, false, kBlack);
    toPayLbl->setX(W / 2);
    toPayLbl->setY(remainingLbl->y());
    addChild(toPayLbl);
    toPayTxt = getTextField(std::to_string(difference(_count, balance)), 60 * u, false, kRed);
    chain(*toPayTxt, *toPayLbl);
    addChild(toPayTxt);
    toPayLbl2 = getTextField("个澄禾币", 110 * u, false, kBlack);
    chain(*toPayLbl2, *toPayTxt);
    addChild(toPayLbl2);

    heading_ = getTextField("请选择支付方式", 180 * u, false, kBlack);
    heading_->setX(accountLabel->x());
    heading_->setMy(bg2_0->my() + 20 * u);
    addChild(heading_);

    scroll = base::make<kit::controls::ScrollContainer>();
    scroll->setX(0);
    scroll->setY(bg2_0->y() + 70 * u);
    scroll->setWidth(bg2_0->width());
    scroll->setHeight(bg2_0->height() - 70 * u);
    scroll->scrollerProperties()->set("horizontalScrollPolicy", "off");
    scroll->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(scroll);

    using Handler = void (ChongZhiCenterPage::*)(engine::events::Event*);
    static constexpr Handler kHandlers[] = {&ChongZhiCenterPage::zhifubaoHandler, &ChongZhiCenterPage::yiDongHandler,
                                            &ChongZhiCenterPage::lianTongHandler, &ChongZhiCenterPage::dianXinHandler,
                                            &ChongZhiCenterPage::qqHandler,       &ChongZhiCenterPage::sndaHandler,
                                            &ChongZhiCenterPage::wangyiHandler};
    const double column = std::int32_t(bg2_2->width() / 8);
    const auto methods = payMethods::offered();
    for (std::size_t i = 0; i < methods.size(); ++i) {
        auto icon = QZUtil::getImage(methods[i].icon, atlas, true);
        icon->setScale(u);
        const double col = double(i % 4);
        const double row = double(i / 4);
        icon->setX(std::int32_t(bg2_2->x() + (2 * col + 1) * column - icon->width() / 2));
        icon->setY(std::int32_t(row * 160 * u));
        icon->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, kHandlers[i]));
        scroll->addChild(icon);
        allControls.push_back(icon);
        icons_.push_back(icon);

        auto label = getTextField(methods[i].label, 200 * u, true, kBlack);
        label->setX(icon->x() + icon->width() / 2 - 100 * u);
        label->setY(icon->y() + icon->height() + 10 * u);
        scroll->addChild(label);
    }

    for (const std::shared_ptr<engine::display::DisplayObject>& control :
         std::initializer_list<std::shared_ptr<engine::display::DisplayObject>>{
             bg, bg_top, titleImage, fanHuiBtn, bg2_2, bg2_0, accountLabel, accountTxt, remainingLbl, remainingTxt,
             remainingLbl2, toPayLbl, toPayTxt, toPayLbl2}) {
        allControls.push_back(control);
    }
}

void ChongZhiCenterPage::updateCount(std::int32_t balance)
{
    if (remainingTxt) remainingTxt->setText(std::to_string(balance));
    const std::int32_t rest = difference(_count, balance);
    if (toPayTxt) toPayTxt->setText(std::to_string(rest < 1 ? 0 : rest));
}

void ChongZhiCenterPage::refreshHandler(engine::events::Event*)
{
    auto* vip = data::manager<data::VipDataManager>();
    if (!vip) return;
    // The callback holds the page weakly: an answer after the close writes nothing.
    std::weak_ptr<ChongZhiCenterPage> self = sharedAs<ChongZhiCenterPage>();
    auto onBalance = [self](std::int32_t balance) {
        if (const auto page = self.lock(); page && !page->disposed_) page->updateCount(balance);
    };
    if (qz::common::ShellLink::current().platformFlag() == qz::common::ShellLink::PLATFORM_TEST) {
        vip->requestQuery2Bi(onBalance);
    } else {
        vip->requestQuery91Bi(onBalance, _count);
    }
}

void ChongZhiCenterPage::methodTouched(engine::events::Event* event, std::string_view code)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches) return;
    const auto list = touches->touches();
    if (list.empty() || !list.front() || list.front()->phase() != engine::events::TouchPhase::ENDED) return;
    showKaPage(code);
}

void ChongZhiCenterPage::zhifubaoHandler(engine::events::Event* event)
{
    methodTouched(event, "ZHIFUBAO");
}
void ChongZhiCenterPage::yiDongHandler(engine::events::Event* event)
{
    methodTouched(event, "SZX");
}
void ChongZhiCenterPage::lianTongHandler(engine::events::Event* event)
{
    methodTouched(event, "UNICOM");
}
void ChongZhiCenterPage::dianXinHandler(engine::events::Event* event)
{
    methodTouched(event, "TELECOM");
}
void ChongZhiCenterPage::qqHandler(engine::events::Event* event)
{
    methodTouched(event, "QQCARD");
}
void ChongZhiCenterPage::sndaHandler(engine::events::Event* event)
{
    methodTouched(event, "SNDACARD");
}
void ChongZhiCenterPage::wangyiHandler(engine::events::Event* event)
{
    methodTouched(event, "NETEASE");
}

void ChongZhiCenterPage::showKaPage(std::string_view code)
{
    data::Screens::popUp("ChongZhiKaPage", base::Value::array({std::string(code), difference(_count, sorvelbi())}));
}

void ChongZhiCenterPage::returnToLastPnl()
{
    dispose();
}

void ChongZhiCenterPage::fanHuiHandler(engine::events::Event*)
{
    returnToLastPnl();
}

void ChongZhiCenterPage::dispose()
{
    if (disposed_) return;
    disposed_ = true;
    const auto self = sharedAs<ChongZhiCenterPage>(); // alive until the end of the close
    for (const auto& control : allControls) {
        if (control) control->removeFromParent(true);
    }
    if (scroll) {
        scroll->removeFromParent(true);
        scroll.reset();
    }
    if (heading_) {
        heading_->removeFromParent(true);
        heading_.reset();
    }
    allControls.clear();
    icons_.clear();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    if (kit::core::PopUpManager::isPopUp(this)) kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::chongzhi
