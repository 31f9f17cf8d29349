// The game handle: start-up order, keyed delivery to the shown screens (at once and delayed),
// single instances, notices and pop-ups, the collection counter, and what happens before init and
// after the handle is gone.
#include "GameFixture.h"

#include "base/Error.h"
#include "platform/TimerQueue.h"
#include "qz/common/GameLink.h"
#include "qz/game/handlers/RecordedUiRoot.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(GameTest, TheHandleIsMadeOnlyByItsGetter)
{
    GameHandle& handle = GameHandle::getInstance();
    EXPECT_EQ(&handle, &GameHandle::getInstance());
    // The getter makes the bare handle; the data centre and the interface root come only with
    // init.
    EXPECT_EQ(handle.data(), nullptr);
    EXPECT_EQ(handle.ui(), nullptr);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well.
    try {
        GameHandle other;
        FAIL() << "a second handle was made";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "#QZError 1.Only one GameHandle is allowed!");
    }
}

// Writes what the handle holds at each moment the interface shell is called during init.
class InitProbe final : public RecordedUi {
public:
    std::shared_ptr<engine::display::Sprite> game;
    // When true, makeUiRoot puts the root into the game itself, and init then has to notice this
    // and not add it again.
    bool rootAlreadyInGame = false;

    class Root final : public qz::game::handlers::RecordedUiRoot {
    public:
        // The base class is initialised before the members, so it gets its copy of the log before
        // the parameter is moved into log_.
        Root(std::shared_ptr<Log> log, InitProbe& probe) : RecordedUiRoot(log), log_(std::move(log)), probe_(probe) {}
        // Init calls this last, so the root must by now be in the game and be the one the handle
        // returns.
        void initRegisterUiTypes() override
        {
            GameHandle& h = GameHandle::getInstance();
            record(*log_, std::string("root in game: ") + (probe_.game->contains(this) ? "yes" : "no"));
            record(*log_, std::string("ui kept: ") + (h.ui().get() == this ? "yes" : "no"));
            RecordedUiRoot::initRegisterUiTypes();
        }

    private:
        std::shared_ptr<Log> log_;
        // A plain reference: it is used while init runs, when the test still holds the probe.
        InitProbe& probe_;
    };

    std::shared_ptr<qz::game::handlers::UiRoot> makeUiRoot(std::int32_t mode) override
    {
        // Init is still under way here. The game and the data centre must be in place already,
        // while the root cannot be, since this call makes it.
        GameHandle& h = GameHandle::getInstance();
        record(*log(), std::string("game kept: ") + (h.game() == game ? "yes" : "no"));
        record(*log(), std::string("data centre knows the handle: ") +
                           (h.data() && h.data()->handle().get() == &h ? "yes" : "no"));
        record(*log(), std::string("ui: ") + (h.ui() ? "made" : "none"));
        record(*log(), "makeUiRoot " + std::to_string(mode));
        auto root = base::make<Root>(log(), *this);
        if (rootAlreadyInGame) game->addChild(root);
        return root;
    }
};

TEST_F(GameTest, InitRunsItsStepsInOrderAndAddsTheRootOnce)
{
    for (bool already : {false, true}) {
        SCOPED_TRACE(already ? "root already in the game" : "root new");
        // The handle is a single instance, so each round needs the services gone before init can
        // run afresh.
        resetServices();
        auto probe = std::make_shared<InitProbe>();
        probe->game = game = base::make<engine::display::Sprite>();
        probe->rootAlreadyInGame = already;
        qz::game::handlers::UiLink::install(probe);
        auto top = base::make<engine::display::Sprite>();
        if (already) {
            game->addChild(top); // the root goes in below it
        }

        GameHandle::getInstance().init(game, 1);

        EXPECT_THAT(probe->lines(),
                    ElementsAre("game kept: yes", "data centre knows the handle: yes", "ui: none", "makeUiRoot 1",
                                "root in game: yes", "ui kept: yes", "initRegisterUiTypes"));
        const auto& root = GameHandle::getInstance().ui();
        ASSERT_NE(root, nullptr);
        // Not added a second time: a root that was in the game already keeps its place.
        EXPECT_EQ(game->numChildren(), already ? 2 : 1);
        // In the second round `top` has index 0 and the probe adds the root at 1. Adding it again
        // could move it or raise the count above 2.
        EXPECT_EQ(game->getChildAt(already ? 1 : 0).get(), &root->displayObject());
    }
}

