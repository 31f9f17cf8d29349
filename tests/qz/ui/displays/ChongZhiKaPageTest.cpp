// The card recharge form and its confirmation over the real VIP data manager and the stand-in's
// account service and game server: the face values and the first selection, the web payment's
// amount against the selection, the checks of a continue, the inputs' keyboard and return key,
// the confirmation's lines and its request, back from each page, and the roads of a card through
// the stand-in to its charge result (success, failure, a failed request, no result at all), with
// the card's serial and password kept out of every trace and log.
#include "RechargeFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "platform/Loop.h"
#include "platform/native/StageWebView.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"
#include "qz/ui/displays/chongzhi/RadioButton.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>

namespace ui_test {
namespace {

using engine::events::Event;
using kit::controls::TextInput;
using qz::ui::common::Loading;
using qz::ui::common::ReturnPanelHandler;
using qz::ui::data::Screens;
using qz::ui::data::VipDataManager;
using qz::ui::displays::chongzhi::ChongZhiCenterPage;
using qz::ui::displays::chongzhi::ChongZhiKaPage;
using qz::ui::displays::chongzhi::ChongZhiSurePage;
using qz::ui::displays::chongzhi::RadioButton;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Ten letters and digits each, so both pass the form's checks, which refuse five characters and
// take six. leaked() looks for these exact strings, so they must stay distinctive: a short or
// common value could turn up in a trace by chance and fail the test wrongly.
constexpr const char* kSerial = "K7Q2M9X4T1";
constexpr const char* kPassword = "P4ssW0rd88";

// Most helpers take the form as an argument because a test may hold several pages at once. The
// confirmation is looked up by name instead, since the form opens it and hands no pointer back.
class ChongZhiKaPageTest : public RechargePagesTest {
protected:
    void SetUp() override
    {
        RechargePagesTest::SetUp();
        // The account service only accepts the card; its charge result comes in a later exchange
        // with the game server, so the tests of a card's outcome need both.
        useStandInGameServer();
    }

