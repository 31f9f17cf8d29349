// The data centre's player record: loading it, the player-state updates with their level-ups,
// channel reports and delayed delivery, the yuanbao check, the hero table and the keyed store kept
// apart from the record. Every call to the interface shell, the channel and the managers' stubs
// lands in one ordered log.
#include "GameFixture.h"

#include "base/Ecma.h"
#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/IVipDataManager.h"
#include "qz/game/handlers/Placeholder.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace game_test {
namespace {

using base::Value;
using qz::common::Constants;
using qz::game::dataCenter::DataCenter;
using qz::net::data::player::PlayerData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Keeps the types as the text writes them, so {"7":10} and {"7":"10"} reach the data centre as a
// number and a string. Several tests depend on that difference.
Value json(const std::string& text)
{
    return base::Json::parse(text);
}

// A value that has no JSON text is written as "?", so a log line or a comparison still gets a
// string instead of an empty optional.
std::string text(const Value& v)
{
    return base::Json::stringify(v).value_or("?");
}

// The channel adapter's reports, written in the interface shell's log.
class RecordedShell final : public qz::common::ShellSettings {
public:
    // The three reports go through the same static note() that records windows and manager calls.
    // That is why one ElementsAre can check the order of reports and pop-ups together.
    void sendChannelInfo(const Value& info) override { RecordedUi::note("sendChannelInfo " + text(info)); }
    void sendUserInfo(const Value& info) override { RecordedUi::note("sendUserInfo " + text(info)); }
    void setValidUser(const Value& update) override { RecordedUi::note("setValidUser " + text(update)); }
};

// Each test starts with a recording shell, two small tables in storage and the data centre taken
// from the game handle. The usual course is loadPlayer(), one or more updatePlayerState() calls
// keyed by numeric codes, then since() to read what those calls wrote. Delayed delivery moves only
// when a test steps the loop.
class DataCenterTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        shell = std::make_shared<RecordedShell>();
        qz::common::ShellLink::install(shell);
        // The exp of each row is a hundred times its level, so the number alone tells which row
        // was found: 1000 can only be level 10. Levels without a row, such as 8, 11 and 15, appear
        // only in tests that do not look at playerDat.
        table("Exp", R"({"entries":{"Player":{"9":{"exp":900},"10":{"exp":1000},"12":{"exp":1200}}}})");
        table("Role", R"({"entries":{"Role":{"10000123":{"apt":4,"face":3,"gender":1}}}})");
        // This is the number expected as "channel":3 in the reports. It is a global, so it is set
        // again for each test.
        Constants::Config_Channel = 3;
        // The handle comes last, when the shell, the tables and the channel number are already in
        // place for whatever the data centre reads.
        data = initHandle().data();
    }

    void table(const std::string& name, const std::string& source)
    {
        putStorage("quillframe/dat/" + name + ".dat", tools::dattool::DatTableWriter::buildFromJson(source));
    }

    // A player of `level` taken as the player-load reply gives it, and the log from then on.
    std::shared_ptr<PlayerData> loadPlayer(std::int32_t level = 9)
    {
        // The data centre keeps this very object, not a copy, so a test can read the effect of an
        // update straight from the returned pointer or set a field before the next one.
        auto player = base::make<PlayerData>();
        player->name = "ninja";
        player->level = level;
        data->initPlayerData(player);
        // Marking after the load keeps the "init" reports out of since(), which then starts with
        // the first call the test makes itself.
        mark();
        return player;
    }

    // Remembers a position, not a line. It stays right only while the log has dropped none of its
    // oldest lines, which happens in very long runs.
    void mark() { marked = ui->lines().size(); }
    std::vector<std::string> since() const
    {
        // Takes a copy first, so that both iterators come from the same vector.
        const auto all = ui->lines();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(marked), all.end());
    }

    std::shared_ptr<RecordedShell> shell;
    std::shared_ptr<DataCenter> data;
    std::size_t marked = 0;
};