TEST_F(GameTest, InitPutsTheHandleBehindTheCommonSystemNotices)
{
    initHandle();
    // The notice goes through the common link, not the handle, so it reaches the shell only if
    // init connected the two. Init writes lines of its own, hence only the last one is compared.
    qz::common::GameLink::current().addSystemNotice("网络连接失败！");
    EXPECT_EQ(ui->lines().back(), "showSystemNotice 网络连接失败！");
}

TEST_F(GameTest, ADelayedDeliveryIsReplacedByANewerOne)
{
    struct Case {
        const char* name;
        std::int32_t firstDelay;
        std::int32_t secondDelay;
        double secondAt;
        std::vector<std::string> seenAtOnce; // after the second send
        // In the first case the second send at 100 with a delay of 500 is due at 600, so nothing
        // may arrive up to 599. The first send was due at 500, within that span, and would show up
        // if it had not been replaced.
        double quietUntil;                   // nothing more arrives before this time
        std::vector<std::string> seenAtEnd;  // after stepping to 2000
    };
    const std::string b = "A k b (stored b)";
    const std::vector<Case> cases = {
        {"two delays of 500, 100 apart", 500, 500, 100, {}, 599, {b}},
        {"a delay, then at once", 500, 0, 0, {b}, 2000, {b}},
        {"a negative delay is at once", 500, -5, 0, {b}, 2000, {b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameHandle& handle = initHandle();
        handle.registerUiWithData("k", ScreenA::screenClass());
        onBoard<ScreenA>();
        // An earlier value makes it visible that a waiting delivery leaves the store alone: "old"
        // is still read just before the delivery is due.
        handle.data()->saveClintData("k", "old");

        handle.sendDataToUI("k", "a", c.firstDelay);
        loop->step(c.secondAt);
        handle.sendDataToUI("k", "b", c.secondDelay);
        EXPECT_EQ(screenLog, c.seenAtOnce);

        // step takes a span, not a time: from 100 to 599 it is 499, and the last step adds 1401 to
        // reach 2000. Where quietUntil is 2000 that last step is 0.
        loop->step(c.quietUntil - c.secondAt);
        EXPECT_EQ(screenLog, c.seenAtOnce);
        if (c.seenAtOnce.empty()) {
            EXPECT_EQ(handle.data()->getDataByType("k").toString(), "old");
        }

        loop->step(2000 - c.quietUntil);
        EXPECT_EQ(screenLog, c.seenAtEnd);
        EXPECT_EQ(handle.data()->getDataByType("k").toString(), "b");
    }
}

TEST_F(GameTest, TheStoreHoldsEveryKeyWhetherBoundOrNot)
{
    GameHandle& handle = initHandle();
    const auto& store = handle.data();
    EXPECT_TRUE(store->getDataByType("unbound").isUndefined());
    handle.sendDataToUI("unbound", 7);
    EXPECT_EQ(store->getDataByType("unbound").toNumber(), 7);
    EXPECT_THAT(screenLog, IsEmpty());
    // These are the two lines init writes, so a key without a bound screen causes no call on the
    // shell.
    EXPECT_THAT(ui->lines(), ElementsAre("makeUiRoot 0", "initRegisterUiTypes"));

    // Null is kept apart from nothing; emptying the store forgets both.
    handle.sendDataToUI("nothing", nullptr);
    EXPECT_TRUE(store->getDataByType("nothing").isNull());
    store->clearClintData();
    EXPECT_TRUE(store->getDataByType("nothing").isUndefined());
    EXPECT_TRUE(store->getDataByType("unbound").isUndefined());
}

TEST_F(GameTest, BoundScreensReceiveInBindingOrderAfterTheStore)
{
    GameHandle& handle = initHandle();
    // B is bound first although A is put on the board first, so the expected order can come only
    // from the bindings.
    handle.registerUiWithData("k", ScreenB::screenClass());
    handle.registerUiWithData("k", ScreenA::screenClass());
    handle.registerUiWithData("other", ScreenA::screenClass());
    onBoard<ScreenA>();
    onBoard<ScreenB>();
    onBoard<ScreenA>(); // only the first of a class is told

    handle.sendDataToUI("k", "v");
    EXPECT_THAT(screenLog, ElementsAre("B k v (stored v)", "A k v (stored v)"));

    // Bound twice: told twice.
    screenLog.clear();
    // A repeated binding is kept as an entry of its own at the end, which gives B, A, B.
    handle.registerUiWithData("k", ScreenB::screenClass());
    handle.sendDataToUI("k", "w");
    EXPECT_THAT(screenLog, ElementsAre("B k w (stored w)", "A k w (stored w)", "B k w (stored w)"));
}

TEST_F(GameTest, ACachedClassIsToldOnlyWhileItsInstanceIsInTheStage)
{
    GameHandle& handle = initHandle();
    handle.registerUiWithData("k", ScreenA::screenClass());
    // Fetching the screen from the cache is what marks the class as cached. The instance starts
    // with `shown` false and therefore counts as not in the stage.
    auto cached = std::dynamic_pointer_cast<ScreenA>(handle.getUiFromCache(ScreenA::screenClass()));
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(handle.getUiFromCache(ScreenA::screenClass()), cached);
    auto other = onBoard<ScreenA>();

    handle.sendDataToUI("k", 1);
    EXPECT_THAT(screenLog, IsEmpty()) << "the board is not searched for a cached class";

    cached->shown = true;
    handle.sendDataToUI("k", 2);
    EXPECT_THAT(screenLog, ElementsAre("A k 2 (stored 2)"));
    // The other screen is still on the board, so its silence is not due to having left.
    EXPECT_NE(other->parent(), nullptr);
}

TEST_F(GameTest, AScreenMayLeaveAndDisposeItselfWhileItTakesData)
{
    GameHandle& handle = initHandle();
    handle.registerUiWithData("k", ScreenA::screenClass());
    handle.registerUiWithData("k", ScreenB::screenClass());
    handle.registerUiWithData("k", ScreenA::screenClass());
    // Both screens remove and dispose themselves in the middle of the delivery, so the handle must
    // not rely on a board position or screen found before the call.
    onBoard<ScreenA>()->leaveOnData = true;
    onBoard<ScreenB>()->leaveOnData = true;
    auto second = onBoard<ScreenA>();

    handle.sendDataToUI("k", "v");
    // The first A left, so the second binding of A finds the other one.
    EXPECT_THAT(screenLog, ElementsAre("A k v (stored v)", "B k v (stored v)", "A k v (stored v)"));
    EXPECT_EQ(handle.ui()->stageView()->numChildren(), 1);
    EXPECT_EQ(handle.ui()->stageView()->getChildAt(0), second);
}

TEST_F(GameTest, BeforeInitDeliveriesAndSearchesAreTracedAndDoNothing)
{
    GameHandle& handle = GameHandle::getInstance();
    // Binding is possible before init; it is the delivery that needs the data centre and the root.
    handle.registerUiWithData("k", ScreenA::screenClass());
    handle.dataToUI("k", 1);
    handle.sendDataToUI("k", 2, 0);
    handle.sendDataToUI("k", 3, 10);
    // Goes past the delay of 10, so a delivery that had been scheduled after all would show itself
    // here.
    loop->step(20);
    EXPECT_EQ(handle.getUiFromStage(ScreenA::screenClass()), nullptr);
    EXPECT_TRUE(traced("\"k\" was delivered before init"));
    EXPECT_TRUE(traced("searched for ProbeScreen"));
    EXPECT_THAT(screenLog, IsEmpty());
    EXPECT_EQ(loop->timers()->size(), 0u);
}

TEST_F(GameTest, NoDelayedDeliveryOutlivesTheHandle)
{
    GameHandle& handle = initHandle();
    handle.registerUiWithData("k", ScreenA::screenClass());
    onBoard<ScreenA>();
    // The game configuration's download may hold a timer of its own.
    const std::size_t before = loop->timers()->size();
    handle.sendDataToUI("k", "late", 500);
    EXPECT_EQ(loop->timers()->size(), before + 1);

    // This destroys the handle, and `handle` must not be used after it. Its timers have to go with
    // it, or one firing at 500 would reach a dead object.
    resetServices();
    EXPECT_EQ(loop->timers()->size(), 0u);
    loop->step(1000);
    EXPECT_THAT(screenLog, IsEmpty());
}

TEST_F(GameTest, NoticesAndPopUpsGoToTheInterfaceShell)
{
    // Init is not called: notices and pop-ups need the shell alone.
    GameHandle& handle = GameHandle::getInstance();
    const auto onOk = qz::game::handlers::UiLink::OkAction([] {});
    // An empty notice is dropped, which is why the list below starts with the second one.
    handle.addSystemNotice("");
    handle.addSystemNotice("背包已满");
    handle.addPopNoticeWindow("提示", "要退出游戏吗？", nullptr);
    handle.addPopNoticeWindow2("t", "s", onOk, 3);
    handle.addPopNoticeWindow2("t", "s", nullptr, 0);
    handle.onMessagePubNotice(nullptr);
    EXPECT_THAT(ui->lines(),
                ElementsAre("showSystemNotice 背包已满",
                            "open NoticePopWindow 提示 | 要退出游戏吗？ | null | 0 | modal",
                            "open NoticePopWindow2 t | s | ok | true | 0 | -1 | modal",
                            "open NoticePopWindow2 t | s | null | false | 0 | -1 | modal", "showPubNotice null"));
    // With the empty notice dropped, index 2 is the first NoticePopWindow2. The log line says only
    // "ok", so that the same action was passed on is checked here.
    EXPECT_TRUE(ui->calls()[2].onOk == onOk);
    EXPECT_TRUE(traced("[ui] showSystemNotice 背包已满"));
}

TEST_F(GameTest, EveryFourthForcedCollectionRuns)
{
    GameHandle& handle = GameHandle::getInstance();
    const auto collections = [&] {
        return std::count_if(traces.begin(), traces.end(),
                             [](const std::string& t) { return t.find("系统强制GC") != std::string::npos; });
    };
    // Three forced calls only raise the counter to 3; the fourth runs the collection and sets it
    // back to 0.
    for (int i = 1; i <= 3; ++i) {
        handle.gc(true);
        EXPECT_EQ(handle.gcCount(), i);
    }
    EXPECT_EQ(collections(), 0);
    handle.gc(true);
    EXPECT_EQ(handle.gcCount(), 0);
    EXPECT_EQ(collections(), 1);

    // Unforced calls are counted but never collect, even at 10, well past the point where a forced
    // call would.
    for (int i = 1; i <= 10; ++i) handle.gc(false);
    EXPECT_EQ(handle.gcCount(), 10);
    EXPECT_EQ(collections(), 1);
    handle.gc(true); // counted calls of either kind make it due
    EXPECT_EQ(handle.gcCount(), 0);
    EXPECT_EQ(collections(), 2);
}

} // namespace
} // namespace game_test
