// The campaign data manager against fixture "Quest" and "Etc" tables: the fight request with and
// without stamina, the chapter and mission replies with their dialogue and tip, sweeps, random
// finds, the collection book, and the campaign page's list builders.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/common/Constants.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/pop/CampaignPopWindows.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"
#include "qz/ui/displays/suzhan/SuZhanPopWindow.h"
#include "qz/ui/displays/war/JuQingView.h"
#include "qz/ui/pages/PagePlaceholder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Missions {star, challenge, refreshCount} of one held chapter.
struct Held {
    // Copied into the record as it stands. The place in the list given to holding() has to agree
    // with it, because the manager finds a chapter by its position counted from 1.
    std::int32_t chapter;
    // One mission for each number, and the position is the mission's index: {2, 3} makes mission 0
    // with two stars and mission 1 with three.
    std::vector<std::int32_t> stars;
    bool eated = false;
};

// Builds one mission record. The refresh count is set to the index, so a row of the stage list
// shows which mission it was made from: missions 0 and 1 appear with refreshCount 0 and 1.
std::shared_ptr<player::QuestMission> mission(std::int32_t chapter, std::int32_t index, std::int32_t star,
                                              std::int32_t challenge = 0)
{
    auto m = base::make<player::QuestMission>();
    m->chapter = chapter;
    m->mission = index;
    m->star = star;
    m->challenge = challenge;
    m->refreshCount = index;
    return m;
}

