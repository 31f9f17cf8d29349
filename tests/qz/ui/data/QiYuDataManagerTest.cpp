// The events hub data manager: the level-prize claim, the wish over fake effects, the daily
// adventure's notices and prize windows, tutoring, prize lists, and the rows of the events page
// and the event battle page from their table of conditions.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "platform/Timers.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/EffectSetFixture.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/qiyu/XuYuanResultWindow.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
namespace huodong = qz::net::data::huodong;
namespace managers = qz::game::dataCenter::managers;

constexpr std::int32_t GRADE_1 = 10000001; // "apt" 1 in the fixture's "Role"
constexpr std::int32_t GRADE_2 = 10000002;

// The fragment manager's pages, as the hub takes them.
class Fragments final : public base::Object, public managers::ICanJuanDataManager {
public:
    std::int32_t overTime() const override { return 0; }
    void setOverTime(std::int32_t) override {}
    void onCanjuanList(const managers::Rec<managers::canjuan::CanjuanBag>&) override {}
    void onCanjuanOwnerList(const managers::Rec<managers::canjuan::CanjuanOwnerList>&) override {}
    void onCanjuanMergeRes(const managers::Rec<managers::canjuan::CanjuanMergeRes>&) override {}
    void onCanjuanRobberyRes(const managers::Rec<managers::canjuan::CanjuanRobRes>&, std::int32_t) override {}
    void onCanjuanSingleSkillData(const managers::Rec<managers::canjuan::CanjuanSkill>&) override {}
    std::int32_t selectSkillId() const override { return 0; }
    void setSelectSkillId(std::int32_t) override {}
    void requestCanjuanOwnerQueryBySkillID(std::int32_t) override {}
    void requestCanjuanRobbery(std::int32_t, std::int32_t, std::int32_t) override {}
    // A null bag gives a null value. Any other bag gives the same two rows whatever it holds,
    // which is where the two "canjuan" rows of the events page test come from.
    base::Value getCanJuanList(const managers::Rec<managers::canjuan::CanjuanBag>& bag) override
    {
        if (!bag) return nullptr;
        return base::Value::array({base::Value::object({{"type", "canjuan"}, {"pageid", 0}}),
                                   base::Value::object({{"type", "canjuan"}, {"pageid", 1}})});
    }
};

