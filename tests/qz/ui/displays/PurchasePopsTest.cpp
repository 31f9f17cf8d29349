// The player state, stamina top-up, item purchase and purchase result pop-ups over the real data
// managers, each made as its opener makes it: the state's lines and badge, its four countdowns on
// the manual clock (the lag of a tick, the restart of a next point, the ends, a short tick, every
// road of closing); the stamina counts, hints and prices, its two buttons and the refresh while
// open; the purchase's steps against the yuanbao, its totals and its requests; the result's words
// and the page its view button opens.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/ShellLink.h"
#include "qz/common/TimerManager.h"
#include "qz/common/enum/ItemType.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/pop/BuyItemPop.h"
#include "qz/ui/displays/pop/CashShopBuyResult.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/InfoPopWindow.h"
#include "qz/ui/displays/pop/TiLiAddPopWindow.h"

#include <gmock/gmock.h>
#include <optional>
#include <utility>

namespace ui_test {
namespace {

using qz::common::TimerManager;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::QZButton;
using qz::ui::data::Screens;
using namespace qz::ui::displays::pop;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the player state, stamina top-up, purchase and purchase result pop-ups along the roads the
// game uses and checks what they show, send and open. The state, the top-up and the result come
// from their data managers, while the purchase window is made by name with a shop entry. step()
// lets a window load and build, and run() moves the manual clock so that countdowns tick. The
// windows read the shared player record, so a test sets it before opening one, and closeAll()
// clears the screen between openings.
class PurchasePopsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_info_bg", "ui_tili", "ui_buy_pop", "ui_icon"})
            putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // "tili" prices the next bowl by its number: with 1 eaten, row 2 gives 20. Rows end at 3,
        // so a fourth bowl tests the price past the table. "vip" names the one pack that belongs
        // to each level.
        table("Vip", R"({"entries": {"tili": {"1": 10, "2": 20, "3": 40},
                                      "vip": {"1": {"libao": 23010001}, "5": {"libao": 23010005}}}})");
        // Each odd row serves a case: sn 0 cannot be bought, 23010007 is off sale, and 23010009
        // has a record without `info`. Only the second "daoju" row has a discount.
        table("CashItems", R"({"sections": {
            "daoju": {"0": {"sn": 2, "itemid": 27000001, "onsale": 1, "origPrice": 50},
                      "1": {"sn": 3, "itemid": 25050002, "onsale": 1, "origPrice": 100, "discountPrice": 80},
                      "2": {"sn": 0, "itemid": 25050001, "onsale": 1, "origPrice": 20}},
            "libao": {"0": {"sn": 101, "itemid": 23010001, "onsale": 1, "origPrice": 100},
                      "1": {"sn": 102, "itemid": 23010005, "onsale": 1, "origPrice": 1000},
                      "2": {"sn": 103, "itemid": 23010006, "onsale": 1, "origPrice": 2000},
                      "3": {"sn": 104, "itemid": 23010007, "onsale": 0, "origPrice": 3000},
                      "4": {"sn": 105, "itemid": 23010009, "onsale": 1, "origPrice": 10}}}})");
        table("Stone", R"({"entries": {"items": {"27000001": {"name": "攻击石"}}}})");
        // Three packs ask for VIP 5, but the Vip table names only 23010005 for that level. The
        // purchase and result tests depend on this difference.
        table("LiBao", R"({"entries": {"23010001": {"info": {"name": "VIP1礼包", "reqVip": 1}},
                                        "23010005": {"info": {"name": "VIP5礼包", "reqVip": 5}},
                                        "23010006": {"info": {"name": "VIP5豪华礼包", "reqVip": 5}},
                                        "23010007": {"info": {"name": "VIP5停售礼包", "reqVip": 5}},
                                        "23010009": {"smallIcon": {"texture": "lb"}}}})");
        table("TeShu", R"({"entries": {"25050002": {"info": {"name": "体力丹"}}}})");
        start();
        icons = onStage("icons", {"ui_icon", "ui_title"});
        settle();
        frame();
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
        // A blank player by default; tests fill in the fields they need, and one removes the
        // record altogether.
        data()->player = base::make<player::PlayerData>();
    }
    void TearDown() override
    {
        // Windows close first, while the atlases they draw from are still held.
        closeAll();
        qz::common::GameUIAtlases::inst().atlas_icon.reset();
        icons.reset();
        ManagerTest::TearDown();
    }

    // Gives loading and building their passes. Countdown tests take their time from run(), not
    // from here.
    void step(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    // `seconds` of the shared 100 ms timer, each tick on time.
    void run(double seconds)
    {
        // Adding 0.5 rounds to the nearest tick, so a product that falls just under a whole number
        // loses none: run(0.9) makes 9 ticks.
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            // The clock moves one period at a time with a loop pass after each, so no two ticks
            // are ever due together.
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    template <class Window>
    std::shared_ptr<Window> made(const char* name, base::Value args)
    {
        auto window = std::dynamic_pointer_cast<Window>(Screens::make(name, args));
        EXPECT_TRUE(window) << name;
        // ASSERT cannot be used in a function that returns a value, so a failed cast is reported
        // above and ends here with null, before anything is added to the screen.
        if (!window) return nullptr;
        QZPopUpManager::addPopUp(window, true);
        step();
        return window;
    }
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    static void closeAll()
    {
        // Takes a copy of the list first, because removing a pop-up changes the list being walked.
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    // A player's tap on `button` at its middle.
    void tap(const std::shared_ptr<QZButton>& button)
    {
        // A missing button fails here without being dereferenced. ASSERT leaves only this helper,
        // so the test itself goes on.
        ASSERT_TRUE(button);
        tapOn(*button);
    }
    std::vector<std::string> opened() const
    {
        std::vector<std::string> names;
        for (const auto& line : log()) {
            // The search for a space starts at 5, just past "open ", so the line is cut after the
            // window's name and its arguments are dropped. A line without arguments is kept whole,
            // since npos takes everything.
            if (line.rfind("open ", 0) == 0) names.push_back(line.substr(0, line.find(' ', 5)));
        }
        return names;
    }

    // The state pop-up, as the recovery answer opens it through its manager with the bar's atlas.
    std::shared_ptr<InfoPopWindow> state(std::int32_t nextTili, std::int32_t tiliFull, std::int32_t nextYizhi = 0,
                                         std::int32_t yizhiFull = 0)
    {
        auto res = base::make<player::TiliRecoverRes>();
        res->nextTiliInc = nextTili;
        res->tiliFullSec = tiliFull;
        res->nextYizhiInc = nextYizhi;
        res->YizhiFullSec = yizhiFull;
        auto& manager = dynamic_cast<qz::ui::data::InfoPopDataManager&>(*data()->infoPopData);
        // The manager needs the atlas before the answer arrives, because the answer makes the
        // window at once and the VIP badge is drawn from that atlas.
        manager._atlas = icons->getAtlas("ui_title");
        data()->infoPopData->onTiliRecoverRes(res);
        step();
        // Asks the manager for its window instead of searching the screen, so the result is null
        // if the answer opened none.
        return std::dynamic_pointer_cast<InfoPopWindow>(manager.pop());
    }
    static std::vector<std::string> lines(const InfoPopWindow& window)
    {
        std::vector<std::string> out;
        // The order is fixed and the tests index into it: 0 next stamina, 1 full stamina, 2 next
        // will, 3 full will. A label that was not built gives an empty string.
        for (const auto* line : {&window.strengSubLabel(), &window.strengSubLabel2(), &window.breathSubLabel(),
                                 &window.breathSubLabel2()}) {
            out.push_back(*line ? (*line)->text() : "");
        }
        return out;
    }
    static std::shared_ptr<TiLiAddPopWindow> openStaminaFromWar()
    {
        // Without stamina the fight request opens the top-up. The window comes back unbuilt, so
        // callers run step() before they read its fields.
        data()->player->tili = 0;
        dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData).requestFight(1, 0, 3);
        return std::dynamic_pointer_cast<TiLiAddPopWindow>(
            dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData).tiliPop());
    }
    // A shop entry as the openers hand it: the "CashItems" row with the item's record as `data`.
    static base::Value entry(const char* category, const char* key)
    {
        // Works on a copy, since setting `data` on the row itself would change the loaded table
        // for later openings.
        base::Value row = qz::ui::data::ManagerSupport::copyOf(
            qz::common::dat::DatTool::getDatObj("CashItems", base::Value(category)).get(key));
        const std::int32_t id = row.get("itemid").toInt();
        const auto kind = qz::common::enums::ItemType::getDatTypeByItemid(id);
        // Gems lie one level deeper than other kinds, under "items" with the id as text; the other
        // tables are asked by id directly.
        row.set("data", *kind == "Stone"
                            ? qz::common::dat::DatTool::getDatObj("Stone", base::Value("items")).get(std::to_string(id))
                            : qz::common::dat::DatTool::getDatObj(*kind, id));
        return row;
    }
    // The arguments are an object holding the entry, then the type. An empty type gives the window
    // with quantity buttons, "libao" the one for a gift pack.
    std::shared_ptr<BuyItemPop> buy(base::Value itemData, const char* type = "")
    {
        return made<BuyItemPop>("BuyItemPop",
                                base::Value::array({base::Value::object({{"itemData", std::move(itemData)}}), type}));
    }
    static std::string total(const BuyItemPop& window) { return window.total()->text(); }

    // Supplies both the global icon atlas and the "ui_title" atlas that state() hands to the
    // manager, so it has to live as long as any window.
    std::shared_ptr<Probe> icons;
};

