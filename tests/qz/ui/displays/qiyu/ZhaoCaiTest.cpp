// The lucky cat: its digit reel frame by frame (the strip, the turns, the slow-down, one end per
// roll, a dispose mid-roll), and the cell alone over the data managers with the effects faked: the
// headline and countdown from the stored record, the reels of a result, the gold drop and the result
// window after the fifth reel, the button's checks and request, the ticker's ten messages and its
// steps, what comes before a query, and the display built again or dropped mid-roll.
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/displays/qiyu/WelfareCellFixture.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "qz/ui/displays/qiyu/ZhaoCaiCell.h"
#include "qz/ui/displays/qiyu/ZhaoCaiNumber.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::net::data::huodong::ZhaoCaiRes;
using qz::net::data::huodong::ZhaoCaiResult;
using qz::ui::displays::qiyu::ZhaoCaiCell;
using qz::ui::displays::qiyu::ZhaoCaiNumber;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A random start digit `digit` for every later reel.
void startAt(std::int32_t digit)
{
    // The extra 0.05 puts the value in the middle of its tenth, so scaling to a digit cannot land
    // one too low: 3 gives 0.35, and 9 gives 0.95, still under 1.
    ZhaoCaiNumber::randomSource() = [digit] { return digit / 10.0 + 0.05; };
}

// `messages` keeps its order in the record: the first one given is the oldest, and the first to go
// when the ticker is full.
std::shared_ptr<ZhaoCaiRes> query(std::int32_t left, std::int32_t cost, std::int32_t endTime,
                                  std::vector<std::string> messages = {})
{
    auto record = base::make<ZhaoCaiRes>();
    record->left = left;
    record->cost = cost;
    record->endTime = endTime;
    for (auto& m : messages) record->msg.array.emplace_back(m);
    // The countdown is measured from this stamp, so a clock moved after the record is made already
    // counts against `endTime`.
    record->initTime = platform::getTimer();
    return record;
}

// The defaults, 4 chances and a next price of 40, differ from the 3 and 20 that most queries here
// carry, so a check can tell which reply a value came from.
base::Value result(std::int32_t ybCount, std::int32_t left = 4, std::int32_t nextCost = 40)
{
    auto record = base::make<ZhaoCaiResult>();
    record->ybCount = ybCount;
    record->left = left;
    record->nextCost = nextCost;
    record->endTime = 86300;
    return base::Value(record);
}

class ZhaoCaiTest : public WelfareCellTest<ZhaoCaiCell, ZhaoCaiCell> {
protected:
    void SetUp() override
    {
        WelfareCellTest::SetUp();
        for (const char* atlas : {"ui_zhaocai", "ui_number", "ui_icon", "ui_zhaocai_result"})
            putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        qz::ui::data::QiYuDataManager::pageHeight = 800;
        data()->player = base::make<qz::net::data::player::PlayerData>();
        data()->player->yuanbao = 500;
        // The fakes write their calls to `effects` and put each created set into `made`; a test
        // then drives a set by hand with loaded() and end().
        data_test::FakeEffects::install(effects, made);
        startAt(3);
    }
    void TearDown() override
    {
        // Each removal changes the list, so it is read again for every step instead of being
        // walked with an iterator.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front(), true);
        for (const auto& reel : reels) reel->dispose();
        reels.clear();
        // The factory and the random source are static and outlive the fixture. The factory was
        // installed with this fixture's vectors, so it must be emptied before they are destroyed.
        qz::ui::data::EffectSlot::setFactory({});
        ZhaoCaiNumber::randomSource() = [] { return 0.0; };
        WelfareCellTest::TearDown();
    }