// The campaign page as the manager sees it: its calls written in the ordered log.
class WarPageRecorder : public qz::ui::pages::PagePlaceholderControl, public qz::ui::data::WarPageCalls {
public:
    void updateAllCell() override { qz::ui::data::recordScreenCall(screenName(), "updateAllCell"); }
    void updateEated(const std::shared_ptr<player::QuestChapterEat>& eat) override
    {
        // The reply is passed along so that its fields appear in the log line, as in
        // WarPage.updateEated {"chapter":1,"eated":true}. updateAllCell has no argument and its
        // line ends with the name.
        qz::ui::data::recordScreenCall(screenName(), "updateEated", eat);
    }
    void refreshQuest(const std::shared_ptr<player::QuestRefreshRes>& res) override
    {
        qz::ui::data::recordScreenCall(screenName(), "refreshQuest", res);
    }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

// Gives the manager three playable chapters and a player with stamina. Tests place a quest state
// with holding(), deliver replies, and then read three separate places: the state itself, the
// ordered log, and the queue of delayed pop-ups through queued().
class WarDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Registers the recorder under the name "WarPage", so onBoard("WarPage") puts up a page on
        // which the manager's page calls can be seen. The two screens after it are the real
        // classes, which queued() and sweepsShown() recognise by type.
        qz::game::handlers::ScreenDirectory::getInstance().add(
            qz::ui::pages::PagePlaceholder<"WarPage", WarPageRecorder>::screenClass(),
            qz::game::handlers::ScreenDirectory::Standing::StandIn);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::war::JuQingView>();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::suzhan::SuZhanPopWindow>();
        // Just one dialogue exists, number 33, which is the talkId of chapter 3 in the "Quest"
        // table below.
        table("QuestTalk", R"({"entries": {"33": {"0": {"face": 0, "content": "c"}}}})");
        // The heroes are deliberately out of order, with 10010099 ahead of 10010002, so that the
        // book's sorting by id has something to do.
        table("Role", R"({"sections": {"Role": {"10010001": {}, "10010099": {}, "10010002": {}, "80080798": {},
                                               "80080799": {}}}})");
        // Chapter 1: five missions (boss levels 0, 7, -1, 1, 2); 2 and 3: three each.
        table("Quest", R"({"entries": {
            "1": {"desc": "第一章", "talkId": 11, "missions": {
                "0": {"missionName": "m0", "bossLevel": 0, "tili": 5, "challenge": 10},
                "1": {"missionName": "m1", "bossLevel": 7, "tili": 5, "challenge": 10},
                "2": {"missionName": "m2", "bossLevel": -1, "tili": 5, "challenge": 10},
                "3": {"missionName": "m3", "bossLevel": 1, "tili": 5, "challenge": 10},
                "4": {"missionName": "m4", "bossLevel": 2, "tili": 10, "challenge": 5}}},
            "2": {"desc": "第二章", "talkId": 22, "missions": {
                "0": {"missionName": "n0"}, "1": {"missionName": "n1"}, "2": {"missionName": "n2"}}},
            "3": {"desc": "第三章", "talkId": 33, "missions": {
                "0": {"missionName": "o0"}, "1": {"missionName": "o1"}, "2": {"missionName": "o2"}}}}})");
        // The counts repeat the number of missions in the "Quest" table, 5, 3 and 3, and must be
        // kept in step with it. Chapters 4 and 5 have a title and a count but no quest record.
        table("Etc", R"({"sections": {"Quest_title": {
            "1": {"title": "一", "count": 5}, "2": {"title": "二", "count": 3}, "3": {"title": "三", "count": 3},
            "4": {"title": "四", "count": 3}, "5": {"title": "五", "count": 3}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // Enough stamina for requestFight to send its message. The test of the stamina pop-up sets
        // it to 0 itself.
        data()->player->tili = 30;
    }
    void TearDown() override
    {
        // The switch is a global, so it is put back here even when a test that turned it on has
        // failed before its end.
        qz::common::Constants::ShowNewFunctionTip = false;
        ManagerTest::TearDown();
    }

    static qz::ui::data::WarDataManager& war() { return dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData); }

    // Stores a quest state holding these chapters (numbered from 1 in order).
    static std::shared_ptr<player::QuestData> holding(const std::vector<Held>& chapters)
    {
        auto state = base::make<player::QuestData>();
        for (const auto& held : chapters) {
            auto chapter = base::make<player::QuestChapter>();
            chapter->chapter = held.chapter;
            chapter->eated = held.eated;
            for (std::size_t i = 0; i < held.stars.size(); ++i) {
                chapter->missions.array.push_back(mission(held.chapter, std::int32_t(i), held.stars[i]));
            }
            state->chapters.array.push_back(chapter);
        }
        // The stored object is the one returned. A test can therefore follow the manager's edits
        // through its own pointer, and another call replaces the whole state.
        data()->saveClintData("ChapterData", state);
        return state;
    }

    static std::vector<std::string> queued()
    {
        // Names the queued pop-ups from front to back, trying one class after another. A class not
        // listed gives "?", so the number and order of the names still match the queue.
        std::vector<std::string> names;
        for (const auto& control : QZPopUpManager::delayPopWindow()) {
            const auto least = std::dynamic_pointer_cast<qz::ui::displays::pop::LeastPopWindow>(control);
            const auto item = std::dynamic_pointer_cast<qz::ui::displays::bag::ItemInfoWindow>(control);
            const bool tip =
                std::dynamic_pointer_cast<qz::ui::displays::pop::newFunctionTip::NewFunctionTipPop_ZhuangBeiQiangHua>(
                    control) != nullptr;
            const bool fragment =
                std::dynamic_pointer_cast<qz::ui::displays::pop::CanJuanSuccessPopWindow>(control) != nullptr;
            const auto equip = std::dynamic_pointer_cast<qz::ui::displays::equip::EquipInfoPanel>(control);
            const auto talk = std::dynamic_pointer_cast<qz::ui::displays::war::JuQingView>(control);
            // Prints a panel without equipment as "null" with strength "-", so such a panel shows
            // up as a mismatch and does not end the run.
            const auto piece = [](const qz::ui::displays::equip::EquipInfoPanel& panel) {
                return "EquipInfoPanel " + (panel.equip() ? std::to_string(panel.equip()->itemid) : "null") +
                       " strength " + (panel.equip() ? std::to_string(panel.equip()->strength) : "-") + " type " +
                       std::to_string(panel.type()) + " " + panel.title();
            };
            // The first class that fits decides the name. For a window that keeps its own lines
            // the first line is used, which holds its constructor call and arguments.
            names.push_back(least      ? least->lines().at(0)
                            : item     ? "ItemInfoWindow " + item->title()
                            : tip      ? "NewFunctionTipPop_ZhuangBeiQiangHua"
                            : fragment ? "CanJuanSuccessPopWindow"
                            : equip    ? piece(*equip)
                            : talk     ? "JuQingView " + std::to_string(talk->talkId())
                                       : "?");
        }
        return names;
    }

    // How many quick-battle results are open.
    static std::size_t sweepsShown()
    {
        const auto& popUps = kit::core::PopUpManager::popUps();
        // Looks among the pop-ups already open, not in the queue that queued() reads, because a
        // sweep result is shown at once.
        return std::size_t(std::count_if(popUps.begin(), popUps.end(), [](const auto& popUp) {
            return std::dynamic_pointer_cast<qz::ui::displays::suzhan::SuZhanPopWindow>(popUp) != nullptr;
        }));
    }

    using ManagerTest::column;
    // Does for plain vectors what the fixture's version does for row lists. Declaring it here
    // would hide that version, which is why the using line above is needed. A field the row lacks
    // reads as "undefined".
    static std::vector<std::string> column(const std::vector<base::Value>& rows, const char* name)
    {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.get(name).toString());
        return out;
    }
};