    // The form opened by name as the centre opens it, and built.
    std::shared_ptr<ChongZhiKaPage> open(const char* code, std::int32_t toPay)
    {
        // The argument order is the code, then the amount still to pay. The cast gives null if the
        // name opened another type of page.
        auto page = std::dynamic_pointer_cast<ChongZhiKaPage>(
            Screens::popUp("ChongZhiKaPage", base::Value::array({code, toPay})));
        // Buttons, inputs and figure are read straight after open(), so the step that builds them
        // belongs here. It has to stay shorter than the 50 ms after which the selection is drawn,
        // or the tests of that delay lose their meaning.
        step();
        return page;
    }
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button) { tapOn(*button); }
    static std::vector<std::int32_t> faces(const ChongZhiKaPage& page)
    {
        std::vector<std::int32_t> out;
        for (const auto& button : page.faceButtons()) out.push_back(button->count);
        return out;
    }
    // Reads the state the buttons themselves show, which lags behind page.selectedButton() after
    // opening. It returns a list rather than one value so that two buttons left selected together
    // would fail a comparison.
    static std::vector<std::int32_t> shownSelected(const ChongZhiKaPage& page)
    {
        std::vector<std::int32_t> out;
        for (const auto& button : page.faceButtons()) {
            if (button->selected()) out.push_back(button->count);
        }
        return out;
    }
    // Null when no confirmation is open, so the same call also proves that a continue was refused.
    static std::shared_ptr<ChongZhiSurePage> confirmation()
    {
        return std::dynamic_pointer_cast<ChongZhiSurePage>(Screens::openPopUp("ChongZhiSurePage"));
    }
    // A card form for "SZX" filled in and continued to its confirmation.
    std::shared_ptr<ChongZhiSurePage> confirmCard(const std::shared_ptr<ChongZhiKaPage>& form)
    {
        // Works for any form with serial and password inputs; the face value is whichever one the
        // form has selected. The result is null if the form refused the card, so callers assert it
        // before use.
        form->nameInput()->setText(kSerial);
        form->passwordInput()->setText(kPassword);
        press(form->continueButton());
        step();
        return confirmation();
    }
    // The count is the total of requests since the server started recording, not the number of new
    // ones: a test that sends several cards passes the earlier total plus one.
    void cardTaken(std::size_t count = 1)
    {
        EXPECT_TRUE(pumpUntil([&] { return server->requestsTo("/account/req.php").size() >= count; }));
        EXPECT_TRUE(pumpUntil([] { return vip().requestsUnderWay() == 0; }));
    }
};

// The chosen value is the first face not below the amount. For 35, 20 and 30 fall short and 50 is
// taken; an exact match such as 100 for 100 counts as reaching it. Zero and negative amounts are
// reached by the smallest face.
TEST_F(ChongZhiKaPageTest, TheFaceValuesInTwoColumnsAndTheFirstThatReachesWhatIsStillToPay)
{
    struct Case {
        const char* code;
        std::int32_t toPay;
        std::vector<std::int32_t> faces;
        std::int32_t selected;
    };
    const Case cases[] = {
        {"TELECOM", 35, {20, 30, 50, 100}, 50},
        {"TELECOM", 150, {20, 30, 50, 100}, 100}, // none reaches it: the last
        {"TELECOM", 0, {20, 30, 50, 100}, 20},
        {"TELECOM", -40, {20, 30, 50, 100}, 20},
        {"SZX", 100, {10, 20, 30, 50, 100, 300, 500}, 100},
        {"ZONGYOU", 12, {10, 15, 30, 50, 100}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.toPay));
        const auto page = open(c.code, c.toPay);
        ASSERT_TRUE(page && page->figure());
        EXPECT_EQ(faces(*page), c.faces);
        ASSERT_TRUE(page->selectedButton());
        EXPECT_EQ(page->selectedButton()->count, c.selected) << "chosen at once";
        EXPECT_EQ(page->figure()->text(), std::to_string(c.selected));
        // The selection has two stages: the page's choice and the figure are set while building,
        // the button's look follows by a delayed call. The wait of 100 ms leaves a margin over the
        // 50.
        EXPECT_THAT(shownSelected(*page), IsEmpty()) << "shown only 50 ms later";
        wait(100);
        EXPECT_THAT(shownSelected(*page), ElementsAre(c.selected));
        EXPECT_EQ(page->selectedButton()->button()->isSelected(), true);

        const auto& b = page->faceButtons();
        // Index 1 stands beside index 0 and index 2 below it, which is enough to fix two columns
        // filled row by row.
        EXPECT_EQ(b[1]->y(), b[0]->y());
        EXPECT_GT(b[1]->x(), b[0]->x());
        EXPECT_EQ(b[2]->x(), b[0]->x());
        EXPECT_GT(b[2]->y(), b[0]->y());
        EXPECT_EQ(b[0]->label()->text(), std::to_string(c.faces[0]) + "元");
        EXPECT_TRUE(page->title());
        // Closed inside the loop so that the next case's form does not open over this one.
        page->closeWindow();
    }
}

TEST_F(ChongZhiKaPageTest, TouchingAFaceValueSelectsItAndTheSelectedOneChangesNothing)
{
    const auto page = open("TELECOM", 35);
    wait(100);
    const auto& b = page->faceButtons();
    // For TELECOM the faces are 20, 30, 50 and 100, so index 2 is the 50 chosen for 35 and index 3
    // is the 100. Pressing the selected button must not toggle it off.
    press(b[2]->button()); // the selected 50
    EXPECT_THAT(shownSelected(*page), ElementsAre(50));
    press(b[3]->button());
    EXPECT_EQ(page->selectedButton(), b[3].get());
    EXPECT_THAT(shownSelected(*page), ElementsAre(100)) << "at once, the old one deselected";
    EXPECT_EQ(page->figure()->text(), "100");
}

