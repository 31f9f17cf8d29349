// The guild data helpers: the event line (age and sentence by type), post names, the level table,
// the five list builders (row fields, orders, null and odd sources, records and plain objects
// alike) and the event row.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::FamilyEventsInfoRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace banghui = qz::net::data::banghui;

// Fixture for the guild helpers. Each test compares whole strings or whole row columns, so a
// renamed field, a changed order or a moved separator fails at once.
class FamilyDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        // Both tables are written into the storage directory before start(), so the managers come
        // up with them already in place; the level test depends on their rows.
        ManagerTest::SetUp();
        putContentTable(tmp / "storage", "Banghui");
        putContentTable(tmp / "storage", "Role");
        start();
    }
    // Dereferences the installed manager unchecked, so it may be called only after SetUp has run
    // start().
    static FamilyDataManager& family() { return *qz::ui::data::manager<FamilyDataManager>(); }
    static base::Value json(const char* text) { return base::Json::parse(text); }
    // Builds an event record, with seconds as its age. The names are optional so that a test can
    // pass std::nullopt for a null name; the defaults let the other tests vary only type, value
    // and age.
    static base::Value event(std::int32_t type, std::int32_t value, std::int32_t seconds,
                             std::optional<std::string> member = "鸣人", std::optional<std::string> other = "佐助")
    {
        auto e = base::make<banghui::BangEvent>();
        e->type = type;
        e->value = value;
        e->seconds = seconds;
        e->memberName = std::move(member);
        e->otherName = std::move(other);
        return e;
    }
};

TEST_F(FamilyDataManagerTest, InstalledWithNothingSet)
{
    // An ASSERT rather than an EXPECT: family() below would dereference the null pointer if the
    // manager were not installed.
    ASSERT_NE(qz::ui::data::manager<FamilyDataManager>(), nullptr);
    EXPECT_EQ(family().myRank, 0);
    EXPECT_EQ(family().curNotice, "");
    EXPECT_EQ(family().fenpeiNum, 0);
    EXPECT_EQ(family().baoxiangNum, 0);
}

TEST_F(FamilyDataManagerTest, AgesAtEachBoundary)
{
    // Pairs on either side of each unit change at 60, 3600 and 86400 seconds. Units are cut, not
    // rounded: 3599 / 60 gives 59 minutes, 86399 / 3600 gives 23 hours and 200000 / 86400 gives 2
    // days. A negative age reads like a fresh one.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "刚刚"},         {59, "刚刚"},     {60, "1分钟前"}, {3599, "59分钟前"}, {3600, "1小时前"},
        {86399, "23小时前"}, {86400, "1天前"}, {-5, "刚刚"},    {200000, "2天前"},
    };
    for (const auto& [seconds, age] : cases) {
        // Type 5 uses only the member's name, so just the part after "&&" varies here. The event
        // row splits the line at that mark.
        EXPECT_EQ(FamilyDataManager::getFamilyEventStr(event(5, 0, seconds)), std::string("鸣人 加入了本家族&&") + age)
            << seconds;
    }
}