TEST_F(WarDataManagerTest, WithoutStaminaOneStaminaPopUpOpensAndIsRefreshedOnlyWhileOpen)
{
    data()->player->tili = 0;
    // The three stars would set the skip wait to 0, but without stamina the call stops before
    // that: the wait is still 4 below and no fight message goes out.
    war().requestFight(1, 0, 3);
    EXPECT_THAT(sent(), ElementsAre("4/9")) << "only the pop-up's own query of today's counts";
    ASSERT_NE(data()->tili, nullptr);
    // The manager had no stamina record, so one is made for the pop-up with a total of 0.
    EXPECT_EQ(data()->tili->total, 0);
    EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 4);
    EXPECT_THAT(log(), ElementsAre("TiLiAddPopWindow.new []"));
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u);

    mark();
    auto bought = base::make<player::BuyTiliRes>();
    bought->total = 5;
    war().onBuyTiliResult(bought);
    EXPECT_EQ(data()->tili, bought);
    EXPECT_TRUE(war().tiliPop()) << "refreshed while open";

    // Closing the pop-up has to clear the manager's hold on it. The next reply is still stored,
    // but nothing is drawn and tiliPop() is null.
    qz::ui::data::Screens::closePopUps("TiLiAddPopWindow");
    mark();
    auto later = base::make<player::BuyTiliRes>();
    war().onBuyTiliResult(later);
    EXPECT_EQ(data()->tili, later);
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_EQ(war().tiliPop(), nullptr);
}

TEST_F(WarDataManagerTest, TheSkipWaitFollowsTheStarsOfTheMissionFought)
{
    EXPECT_EQ(war().jumpRound(), 4);
    struct Case {
        // One to three stars give a wait of 3 minus the stars: 3 gives 0, 2 gives 1 and 1 gives 2.
        // The cases with 0 and -1 expect what the case before them left, so the order of the list
        // matters.
        std::int32_t star;
        std::int32_t jumpRound;
    };
    for (const Case c : {Case{3, 0}, Case{0, 0}, Case{2, 1}, Case{1, 2}, Case{-1, 2}}) {
        mark();
        war().requestFight(2, 1, c.star);
        EXPECT_EQ(war().jumpRound(), c.jumpRound) << c.star;
        EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), c.jumpRound);
        EXPECT_THAT(sent(), ElementsAre("4/4"));
    }
    data()->player.reset(); // no player record: traced, nothing sent
    mark();
    war().requestFight(2, 1, 3);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(WarDataManagerTest, TheCampaignTheArenaAndTheFightPageShareOneSkipWait)
{
    // One value seen from three sides: it starts at 4, the campaign sets 0, the arena's fight sets
    // 1, a mission without stars leaves that 1, and the setter makes it 3. No side may keep a copy
    // of its own.
    auto& link = qz::common::WarDataLink::current();
    EXPECT_EQ(war().jumpRound(), 4);
    war().requestFight(1, 0, 3);
    EXPECT_EQ(link.jumpRound(), 0);
    mark();
    qz::game::GameClient::inst().client()->modArena()->requestFight(1, 2);
    EXPECT_THAT(sent(), ElementsAre("13/3"));
    EXPECT_EQ(war().jumpRound(), 1);
    war().requestFight(1, 1, 0); // a mission without stars leaves it
    EXPECT_EQ(link.jumpRound(), 1);
    war().setJumpRound(3);
    EXPECT_EQ(link.jumpRound(), 3);
}

