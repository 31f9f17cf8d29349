// The world boss's data manager over the real pop-up layer: the ranking rows of the last result,
// the summary and the live ranking (the kept lists left sorted), what showPrizeNow does by the
// pending record (the event's end with its leave and page, the summary's window from place 11, the
// prizes' items, a newer fight prize replacing an older, the battle page sent back to "0502"); and
// the ranking window: its two titles, an empty list before any ranking, and what its close gives
// back and closes.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::worldboss::WorldBossActivePaiHang;
using qz::net::data::worldboss::WorldBossFightPrize;
using qz::net::data::worldboss::WorldBossPaiHang;
using qz::net::data::worldboss::WorldBossPaihangPrize;
using qz::net::data::worldboss::WorldBossSummary;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using qz::ui::displays::qiyu::kouye::KouYePaiHangWindow;
using qz::ui::displays::qiyu::kouye::PaiHangData;
using qz::ui::displays::qiyu::kouye::PaiHangListRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class Record>
std::shared_ptr<Record> parsed(const std::string& json)
{
    auto record = base::make<Record>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
    return record;
}

// A killing blow and three places given out of order.
constexpr const char* kThree = R"("lastHit": {"serverid": 1, "playerid": 9, "level": 30, "damage": 50, "name": "D"},
    "paihang": [{"serverid": 1, "playerid": 2, "level": 31, "damage": 200, "name": "B"},
                {"serverid": 2, "playerid": 1, "level": 32, "damage": 300, "name": "A"},
                {"serverid": 1, "playerid": 3, "level": 33, "damage": 100, "name": "C"}])";

// A row as "TYPE INDEX NAME HURT" ("TYPE" alone for a heading).
std::string said(const base::Value& row)
{
    const auto r = row.asObject<PaiHangData>();
    if (!r) return "?";
    const std::string type = r->type.value_or("");
    if (type != PaiHangData::CONTENT) return type;
    return type + " " + std::to_string(r->index) + " " + r->playerName.value_or("") + " " + std::to_string(r->hurt);
}

std::vector<std::string> said(const std::shared_ptr<kit::data::ListCollection>& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows->data().elements()) out.push_back(said(row));
    return out;
}

class KouYeManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_number", "ui_ruvath_rank"}) putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<KouYePaiHangWindow>();
        directory.addScreen<qz::ui::displays::fight::FightPage>();
        table("Role", R"({"sections": {"Role": {}}})");
        table("TeShu", R"({"entries": {"25070001": {"name": "修炼卷轴"}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        qz::common::WarDataLink::current().setJumpRound(1);
    }
    void TearDown() override
    {
        if (fight) fight->removeFromParent(true);
        fight.reset();
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        ManagerTest::TearDown();
    }

    static KouYeManager& boss() { return *qz::ui::data::manager<KouYeManager>(); }

    // The battle page on the board, as a world boss fight plays.
    void fightOnStage()
    {
        fight = base::make<qz::ui::displays::fight::FightPage>();
        fight->pageType = "07";
        GameHandle::getInstance().ui()->stageView()->addChild(fight);
    }
    // The log's page switches since the mark.
    std::vector<std::string> switches() const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind("swapPage", 0) == 0) out.push_back(line);
        return out;
    }
    template <class Window>
    static std::vector<std::shared_ptr<Window>> open()
    {
        std::vector<std::shared_ptr<Window>> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<Window>(popUp)) out.push_back(window);
        return out;
    }
    std::shared_ptr<KouYePaiHangWindow> rankingWindow()
    {
        settle();
        const auto windows = open<KouYePaiHangWindow>();
        return windows.empty() ? nullptr : windows.back();
    }

    // Each open prize window's items, "ITEMID×QUANTITY" joined by ", ", and its window type.
    static std::vector<std::string> prizes()
    {
        std::vector<std::string> out;
        for (const auto& window : open<qz::ui::displays::bag::LiBaoInfoWindow>()) {
            std::string line;
            for (const auto& item : window->items().elements()) {
                const auto record = item.asObject<player::ItemData>();
                if (!record) continue;
                line += (line.empty() ? "" : ", ") + std::to_string(record->itemid) + "×" +
                        std::to_string(record->quantity);
            }
            out.push_back(line + " " + window->winType());
        }
        return out;
    }

    std::shared_ptr<qz::ui::displays::fight::FightPage> fight;
};