TEST_F(ChongZhiKaPageTest, TheWebPaymentsAmountAgainstTheSelection)
{
    // An amount of 40 selects 50, and that value is also written into the input. This form has a
    // money input in place of the serial and password, so those two are null here.
    const auto page = open("ZHIFUBAO", 40);
    wait(100);
    ASSERT_TRUE(page->moneyInput());
    EXPECT_FALSE(page->nameInput());
    EXPECT_FALSE(page->passwordInput());
    const auto props = page->moneyInput()->textEditorProperties();
    EXPECT_EQ(props->get("restrict").toString(), "0-9");
    EXPECT_EQ(props->get("softKeyboardType").toString(), "number");
    EXPECT_EQ(props->get("returnKeyLabel").toString(), "done");
    EXPECT_EQ(page->selectedButton()->count, 50);
    EXPECT_EQ(page->moneyInput()->text(), "50");

    // An edit that still reads as the selected value keeps it; another drops it.
    page->moneyInput()->setText("050");
    // The comparison is by number and not by text: "050" reads as 50 and keeps the button, while
    // the figure repeats the text as typed.
    EXPECT_EQ(page->selectedButton()->count, 50);
    EXPECT_EQ(page->figure()->text(), "050");
    page->moneyInput()->setText("75");
    EXPECT_EQ(page->figure()->text(), "75");
    // 75 differs from the selected 50, so both the page's choice and the button's look are
    // dropped, without the delay of the first selection.
    EXPECT_EQ(page->selectedButton(), nullptr);
    EXPECT_THAT(shownSelected(*page), IsEmpty());

    // A face value puts itself into the input.
    press(page->faceButtons()[3]->button());
    // Writing the face value into the input is itself a change of its text. It reads as 100, equal
    // to the new selection, so the selection survives it.
    EXPECT_EQ(page->moneyInput()->text(), "100");
    EXPECT_EQ(page->selectedButton()->count, 100);
    EXPECT_EQ(page->figure()->text(), "100");
    EXPECT_THAT(shownSelected(*page), ElementsAre(100));

    // Continue: the checks, then the web view on the typed amount, the form staying.
    const auto payment = std::make_shared<qz::ui::displays::chongzhi::StageWebPayment>();
    // The payment is installed through a static call and so is not tied to this page. Its instance
    // stays null until a valid continue opens the web view, which is how the refused amounts are
    // checked; dispose() at the end takes the view down again.
    qz::ui::displays::chongzhi::ChongZhiZFBWebView::install(payment);
    struct Case {
        const char* amount;
        const char* notice;
    };
    // The empty text needs its own check before the number is judged, because amountOf reads it as
    // 0. 4294967346 is 2^32 + 50, so cut down to 32 bits it would pass as a payment of 50. "x1"
    // shows that text set by code does not rely on the input's restriction to digits.
    for (const Case& c : {Case{"", ChongZhiKaPage::NO_AMOUNT}, Case{"0", ChongZhiKaPage::BAD_AMOUNT},
                          Case{"000", ChongZhiKaPage::BAD_AMOUNT},
                          Case{"4294967346", ChongZhiKaPage::BAD_AMOUNT}, // past an int: never another sum
                          Case{"x1", ChongZhiKaPage::BAD_AMOUNT}}) {
        SCOPED_TRACE(c.amount);
        // Each case expects exactly one notice, so the notices of the case before must be left
        // behind first.
        mark();
        page->moneyInput()->setText(c.amount);
        press(page->continueButton());
        EXPECT_THAT(notices(), ElementsAre(c.notice));
        EXPECT_FALSE(payment->instance());
    }
    mark();
    page->moneyInput()->setText("75");
    press(page->continueButton());
    EXPECT_THAT(notices(), IsEmpty());
    ASSERT_TRUE(payment->instance() && payment->instance()->view());
    const auto& shown = payment->instance()->view()->loadedUrls();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0], HasSubstr("account=abc"));
    EXPECT_THAT(shown[0], HasSubstr("&amount=75"));
    EXPECT_TRUE(isOpen(page));
    qz::ui::displays::chongzhi::ChongZhiZFBWebView::dispose();
}

TEST_F(ChongZhiKaPageTest, ACardIsCheckedInOrderThenConfirmedOnTop)
{
    const auto page = open("SZX", 100);
    ASSERT_TRUE(page->nameInput() && page->passwordInput());
    EXPECT_FALSE(page->moneyInput());
    const auto name = page->nameInput()->textEditorProperties();
    const auto password = page->passwordInput()->textEditorProperties();
    EXPECT_EQ(name->get("restrict").toString(), "[A-Za-z0-9]");
    EXPECT_EQ(password->get("restrict").toString(), "[A-Za-z0-9]");
    EXPECT_EQ(name->get("softKeyboardType").toString(), "number");
    EXPECT_EQ(password->get("softKeyboardType").toString(), "number");
    EXPECT_EQ(name->get("returnKeyLabel").toString(), "next");
    EXPECT_EQ(password->get("returnKeyLabel").toString(), "done");
    EXPECT_FALSE(name->get("displayAsPassword").toBool());
    EXPECT_TRUE(password->get("displayAsPassword").toBool());

    struct Case {
        const char* serial;
        const char* password;
        const char* notice;
    };
    // The serial is asked for before the password, so two empty fields give one notice, about the
    // serial. Length is looked at only when both are filled, and five characters in either field
    // are too few.
    for (const Case& c :
         {Case{"", "", ChongZhiKaPage::NO_SERIAL}, Case{"", "123456", ChongZhiKaPage::NO_SERIAL},
          Case{"123456", "", ChongZhiKaPage::NO_PASSWORD}, Case{"12345", "123456", ChongZhiKaPage::SHORT_CARD},
          Case{"123456", "12345", ChongZhiKaPage::SHORT_CARD}}) {
        SCOPED_TRACE(std::string(c.serial) + "/" + c.password);
        mark();
        page->nameInput()->setText(c.serial);
        page->passwordInput()->setText(c.password);
        press(page->continueButton());
        EXPECT_THAT(notices(), ElementsAre(c.notice));
        EXPECT_FALSE(confirmation());
    }

    mark();
    // Six characters in each field is the shortest card accepted, the other side of the limit
    // tested above.
    page->nameInput()->setText("123456");
    page->passwordInput()->setText("654321");
    press(page->continueButton());
    step();
    const auto sure = confirmation();
    ASSERT_TRUE(sure);
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_EQ(sure->code(), "SZX");
    // The form was not given the 50 ms to draw its selection, so the face value comes from the
    // page's choice and not from the button's look.
    EXPECT_EQ(sure->face(), 100);
    const auto open = kit::core::PopUpManager::popUps();
    ASSERT_GE(open.size(), 2u);
    EXPECT_EQ(open.back(), sure) << "on top of the form";
    EXPECT_TRUE(isOpen(page));
}

