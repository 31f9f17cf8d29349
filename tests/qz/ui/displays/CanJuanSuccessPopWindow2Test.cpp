// The card deal of a won fight over the real managers: the names and the loot row by opener, the
// buttons held until a deal, the deal of the reward and the unchosen prizes (silver where none,
// face down for reports of other kinds) recorded in the fight manager's lottery, swipes that deal
// nothing, confirm's pages, the replay and the recorded deal shown again after it.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::net::data::canjuan::CanjuanRobRes;
using qz::net::data::fight::FightReport;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pop::CanJuanSuccessPopWindow2;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Plays the card deal that follows a won fight and checks the texts, the dealt cards and where the
// buttons lead. A case builds a robbery reply and a fight report, opens the window with show and
// presses a card with tap. The deal appears in the captions and in the fight manager's lottery,
// and only then do confirm and replay respond. Replay leaves a flag and the lottery behind in the
// fight manager, so the next window shows the old deal; the order of windows within the replay
// case therefore matters.
class CanJuanSuccessPopWindow2Test : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_popupwindow2", "ui3_lootchip"}) putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // Fragment ids point at this skill: 12361002 keeps its last five digits, 61002, and
        // 21000000 is added, which gives 21061002.
        table("Skill", R"({"entries": {"21061002": {"name": "风遁", "desc": "掌风", "merge": 4}}})");
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴"}}}})");
        start();
        // Two different opponents are remembered, so the name on the right tells which one the
        // window chose: the first with typePage true, the second with typePage false.
        data()->curSelectPlayerNameCanquan = "佐助";
        data()->curSelectPlayerNamePk = "小樱";
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        // The switch is static and the confirm case changes it, so it is put back for whatever
        // runs afterwards.
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        ManagerTest::TearDown();
    }

    static qz::game::dataCenter::managers::IFightDataManager& fight() { return *data()->fightData; }
    static qz::game::dataCenter::managers::IWarDataManager& war() { return *data()->warData; }

    // A robbery report (type 1) of the leader "鸣人" with the reward and the unchosen prizes given.
    static std::shared_ptr<FightReport> report(std::int32_t type, std::int32_t rewardId, std::int32_t rewardCount,
                                               const base::Value& items = base::Value::array())
    {
        auto made = base::make<FightReport>();
        auto round = base::make<qz::net::data::fight::FightReportRound>();
        round->team1->name = "鸣人";
        made->rounds.array.push_back(round);
        made->type = type;
        made->reward->itemid = rewardId;
        made->reward->quantity = rewardCount;
        // The prizes the player did not pick travel in the report's extra data under "items",
        // apart from the reward.
        made->extra = base::Value::object({{"items", items}});
        return made;
    }
    static std::shared_ptr<CanjuanRobRes> robbery(std::int32_t canjuanId)
    {
        auto res = base::make<CanjuanRobRes>();
        res->win = 1;
        res->canjuan_id = canjuanId;
        res->need_merge = 1;
        return res;
    }

    // The window reads its arguments by position: reply, report, a flag that stays true here,
    // typePage, typeReport. Both objects may also be plain values or null, as the cases use them.
    // The log is marked first, so it starts with the building of this window.
    std::shared_ptr<CanJuanSuccessPopWindow2> show(const base::Value& res, const base::Value& fightReport,
                                                   bool typePage = true, bool typeReport = false)
    {
        mark();
        auto window = std::dynamic_pointer_cast<CanJuanSuccessPopWindow2>(qz::ui::data::Screens::make(
            "CanJuanSuccessPopWindow2", base::Value::array({res, fightReport, true, typePage, typeReport})));
        EXPECT_TRUE(window);
        QZPopUpManager::addPopUp(window, true);
        settle();
        for (int i = 0; i < 3; ++i) step();
        return window;
    }
    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A press on the middle of card `i` that ends `dx` pixels sideways and `dy` down.
    void tap(const CanJuanSuccessPopWindow2& window, std::size_t i, double dx = 0, double dy = 0)
    {
        // Sideways the press starts in the middle of the card, downwards at a third of its height.
        // The card must exist, since the index is not checked.
        const auto b = window.cells()[i]->getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 3;
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x + dx, y + dy);
        step();
    }
    // A card without a caption field gives "-", while one that has the field but was not dealt
    // gives an empty string, so the two cannot be confused.
    static std::vector<std::string> captions(const CanJuanSuccessPopWindow2& window)
    {
        std::vector<std::string> out;
        for (const auto& card : window.cells()) out.push_back(card->caption() ? card->caption()->text() : "-");
        return out;
    }
    // The comparison is on the JSON text, so the order of the keys counts as well as their values.
    static std::string lottery() { return base::Json::stringify(fight().lottery()).value_or(""); }
    // Confirm and replay are expected to be switched together; each call checks that before it
    // answers for both.
    static bool enabled(const CanJuanSuccessPopWindow2& window)
    {
        EXPECT_EQ(window.okButton()->isEnabled(), window.replayButton()->isEnabled());
        return window.okButton()->isEnabled();
    }
    static bool isOpen(const std::shared_ptr<CanJuanSuccessPopWindow2>& window)
    {
        const auto& pops = QZPopUpManager::popUps();
        return std::find(pops.begin(), pops.end(), window) != pops.end();
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(CanJuanSuccessPopWindow2Test, TheNamesAndTheLootRowFollowTheOpener)
{
    // A null caption or noLoot means that the field itself must be absent, not that it is empty.
    struct Case {
        const char* what;
        base::Value res;
        base::Value report;
        bool typePage;
        const char *left, *right, *caption, *noLoot;
    };
    const auto arena = base::make<CanjuanRobRes>();
    // Worked through for 12361002: the third character, 3, is the fragment number and the skill is
    // 21061002, so the caption is the skill's name with number 3. With 12061002 the number is 0,
    // which is still printed.
    const Case cases[] = {
        {"an arena win", arena, report(2, 0, 0), false, "鸣人", "小樱", nullptr, nullptr},
        {"a robbery without fragment", robbery(0), report(1, 0, 0), true, "鸣人", "佐助", nullptr, "没有抢到残卷"},
        {"a fragment", robbery(12361002), report(1, 0, 0), true, "鸣人", "佐助", "风遁残卷之3", nullptr},
        {"a fragment by its fields", base::Value::object({{"win", 1}, {"canjuan_id", 12061002}}), report(1, 0, 0), true,
         "鸣人", "佐助", "风遁残卷之0", nullptr},
        // A short id has no third character, and an id of no kind names no skill.
        {"a short id", robbery(12), base::make<FightReport>(), true, "", "佐助", "残卷之", nullptr},
        {"no report", robbery(61002), base::Value(nullptr), true, "", "佐助", "残卷之0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = show(c.res, c.report, c.typePage);
        EXPECT_THAT(log(), ElementsAre(HasSubstr("CanJuanSuccessPopWindow2.new")));
        EXPECT_DOUBLE_EQ(window->height(), 860 * qz::common::Constants::uiScale());
        // The frame's own close button is hidden, which leaves confirm and replay as the buttons
        // of this window.
        EXPECT_FALSE(window->closeButton()->visible());
        EXPECT_EQ(window->nameLeft()->text(), c.left);
        EXPECT_EQ(window->nameRight()->text(), c.right);
        // The label and the caption of the loot row come together or not at all, so both are
        // checked before either is read.
        if (c.caption) {
            ASSERT_TRUE(window->lootLabel() && window->lootCaption());
            EXPECT_EQ(window->lootLabel()->text(), "抢到：");
            EXPECT_EQ(window->lootCaption()->text(), c.caption);
        } else {
            EXPECT_FALSE(window->lootLabel());
            EXPECT_FALSE(window->lootCaption());
        }
        // An arena win has neither loot row nor this line; only a robbery that brought no fragment
        // shows it.
        EXPECT_EQ(window->noLoot() ? window->noLoot()->text() : "-", c.noLoot ? c.noLoot : "-");
        ASSERT_EQ(window->cells().size(), 3u);
        EXPECT_LT(window->cells()[0]->x() + window->cells()[0]->width(), window->cells()[1]->x());
        EXPECT_THAT(captions(*window), ElementsAre("", "", ""));
        EXPECT_FALSE(enabled(*window)) << "held until a card is tapped";
        window->closeWindow();
    }
}

TEST_F(CanJuanSuccessPopWindow2Test, ATapDealsTheRewardAndTheUnchosenPrizesAndRecordsThem)
{
    // The reward without item is silver; one unchosen prize, the other missing.
    const auto items = base::Value::array({base::Value::object({{"itemid", 25070001}, {"quantity", 3}})});
    auto window = show(robbery(12361002), report(1, 0, 0, items));
    // The middle card takes the reward: item 0 counts as 20000 silver. The other cards take the
    // unchosen prizes from left to right, so the first gets the three scrolls and the last, with
    // no prize left, gets 30000 silver.
    tap(*window, 1);
    EXPECT_THAT(captions(*window), ElementsAre("修炼卷轴 X3", "银币 X20000", "银币 X30000"));
    // Silver is recorded with id -2, and isselect is 1 for the tapped card alone. The entries
    // follow the order of the cards, not the order in which they were dealt.
    EXPECT_EQ(lottery(), R"([{"id":25070001,"name":"修炼卷轴 X3","isselect":0},)"
                         R"({"id":-2,"name":"银币 X20000","isselect":1},{"id":-2,"name":"银币 X30000","isselect":0}])");
    EXPECT_TRUE(enabled(*window));
    // The deal is made from the report already at hand, so no message goes out.
    EXPECT_THAT(sent(), IsEmpty());
    window->closeWindow();

    // An item reward and two prizes of an arena report, each of its kind's name.
    const auto two = base::Value::array({base::Value::object({{"itemid", 12061002}, {"quantity", 1}}),
                                         base::Value::object({{"itemid", -1}, {"quantity", 50}})});
    window = show(base::make<CanjuanRobRes>(), report(2, 21061002, 1, two), false);
    tap(*window, 0);
    // The fragment 12061002 is named here without its number, unlike in the loot row, and id -1 is
    // named as ingots.
    EXPECT_THAT(captions(*window), ElementsAre("风遁 X1", "风遁残卷 X1", "元宝 X50"));
    window->closeWindow();

    // No report: the tapped card is silver, the others stay face down.
    window = show(robbery(0), base::Value(nullptr));
    tap(*window, 1);
    EXPECT_THAT(captions(*window), ElementsAre("", "银币 X20000", ""));
    EXPECT_TRUE(enabled(*window));
    window->closeWindow();

    // A reward of a kind without its table names nothing, and the deal goes on.
    window = show(base::make<CanjuanRobRes>(), report(2, 14000001, 2), false);
    tap(*window, 0);
    // The name is empty but the count is still appended, hence the leading space. The report has
    // no prizes, so both other cards fall back to 30000 silver.
    EXPECT_THAT(captions(*window), ElementsAre(" X2", "银币 X30000", "银币 X30000"));
    window->closeWindow();

    // Another kind of report leaves the unchosen cards face down; every completed tap deals again.
    window = show(robbery(0), report(3, 0, 0, items));
    tap(*window, 0);
    // The report does hold a prize, yet type 3 does not deal it, so the untapped cards keep empty
    // captions.
    EXPECT_THAT(captions(*window), ElementsAre("银币 X20000", "", ""));
    tap(*window, 2);
    // The second tap deals the same reward to the last card and leaves the first card as it was.
    EXPECT_THAT(captions(*window), ElementsAre("银币 X20000", "", "银币 X20000"));
    // The faces are looked at only after forty more frames, which gives a card that is turning
    // time to finish.
    for (int i = 0; i < 40; ++i) step();
    EXPECT_FALSE(window->cells()[1]->faceShown());
    EXPECT_TRUE(window->cells()[2]->faceShown());
    window->closeWindow();
}

TEST_F(CanJuanSuccessPopWindow2Test, ASidewaysSwipeDealsNothingAVerticalMoveStillDeals)
{
    const auto window = show(robbery(0), report(1, 0, 0));
    // A sideways distance of exactly 10 already counts as a swipe, and so does 12 to the left.
    // Below, 9.5 is still a tap even with 40 downwards, because only the sideways part is
    // measured.
    tap(*window, 0, 10);
    tap(*window, 0, -12);
    EXPECT_THAT(captions(*window), ElementsAre("", "", ""));
    EXPECT_FALSE(enabled(*window));
    tap(*window, 0, 9.5, 40);
    EXPECT_THAT(captions(*window), ElementsAre("银币 X20000", "银币 X30000", "银币 X30000"));
    EXPECT_TRUE(enabled(*window));
    window->closeWindow();
}

TEST_F(CanJuanSuccessPopWindow2Test, ConfirmClosesAndGoesToThePageOfItsOpener)
{
    struct Case {
        bool typePage, typeReport, fenli;
        std::vector<std::string> pages;
    };
    // With typePage false the page is 05. With typePage true, nothing is swapped unless typeReport
    // is set, and then the switch chooses between 09 when on and 04 when off.
    for (const Case& c : {Case{false, false, false, {"swapPage 05"}}, Case{true, false, false, {}},
                          Case{true, true, true, {"swapPage 09"}}, Case{true, true, false, {"swapPage 04"}}}) {
        SCOPED_TRACE(std::to_string(c.typePage) + std::to_string(c.typeReport) + std::to_string(c.fenli));
        qz::common::SwitchConfig::values().openQiYuFenli = c.fenli;
        const auto window = show(robbery(0), report(1, 0, 0), c.typePage, c.typeReport);
        // The button is still disabled here, so this tap must leave the window open.
        tapOn(*window->okButton());
        EXPECT_TRUE(isOpen(window)) << "held until a card is dealt";
        tap(*window, 0);
        // Set to 0 first, so that the 4 read below can only have been written by confirm.
        war().setJumpRound(0);
        // Marked again so that the pages collected below come from the confirming tap and not from
        // opening the window.
        mark();
        tapOn(*window->okButton());
        EXPECT_FALSE(isOpen(window));
        std::vector<std::string> pages;
        for (const auto& line : log()) {
            // rfind from position 0 is a prefix test; other log lines of the close are passed
            // over.
            if (line.rfind("swapPage", 0) == 0) pages.push_back(line);
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(war().jumpRound(), 4);
        EXPECT_FALSE(fight().replay());
    }
}

TEST_F(CanJuanSuccessPopWindow2Test, AReplayPlaysTheFightAgainAndItsPopUpShowsTheRecordedDeal)
{
    const auto items = base::Value::array({base::Value::object({{"itemid", 25070001}, {"quantity", 3}})});
    // Both windows below get this one report, as after a replay of the same fight.
    const auto fought = report(1, 0, 0, items);
    auto window = show(robbery(12361002), fought);
    // The last card gets the 20000 silver of the reward, the first the scrolls and the middle one
    // 30000 silver; this is the order expected again after the replay.
    tap(*window, 2);
    const std::string dealt = lottery();
    mark();
    tapOn(*window->replayButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(fight().replay());
    // Replay rewinds the round to 0 and raises the flag, where confirm leaves 4 and no flag.
    EXPECT_EQ(war().jumpRound(), 0);
    EXPECT_THAT(log(), Contains("createFightView"));

    // The pop-up after the replay: the same deal at once, the buttons enabled, nothing dealt anew.
    window = show(robbery(12361002), fought);
    EXPECT_THAT(captions(*window), ElementsAre("修炼卷轴 X3", "银币 X30000", "银币 X20000"));
    for (const auto& card : window->cells()) EXPECT_TRUE(card->faceShown());
    EXPECT_TRUE(enabled(*window));
    EXPECT_EQ(lottery(), dealt);
    window->closeWindow();

    // Without a recorded deal the cards stay face down.
    fight().setLottery(base::Value::array({base::Value(), base::Value(), base::Value()}));
    window = show(robbery(0), fought);
    EXPECT_THAT(captions(*window), ElementsAre("", "", ""));
    for (const auto& card : window->cells()) EXPECT_FALSE(card->faceShown());
    EXPECT_TRUE(enabled(*window));
    window->closeWindow();
    // Each show marks the log anew, so this covers the last window only: closing it directly swaps
    // no page.
    EXPECT_THAT(log(), Not(Contains(HasSubstr("swapPage"))));
}

} // namespace
} // namespace ui_test