// Each test starts with a level 1 player, small tables and fake effects. Replies are handed to the
// hub directly, and the results are read from the log, the stored records and the open windows.
class QiYuDataManagerTest : public ManagerTest {
protected:
    // The open item information window, when there is one.
    static std::shared_ptr<qz::ui::displays::bag::ItemInfoWindow> itemWindow()
    {
        // Null when no window is open and also when the open one is of another class.
        return std::dynamic_pointer_cast<qz::ui::displays::bag::ItemInfoWindow>(
            qz::ui::data::Screens::openPopUp("ItemInfoWindow"));
    }

    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {"10000001": {"apt": 1}, "10000002": {"apt": 2}}}})");
        // The key "2" is missing from levelPrize on purpose: counting stops at the gap, so the
        // prize for level 30 never takes part and two prizes remain.
        table("Huodong", R"({"sections": {
            "levelPrize": {"0": {"reqLevel": 5, "yuanbao": 20}, "1": {"reqLevel": 10, "yuanbao": 50},
                           "3": {"reqLevel": 30, "yuanbao": 300}},
            "GrowPrize": {"info": {"reqLevel": 10}}}})");
        // One wish source: 10000004 leads to 10000001. Any other soul has no target here.
        table("XuYuan", R"({"sections": {"soul": {"0": {"source": 10000004, "gain": 10000001}}}})");
        // Puts the stub in place of the real fragment manager before start(), so the hub finds it
        // when it asks the factory.
        managers::DataManagerFactory<managers::ICanJuanDataManager>::install(
            [] { return std::shared_ptr<managers::ICanJuanDataManager>(base::make<Fragments>()); });
        FakeEffects::install(effects, made);
        // The wish's result window, made by name when a wish's animation ends.
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::qiyu::XuYuanResultWindow>();
        start();
        // level() writes through this record, so it has to exist before the first call.
        data()->player = base::make<player::PlayerData>();
        level(1);
        // Drops what the set-up itself logged, so each test starts from an empty log.
        mark();
    }
    static qz::ui::data::QiYuDataManager& hub()
    {
        return dynamic_cast<qz::ui::data::QiYuDataManager&>(*data()->qiyuData);
    }
    static void level(std::int32_t value) { data()->player->level = value; }
    // Stores a team of one member under "teamRes", replacing the team before it. The role's "apt"
    // in the "Role" table then decides whether the wish row shows.
    static void team(std::int32_t roleId)
    {
        auto team = base::make<player::TeamRes>();
        auto member = base::make<player::TeamMember>();
        member->role->role_id = roleId;
        team->team->members.array.push_back(member);
        data()->saveClintData("teamRes", team);
    }
    // The row types in page order, repeats included, so a test can compare both which rows show
    // and where.
    static std::vector<std::string> types(const base::Value& rows)
    {
        std::vector<std::string> out;
        rows.forEachElement([&out](const base::Value& row) { out.push_back(row.get("type").toString()); });
        return out;
    }
    // Records are turned into plain values first, since the comparison is made on JSON text. A
    // value that can't be written gives an empty string.
    static std::string json(const base::Value& value)
    {
        return base::Json::stringify(qz::ui::data::ManagerSupport::plain(value)).value_or("");
    }
    // Returns the very record it stores, so a test can see what the hub adds to it or add a level
    // itself without storing it again.
    std::shared_ptr<huodong::LevelPrizeQueryRes> claimed(std::vector<base::Value> levels)
    {
        auto res = base::make<huodong::LevelPrizeQueryRes>();
        res->levels.array = std::move(levels);
        data()->saveClintData("LevelPrizeData", res);
        return res;
    }
    // A claim reply: suc false stands for a refused claim.
    static std::shared_ptr<huodong::LevelPrizeGainRes> gain(std::int32_t level, bool suc)
    {
        auto res = base::make<huodong::LevelPrizeGainRes>();
        res->level = level;
        res->suc = suc;
        return res;
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(QiYuDataManagerTest, ALevelPrizeClaimShowsItsGoldAndTheLastOneHidesThePage)
{
    onBoard("QiYuPage");
    watch({"LevelPrizeGainRes", "LevelPrizeData"});
    // Level 5 is already claimed, so the claim for level 10 below completes the two counted
    // prizes.
    const auto levels = claimed({5});
    mark();
    hub().onLevelPrizeGainResult(gain(10, true));
    // The section ends at its gap: two entries, both claimed now.
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 获得50元宝", "QiYuPage.hideHuoDongPage"));
    EXPECT_THAT(levels->levels.array, ElementsAre(5, 10));

    // Level 10 is in the record since the first claim and level 7 comes with suc false, so neither
    // may show gold a second time.
    for (const auto& res : {gain(10, true), gain(7, false)}) { // recorded, refused: nothing
        mark();
        hub().onLevelPrizeGainResult(res);
        EXPECT_THAT(log(), IsEmpty());
    }
    claimed({});
    mark();
    hub().onLevelPrizeGainResult(gain(5, true));
    // Just the first line is compared: the 20 gold of the entry with reqLevel 5.
    EXPECT_EQ(log().front(), "showSystemNotice 获得20元宝");
    EXPECT_THAT(delivered(), ElementsAre("LevelPrizeGainRes")); // stored again quietly, the claim delivered
    EXPECT_EQ(json(data()->getDataByType("LevelPrizeData")), R"({"levels":[5]})");

    // Ids count from 1 while the table's keys count from 0. Level 30 behind the gap gives no row.
    EXPECT_EQ(json(hub().getLevelPrizeList()),
              R"([{"id":1,"level":5,"geted":true},{"id":2,"level":10,"geted":false}])");
    // With a null record there are no rows at all, not rows marked as unclaimed.
    data()->saveClintData("LevelPrizeData", nullptr);
    EXPECT_EQ(hub().getLevelPrizeList().length(), 0U);
}

TEST_F(QiYuDataManagerTest, TheLevelPrizesCountAtMostAHundred)
{
    std::string section;
    for (int i = 0; i < 120; ++i) {
        // Keys run from 0 to 119 without a gap and entry i asks for level i + 1, so nothing but
        // the limit can end the count early.
        section += (i ? "," : "") + std::string(R"(")") + std::to_string(i) + R"(": {"reqLevel": )" +
                   std::to_string(i + 1) + "}";
    }
    table("Huodong", R"({"sections": {"levelPrize": {)" + section + "}}}");
    std::vector<base::Value> levels;
    // Claims levels 1 to 99, which leaves the hundredth prize as the one open among those counted.
    for (int level = 1; level <= 99; ++level) levels.emplace_back(level);
    const auto res = claimed(levels);
    const base::Value rows = hub().getLevelPrizeList();
    ASSERT_EQ(rows.length(), 100U);
    // Index 99 is the entry for level 100, the last row inside the limit and the first not yet
    // claimed.
    EXPECT_EQ(rows.at(99).get("level").toInt(), 100);
    EXPECT_FALSE(rows.at(99).get("geted").toBool());
    EXPECT_THAT(types(hub().getQiYuAcitivities()), Contains("LevelPrizeData"));
    // The hundredth claimed: every counted prize is taken, so the row goes.
    res->levels.array.emplace_back(100);
    // The 20 prizes past the limit are unclaimed too, yet they don't keep the row on the page.
    EXPECT_THAT(types(hub().getQiYuAcitivities()), Not(Contains("LevelPrizeData")));
}

TEST_F(QiYuDataManagerTest, AWishPlaysItsFacesThenShowsTheResultAndANewWishClearsTheOldOne)
{
    // Stored before the wishes because the hub copies the reply's free and vip counts into this
    // record, which the end of the test reads back.
    auto state = base::make<huodong::XuyuanData>();
    data()->saveClintData("xuYuan", state);
    watch({"xuYuan"});
    // A wish reply in which the soul alone varies. The other numbers differ from one another, so a
    // mixed-up field would show.
    auto wish = [](std::int32_t soul) {
        auto res = base::make<huodong::XuyuanRes>();
        res->soulId = soul;
        res->souleGet = 10000003;
        res->count = 2;
        res->freeCount = 1;
        res->vipCount = 4;
        return res;
    };
    hub().onXuyuanResult(wish(10000009)); // no wish source: face2 is the bare base
    ASSERT_EQ(made.size(), 1U);
    // Each face is a role id plus 42000000: 10000009 gives 52000009 and the gained 10000003 gives
    // 52000003. A soul without a target adds nothing, so face2 stays at 42000000.
    EXPECT_EQ(json(made[0]->keys),
              R"([{"effectKey":11,"data":{"face1":52000009,"face2":42000000,"face3":52000003,"count":2}}])");
    // Arrives while the first wish is still playing. Its soul has a target, 10000001, so face2
    // becomes 42000000 + 10000001 = 52000001.
    hub().onXuyuanResult(wish(10000004));
    EXPECT_EQ(json(made[1]->keys.at(0).get("data").get("face2")), "52000001");
    EXPECT_THAT(effects, ElementsAre("stopAll", "clear")); // the first never hands over
    // Starting a wish writes nothing to the log. The result waits until the animation has ended.
    EXPECT_THAT(log(), IsEmpty());
    made[1]->loaded();
    made[1]->end(0);
    // The result window, open with the wish's result, and the record delivered again.
    std::shared_ptr<qz::ui::displays::qiyu::XuYuanResultWindow> window;
    // Searches the open pop-ups by class and takes the first match, as the window is made by name
    // and no pointer to it comes back.
    for (const auto& popUp : kit::core::PopUpManager::popUps())
        if (!window) window = std::dynamic_pointer_cast<qz::ui::displays::qiyu::XuYuanResultWindow>(popUp);
    ASSERT_NE(window, nullptr);
    settle();
    ASSERT_NE(window->countField(), nullptr);
    EXPECT_EQ(window->countField()->text(), "2");
    EXPECT_THAT(delivered(), ElementsAre("xuYuan"));
    EXPECT_EQ(state->freeCount, 1);
    EXPECT_EQ(state->vipCount, 4);
    EXPECT_EQ(hub().getTargeRoleId(10000004), 10000001);
    // Takes the window down again so that it does not outlive the test among the open pop-ups.
    kit::core::PopUpManager::removePopUp(window, true);
}

TEST_F(QiYuDataManagerTest, TheWishEffectShowsItsCountFromTheStoredCountAtlas)
{
    using qz::skills::effects::EffectSet;
    putBattleContent(tmp / "storage");
    const auto res = base::make<qz::skills::battle::BattleRes>();
    // The atlas that holds the count pictures. It is handed to the hub below, and the effect takes
    // its picture from there.
    const auto count = wishCountAtlas(*res, *loop);
    ASSERT_TRUE(count);
    hub().xuyuan_count_atals = base::Value(count);

    const auto holder = base::make<engine::display::Sprite>();
    // Pairs a count with the one picture it must show, so 10 has a picture of its own and is not
    // put together from digits.
    for (const auto& [number, name] : std::vector<std::pair<int, std::string>>{{10, "shi"}, {5, "wu"}, {1, "yi"}}) {
        // Uses the same effect key, 11, that the hub sends for a wish. The cast is needed because
        // the clip is read from a ClipEffectSet, and null from it stops the test.
        const auto set = std::dynamic_pointer_cast<qz::skills::effects::ClipEffectSet>(EffectSet::make(
            base::Value::array(
                {base::Value::object({{"effectKey", 11}, {"data", base::Value::object({{"count", number}})}})}),
            holder));
        ASSERT_TRUE(set);
        bool ready = false;
        set->loadRes(EffectSet::ReadyFunction([&ready] { ready = true; }));
        // Loading finishes on the loop, so it has to be turned before ready can be set. The fixed
        // number of turns makes a load that never completes fail at the assertion instead of
        // hanging.
        for (int i = 0; i < 12; ++i) loop->runOnce(0);
        ASSERT_TRUE(ready);
        set->startByIndex(0);
        ASSERT_TRUE(set->effect(0)->clip());
        // The list must hold this picture and no other, so a second count picture left visible
        // would fail too.
        EXPECT_THAT(picturesShown(*set->effect(0)->clip(), *count), ElementsAre(name)) << number;
        // The rounds share one holder, so each set is cleared before the next is made.
        set->clear();
    }
}

TEST_F(QiYuDataManagerTest, TheDailyAdventureTellsItsStreakAndShowsItsFind)
{
    auto progress = base::make<huodong::CanBaiQueryResult>();
    progress->days = 2;
    data()->saveClintData("CanBaiQueryResult", progress);
    struct Case {
        std::int32_t again;
        std::int32_t itemid;
        std::vector<std::string> log;
    };
    // The item id picks the window: 25050001 and 24000058 open the item window, 21000001 the skill
    // panel, 22000001 the equipment panel, and 0 none, with a notice of its own. A nonzero "again"
    // changes the notice but not the window.
    for (const Case& c : {
             Case{1, 25050001, {"showSystemNotice 每日探险，不可中断。", "ItemInfoWindow"}},
             Case{0, 24000058, {"showSystemNotice 连续3天，终得宝物。", "ItemInfoWindow"}},
             Case{0, 0, {"showSystemNotice 连续探险终得宝物，神秘饰品、高级忍术等你拿。"}},
             Case{0, 21000001, {"showSystemNotice 连续3天，终得宝物。", "SkillInfoPanel.new"}},
             Case{0, 22000001, {"showSystemNotice 连续3天，终得宝物。", "EquipInfoPanel 22000001 strength 3 意外收获"}},
         }) {
        auto res = base::make<huodong::CanBaiSignResult>();
        res->again = c.again;
        res->days = 2;
        res->item->itemid = c.itemid;
        // For equipment the quantity turns up as the strength: the 3 set here is the "strength 3"
        // expected in the last case.
        res->item->quantity = 3;
        mark();
        hub().onCanBaiSignResult(res);
        std::vector<std::string> seen;
        // Cuts the arguments off constructor lines, so "SkillInfoPanel.new" remains. In a line
        // without ".new" the inner find gives npos, the outer one does too, and the whole line is
        // kept.
        for (const auto& line : log()) seen.push_back(line.substr(0, line.find(' ', line.find(".new"))));
        // The item window and the equipment panel, built, write no line: they are open.
        if (const auto window = itemWindow()) {
            seen.push_back("ItemInfoWindow");
            // Closed before the next case, which would otherwise find this window still open and
            // count it as its own.
            qz::ui::data::Screens::close(window);
        }
        if (const auto panel = std::dynamic_pointer_cast<qz::ui::displays::equip::EquipInfoPanel>(
                qz::ui::data::Screens::openPopUp("EquipInfoPanel"))) {
            // Folds the item id, the strength and the title into one line, so that the panel's
            // contents are compared along with the notice.
            seen.push_back("EquipInfoPanel " + std::to_string(panel->equip()->itemid) + " strength " +
                           std::to_string(panel->equip()->strength) + " " + panel->title());
            qz::ui::data::Screens::close(panel);
        }
        EXPECT_EQ(seen, c.log) << c.itemid;
    }
    mark();
    auto res = base::make<huodong::CanBaiSignResult>();
    res->item->itemid = 24000058;
    // Without the stored progress the notice is left out, but the find must still be shown.
    data()->saveClintData("CanBaiQueryResult", nullptr); // no progress stored: the window only
    hub().onCanBaiSignResult(res);
    EXPECT_THAT(log(), IsEmpty());
    const auto window = itemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->itemId(), 24000058);
    EXPECT_EQ(window->title(), "哈哈！捡到宝啦！");
    EXPECT_FALSE(window->isShow());
}

TEST_F(QiYuDataManagerTest, TutoringAndPrizeListsReachTheirWindows)
{
    onBoard("QiYuPage");
    auto query = base::make<huodong::ZhidianQueryResult>();
    // Two tutors, so that removing one tells which index was taken.
    for (const int id : {7, 8}) {
        auto tutor = base::make<huodong::Zhidian>();
        tutor->id = id;
        query->zhidians.array.push_back(tutor);
    }
    hub().onQueryResult(query);
    EXPECT_FALSE(std::isnan(hub().zhiDianQueryTime));
    // With two entries, 5 and -1 must change nothing. Index 0 then removes tutor 7 and leaves
    // tutor 8.
    for (const int index : {5, -1, 0}) { // out of range: the list stays
        auto res = base::make<huodong::ZhidianGainResult>();
        res->index = index;
        hub().onGainResult(res);
    }
    ASSERT_EQ(query->zhidians.size(), 1U);
    EXPECT_EQ(query->zhidians[0]->id, 8);
    const auto lines = log();
    // The last line alone is compared, and it carries the index of the accepted reply.
    EXPECT_EQ(lines.back(), "QiYuPage.finishedOneZhiDian 0");

    mark();
    // No window may come from this call: the single entry in itemLists() further down belongs to
    // the second one.
    hub().onLoginGains(); // nothing set
    hub().loginGains = base::Value::array({base::Value::object({{"type", "yinBi"}, {"count", 500}}),
                                           base::Value::object({{"type", "yuanBao"}, {"count", 5}}),
                                           base::Value::object({{"type", "item"}, {"id", "24000058"}, {"count", 1}})});
    hub().onLoginGains();
    EXPECT_THAT(log(), IsEmpty());
    ASSERT_EQ(itemLists().size(), 1U);
    // The recorded line is the window's name, a space and a JSON array of its arguments. The name
    // is cut off and the first argument is the item list.
    const base::Value items = base::Json::parse(itemLists()[0].substr(std::string("LiBaoInfoWindow ").size())).at(0);
    std::vector<std::string> ids;
    items.forEachElement([&ids](const base::Value& i) {
        ids.push_back(i.get("itemid").toString() + "x" + i.get("quantity").toString());
    });
    // The currencies become items with negative ids, yinBi as -2 and yuanBao as -1, while a real
    // item keeps the id it came with.
    EXPECT_THAT(ids, ElementsAre("-2x500", "-1x5", "24000058x1"));

    mark();
    hub().onRecruitRankListRes(base::make<huodong::ConsumeRankList>());
    hub().onRecruitRankPrizeRes(base::make<huodong::ContinuousLoginQueryResult>());
    EXPECT_NE(qz::ui::data::Screens::openPopUp("RecruitRankPopWindow"), nullptr);
    EXPECT_NE(qz::ui::data::Screens::openPopUp("RecruitHelpPopWindow"), nullptr);
    // The rank list stays with the hub after its window has opened.
    EXPECT_NE(hub().recruitRankListData(), nullptr);
}

TEST_F(QiYuDataManagerTest, TheEventsPageShowsTheRowsWhoseConditionsHold)
{
    team(GRADE_1);
    base::Value map = base::Value::object();
    const base::Value rows = hub().getQiYuAcitivities(map);
    // At level 1 with nothing stored but the team, these three rows are what remains.
    EXPECT_THAT(types(rows), ElementsAre("laMian", "xuYuan", "CanBaiQueryResult"));
    // The map passed in is filled with the position of each type among the rows.
    EXPECT_EQ(json(map), R"({"laMian":0,"xuYuan":1,"CanBaiQueryResult":2})");
    // The row carries a class and not a name. It is resolved here and, further down, instantiated
    // to show that the page can really be built.
    EXPECT_EQ(qz::ui::data::Screens::classIn(rows.at(1).get("page")).name(), "XuYuanCell");
    EXPECT_EQ(rows.at(1).get("icon").toString(), "qiyu_xuyuan_icon");
    EXPECT_EQ(rows.at(1).get("color").toInt(), 4);
    EXPECT_NE(qz::ui::data::Screens::classIn(rows.at(1).get("page")).newInstance(), nullptr);

    // The second grade removes the wish row. The call without a map gives the rows all the same.
    team(GRADE_2);
    EXPECT_THAT(types(hub().getQiYuAcitivities()), ElementsAre("laMian", "CanBaiQueryResult"));

    // Three login events, a lucky cat run out, the tutors, the fragments, the level prizes.
    base::Value events = base::Value::array();
    // The id "new" gets an icon of its own and "7" the ordinary one, as the icon checks below
    // show.
    for (const char* id : {"new", "7", "8"}) {
        auto event = base::make<huodong::ContinuousLoginQueryResult>();
        event->huoDongId = id;
        events.push(event);
    }
    data()->saveClintData("continuousLoginResult", events);
    auto cat = base::make<huodong::ZhaoCaiRes>();
    cat->left = 3;
    cat->endTime = 5;
    // Places the start 6000 ms back, so six seconds have run: past an endTime of 5, short of one
    // of 7. The 3 in left doesn't keep a finished cat on the page.
    cat->initTime = platform::getTimer() - 6000;
    data()->saveClintData("zhaocaiQuery", cat);
    auto query = base::make<huodong::ZhidianQueryResult>();
    query->zhidians.array.push_back(base::make<huodong::Zhidian>());
    data()->saveClintData("ZhiDianData", query);
    data()->saveClintData("CanjuanBag", base::make<qz::net::data::canjuan::CanjuanBag>());
    // Level 5 claimed and level 10 open, so the prize row still shows.
    claimed({5});
    map = base::Value::object();
    const base::Value more = hub().getQiYuAcitivities(map);
    EXPECT_THAT(types(more),
                ElementsAre("laMian", "continuousLoginResult", "continuousLoginResult", "continuousLoginResult",
                            "LevelPrizeData", "CanBaiQueryResult", "canjuan", "canjuan", "ZhiDianData"));
    EXPECT_EQ(
        json(map),
        R"({"laMian":0,"continuousLoginResult":1,"LevelPrizeData":4,"CanBaiQueryResult":5,"canjuan":6,"ZhiDianData":8})");
    EXPECT_EQ(more.at(1).get("icon").toString(), "qiyu_landingNew_icon");
    EXPECT_EQ(more.at(2).get("icon").toString(), "qiyu_landing_icon");
    // The index in a row's data counts within its own type: the row at position 3 is the third
    // login event, index 2.
    EXPECT_EQ(more.at(3).get("data").get("index").toInt(), 2);
    EXPECT_EQ(more.at(8).get("data").get("index").toInt(), 0);

    cat->endTime = 7; // still running
    // The running cat takes position 4, directly behind the three login rows.
    EXPECT_EQ(types(hub().getQiYuAcitivities())[4], "zhaocaiQuery");
}

TEST_F(QiYuDataManagerTest, TheRaidAndTheWarMoveToTheBattlePageWhenTheHubIsSplit)
{
    // The hub and fire lists are the expected rows of the events page and of the battle page for
    // one level and switch setting.
    struct Case {
        std::int32_t level;
        bool split;
        std::vector<std::string> hub;
        std::vector<std::string> fire;
    };
    // The record alone isn't enough for the battle page's first row: at level 1 that page stays
    // empty although this is stored for every case.
    data()->saveClintData("leitaiZhanIndex", base::Value::object());
    // At level 13 the split takes kouYeLaiXiOpen and xueZhanIndex off the hub and leaves the
    // battle page as it was. leitaiZhanIndex is on the battle page either way and never on the
    // hub.
    for (const Case& c :
         {Case{13,
               false,
               {"laMian", "kouYeLaiXiOpen", "xueZhanIndex", "CanBaiQueryResult"},
               {"leitaiZhanIndex", "kouYeLaiXiOpen", "xueZhanIndex"}},
          Case{13, true, {"laMian", "CanBaiQueryResult"}, {"leitaiZhanIndex", "kouYeLaiXiOpen", "xueZhanIndex"}},
          Case{20,
               false,
               {"laMian", "tanBaoOpen", "kouYeLaiXiOpen", "caiQuan", "xueZhanIndex", "kaorouFirstPage",
                "CanBaiQueryResult"},
               {"leitaiZhanIndex", "kouYeLaiXiOpen", "xueZhanIndex"}},
          Case{1, false, {"laMian", "CanBaiQueryResult"}, {}}}) {
        level(c.level);
        // The switches are shared values that outlast an iteration. The last case sets this one to
        // false, so the check after the loop runs with the hub unsplit.
        qz::common::SwitchConfig::values().openQiYuFenli = c.split;
        EXPECT_EQ(types(hub().getQiYuAcitivities()), c.hub) << c.level << c.split;
        base::Value map = base::Value::object();
        EXPECT_EQ(types(hub().getFireAcitivities(map)), c.fire) << c.level << c.split;
    }
    qz::common::SwitchConfig::values().openBaMen = true;
    qz::common::SwitchConfig::values().openXianFaXiuLian = true;
    data()->saveClintData("playergrowOpen", base::Value::object());
    // Level 15 lies between the cases above: tanBaoOpen, absent at 13, is there, while caiQuan and
    // kaorouFirstPage, present at 20, are not yet.
    level(15);
    EXPECT_THAT(types(hub().getQiYuAcitivities()),
                ElementsAre("laMian", "tanBaoOpen", "kouYeLaiXiOpen", "xueZhanIndex", "timeroom_query_train",
                            "xiulianOpen", "CanBaiQueryResult", "playergrowOpen"));
}

TEST_F(QiYuDataManagerTest, DayListsFollowTheDaysNumericOrder)
{
    auto info = base::make<huodong::ContinuousLoginQueryResult>();
    info->huoDongId = "7";
    // The keys are out of order on purpose. By number they run 1, 2, 10, where a comparison as
    // text would put 10 before 2.
    info->actions = base::Json::parse(R"({"10": {"1": {"id": 2}, "0": {"id": 1}}, "2": {"0": {"id": 3}},
                                          "1": {"0": {"id": 4}}})");
    info->gainInfo = base::Json::parse(R"({"1": 2, "3": 1})");
    const auto days = hub().getContinuousLandingList(info, nullptr, 5);
    // The day shown is the position in that order and not the key, so key "10" becomes day 3.
    EXPECT_THAT(column(days, "day"), ElementsAre("1", "2", "3"));
    // The claim state is looked up by the shown day: gainInfo "1" gives 2, day 2 has no entry and
    // gives 0, and "3" gives 1 to the day stored under "10".
    EXPECT_THAT(column(days, "gainState"), ElementsAre("2", "0", "1"));
    EXPECT_THAT(column(days, "huoDongId"), ElementsAre("7", "7", "7"));
    // The items inside a day are put in numeric order as well, and each gets its position as
    // index.
    EXPECT_EQ(json(days->data().at(2).get("items")), R"([{"id":1,"index":0},{"id":2,"index":1}])");
    EXPECT_EQ(info->actions.get("10").get("index").toInt(), 10); // written in place
    // The same record gives zeros here: this list doesn't take over the claim states in gainInfo.
    EXPECT_THAT(column(hub().getRecruitHelpList(info, nullptr, 5), "gainState"), ElementsAre("0", "0", "0"));

    auto ranks = base::make<huodong::ConsumeRankList>();
    // Stored with "1" ahead of "0", so the names come out right only if the keys are sorted. The
    // shown rank counts from 1.
    ranks->players = base::Json::parse(R"({"1": {"name": "乙", "vip": 2, "consume": 50}, "0": {"name": "甲"}})");
    EXPECT_THAT(column(hub().getConsumeRankList(ranks, nullptr, 5), "name"), ElementsAre("甲", "乙"));
    EXPECT_THAT(column(hub().getConsumeRankList(ranks, nullptr, 5), "rank"), ElementsAre("1", "2"));
    // Without their input the builders give empty lists.
    EXPECT_EQ(hub().getContinuousLandingList(nullptr, nullptr, 5)->length(), 0);
    EXPECT_EQ(hub().getRecruitHelpList(base::Value(), nullptr, 5)->length(), 0);
    EXPECT_EQ(hub().getConsumeRankList(nullptr, nullptr, 5)->length(), 0);
    EXPECT_EQ(hub().updateGetPrizeState(nullptr)->length(), 0);
}