TEST_F(KouYeManagerTest, TheLastResultsRowsAreHeadingKillingBlowThenPlacesByFallingDamage)
{
    EXPECT_EQ(boss().getPaiHangListData(nullptr, nullptr)->length(), 0) << "no result yet";

    boss().onPaiHang(parsed<WorldBossPaiHang>(R"({"lastHit": {"name": "D"}, "paihang": []})"));
    EXPECT_THAT(said(boss().getPaiHangListData(nullptr, nullptr)), ElementsAre("desc"));

    boss().onPaiHang(parsed<WorldBossPaiHang>(std::string("{") + kThree + "}"));
    const base::Value atlas(base::make<engine::textures::TextureAtlas>(nullptr));
    const base::Value digits(base::make<engine::textures::TextureAtlas>(nullptr));
    const auto rows = boss().getPaiHangListData(atlas, digits);
    EXPECT_THAT(said(rows),
                ElementsAre("desc", "content 0 D 50", "content 1 A 300", "content 2 B 200", "content 3 C 100"));
    const auto first = rows->data().at(2).asObject<PaiHangData>();
    EXPECT_EQ(first->playerid, 1);
    EXPECT_EQ(first->serverid, 2);
    EXPECT_EQ(first->level, 32);
    EXPECT_EQ(first->atlas.identity(), atlas.identity());
    EXPECT_EQ(first->numAtlas.identity(), digits.identity());
    EXPECT_TRUE(rows->data().at(0).asObject<PaiHangData>()->atlas.isNull()) << "the heading has no atlas";

    // The kept list stays sorted, and a second asking gives the same order.
    std::vector<std::int32_t> kept;
    for (const auto& record : boss().paiHangData()->paihang) kept.push_back(record->damage);
    EXPECT_THAT(kept, ElementsAre(300, 200, 100));
    EXPECT_EQ(said(boss().getPaiHangListData(nullptr, nullptr)), said(rows));
}

TEST_F(KouYeManagerTest, TheSummaryAndTheLiveRankingHaveRowsOfTheirOwn)
{
    EXPECT_EQ(boss().getWorldBossSummary(nullptr, nullptr)->length(), 0);
    boss().worldBossSummaryData = parsed<WorldBossSummary>(std::string(R"({"rank": 4, )") + kThree + "}");
    EXPECT_THAT(
        said(boss().getWorldBossSummary(nullptr, nullptr)),
        ElementsAre("worldBossDesc", "content 0 D 50", "content 1 A 300", "content 2 B 200", "content 3 C 100"));

    const auto live = parsed<WorldBossActivePaiHang>(R"({"ranks": [{"playerid": 5, "damage": 10, "name": "E"},
        {"playerid": 6, "damage": 90, "name": "F"}]})");
    std::vector<std::string> rows;
    for (const auto& row : KouYeManager::getDamageRankListData(live)) {
        rows.push_back(said(base::Value(row)));
        EXPECT_TRUE(row->atlas.isNull() && row->numAtlas.isNull());
    }
    EXPECT_THAT(rows, ElementsAre("content 1 F 90", "content 2 E 10")) << "no heading, no killing blow";
    EXPECT_EQ(live->ranks[0]->damage, 90) << "the ranking's list left sorted";
    EXPECT_THAT(KouYeManager::getDamageRankListData(nullptr), IsEmpty());
    EXPECT_THAT(KouYeManager::getDamageRankListData(base::make<WorldBossActivePaiHang>()), IsEmpty());
}

