// The finger-guessing data manager: the offer's delivery one second late right after a play, the
// chosen pair read by its field name, the stake's bag asked for again after an accepted play, and
// the stakes' item look-ups over fixture tables, the bag and a player who owns one skill.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"

#include <gmock/gmock.h>

#include <map>

namespace ui_test {
namespace {

namespace huodong = qz::net::data::huodong;
namespace managers = qz::game::dataCenter::managers;
using qz::ui::data::CaiQuanDataManager;
using qz::ui::data::ManagerSupport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t SWORD = 22000001;
constexpr std::int32_t SWORD_PIECE = 13000001; // makes the sword
constexpr std::int32_t SKILL = 21000001;
constexpr std::int32_t SCROLL = 25000001; // "TeShu"
constexpr std::int32_t HERO = 10010001;

// The skill manager as far as the stakes ask it: the player owns the skills in `owned`.
class OwnedSkills final : public managers::ISkillDataManager {
public:
    // Keyed by item id; a test fills it to give the player a skill, and an id without an entry
    // counts as not owned.
    std::map<std::int32_t, std::shared_ptr<player::SkillData>> owned;
    // One "itemid,level,teamMember" line for each getSkillData call, in order. Mutable because
    // that method is const.
    mutable std::vector<std::string> asked;

    // The overrides from here to getSkillDataWidthMinLossForPlayer do nothing or return an empty
    // value; they exist so that the class can be instantiated.
    void onLevelUp(const managers::Rec<player::SkillData>&) override {}
    void onSkillInfo(const managers::Rec<player::SkillData>&) override {}
    void onLevelUpProb(const managers::Rec<player::ProbData>&) override {}
    void onCanjuanNumChange(std::int32_t) override {}
    void updateTaBenData(const managers::Rec<player::ItemData>&) override {}
    void updateSuiPianData(const managers::Rec<player::SimpleItemData>&) override {}
    base::Value tanbenToBeSoldIds() const override { return {}; }
    void requestOpenBag() override {}
    base::Value getTabenBagListDataByID(const base::Value&, std::int32_t, std::int32_t) override { return {}; }
    managers::Rec<player::SkillData> getSkillDataWidthMinLossForPlayer(std::int32_t, std::int32_t,
                                                                       std::int32_t) override
    {
        return nullptr;
    }
    // Finds the skill by item id alone. Level and team member do not affect the answer and are
    // only written to `asked`, where a test can check what the manager passed.
    managers::Rec<player::SkillData> getSkillData(std::int32_t itemid, std::int32_t level,
                                                  std::int32_t teamMember) const override
    {
        asked.push_back(std::to_string(itemid) + "," + std::to_string(level) + "," + std::to_string(teamMember));
        const auto skill = owned.find(itemid);
        return skill == owned.end() ? nullptr : skill->second;
    }
};

// Sets only the three fromId values, the stakes; the pairs already exist once the record is made.
// Each call gives a new object, which matters because the manager tells offers apart by identity.
std::shared_ptr<huodong::CaiQuanQueryResult> offer(std::int32_t from0, std::int32_t from1, std::int32_t from2)
{
    auto o = base::make<huodong::CaiQuanQueryResult>();
    o->pair0->fromId = from0;
    o->pair1->fromId = from1;
    o->pair2->fromId = from2;
    return o;
}

std::shared_ptr<huodong::CaiQuanDoResult> answer(bool success, std::int32_t rand)
{
    auto r = base::make<huodong::CaiQuanDoResult>();
    r->success = success;
    r->rand = rand;
    return r;
}

class CaiQuanDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("ZhuangBei", R"({"entries": {"22000001": {"name": "铁剑"}}})");
        table("Skill", R"({"entries": {"21000001": {"name": "奥义"}}})");
        table("TeShu", R"({"entries": {"25000001": {"info": {"name": "修炼卷"}}}})");
        skills = std::make_shared<OwnedSkills>();
        // The factory's lambda reads `skills` when it is called and captures the fixture itself,
        // so it may be used only while this fixture lives.
        managers::DataManagerFactory<managers::ISkillDataManager>::install([this] { return skills; });
        // Registers the window so that the test of the hand choice can open it by its name,
        // "CaiQuanPopWindow".
        qz::game::handlers::ScreenDirectory::getInstance()
            .addScreen<qz::ui::displays::qiyu::caiquan::CaiQuanPopWindow>();
        start();
        data()->player = base::make<player::PlayerData>();
        // 10000 ms is far beyond the two seconds in which an offer is held back, so a test's first
        // offer is delivered at once.
        clock->advance(10000); // well after the program's start
    }

    // Casts to the concrete manager to reach members such as caiQuanItemIndex and lastResult.
    // Another type in caiQuanData would throw std::bad_cast.
    static CaiQuanDataManager& guessing() { return dynamic_cast<CaiQuanDataManager&>(*data()->caiQuanData); }
    // Returns a bare pointer for identity checks, or nullptr when nothing is stored. It owns
    // nothing, so the store or the test must keep the object alive.
    static base::Object* delivered(const char* key)
    {
        return ManagerSupport::storedValue(key).asObject<base::Object>().get();
    }

