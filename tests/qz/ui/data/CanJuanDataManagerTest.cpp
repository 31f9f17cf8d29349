// The scroll fragments' data manager against a fixture "Skill" table: fragment ids, the merge (its
// entry, its effect, its guard on the manual clock), the robbery results and the skip delay, and
// the events hub pages, owner rows and piece positions.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/display/Quad.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/FakeEffects.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::CanJuanDataManager;
namespace canjuan = qz::net::data::canjuan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Skills of fragment sets of 3, 4, 5 and 6, grades 1-4.
constexpr const char* kSkill = R"({"entries": {
    "21010003": {"name": "three", "aptitude": 3, "merge": 3},
    "21010004": {"name": "four", "aptitude": 1, "merge": 4},
    "21010005": {"name": "five", "aptitude": 4, "merge": 5},
    "21010006": {"name": "six", "aptitude": 2, "merge": 6}}})";

// Builds a bag entry whose pieces each start with a count of 2, so a merge that takes from them
// leaves a number that can still be read and not an empty entry. With no pieces given, the list
// stays empty, which is enough for the tests that look at order, grades or delivery.
std::shared_ptr<canjuan::CanjuanSkill> entry(std::int32_t skillId, std::int32_t count = 0,
                                             std::vector<std::int32_t> pieces = {})
{
    auto s = base::make<canjuan::CanjuanSkill>();
    s->skill_id = skillId;
    s->skill_count = count;
    // 9 is no grade in kSkill, whose grades run from 1 to 4. A test that later reads 3 or 2 here
    // therefore knows that the manager wrote the table's grade into the entry.
    s->apt = 9;
    for (const std::int32_t n : pieces) {
        auto piece = base::make<canjuan::CanjuanInfo>();
        piece->id = n;
        piece->count = 2;
        s->canjuan.array.push_back(piece);
    }
    return s;
}

std::shared_ptr<canjuan::CanjuanMergeRes> merged(std::int32_t skillId)
{
    auto r = base::make<canjuan::CanjuanMergeRes>();
    r->skill_id = skillId;
    return r;
}

// The three values that decide which result window opens. The caller passes them in the order win,
// fragment id, merge flag, all of the same integer type, so a swap would still compile.
std::shared_ptr<canjuan::CanjuanRobRes> robbery(std::int32_t win, std::int32_t canjuanId, std::int32_t needMerge)
{
    auto r = base::make<canjuan::CanjuanRobRes>();
    r->win = win;
    r->canjuan_id = canjuanId;
    r->need_merge = needMerge;
    return r;
}

// Each test starts with a fresh fixture: the two tables, the fake effects and a started manager.
// Nothing is in the bag until a test calls stock(), so tests that skip it exercise the path
// without an entry.
class CanJuanDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("Skill", kSkill);
        FakeEffects::install(effects, made);
        start();
    }

    // The cast is to a reference, so a hub that held another manager type would throw
    // std::bad_cast and fail the test at once instead of going on with a wrong object.
    static CanJuanDataManager& fragments() { return dynamic_cast<CanJuanDataManager&>(*data()->canjuanData); }

    // Stores a bag holding the given entries and hands back the same bag. The tests keep their own
    // pointers to the entries as well, and read the manager's changes straight through them.
    std::shared_ptr<canjuan::CanjuanBag> stock(std::vector<std::shared_ptr<canjuan::CanjuanSkill>> skills)
    {
        auto b = base::make<canjuan::CanjuanBag>();
        b->skills.array = std::move(skills);
        data()->saveClintData("CanjuanBag", b);
        return b;
    }

    // Milliseconds on the manual clock, with the loop turned.
    void wait(double ms)
    {
        // The clock moves first and the loop turns once afterwards, so that a timer falling due
        // exactly at the new time runs before the next check. Advancing alone would leave the due
        // callback waiting.
        clock->advance(ms);
        loop->runOnce(0);
    }

    // The pop-ups made by name since the mark ("NAME.new ARGS").
    std::vector<std::string> popUpsMade() const
    {
        std::vector<std::string> out;
        for (const auto& line : log()) {
            // The test is for ".new" anywhere in the line, so delivery and page lines in the same
            // log drop out while the arguments of the constructor stay available for matching.
            if (line.find(".new") != std::string::npos) out.push_back(line);
        }
        return out;
    }

    // Both are handed to FakeEffects::install in SetUp. `made` gains one fake for each effect
    // played, in order, and a test drives it by hand through loaded() and end().
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

