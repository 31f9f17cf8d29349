/*
 * Runs the guild's donation page, with two kinds of donation and a feed of events. The constructor
 * subscribes to two deliveries and initUI ends by asking for the current status. onStatus stores
 * the count in _contrib, greys the buttons when it is above 0 and refills the feed; onResult
 * announces an accepted donation and asks for the status again. A tap is sent or refused by
 * _contrib, not by how the buttons look.
 */
#include "qz/ui/displays/family/FamilyJianShePage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using net::data::banghui::BangContribRes;
using net::data::banghui::BangContribStatus;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// The gold-ingot donation's price: "Banghui"/"contrib"/"1" `yuanbao` as text; "" without it.
std::string goldPrice()
{
    base::Value contrib;
    try {
        // Reading the table may throw. Catching base::Error here lets the page open with an empty
        // price label instead of failing in the middle of initUI.
        contrib = qz::common::dat::DatTool::getDatObj("Banghui", "contrib");
    } catch (const base::Error& e) {
        qz::common::Debug::qzTrace(std::string("FamilyJianShePage: no guild table: ") + e.what());
        return {};
    }
    if (!contrib.isObject()) return {};
    // Entry "1" is checked to be an object before its field is read; a missing entry and a missing
    // price then both end in the null test below.
    const base::Value price = contrib.get("1").isObject() ? contrib.get("1").get("yuanbao") : base::Value();
    if (price.isNullish()) {
        qz::common::Debug::qzTrace("FamilyJianShePage: \"contrib\" has no price of entry 1; the label stays empty");
        return {};
    }
    return price.toString();
}

void setSkins(components::QZButton& button, const FamilyAtlas& atlas, const char* up, const char* down)
{
    const double u = Constants::uiScale();
    auto upSkin = QZUtil::getImage(up, atlas);
    auto downSkin = QZUtil::getImage(down, atlas);
    // A picture that is not found is handed on as null; the tests only protect the scaling.
    if (upSkin) upSkin->setScale(u);
    if (downSkin) downSkin->setScale(u);
    button.setDefaultSkin(upSkin);
    button.setDownSkin(downSkin);
}

} // namespace

FamilyJianShePage::FamilyJianShePage() : UIWindow(NORMAL)
{
    // Subscribed before the widgets exist, so a delivery may come ahead of initUI. This is why
    // onStatus and greyButtons test their pointers, and the request at the end of initUI brings
    // the state again for the finished page.
    onData(Key::FAMILY_JIANSHE, &FamilyJianShePage::onStatus);
    onData(Key::FAMILY_JIANSHE_RES, &FamilyJianShePage::onResult);
}

void FamilyJianShePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyJianShePage::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = Constants::MainBoardHeight;
    const auto atlas = getAtlas(ATLAS);
    const auto image = [&](const char* name) { return scaledImage(atlas, name); };
    const auto listener = EventDispatcher::Listener(this, &FamilyJianShePage::onTriggeredListener);

    _bgImg = image("bg");
    _bgImg->setWidth(W);
    // With the top at 128 u, a height of H - 130 u puts the lower edge 2 u above H. For H 800 and
    // u 1 the picture is 670 high and ends at 798. bgBottom below builds on this edge.
    _bgImg->setHeight(H - QZUtil::uiscaleNum(130));
    _bgImg->setY(QZUtil::uiscaleNum(128));
    addChild(_bgImg);

    _backBtn = addBackButton(*this, atlas, QZUtil::uiscaleNum(128));
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, listener);

    _descimg = image("desc");
    _descimg->setX(static_cast<std::int32_t>(W - _descimg->width()) >> 1);
    _descimg->setY(_backBtn->y() + _backBtn->height());
    addChild(_descimg);

    const double bgBottom = _bgImg->y() + _bgImg->height();
    _jiansheBtn = components::listRender::pageButton(atlas, "btn_jianshe_click", "btn_jianshe_clicked");
    _jiansheBtn->validateSize();
    _jiansheBtn->setX(QZUtil::uiscaleNum(55));
    // The button's lower edge is 250 u above the background's, which leaves room for the captions,
    // the rule and the feed. The second button copies this y, so moving this one moves nearly
    // everything beneath it.
    _jiansheBtn->setY(bgBottom - _jiansheBtn->height() - QZUtil::uiscaleNum(250));
    _jiansheBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_jiansheBtn);
    _ksjsBtn = components::listRender::pageButton(atlas, "btn_csjs_click", "btn_csjs_clicked");
    _ksjsBtn->validateSize();
    _ksjsBtn->setX(W - _ksjsBtn->width() - QZUtil::uiscaleNum(45));
    _ksjsBtn->setY(_jiansheBtn->y());
    _ksjsBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    addChild(_ksjsBtn);

    _exp100 = image("100exp");
    _exp100->setX(_jiansheBtn->x() + QZUtil::uiscaleNum(20));
    _exp100->setY(_jiansheBtn->y() + _jiansheBtn->height() + QZUtil::uiscaleNum(5));
    addChild(_exp100);
    _exp300 = image("300exp");
    _exp300->setX(_ksjsBtn->x() + QZUtil::uiscaleNum(15));
    _exp300->setY(_ksjsBtn->y() + _ksjsBtn->height());
    addChild(_exp300);

    _goldLabel = base::make<components::QZIconLabel>(QZUtil::uiscaleNum(150), fonts::FontSize::getFontSizeFromPC(5),
                                                     0xFFFFFE, "Verdana", "left");
    _goldLabel->setIcon("gold");
    _goldLabel->setText(goldPrice());
    _goldLabel->setX(_exp300->x() + _exp300->width());
    _goldLabel->setY(_exp300->y());
    _goldLabel->setTouchable(false);
    addChild(_goldLabel);

    auto rule = image("hengxian");
    rule->setWidth(W);
    rule->setY(_exp100->y() + _exp100->height() + QZUtil::uiscaleNum(10));
    addChild(rule);
    const double ruleMiddle = rule->y() + rule->height() / 2;
    auto leftYun = image("left_up_yun");
    // The pivot is in the picture's own unscaled units, while height() includes the scale, hence
    // the division by u. A picture 40 high at u 2 reports 80 and gets a pivot of 20, so setting y
    // to ruleMiddle centres it on the rule.
    leftYun->setPivotY(leftYun->height() / 2 / u);
    leftYun->setY(ruleMiddle);
    addChild(leftYun);
    auto rightYun = image("right_up_yun");
    rightYun->setPivotY(rightYun->height() / 2 / u);
    rightYun->setX(W - rightYun->width());
    rightYun->setY(ruleMiddle);
    addChild(rightYun);

    _jiansheDynamicInfo = base::make<components::QzList>();
    _jiansheDynamicInfo->setWidth(W);
    // y() is the pivot's position, here the middle of the rule, not the picture's top. With the
    // middle at 600 and a height of 40, the picture spans 580 to 620 and the feed starts at 640.
    const double feedTop = rightYun->y() + rightYun->height();
    _jiansheDynamicInfo->setY(feedTop);
    // The feed takes what is left down to the background's lower edge, or 0 on a stage too short
    // for it.
    _jiansheDynamicInfo->setHeight(std::max(0.0, bgBottom - feedTop));
    _jiansheDynamicInfo->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _jiansheDynamicInfo->scrollerProperties()->set("verticalScrollPolicy", "on");
    _jiansheDynamicInfo->setItemRendererType(components::QzList::RendererClass::of<FamilyEventsInfoRender>());
    addChild(_jiansheDynamicInfo);

    // Comes last because the reply fills the feed and may grey the buttons made above.
    requestStatus();
}

