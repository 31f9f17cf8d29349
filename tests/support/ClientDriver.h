#pragma once
// The whole client in this process, driven through named steps (the end-to-end runs).
//
// `ClientWorld` is where a run starts: a fresh application directory copied from the content
// build, an empty storage folder, the platform's credential file in its own folder (for as long as
// the world lives), the stand-in on the content build's overlay and the fixture world (on a free
// port, its log kept as its own program writes it) and a settings file pointing every address at it.
//
// `ClientDriver` runs the program's run (ClientRun) headless on the stepped clock and, frame by
// frame, through the steps: a step may act as it begins (what a screen not built yet will do),
// then frames are stepped until its condition holds or its budgets end (frames and real time,
// both). When the condition holds, the step's checks run (the client still running), and the
// stage's picture is written as PICTURES/NN-name.png (the folder's pictures of an earlier run are
// removed as the run begins). A step that does not end stops the run and
// says which step stalled, after how many frames and seconds, which requests were still under way
// (their addresses without the query), and the last trace lines. The run's end is the program's:
// the pages disposed, then the engine, then the game layer reset.
//
// Every frame is drawn unless the driver is told to draw only its pictures (`drawOnlyPictures`):
// then each frame's logic runs as ever on the stepped clock, and the stage is drawn and presented
// only on the frames whose picture is written. Drawing runs nothing the frames' logic reads, so
// both runs step the same frames (the fight replays show it); the software drawing is most of a
// headless run's time.
#include "app/ClientOptions.h"
#include "tools/standin/Server.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace e2e {

class ClientWorld {
public:
    // `content`: the content build's output (its app/ and standin/ folders).
    explicit ClientWorld(const std::filesystem::path& content);
    ~ClientWorld();
    ClientWorld(const ClientWorld&) = delete;
    ClientWorld& operator=(const ClientWorld&) = delete;

    // Starts the stand-in and writes the settings file for it (the device token
    // "test-device-token", the ARM back key). `first`: fixture folders searched before the content
    // build's overlay and the fixture world (a world of its own, such as the new account's).
    void startServer(const std::vector<std::filesystem::path>& first = {});
    tools::standin::Server& server() { return *server_; }
    // The stand-in's log so far, one line per request (RecordedRequest::logLine).
    std::vector<std::string> serverLog() const;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path appDir() const { return dir_ / "app"; }
    std::filesystem::path storageDir() const { return dir_ / "storage"; }
    std::filesystem::path settingsFile() const { return dir_ / "settings.json"; }
    // The platform's credential file while the world lives (the remembered password).
    std::filesystem::path credentialFile() const { return dir_ / "credentials" / "credentials"; }
    // The options of a run in this world: the application directory, the storage and the settings.
    std::vector<std::string> args() const;

    // Stops the stand-in (the run's transfers must be gone first).
    void stopServer() { server_.reset(); }

private:
    std::filesystem::path content_;
    std::filesystem::path dir_;
    std::unique_ptr<tools::standin::Server> server_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

// A step's real-time budget unless it says otherwise. Long: a step that ends, ends within
// seconds on an idle machine; the budget only bounds how long a stalled run takes to say so.
inline constexpr double kStepSeconds = 120;

struct Step {
    std::string name; // the picture's name: NN-name.png
    std::function<void()> begin;
    std::function<bool()> until;
    std::function<void()> then;
    // The step stalls once both are spent: so many frames have been stepped (what the game's own
    // timers need) and so much real time has passed (what the stand-in's answers, the disk and
    // the other threads need, however busy the machine is).
    int budget = 600; // frames
    double seconds = kStepSeconds;
};

struct StepEnd {
    std::string name;
    long frame = 0; // frames since the run began
    double ms = 0;  // real time since the run began
    std::filesystem::path picture;
    // The texts the picture shows, as shown: every visible text field of the display tree, every
    // text input's picture of its text while it has no focus, and every native field and text
    // input shown above the scene (one that displays as a password as one "*" a character).
    std::vector<std::string> texts;
};

struct Outcome {
    int status = -1;
    std::string out, err;
    std::vector<StepEnd> ended;     // the steps whose condition held, in order
    std::string stall;              // empty, or the step that stalled and the last trace lines
    std::vector<std::string> trace; // every trace line of the run
    long frames = 0;
};

// What the stand-in was asked, looked for in its recorded requests: a match for the requests to a
// path (without the query) and for a game module's requests of an action; where the first one
// matching comes from `from` on, -1 when none does; how many match.
using RequestMatch = std::function<bool(const tools::standin::RecordedRequest&)>;
RequestMatch path(std::string path);
RequestMatch cmd(int module, int action);
long indexOf(const std::vector<tools::standin::RecordedRequest>& requests, const RequestMatch& match, long from = 0);
long count(const std::vector<tools::standin::RecordedRequest>& requests, const RequestMatch& match);

// Where any of `secrets` shows in the run's trace, its output and error text, the texts its
// pictures show, or the stand-in's `log`: one line per place found ("SECRET in the trace",
// "SECRET in 03-registration.png"); empty when none does.
std::vector<std::string> secretsShown(const Outcome& run, const std::vector<std::string>& log,
                                      const std::vector<std::string>& secrets);

// The process's peak resident memory in KiB since the last resetPeakResident() (or its start): a
// run's own peak when several run in one test program.
long peakResidentKiB();
void resetPeakResident();

class ClientDriver {
public:
    static constexpr std::size_t kTraceTail = 40;

    explicit ClientDriver(std::filesystem::path pictures) : pictures_(std::move(pictures)) {}

    // Runs the client with `options` (headless, stepped) through `steps`.
    Outcome run(const ClientOptions& options, std::vector<Step> steps);
    // The same in `world`, headless on the design screen (640 x 960).
    Outcome run(const ClientWorld& world, std::vector<Step> steps);

    // While running, for conditions: whether a trace line so far holds `text`.
    bool traced(const std::string& text) const;
    // While running: the trace lines from index `from` on.
    std::vector<std::string> traceSince(std::size_t from) const;
    // The frames stepped so far.
    long frames() const { return frames_; }
    // Draws only the frames whose picture is written (see above); off by default.
    void drawOnlyPictures(bool on) { drawOnlyPictures_ = on; }

    // While running, as a player does (the touches and the text reach the game on the next frame):
    // taps the middle of the visible control named `name` on the stage (the topmost one of that
    // name); false when none shows.
    static bool tap(const std::string& name);
    // Taps the middle of `part` as it lies on its stage (a still touch, began and ended).
    static void tapMiddle(const engine::display::DisplayObject& part);
    // Types `text` into the native text field that has the focus (its scripted input, as typed
    // text arrives); false when no field has it.
    static bool type(const std::string& text);
    // While running: the texts the stage shows now, as a picture of it would (StepEnd::texts).
    static std::vector<std::string> shownTexts();

private:
    std::filesystem::path pictures_;
    mutable std::mutex traceMutex_;
    std::vector<std::string> trace_;
    long frames_ = 0;
    bool drawOnlyPictures_ = false;
};

} // namespace e2e