TEST_F(QiYuDataManagerTest, ClaimStatesStopAtTheLongestStoredPrizeTable)
{
    // Feeds a reply given as JSON text to the hub and returns the claim state of each day in the
    // list.
    const auto states = [](const char* reply) {
        return column(hub().updateGetPrizeState(base::Json::parse(reply)), "gainState");
    };
    // No stored event: no prize table, no day to show.
    EXPECT_THAT(states(R"({"days": 3, "gainInfo": {"2": 1}})"), IsEmpty());

    base::Value events = base::Value::array();
    // Tables of two and four days: the longer one sets the limit, whichever event it belongs to.
    for (const char* actions : {R"({"1": {}, "2": {}})", R"({"1": {}, "2": {}, "3": {}, "4": {}})"}) {
        auto event = base::make<huodong::ContinuousLoginQueryResult>();
        event->actions = base::Json::parse(actions);
        events.push(event);
    }
    data()->saveClintData("continuousLoginResult", events);
    // Three days fit inside the four, so the reply's own number decides, and day 2 takes its state
    // from gainInfo.
    EXPECT_THAT(states(R"({"days": 3, "gainInfo": {"2": 1}})"), ElementsAre("0", "1", "0"));
    // Ten million days: the four days of the longest table, at once.
    EXPECT_THAT(states(R"({"days": 10000000, "gainInfo": {"4": 2, "5": 1}})"), ElementsAre("0", "0", "0", "2"));
    EXPECT_TRUE(traced("QiYuDataManager.updateGetPrizeState: 10000000 days, the prize tables have 4"));
    // A negative number of days gives an empty list.
    EXPECT_THAT(states(R"({"days": -1})"), IsEmpty());
}

} // namespace
} // namespace ui_test