    // A reel on its own, outside the cell's five. `count` is the digit it stops on and `loops` its
    // full turns. The atlases are looked up through `cell`, so loadReelAtlases() has to run first.
    std::shared_ptr<ZhaoCaiNumber> reel(std::int32_t count, std::int32_t loops)
    {
        auto made = base::make<ZhaoCaiNumber>(atlases().getAtlas(*cell, "ui_number"),
                                              atlases().getAtlas(*cell, "ui_zhaocai"), count);
        made->maxLoopTime = loops;
        stage->addChild(made);
        // Kept so that TearDown disposes it even when the test ends in the middle of a roll.
        reels.push_back(made);
        return made;
    }
    // The cell, without a record, holds the reels' atlases.
    void loadReelAtlases() { alone(); }
    // The cell alone with `record` stored and delivered.
    ZhaoCaiCell& shown(const std::shared_ptr<ZhaoCaiRes>& record)
    {
        // The same object is stored and delivered. The cell is built from the store first and then
        // gets the reply, so a test sees the view after an update, not after a plain build.
        data()->saveClintData("zhaocaiQuery", base::Value(record));
        auto& made = alone();
        made.setData("zhaocaiQuery", base::Value(record));
        mark();
        return made;
    }
    // Frames until no reel of the cell rolls (at most `limit`).
    int rollOut(int limit = 2000)
    {
        // `limit` keeps a reel that never stops from hanging the test. The extra frame below is
        // not part of the returned count.
        int n = 0;
        while (n < limit &&
               std::any_of(cell->reels().begin(), cell->reels().end(), [](const auto& r) { return r->rolling(); })) {
            frame();
            ++n;
        }
        frame(); // the deferred ends
        return n;
    }
    void seconds(int n)
    {
        // Ten steps of 100 ms make one second. The loop runs after each step, so timers fall due
        // one after another as in real time, not all in one jump.
        for (int i = 0; i < n * 10; ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    std::vector<std::int32_t> counts() const
    {
        std::vector<std::int32_t> out;
        for (const auto& r : cell->reels()) out.push_back(r->count());
        return out;
    }
    bool windowOpen() const
    {
        for (const auto& p : kit::core::PopUpManager::popUps())
            if (std::dynamic_pointer_cast<qz::ui::displays::pop::ZhaoCaiResultWindow>(p)) return true;
        return false;
    }

    // `effects` is the log of calls such as "start 0" and "clear", `made` the effect sets in order
    // of creation, and `reels` the reels made by reel().
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    std::vector<std::shared_ptr<ZhaoCaiNumber>> reels;
};

// Frames until the reel stops; the digits passed (strip recycles) and the frame of its end.
struct Roll {
    int digits = 0;
    int frames = 0;
    int ends = 0;
};

// The strip holds four digits, with the start digit second, one before it and two after, and wraps
// at both ends: 9 gives 8, 9, 0, 1 and 0 gives 9, 0, 1, 2.
TEST_F(ZhaoCaiTest, AReelStartsItsStripAroundTheRandomDigit)
{
    loadReelAtlases();
    startAt(9);
    const auto r = reel(4, 1);
    EXPECT_FALSE(r->rolling());
    r->startEffect();
    EXPECT_THAT(r->stripDigits(), ElementsAre(8, 9, 0, 1));
    // The resting digit is hidden while the strip rolls, otherwise both would be drawn.
    EXPECT_FALSE(r->numberImage()->visible());
    startAt(0);
    r->startEffect(); // a restart starts over
    EXPECT_THAT(r->stripDigits(), ElementsAre(9, 0, 1, 2));
    // Still four images after the second start: the old strip was replaced, not added to.
    EXPECT_EQ(r->images().size(), 4u);
}

TEST_F(ZhaoCaiTest, AReelPassesItsTurnsSlowsDownAndEndsOnce)
{
    loadReelAtlases();
    const double unit = qz::common::Constants::uiScale();
    // maxLoopTime 1 with the start digit as target: one full turn. 5 and 1 from one frame: about
    // forty digits apart, the single turn first.
    startAt(6);
    const auto one = reel(6, 1);
    const auto five = reel(6, 5);
    Roll rolls[2];
    std::vector<std::int32_t> speeds;
    for (auto* r : {one.get(), five.get()}) {
        Roll& roll = rolls[r == one.get() ? 0 : 1];
        // The callback holds a reference into `rolls`, which lives until the end of the test, so a
        // late second call would be counted too.
        r->effectEndFun = [&roll] { ++roll.ends; };
        r->startEffect();
    }
    // Read after the start, so that the first change seen in the loop counts as one digit passed.
    std::int32_t last[2] = {one->playCount(), five->playCount()};
    for (int f = 1; f < 3000 && (one->rolling() || five->rolling()); ++f) {
        frame();
        // Only the longer roll is sampled; it gives the full curve from constant speed to the
        // final crawl.
        speeds.push_back(five->speed());
        for (int i = 0; i < 2; ++i) {
            const auto& r = i == 0 ? one : five;
            // A reel that stopped in this frame is skipped, so `frames` is the last frame in which
            // it was still rolling.
            if (!r->rolling()) continue;
            EXPECT_EQ(r->images().size(), 4u);
            if (r->playCount() != last[i]) ++rolls[i].digits;
            last[i] = r->playCount();
            rolls[i].frames = f;
        }
    }
    // The end callback is deferred by a frame; without this one the counts of ends could still be
    // 0.
    frame();
    // Start and target are both 6, so each turn passes ten digits: 1 x 10 and 5 x 10.
    EXPECT_EQ(rolls[0].digits, 10);
    EXPECT_EQ(rolls[1].digits, 50);
    EXPECT_LT(rolls[0].frames, rolls[1].frames);
    EXPECT_EQ(rolls[0].ends, 1);
    EXPECT_EQ(rolls[1].ends, 1);
    for (const auto& r : {one, five}) {
        EXPECT_FALSE(r->rolling());
        EXPECT_TRUE(r->numberImage()->visible());
        EXPECT_FALSE(juggler->contains(r.get()));
    }
    // The speed never rises; once it falls, 1 unit a frame down to 5 units or less.
    bool falling = false;
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_LE(speeds[i], speeds[i - 1]) << i;
        if (speeds[i] < speeds[i - 1]) falling = true;
        // The exact step is checked only above 5 units, and the last two samples are left out
        // because the reel is stopping there.
        if (falling && speeds[i - 1] > 5 * unit && i + 2 < speeds.size()) {
            // Speeds are whole numbers, so the result is cut, not rounded: with a unit of 1.5, a
            // speed of 20 would be followed by 18.
            EXPECT_EQ(speeds[i], std::int32_t(speeds[i - 1] - unit)) << i;
        }
    }
    EXPECT_TRUE(falling);
    EXPECT_LE(speeds.back(), std::int32_t(5 * unit) + 1);
}

TEST_F(ZhaoCaiTest, AReelOffTheStageEndsOnceAndADisposedOneCallsNoOne)
{
    loadReelAtlases();
    startAt(2);
    const auto r = reel(2, 1);
    int ends = 0;
    r->effectEndFun = [&ends] { ++ends; };
    r->startEffect();
    while (r->playCount() != 2 || r->loopTime() != 1) frame();
    // Taken off the stage at the critical moment, with the one turn done and the target digit 2
    // reached. Forty frames away and three back must add up to exactly one end, neither lost nor
    // doubled.
    r->removeFromParent();
    for (int i = 0; i < 40; ++i) frame();
    stage->addChild(r);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(r->rolling());

    const auto gone = reel(5, 3);
    // Shares the counter with the first reel, so a total that stays at 1 shows that the disposed
    // reel made no call.
    gone->effectEndFun = [&ends] { ++ends; };
    gone->startEffect();
    for (int i = 0; i < 10; ++i) frame();
    gone->dispose();
    EXPECT_FALSE(juggler->contains(gone.get()));
    for (int i = 0; i < 400; ++i) frame();
    EXPECT_EQ(ends, 1);
}

TEST_F(ZhaoCaiTest, AReelAtRestShowsItsDigitCentred)
{
    loadReelAtlases();
    const auto r = reel(5, 1);
    r->setCount(0);
    const auto& digit = r->numberImage();
    ASSERT_NE(digit, nullptr);
    EXPECT_TRUE(r->images().empty());
    // The difference is cut to a whole number and then halved by a shift, so the digit sits on a
    // whole pixel: 61 - 30 = 31 gives 15.
    EXPECT_EQ(digit->x(), double(std::int32_t(r->background()->width() - digit->width()) >> 1));
    EXPECT_EQ(digit->y(), double(std::int32_t(r->background()->height() - digit->height()) >> 1));
}

TEST_F(ZhaoCaiTest, TheHeadlineAndCountdownComeFromTheStoredRecord)
{
    // 25 hours are 90000 seconds. The headline rounds up to 2 days, while the countdown splits
    // 89998 into 1 day, 0 hours, 59 minutes and 58 seconds.
    const auto record = query(3, 20, 25 * 3600);
    // Half a second passes between the record's stamp and the build, so the countdown has to allow
    // for time already gone.
    clock->advance(500);
    auto& c = shown(record);
    EXPECT_EQ(c.label()->text(), "招财猫显灵2天，只赚不赔！你还有3次机会！"); // the reply after the build
    EXPECT_EQ(c.record(), record) << "the stored object itself";
    // Built again from the kept record with no new reply. The headline of a fresh build has a
    // slightly different wording from the one set by a reply.
    cell->removeDisExceptData();
    cell->createUIWidthData();
    EXPECT_EQ(c.label()->text(), "招财猫显灵2天，稳赚不赔！你还有3次机会！");
    EXPECT_EQ(c.timeField()->text(), "1天0小时59分钟58秒");
    seconds(1);
    EXPECT_EQ(c.timeField()->text(), "1天0小时59分钟57秒");
    EXPECT_EQ(c.priceField()->text(), "20");
}

TEST_F(ZhaoCaiTest, ARollShowsTheWonDigitsThenTheGoldDropAndTheWindow)
{
    auto& c = shown(query(3, 20, 3600));
    // The five reels run from the highest place to the lowest. A short win is padded with zeros,
    // and of a longer one only the last five digits show: 123456 becomes 2, 3, 4, 5, 6.
    for (const auto& [won, digits] : {std::pair{7, std::vector<std::int32_t>{0, 0, 0, 0, 7}},
                                      std::pair{123456, std::vector<std::int32_t>{2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(won);
        // Cleared for each win, so that the single effect set checked below belongs to this roll.
        made.clear();
        effects.clear();
        c.setData("zhaocaiResult", result(won));
        EXPECT_EQ(counts(), digits);
        EXPECT_FALSE(c.button()->isEnabled());
        EXPECT_EQ(c.record()->cost, 40);
        // The reply moves the price of the next try into the record and leaves the old one in the
        // result: 20 in the first round, then the 40 which that round had stored.
        EXPECT_EQ(c.result()->cost, won == 7 ? 20 : 40) << "the price just paid";
        // Changed after the reply, so the gold text shows when it is refreshed. The front reel is
        // the last to stop, hence the loop on it.
        data()->player->yuanbao = 777;
        // The gold drop waits for the fifth reel; the gold text changes then.
        while (c.reels().front()->rolling()) {
            EXPECT_TRUE(made.empty());
            EXPECT_NE(c.goldField()->text(), "现有\r777");
            frame();
        }
        frame();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(base::Json::stringify(made[0]->keys).value_or(""), R"([{"effectKey":17,"data":null}])");
        EXPECT_EQ(c.goldField()->text(), "现有\r777");
        EXPECT_FALSE(windowOpen());
        // Loading starts the effect and its end opens the window; neither happens by itself with
        // the fakes.
        made[0]->loaded();
        EXPECT_THAT(effects, ElementsAre("start 0"));
        made[0]->end(0);
        EXPECT_TRUE(windowOpen());
        EXPECT_TRUE(c.button()->isEnabled());
        EXPECT_TRUE(c.pricePlate()->visible());
        EXPECT_EQ(c.priceField()->text(), "40");
        EXPECT_EQ(counts(), std::vector<std::int32_t>(5, 0));
        EXPECT_EQ(c.effectSet(), nullptr);
        // Back to 500 and shown, or the text would already read 777 while the second win is still
        // rolling.
        data()->player->yuanbao = 500;
        c.onPlayerDataChanged();
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front(), true);
    }
    // The last chance used: the price row stays hidden.
    c.onTrigger(nullptr);
    // A reply with no chances left. The button press before it hid the price row, and this result
    // must not bring it back.
    c.setData("zhaocaiResult", result(1, 0));
    rollOut();
    // `made` still holds the set of the second win, so the newest one is at the back.
    made.back()->loaded();
    made.back()->end(0);
    EXPECT_FALSE(c.pricePlate()->visible());
}

TEST_F(ZhaoCaiTest, TheButtonChecksTimeChancesAndGoldBeforeItSends)
{
    struct Case {
        std::int32_t left, endTime, gold;
        std::vector<std::string> notices, sent;
        bool priceShown;
    };
    // Each case fails one check later than the one before. The first has neither time nor chances
    // and reports only the time, which proves the order. Too little gold, 5 against a price of 20,
    // gives neither a notice nor a request.
    for (const Case& k : {Case{0, 0, 500, {"报告队长，本次活动已经结束！"}, {}, true},
                          Case{0, 3600, 500, {"报告队长，您的次数已经用完！"}, {}, true},
                          Case{2, 3600, 5, {}, {}, true}, Case{2, 3600, 500, {}, {"26/2"}, false}}) {
        SCOPED_TRACE(k.left * 1000 + k.gold);
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front(), true);
        // The cell of the previous case is disposed first, so each case starts with a newly built
        // one.
        if (cell) cell->removeFromParent(true);
        data()->player->yuanbao = k.gold;
        auto& c = shown(query(k.left, 20, k.endTime));
        c.onTrigger(nullptr);
        EXPECT_EQ(notices(), k.notices);
        EXPECT_EQ(sent(), k.sent);
        if (c.pricePlate()) {
            EXPECT_EQ(c.pricePlate()->visible(), k.priceShown);
        }
        EXPECT_TRUE(c.button()->isEnabled()) << "enabled until the reply";
    }
}

TEST_F(ZhaoCaiTest, TheTickerKeepsTenMessagesAndStepsEveryThirdSecond)
{
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back("本地一服 忍者" + std::to_string(i) + " 获得 " + std::to_string(i * 10) + " 元宝");
    // The record starts full with messages 0 to 9. The new one pushes out number 0, so index 0
    // holds number 1 and index 9 the newest.
    auto& c = shown(query(3, 20, 3600, ten));
    auto message = base::make<qz::net::data::huodong::ZhaoCaiMessege>();
    message->msg = "最新一条";
    c.setData("zhaocaiMsg", base::Value(message));
    ASSERT_EQ(c.record()->msg.size(), 10u);
    EXPECT_EQ(c.record()->msg[0].toString(), "本地一服 忍者1 获得 10 元宝");
    EXPECT_EQ(c.record()->msg[9].toString(), "最新一条");
    EXPECT_EQ(c.desc()->text(), c.getMsgString());
    // Ten lines have nine separators, with none after the last line.
    EXPECT_EQ(std::count(c.desc()->text().begin(), c.desc()->text().end(), '\r'), 9);
    ASSERT_GT(c.desc()->height(), c.tickerClipHeight()) << "ten lines overflow the board";
    // One step a second; the text moves one line up on every third, in a second's tween.
    std::vector<double> tops{c.desc()->y()};
    for (int i = 0; i < 6; ++i) {
        seconds(1);
        // The frames let the tween run out before the position is read; a half-finished move would
        // show up as a change in two seconds.
        for (int f = 0; f < 90; ++f) frame();
        tops.push_back(c.desc()->y());
    }
    std::vector<std::size_t> moves;
    for (std::size_t i = 1; i < tops.size(); ++i) {
        // Collects the seconds in which the text moved. Only their distance is checked, because
        // the first move depends on where the three-second cycle stood.
        if (tops[i] != tops[i - 1]) moves.push_back(i);
        EXPECT_LE(tops[i], tops[i - 1]);
    }
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1] - moves[0], 3u);
}