TEST_F(FamilyDataManagerTest, SentenceOfEachType)
{
    struct Case {
        std::int32_t type;
        std::int32_t value;
        const char* sentence;
    };
    // Types 1 and 2 share one sentence. Type 7 is chosen by its value: 0 a draw, 1 a win, and -1
    // has no sentence. Types 0, 9 and -1 are unknown and give empty text. Spaces count too: type 3
    // has none after the name, types 4 to 6 have one.
    const Case cases[] = {
        {1, 30, "鸣人 建设了家族，家族经验增加30"},
        {2, 30, "鸣人 建设了家族，家族经验增加30"},
        {3, 0, "鸣人报名了闯关"},
        {4, 2, "鸣人 使用了2个闯关令"},
        {5, 0, "鸣人 加入了本家族"},
        {6, 0, "鸣人 退出了本家族"},
        {7, 0, "鸣人 在猜拳中和 佐助 平局"},
        {7, 1, "鸣人 在猜拳中赢了 佐助 获得奖励"},
        {7, -1, ""},
        {8, 3, "族长给 鸣人 分配了3个闯关宝箱"},
        {0, 5, ""},
        {9, 5, ""},
        {-1, 5, ""},
    };
    for (const auto& c : cases) {
        // At 30 seconds the age stays in its lowest step, and an empty sentence still carries the
        // separator and the age.
        EXPECT_EQ(FamilyDataManager::getFamilyEventStr(event(c.type, c.value, 30)), std::string(c.sentence) + "&&刚刚")
            << c.type << " " << c.value;
    }
    // A null name reads as empty text; a plain object reads like the record.
    EXPECT_EQ(FamilyDataManager::getFamilyEventStr(event(7, 0, 60, std::nullopt, std::nullopt)),
              " 在猜拳中和  平局&&1分钟前");
    // otherName is absent here and type 4 does not need it; 7200 / 3600 gives the 2 hours.
    EXPECT_EQ(FamilyDataManager::getFamilyEventStr(
                  json(R"({"type": 4, "value": 7, "memberName": "卡卡西", "seconds": 7200})")),
              "卡卡西 使用了7个闯关令&&2小时前");
    // A null event reads as one of no known type and age 0: no sentence, but still separator and
    // age.
    EXPECT_EQ(FamilyDataManager::getFamilyEventStr(nullptr), "&&刚刚");
}

