// The store's data manager against fixture "CashItems" tables: the item and gift-pack lists (copies;
// the table untouched), the requests, the purchase results and the recruit effect before the
// recruit result page.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/common/Services.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/FakeEffects.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::net::data::huodong::LevelPrizeGainRes;
using qz::net::data::huodong::LevelPrizeQueryRes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Key "4" is missing from "daoju" on purpose: entry "5" is on sale but lies behind the gap, so it
// must not turn up in the list. Each section also has one entry with onsale 0, which tests that
// filter apart from the others.
constexpr const char* kCashItems = R"({"sections": {
    "daoju": {
        "0": {"sn": 1, "itemid": 24000001, "onsale": 1},
        "1": {"sn": 2, "itemid": 27000001, "onsale": 1},
        "2": {"sn": 3, "itemid": 24000002, "onsale": 0},
        "3": {"sn": 4, "itemid": 25050001, "onsale": 1},
        "5": {"sn": 6, "itemid": 24000002, "onsale": 1}
    },
    "libao": {
        "0": {"sn": 10, "itemid": 23010000, "onsale": 1},
        "1": {"sn": 11, "itemid": 23010002, "onsale": 1},
        "2": {"sn": 12, "itemid": 23010005, "onsale": 1},
        "3": {"sn": 13, "itemid": 23010006, "onsale": 1},
        "4": {"sn": 14, "itemid": 23010001, "onsale": 0}
    }
}})";

// The recruit voices asked for, by number.
class RecordingSound final : public qz::common::sound::SoundPlayer {
public:
    // The voice goes into the same log as the page calls, so the recruit test can check the order
    // of sound and page change as well as the number.
    void playZhaoMu(std::int32_t number) override { RecordedUi::note("playZhaoMu " + std::to_string(number)); }
};