TEST_F(PurchasePopsTest, TheStateShowsThePlayerTheTeamAndTheVipBadge)
{
    auto& player = *data()->player;
    player.name = "林风";
    player.vip = 5;
    player.level = 32;
    player.yuanbao = 120;
    player.yinbi = 34560;
    player.tili = 40;
    player.yuanqi = 8;
    // The maxima come from playerDat and not from the player record; together they make "40/100"
    // and "8/20".
    data()->playerDat = base::Json::parse(R"({"max_tili": 100, "max_yuanqi": 20})");
    auto team = base::make<player::TeamRes>();
    team->team = base::make<player::TeamData>();
    for (int i = 0; i < 3; ++i) team->team->members.array.push_back(base::make<player::TeamMember>());
    data()->saveClintData("teamRes", team);
    qz::common::ShellLink::current().setAccountSession("openid-7");

    const auto window = state(0, 0);
    ASSERT_TRUE(window && window->teamNameLabel());
    EXPECT_DOUBLE_EQ(window->height(), 810);
    EXPECT_EQ(window->titleField()->text(), "基础信息");
    EXPECT_EQ(regionOf(window->background().get(), window->getAtlas(InfoPopWindow::ATLAS)), "info_bg");
    EXPECT_EQ(window->teamNameLabel()->text(), "队伍名：林风");
    // Of the eight characters in "openid-7" only the last four, "id-7", may be seen.
    EXPECT_EQ(window->teamIdLabel()->text(), "ID：****id-7");
    EXPECT_EQ(regionOf(window->vipImage().get(), window->atlas()), "icon_vip5");
    EXPECT_EQ(window->levelLabel()->text(), "等级：32");
    EXPECT_EQ(window->fightplayerLabel()->text(), "上阵队员：3");
    EXPECT_EQ(window->goldLabel()->text(), "元宝：120");
    EXPECT_EQ(window->silverLabel()->text(), "银币：34560");
    EXPECT_EQ(window->strengthLabel()->text(), "体力：40/100");
    EXPECT_EQ(window->breathLabel()->text(), "意志：8/20");
    // Each row's icon stands 15 in and its text begins past it.
    for (const auto* row : {&window->levelLabel(), &window->fightplayerLabel(), &window->goldLabel(),
                            &window->silverLabel(), &window->strengthLabel(), &window->breathLabel()}) {
        ASSERT_TRUE((*row)->icon());
        EXPECT_EQ((*row)->icon()->x(), 15);
        // The text must begin at or beyond the icon's right edge, whatever the icon's width.
        EXPECT_GE((*row)->textField()->x(), (*row)->icon()->x() + (*row)->icon()->width()) << (*row)->text();
    }
    // Searches every trace for the full id, so logging it anywhere along this road fails the test.
    for (const auto& t : traces) EXPECT_EQ(t.find("openid-7"), std::string::npos) << "the id is never traced";
    closeAll();

    // VIP 0: no badge; no line-up stored: "0".
    player.vip = 0;
    // Overwrites the stored team with an empty value. The line then reads a bare "0", without the
    // label in front.
    data()->saveClintData("teamRes", base::Value());
    const auto plain = state(0, 0);
    ASSERT_TRUE(plain && plain->teamNameLabel());
    EXPECT_FALSE(plain->vipImage());
    EXPECT_EQ(plain->fightplayerLabel()->text(), "0");
}