// The id is 12, then the fragment number, then the last five digits of the skill id. For 21012345
// and number 1 that is 12000000 + 100000 + 12345 = 12112345; number 6 adds 600000 and gives
// 12612345.
TEST_F(CanJuanDataManagerTest, FragmentIdsPutTheNumberBehindTheSkillsLastFiveDigits)
{
    EXPECT_EQ(CanJuanDataManager::getCanjuanIdFromSkillId(21012345, 1), 12112345);
    EXPECT_EQ(CanJuanDataManager::getCanjuanIdFromSkillId(21012345, 6), 12612345);
}

TEST_F(CanJuanDataManagerTest, AMergeChangesAndDeliversItsOwnEntryThenShowsTheSkill)
{
    const auto other = entry(21010006, 0, {12110006});
    const auto mine = entry(21010004, 0, {12110004, 12210004});
    stock({other, mine});
    watch({"CanjuanSkill"});
    mark();
    fragments().onCanjuanMergeRes(merged(21010004));
    EXPECT_EQ(mine->skill_count, 1);
    // Two pieces of 2 make 4 before the merge and 2 after it. The test adds them up, so it fixes
    // how many fragments go in total; skill_count rises from 0 to 1 in the same step.
    EXPECT_EQ(mine->canjuan[0]->count + mine->canjuan[1]->count, 2);
    EXPECT_EQ(other->canjuan[0]->count, 2); // the first entry is not the merged skill's
    EXPECT_THAT(delivered(), ElementsAre("CanjuanSkill"));
    EXPECT_THAT(log().at(0), HasSubstr("\"skill_id\":21010004"));

    // The effect's end: the bag asked for again and the merged skill's detail opened.
    ASSERT_EQ(made.size(), 1u);
    // The effect has to be loaded before it can end. The mark is set between the two, so the
    // request and the pop-up checked below can come only from the end of the effect and not from
    // the merge reply.
    made[0]->loaded();
    mark();
    made[0]->end(0);
    EXPECT_THAT(sent(), ElementsAre("6/3"));
    EXPECT_THAT(popUpsMade(), ElementsAre(HasSubstr("SkillInfoPanel.new")));
    EXPECT_THAT(popUpsMade().at(0), HasSubstr("21010004"));
    EXPECT_THAT(popUpsMade().at(0), HasSubstr("残卷合成成功"));

    // No entry of the skill, or no bag: nothing delivered, the effect still plays.
    mark();
    // 21010003 has a record in the table but no entry in the bag. The second call goes further and
    // replaces the bag itself with an empty value; the manager must get through both without an
    // entry to change.
    fragments().onCanjuanMergeRes(merged(21010003));
    data()->saveClintData("CanjuanBag", base::Value());
    fragments().onCanjuanMergeRes(merged(21010003));
    EXPECT_THAT(delivered(), IsEmpty());
    // One effect from the first merge plus one from each of the two calls above.
    EXPECT_EQ(made.size(), 3u);
}

// No bag is stocked, so the effect is all that each reply brings about. Sets of 3 and 4 have their
// own keys, 10 and 9, while 5 and 6 share 8. 21019999 has no record in the table and falls back to
// 8 too.
TEST_F(CanJuanDataManagerTest, TheMergeEffectFollowsTheSetsSize)
{
    const struct {
        std::int32_t skill;
        std::int32_t key;
    } cases[] = {{21010003, 10}, {21010004, 9}, {21010005, 8}, {21010006, 8}, {21019999, 8}};
    for (const auto& c : cases) {
        fragments().onCanjuanMergeRes(merged(c.skill));
        EXPECT_EQ(made.back()->keys.at(0).get("effectKey").toInt(), c.key) << c.skill;
    }
}