TEST_F(ChongZhiKaPageTest, TheReturnKeyMovesToThePasswordThenClosesTheKeyboard)
{
    // Editor focus is checked on a native stage as well as on the inputs, so a headless one is
    // supplied before the form opens. The source's lambda keeps its own reference to it.
    const auto native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    kit::core::CurrentEngine::setNativeSource([native] {
        return kit::core::CurrentEngine::Native{native, base::Rectangle(0, 0, 640, 960)};
    });
    const auto page = open("UNICOM", 30);
    page->nameInput()->setFocus();
    step();
    ASSERT_TRUE(page->nameInput()->textEditorHasFocus());
    // The event is dispatched directly in place of a real return key. On the first input it moves
    // the focus, on the second it clears it, and a step follows each time before the focus is
    // read.
    page->nameInput()->dispatchEventWith(TextInput::EVENT_ENTER);
    step();
    EXPECT_TRUE(page->passwordInput()->textEditorHasFocus());
    EXPECT_TRUE(native->focus());
    page->passwordInput()->dispatchEventWith(TextInput::EVENT_ENTER);
    step();
    EXPECT_FALSE(native->focus()) << "the keyboard closed";
    EXPECT_FALSE(page->passwordInput()->textEditorHasFocus());
    // The form is closed while its stage is still supplied; only then is the source emptied, so
    // that later tests do not get this stage.
    page->closeWindow();
    kit::core::CurrentEngine::setNativeSource({});
}

TEST_F(ChongZhiKaPageTest, AFormClosedWithinFiftyMillisecondsHearsNothingLater)
{
    const auto page = open("TELECOM", 35);
    // Held by its own pointer so that it can still be read after the page is disposed. It is the
    // 50 that the delayed call would have drawn as selected.
    const auto chosen = page->faceButtons()[2];
    page->returnToLastPnl();
    EXPECT_TRUE(page->disposed());
    // 200 ms runs well past the 50, so a delayed call that outlived the page would have fired by
    // now, either throwing or selecting the button.
    EXPECT_NO_THROW(wait(200));
    EXPECT_FALSE(chosen->selected());
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne()) << "it left the back-key queue";
}

// The inputs and the continue button belong to the frame and exist for any code; the title and
// face values come from the method's entry in the table.
TEST_F(ChongZhiKaPageTest, ACodeOutsideTheTableBuildsTheFrameOnlyAndSendsNothing)
{
    const auto page = open("NOSUCH", 50);
    ASSERT_TRUE(page->continueButton());
    EXPECT_FALSE(page->title());
    EXPECT_THAT(page->faceButtons(), IsEmpty());
    EXPECT_EQ(page->selectedButton(), nullptr);
    EXPECT_EQ(page->figure()->text(), "");
    EXPECT_TRUE(traced("ChongZhiKaPage: no payment method \"NOSUCH\""));
    // Both values would pass the card checks, so the silence after the press is due to the unknown
    // method and not to a refused card.
    page->nameInput()->setText("123456");
    page->passwordInput()->setText("654321");
    mark();
    press(page->continueButton());
    step();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_FALSE(confirmation());
}