TEST_F(FamilyDataManagerTest, PostNames)
{
    // Runs parallel to posts below, entry by entry. Posts 0 to 4 have names; 5 and -1 lie outside
    // and give empty text instead of failing.
    const char* names[] = {"见习成员", "族长", "副族长", "精英", "普通成员", "", ""};
    const std::int32_t posts[] = {0, 1, 2, 3, 4, 5, -1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(FamilyDataManager::getFamilyMemberPost(posts[i]), names[i]) << posts[i];
}

TEST_F(FamilyDataManagerTest, LevelInfoFromTheTableAndZerosOutsideIt)
{
    const auto three = FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(3);
    EXPECT_EQ(three.exp, 4000);
    EXPECT_EQ(three.maxMemmber, 30);
    // One below, one above and one negative level: each gives a zeroed record, so callers need no
    // range check of their own.
    for (const std::int32_t level : {0, 11, -1}) {
        const auto none = FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(level);
        EXPECT_EQ(none.exp, 0) << level;
        EXPECT_EQ(none.maxMemmber, 0) << level;
    }
}

TEST_F(FamilyDataManagerTest, RankAndInfoRowsCopyTheirFields)
{
    // The numbers all differ, so two swapped fields would show. applied and notice are set as
    // well, to prove that they do not get into the row.
    auto guild = base::make<banghui::Banghui>();
    guild->banghui_id = 7;
    guild->rank = 2;
    guild->level = 3;
    guild->name = "木叶";
    guild->leader_name = "纲手";
    guild->memberCount = 12;
    guild->leader_server_id = 4;
    guild->leader_player_id = 99;
    guild->applied = 1;
    guild->notice = "n";
    const auto ranks = family().getFamilyRankList(nullptr, base::Value::array({guild}));
    ASSERT_EQ(ranks->length(), 1);
    // The expected text pins key names and key order: name becomes familyname, leader_name
    // zuzhangname and memberCount renshu. atlas is null because nullptr was passed for it.
    EXPECT_EQ(base::Json::stringify(qz::ui::data::ManagerSupport::plain(ranks->getItemAt(0))).value_or(""),
              R"({"atlas":null,"rank":2,"familyname":"木叶","zuzhangname":"纲手","level":3,"renshu":12,"banghui_id":7,)"
              R"("leader_server_id":4,"leader_player_id":99})");

    // The source's rank is the post and its arena_rank is what the row calls rank. The first
    // member gives post 1 and rank 8; the second has post 6, which has no name, and no arena_rank,
    // which reads as 0.
    const auto info = family().getFamilyInfoList(
        nullptr,
        json(R"([{"name": "甲", "rank": 1, "level": 40, "arena_rank": 8}, {"name": null, "rank": 6, "level": 2}])"));
    EXPECT_THAT(column(info, "index"), ElementsAre("0", "1"));
    EXPECT_THAT(column(info, "membername"), ElementsAre("甲", ""));
    EXPECT_THAT(column(info, "zhiwu"), ElementsAre("族长", ""));
    EXPECT_THAT(column(info, "rank"), ElementsAre("8", "0")) << "the arena rank";
}

TEST_F(FamilyDataManagerTest, ApplicantsByLevelAndByRankOnlyWithThatKey)
{
    // Levels and ranks both contain ties, to show what decides between equals: b and d share level
    // 10, a and c share rank 5.
    const base::Value applicants = json(R"([
        {"name": "a", "level": 30, "arena_rank": 5, "server_id": 1, "player_id": 1},
        {"name": "b", "level": 10, "arena_rank": 9, "server_id": 1, "player_id": 2},
        {"name": "c", "level": 20, "arena_rank": 5, "server_id": 1, "player_id": 3},
        {"name": "d", "level": 10, "arena_rank": 1, "server_id": 2, "player_id": 4}])");
    EXPECT_THAT(column(family().getFamilyShenQingList(nullptr, applicants, "level"), "sname"),
                ElementsAre("b", "d", "c", "a"));
    // A key other than "rank" falls back to the level order, lowest first, with b before d as in
    // the source.
    EXPECT_THAT(column(family().getFamilyShenQingList(nullptr, applicants, "other"), "sname"),
                ElementsAre("b", "d", "c", "a"));
    // The rank order is laid over the level order. c (level 20) comes before a (level 30) at rank
    // 5, although a stands first in the source; sorting the source by rank alone would swap them.
    const auto byRank = family().getFamilyShenQingList(nullptr, applicants, "rank");
    EXPECT_THAT(column(byRank, "sname"), ElementsAre("d", "c", "a", "b")) << "equal ranks keep the level order";
    EXPECT_THAT(column(byRank, "rank"), ElementsAre("1", "5", "5", "9"));
    EXPECT_THAT(column(byRank, "player_id"), ElementsAre("4", "3", "1", "2"));
}

TEST_F(FamilyDataManagerTest, MembersByLastLoginLevelAndPost)
{
    // The five members differ so that each sort key decides once: b by its later login, c by its
    // higher level, d by its lower post number. a and e are equal throughout and keep their source
    // order.
    auto list = base::make<banghui::BanghuiMemberList>();
    const auto add = [&](const char* name, std::int32_t login, std::int32_t level, std::int32_t rank) {
        auto m = base::make<banghui::BanghuiMember>();
        m->name = name;
        m->last_login = login;
        m->level = level;
        m->rank = rank;
        m->total_contrib = 5;
        list->members.array.push_back(m);
    };
    add("a", 100, 20, 4);
    add("b", 300, 20, 4);
    add("c", 100, 30, 4);
    add("d", 100, 20, 1);
    add("e", 100, 20, 4);
    const auto rows = family().getMemberInfo(list, nullptr, 3);
    EXPECT_THAT(column(rows, "name"), ElementsAre("b", "c", "d", "a", "e"));
    // poolid is the third argument, repeated on every row.
    EXPECT_THAT(column(rows, "poolid"), ElementsAre("3", "3", "3", "3", "3"));
    EXPECT_THAT(column(rows, "total_contrib"), ElementsAre("5", "5", "5", "5", "5"));
    EXPECT_EQ(family().getMemberInfo(nullptr, nullptr, 3)->length(), 0);
}

