// The notice pop-up by type (its buttons, their places, its text box and what the buttons do, with
// touches through the stage) and the disconnect pop-up by error code.
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "platform/native/NativeApplication.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TouchFixture.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/login/LoginFixture.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/PopWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pop::DisconnectPop;
using qz::ui::displays::pop::NoticePopWindow;

class NoticePopWindowTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        measure(640, 960);
        // The atlas file has to be in the storage before a window is opened, since settle in shown
        // waits for what the window loads.
        putContentAtlas(tmp / "storage", "ui_popupwindow");
    }

    // Opens the window and hands the same pointer back in its own type, so a test can make, open
    // and keep it in one expression. Places and sizes may be read only after the frames run here.
    template <class Window>
    std::shared_ptr<Window> shown(std::shared_ptr<Window> window)
    {
        QZPopUpManager::addPopUp(window, true);
        settle();
        for (int i = 0; i < 3; ++i) step(); // placed and centred
        return window;
    }

    // Takes a plain pointer for the look-up, so the caller must still hold the window when asking
    // about one that has closed.
    static bool isOpen(const engine::display::DisplayObject* window) { return QZPopUpManager::isPopUp(window); }

    // A tap on the object's centre: began, moved, ended.
    void tap(const engine::display::DisplayObject& target)
    {
        // The bounds are taken in stage coordinates, so the tap lands right however deep the
        // object is nested. They are read once, before the first touch, because the tap may close
        // the window and release the very button passed in.
        const base::Rectangle b = target.getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        touch("began", x, y);
        touch("moved", x + 1, y);
        touch("ended", x + 1, y);
    }
};

TEST_F(NoticePopWindowTest, EachTypeHasItsButtonsInTheirPlacesAndItsTextBox)
{
    struct Case {
        std::int32_t type;
        bool closeButton, cancel, confirmShown;
        double confirmX; // -1: centred
        const char* vAlign;
    };
    const double u = Constants::uiScale();
    // Type 0 has close, cancel and confirm buttons, type 1 only a centred confirm, and type 2 no
    // button on show, with its text centred in the taller box.
    for (const Case& c : {Case{0, true, true, true, 65, "top"}, Case{1, false, false, true, -1, "top"},
                          Case{2, false, false, false, 65, "center"}}) {
        SCOPED_TRACE(c.type);
        auto notice = shown(base::make<NoticePopWindow>("提示", "正文", nullptr, c.type));
        EXPECT_EQ(notice->height(), 330 * u);
        EXPECT_EQ(notice->titleField()->text(), "提示");
        EXPECT_EQ(bool(notice->closeButton()), c.closeButton);
        EXPECT_EQ(bool(notice->exitButton()), c.cancel);
        EXPECT_EQ(notice->isDisposed(), !c.cancel) << "a fresh type-1 or type-2 notice reads as disposed";
        // The confirm button exists for type 2 as well but is not added to the window, so its
        // parent and not its presence tells whether it is shown.
        const auto& ok = *notice->okButton();
        EXPECT_EQ(ok.parent() == notice.get(), c.confirmShown);
        // The difference is cut to a whole number before the shift halves it, so an odd one rounds
        // down: 201 gives 100. Plain division would give 100.5 and the comparison would fail.
        EXPECT_EQ(ok.x(), c.confirmX < 0 ? double((std::int32_t(notice->width() - ok.width())) >> 1) : c.confirmX * u);
        if (c.confirmShown) {
            EXPECT_EQ(ok.y(), 170 * u);
        }
        if (c.cancel) {
            // The cancel button mirrors the confirm: its right edge is as far from the window's
            // right edge as the confirm's left edge is from the left one.
            EXPECT_EQ(notice->exitButton()->x(), notice->width() - ok.x() - notice->exitButton()->width());
            EXPECT_EQ(notice->exitButton()->y(), 170 * u);
        }
        const auto& desc = *notice->desc();
        EXPECT_EQ(desc.text(), "正文");
        EXPECT_EQ(desc.vAlign(), c.vAlign);
        EXPECT_EQ(desc.width(), std::int32_t(notice->width() - 90 * u));
        // The text starts at 80 u. Above a confirm button it ends at 170 u and is 90 u high;
        // without one it ends 20 u before the window's end and is 330 - 20 - 80 = 230 u high. The
        // result is cut to a whole number.
        EXPECT_EQ(desc.height(), std::int32_t((c.confirmShown ? 170 * u : 330 * u - 20 * u) - 80 * u));
        EXPECT_EQ(desc.x(), 45 * u);
        EXPECT_EQ(desc.y(), 80 * u);
        // Takes the notice away before the next type is opened, so that the rows do not pile up.
        QZPopUpManager::removePopUpByClassName(QZPopUpManager::PopUpClass::of<NoticePopWindow>());
    }
}

