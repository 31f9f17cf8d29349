// The title information window and the upgrade notice over the content build's "ChengJiu" table
// and title atlases: the sections by kind of title, the condition of each type, the step and its
// momentum, the live countdown (paused, stopped, disposed); the titles manager's update of the
// stored team, the notice shown at once or queued by id, its badges and momentum, and its buttons.
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "qz/ui/displays/chenghao/ChengHaoManager.h"
#include "qz/ui/displays/chenghao/ChengHaoUpGrade.h"

#include "base/Date.h"
#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/TouchFixture.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoCell.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace ui_test {
namespace {

namespace player = qz::net::data::player;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::chenghao::ChengHaoCell;
using qz::ui::displays::chenghao::ChengHaoInfo;
using qz::ui::displays::chenghao::ChengHaoInfoWindow;
using qz::ui::displays::chenghao::ChengHaoManager;
using qz::ui::displays::chenghao::ChengHaoUpGrade;

// The real managers are installed, so a notice takes its full path: the titles manager receives a
// push, updates the stored team, then hands a window to the popup manager. Tests therefore push,
// call run(), and only then look for the window with openOf().
class ChengHaoWindowsTest : public TouchTest {
protected:
    static void SetUpTestSuite()
    {
        // The zone is process-wide and tzset() makes the C library read it again, so this happens
        // once, before any test formats a date. The "2014/3/5 9:7" expectation depends on it.
        setenv("TZ", "Asia/Shanghai", 1); // dates read in UTC+8
        tzset();
    }

    void SetUp() override
    {
        TouchTest::SetUp();
        // titles() and team() look up what this call installs, and the cast in titles() only
        // succeeds with the real titles manager in place.
        qz::ui::data::DataManagers::install(); // the real managers, the titles manager among them
        start();
        makeTouches();
    }