TEST_F(KouYeManagerTest, TheSummaryEndsTheEventAndShowsItsWindowFromPlaceEleven)
{
    struct Case {
        std::int32_t rank;
        bool contestHub;
        const char* page;
        bool window;
    };
    for (const Case& c : {Case{10, false, "swapPage 04", false}, Case{11, false, "swapPage 04", true},
                          Case{10, true, "swapPage 09", false}, Case{11, true, "swapPage 09", true}}) {
        SCOPED_TRACE(std::to_string(c.rank) + (c.contestHub ? " 09" : " 04"));
        qz::common::SwitchConfig::values().openQiYuFenli = c.contestHub;
        qz::common::WarDataLink::current().setJumpRound(1);
        boss().tmpPlayerDamageInfo.emplace();
        mark();
        boss().showPrize(KouYeManager::SUMMARY,
                         base::Value(parsed<WorldBossSummary>(R"({"rank": )" + std::to_string(c.rank) + "}")), true);
        EXPECT_THAT(sent(), ElementsAre("27/8"));
        EXPECT_THAT(switches(), ElementsAre(c.page));
        EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 4);
        EXPECT_FALSE(boss().tmpPlayerDamageInfo) << "the log queue dropped";
        EXPECT_EQ(boss().worldBossSummaryData->rank, c.rank);
        EXPECT_TRUE(boss().prizeItem().isNull());
        const auto window = rankingWindow();
        EXPECT_EQ(window != nullptr, c.window);
        if (window) {
            EXPECT_EQ(window->type(), KouYePaiHangWindow::SUMMARY);
        }
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    }
}

TEST_F(KouYeManagerTest, PrizesListTheirItemsAboveZeroInOrder)
{
    struct Case {
        const char* name;
        std::int32_t kind;
        base::Value record;
        std::vector<std::string> windows;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"place prize",
         KouYeManager::PAIHANG_PRIZE,
         base::Value(parsed<WorldBossPaihangPrize>(R"({"yinbi": 0, "yuanbao": 50, "quantity": 2, "rank": 3})")),
         {"25070001×2, -1×50 bag"},
         true},
        {"place prize of nothing",
         KouYeManager::PAIHANG_PRIZE,
         base::Value(base::make<WorldBossPaihangPrize>()),
         {},
         true},
        {"fight prize",
         KouYeManager::FIGHT_PRIZE,
         base::Value(parsed<WorldBossFightPrize>(R"({"quantity": 1, "yinbi": 1850})")),
         {"25070001×1, -2×1850 bag"},
         false},
        {"fight prize of nothing",
         KouYeManager::FIGHT_PRIZE,
         base::Value(base::make<WorldBossFightPrize>()),
         {},
         false},
        {"a plain object", KouYeManager::FIGHT_PRIZE, base::Json::parse(R"({"yinbi": 7})"), {"-2×7 bag"}, false},
        {"another kind", 9, base::Json::parse(R"({"yinbi": 7})"), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qz::ui::common::Loading::hideLoading();
        mark();
        boss().showPrize(c.kind, c.record, false);
        EXPECT_THAT(prizes(), IsEmpty()) << "kept until asked";
        boss().showPrizeNow();
        EXPECT_EQ(qz::ui::common::Loading::isLoading(), !c.windows.empty());
        EXPECT_EQ(prizes(), c.windows);
        EXPECT_TRUE(boss().prizeItem().isNull()) << "cleared whatever came of it";
        EXPECT_EQ(boss().prizeType(), c.kind) << "the kind stays";
        EXPECT_EQ(sent(), c.ends ? std::vector<std::string>{"27/8"} : std::vector<std::string>{});
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    }
}

TEST_F(KouYeManagerTest, TheLastOfTwoFightPrizesShowsOverTheFightPageWhenThePlaybackEnds)
{
    fightOnStage();
    boss().showPrize(KouYeManager::FIGHT_PRIZE, base::Value(parsed<WorldBossFightPrize>(R"({"yinbi": 100})")), false);
    boss().showPrize(KouYeManager::FIGHT_PRIZE, base::Value(parsed<WorldBossFightPrize>(R"({"quantity": 3})")), false);
    EXPECT_THAT(switches(), IsEmpty());
    EXPECT_THAT(prizes(), IsEmpty());
    boss().showPrizeNow();
    EXPECT_THAT(switches(), ElementsAre("swapPage 0502"));
    EXPECT_THAT(prizes(), ElementsAre("25070001×3 bag"));
    EXPECT_THAT(sent(), IsEmpty()) << "a fight prize does not end the event";
}