    // The loop turns with the clock `ms` further on.
    void later(double ms)
    {
        // The clock moves before the loop turns, so a timer that falls due within `ms` fires in
        // this very turn.
        clock->advance(ms);
        loop->runOnce(0);
    }

    std::shared_ptr<OwnedSkills> skills;
};

TEST_F(CaiQuanDataManagerTest, AnOfferWithinTwoSecondsOfAPlayComesOneSecondLate)
{
    auto first = offer(1, 5, SCROLL);
    guessing().onUpdateQueryResult(first);
    EXPECT_EQ(delivered("caiQuan"), first.get());
    EXPECT_EQ(guessing().caiQuanItemPairs(), first);

    struct Case {
        double after;
        double late;
    };
    // The limit is exclusive: 1999 ms after the play the offer waits 1000 ms, at exactly 2000 ms
    // it is delivered at once.
    for (const Case c : {Case{1999, 1000}, Case{2000, 0}, Case{0, 1000}}) {
        // Marks a new play, which restarts the two-second window for this case.
        guessing().cacheCaiQuanData();
        later(c.after);
        const auto before = delivered("caiQuan");
        auto next = offer(1, 5, SCROLL);
        guessing().onUpdateQueryResult(next);
        // Only the delivery is held back; the manager's current offer changes immediately in all
        // three cases.
        EXPECT_EQ(guessing().caiQuanItemPairs(), next);
        if (c.late > 0) {
            EXPECT_EQ(delivered("caiQuan"), before) << c.after;
            // For a wait of 1000 ms this goes to 999, where the old offer must still be stored;
            // the last millisecond then brings the new one.
            later(c.late - 1);
            EXPECT_EQ(delivered("caiQuan"), before) << c.after;
            later(1);
        }
        EXPECT_EQ(delivered("caiQuan"), next.get()) << c.after;
    }
}

TEST_F(CaiQuanDataManagerTest, ANewOfferClosesTheHandChoiceAndTheSameOneChangesNothing)
{
    auto shown = offer(1, 5, SCROLL);
    guessing().onUpdateQueryResult(shown);
    qz::ui::data::Screens::popUp("CaiQuanPopWindow");
    ASSERT_EQ(kit::core::PopUpManager::popUps().size(), 1u);

    // Clearing the stored value makes a repeated delivery visible: had the same offer been
    // delivered again, "caiQuan" would no longer be null.
    data()->saveClintData("caiQuan", base::Value());
    guessing().onUpdateQueryResult(shown);
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
    EXPECT_EQ(delivered("caiQuan"), nullptr);

    // Same stakes but a new object: the comparison is by identity, not contents, so this counts as
    // a new offer and closes the window.
    guessing().onUpdateQueryResult(offer(1, 5, SCROLL));
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
}

TEST_F(CaiQuanDataManagerTest, ThePairIsReadByItsIndexFromTheCurrentOrTheCachedOffer)
{
    EXPECT_EQ(guessing().getCurrentCaiQuanData(), nullptr); // no offer yet
    auto played = offer(1, 5, SCROLL);
    guessing().onUpdateQueryResult(played);
    // Keeps `played` as the cached offer. It must come before the next offer arrives, which
    // replaces the current one.
    guessing().cacheCaiQuanData();
    auto next = offer(SKILL, SWORD, 1);
    guessing().onUpdateQueryResult(next);

    struct Case {
        std::int32_t index;
        std::shared_ptr<huodong::CaiQuanPairData> current;
        std::shared_ptr<huodong::CaiQuanPairData> cached;
    };
    // One index picks from both offers: 1 gives pair1 of each. 3 and -1 match no pair and give
    // null instead of failing.
    for (const Case& c : {Case{0, next->pair0, played->pair0}, Case{1, next->pair1, played->pair1},
                          Case{2, next->pair2, played->pair2}, Case{3, nullptr, nullptr}, Case{-1, nullptr, nullptr}}) {
        guessing().caiQuanItemIndex = c.index;
        EXPECT_EQ(guessing().getCurrentCaiQuanData(), c.current) << c.index;
        EXPECT_EQ(guessing().getCachedCaiQuanData(), c.cached) << c.index;
    }
}