    static qz::ui::data::TeamDataManager& team()
    {
        auto* found = qz::ui::data::manager<qz::ui::data::TeamDataManager>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // The list record of a title of the table, held at `level` when level > 0.
    static std::shared_ptr<ChengHaoInfo> record(std::int32_t id, std::int32_t level)
    {
        // The state array imitates a team's held titles. At level 0 it stays empty, which makes
        // the title one that is not held; otherwise it has a single entry. The manager then builds
        // the list records from that state and the loop picks one by id.
        auto state = base::Value::array();
        if (level > 0) state.push(base::Value::object({{"id", id}, {"level", level}, {"available", true}}));
        for (const auto& info : team().getChengHaoInfo(state).elements()) {
            const auto found = qz::ui::displays::chenghao::infoOf(info);
            if (found->id == id) return found;
        }
        ADD_FAILURE() << "no title " << id;
        // ADD_FAILURE marks the test as failed but does not leave the function, so an empty record
        // is returned for the caller to work on.
        return base::make<ChengHaoInfo>();
    }

    std::shared_ptr<ChengHaoInfoWindow> window(const std::shared_ptr<ChengHaoInfo>& info)
    {
        // The window goes through the popup manager, and run() follows before it is returned, so
        // callers can read its fields straight away.
        auto made = base::make<ChengHaoInfoWindow>(info);
        QZPopUpManager::addPopUp(made, true);
        run();
        return made;
    }

    static std::shared_ptr<player::ChengJiuInfo> push(std::int32_t id, std::int32_t level, std::int32_t lastLevel)
    {
        // level is the new level and lastLevel the one before it. The times 1000 and 2000 differ
        // on purpose from the 77 and 88 of storeTeam(), so a test can tell whether the stored
        // times were kept or overwritten.
        auto info = base::make<player::ChengJiuInfo>();
        info->id = id;
        info->level = level;
        info->lastLevel = lastLevel;
        info->available = true;
        info->lastUpdateTime = 1000;
        info->left = 2000;
        return info;
    }

    bool traced(std::size_t from, const std::string& part) const
    {
        // Only traces from index `from` on are searched. A caller takes traces.size() before the
        // step it checks, so lines written earlier cannot satisfy it.
        for (std::size_t i = from; i < traces.size(); ++i) {
            if (traces[i].find(part) != std::string::npos) return true;
        }
        return false;
    }

    static ChengHaoManager& titles()
    {
        auto* found = dynamic_cast<ChengHaoManager*>(handle().data()->chengHaoData.get());
        EXPECT_NE(found, nullptr) << "the titles manager is installed";
        return *found;
    }

    // A stored team holding one state of the title 102.
    static std::shared_ptr<player::TeamRes> storeTeam()
    {
        // The object saved under TEAM_RES is also the one returned, so tests see the manager's
        // changes to the stored team through this pointer without loading it again.
        auto res = base::make<player::TeamRes>();
        auto held = base::make<player::ChengJiuInfo>();
        held->id = 102;
        held->level = 1;
        held->lastLevel = 0;
        held->lastUpdateTime = 77;
        held->left = 88;
        res->chengJiu.array.push_back(held);
        qz::ui::data::ManagerSupport::save(qz::game::dataCenter::ClientDataType::TEAM_RES, base::Value(res));
        return res;
    }
};

TEST_F(ChengHaoWindowsTest, SectionsByKindOfTitle)
{
    auto obtained = record(1002, 1);
    // NaN stands for a title with no remaining time to count, which makes the window show when it
    // was obtained instead.
    obtained->left = base::NaN;
    // The month counts from zero, so 2 is March. 01:07 UTC is 09:07 in UTC+8, and the window
    // writes hours and minutes without padding: "9:7".
    obtained->lastUpdateTime = base::Date::utc(2014, 2, 5, 1, 7, 3, 45);
    auto lapsed = record(1002, 1);
    // A remaining time of 0 is neither a countdown nor a date to show, so the first heading and
    // its content are both expected empty.
    lapsed->left = 0;
    const struct {
        const char* what;
        std::shared_ptr<ChengHaoInfo> info;
        const char *a, *content, *b, *condition, *d, *step, *held;
    } cases[] = {
        // 101: QUEST, steps 5, 10, 15, 22 at rate 5.
        {"permanent at its top", record(101, 4), "时效", "永久", "升级条件", "成就已达到最高等级", "升级后气势", "+20",
         "已获得"},
        {"permanent, next step", record(101, 1), "时效", "永久", "升级条件", "通关寒潭谷-冰面刺客", "升级后气势", "+10",
         "已获得"},
        {"not held", record(101, 0), "时效", "永久", "升级条件", "通关竹林小道-山贼头目", "升级后气势", "+5", "未获得"},
        // 1002: WITH_RENJIEWAR, one step of 2 at 0.08.
        {"obtained at", obtained, "获得时间", "2014/3/5 9:7", "获得条件", "忍界大战排行达到2名", "获得后气势", "+8%",
         "已获得"},
        {"neither time", lapsed, "", "", "获得条件", "忍界大战排行达到2名", "获得后气势", "+8%", "已获得"},
    };
    // The momentum is the rate times the step shown. For title 101 at rate 5, level 1 shows the
    // next step, 5 x 2 = +10; level 0 shows the first, +5; level 4 is the top and keeps its own, 5
    // x 4 = +20.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto w = window(c.info);
        ASSERT_TRUE(w->content1());
        EXPECT_EQ(w->titleField()->text(), "成就信息");
        EXPECT_EQ(w->headingA()->text(), c.a);
        EXPECT_EQ(w->content1()->text(), c.content);
        EXPECT_EQ(w->headingB()->text(), c.b);
        EXPECT_EQ(w->conditionField()->text(), c.condition);
        EXPECT_EQ(w->headingD()->text(), c.d);
        EXPECT_EQ(w->stepLabel()->text(), c.step);
        EXPECT_EQ(w->holdField()->text(), c.held);
        // None of these rows has time running: permanent titles, a NaN and a 0 must all leave the
        // countdown off.
        EXPECT_FALSE(w->counting());
        // Each row starts with no window open, so nothing from the previous one is left on the
        // stage.
        closeAll();
    }
}

TEST_F(ChengHaoWindowsTest, EachConditionTypeReadsItsRequirement)
{
    // A quest requirement is looked up by its number, and one with no name, such as 30, is printed
    // as it stands. The pair 5 and 6 marks the edge where a single rank turns into the range
    // "6-20". An unknown type gives an empty text.
    const struct {
        const char *type, *need, *text;
    } cases[] = {
        {"QUEST", "5", "通关竹林小道-山贼头目"},
        {"QUEST", "22", "通关终焉之塔-黑衣首领"},
        {"QUEST", "30", "通关30"},
        {"VIP", "40", "等级达到40级"},
        {"PK", "10", "竞技历史最高排名达到10名"},
        {"RENJIEWAR", "50", "参与忍界大战的次数达到50次"},
        {"WORLDBOSS", "50", "参与寇野来袭的次数达到50次"},
        {"SKILLMERGE", "100", "合成忍术次数达到100次"},
        {"FRIEND", "20", "好友数量达到20人"},
        {"WITH_RENJIEWAR", "5", "忍界大战排行达到5名"},
        {"WITH_RENJIEWAR", "6", "忍界大战排行达到6-20名"},
        {"WITH_WORLDBOSS", "3", "寇野来袭排行达到3名"},
        {"LASTHIT", "1", "寇野来袭最终击杀者"},
        {"WORLD_WAR", "8", "跨服竞技昨天排名达到8名"},
        {"OTHER", "8", ""},
        {"VIP", "", "等级达到级"}, // a requirement the row lacks
    };
    for (const auto& c : cases) EXPECT_EQ(ChengHaoInfoWindow::conditionText(c.type, c.need), c.text) << c.type;
    // The type decides the format. VIP and the WITH_ types are fractions shown as percentages,
    // 0.02 x 3 = +6%, while QUEST is a plain number, 2.5 x 3 = +7.5.
    EXPECT_EQ(ChengHaoInfoWindow::stepMomentum("VIP", 0.02, 3), "+6%");
    EXPECT_EQ(ChengHaoInfoWindow::stepMomentum("WITH_WORLDBOSS", 0.05, 1), "+5%");
    EXPECT_EQ(ChengHaoInfoWindow::stepMomentum("QUEST", 2.5, 3), "+7.5");
    EXPECT_EQ(ChengHaoInfoWindow::stepMomentum("QUEST", 5, 0), "+0"); // no steps: idx 0
}

TEST_F(ChengHaoWindowsTest, NoStepsAndNoDescription)
{
    auto info = record(101, 2);
    // Without a list of requirements there is no step to pick, so the index is 0 and the momentum
    // reads "+0" even though the title is held at level 2.
    info->levelNeed = nullptr;
    info->desc = "";
    const auto w = window(info);
    EXPECT_EQ(w->stepLabel()->text(), "+0");
    EXPECT_EQ(w->description()->text(), "");
    closeAll();
    // The same title from a fresh record still has its text, which shows that the edits above
    // touched one record and not the table.
    const auto described = window(record(101, 2));
    EXPECT_EQ(described->description()->text(), "通关剧情章节，队伍气势提升。");
}

TEST_F(ChengHaoWindowsTest, CountdownStepsASecondAndStopsAtZero)
{
    auto info = record(1002, 1);
    // The time left is in milliseconds and is shown in whole seconds rounded down: 5400 reads as 5
    // seconds, and 4400 after one tick as 4.
    info->left = 5400;
    const auto w = window(info);
    EXPECT_EQ(w->headingA()->text(), "时效");
    EXPECT_EQ(w->content1()->text(), "00:00:05");
    EXPECT_TRUE(w->counting());
    wait(1000);
    EXPECT_EQ(w->content1()->text(), "00:00:04");
    EXPECT_DOUBLE_EQ(info->left, 4400) << "the record follows";
    clock->advance(60000); // paused: one step takes many seconds, never below 0
    // The tick subtracts the time that really passed, not a fixed second. 4400 less more than
    // 60000 would be negative, so it is held at 0, and reaching 0 ends the countdown.
    wait(1000);
    EXPECT_EQ(w->content1()->text(), "00:00:00");
    EXPECT_DOUBLE_EQ(info->left, 0);
    EXPECT_FALSE(w->counting());

    auto again = record(1002, 1);
    again->left = 9000;
    const auto w2 = window(again);
    EXPECT_TRUE(w2->counting());
    // Plenty of time is left here, so only dispose() can have stopped the countdown. A timer that
    // outlived it would tick on a disposed window.
    w2->dispose();
    EXPECT_FALSE(w2->counting()) << "disposed mid-countdown";
}

TEST_F(ChengHaoWindowsTest, OkClosesTheWindow)
{
    const auto w = window(record(101, 1));
    // The test's own pointer keeps the window alive after the popup manager lets go of it, so
    // disposed() can still be read.
    tap(*w->okButton());
    EXPECT_TRUE(w->disposed());
    EXPECT_EQ(openOf<ChengHaoInfoWindow>(), nullptr);
}

TEST_F(ChengHaoWindowsTest, APushUpdatesTheStoredTeamAndShowsTheNotice)
{
    const auto res = storeTeam();
    titles().showChengHaoUpGrade(push(102, 3, 2));
    // The title is already held, so its entry is changed in place and the list does not grow.
    ASSERT_EQ(res->chengJiu.size(), 1u);
    const auto& held = res->chengJiu[0];
    EXPECT_EQ(held->level, 3);
    EXPECT_EQ(held->lastLevel, 2);
    EXPECT_TRUE(held->available);
    EXPECT_DOUBLE_EQ(held->lastUpdateTime, 77) << "kept";
    EXPECT_DOUBLE_EQ(held->left, 88) << "kept";
    run();
    const auto notice = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->titleField()->text(), "恭喜队长成就升级");
    EXPECT_EQ(notice->desc()->text(), "声名鹊起 3级");
    EXPECT_EQ(notice->shiqiLabel()->text(), "+6%") << "0.02 at level 3";
    // The notice works on the pushed record with its own time, 1000, while the stored entry keeps
    // 77.
    EXPECT_EQ(notice->data()->lastUpdateTime, 1000);