// Two different times release the guard. After a reply it is 3000 ms counted from the reply, here
// 500 + 3000 = 3500; without a reply it is 10000 ms counted from the request. A request made while
// the guard holds is dropped, not queued, which is why two sends are found for three calls.
TEST_F(CanJuanDataManagerTest, OneMergeAtATimeUntilThePauseAfterItsReplyOrTheWaitForOne)
{
    fragments().requestCanjuanMerge(21010004);
    wait(500);
    fragments().onCanjuanMergeRes(merged(21010004));
    wait(2999);
    fragments().requestCanjuanMerge(21010004); // 3499: dropped
    EXPECT_TRUE(fragments().merging());
    wait(1);
    fragments().requestCanjuanMerge(21010004); // 3500: sent
    EXPECT_THAT(sent(), ElementsAre("6/5", "6/5"));

    // No reply: held 10 s from the request.
    mark();
    // The clock now stands at 3500 + 9999 = 13499, well past 10000, when the wait of the very
    // first request would have run out. That the guard still holds shows that an answered
    // request's wait does not release the one after it.
    wait(9999);
    fragments().requestCanjuanMerge(21010004);
    EXPECT_THAT(sent(), IsEmpty());
    wait(1);
    fragments().requestCanjuanMerge(21010004);
    EXPECT_THAT(sent(), ElementsAre("6/5"));
}

// VIP 5 and 12 give 0 rounds to wait before skipping, VIP 0 and 4 give 1, so the step lies between
// 4 and 5. The order of the cases makes the value go down, up and down again, so a value left over
// from the previous pass would be noticed.
TEST_F(CanJuanDataManagerTest, TheRobberySetsTheSkipDelayByVipAndRemembersItsTarget)
{
    data()->player = base::make<player::PlayerData>();
    for (const auto& [vip, rounds] : {std::pair{5, 0}, std::pair{4, 1}, std::pair{0, 1}, std::pair{12, 0}}) {
        data()->player->vip = vip;
        // The second argument, 77, is the one kept under "playerId" in canjuanRobberyTempObject.
        // Unlike a merge, a robbery has no guard on the clock: four calls in a row send four
        // requests.
        fragments().requestCanjuanRobbery(3, 77, 12110004);
        EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), rounds) << vip;
    }
    EXPECT_EQ(fragments().canjuanRobberyTempObject.get("playerId").toInt(), 77);
    EXPECT_THAT(sent(), ElementsAre("6/6", "6/6", "6/6", "6/6"));
}

// Without card flipping, or in mode 1, a win with a fragment id opens the success window, and a
// loss or an id of 0 opens the fail window. With card flipping in mode 0 the reply is kept in
// canjuanResult; a loss then opens nothing, and a win opens the second success window. That
// window's last argument is true just for an id other than 0 together with need_merge: 5 and 1
// give true, 0 and 1 or 5 and 0 give false.
TEST_F(CanJuanDataManagerTest, TheRobberyResultsPopUp)
{
    const struct {
        bool cardFlip;
        std::int32_t mode, win, canjuanId, needMerge;
        const char* pop;  // made, "" for none
        const char* args; // a part of its arguments
        bool kept;        // canjuanResult
    } cases[] = {
        {false, 0, 1, 5, 1, "CanJuanSuccessPopWindow.new", "\"canjuan_id\":5", false},
        {false, 0, 1, 0, 1, "CanJuanFailPopWindow.new", "\"win\":1", false},
        {false, 0, 0, 5, 0, "CanJuanFailPopWindow.new", "\"win\":0", false},
        {true, 0, 0, 5, 1, "", "", true},
        {true, 0, 1, 0, 1, "CanJuanSuccessPopWindow2.new", ",null,true,true,false]", true},
        {true, 0, 1, 5, 1, "CanJuanSuccessPopWindow2.new", ",null,true,true,true]", true},
        {true, 0, 1, 5, 0, "CanJuanSuccessPopWindow2.new", ",null,true,true,false]", true},
        {true, 1, 1, 5, 1, "CanJuanSuccessPopWindow.new", "\"canjuan_id\":5", false},
    };
    for (const auto& c : cases) {
        qz::common::SwitchConfig::values().openFanPai = c.cardFlip;
        // Cleared on each pass, so that a reply kept by an earlier row cannot count for this one.
        fragments().canjuanResult = nullptr;
        // The queue is not emptied between rows, so its growth is compared and not its size.
        const std::size_t queued = QZPopUpManager::delayPopWindow().size();
        mark();
        const auto res = robbery(c.win, c.canjuanId, c.needMerge);
        fragments().onCanjuanRobberyRes(res, c.mode);
        const auto pops = popUpsMade();
        const std::string label = std::string(c.pop) + " " + c.args;
        if (*c.pop) {
            ASSERT_EQ(pops.size(), 1u) << label;
            EXPECT_THAT(pops[0], HasSubstr(c.pop)) << label;
            EXPECT_THAT(pops[0], HasSubstr(c.args)) << label;
            EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), queued + 1) << label;
        } else {
            EXPECT_THAT(pops, IsEmpty());
            EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), queued);
        }
        EXPECT_EQ(fragments().canjuanResult == res, c.kept) << label;
    }
}