TEST_F(PurchasePopsTest, TheAccountIdShowsOnlyItsLastFourCharacters)
{
    // The id also signs the account requests: a picture of the window must not give it away.
    data()->player->name = "林风";
    // An id of four characters or fewer shows only the stars, since its last four would be all of
    // it. The Chinese id checks that whole characters are counted and not bytes. An empty or
    // absent id gets no stars.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"standin-session-1", "ID：****on-1"},    {"abcd", "ID：****"},    {"a", "ID：****"},
        {"用户帐号甲乙丙丁", "ID：****甲乙丙丁"}, {std::string(), "ID："}, {std::nullopt, "ID："},
    };
    for (const auto& [id, shown] : cases) {
        qz::common::ShellLink::current().setAccountSession(id);
        const auto window = state(0, 0);
        ASSERT_TRUE(window && window->teamIdLabel());
        EXPECT_EQ(window->teamIdLabel()->text(), shown) << id.value_or("(none)");
        // The manager keeps its open window when another answer comes, so the next id would not be
        // shown without closing this one.
        closeAll();
    }
}

TEST_F(PurchasePopsTest, WithoutAPlayerRecordOnlyTheFrameAndNothingCounts)
{
    data()->player.reset();
    // All four times are above zero, so the missing player record alone keeps the countdowns from
    // starting.
    const auto window = state(100, 100, 100, 100);
    ASSERT_TRUE(window && window->background());
    EXPECT_EQ(window->titleField()->text(), "基础信息");
    EXPECT_TRUE(window->okButton());
    EXPECT_FALSE(window->teamNameLabel());
    EXPECT_FALSE(window->strengthLabel());
    EXPECT_EQ(window->runningCountdowns(), 0);
    // Lets two seconds pass over a window without labels, where a stray tick would have nothing to
    // write to.
    run(2);
}