TEST_F(WarDataManagerTest, RandomFindsAreQueuedAtTheBackByTheItemsKind)
{
    struct Case {
        std::int32_t type;
        std::int32_t id;
        std::int32_t num;
        const char* line; // "" for nothing; the item window and the equipment panel write no line but are queued
    };
    // For type 2 the id decides the window: 24 and 25 million go to the item window, and the
    // others to a panel of their own. Type 3 queues nothing even for an id that type 2 shows. More
    // than one item puts the number in the title: 5 gives 捡到5个宝啦, 1 gives 捡到宝啦.
    const Case cases[] = {
        {2, 24000001, 5, "ItemInfoWindow 哈哈！捡到5个宝啦！"},
        {2, 25000001, 1, "ItemInfoWindow 哈哈！捡到宝啦！"},
        {2, 11010001, 1, "RandomResPopWindow.new [{\"type\":2,\"id\":11010001,\"num\":1}]"},
        {1, 0, 1, "RandomResPopWindow.new [{\"type\":1,\"id\":0,\"num\":1}]"},
        {2, 21000001, 1, "SkillInfoPanel.new [{"},
        {2, 22000001, 1, "EquipInfoPanel 22000001 strength 1 type 2 意外收获"},
        // A fragment: the fragment manager takes it as a won robbery outside the card flip.
        {2, 12000001, 1, "CanJuanSuccessPopWindow.new [{\"win\":1,\"canjuan_id\":12000001,"},
        {2, 99000001, 1, ""},
        {3, 24000001, 1, ""},
    };
    for (const auto& c : cases) {
        mark();
        // The queue grows from case to case and is not cleared, so each case is measured by its
        // growth of one.
        const std::size_t before = QZPopUpManager::delayPopWindow().size();
        auto event = base::make<player::RandEventRes>();
        event->type = c.type;
        event->id = c.id;
        event->num = c.num;
        war().onRandomEvent(event);
        // An empty text stands for a find that nothing is shown for. There is then no window to
        // look at, and the case ends here.
        if (*c.line == '\0') {
            EXPECT_THAT(log(), IsEmpty()) << c.id;
            continue;
        }
        EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), before + 1) << c.id;
        if (std::string_view(c.line).starts_with("EquipInfoPanel ")) {
            EXPECT_THAT(log(), IsEmpty()) << c.id;
            EXPECT_EQ(queued().back(), c.line);
            continue;
        }
        if (std::string_view(c.line).starts_with("ItemInfoWindow ")) {
            EXPECT_THAT(log(), IsEmpty()) << c.id;
            EXPECT_EQ(queued().back(), c.line);
            const auto window = std::dynamic_pointer_cast<qz::ui::displays::bag::ItemInfoWindow>(
                QZPopUpManager::delayPopWindow().back());
            EXPECT_EQ(window->itemId(), c.id);
            // Waiting in the queue is not being shown; the window is made now and stays hidden
            // until its turn.
            EXPECT_FALSE(window->isShow());
            continue;
        }
        ASSERT_EQ(log().size(), 1u) << c.id;
        // The start of the line is compared, because some of the expected texts stop partway
        // through the arguments.
        EXPECT_THAT(log()[0], ::testing::StartsWith(c.line));
    }
    // mark() has cut log() off at the last case, which wrote nothing, so the arguments of an
    // earlier case are looked for in all the lines.
    const auto lines = ui->lines();
    const auto has = [&lines](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has(",100,\"意外收获\",null,true,true]"));
    // Back of the queue: the first find is shown last.
    EXPECT_EQ(queued().front(), "ItemInfoWindow 哈哈！捡到5个宝啦！");
    EXPECT_EQ(queued().back(), "CanJuanSuccessPopWindow");
}

TEST_F(WarDataManagerTest, PassingTheThirdChaptersLastMissionQueuesTheTipAheadOfTheDialogueOnce)
{
    qz::common::Constants::ShowNewFunctionTip = true;
    // The third chapter has three missions and two are held, so the update for index 2 fills the
    // list. That step from incomplete to complete is what sets off the tip and the dialogue.
    const auto state = holding({{1, {3, 3, 3, 3, 3}}, {2, {3, 3, 3}}, {3, {2, 1}}});
    war().onUpdateMission(mission(3, 2, 2));
    EXPECT_THAT(queued(), ElementsAre("NewFunctionTipPop_ZhuangBeiQiangHua", "JuQingView 33"));
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 角色数据错误")) << "the dialogue made without a team record";
    EXPECT_EQ(war().lastTalkId, 33);
    ASSERT_EQ(state->chapters[2]->missions.size(), 3u);
    EXPECT_EQ(state->chapters[2]->missions[2]->star, 2);

    war().onUpdateMission(mission(3, 2, 3)); // the list is complete by now
    // The mission is replaced in place, with three stars instead of two, but the chapter was
    // complete before, so nothing more is queued.
    EXPECT_EQ(queued().size(), 2u);
    EXPECT_EQ(state->chapters[2]->missions[2]->star, 3);

    // The same dialogue is not queued twice, and without the tip switch only the dialogue goes.
    qz::common::Constants::ShowNewFunctionTip = false;
    // Taking the last mission off makes the chapter incomplete again, so the next update counts as
    // completing it once more.
    state->chapters[2]->missions.array.pop_back();
    war().onUpdateMission(mission(3, 2, 1));
    // The dialogue would be 33, the same as lastTalkId, and the tip is switched off, so the queue
    // stays at two.
    EXPECT_EQ(queued().size(), 2u);
    // Forgetting the last dialogue lets number 33 through again.
    war().lastTalkId = -1;
    state->chapters[2]->missions.array.pop_back();
    war().onUpdateMission(mission(3, 2, 1));
    // The new dialogue stands first, so these pop-ups go in at the front, unlike the random finds,
    // which go to the back. No second tip appears.
    EXPECT_THAT(queued(), ElementsAre("JuQingView 33", "NewFunctionTipPop_ZhuangBeiQiangHua", "JuQingView 33"));
}

