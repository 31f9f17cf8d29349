// The player's team as the player module receives it: a team reply of 8 full members (each the
// stand-in's fixture member: a hero with six attribute blocks, a skill with its description and
// seals, an equipment piece with gems and reforging lines, a ninja-way item, training progress),
// filled into a TeamRes, and the same reply down the whole road from its JSON text to the player
// listener.
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/listeners/IPlayerListener.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using qz::net::data::player::TeamRes;

// The fixture team with its one member repeated into 8 slots.
base::Value teamOfEight()
{
    // The path hangs on QZ_SOURCE_DIR, so the fixture is found whatever the working directory; a
    // file that won't open throws here, before an empty text could reach the parser.
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/team.json", std::ios::binary);
    if (!in) throw std::runtime_error("no fixture team.json");
    const base::Value team = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // Kept as text so that each slot below can parse a tree of its own: teamMember is then set on
    // that slot's member alone, 0 to 7, and not on one object shared by all eight.
    const std::string member = *base::Json::stringify(team["team"]["members"][0]);
    const base::Value members = base::Value::array();
    for (int slot = 0; slot < 8; ++slot) {
        const base::Value m = base::Json::parse(member);
        m.set("teamMember", slot);
        members.push(m);
    }
    // Replaces the fixture's own member list and leaves the rest of the reply as it was. The
    // capacity goes on the top level, beside "team" and not inside it.
    team["team"].set("members", members);
    team.set("team_capacity", 8);
    return team;
}

class Counter final : public qz::net::client::listeners::IPlayerListener {
public:
    // A running total over all replies, never reset; the benchmark compares it with its iteration
    // count at the end.
    std::int64_t members = 0;
    void onLoadTeamRes(const std::shared_ptr<TeamRes>& res) override
    {
        members += static_cast<std::int64_t>(res->team->members.size());
    }
    // The other callbacks do nothing, so a reply that ended in one of them would leave the total
    // short and fail the final check.
    void onLoadPlayerRes(const std::shared_ptr<qz::net::data::player::PlayerData>&) override {}
    void onUpdateStat(const base::Value&) override {}
    void onPlayerRename(const std::shared_ptr<qz::net::data::account::ErrorCode>&) override {}
    void onUserData(const base::Value&) override {}
    void onHistoryData(const std::shared_ptr<qz::net::data::player::HistoryRes>&) override {}
    void onHistoryItemUpdate(const std::shared_ptr<qz::net::data::player::HistoryItem>&) override {}
    void onEnterGame() override {}
    void onUserChargeResult(const std::shared_ptr<qz::net::data::player::ChargeResult>&) override {}
    void onFirstChargeResult(const std::shared_ptr<qz::net::data::player::FirstChargeRes>&) override {}
    void onFirstChargeYuanbao(const std::shared_ptr<qz::net::data::player::FirstChargeYuanbaoRes>&) override {}
    void onTiliRecoverRes(const std::shared_ptr<qz::net::data::player::TiliRecoverRes>&) override {}
    void onDailyLoginRes(const std::shared_ptr<qz::net::data::player::DailyLoginRes>&) override {}
    void onLoginGainRes(const std::shared_ptr<qz::net::data::player::LoginGainRes>&) override {}
    void onMediaGiftGainRes(const std::shared_ptr<qz::net::data::mail::Prize>&) override {}
    void onOpenBiguanRes(const std::shared_ptr<qz::net::data::player::RoleBiguanRes>&) override {}
    void onRoleChuguanRes(const std::shared_ptr<qz::net::data::player::RoleBiguanRes>&) override {}
    void onFuseRes(const std::shared_ptr<qz::net::data::player::FuseRes>&) override {}
    void onCommentPrizeStatus(const std::shared_ptr<qz::net::data::player::SimpleRes>&) override {}
    void onAppstoreCommentPrizeRes(const std::shared_ptr<qz::net::data::huodong::cz::CzAllPrizeData>&) override {}
};

void BM_FillTeamOfEight(benchmark::State& state)
{
    // Built before the loop, so reading and parsing the fixture is not timed. Every iteration
    // decodes this same tree.
    const base::Value data = teamOfEight();
    for (auto _ : state) {
        // A new record each time, so its allocation and its release at the end of the body count
        // in the result.
        auto res = base::make<TeamRes>();
        // SkipWithError does not leave the body: the rest of this iteration still runs, then the
        // loop ends.
        if (!res->fromObject(data)) state.SkipWithError("the team did not decode whole");
        benchmark::DoNotOptimize(res);
    }
    state.counters["members"] = 8;
}
BENCHMARK(BM_FillTeamOfEight)->Unit(benchmark::kMicrosecond);

void BM_TeamOfEightFromTextToListener(benchmark::State& state)
{
    auto previous = base::setTraceSink([](std::string_view) {});
    auto client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
    auto counter = std::make_shared<Counter>();
    // Set before the first reply, as the total must include every iteration; the local pointer is
    // kept to read it afterwards.
    client->modPlayer()->listener = counter;
    // A reply is an array of messages, here a single one. Its mod and act must lead to
    // onLoadTeamRes, otherwise the total stays 0.
    const base::Value reply =
        base::Value::array({base::Value::object({{"mod", 3}, {"act", 2}, {"data", teamOfEight()}})});
    const std::string text = *base::Json::stringify(reply);
    // Timed as one: decoding the text, filling the records and calling the listener. The text goes
    // straight to sucFunction, with no request made.
    for (auto _ : state) client->modPlayer()->sucFunction(*qz::net::client::URLLoaderApi::decodeReply(text));
    // 1000 iterations must give 8000 members. No loop is turned before this check, so it also
    // requires that the listener was called within sucFunction.
    if (counter->members != 8 * static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("teams went missing");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    // Put back last, so that the silent sink covers the whole run but does not outlast it.
    base::setTraceSink(std::move(previous));
}
BENCHMARK(BM_TeamOfEightFromTextToListener)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
