// The robbery failure pop-up over the real fragment manager: the reason by reply, the retry by
// the player's will (the will price and the busy indicator, or the robbery of the remembered
// target), the close forgetting the target, only ended touches acting, and the removal by class.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::net::data::canjuan::CanjuanRobRes;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::CanJuanDataManager;
using qz::ui::displays::pop::CanJuanFailPopWindow;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Checks the pop-up shown after a failed robbery, from the reason it prints to what its two
// buttons do. A case may first set the remembered target and the player's yuanqi; show then puts a
// reply into the fragment manager, builds the window from that same reply and opens it. Touches go
// through the processor, and the outcome is read from the sent messages, the pop-up list and the
// manager's remembered target. Target and reply live in the manager, outside the window, so they
// can be examined after it has closed.
class CanJuanFailPopWindowTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_small_popup_window");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        // The retry cases write yuanqi straight into this object, so it has to be there before
        // they run.
        data()->player = base::make<player::PlayerData>();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        ManagerTest::TearDown();
    }

    static CanJuanDataManager& canJuan() { return *qz::ui::data::manager<CanJuanDataManager>(); }

    // The manager and the window get the same reply object, which lets a case see that building
    // the window clears the manager's copy. The log is marked just before the build, so it then
    // holds only the lines from there on.
    std::shared_ptr<CanJuanFailPopWindow> show(std::int32_t win, std::int32_t canjuanId)
    {
        auto res = base::make<CanjuanRobRes>();
        res->win = win;
        res->canjuan_id = canjuanId;
        canJuan().canjuanResult = res;
        mark();
        auto window = std::dynamic_pointer_cast<CanJuanFailPopWindow>(
            qz::ui::data::Screens::make("CanJuanFailPopWindow", base::Value::array({res})));
        QZPopUpManager::addPopUp(window, true);
        settle();
        step();
        step();
        return window;
    }
    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // With `end` false the finger stays down, and the caller has to release it before the next
    // press.
    void touch(const engine::display::DisplayObject& part, bool end = true)
    {
        const auto b = part.getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        processor->enqueue(0, "began", x, y);
        step();
        if (!end) return;
        processor->enqueue(0, "ended", x, y);
        step();
    }
    // Looks for this very window by pointer, so another open window of the same class does not
    // count.
    static bool isOpen(const std::shared_ptr<CanJuanFailPopWindow>& window)
    {
        const auto& pops = QZPopUpManager::popUps();
        return std::find(pops.begin(), pops.end(), window) != pops.end();
    }
    // These three numbers come back as sid, pid and cid in the robbery message of the retry.
    static void target()
    {
        canJuan().canjuanRobberyTempObject =
            base::Value::object({{"serverId", 101}, {"playerId", 202}, {"canjuanId", 12000001}});
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(CanJuanFailPopWindowTest, TheReasonFollowsTheReply)
{
    struct Case {
        std::int32_t win, canjuanId;
        const char* reason;
    };
    // A won fight with fragment id 0 means the loser got away, while a lost fight gives the same
    // text whatever the id is. The other pairs, win 2 or a win with fragment 5, have no reason and
    // leave the text empty.
    for (const Case& c :
         {Case{1, 0, "队长队长，对手战败后立即逃之夭夭，追赶不及，未能获得残卷"}, Case{0, 5, "败给对手，未能获取残卷"},
          Case{0, 0, "败给对手，未能获取残卷"}, Case{2, 0, ""}, Case{1, 5, ""}}) {
        SCOPED_TRACE(std::to_string(c.win) + "/" + std::to_string(c.canjuanId));
        const auto window = show(c.win, c.canjuanId);
        EXPECT_THAT(log(), ElementsAre(HasSubstr("CanJuanFailPopWindow.new")));
        EXPECT_EQ(window->titleField()->text(), "夺取残卷失败");
        EXPECT_EQ(window->desc()->text(), c.reason);
        EXPECT_EQ(canJuan().canjuanResult, nullptr) << "cleared by the build";
        EXPECT_LT(window->exitButton()->x() + window->exitButton()->width(), window->reFightButton()->x());
        EXPECT_DOUBLE_EQ(window->exitButton()->y(), window->reFightButton()->y());
        window->closeWindow();
    }
    EXPECT_EQ(CanJuanFailPopWindow::reasonFor(nullptr), "");
}

TEST_F(CanJuanFailPopWindowTest, TheRetryWithoutWillAsksThePriceAndStaysOpen)
{
    target();
    data()->player->yuanqi = 0;
    const auto window = show(0, 0);
    touch(*window->reFightButton(), false);
    EXPECT_THAT(sent(), IsEmpty()) << "a touch not ended does nothing";
    EXPECT_TRUE(isOpen(window));
    // Finger 0 is still down from the touch above. It is lifted at the stage corner, away from the
    // button; had that release counted as a retry, the list below would hold two messages instead
    // of one.
    processor->enqueue(0, "ended", 0, 0);
    step();
    touch(*window->reFightButton());
    EXPECT_THAT(sent(), ElementsAre("13/8"));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_TRUE(isOpen(window));
    EXPECT_TRUE(canJuan().canjuanRobberyTempObject.isObject()) << "the target still remembered";
    // The indicator is static state that closing the window is not relied on to end, so it is
    // hidden here before the next case.
    Loading::hideLoading();
    window->closeWindow();
}

TEST_F(CanJuanFailPopWindowTest, TheRetryWithWillClosesThenRobsTheRememberedTarget)
{
    target();
    data()->player->yuanqi = 3;
    const auto window = show(1, 0);
    touch(*window->reFightButton());
    EXPECT_FALSE(isOpen(window));
    // With yuanqi at 3 the price is not asked: the single message is the robbery itself, filled
    // from the remembered target.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(6/6 {"sid":101,"pid":202,"cid":12000001})"));
    EXPECT_TRUE(canJuan().canjuanRobberyTempObject.isObject()) << "the robbery remembers it again";
}

TEST_F(CanJuanFailPopWindowTest, TheCloseForgetsTheTargetAndTheRemovalByClassCloses)
{
    target();
    data()->player->yuanqi = 3;
    auto window = show(0, 0);
    touch(*window->exitButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(canJuan().canjuanRobberyTempObject.isNull());
    // There is enough yuanqi for a retry here, so the empty list shows that leaving starts no
    // robbery.
    EXPECT_THAT(sent(), IsEmpty());

    // The close above emptied the target, so it is set again for the second window.
    target();
    window = show(0, 0);
    QZPopUpManager::removePopUpByClassName(QZPopUpManager::PopUpClass::of<CanJuanFailPopWindow>());
    EXPECT_FALSE(isOpen(window));
}

} // namespace
} // namespace ui_test