TEST_F(PurchasePopsTest, FullEnergiesRegisterNoTimerAndKeepThePlaceholders)
{
    const auto window = state(0, 0, 0, 0);
    ASSERT_TRUE(window && window->strengSubLabel());
    EXPECT_EQ(window->runningCountdowns(), 0);
    // Three seconds pass without a change, so the zeros are the initial text and not the work of a
    // tick.
    run(3);
    EXPECT_THAT(lines(*window), ElementsAre("·下一点体力恢复：00:00:00", "·全部体力恢复：00:00:00",
                                            "·下一点意志恢复：00:00:00", "·全部意志恢复：00:00:00"));
}

TEST_F(PurchasePopsTest, TheCountdownsLagATickAndEndTogether)
{
    const auto window = state(100, 100, 0, 5);
    ASSERT_TRUE(window && window->strengSubLabel());
    // One countdown for each time above zero: both stamina lines and the full will line. The next
    // will point is 0 and registers none.
    EXPECT_EQ(window->runningCountdowns(), 3);
    run(0.9);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:00:00") << "the first second shows the placeholders";
    run(0.1);
    // A tick shows the remaining time and then takes the second off, so tick 1 still shows the
    // full 100 seconds and tick n shows 100 - (n - 1).
    EXPECT_THAT(lines(*window), ElementsAre("·下一点体力恢复：00:01:40", "·全部体力恢复：00:01:40",
                                            "·下一点意志恢复：00:00:00", "·全部意志恢复：00:00:05"));
    // This reaches tick 100, which shows 1. The five-second countdown showed 0 on tick 6 and left,
    // so two are running.
    run(99);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:00:01");
    EXPECT_EQ(lines(*window)[1], "·全部体力恢复：00:00:01");
    EXPECT_EQ(lines(*window)[3], "·全部意志恢复：00:00:00") << "the will ended long before";
    EXPECT_EQ(window->runningCountdowns(), 2);
    run(1);
    EXPECT_EQ(window->runningCountdowns(), 0) << "tick 101 unregisters both";
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:00:00");
    EXPECT_EQ(lines(*window)[1], "·全部体力恢复：00:00:00");
}

TEST_F(PurchasePopsTest, ANextPointStartsAgainAtHalfAnHourUntilFull)
{
    // 1900 is 100 seconds to the next point plus one full half hour of 1800, so the next point
    // restarts exactly once before all is full.
    const auto window = state(100, 1900);
    ASSERT_TRUE(window && window->strengSubLabel());
    run(100);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:00:01");
    // On tick 101 the next point reaches 0 while 1900 - 100 = 1800 seconds remain to full, so it
    // starts again at 1800 and both lines read half an hour.
    run(1);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:30:00");
    EXPECT_EQ(lines(*window)[1], "·全部体力恢复：00:30:00");
    EXPECT_EQ(window->runningCountdowns(), 2);
    run(1799);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:00:01");
    EXPECT_EQ(window->runningCountdowns(), 2);
    // Tick 1901: the next point reaches 0 again, but so does the full time, so it does not restart
    // and both unregister.
    run(1);
    EXPECT_EQ(window->runningCountdowns(), 0) << "both reach 0 together";
    EXPECT_THAT(lines(*window), Contains("·全部体力恢复：00:00:00"));
}

