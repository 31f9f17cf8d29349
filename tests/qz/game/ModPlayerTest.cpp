// The player module's listener, row by row: each reply goes through the network client's dispatch
// and either reaches its data manager (its stub's line in the ordered log) or is stored under its
// key, at once or with its delay.
#include "GameClientFixture.h"

#include "base/Json.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>

#include <optional>

namespace game_test {
namespace {

// One reply and everything expected to follow from it. An empty `lines` is itself a check, since
// the log is compared whole: no line may be added. A null `trace` or `key` skips its check.
struct Row {
    const char* name;
    std::int32_t act;
    const char* data;               // the reply's data as JSON; null: none
    std::vector<std::string> lines; // what follows in the ordered log
    const char* key;                // the key stored, or null
    std::int32_t delay;             // when it is stored, in ms
    const char* trace;              // the start of the trace line, or null
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Row. Without it a failing row is printed as raw bytes instead of its name.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class ModPlayerTest : public GameClientTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ModPlayerTest, TheReplyReachesItsManagerOrItsKey)
{
    const Row& row = GetParam();
    // The one level in this table, 3, is the level that the "load player" row carries.
    putStorage("quillframe/dat/Exp.dat",
               tools::dattool::DatTableWriter::buildFromJson(R"({"entries":{"Player":{"3":{"exp":300}}}})"));
    client().init("127.0.0.1", 8000);
    auto& data = *GameHandle::getInstance().data();
    // Each row is a test of its own, so a row such as "state update" gets a player here and need
    // not rely on "load player" having run.
    data.player = base::make<qz::net::data::player::PlayerData>();
    // Taken after init, so that only lines logged by the dispatch are compared.
    const std::size_t from = ui->lines().size();

    base::Value message = base::Value::object({{"mod", 3}, {"act", row.act}});
    // A null leaves the field out of the message, which is not the same as the empty object many
    // rows send.
    if (row.data) message.set("data", base::Json::parse(row.data));
    client().client()->dispatchMessage(message);

    // The log is copied before the loop is stepped, so lines logged during a row's delay are not
    // compared.
    const auto all = ui->lines();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()), row.lines);
    if (row.trace) {
        EXPECT_TRUE(traced(row.trace)) << row.trace;
    }
    // Rows without a key end here; they do not show that nothing was stored.
    if (!row.key) return;
    // Both sides of the delay are checked. For 1000 the key is still undefined after 999 ms and
    // present one step later. With a delay of 0 it must be there straight after the dispatch, with
    // no step at all.
    if (row.delay > 0) {
        EXPECT_TRUE(data.getDataByType(row.key).isUndefined());
        loop->step(row.delay - 1);
        EXPECT_TRUE(data.getDataByType(row.key).isUndefined());
        loop->step(1);
    }
    EXPECT_FALSE(data.getDataByType(row.key).isUndefined()) << row.key;
}

// Act 6 has two rows because its log line depends on `config`, while "UserData" is stored either
// way. "flags saved" and "media gift" expect only that no line is logged.
const Row kRows[] = {
    {"load player", 1, R"({"name":"鸣人","level":3})", {}, "playerData", 0, nullptr},
    {"load team",
     2,
     R"({})",
     {"BagDataManager.requestOpenBag", "CzylDataManager.requestOpenCZYLWindow false"},
     "teamRes",
     0,
     "loadTeamRes = {"},
    {"enter game", 3, R"({})", {"hideLoading"}, nullptr, 0, nullptr},
    {"state update",
     4,
     R"({"1":30})",
     {"PkDataManager.updatePlayerData {\n  \"1\": 30\n}"},
     "playerData",
     1000,
     nullptr},
    {"rename", 5, R"({"result":2001})", {"PlayerCreateManager.onPlayerRename record"}, nullptr, 0, nullptr},
    {"per-player data",
     6,
     R"({"config":{"guideInfo":"1,0","x":"y"}})",
     {R"(playerConfig {"guideInfo":"1,0","x":"y"})"},
     "UserData",
     0,
     nullptr},
    {"per-player data without config", 6, R"({"other":1})", {}, "UserData", 0, nullptr},
    {"flags saved", 7, R"({})", {}, nullptr, 0, nullptr},
    {"history", 8, R"({})", {"WarDataManager.onHistoryData record"}, nullptr, 0, nullptr},
    {"history item", 9, R"({})", {"WarDataManager.onHistoryItemUpdate record"}, nullptr, 0, nullptr},
    {"recharge result", 10, R"({})", {"VipDataManager.onUserChargeResult record"}, nullptr, 0, nullptr},
    {"first recharge", 11, R"({})", {"VipDataManager.onFirstChargeResult record"}, nullptr, 0, nullptr},
    {"first recharge yuanbao", 12, R"({})", {"VipDataManager.onFirstChargeYuanbao record"}, nullptr, 0, nullptr},
    {"stamina recovery", 14, R"({})", {"InfoPopDataManager.onTiliRecoverRes record"}, nullptr, 0, nullptr},
    {"daily sign-in", 15, R"({})", {"QianDaoManager.onQianDaoResult record"}, nullptr, 0, nullptr},
    {"login gift", 16, R"({})", {"QianDaoManager.onLoginGainRes record"}, nullptr, 0, nullptr},
    {"media gift", 17, R"({})", {}, nullptr, 0, nullptr},
    {"fusion", 18, R"({})", {"RoleDataManger.onFuseRes record"}, nullptr, 0, nullptr},
    {"seclusion opened", 20, R"({})", {}, "xiulianOpen", 0, "onOpenBiguanRes = {"},
    {"seclusion left", 22, R"({})", {}, "xiulianResult", 0, "onRoleChuguanRes = {"},
};

// The generated test names end in the row's index, so inserting a row in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Rows, ModPlayerTest, ::testing::ValuesIn(kRows));

using ModPlayerWithoutLevelsTest = GameClientTest;

// Sends the same player as the "load player" row but puts no level table in storage: the player
// must still arrive and be stored, with only the level record left null and a trace line written.
TEST_F(ModPlayerWithoutLevelsTest, APlayerIsDeliveredWithoutTheLevelTable)
{
    client().init("127.0.0.1", 8000);
    client().client()->dispatchMessage(base::Json::parse(R"({"mod":3,"act":1,"data":{"name":"鸣人","level":3}})"));
    auto& data = *GameHandle::getInstance().data();
    // Has to be an ASSERT, because the next line dereferences the player.
    ASSERT_TRUE(data.player);
    EXPECT_EQ(data.player->level, 3);
    EXPECT_TRUE(data.playerDat.isNull());
    EXPECT_FALSE(data.getDataByType("playerData").isUndefined());
    EXPECT_TRUE(traced("DataCenter: no level record for level 3: "));
}

} // namespace
} // namespace game_test