TEST_F(CanJuanDataManagerTest, TheFirstFragmentTipIsQueuedFirstOncePerPlayer)
{
    using qz::ui::common::DataPersistenceServer;
    qz::common::Constants::ShowNewFunctionTip = true;
    // Starting the store from an empty object leaves "isGetCanJuanBefore" unset, which is what
    // makes the first win count as the player's first fragment.
    DataPersistenceServer::onInit(base::Value::object());
    static_cast<qz::game::handlers::RecordedUiRoot&>(*GameHandle::getInstance().ui()).pageIndex = "07";
    fragments().onCanjuanRobberyRes(robbery(1, 5, 0), 0);
    // The first win queues two windows, the tip and the result. The flag is stored as the text
    // "true", and with it set the second win adds one window, 2 + 1 = 3.
    ASSERT_EQ(QZPopUpManager::delayPopWindow().size(), 2u); // on the fight page: queued only
    EXPECT_THAT(kit::core::PopUpManager::popUps(), IsEmpty());
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isGetCanJuanBefore"), std::optional<std::string>("true"));
    fragments().onCanjuanRobberyRes(robbery(1, 5, 0), 0);
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 3u); // the result only
}

// The first push finds its skill at index 1 and takes that place; the second finds none and is
// added at the end, so two entries become three. The bag changes at once, but both deliveries wait
// 1000 ms: nothing at 999, both one millisecond later.
TEST_F(CanJuanDataManagerTest, APushedSkillReplacesItsEntryAndBothGoOutASecondLater)
{
    const auto bag = stock({entry(21010003), entry(21010004)});
    watch({"CanjuanBag", "CanjuanSkill"});
    mark();
    const auto pushed = entry(21010004, 3);
    fragments().onCanjuanSingleSkillData(pushed);
    fragments().onCanjuanSingleSkillData(entry(21010006));
    // The pushed object itself sits in the bag, not a copy of its fields.
    EXPECT_EQ(bag->skills[1], pushed);
    EXPECT_EQ(bag->skills.size(), 3u);
    wait(999);
    EXPECT_THAT(delivered(), IsEmpty());
    wait(1);
    EXPECT_THAT(delivered(), ElementsAre("CanjuanBag", "CanjuanSkill")); // the newer skill replaced the first
}