TEST_F(PurchasePopsTest, ATickUnderASecondTakesNothingOff)
{
    // The shared timer already runs: the pop-up registers 50 ms into its period, so its tenth tick
    // comes 950 ms after the build.
    int other = 0;
    // Kept in a named variable because remove() has to be given the same function that was added.
    const TimerManager::Function keeper([&other] { ++other; });
    TimerManager::getInstance().add(keeper, true, 1000);
    clock->advance(50);
    loop->runOnce(0);
    const auto window = state(100, 0);
    ASSERT_TRUE(window && window->strengSubLabel());
    // Completes the shared timer's first 100 ms, only 50 ms after the window registered. The nine
    // ticks that follow make ten, at 950 ms.
    clock->advance(50);
    loop->runOnce(0);
    run(0.9);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:01:40");
    run(1);
    // Only whole seconds are taken off, and 950 ms holds none. The second tick therefore shows 100
    // again and takes off its own second, which the third tick shows as 99.
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:01:40") << "950 ms took nothing off";
    run(1);
    EXPECT_EQ(lines(*window)[0], "·下一点体力恢复：00:01:39");
    // The function refers to a local variable and the timer manager is shared, so it must be gone
    // before the test returns.
    TimerManager::getInstance().remove(keeper);
}

TEST_F(PurchasePopsTest, EveryRoadOfClosingEndsTheTicksAndFreesTheManager)
{
    auto& manager = dynamic_cast<qz::ui::data::InfoPopDataManager&>(*data()->infoPopData);
    struct Road {
        const char* name;
        std::function<void(InfoPopWindow&)> close;
    };
    // The first two roads go through the window's own buttons. The third removes pop-ups from
    // outside by class, so the clean-up cannot depend on a tap.
    const Road roads[] = {
        {"OK", [this](InfoPopWindow& w) { tapOn(*w.okButton()); }},
        {"close button", [this](InfoPopWindow& w) { tapOn(*w.closeButton()); }},
        {"disconnect",
         [](InfoPopWindow&) {
             QZPopUpManager::removePopUpExceptClassName(QZPopUpManager::PopUpClass::of<DisconnectPop>());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const auto window = state(300, 3600, 600, 7200);
        ASSERT_TRUE(window && window->okButton());
        run(2);
        const auto shown = lines(*window);
        // The second tick shows 300 - 1 = 299 seconds, proof that the countdown was running before
        // it is closed.
        EXPECT_EQ(shown[0], "·下一点体力恢复：00:04:59");
        // A second answer while it is open changes nothing.
        auto later = base::make<player::TiliRecoverRes>();
        later->nextTiliInc = 5;
        data()->infoPopData->onTiliRecoverRes(later);
        // The manager keeps the same window and ignores the new times; a restart would show 5
        // seconds here.
        EXPECT_EQ(manager.pop(), window);
        EXPECT_EQ(lines(*window), shown);

        road.close(*window);
        EXPECT_FALSE(isOpen(window));
        EXPECT_TRUE(window->disposed());
        EXPECT_EQ(window->runningCountdowns(), 0);
        // The manager must let go of the closed window, or the next answer would find one still
        // held and open nothing.
        EXPECT_EQ(manager.pop(), nullptr);
        run(3); // no tick reaches the disposed window
        const auto next = state(10, 10);
        ASSERT_TRUE(next);
        // The test still holds the old window, so the new one cannot sit at its address and the
        // comparison is meaningful.
        EXPECT_NE(next, window) << "the next answer opens a new one";
        closeAll();
    }
}

TEST_F(PurchasePopsTest, TheStaminaCountsHintsAndPrices)
{
    data()->player->vip = 2;
    const auto window = openStaminaFromWar();
    step();
    ASSERT_TRUE(window && window->desc());
    EXPECT_THAT(sent(), ElementsAre("4/9")) << "the build asks for today's counts";
    EXPECT_DOUBLE_EQ(window->height(), 900);
    EXPECT_EQ(window->titleField()->text(), "体力不足");
    // Until the counts arrive both numbers are 0, and the price is that of the first bowl.
    EXPECT_EQ(window->desc()->text(), "已吃0碗（最多0碗）成为VIP5,每天可以吃6碗拉面哦~");
    EXPECT_EQ(window->priceTxt()->text(), "10");

    struct Case {
        std::int32_t vip, used, total;
        const char *text, *price;
    };
    // The hint names the next level that raises the limit: 5, then 7, then 9, and at 9 it
    // disappears. The price follows the bowls eaten: 1 gives row 2 (20), 2 gives row 3 (40), and 3
    // has no row and shows 20.
    for (const Case& c : {Case{4, 1, 5, "已吃1碗（最多5碗）成为VIP5,每天可以吃6碗拉面哦~", "20"},
                          Case{6, 2, 20, "已吃2碗（最多20碗）成为VIP7,每天可以吃21碗拉面哦~", "40"},
                          Case{8, 3, 30, "已吃3碗（最多30碗）成为VIP9,每天可以吃46碗拉面哦~", "20"},
                          Case{9, 3, 46, "已吃3碗（最多46碗）", "20"}}) {
        SCOPED_TRACE(c.vip);
        data()->player->vip = c.vip;
        auto counts = base::make<player::BuyTiliRes>();
        counts->used = c.used;
        counts->total = c.total;
        // The same window is refreshed in place each time; it is neither closed nor opened again
        // between the cases.
        data()->warData->onBuyTiliResult(counts);
        EXPECT_EQ(window->desc()->text(), c.text);
        EXPECT_EQ(window->priceTxt()->text(), c.price);
    }

    // Once closed, an answer is only stored.
    tap(window->closeButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData).tiliPop(), nullptr);
    auto late = base::make<player::BuyTiliRes>();
    data()->warData->onBuyTiliResult(late);
    // Compares the pointer: the stored counts are the very record that arrived, although no window
    // is there to show them.
    EXPECT_EQ(data()->tili, late);
}

TEST_F(PurchasePopsTest, TheCountsReachTheWindowWhoeverOpenedIt)
{
    // Opened from a dungeon fight: the dungeon manager keeps it, the campaign manager gets the reply.
    data()->player->tili = 0;
    data()->player->vip = 9;
    dynamic_cast<qz::idea::fb::FBDataManager&>(*data()->fbDataM).requestFight(7, 1, 3);
    const auto window = std::dynamic_pointer_cast<TiLiAddPopWindow>(
        dynamic_cast<qz::idea::fb::FBDataManager&>(*data()->fbDataM).tiliPop());
    step();
    ASSERT_TRUE(window && window->desc());
    // The campaign manager holds no window of its own, yet the counts it receives must reach the
    // one the dungeon manager opened.
    EXPECT_EQ(dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData).tiliPop(), nullptr);
    EXPECT_EQ(window->desc()->text(), "已吃0碗（最多0碗）");
    auto counts = base::make<player::BuyTiliRes>();
    counts->used = 2;
    counts->total = 46;
    data()->warData->onBuyTiliResult(counts);
    EXPECT_EQ(window->desc()->text(), "已吃2碗（最多46碗）");
    EXPECT_EQ(window->priceTxt()->text(), "40");
}

