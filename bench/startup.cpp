// The client's start, headless, from launch until the interface root shows the login page "00"
// (the game root made, the game handle and the interface root started, the shared atlases loaded)
// against the stand-in on loopback: with fresh storage (the packaged content copied and unpacked,
// the update downloaded and unpacked) and with warm storage (everything in place: the entrance,
// the version file and the two packs only). Each iteration is one whole run of the program's
// ClientRun in this process, on the generated application directory; the time is real time,
// frames included (the run steps its frames on a manual clock but waits for the network and the
// disk).
#include "app/ClientOptions.h"
#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/ClientSettings.h"
#include "tools/standin/Server.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Setup {
    fs::path dir;
    std::unique_ptr<tools::standin::Server> server;

    Setup()
    {
        std::string tmpl = (fs::temp_directory_path() / "qz-bench-start-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(3600);
        options.fixtures = {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"};
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        const base::Value settings = base::Json::parse(qz::common::ClientSettings::defaultsJson(server->baseUrl()));
        settings.set("descriptorFile", base::Value((fs::path(QZ_CONTENT_DIR) / "app" / "application.xml").string()));
        settings.set("deviceToken", base::Value("bench-device-token"));
        std::ofstream(dir / "settings.json") << *base::Json::stringify(settings, 2);
    }
    ~Setup()
    {
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // One run to the login page "00"; false when it did not get there.
    bool run() const
    {
        const ClientOptions options = ClientOptions::parse(
            {"--headless", "--app-dir", (fs::path(QZ_CONTENT_DIR) / "app").string(), "--storage-dir",
             (dir / "storage").string(), "--settings", (dir / "settings.json").string()});
        std::ostringstream out, err;
        return ClientRun::run(options, out, err) == 0 && out.str().find("the login page shows") != std::string::npos;
    }
};

void run(benchmark::State& state, bool fresh)
{
    Setup setup;
    if (!fresh && !setup.run()) state.SkipWithError("the first run did not reach the login page");
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(setup.dir / "storage");
            state.ResumeTiming();
        }
        if (!setup.run()) {
            state.SkipWithError("the run did not reach the login page (no GPU context?)");
            break;
        }
    }
}

void BM_StartToLoginFresh(benchmark::State& state)
{
    run(state, true);
}
void BM_StartToLoginWarm(benchmark::State& state)
{
    run(state, false);
}

} // namespace

BENCHMARK(BM_StartToLoginFresh)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartToLoginWarm)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