// Record and delivery are separate: the fields change inside updatePlayerState(), while the screen
// and the keyed store hear of it 1000 ms after the last update.
TEST_F(DataCenterTest, AnUpdateChangesTheRecordAndABurstIsDeliveredOnceASecondAfterItsLast)
{
    GameHandle::getInstance().registerUiWithData("playerData", ScreenA::screenClass());
    onBoard<ScreenA>();
    const auto player = loadPlayer();

    data->updatePlayerState(json(R"({"1":120,"4":50})"));
    EXPECT_EQ(player->tili, 120);
    EXPECT_EQ(player->yuanbao, 50);
    loop->step(999);
    EXPECT_THAT(screenLog, IsEmpty());
    // Neither loading the player nor updating it fills the store under "playerData"; the delivery
    // does.
    EXPECT_TRUE(data->getDataByType("playerData").isUndefined());
    loop->step(1);
    ASSERT_EQ(screenLog.size(), 1u);
    EXPECT_EQ(data->getDataByType("playerData").asObject<PlayerData>(), player);

    screenLog.clear();
    data->updatePlayerState(json(R"({"1":100})"));
    loop->step(500);
    data->updatePlayerState(json(R"({"1":90})"));
    // This is 1499 ms after the first update but 999 ms after the second. Silence here shows that
    // the second update restarted the wait instead of adding a delivery of its own.
    loop->step(999);
    EXPECT_THAT(screenLog, IsEmpty());
    loop->step(1);
    EXPECT_EQ(screenLog.size(), 1u);
    // A further three seconds bring nothing more, so the timer fires once and does not repeat.
    loop->step(3000);
    EXPECT_EQ(screenLog.size(), 1u);
    EXPECT_EQ(player->tili, 90);
}

TEST_F(DataCenterTest, NoUpdateOrNoPlayerChangesAndDeliversNothing)
{
    for (const char* update : {"null", "false", "0", "\"\""}) {
        data->updatePlayerState(json(update));
    }
    // A real update without a loaded player is dropped as well: no delivery is scheduled and the
    // log keeps just the two start-up lines.
    data->updatePlayerState(json(R"({"1":5})"));
    loop->step(2000);
    EXPECT_TRUE(data->getDataByType("playerData").isUndefined());
    EXPECT_THAT(ui->lines(), ElementsAre("makeUiRoot 0", "initRegisterUiTypes"));

    const auto player = loadPlayer();
    data->updatePlayerState(json("null"));
    loop->step(2000);
    EXPECT_TRUE(data->getDataByType("playerData").isUndefined());
}

TEST_F(DataCenterTest, ValuesConvertAsTheRuntimeDoesAndOtherCodesChangeNothing)
{
    struct Case {
        const char* update;
        const char* field; // null: nothing changes
        const char* expected;
    };
    const Case cases[] = {
        {R"({"4":"abc"})", "yuanbao", "0"},
        {R"({"5":"abc"})", "yinbi", "NaN"},
        {R"({"5":" 12.5 "})", "yinbi", "12.5"},
        {R"({"1":"0x10"})", "tili", "16"},
        {R"({"1":3.9})", "tili", "3"},
        {R"({"1":4294967297})", "tili", "1"},
        {R"({"2":true})", "weiwang", "1"},
        {R"({"6":null})", "yuanqi", "0"},
        {R"({"8":"7"})", "vip", "7"},
        {R"({"3":42})", "name", "42"},
        {R"({"3":null})", "name", "none"},
        {R"({"9":5,"11":5,"12":5,"13":5})", nullptr, ""},
        {R"({"0":5,"15":5,"1.5":5,"x":5})", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update);
        const auto player = loadPlayer();
        // No case expects 9, so a field still holding 9 was not written. The zeros in particular
        // would prove nothing on fields that started at 0.
        player->tili = player->yuanbao = player->weiwang = player->yuanqi = player->vip = 9;
        player->yinbi = 9;
        const Value before = player->toValue();
        data->updatePlayerState(json(c.update));
        if (!c.field) {
            EXPECT_EQ(text(player->toValue()), text(before));
            continue;
        }
        const std::string field = c.field;
        const Value after = player->toValue().get(field);
        if (field == "yinbi") {
            // NaN is not equal to itself, so yinbi is compared as text.
            EXPECT_EQ(base::numberToString(player->yinbi), c.expected);
        } else if (field == "name") {
            EXPECT_EQ(player->name.value_or("none"), c.expected);
        } else {
            EXPECT_EQ(after.toString(), c.expected);
        }
        // Only that field moved.
        Value rest = player->toValue();
        // Dropping the tested field from both snapshots and comparing the remaining text catches
        // an update that also touched a neighbour.
        Value old = before;
        rest.remove(field);
        old.remove(field);
        EXPECT_EQ(text(rest), text(old));
    }
}