TEST_F(WarDataManagerTest, MissionUpdatesWithinAndPastTheHeldChapters)
{
    const auto state = holding({{1, {3, 3, 3, 3, 3}}, {2, {1, 1}}});
    onBoard("WarPage");
    mark();
    // Mission 0 of chapter 2 keeps its one star because a result of 0 must not overwrite it. The
    // page is told all the same, since the stored data is delivered again.
    war().onUpdateMission(mission(2, 0, 0)); // no star: nothing changes, still delivered
    EXPECT_EQ(state->chapters[1]->missions[0]->star, 1);
    const auto& journal = qz::game::handlers::PlaceholderJournal::entries();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(),
                            [](const auto& e) { return e.screen == "WarPage" && e.key == "ChapterData"; }));

    struct Case {
        std::int32_t chapter;
        std::int32_t mission;
    };
    // Past the end of the missions, below the first chapter, or chapters beyond the next one.
    for (const Case c : {Case{2, 3}, Case{2, -1}, Case{0, 0}, Case{-2, 0}, Case{4, 0}, Case{3, 1}}) {
        // Chapter 2 holds missions 0 and 1, so the state can grow by its mission 2 or by mission 0
        // of chapter 3 and by nothing else. 2/3 would leave a gap, and 3/1 names the next chapter
        // but not its first mission.
        war().onUpdateMission(mission(c.chapter, c.mission, 2));
        EXPECT_EQ(state->chapters.size(), 2u) << c.chapter << "/" << c.mission;
        EXPECT_EQ(state->chapters[1]->missions.size(), 2u) << c.chapter << "/" << c.mission;
    }
    war().onUpdateMission(mission(2, 2, 2)); // the list's end: appended
    EXPECT_EQ(state->chapters[1]->missions.size(), 3u);

    // The next chapter is appended with its number, so that a sweep finds it.
    war().onUpdateMission(mission(3, 0, 0));
    // The new mission has no star, yet it is added. The rule that no star changes nothing applies
    // to missions already held, not to the one that opens a chapter.
    ASSERT_EQ(state->chapters.size(), 3u);
    EXPECT_EQ(state->chapters[2]->chapter, 3);
    ASSERT_EQ(state->chapters[2]->missions.size(), 1u);

    mark();
    auto sweep = base::make<player::SweepMissionRes>();
    sweep->chapter = 3;
    sweep->mission = 0;
    sweep->cd = 30;
    sweep->challenge = 7;
    war().onSweepMissionRes(sweep);
    // The reply is spread over three places: the attempts go into the mission, and the cooldown
    // into both the state and suZhanCD. It reaches the mission by the chapter number, which is why
    // the new chapter has to carry it.
    EXPECT_EQ(state->chapters[2]->missions[0]->challenge, 7);
    EXPECT_EQ(state->cd, 30);
    EXPECT_EQ(war().suZhanCD, 30);
    EXPECT_THAT(log(), ElementsAre("WarPage.updateAllCell"));
    EXPECT_EQ(sweepsShown(), 1u);
}