TEST_F(NoticePopWindowTest, TheConfirmActsOncePerTapAndClosesTypeZeroOrANoticeWithoutAction)
{
    struct Case {
        std::int32_t type;
        bool withAction;
        bool cancel; // tap the cancel instead
        int actions;
        bool closes;
    };
    // Type 0 closes at either button, with or without an action. The other types stay open when an
    // action is given and close when there is none. The values -3, 7 and 999 are outside 0 to 2
    // and follow type 1.
    for (const Case& c :
         {Case{0, true, false, 1, true}, Case{0, true, true, 0, true}, Case{0, false, false, 0, true},
          Case{1, true, false, 1, false}, Case{1, false, false, 0, true}, Case{-3, true, false, 1, false},
          Case{7, true, false, 1, false}, Case{999, false, false, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.cancel ? " cancel" : "") << " action "
                                        << c.withAction);
        int actions = 0;
        bool openAtAction = false;
        // Declared before the action, because the action looks at this variable by reference when
        // the tap comes. At that time it already holds the window made below.
        std::shared_ptr<NoticePopWindow> notice;
        NoticePopWindow::OkAction action;
        // The comma runs both parts in order: it counts the call and then notes whether the notice
        // is still open at that moment.
        if (c.withAction) action = NoticePopWindow::OkAction([&] { ++actions, openAtAction = isOpen(notice.get()); });
        notice = shown(base::make<NoticePopWindow>("提示", "正文", action, c.type));
        EXPECT_EQ(notice->type(), c.type > 2 || c.type < 0 ? 1 : c.type) << "outside 0-2: type 1";
        tap(c.cancel ? *notice->exitButton() : *notice->okButton());
        EXPECT_EQ(actions, c.actions) << "began, moved and ended on the confirm: one action";
        // For the rows without an action both sides are false, so the one check serves all rows.
        EXPECT_EQ(openAtAction, actions > 0) << "the action comes before the closing";
        EXPECT_EQ(isOpen(notice.get()), !c.closes);
        if (!c.closes) {
            tap(*notice->okButton());
            EXPECT_EQ(actions, 2 * c.actions) << "a staying notice acts again at the next tap";
        }
        QZPopUpManager::removePopUpByClassName(QZPopUpManager::PopUpClass::of<NoticePopWindow>());
    }
}

TEST_F(NoticePopWindowTest, AConfirmWithoutActionLeavesNoPopUpOrOverlayThatTakesTheTouches)
{
    // A notice of a type without close or cancel button and without action (a level too low to
    // switch a mode on): its confirm is the player's only way out.
    const auto under = stage->numChildren();
    for (const std::int32_t type : {1, 999}) {
        SCOPED_TRACE(type);
        auto notice = shown(base::make<NoticePopWindow>("提示", "VIP5才能托管哦", nullptr, type));
        // Shows that opening did add something to the stage. Without this the equal counts at the
        // end could mean that nothing had ever been there.
        ASSERT_GT(stage->numChildren(), under);
        tap(*notice->okButton());
        step(); // the overlay goes at the next frame
        EXPECT_FALSE(isOpen(notice.get()));
        EXPECT_FALSE(notice->stage());
        // Asks disposed() and not isDisposed(), since the latter is already true for a newly
        // opened notice of type 1 and would prove nothing here.
        EXPECT_TRUE(notice->disposed());
        EXPECT_EQ(stage->numChildren(), under) << "no overlay left over the screen";
    }
}