TEST_F(PurchasePopsTest, EitherStaminaButtonActsThenCloses)
{
    auto window = openStaminaFromWar();
    step();
    // Marked after the build, which sends its own request for the day's counts; the checks below
    // concern the tap alone.
    mark();
    tap(window->pkButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(log(), Contains("swapPage 05"));
    EXPECT_THAT(sent(), IsEmpty());

    window = openStaminaFromWar();
    step();
    mark();
    tap(window->eatButton());
    EXPECT_FALSE(isOpen(window));
    // Eating sends one request with an empty body, since a tap buys one bowl and there is no
    // quantity to give.
    EXPECT_THAT(sentWithBodies(), ElementsAre("4/8 {}"));
}

TEST_F(PurchasePopsTest, TheStepsNeverPassTheYuanbao)
{
    // P 50 (the gem), Y 120.
    data()->player->yuanbao = 120;
    auto window = buy(entry("daoju", "0"));
    ASSERT_TRUE(window && window->numTxt());
    EXPECT_DOUBLE_EQ(window->height(), 470);
    EXPECT_EQ(window->titleField()->text(), "购买道具");
    EXPECT_EQ(window->desc()->text(), "您购买\"攻击石\"的数量");
    EXPECT_EQ(window->numTxt()->text(), "1");
    EXPECT_EQ(total(*window), "50");
    tap(window->addButton());
    EXPECT_EQ(window->numTxt()->text(), "2");
    EXPECT_EQ(total(*window), "100");
    tap(window->addButton());
    EXPECT_EQ(window->numTxt()->text(), "2") << "3 x 50 passes 120";
    // The large step adds up to 10 but stops at what the yuanbao can pay, so from 2 it stays at 2.
    tap(window->addMaxButton());
    EXPECT_EQ(window->numTxt()->text(), "2") << "floor(120 / 50)";
    closeAll();

    // P 50, Y 30: one unit is not affordable, yet the count starts at 1; confirm sends nothing.
    data()->player->yuanbao = 30;
    window = buy(entry("daoju", "0"));
    // floor(30 / 50) is 0, but the count never goes below 1.
    tap(window->addMaxButton());
    EXPECT_EQ(window->numTxt()->text(), "1");
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    // With too little for even one unit, the confirm closes this window and opens another in place
    // of sending the purchase.
    EXPECT_THAT(opened(), ElementsAre("open ChongZhiConfirmWindow"));
    EXPECT_THAT(sent(), IsEmpty());
    closeAll();

    // Downwards: −10 from 15, 11 and 10; −1 from 1.
    data()->player->yuanbao = 10000;
    struct Case {
        int from;
        const char* after;
    };
    // 15 - 10 is 5 and 11 - 10 is 1, while 10 - 10 would be 0 and is held at 1.
    for (const Case& c : {Case{15, "5"}, Case{11, "1"}, Case{10, "1"}}) {
        SCOPED_TRACE(c.from);
        window = buy(entry("daoju", "0"));
        // The count starts at 1, so from - 1 taps reach it. 10000 yuanbao pays for 200 gems, so no
        // step is refused on the way.
        for (int i = 1; i < c.from; ++i) tap(window->addButton());
        ASSERT_EQ(window->count(), c.from);
        tap(window->cutMaxButton());
        EXPECT_EQ(window->numTxt()->text(), c.after);
        closeAll();
    }
    window = buy(entry("daoju", "0"));
    tap(window->cutButton());
    EXPECT_EQ(window->numTxt()->text(), "1");
    closeAll();

    // P 0: both always raise.
    data()->player->yuanbao = 0;
    base::Value free = entry("daoju", "0");
    // A price of 0 sets no upper limit and must not be used as a divisor: 1 + 1 + 10 = 12, at a
    // total of 0.
    free.set("origPrice", 0);
    window = buy(free);
    tap(window->addButton());
    tap(window->addMaxButton());
    EXPECT_EQ(window->numTxt()->text(), "12");
    EXPECT_EQ(total(*window), "0");
}

TEST_F(PurchasePopsTest, TheTotalStartsAtTheDiscountAndTheConfirmBuysTheQuantityShown)
{
    data()->player->yuanbao = 1000;
    auto window = buy(entry("daoju", "1"));
    ASSERT_TRUE(window && window->total());
    EXPECT_EQ(window->desc()->text(), "您购买\"体力丹\"的数量");
    // The opening total is the discount price of 80. The first step recalculates from origPrice,
    // so two units show 2 x 100 = 200 and not 160.
    EXPECT_EQ(total(*window), "80");
    tap(window->addButton());
    EXPECT_EQ(total(*window), "200") << "a step prices at origPrice";
    tap(window->addButton());
    // The yuanbao fell meanwhile below the three (300), not below one unit: bought all the same.
    data()->player->yuanbao = 150;
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    // The quantity on display is what is sent. The 150 left covers one unit at 100, and only that
    // is checked at the confirm.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(17/3 {"sn":3,"count":3})"));

    // A listing whose sn is not above 0, and an item the store does not list: nothing is sent.
    window = buy(entry("daoju", "2"));
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(sent(), IsEmpty());
    base::Value unlisted = entry("daoju", "1");
    // The entry keeps its sn and its item record; only the id changes, to one with no row in
    // "CashItems", so the refusal comes from the lookup by item id.
    unlisted.set("itemid", 25059999);
    window = buy(unlisted);
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(sent(), IsEmpty());

    // Cancel only closes.
    window = buy(entry("daoju", "1"));
    mark();
    tap(window->exitButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PurchasePopsTest, AGiftPackIsBoughtWholeByItsVipLevel)
{
    data()->player->yuanbao = 5000;
    auto window = buy(entry("libao", "1"), "libao");
    ASSERT_TRUE(window && window->numTxt());
    // A pack has no quantity buttons, so the count stays at 1 and the total at the pack's price.
    EXPECT_FALSE(window->addButton());
    EXPECT_FALSE(window->cutMaxButton());
    EXPECT_EQ(window->desc()->text(), "您购买\"VIP5礼包\"的数量");
    EXPECT_EQ(window->numTxt()->text(), "1");
    EXPECT_EQ(total(*window), "1000");
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    // The request names the VIP level and not the sn. It is found through the Vip table, where
    // 23010005 belongs to level 5.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(19/4 {"level":5})"));

    // A pack that is no VIP level's: nothing, and it closes.
    window = buy(entry("libao", "2"), "libao");
    mark();
    tap(window->buyButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PurchasePopsTest, TheResultNamesTheItemAndWhereToFindIt)
{
    auto& shop = dynamic_cast<qz::ui::data::CashShopDataManager&>(*data()->cashShopData);
    // The result the manager opened, built.
    const auto result = [this] {
        step();
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<CashShopBuyResult>(popUp)) return window;
        }
        return std::shared_ptr<CashShopBuyResult>();
    };
    // The reply's sn of 9 is in no table row, so the words have to come from the item id.
    const auto bought = [&](std::int32_t itemid) {
        auto res = base::make<qz::net::data::cashshop::BuyItemRes>();
        res->sn = 9;
        res->count = 1;
        res->itemid = itemid;
        shop.onBuyItem(res);
        return result();
    };
    // The pack reply carries only a level, so the manager itself has to find which pack was
    // bought.
    const auto pack = [&](std::int32_t level) {
        auto res = base::make<qz::net::data::huodong::LevelPrizeGainRes>();
        res->level = level;
        res->suc = true;
        shop.onBuyVipLibaoResult(res);
        return result();
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<CashShopBuyResult>()> open;
        const char *text, *page;
    };
    // Each case keeps its opening as a function, so a window opens only in its own round, after
    // the previous one has been closed.
    const Case cases[] = {
        {"unknown item", [&] { return bought(25059999); }, "队长，您购买的物品已经放入包裹，可在【首页-背包】中查看",
         "0105"},
        {"a kind without its table", [&] { return bought(28000001); },
         "队长，您购买的物品已经放入包裹，可在【首页-背包】中查看", "0105"},
        {"an item", [&] { return bought(25050002); }, "队长，您购买的体力丹已经放入包裹，可在【首页-背包】中查看",
         "0105"},
        {"a gem", [&] { return bought(27000001); },
         "队长，您购买的攻击石已经放入包裹，可在【装备-镶嵌-宝石升级】中查看", "0102"},
        {"a gift pack", [&] { return pack(1); }, "队长，您购买的VIP1礼包已经放入包裹，可在【首页-背包】中查看", "0105"},
        // Two on sale for VIP 5 (a third is off sale): the later one's.
        {"two of a level", [&] { return pack(5); }, "队长，您购买的VIP5豪华礼包已经放入包裹，可在【首页-背包】中查看",
         "0105"},
        // Level 0: only the pack whose record has no `info`, which matches no level.
        {"no pack", [&] { return pack(0); }, "队长，您购买的物品已经放入包裹，可在【首页-背包】中查看", "0105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = c.open();
        ASSERT_TRUE(window && window->text());
        EXPECT_DOUBLE_EQ(window->height(), 330);
        EXPECT_EQ(window->titleField()->text(), "购买成功");
        EXPECT_EQ(window->text()->text(), c.text);
        mark();
        tap(window->viewButton());
        EXPECT_FALSE(isOpen(window));
        // The page matches the place named in the text: gems lead to 0102, everything else to the
        // bag at 0105.
        EXPECT_THAT(log(), Contains(std::string("swapPage ") + c.page));
    }
    auto window = bought(25050002);
    mark();
    tap(window->goonButton());
    EXPECT_FALSE(isOpen(window));
    // Going on shopping only closes the window, so no page change may follow the mark.
    EXPECT_THAT(log(), ::testing::Not(Contains(::testing::StartsWith("swapPage"))));
}

} // namespace
} // namespace ui_test