// The raw update goes to the channel before the pop-ups, still with "10" as text. The closing
// report is built from the record and so has the number 10.
TEST_F(DataCenterTest, ALevelUpQueuesItsPopUpsAndReportsToTheChannelInOrder)
{
    Constants::ShowNewFunctionTip = true;
    const auto player = loadPlayer(9);
    data->updatePlayerState(json(R"({"7":"10"})"));
    EXPECT_THAT(since(), ElementsAre(R"(setValidUser {"7":"10"})", "open LevelUpWindow 10 | back",
                                     "open NewFunctionTipPop_DuiYuanChuanCheng | front",
                                     "CzylDataManager.requestOpenCZYLWindow true",
                                     R"(sendUserInfo {"name":"ninja","level":10,"channel":3,"type":"update"})"));
    EXPECT_EQ(player->level, 10);
    EXPECT_EQ(data->playerDat.get("exp"), Value(1000));

    // The same level, also as text: only the report, and the row is looked up again.
    for (const char* same : {R"({"7":10})", R"({"7":"10"})"}) {
        mark();
        // Emptied by hand, so the 1000 below can only come from a new lookup and not from the
        // level-up before it.
        data->playerDat = Value();
        data->updatePlayerState(json(same));
        EXPECT_THAT(since(), ElementsAre(R"(sendUserInfo {"name":"ninja","level":10,"channel":3,"type":"update"})"));
        EXPECT_EQ(data->playerDat.get("exp"), Value(1000));
    }
}