TEST_F(ZhaoCaiTest, ResultsAndMessagesBeforeAQueryAreIgnored)
{
    auto& c = alone();
    // There is no record to take the new price and chances, so the reply must not leave a result
    // behind or build the view.
    c.setData("zhaocaiResult", result(7));
    c.setData("zhaocaiMsg", base::Value::object({{"msg", "x"}}));
    EXPECT_EQ(c.record(), nullptr);
    EXPECT_EQ(c.result(), nullptr);
    EXPECT_FALSE(c.built());
    EXPECT_TRUE(made.empty());
}

TEST_F(ZhaoCaiTest, ASecondBuildShowsOneViewAndATeardownMidRollDropsTheTry)
{
    auto& c = shown(query(3, 20, 3600));
    const int children = c.numChildren();
    c.removeDisExceptData();
    EXPECT_FALSE(c.built());
    c.createUIWidthData();
    // The second call comes without a teardown between them; it must not leave a second set of
    // children or ten reels.
    c.createUIWidthData();
    EXPECT_EQ(c.numChildren(), children);
    EXPECT_EQ(c.reels().size(), 5u);

    c.setData("zhaocaiResult", result(35));
    for (int i = 0; i < 5; ++i) frame();
    // Torn down after five frames, with the reels still turning. The frames that follow give a
    // forgotten end callback its chance to start the gold drop.
    c.removeDisExceptData();
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_TRUE(made.empty()) << "no gold drop";
    EXPECT_FALSE(windowOpen());
    // 4 is from the reply, the query had 3: the result was booked although its roll was never
    // shown to the end.
    EXPECT_EQ(c.record()->left, 4) << "the records stay";
    c.createUIWidthData();
    // The reply had disabled the button, and the roll that would have enabled it again is gone, so
    // the new build has to do it.
    EXPECT_TRUE(c.button()->isEnabled());

    // Dropped during the gold drop: cleared, and no window.
    c.setData("zhaocaiResult", result(35));
    rollOut();
    ASSERT_EQ(made.size(), 1u);
    made[0]->loaded();
    c.removeDisExceptData();
    EXPECT_THAT(effects, ElementsAre("start 0", "clear"));
    EXPECT_FALSE(windowOpen());
}

} // namespace
} // namespace ui_test

namespace ui_test {
namespace {

TEST_F(ZhaoCaiTest, ACellDisposedMidRollLeavesNothingRunning)
{
    auto& c = shown(query(3, 20, 3600));
    c.setData("zhaocaiResult", result(35));
    for (int i = 0; i < 5; ++i) frame();
    // Weak pointers, so the test itself does not keep the reels alive. A reel may be destroyed or
    // still held elsewhere, but in neither case may the juggler step it.
    std::vector<std::weak_ptr<ZhaoCaiNumber>> rolling(c.reels().begin(), c.reels().end());
    cell->removeFromParent(true);
    EXPECT_TRUE(cell->disposed());
    for (const auto& reel : rolling) {
        const auto held = reel.lock();
        if (held) {
            EXPECT_FALSE(juggler->contains(held.get()));
        }
    }
    // Frames for the reels, then seconds for the countdown and the ticker, so that leftovers of
    // either kind would run.
    for (int i = 0; i < 600; ++i) frame();
    seconds(3);
    EXPECT_TRUE(made.empty());
    cell.reset();
}

} // namespace
} // namespace ui_test