TEST_F(WarDataManagerTest, ChapterRepliesEditTheHeldChapterAndRedrawTheCampaignPage)
{
    // One chapter with two missions, so chapter 1 with missions 0 and 1 are the valid positions
    // for the replies below.
    const auto state = holding({{1, {3, 2}}});
    onBoard("WarPage");
    mark();

    auto eat = base::make<player::QuestChapterEat>();
    eat->chapter = 1;
    eat->eated = true;
    war().onUpdateChapterEat(eat);
    EXPECT_TRUE(state->chapters[0]->eated);
    auto refresh = base::make<player::QuestRefreshRes>();
    refresh->chapter = 1;
    refresh->mission = 1;
    // mission() leaves the challenge count at 0, so it is raised to 4 first; otherwise the reset
    // to 0 could not be seen. The cooldown of 50 below is there for the same reason.
    state->chapters[0]->missions[1]->challenge = 4;
    war().onRefreshMission(refresh);
    EXPECT_EQ(state->chapters[0]->missions[1]->challenge, 0);
    auto kill = base::make<player::KillSweepCdRes>();
    kill->cd = 0;
    state->cd = 50;
    war().onKillSweepCdRes(kill);
    EXPECT_EQ(state->cd, 0);
    EXPECT_THAT(log(),
                ElementsAre("showSystemNotice 恢复10点体力~", "WarPage.updateEated {\"chapter\":1,\"eated\":true}",
                            "WarPage.refreshQuest {\"chapter\":1,\"mission\":1}", "WarPage.updateAllCell"));

    // Positions the state does not hold change nothing and call nothing.
    mark();
    // The same records are sent again with positions one past the end. The eating notice still
    // appears because it does not wait for the chapter to be found, while the page is called for
    // neither reply.
    eat->chapter = 2;
    war().onUpdateChapterEat(eat);
    refresh->mission = 2;
    war().onRefreshMission(refresh);
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 恢复10点体力~"));

    auto chapter = base::make<player::QuestChapter>();
    chapter->chapter = 3; // past the end
    war().onUpdateChapter(chapter);
    // Chapters may be added one at a time: with one held, number 3 is dropped and number 2 is
    // appended.
    EXPECT_EQ(state->chapters.size(), 1u);
    chapter->chapter = 2; // the end: appended
    war().onUpdateChapter(chapter);
    ASSERT_EQ(state->chapters.size(), 2u);
    auto again = base::make<player::QuestChapter>();
    again->chapter = 1;
    war().onUpdateChapter(again);
    // A chapter already held is replaced by the new record as a whole and not merged with it, so
    // the missions of the old one go with it.
    EXPECT_EQ(state->chapters[0], again);
}

TEST_F(WarDataManagerTest, WithoutAStateOnlyTheEatNoticeSkipsAndTheSweepWindowStillOpens)
{
    onBoard("WarPage");
    mark();
    // No quest state was stored, so each of these replies has to return before it touches a
    // chapter. The empty log below covers the eating notice as well.
    war().onUpdateMission(mission(1, 0, 3));
    war().onUpdateChapter(base::make<player::QuestChapter>());
    war().onUpdateChapterEat(base::make<player::QuestChapterEat>());
    war().onRefreshMission(base::make<player::QuestRefreshRes>());
    war().onKillSweepCdRes(base::make<player::KillSweepCdRes>());
    auto sweep = base::make<player::SweepMissionRes>();
    sweep->chapter = 1;
    sweep->mission = 3;
    auto gain = base::make<player::MissionRes>();
    gain->weiwang = 12;
    gain->yinbi = 300;
    auto exp = base::make<player::RoleExpGain>();
    exp->role = 10010001;
    exp->exp = 40;
    gain->expGains.array.push_back(exp);
    // The second gain is left blank to show that a round without rewards still gets a row, with
    // zeros in it.
    sweep->gains.array = {gain, base::make<player::MissionRes>()};
    war().onSweepMissionRes(sweep);
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_EQ(sweepsShown(), 1u);
    EXPECT_EQ(war().suZhanCD, 0);

    const auto rows = war().getSuZhanResultInfo();
    // The "exp" column carries the reputation field weiwang, 12 here. The 40 points a role gained
    // are in the nested list duiYuanExp, checked below.
    EXPECT_THAT(column(rows, "exp"), ElementsAre("12", "0"));
    EXPECT_THAT(column(rows, "index"), ElementsAre("0", "1"));
    EXPECT_EQ(rows->data().at(0).get("duiYuanExp").length(), 1u);
    EXPECT_EQ(war().getSuZhanChapter(), "m3");
    // The manager keeps the reply itself, so editing it changes what is read next. Chapter 1 has
    // no mission 9, and the name is then empty, where mission 3 gave "m3".
    sweep->mission = 9;
    EXPECT_EQ(war().getSuZhanChapter(), "");
}