TEST_F(FamilyDataManagerTest, EventRowsAndOddSources)
{
    // The second event has no sentence but still makes a row, so rows and events stay one to one.
    // The last argument is copied into each row as zhanji.
    const auto rows = family().getEventsInfoList(nullptr, base::Value::array({event(5, 0, 0), event(7, -1, 60)}), 1);
    EXPECT_THAT(column(rows, "text"), ElementsAre("鸣人 加入了本家族&&刚刚", "&&1分钟前"));
    EXPECT_THAT(column(rows, "zhanji"), ElementsAre("1", "1"));
    // Sources that are no list, and a list whose entries are no records. The loop checks only that
    // no builder throws; the length for a plain object is checked after it.
    for (const char* odd : {"null", "5", R"({"a": 1})", R"("x")", R"([null, 3, "x", []])"}) {
        const base::Value source = json(odd);
        EXPECT_NO_THROW({
            family().getEventsInfoList(nullptr, source, 0);
            family().getFamilyRankList(nullptr, source);
            family().getFamilyInfoList(nullptr, source);
            family().getFamilyShenQingList(nullptr, source, "rank");
            family().getMemberInfo(base::Value::object({{"members", source}}), nullptr, 0);
        }) << odd;
    }
    EXPECT_EQ(family().getEventsInfoList(nullptr, json(R"({"a": 1})"), 0)->length(), 0);
}

TEST_F(FamilyDataManagerTest, EventRowByItsZhanji)
{
    const double u = Constants::uiScale();
    struct Case {
        std::int32_t zhanji;
        std::uint32_t colour;
        double x;
        double width;
    };
    // The zhanji flag picks the look: 1 gives black text at 2 units in a row 60 units narrower
    // than the stage, 0 gives near-white text at 10 units in a row of full stage width.
    const Case cases[] = {
        {1, 0x000000, 2 * u, Constants::StageWidth - 60 * u},
        {0, 0xFFFFFE, 10 * u, double(Constants::StageWidth)},
    };
    for (const auto& c : cases) {
        auto row = base::make<FamilyEventsInfoRender>();
        // The height must be known without data and before a frame has run.
        EXPECT_DOUBLE_EQ(row->height(), 45 * u) << "before the first row";
        row->setData(base::Value::object({{"text", "鸣人 加入了本家族&&3天前"}, {"zhanji", c.zhanji}}));
        game->addChild(row);
        frame();
        ASSERT_TRUE(row->infoTf() && row->timeTf());
        EXPECT_EQ(row->infoTf()->text(), "鸣人 加入了本家族");
        EXPECT_EQ(row->timeTf()->text(), "3天前");
        EXPECT_EQ(row->infoTf()->color(), c.colour);
        EXPECT_DOUBLE_EQ(row->infoTf()->x(), c.x);
        EXPECT_DOUBLE_EQ(row->width(), c.width);
        // The age starts at 10 units plus the sentence's width, whatever the sentence's own x.
        // With zhanji 0 it follows directly; with zhanji 1, where the sentence starts at 2 units,
        // a gap of 8 remains.
        EXPECT_DOUBLE_EQ(row->timeTf()->x(), 10 * u + row->infoTf()->width());
        EXPECT_TRUE(row->isFlattened());
        row->setData(nullptr);
        EXPECT_EQ(row->infoTf()->text(), "鸣人 加入了本家族") << "a null row changes nothing";
        // Without "&&" the whole text is the sentence, and the age of the previous data must be
        // cleared, not left standing.
        row->setData(base::Value::object({{"text", "无分隔"}, {"zhanji", c.zhanji}}));
        EXPECT_EQ(row->infoTf()->text(), "无分隔");
        EXPECT_EQ(row->timeTf()->text(), "");
        // Takes the row off the stage before the next case adds its own.
        row->removeFromParent(true);
    }
}

} // namespace
} // namespace ui_test