TEST_F(KouYeManagerTest, NothingPendingOnlySendsTheBattlePageBack)
{
    boss().showPrizeNow();
    EXPECT_THAT(log(), IsEmpty()) << "no battle page: nothing at all";
    EXPECT_THAT(sent(), IsEmpty());

    fightOnStage();
    mark();
    boss().showPrizeNow();
    EXPECT_THAT(switches(), ElementsAre("swapPage 0502"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
}

TEST_F(KouYeManagerTest, TheRankingWindowHasTheTitleOfItsModeAndReadsItsRowsOnce)
{
    // Built before any ranking: an empty list under its title.
    const auto empty = base::make<KouYePaiHangWindow>();
    qz::ui::common::QZPopUpManager::addPopUp(empty, true);
    settle();
    ASSERT_TRUE(empty->list());
    EXPECT_EQ(empty->titleField()->text(), "上次战况");
    EXPECT_EQ(empty->list()->dataProvider()->length(), 0);
    EXPECT_TRUE(empty->closeButton());

    boss().onPaiHang(parsed<WorldBossPaiHang>(std::string("{") + kThree + "}"));
    const auto last = rankingWindow();
    ASSERT_TRUE(last && last->list());
    EXPECT_NE(last, empty);
    EXPECT_EQ(last->titleField()->text(), "上次战况");
    EXPECT_DOUBLE_EQ(last->list()->y(), 82 * qz::common::Constants::uiScale());
    EXPECT_THAT(said(last->list()->dataProvider()),
                ElementsAre("desc", "content 0 D 50", "content 1 A 300", "content 2 B 200", "content 3 C 100"));
    const auto row = last->list()->dataProvider()->getItemAt(1).asObject<PaiHangData>();
    EXPECT_EQ(row->atlas.asObject<engine::textures::TextureAtlas>(), last->getAtlas("ui_ruvath_rank"));
    EXPECT_EQ(row->numAtlas.asObject<engine::textures::TextureAtlas>(), last->getAtlas("ui_number"));
    frame();
    settle();
    std::vector<std::string> drawn;
    for (std::int32_t i = 0; const auto row = last->list()->getRenderByIndex(i); ++i)
        if (const auto r = std::dynamic_pointer_cast<PaiHangListRender>(row))
            drawn.push_back(said(base::Value(r->entry())));
    EXPECT_THAT(drawn, ::testing::Contains("desc"));
    EXPECT_THAT(drawn, ::testing::Contains("content 1 A 300"));
    EXPECT_EQ(empty->list()->dataProvider()->length(), 0) << "a window does not refresh";

    // Made by name in the summary's mode.
    boss().worldBossSummaryData = parsed<WorldBossSummary>(R"({"rank": 12, "lastHit": {"name": "D"}, "paihang": []})");
    const auto summary =
        qz::ui::data::Screens::popUp("KouYePaiHangWindow", base::Json::parse(R"(["WorldBossSummary"])"));
    const auto window = std::dynamic_pointer_cast<KouYePaiHangWindow>(summary);
    ASSERT_TRUE(window);
    settle();
    EXPECT_EQ(window->titleField()->text(), "伤害排行");
    EXPECT_THAT(said(window->list()->dataProvider()), ElementsAre("worldBossDesc"));
}

TEST_F(KouYeManagerTest, ClosingTheRankingWindowGivesBackItsPoolAndListAndClosesTheRebatePopUp)
{
    boss().onPaiHang(parsed<WorldBossPaiHang>(std::string("{") + kThree + "}"));
    const auto window = rankingWindow();
    ASSERT_TRUE(window && window->list());
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::int32_t pool = window->poolId();
    ASSERT_TRUE(pools.getPoolByIndex(pool));

    data()->player->level = 20;
    auto& czyl = dynamic_cast<qz::ui::data::CzylDataManager&>(*data()->czylData);
    czyl.openCZYLWindow();
    ASSERT_TRUE(czyl.pop());

    const auto list = window->list();
    window->closeWindow();
    EXPECT_FALSE(czyl.pop());
    EXPECT_FALSE(pools.getPoolByIndex(pool)) << "pictures that load later reach nothing";
    EXPECT_FALSE(window->holdsPool());
    EXPECT_FALSE(window->list());
    EXPECT_FALSE(list->parent()) << "the list taken off and disposed";
    EXPECT_FALSE(kit::core::PopUpManager::isPopUp(window.get()));
}

} // namespace
} // namespace ui_test