// The fixture gives every item family of "daoju" its own table, because the manager has to find an
// item's record by its id before it can attach it. The player is VIP 2, which the gift-pack
// expectations depend on.
class CashShopDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        qz::common::Services::get<qz::common::sound::SoundPlayer>([] { return base::make<RecordingSound>(); });
        table("Role", R"({"sections": {"Role": {}}})");
        table("CashItems", kCashItems);
        table("FuZhu", R"({"entries": {"24000001": {"info": {"name": "回血药"}}, "24000002": {"info": {}}}})");
        table("TeShu", R"({"entries": {"25050001": {"info": {"name": "初级传功卷轴"}}}})");
        // This table nests its records under "items" and has no "info" level, unlike the others.
        // The "data" of a gem is therefore the bare record, {"name": ...}, while that of a potion
        // is {"info": {...}}.
        table("Stone", R"({"entries": {"items": {"27000001": {"name": "攻击石"}}}})");
        table("LiBao", R"({"entries": {
            "23010000": {"info": {"reqVip": 0}}, "23010002": {"info": {"reqVip": 2}},
            "23010005": {"info": {"reqVip": 5}}, "23010006": {"info": {"reqVip": 6}},
            "23010001": {"info": {"reqVip": 1}}}})");
        FakeEffects::install(effects, made);
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->vip = 2;
    }

    static qz::ui::data::CashShopDataManager& shop()
    {
        return dynamic_cast<qz::ui::data::CashShopDataManager&>(*data()->cashShopData);
    }

    // Turns a whole value into text, so that two trees can be compared in one go and a difference
    // can be read in the failure message. A value that cannot be written out becomes "?".
    static std::string json(const base::Value& value)
    {
        return base::Json::stringify(qz::ui::data::ManagerSupport::plain(value)).value_or("?");
    }

    // One property of every entry of a list, as text.
    static std::vector<std::string> of(const base::Value& list, const char* name)
    {
        std::vector<std::string> out;
        for (const auto& entry : list.elements()) out.push_back(entry.get(name).toString());
        return out;
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(CashShopDataManagerTest, TheListsAreCopiesCarryingTheItemsDataAndLeaveTheTableAsItIs)
{
    // Both sections are written out before the manager is used and again at the end. Attaching
    // "data" to the table's own entries instead of to copies would make the two texts differ.
    const std::string before = json(qz::common::dat::DatTool::getDatObj("CashItems", "daoju")) +
                               json(qz::common::dat::DatTool::getDatObj("CashItems", "libao"));

    // Gems only while their switch is on; off-sale entries never; key order up to the first gap.
    qz::common::SwitchConfig::values().openBaoShi = false;
    // Of the five entries, the gem falls to the switch, 24000002 with sn 3 is off sale, and the
    // one under "5" is behind the gap, which leaves two.
    EXPECT_THAT(of(shop().getCashItems("daoju"), "itemid"), ElementsAre("24000001", "25050001"));
    qz::common::SwitchConfig::values().openBaoShi = true;
    const base::Value items = shop().getCashItems("daoju");
    EXPECT_THAT(of(items, "itemid"), ElementsAre("24000001", "27000001", "25050001"));
    EXPECT_EQ(json(items.at(0).get("data")), R"({"info":{"name":"回血药"}})");
    EXPECT_EQ(json(items.at(1).get("data")), R"({"name":"攻击石"})");
    EXPECT_TRUE(shop().getCashItems("none").elements().empty());

    // A player of VIP 2 sees the packs below VIP 6 not bought yet; none stored counts none bought.
    EXPECT_THAT(of(shop().getLiBaoItems(), "itemid"), ElementsAre("23010000", "23010002", "23010005"));
    auto bought = base::make<LevelPrizeQueryRes>();
    // The bought levels are matched with a pack's reqVip: 2 takes out 23010002 and 0 takes out
    // 23010000, leaving the pack of VIP 5. Level 0 is a real level here and must not be read as
    // "nothing bought".
    bought->levels.array = {"2", 0}; // as received: a level sent as text counts as its number
    data()->saveClintData("LevelPrizeQueryRes", bought);
    const base::Value packs = shop().getLiBaoItems();
    EXPECT_THAT(of(packs, "itemid"), ElementsAre("23010005"));
    EXPECT_EQ(json(packs.at(0).get("data")), R"({"info":{"reqVip":5}})");

    EXPECT_EQ(json(qz::common::dat::DatTool::getDatObj("CashItems", "daoju")) +
                  json(qz::common::dat::DatTool::getDatObj("CashItems", "libao")),
              before);
    EXPECT_FALSE(qz::common::dat::DatTool::getDatObj("CashItems", "daoju").get("0").has("data"));
}

// A caller meets three kinds of answer: the entry itself, null for an id the section lacks, and
// the number 0 for a section that does not exist. A check for null alone would miss the last one.
TEST_F(CashShopDataManagerTest, OneEntryByItemId)
{
    EXPECT_EQ(shop().getCashItem(25050001, "daoju").get("sn"), base::Value(4));
    EXPECT_TRUE(shop().getCashItem(99, "daoju").isNull());
    EXPECT_EQ(shop().getCashItem(25050001, "none"), base::Value(0));
}

TEST_F(CashShopDataManagerTest, Requests)
{
    // A count of 0 is stopped before anything is sent; the same item with a count of 2 goes out as
    // 17/3 below.
    shop().requestBuyItem(3, 0);
    EXPECT_THAT(sent(), IsEmpty());
    shop().requestBuyItem(3, 2);
    shop().requestRoleRecruit(1);
    shop().requestRecruitCooldown();
    shop().requestVipLibaoQuery();
    shop().requestBuyVipLibao(2);
    EXPECT_THAT(sent(), ElementsAre("17/3", "17/1", "17/4", "19/3", "19/4"));
}

TEST_F(CashShopDataManagerTest, PurchaseResults)
{
    watch({"LevelPrizeQueryRes", "RecruitInfoRes"});
    auto item = base::make<qz::net::data::cashshop::BuyItemRes>();
    item->sn = 3;
    shop().onBuyItem(item);
    // The switch holds until it is set again, so the second purchase result leaves no line in the
    // log. It is turned back on before the pack results are tested.
    shop().setShowBuyResult(false);
    shop().onBuyItem(item); // opens nothing
    shop().setShowBuyResult(true);
    EXPECT_THAT(log(), ElementsAre(R"(CashShopBuyResult.new [{"sn":3,"count":0,"itemid":0},""])"));

    // A pack bought: its level added once, delivered and shown, whatever `suc` says.
    auto bought = base::make<LevelPrizeQueryRes>();
    // Level 1 is there from the query. The same gain then arrives twice: the first adds 2, the
    // second finds it and adds nothing, so the list ends as 1, 2. Even so each gain delivers and
    // opens its window, which makes three deliveries with the query's own.
    bought->levels.array = {1};
    shop().onQueryVipLibaoResult(bought);
    auto gain = base::make<LevelPrizeGainRes>();
    gain->level = 2;
    shop().onBuyVipLibaoResult(gain);
    shop().onBuyVipLibaoResult(gain);
    EXPECT_THAT(bought->levels.array, ElementsAre(1, 2));
    EXPECT_THAT(delivered(), ElementsAre("LevelPrizeQueryRes", "LevelPrizeQueryRes", "LevelPrizeQueryRes"));
    const auto lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), R"(CashShopBuyResult.new [{"level":2,"suc":false},"libao"])"), 2);

    // Nothing stored: only the result.
    data()->saveClintData("LevelPrizeQueryRes", base::Value());
    mark();
    shop().onBuyVipLibaoResult(gain);
    EXPECT_THAT(log(), ElementsAre(R"(CashShopBuyResult.new [{"level":2,"suc":false},"libao"])"));

    mark();
    shop().onRecruitCooldown(base::make<qz::net::data::cashshop::RecruitInfoRes>());
    EXPECT_THAT(delivered(), ElementsAre("RecruitInfoRes"));
}

// The page is swapped to and told where it came from before the effect ends, but stays invisible,
// so that the result is not seen early. When the effect ends the view is shown, the page is
// swapped to once more, and the soul animation starts after onEffectEnd.
TEST_F(CashShopDataManagerTest, TheRecruitResultPageIsHiddenWhileTheEffectPlays)
{
    const auto view = onBoard("RoleGetView");
    auto res = base::make<qz::net::data::cashshop::RecruitRes>();
    res->item_id = 10010003;
    res->item_count = 1;
    shop().onRoleRecruit(res);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(json(made[0]->keys), R"([{"effectKey":6,"data":null}])");
    EXPECT_FALSE(view->visible());
    EXPECT_THAT(log(), ElementsAre("playZhaoMu 10010003", "swapPage 06010105", "RoleGetView.fromPage \"06\""));

    // Marking here separates the calls made on the reply from those made at the effect's end;
    // swapPage occurs in both halves.
    mark();
    made[0]->loaded();
    made[0]->end(0);
    EXPECT_TRUE(view->visible());
    EXPECT_THAT(log(),
                ElementsAre("swapPage 06010105", "RoleGetView.onEffectEnd", "RoleGetView.startSoulSelectAnimation"));
    // The manager lets go of the effect once it has ended, so a finished one is not taken for one
    // still playing.
    EXPECT_EQ(shop().effect().current(), nullptr);
}

} // namespace
} // namespace ui_test