TEST_F(CanJuanDataManagerTest, HubPagesOfEightSkillsGradeAFirst)
{
    std::vector<std::shared_ptr<canjuan::CanjuanSkill>> skills;
    // The remainder picks the skills in turn, giving three of "three" and two each of the others.
    // By grade they line up as four, four, six, six, three, three, three, five, five, so eight
    // fill the first page and the ninth, a "five" of grade 4, stands alone on the second.
    for (int i = 0; i < 9; ++i) skills.push_back(entry(21010003 + i % 4));
    const auto pages = fragments().getCanJuanList(stock(skills));
    ASSERT_EQ(pages.length(), 2u);
    EXPECT_EQ(pages.at(0).get("skills").length(), 8u);
    EXPECT_EQ(pages.at(1).get("skills").length(), 1u);
    EXPECT_EQ(pages.at(1).get("pageid").toInt(), 1);
    EXPECT_EQ(qz::ui::data::Screens::classIn(pages.at(0).get("page")).name(), "CanJuanCell2");
    const base::Value first = pages.at(0).get("skills").at(0);
    EXPECT_EQ(first.get("name").toString(), "four");
    EXPECT_EQ(first.get("color").toInt(), 3);
    // canjuanType is the set's size from the table's "merge", 4 for this skill.
    EXPECT_EQ(first.get("canjuanType").toInt(), 4);
    EXPECT_EQ(pages.at(1).get("skills").at(0).get("apt").toInt(), 4);

    // Two skills in a row without a record are both left out; the rest take the table's grade.
    const auto bag = stock({entry(21010003), entry(21019998), entry(21019999), entry(21010006)});
    const base::Value one = fragments().getCanJuanList(bag);
    ASSERT_EQ(one.length(), 1u);
    EXPECT_EQ(one.at(0).get("skills").length(), 2u);
    // The grades are written into the bag's own entries, replacing the 9 from entry(). Index 3
    // still holds 21010006, so the bag was neither shortened nor sorted to make the pages.
    EXPECT_EQ(bag->skills[0]->apt, 3);
    EXPECT_EQ(bag->skills[3]->apt, 2);
    EXPECT_EQ(fragments().getCanJuanList(stock({})).length(), 0u);
}

TEST_F(CanJuanDataManagerTest, OwnerRowsAndPiecePositions)
{
    auto owners = base::make<canjuan::CanjuanOwnerList>();
    for (int i = 0; i < 5; ++i) {
        auto o = base::make<canjuan::CanjuanPlayerSimpleInfo>();
        o->pid = 100 + i;
        o->canjuan_id = 12110004;
        owners->owner_list.array.push_back(o);
    }
    // Five owners give four rows: the first three owners and then a row with isBtn and no player
    // data. With an empty list or a null one there are no rows at all, so the button row does not
    // appear by itself.
    const auto rows = fragments().getOwnerList(owners, 6);
    EXPECT_THAT(column(rows, "pid"), ElementsAre("100", "101", "102", "undefined"));
    EXPECT_THAT(column(rows, "isBtn"), ElementsAre("undefined", "undefined", "undefined", "true"));
    EXPECT_THAT(column(rows, "canjuanId"), ElementsAre("12110004", "12110004", "12110004", "undefined"));
    EXPECT_EQ(fragments().getOwnerList(base::make<canjuan::CanjuanOwnerList>(), 6)->data().length(), 0u);
    EXPECT_EQ(fragments().getOwnerList(nullptr, 6)->data().length(), 0u);

    // The image stands at 100,200 and not at the origin, so positions that left out its place
    // would show. The leftmost pieces have the image's own x of 100, the rightmost lie 181 further
    // at 281, and the middle, 190.5, comes out as 190.
    engine::display::Quad img(300, 400);
    img.setX(100);
    img.setY(200);
    const auto text = [](const std::vector<base::Point>& points) {
        std::vector<std::string> out;
        for (const auto& p : points) out.push_back(base::Value(p.x).toString() + "," + base::Value(p.y).toString());
        return out;
    };
    EXPECT_THAT(text(CanJuanDataManager::getCanJuanPos(3, img)), ElementsAre("190,141", "281,427", "100,427"));
    EXPECT_THAT(text(CanJuanDataManager::getCanJuanPos(4, img)),
                ElementsAre("281,254", "281,427", "100,427", "100,254"));
    EXPECT_EQ(CanJuanDataManager::getCanJuanPos(6, img).size(), 6u);
    EXPECT_EQ(text(CanJuanDataManager::getCanJuanPos(6, img)).at(3), "190,541");
    // A set of five has no positions and yields an empty list, so a caller must not index into the
    // result without checking its size.
    EXPECT_THAT(CanJuanDataManager::getCanJuanPos(5, img), IsEmpty());
}

} // namespace
} // namespace ui_test