TEST_F(NoticePopWindowTest, DisposingReleasesTheButtonsTextAndAction)
{
    int actions = 0;
    // No type is given here. The notice then counts as not disposed while open, which the types
    // without a cancel button do not.
    auto notice = shown(base::make<NoticePopWindow>("提示", "正文", NoticePopWindow::OkAction([&] { ++actions; })));
    EXPECT_FALSE(notice->isDisposed());
    // The button and its place are taken before closing, because afterwards the window gives out
    // neither the button nor its text.
    const auto ok = notice->okButton();
    const base::Rectangle stood = ok->getBounds(stage.get());
    notice->closeWindow();
    EXPECT_TRUE(notice->isDisposed());
    EXPECT_FALSE(notice->okButton());
    EXPECT_FALSE(notice->desc());
    // A tap where the confirm stood meets what lies under it.
    touch("began", stood.x + stood.width / 2, stood.y + stood.height / 2);
    touch("ended", stood.x + stood.width / 2, stood.y + stood.height / 2);
    EXPECT_EQ(actions, 0);
    // The released button itself, touched as it begins, acts no more.
    const auto began = base::make<engine::events::Touch>(0, 0, 0, engine::events::TouchPhase::BEGAN, ok);
    const auto event = base::make<engine::events::TouchEvent>(
        engine::events::TouchEvent::TOUCH,
        std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{began}));
    ok->dispatchEvent(event.get());
    EXPECT_EQ(actions, 0);
}

// Builds on the notice's fixture for its atlas, shown, isOpen and tap, and adds the recorded root,
// channel and application through which a disconnect pop-up acts.
class DisconnectPopTest : public NoticePopWindowTest {
protected:
    void SetUp() override
    {
        NoticePopWindowTest::SetUp();
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        // The pop-ups are added to the directory before the handle's init, which must find the
        // list complete.
        qz::ui::displays::pop::PopWindows::addTo(directory);
        ui = std::make_shared<qz::game::handlers::RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        qz::game::handlers::GameHandle::getInstance().init(base::make<engine::display::Sprite>(), 0);
        qz::ui::common::InterfaceShellLink::install(); // the pop-ups made by name, the root recorded
        channel = std::make_shared<login_test::RecordingChannel>();
        qz::common::ChannelLink::install(channel);
        // The application object outlives a single test, so an exit code from an earlier one has
        // to be cleared first.
        platform::NativeApplication::resetForTests();
        Constants::setConfig_ServerIP("10.0.0.7");
        Constants::setConfig_ServerPort(8123);
    }

    std::shared_ptr<DisconnectPop> opened(std::int32_t code, const std::string& msg = "")
    {
        return shown(base::make<DisconnectPop>(code, msg));
    }
    void pressOk(DisconnectPop& pop) { tap(*pop.okButton()); }
    // Empty as long as nothing has asked the application to end. This differs from 0, the code
    // with which the pop-ups leave the game.
    static std::optional<int> exitCode() { return platform::NativeApplication::nativeApplication()->exitCode(); }

    // The root's page switches so far.
    std::vector<std::string> switches() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines()) {
            // Searching backwards from position 0 matches at the start of the line only, so a line
            // that merely contains the word is not taken for a switch.
            if (line.rfind("swapPage", 0) == 0) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<qz::game::handlers::RecordedUi> ui;
    std::shared_ptr<login_test::RecordingChannel> channel;
};