TEST_F(ChongZhiKaPageTest, AmountsReadAsWholeNumbersWithinAnInt)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> amount;
    };
    // No value means unreadable or outside the int range; 2147483647 is the last that fits. Spaces
    // around the number and leading zeros are accepted, and zero and negatives are returned as
    // they are, so refusing them is up to the caller.
    for (const Case& c :
         {Case{"75", 75}, Case{"050", 50}, Case{" 20 ", 20}, Case{"", 0}, Case{"-5", -5},
          Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt}, Case{"99999999999999999999", std::nullopt},
          Case{"1e3", std::nullopt}, Case{"7x", std::nullopt}}) {
        EXPECT_EQ(ChongZhiKaPage::amountOf(c.text), c.amount) << '"' << c.text << '"';
    }
}

TEST_F(ChongZhiKaPageTest, TheConfirmationRepeatsTheCardAndHandsItOnInOrder)
{
    const auto form = open("SZX", 100);
    wait(100);
    const auto sure = confirmCard(form);
    ASSERT_TRUE(sure && sure->figure());
    const auto shown = std::dynamic_pointer_cast<engine::textures::SubTexture>(sure->title()->texture());
    const auto yiDong = std::dynamic_pointer_cast<engine::textures::SubTexture>(
        sure->getAtlas(ChongZhiSurePage::ATLAS)->getTexture("title_yidong"));
    ASSERT_TRUE(shown && yiDong);
    // Compares the regions within the atlas rather than the texture objects, so it does not depend
    // on getTexture returning the same object twice.
    EXPECT_EQ(shown->rootClipping(), yiDong->rootClipping());
    EXPECT_EQ(sure->sentence()->text(), "您的充值面额是                   元");
    EXPECT_EQ(sure->figure()->text(), "100");
    const double u = qz::common::Constants::uiScale();
    // The figure is a separate text laid over the run of spaces in the sentence, so the sentence's
    // wording and this offset have to change together.
    EXPECT_DOUBLE_EQ(sure->figure()->x(), sure->sentence()->x() + 220 * u) << "in the sentence's gap";
    EXPECT_EQ(sure->figure()->y(), sure->sentence()->y());
    EXPECT_EQ(sure->serialLine()->text(), kSerial);
    // On the page the serial is readable and the password becomes one asterisk per character, ten
    // here. The arguments printed for tools hide both behind a fixed three, which does not tell
    // their length.
    EXPECT_EQ(sure->passwordLine()->text(), std::string(std::strlen(kPassword), '*'));

    EXPECT_EQ(base::Json::stringify(sure->shownArguments(base::Value::array({"SZX", 100, kSerial, kPassword}))),
              R"(["SZX",100,"***","***"])")
        << "what a tool prints of it";

    // Back: the form as it was.
    sure->returnToLastPnl();
    EXPECT_FALSE(confirmation());
    EXPECT_TRUE(isOpen(form));
    EXPECT_EQ(form->nameInput()->text(), kSerial);
    EXPECT_EQ(form->passwordInput()->text(), kPassword);
    EXPECT_EQ(form->selectedButton()->count, 100);
    EXPECT_THAT(shownSelected(*form), ElementsAre(100));

    // Confirm: the face value, the serial, the password and the code, under the busy indicator.
    server->setCardChargeResult(std::nullopt);
    // With no charge result set, the card is accepted and nothing follows, so the confirmation and
    // the busy indicator stay in place to be examined.
    const auto again = confirmCard(form);
    ASSERT_TRUE(again);
    press(again->confirmButton());
    EXPECT_TRUE(Loading::isLoading());
    cardTaken();
    const auto asked = server->requestsTo("/account/req.php");
    ASSERT_EQ(asked.size(), 1u);
    std::vector<std::string> fields;
    for (const auto& [name, value] : asked.back().formFields) fields.push_back(name + "=" + value);
    // The order of the fields is part of the check. Only the server's id is left open; card_amount
    // is the selected face value.
    EXPECT_THAT(fields,
                ElementsAre("account=abc", HasSubstr("server_id="), "card_amount=100",
                            std::string("card_num=") + kSerial, std::string("card_pass=") + kPassword, "method=SZX"));
    EXPECT_TRUE(isOpen(again)) << "it stays under the indicator";
    EXPECT_FALSE(leaked(kSerial));
    EXPECT_FALSE(leaked(kPassword));
}