TEST_F(WarDataManagerTest, TheCollectionBook)
{
    auto hist = base::make<player::HistoryRes>();
    hist->id = 1;
    hist->others.array = {base::Value(22000001)};
    war().onHistoryData(hist);
    // The id of the reply becomes part of the storage key, so book 1 is found under "HistoryRes1"
    // and the hero book under "HistoryRes0".
    EXPECT_EQ(data()->getDataByType("HistoryRes1").asObject<player::HistoryRes>(), hist);

    const auto update = [](std::int32_t itemid, std::int32_t from) {
        auto item = base::make<player::HistoryItem>();
        item->itemid = itemid;
        item->from = from;
        war().onHistoryItemUpdate(item);
    };
    update(22000001, 0); // already met
    EXPECT_EQ(hist->others.size(), 1u);
    update(22000002, 0);
    update(22000001, 1); // owned now: moves to self
    update(22000001, 1);
    // Met items are in others and owned ones in self, and an item is in one of the two. Others
    // goes from 22000001 to 22000001 and 22000002, and then loses 22000001 when it is owned. The
    // repeated update adds no second copy.
    EXPECT_EQ(hist->others.toValue().toString(), "22000002");
    EXPECT_EQ(hist->self.toValue().toString(), "22000001");
    update(10010001, 1); // no hero book stored: nothing
    EXPECT_EQ(data()->getDataByType("HistoryRes0").isUndefined(), true);

    // The hero book asks for its record while it is missing; 80080798 is never listed (its
    // neighbour keeps its own state), 10010099 is listed like any other hero.
    mark();
    // The first call has nothing to show: it sends the query and returns an empty list. The rows
    // come from a later call, once onHistoryData has stored the reply.
    EXPECT_THAT(war().getWarBookData(0), IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("3/8"));
    auto heroes = base::make<player::HistoryRes>();
    heroes->others.array = {base::Value(10010001), base::Value(10010099), base::Value(80080798)};
    heroes->self.array = {base::Value(10010001), base::Value(80080798)};
    war().onHistoryData(heroes);
    const auto rows = war().getWarBookData(0);
    EXPECT_THAT(column(rows, "id"), ElementsAre("10010001", "10010002", "10010099", "80080799"));
    // Owned is 2, met is 1, and a hero in neither list has no value. 10010001 is in both lists and
    // counts as owned.
    EXPECT_THAT(column(rows, "show"), ElementsAre("2", "undefined", "1", "undefined"));
    EXPECT_THAT(war().getWarBookData(3), IsEmpty());
}