    titles().showChengHaoUpGrade(push(106, 1, 0)); // not held: appended, as pushed
    ASSERT_EQ(res->chengJiu.size(), 2u);
    EXPECT_EQ(res->chengJiu[1]->id, 106);
    // The list records are built again from the changed team, which is the route the team page
    // takes, so the appended title must come out as held.
    const base::Value infos = team().getChengHaoInfo(res->chengJiu.toValue());
    for (const auto& info : infos.elements()) {
        const auto i = qz::ui::displays::chenghao::infoOf(info);
        if (i->id == 106) {
            EXPECT_TRUE(i->owen) << "the team page shows it held";
        }
    }
}

TEST_F(ChengHaoWindowsTest, NoticesOpenAtOnceOrQueueByTitle)
{
    storeTeam();
    const struct {
        std::int32_t id;
        // The queued ids do not form a range: 102 opens at once although 101 and 103 to 105 wait.
        bool queued;
    } cases[] = {{101, true},  {103, true},  {104, true},   {105, true},  {102, false},
                 {106, false}, {107, false}, {1002, false}, {1011, false}};
    for (const auto& c : cases) EXPECT_EQ(ChengHaoManager::queued(c.id), c.queued) << c.id;

    titles().showChengHaoUpGrade(push(1002, 2, 1));
    run();
    ASSERT_TRUE(openOf<ChengHaoUpGrade>()) << "1002 at once";
    closeAll();

    titles().showChengHaoUpGrade(push(101, 2, 1));
    titles().showChengHaoUpGrade(push(103, 1, 0));
    // run() alone must not open a queued notice. Both stay in the delay list until popDelay() is
    // called.
    run();
    EXPECT_EQ(openOf<ChengHaoUpGrade>(), nullptr);
    ASSERT_EQ(QZPopUpManager::delayPopWindow().size(), 2u);
    QZPopUpManager::popDelay();
    run();
    const auto first = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data()->id, 103) << "the later first";
}