void FamilyJianShePage::requestStatus()
{
    // Without a client nothing is sent, and the page keeps the state it has.
    if (auto* client = data::ManagerSupport::client("requestContributeStats"))
        client->modBanghui()->requestContributeStats();
}

void FamilyJianShePage::greyButtons()
{
    const auto atlas = getAtlas(ATLAS);
    // Only the pictures change. The listeners stay on, so a tap on a grey button still gets the
    // notice from onTriggeredListener. Nothing in this class puts the ordinary skins back.
    if (_jiansheBtn) setSkins(*_jiansheBtn, atlas, "btn_jianshe_disable", "btn_jianshe_disable");
    if (_ksjsBtn) setSkins(*_ksjsBtn, atlas, "btn_csjs_disable", "btn_csjs_disable");
}

void FamilyJianShePage::onStatus(const base::Value& value)
{
    const auto status = components::listRender::recordOf<BangContribStatus>(value);
    // An unreadable delivery leaves the count, the buttons and the feed as they were.
    if (!status) return;
    _contrib = status->contrib;
    if (_contrib > 0) greyButtons();
    auto* family = data::manager<FamilyDataManager>();
    if (_jiansheDynamicInfo && family)
        _jiansheDynamicInfo->setDataProvider(family->getEventsInfoList(nullptr, status->events.toValue(), 0));
}

void FamilyJianShePage::onResult(const base::Value& value)
{
    const auto result = components::listRender::recordOf<BangContribRes>(value);
    // A result below 1 is dropped without a notice, and the buttons keep their look.
    if (!result || result->contrib < 1) return;
    GameHandle::getInstance().addSystemNotice(DONATED);
    greyButtons();
    // The result's own count is not stored: _contrib changes when the status reply arrives, which
    // also brings the new event lines.
    requestStatus();
}

void FamilyJianShePage::onTriggeredListener(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    if (_backBtn && target == _backBtn.get()) {
        data::ManagerSupport::swapPage(BACK_PAGE);
        // Leaves at once after the swap, without touching the page's members again.
        return;
    }
    const bool ordinary = _jiansheBtn && target == _jiansheBtn.get();
    const bool gold = _ksjsBtn && target == _ksjsBtn.get();
    if (!ordinary && !gold) return;
    // One count covers both kinds, so after an ordinary donation the gold one is refused too, with
    // a notice and no request.
    if (_contrib >= 1) {
        GameHandle::getInstance().addSystemNotice(DONE_TODAY);
        return;
    }
    if (auto* client = data::ManagerSupport::client("requestContribute"))
        client->modBanghui()->requestContribute(ordinary ? 0 : 1);
}

void FamilyJianShePage::dispose()
{
    // Names the same object and method as the listener added in initUI. It has to be removed
    // before disposeAndClear empties the pointers, and the null test covers a page disposed before
    // initUI ran.
    const auto listener = EventDispatcher::Listener(this, &FamilyJianShePage::onTriggeredListener);
    for (auto* button : {&_backBtn, &_jiansheBtn, &_ksjsBtn}) {
        if (*button) (*button)->removeEventListener(engine::events::Event::TRIGGERED, listener);
    }
    disposeAndClear(_goldLabel);
    disposeAndClear(_exp100);
    disposeAndClear(_exp300);
    disposeAndClear(_jiansheBtn);
    disposeAndClear(_ksjsBtn);
    disposeAndClear(_descimg);
    disposeAndClear(_backBtn);
    disposeAndClear(_bgImg);
    disposeAndClear(_jiansheDynamicInfo);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family