TEST_F(CaiQuanDataManagerTest, AnAcceptedPlayAsksAgainForTheBagOfItsStake)
{
    struct Case {
        std::int32_t stake;
        std::vector<std::string> sent;
    };
    // The kind of stake decides the request: the sword and its pieces ask "5/1", the scroll "7/1",
    // the skill "6/1". Money (1 and 5) and the hero ask for nothing.
    for (const Case& c : {Case{1, {}}, Case{5, {}}, Case{SWORD, {"5/1"}}, Case{SWORD_PIECE, {"5/1"}},
                          Case{SCROLL, {"7/1"}}, Case{SKILL, {"6/1"}}, Case{HERO, {}}}) {
        guessing().onUpdateQueryResult(offer(2, c.stake, 3));
        guessing().caiQuanItemIndex = 1;
        guessing().cacheCaiQuanData();
        // All stakes of the current offer are now 0, so the expected request can come only from
        // the cached one.
        guessing().onUpdateQueryResult(offer(0, 0, 0)); // the cached offer is the one played
        mark();
        auto result = answer(true, 2);
        guessing().onCaiQuanResult(result);
        EXPECT_EQ(sent(), c.sent) << c.stake;
        EXPECT_EQ(guessing().lastResult, 2);
        EXPECT_EQ(delivered("caiQuanResult"), result.get());
        // Reset so that the next pass, or the refused play after the loop, cannot pass on a value
        // left over from this one.
        guessing().lastResult = 0;
    }

    data()->saveClintData("caiQuanResult", base::Value());
    mark();
    // A refused play leaves no trace: no bag request, lastResult still 0 although rand is 1, and
    // nothing stored.
    guessing().onCaiQuanResult(answer(false, 1));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(guessing().lastResult, 0);
    EXPECT_EQ(delivered("caiQuanResult"), nullptr);
}

TEST_F(CaiQuanDataManagerTest, StakesAreNamedByTheirKind)
{
    struct Case {
        std::int32_t id;
        const char* name;
    };
    // A piece takes the name of the item it makes plus "碎片". An id without a name in the tables is
    // shown as its own digits, as with 22000002, which has no row beside the sword's.
    for (const Case& c :
         {Case{5, "元宝"}, Case{1, "银币"}, Case{SWORD, "铁剑"}, Case{SWORD_PIECE, "铁剑碎片"}, Case{SKILL, "奥义"},
          Case{SCROLL, "修炼卷"}, Case{HERO, "10010001"}, Case{7, "7"}, Case{22000002, "22000002"}}) {
        EXPECT_EQ(CaiQuanDataManager::getItemName(c.id), c.name) << c.id;
    }
    EXPECT_TRUE(CaiQuanDataManager::isItemMoney(1));
    EXPECT_TRUE(CaiQuanDataManager::isItemMoney(5));
    EXPECT_FALSE(CaiQuanDataManager::isItemMoney(2));
}

TEST_F(CaiQuanDataManagerTest, AStakeIsOwnedByCountExceptASkillWhichNeedsOnlyBeOwned)
{
    data()->player->yinbi = 100;
    data()->player->yuanbao = 20;
    auto bag = base::make<player::ItemBagData>();
    auto scrolls = base::make<player::ItemData>();
    scrolls->itemid = SCROLL;
    scrolls->quantity = 3;
    scrolls->uid = "u-scroll";
    bag->items.array.push_back(scrolls);
    data()->saveClintData("BagData", bag);
    auto skill = base::make<player::SkillData>();
    skill->itemid = SKILL;
    skill->uid = "u-skill";
    skills->owned[SKILL] = skill;

    struct Case {
        std::int32_t id;
        std::int32_t count;
        bool owned;
    };
    // Holding exactly the count is enough: 100 silver covers 100 but not 101. For a skill the
    // count is ignored, so 999 passes with one owned.
    for (const Case& c :
         {Case{1, 100, true}, Case{1, 101, false}, Case{5, 20, true}, Case{5, 21, false}, Case{SCROLL, 3, true},
          Case{SCROLL, 4, false}, Case{SKILL, 999, true}, Case{21000002, 1, false}}) {
        EXPECT_EQ(CaiQuanDataManager::hasItemWithLevel1(c.id, c.count), c.owned) << c.id << " x" << c.count;
    }
    // Only the two skill cases reach the skill manager, once each, with level 1 and team member
    // -1.
    EXPECT_THAT(skills->asked, ElementsAre("21000001,1,-1", "21000002,1,-1"));

    traces.clear();
    // A hero is not a permitted stake: even a count of 0 is answered with false, and the id is
    // written to the trace.
    EXPECT_FALSE(CaiQuanDataManager::hasItemWithLevel1(HERO, 0));
    EXPECT_THAT(traces, ElementsAre("不允许出现的猜拳物品ID：10010001"));

    // Money has no uid and gives an empty string, which differs from nullopt, the answer for a
    // skill or scroll not owned and for a hero.
    EXPECT_EQ(CaiQuanDataManager::getItemUid(1), "");
    EXPECT_EQ(CaiQuanDataManager::getItemUid(5), "");
    EXPECT_EQ(CaiQuanDataManager::getItemUid(SCROLL), "u-scroll");
    EXPECT_EQ(CaiQuanDataManager::getItemUid(SKILL), "u-skill");
    EXPECT_EQ(CaiQuanDataManager::getItemUid(21000002), std::nullopt);
    EXPECT_EQ(CaiQuanDataManager::getItemUid(25000002), std::nullopt);
    EXPECT_EQ(CaiQuanDataManager::getItemUid(HERO), std::nullopt);
}

} // namespace
} // namespace ui_test