TEST_F(WarDataManagerTest, TheStageListOfAChapter)
{
    struct Case {
        const char* name;
        std::vector<Held> held;
        std::int32_t chapter;
        std::vector<std::string> states;
        std::vector<std::string> stars;
    };
    // State 1 is the title row, 2 a mission, 3 the reward and 4 a closing link. Missions past the
    // played ones show one with 0 stars, the next to play, and one more with -1. So chapter 1 with
    // two of its five missions passed lists four missions and leaves the fifth out.
    const Case cases[] = {
        {"two of five passed", {{1, {2, 3}}}, 1, {"1", "2", "2", "2", "2"}, {"undefined", "2", "3", "0", "-1"}},
        {"chapter 0 is chapter 1", {{1, {2, 3}}}, 0, {"1", "2", "2", "2", "2"}, {"undefined", "2", "3", "0", "-1"}},
        {"not held yet", {{1, {3, 3, 3, 3, 3}}}, 2, {"1", "2", "2"}, {"undefined", "0", "-1"}},
        {"all passed",
         {{1, {3, 3, 3, 3, 3}}, {2, {3, 1, 3}}},
         2,
         {"1", "2", "2", "2", "3", "4", "4"},
         {"undefined", "3", "1", "3", "undefined", "undefined", "undefined"}},
        {"reward taken",
         {{1, {3, 3, 3, 3, 3}}, {2, {3, 1, 3}, true}},
         2,
         {"1", "2", "2", "2", "4", "4"},
         {"undefined", "3", "1", "3", "undefined", "undefined"}},
        {"no Quest record", {{1, {3}}}, 4, {}, {}},
    };
    for (const auto& c : cases) {
        holding(c.held);
        const auto rows = war().getMissionListData(c.chapter, nullptr, 7);
        EXPECT_EQ(column(rows, "state"), c.states) << c.name;
        EXPECT_EQ(column(rows, "star"), c.stars) << c.name;
    }

    holding({{1, {2, 3}}});
    auto rows = war().getMissionListData(-3, nullptr, 7);
    EXPECT_EQ(rows[0].get("title").toString(), "第一章");
    // The boss level is limited to 0 to 2: the table's 0, 7, -1 and 1 become 0, 2, 0 and 1. The
    // background follows from it as "list_" with the level plus one, so level 2 takes list_3.
    EXPECT_THAT(column(rows, "bossLevel"), ElementsAre("undefined", "0", "2", "0", "1"));
    EXPECT_THAT(column(rows, "bg"), ElementsAre("title", "list_1", "list_3", "list_1", "list_2"));
    EXPECT_THAT(column(rows, "challengeTimes"), ElementsAre("undefined", "0", "0", "0", "undefined"));
    EXPECT_THAT(column(rows, "refreshCount"), ElementsAre("undefined", "0", "1", "0", "0"));
    // The last argument of getMissionListData is handed to the mission rows as poolid.
    EXPECT_EQ(rows[1].get("poolid").toInt(), 7);
    EXPECT_EQ(rows[1].get("chapter").toInt(), 1);

    // The reward can be eaten only with three stars on every mission.
    holding({{1, {3, 3, 3, 3, 3}}, {2, {3, 1, 3}}, {3, {3, 3, 3}}});
    rows = war().getMissionListData(2, nullptr, 7);
    // Row 0 is the title and rows 1 to 3 the missions, so the reward of a three-mission chapter is
    // row 4, with the story and the way on as rows 5 and 6. One mission of chapter 2 has a single
    // star, so the reward is shown but cannot be taken.
    EXPECT_EQ(rows[4].get("caneat").toBool(), false);
    rows = war().getMissionListData(3, nullptr, 7);
    EXPECT_EQ(rows[4].get("caneat").toBool(), true);
    EXPECT_EQ(rows[4].get("title").toString(), "全关卡三星评价可获\n拉面恢复10点体力");
    EXPECT_EQ(rows[5].get("flag").toString(), "story");
    EXPECT_EQ(rows[5].get("talkId").toInt(), 33);
    EXPECT_EQ(rows[6].get("flag").toString(), "goon");

    // Storing null takes the state away, which must give an empty list and not a chapter with
    // nothing passed.
    data()->saveClintData("ChapterData", nullptr);
    EXPECT_THAT(war().getMissionListData(1, nullptr, 7), IsEmpty());
}

TEST_F(WarDataManagerTest, TheChapterStripTheChapterToOpenAndTheBackgrounds)
{
    // The strip has one entry for each title in the table. Asked for chapter 3, it marks those
    // before it 2, the third itself 1 and those after it 3.
    EXPECT_THAT(column(war().getChapterListData(3, nullptr, 0), "state"), ElementsAre("2", "2", "1", "3", "3"));
    EXPECT_THAT(column(war().getChapterListData(3, nullptr, 0), "title"), ElementsAre("一", "二", "三", "四", "五"));

    struct Case {
        const char* name;
        std::vector<Held> held;
        std::int32_t index;
    };
    // The next chapter is given once the last held one has all its missions and the final one has
    // a star. Chapter 2 has a count of 3, so {3, 1, 2} leads to 3, while {3, 1} and {3, 1, 0} stay
    // at 2. Chapter 6 has no count, so it cannot be finished and is returned itself.
    const Case cases[] = {
        {"none", {}, 1},
        {"second finished", {{1, {3, 3, 3, 3, 3}}, {2, {3, 1, 2}}}, 3},
        {"second being played", {{1, {3, 3, 3, 3, 3}}, {2, {3, 1}}}, 2},
        {"second's last not passed", {{1, {3, 3, 3, 3, 3}}, {2, {3, 1, 0}}}, 2},
        {"no count for the chapter", {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}}, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(war().getRecentChapterIndex(holding(c.held)), c.index) << c.name;
    }
    EXPECT_EQ(war().getRecentChapterIndex(nullptr), 1);

    struct Bg {
        std::int32_t chapter;
        const char* id;
    };
    // The values sit at the edges of the ranges: the id jumps from 3 to 13 between chapters 17 and
    // 18, and 21 and 29 share 14. Chapters 0 and 30 lie just outside and give an empty id.
    for (const Bg b : {Bg{1, "1"}, Bg{17, "3"}, Bg{18, "13"}, Bg{21, "14"}, Bg{29, "14"}, Bg{0, ""}, Bg{30, ""}}) {
        EXPECT_EQ(war().getBgId(b.chapter), b.id) << b.chapter;
    }
}

} // namespace
} // namespace ui_test