TEST_F(DisconnectPopTest, ItsTextByCodeAndOkLeavesTheGame)
{
    struct Case {
        std::int32_t code;
        const char* msg;
        const char* shown;
    };
    const double u = Constants::uiScale();
    // Code 0 shows its fixed text and ignores the message passed in. The other codes here show the
    // message as it is, even an empty one or one with the negative code -1.
    for (const Case& c :
         {Case{0, "服务器的话", DisconnectPop::LOST_CONNECTION}, Case{4, "您的账号在别处登录", "您的账号在别处登录"},
          Case{1, "一", "一"}, Case{2, "", ""}, Case{5, "五", "五"}, Case{9, "九", "九"}, Case{-1, "负", "负"}}) {
        SCOPED_TRACE(c.code);
        // Cleared for each row, or the exit code of the row before would make the check before OK
        // fail.
        platform::NativeApplication::resetForTests();
        auto pop = opened(c.code, c.msg);
        EXPECT_EQ(pop->height(), 300 * u);
        EXPECT_FALSE(pop->closeButton());
        EXPECT_EQ(pop->titleField()->text(), "提示");
        EXPECT_EQ(pop->text()->text(), c.shown);
        EXPECT_EQ(pop->text()->y(), 100 * u);
        const auto& ok = *pop->okButton();
        EXPECT_EQ(ok.x(), double(std::int32_t(pop->width() - ok.width()) >> 1));
        EXPECT_EQ(ok.y(), pop->height() - ok.height() - 30 * u);
        // A trigger without an event must not end the game; the button is pressed separately
        // below.
        pop->onTrigger(nullptr);
        EXPECT_FALSE(exitCode()) << "only OK acts";
        pressOk(*pop);
        EXPECT_EQ(exitCode(), 0);
        EXPECT_TRUE(isOpen(pop.get())) << "the game ends under it";
        // These codes leave the pop-up open after OK, so it has to be removed by hand before the
        // next row.
        QZPopUpManager::removePopUpByClassName(QZPopUpManager::PopUpClass::of<DisconnectPop>());
    }
    EXPECT_TRUE(switches().empty());
}

TEST_F(DisconnectPopTest, CodesSixToEightReconnectFourTimesThenTheNoticeOffersToLeave)
{
    // The count is static and shared by all pop-ups of the process, so the numbers below hold only
    // if nothing has raised it before.
    EXPECT_EQ(DisconnectPop::disconnectedTimes(), 0) << "a count of its own in each run";
    auto& client = qz::game::GameClient::inst();
    // The host is the local machine, so the reconnections below do not go out to a network.
    Constants::setConfig_ServerIP("127.0.0.1");
    Constants::setConfig_ServerPort(1);
    const std::int32_t codes[] = {7, 6, 7, 8};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        SCOPED_TRACE(i);
        // Off for the first round only: there OK still switches the page but makes no client. From
        // the second round on it must also start a connection.
        client.isAutoConnected = i != 0;
        auto pop = opened(codes[i]);
        // The count has risen by now although OK has not been pressed, so it is opening the pop-up
        // that counts and not confirming it.
        EXPECT_EQ(DisconnectPop::disconnectedTimes(), std::int32_t(i + 1));
        pressOk(*pop);
        EXPECT_FALSE(isOpen(pop.get()));
        EXPECT_EQ(switches().size(), i + 1);
        EXPECT_EQ(switches().back(), "swapPage 00");
        if (i == 0) {
            EXPECT_FALSE(client.client()) << "not connecting by itself: no client made";
        } else {
            ASSERT_TRUE(client.client());
            EXPECT_EQ(client.client()->host(), "127.0.0.1");
            EXPECT_EQ(client.client()->port(), 1);
            EXPECT_TRUE(client.client()->engaged());
            // Ends the attempt within its own round, so that it does not run on into the next one.
            client.client()->disconnect();
        }
    }
    // Four reconnections are used up. The fifth OK closes the pop-up without a page switch, so the
    // number of switches stays at 4, and opens a notice instead.
    auto fifth = opened(7);
    pressOk(*fifth);
    EXPECT_FALSE(isOpen(fifth.get()));
    EXPECT_EQ(switches().size(), 4u) << "no reconnection";
    const auto notice = std::dynamic_pointer_cast<NoticePopWindow>(
        QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<NoticePopWindow>()));
    ASSERT_TRUE(notice);
    // This notice was opened by the pop-up and not through shown, so the test has to load and
    // place it before tapping.
    settle();
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(notice->type(), 1);
    EXPECT_EQ(notice->titleField()->text(), DisconnectPop::RETRY_TITLE);
    EXPECT_EQ(notice->desc()->text(), DisconnectPop::RETRY_TEXT);
    // The notice by itself does not end the game; its confirm does, and type 1 has no other
    // button.
    EXPECT_FALSE(exitCode());
    tap(*notice->okButton());
    EXPECT_EQ(exitCode(), 0);
}