// Each row differs in what it leaves out. With tips off just the tip window goes; at level 1 there
// is neither tip nor rebate request; at level 2 the request appears. Flag -1 silences both channel
// calls, yet the pop-ups still open.
TEST_F(DataCenterTest, TipsFollowTheLevelAndTheSwitchAndTheRebateWaitsForLevelTwo)
{
    struct Case {
        std::int32_t from;
        std::int32_t to;
        bool tips;
        std::int32_t flag;
        std::vector<std::string> expected;
    };
    const std::string report = R"(sendUserInfo {"name":"ninja","level":)";
    const Case cases[] = {
        {7,
         8,
         true,
         1005,
         {R"(setValidUser {"7":8})", "open LevelUpWindow 8 | back", "open NewFunctionTipPop_DuiYuanTuPo | front",
          "CzylDataManager.requestOpenCZYLWindow true", report + R"(8,"channel":3,"type":"update"})"}},
        {10,
         11,
         true,
         1005,
         {R"(setValidUser {"7":11})", "open LevelUpWindow 11 | back", "open NewFunctionTipPop_RenZheDaZhan | front",
          "CzylDataManager.requestOpenCZYLWindow true", report + R"(11,"channel":3,"type":"update"})"}},
        {11,
         12,
         true,
         1005,
         {R"(setValidUser {"7":12})", "open LevelUpWindow 12 | back", "open NewFunctionTipPop_XinFa | front",
          "CzylDataManager.requestOpenCZYLWindow true", report + R"(12,"channel":3,"type":"update"})"}},
        {14,
         15,
         true,
         1005,
         {R"(setValidUser {"7":15})", "open LevelUpWindow 15 | back", "open NewFunctionTipPop_XiuLian10 | front",
          "CzylDataManager.requestOpenCZYLWindow true", report + R"(15,"channel":3,"type":"update"})"}},
        {9,
         10,
         false,
         1005,
         {R"(setValidUser {"7":10})", "open LevelUpWindow 10 | back", "CzylDataManager.requestOpenCZYLWindow true",
          report + R"(10,"channel":3,"type":"update"})"}},
        {0,
         1,
         true,
         1005,
         {R"(setValidUser {"7":1})", "open LevelUpWindow 1 | back", report + R"(1,"channel":3,"type":"update"})"}},
        {1,
         2,
         true,
         1005,
         {R"(setValidUser {"7":2})", "open LevelUpWindow 2 | back", "CzylDataManager.requestOpenCZYLWindow true",
          report + R"(2,"channel":3,"type":"update"})"}},
        {9,
         10,
         true,
         -1,
         {"open LevelUpWindow 10 | back", "open NewFunctionTipPop_DuiYuanChuanCheng | front",
          "CzylDataManager.requestOpenCZYLWindow true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " flag " + std::to_string(c.flag));
        Constants::ShowNewFunctionTip = c.tips;
        // The installed shell is the same object, so changing its flag takes effect at once,
        // without another install.
        shell->flag = c.flag;
        loadPlayer(c.from);
        data->updatePlayerState(json(R"({"7":)" + std::to_string(c.to) + "}"));
        EXPECT_THAT(since(), ElementsAreArray(c.expected));
    }
}

// Code 10 redraws a shown store when the recharge total leaves 0: 0 to 60 does, 60 to 120 and 120
// to 0 do not. Code 14 refreshes the pop-up held by the VIP manager, and without one it writes
// nothing.
TEST_F(DataCenterTest, TheFirstRechargeRedrawsAShownStoreAndTheVipNeedAnOpenRechargePopUp)
{
    using StorePage = qz::game::handlers::Placeholder<"StorePage">;
    const auto player = loadPlayer();
    // No store on the board: nothing to redraw.
    data->updatePlayerState(json(R"({"10":60})"));
    EXPECT_THAT(since(), IsEmpty());

    onBoard<StorePage>();
    // The update above already stored 60, so the total goes back to 0 to make the next 60 a first
    // recharge again.
    player->yuanbao_charge = 0;
    data->updatePlayerState(json(R"({"10":60})"));
    EXPECT_THAT(since(), ElementsAre("refreshStoreFirstPay StorePage"));
    mark();
    data->updatePlayerState(json(R"({"10":120})"));
    data->updatePlayerState(json(R"({"10":0})"));
    EXPECT_THAT(since(), IsEmpty());
    EXPECT_EQ(player->yuanbao_charge, 0);

    data->updatePlayerState(json(R"({"14":300})"));
    EXPECT_THAT(since(), IsEmpty());
    auto pop = base::make<engine::display::Sprite>();
    pop->setName("ChongZhiPopWindow");
    data->vipData->setChongzhiPop(pop);
    // Handing over the pop-up writes a line of its own through the manager's stub; marking here
    // leaves it out.
    mark();
    data->updatePlayerState(json(R"({"14":200})"));
    EXPECT_THAT(since(), ElementsAre("refreshChongZhiPop ChongZhiPopWindow"));
    EXPECT_EQ(player->vip_levelup_need, 200);
}

// The flag decides on the reports alone. On the four silent values the player is still taken over
// and its level 12 row, exp 1200, still found.
TEST_F(DataCenterTest, ALoadedPlayerIsReportedExceptOnFourChannelsAndFindsItsLevelsRow)
{
    const std::string init = R"({"name":"ninja","level":12,"channel":3,"type":"init"})";
    struct Case {
        std::int32_t flag;
        bool reported;
    };
    for (const Case c :
         {Case{1005, true}, Case{5, true}, Case{-1, false}, Case{999, false}, Case{100, false}, Case{9003, false}}) {
        SCOPED_TRACE(c.flag);
        shell->flag = c.flag;
        mark();
        auto player = base::make<PlayerData>();
        player->name = "ninja";
        player->level = 12;
        data->initPlayerData(player);
        if (c.reported) {
            EXPECT_THAT(since(), ElementsAre("sendChannelInfo " + init, "sendUserInfo " + init));
        } else {
            EXPECT_THAT(since(), IsEmpty());
        }
        EXPECT_EQ(data->player, player);
        EXPECT_EQ(data->playerDat.get("exp"), Value(1200));
    }
}

TEST_F(DataCenterTest, TheYuanbaoCheckOpensTheRechargePromptWhenShort)
{
    mark();
    // A cost of 0 is refused as well, because without a player there is no balance to compare it
    // with.
    EXPECT_FALSE(data->checkYuanBaoEnough(0)) << "no player: not enough";
    EXPECT_THAT(since(), ElementsAre("open ChongZhiConfirmWindow | modal"));

    const auto player = loadPlayer();
    player->yuanbao = 20;
    // The balance may equal the cost: 20 against 20 passes without a prompt, 19 against 20 fails
    // and opens it.
    EXPECT_TRUE(data->checkYuanBaoEnough(20));
    EXPECT_THAT(since(), IsEmpty());
    player->yuanbao = 19;
    EXPECT_FALSE(data->checkYuanBaoEnough(20));
    EXPECT_THAT(since(), ElementsAre("open ChongZhiConfirmWindow | modal"));
}

// The table is read back through two routes, the hero manager and the common link, and the log
// line shows that it was handed over through the manager's setter.
TEST_F(DataCenterTest, InitGivesTheHeroTableToTheHeroManagerAndTheCommonServices)
{
    data->init();
    EXPECT_EQ(data->roleData->roleDats().get("10000123").get("face"), Value(3));
    EXPECT_EQ(qz::common::RoleDataLink::current().roleDats().get("10000123").get("apt"), Value(4));
    EXPECT_THAT(ui->lines(), ::testing::Contains(::testing::StartsWith("RoleDataManger.roleDats = {")));
}

TEST_F(DataCenterTest, ClearingTheStoreKeepsThePlayerTheIdsAndTheManagers)
{
    const auto player = loadPlayer();
    data->playerId = 10001;
    data->serverId = 999001;
    data->familyId = 12;
    // Holding the pointer lets the last check tell the same manager from a newly made one.
    const auto role = data->roleData;
    data->saveClintData("teamRes", Value(1));
    data->clearClintData();
    EXPECT_TRUE(data->getDataByType("teamRes").isUndefined());
    EXPECT_EQ(data->player, player);
    EXPECT_EQ(data->playerId, 10001);
    EXPECT_EQ(data->serverId, 999001);
    EXPECT_EQ(data->familyId, 12);
    EXPECT_EQ(data->roleData, role);
}

} // namespace
} // namespace game_test