TEST_F(ChongZhiKaPageTest, TheBackKeyClosesTheNewestPageFirst)
{
    auto centre = std::dynamic_pointer_cast<ChongZhiCenterPage>(
        Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10})));
    step();
    centre->showKaPage("SZX");
    step();
    const auto form = std::dynamic_pointer_cast<ChongZhiKaPage>(Screens::openPopUp("ChongZhiKaPage"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->code(), "SZX");
    // The price of 100 less the balance of 40; the bonus of 10 does not count towards it.
    EXPECT_EQ(form->toPay(), 60);
    const auto sure = confirmCard(form);
    ASSERT_TRUE(sure);
    // Listed newest first. Each call must close just the page at the top, so a queue in another
    // order fails at the first page.
    for (const auto& page : std::vector<std::shared_ptr<engine::display::DisplayObject>>{sure, form, centre}) {
        ASSERT_TRUE(ReturnPanelHandler::inst().removeOne());
        EXPECT_FALSE(isOpen(page));
    }
    EXPECT_TRUE(centre->disposed());
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne());
}

TEST_F(ChongZhiKaPageTest, TheRoadsOfACardThroughTheStandIn)
{
    struct Case {
        std::optional<std::string> result; // the charge result's fixture; none: the request fails
        const char* notice;
        bool centreOpen;
    };
    const Case cases[] = {
        {"game/3-10.json", "充值成功，若到账延迟，您多体谅噢~", false},
        {"game/charge_result/suc0.json", "充值失败", true},
        {"game/charge_result/suc6.json", "密码错误", true},
        {"game/charge_result/suc-1.json", "签名错误", true},
        {std::nullopt, "充值失败", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.value_or("req.php failing"));
        // A failed charge leaves the centre open, so without this the next case would start with
        // an old page beneath its own.
        closeAll();
        auto centre = Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10}));
        step();
        const auto form = open("SZX", 60);
        const auto sure = confirmCard(form);
        ASSERT_TRUE(sure);
        // Removes any fault set by an earlier case, so the cases do not depend on their order.
        server->clearFaults();
        if (c.result) {
            server->setCardChargeResult(*c.result);
        } else {
            server->setFault("/account/req.php", tools::standin::Fault{.status = 500});
        }
        const std::size_t before = server->requestsTo("/account/req.php").size();
        mark();
        press(sure->confirmButton());
        cardTaken(before + 1);
        // With a charge result, the accepted request alone closes nothing and the outcome arrives
        // with the next game exchange. A failed request is final by itself, so no exchange is run
        // for it.
        if (c.result) {
            EXPECT_TRUE(isOpen(sure)) << "until the game server tells";
            nextGameExchange();
        }
        step();
        EXPECT_THAT(notices(), ElementsAre(c.notice));
        EXPECT_FALSE(Loading::isLoading());
        // The form and its confirmation close on every outcome; only a success closes the centre
        // too, since after a failure the player can choose a method again.
        EXPECT_FALSE(isOpen(sure));
        EXPECT_FALSE(isOpen(form));
        EXPECT_EQ(isOpen(centre), c.centreOpen);
        EXPECT_FALSE(leaked(kSerial));
        EXPECT_FALSE(leaked(kPassword));
    }
}

TEST_F(ChongZhiKaPageTest, ACardWithoutAResultEndsInTheTimeOutAndALaterResultStillCloses)
{
    auto centre = Screens::popUp("ChongZhiCenterPage", base::Value::array({100, 10}));
    step();
    const auto form = open("TELECOM", 60);
    const auto sure = confirmCard(form);
    ASSERT_TRUE(sure);
    server->setCardChargeResult(std::nullopt);
    mark();
    press(sure->confirmButton());
    cardTaken();
    EXPECT_TRUE(Loading::isLoading());
    // The two waits enclose the limit: the indicator must still be up after 11 seconds and gone
    // after 12, so a shorter or a longer time-out both fail.
    wait(11 * 1000);
    EXPECT_TRUE(Loading::isLoading());
    wait(1000);
    EXPECT_FALSE(Loading::isLoading()) << "twelve checks of the usual period";
    EXPECT_THAT(notices(), ElementsAre(Loading::TIME_OUT_NOTICE));
    EXPECT_TRUE(isOpen(sure)) << "the confirmation stays";

    // The time-out ends only the waiting. The result is pushed by hand because the card was
    // accepted without one, and it must still find and close all three pages after the indicator
    // has gone.
    server->pushFixture("game/3-10.json");
    nextGameExchange();
    EXPECT_FALSE(isOpen(sure));
    EXPECT_FALSE(isOpen(form));
    EXPECT_FALSE(isOpen(centre));
}

} // namespace
} // namespace ui_test