TEST_F(DisconnectPopTest, CodeThreeSwitchesAccountThroughTheChannelOrShowsTheStartScreen)
{
    auto pop = opened(3, "切换账号");
    pressOk(*pop);
    // With an adapter the channel takes over the account switch, and the root is not asked for a
    // page.
    EXPECT_THAT(channel->calls, testing::ElementsAre("switchAccount"));
    EXPECT_FALSE(isOpen(pop.get()));
    EXPECT_TRUE(switches().empty());

    channel->adapter = false;
    // Emptied so that the line looked for below can only come from the second press.
    traces.clear();
    pop = opened(3, "切换账号");
    pressOk(*pop);
    // Still the one call of the first half: without an adapter the channel is not asked and the
    // start page is shown in its place. Neither way ends the game.
    EXPECT_EQ(channel->calls.size(), 1u);
    EXPECT_FALSE(isOpen(pop.get()));
    EXPECT_THAT(switches(), testing::ElementsAre("swapPage 00"));
    EXPECT_THAT(traces, testing::Contains(testing::HasSubstr("no channel adapter")));
    EXPECT_FALSE(exitCode());
}

TEST_F(DisconnectPopTest, OpeningPlaysTheMusicAndClosesOtherPopUpsAndTheGuideStep)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    guide.onUserData();
    // A guide step is put on show first, so that its absence at the end is the work of the
    // pop-ups.
    guide.showGuide(0, 100, 100, nullptr);
    ASSERT_TRUE(guide.shown());
    auto notice = shown(base::make<NoticePopWindow>("提示", "正文"));
    auto earlier = opened(4, "先");
    auto later = opened(0);
    EXPECT_FALSE(isOpen(notice.get()));
    // The earlier disconnect pop-up stays although a later one opens. Of the two kinds of pop-up
    // here, only the notice is closed.
    EXPECT_TRUE(isOpen(earlier.get()));
    EXPECT_TRUE(isOpen(later.get()));
    EXPECT_FALSE(guide.shown());
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name(), std::optional<std::string>("bg"));
}

TEST_F(DisconnectPopTest, OnIOSLeavingAlsoCoversTheStageWithASheetThatTakesEveryTouch)
{
    for (const bool ios : {false, true}) {
        SCOPED_TRACE(ios);
        channel->ios = ios;
        auto pop = opened(4, "再见");
        // Counted with the pop-up already open. The sheet goes on top, so this count is also its
        // index: with n children before, the new last one is at n.
        const auto under = stage->numChildren();
        pressOk(*pop);
        EXPECT_EQ(exitCode(), 0);
        ASSERT_EQ(stage->numChildren(), under + (ios ? 1 : 0));
        if (ios) {
            const auto sheet = std::dynamic_pointer_cast<engine::display::Quad>(stage->getChildAt(under));
            ASSERT_TRUE(sheet);
            EXPECT_EQ(sheet->color(), 0x000000u);
            EXPECT_EQ(sheet->width(), stage->stageWidth());
            EXPECT_EQ(sheet->height(), stage->stageHeight());
            // One point near the corner and one in the middle, where the pop-up stands, show that
            // the sheet covers both the bare stage and the window.
            EXPECT_EQ(stage->hitTest(base::Point(10, 10), true), sheet.get());
            EXPECT_EQ(stage->hitTest(base::Point(320, 480), true), sheet.get()) << "over the pop-up too";
        }
        QZPopUpManager::removePopUpByClassName(QZPopUpManager::PopUpClass::of<DisconnectPop>());
    }
}

} // namespace
} // namespace ui_test