TEST_F(ChengHaoWindowsTest, TheNoticesBadgesAndMomentum)
{
    storeTeam();
    // regionOf() names a texture by searching an atlas, so it needs the very atlas that the notice
    // draws from.
    const auto atlasOf = [](const ChengHaoUpGrade& n) { return n.getAtlas(ChengHaoUpGrade::ATLAS); };

    // The badge before takes the pushed lastLevel, 0, and the badge after takes the level, 2. That
    // is why their texts and frames differ within one notice.
    titles().showChengHaoUpGrade(push(1007, 2, 0)); // a rank title, newly obtained
    run();
    auto notice = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(notice && notice->before() && notice->after());
    EXPECT_EQ(regionOf(notice->before()->frame().get(), atlasOf(*notice)), "level_bg_1");
    EXPECT_EQ(notice->before()->levelText()->text(), "0");
    EXPECT_EQ(notice->before()->rankOverlay(), nullptr) << "level badges, not rank badges";
    EXPECT_EQ(regionOf(notice->after()->frame().get(), atlasOf(*notice)), "level_bg_2");
    EXPECT_EQ(regionOf(notice->after()->icon().get(), atlasOf(*notice)), "ChengJiu_1007_icon");
    closeAll();

    const struct {
        std::int32_t id, level;
        const char* momentum;
    } cases[] = {{1004, 3, "+15%"}, {101, 3, "+15"}};
    for (const auto& c : cases) {
        titles().showChengHaoUpGrade(push(c.id, c.level, 1));
        // Title 101 waits in the queue and needs this call, while 1004 is already open and leaves
        // the queue empty. Calling it for both keeps the loop uniform.
        QZPopUpManager::popDelay();
        run();
        notice = openOf<ChengHaoUpGrade>();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->shiqiLabel()->text(), c.momentum) << c.id;
        // The record's addRate holds the same text as the label but without the plus sign, so
        // substr(1) drops that sign.
        EXPECT_EQ(notice->data()->addRate.toString(), std::string(c.momentum).substr(1));
        closeAll();
    }
}

TEST_F(ChengHaoWindowsTest, OkClosesTheNoticeAndViewOpensTheWindow)
{
    storeTeam();
    titles().showChengHaoUpGrade(push(102, 2, 1));
    run();
    auto notice = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(notice);
    tap(*notice->okButton());
    EXPECT_TRUE(notice->disposed());
    EXPECT_EQ(openOf<ChengHaoInfoWindow>(), nullptr);

    titles().showChengHaoUpGrade(push(102, 3, 2));
    run();
    notice = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(notice);
    // Viewing closes the notice and opens the information window on the same record object. The
    // local pointer keeps the notice's data readable for the comparison below.
    tap(*notice->viewButton());
    EXPECT_TRUE(notice->disposed());
    const auto w = openOf<ChengHaoInfoWindow>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data(), notice->data());
    EXPECT_EQ(w->stepLabel()->text(), "+8%") << "0.02 x 100 x 4, the step after level 3";
}

TEST_F(ChengHaoWindowsTest, WithoutATeamOrARowTheRulesGiveWay)
{
    // One mark covers both halves of the test, so the two traces checked at the end may come from
    // either push.
    const std::size_t from = traces.size();
    titles().showChengHaoUpGrade(push(102, 2, 1)); // nothing stored
    run();
    EXPECT_TRUE(openOf<ChengHaoUpGrade>()) << "the notice still opens";
    EXPECT_TRUE(qz::ui::data::ManagerSupport::storedValue("teamRes").isUndefined()) << "nothing stored";
    closeAll();

    const auto res = storeTeam();
    // The stored list is updated before the table row is looked up. An id without a row therefore
    // still adds an entry, but no notice is opened or queued.
    titles().showChengHaoUpGrade(push(12, 1, 0)); // no such row
    run();
    EXPECT_EQ(openOf<ChengHaoUpGrade>(), nullptr);
    EXPECT_TRUE(QZPopUpManager::delayPopWindow().empty());
    ASSERT_EQ(res->chengJiu.size(), 2u) << "the list is still updated";
    EXPECT_TRUE(traced(from, "no team stored for the title 102"));
    EXPECT_TRUE(traced(from, "no title 12 in the table"));
}

TEST_F(ChengHaoWindowsTest, TheStandInsPushReachesTheNotice)
{
    storeTeam();
    // The client has to exist before the messages below can be dispatched to it.
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    const tools::standin::Fixtures fixtures({std::filesystem::path(QZ_CONTENT_DIR) / "standin",
                                             std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
    tools::standin::GameModules modules(fixtures);
    const auto reply = modules.answerHttp(31, 2, "127.0.0.1", 1);
    ASSERT_TRUE(reply.error.empty()) << reply.error;
    // The body is an array of messages. Each goes through the client's dispatch as an incoming one
    // would, so decoding and routing are tested together with the notice.
    base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
        qz::game::GameClient::inst().client()->dispatchMessage(message);
    });
    run();
    const auto notice = openOf<ChengHaoUpGrade>();
    ASSERT_TRUE(notice);
    // Title 1002 is not one of the queued ids, so the notice is open after run() with no
    // popDelay().
    EXPECT_EQ(notice->data()->id, 1002);
    EXPECT_EQ(notice->desc()->text(), "大战亚军 2级");
}

} // namespace
} // namespace ui_test
