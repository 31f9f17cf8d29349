/*
 * Runs the client headless inside the test process, against a local server, and leads it through a
 * list of steps. A ClientWorld holds the temporary folder, the settings and the server;
 * `startServer` has to come before a run, since it writes the settings file that `args` names.
 * `ClientDriver::run` passes a watcher to the client's loop, which starts each step, polls its
 * condition, and keeps a picture and the visible texts when it ends. Trace lines and server log
 * lines are gathered by callbacks, each list under its own mutex. The free functions search the
 * recorded requests and the outcome afterwards.
 */
#include "support/ClientDriver.h"

#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/controls/text/StageTextTextEditor.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/native/CredentialStore.h"
#include "platform/net/HttpTransfers.h"
#include "platform/stage/NativeChild.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/StageText.h"
#include "platform/text/TextField.h"
#include "qz/common/ClientSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

ClientWorld::ClientWorld(const fs::path& content) : content_(content)
{
    std::string tmpl = (fs::temp_directory_path() / "qz-app-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so the string has to be
    // modifiable and is the folder's real path only after this call.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    dir_ = tmpl;
    // The generated application directory, copied so that a test may change it.
    fs::copy(content_ / "app", appDir(), fs::copy_options::recursive);
    fs::create_directories(storageDir());
    // The remembered password goes to the world's folder, never to the user's credential file.
    platform::CredentialStore::setFile(credentialFile().string());
}

ClientWorld::~ClientWorld()
{
    platform::CredentialStore::setFile({});
    // The server's request callback captures `this` and appends to the log, so the server is
    // stopped while the members are still alive. The removal below takes an error code because a
    // destructor must not throw.
    server_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void ClientWorld::startServer(const std::vector<std::filesystem::path>& first)
{
    tools::standin::Options options;
    // Longer than any run however busy the machine (each step has its own budget), and more
    // requests than any run asks (a full-depth crawl asks over 10,000 in some 20 minutes): a
    // stand-in past either bound stops answering, and the run goes on against a closed port. The
    // world stops it at the end of the test.
    options.maxLifetime = std::chrono::minutes(60);
    options.maxRequests = 100'000;
    // Both insertions go to the front, so the later one ends up first: with `first` holding A and
    // B, the order is A, B, the content's own folder, then the defaults.
    options.fixtures.insert(options.fixtures.begin(), content_ / "standin");
    options.fixtures.insert(options.fixtures.begin(), first.begin(), first.end());
    options.onRequest = [this](const tools::standin::RecordedRequest& r) {
        // The lock lets a test read `serverLog` while requests are still being answered.
        const std::lock_guard lock(logMutex_);
        log_.push_back(r.logLine());
    };
    server_ = std::make_unique<tools::standin::Server>(options);
    server_->start();
    // Built after `start`, because the settings carry the base URL of the running server.
    const base::Value settings = base::Json::parse(qz::common::ClientSettings::defaultsJson(server_->baseUrl()));
    settings.set("descriptorFile", base::Value((appDir() / "application.xml").string()));
    settings.set("deviceToken", base::Value("test-device-token"));
    settings.set("cpuArchitecture", base::Value("ARM"));
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // client reads it.
    std::ofstream(settingsFile()) << *base::Json::stringify(settings, 2);
}

std::vector<std::string> ClientWorld::serverLog() const
{
    const std::lock_guard lock(logMutex_);
    return log_;
}

std::vector<std::string> ClientWorld::args() const
{
    return {"--app-dir",           appDir().string(), "--storage-dir",
            storageDir().string(), "--settings",      settingsFile().string()};
}

bool ClientDriver::traced(const std::string& text) const
{
    const std::lock_guard lock(traceMutex_);
    for (const std::string& line : trace_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// `from` is an index into the current run's trace, which `run` clears at its start. With 10 lines,
// 7 gives the last three; an index at or past the end gives an empty list.
std::vector<std::string> ClientDriver::traceSince(std::size_t from) const
{
    const std::lock_guard lock(traceMutex_);
    if (from >= trace_.size()) return {};
    return {trace_.begin() + long(from), trace_.end()};
}

namespace {

// The topmost visible object named `name` under `parent`, every ancestor visible too.
std::shared_ptr<engine::display::DisplayObject> findShown(const engine::display::DisplayObjectContainer& parent,
                                                          const std::string& name)
{
    // Later children are drawn over earlier ones, hence the walk from the back. A container's
    // children are tried before its own name, so a nested match wins over a container of the same
    // name, and a hidden child rules out everything below it.
    for (std::int32_t i = parent.numChildren() - 1; i >= 0; --i) {
        const auto child = parent.getChildAt(i);
        if (!child || !child->visible()) continue;
        if (const auto container = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
            if (auto found = findShown(*container, name)) return found;
        }
        if (child->name() && *child->name() == name) return child;
    }
    return nullptr;
}

// "é1" is the bytes C3 A9 31; A9 is a continuation byte and is skipped, so two stars come out, as
// on the screen.
std::string asShown(const std::string& text, bool password)
{
    if (!password) return text;
    // One star a character (UTF-8 continuation bytes counted with their lead).
    return std::string(
        std::size_t(std::count_if(text.begin(), text.end(),
                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })),
        '*');
}

// The texts a picture of the stage shows (StepEnd::texts).
void collectTexts(const engine::display::DisplayObject& object, std::vector<std::string>& texts)
{
    if (!object.visible()) return;
    // The text classes are tested before the plain container and return even when their text is
    // empty, so their inner parts are never walked as if they were separate objects.
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        if (!field->text().empty()) texts.push_back(field->text());
        return;
    }
    // A text input without the focus shows its native field's picture in the scene.
    if (const auto* editor = dynamic_cast<const kit::controls::text::StageTextTextEditor*>(&object)) {
        if (editor->snapshot() && editor->snapshot()->visible() && !editor->text().empty())
            texts.push_back(asShown(editor->text(), editor->displayAsPassword()));
        return;
    }
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) {
            if (const auto child = container->getChildAt(i)) collectTexts(*child, texts);
        }
    }
}

// Adds the native fields laid over the scene to the texts found in it. A native child without an
// overlay rectangle is skipped, and one of another kind leaves the text empty and is dropped. A
// null engine is allowed: only the native part is read then.
std::vector<std::string> textsShown(const engine::core::Engine* engine, const platform::NativeStage& stage)
{
    std::vector<std::string> texts;
    if (engine && engine->stage()) collectTexts(*engine->stage(), texts);
    for (const auto& child : stage.children()) {
        if (!child || !child->overlayRect()) continue;
        std::string text;
        if (const auto* input = dynamic_cast<const platform::StageText*>(child.get())) {
            text = asShown(input->text(), input->displayAsPassword());
        } else if (const auto* field = dynamic_cast<const platform::TextField*>(child.get())) {
            text = asShown(field->text(), field->displayAsPassword());
        }
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

RequestMatch path(std::string path)
{
    return [path = std::move(path)](const tools::standin::RecordedRequest& r) { return r.path == path; };
}

RequestMatch cmd(int module, int action)
{
    return [module, action](const tools::standin::RecordedRequest& r) {
        return r.moduleId == module && r.actId == action;
    };
}

// The result counts from the start of the list, not from `from`, so a search goes on with the last
// result plus one. With matches at 2 and 5, `from` 0 gives 2, 3 gives 5 and 6 gives -1; a value
// out of range is clamped.
long indexOf(const std::vector<tools::standin::RecordedRequest>& requests, const RequestMatch& match, long from)
{
    const auto begin = requests.begin() + std::clamp<long>(from, 0, long(requests.size()));
    const auto it = std::find_if(begin, requests.end(), match);
    return it == requests.end() ? -1 : long(it - requests.begin());
}

long count(const std::vector<tools::standin::RecordedRequest>& requests, const RequestMatch& match)
{
    return long(std::count_if(requests.begin(), requests.end(), match));
}

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The offset 6 steps over "VmHWM:", and strtol skips the blanks before the number and
        // stops at the unit. Without such a line the result is -1.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void resetPeakResident()
{
    // Linux: "5" sets the peak back to the memory resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Adds one entry for each place that holds a secret, however often it occurs there; every step's
// texts count as a place of their own, named by its picture. The entries quote the secret itself.
std::vector<std::string> secretsShown(const Outcome& run, const std::vector<std::string>& log,
                                      const std::vector<std::string>& secrets)
{
    auto holds = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    std::vector<std::string> found;
    for (const std::string& secret : secrets) {
        if (holds(run.trace, secret)) found.push_back(secret + " in the trace");
        if (holds(log, secret)) found.push_back(secret + " in the stand-in's log");
        if (run.out.find(secret) != std::string::npos) found.push_back(secret + " in the output");
        if (run.err.find(secret) != std::string::npos) found.push_back(secret + " in the error text");
        for (const StepEnd& end : run.ended) {
            if (holds(end.texts, secret)) found.push_back(secret + " in " + end.picture.filename().string());
        }
    }
    return found;
}

// True means that the touch was queued, not that anything has reacted to it yet.
bool ClientDriver::tap(const std::string& name)
{
    const auto engine = engine::core::Engine::current();
    if (!engine || !engine->stage()) return false;
    const auto part = findShown(*engine->stage(), name);
    if (!part) return false;
    tapMiddle(*part);
    return true;
}

// Needs a current engine. The bounds are taken in stage coordinates, so x 100, y 20, width 40 and
// height 10 give a touch at (120, 25). Only the point is passed on, not the part, and both phases
// share one touch id and one place, which makes a tap and not a drag.
void ClientDriver::tapMiddle(const engine::display::DisplayObject& part)
{
    const auto engine = engine::core::Engine::current();
    const auto b = part.getBounds(part.stage());
    engine->touchProcessor()->enqueue(0, "began", b.x + b.width / 2, b.y + b.height / 2);
    engine->touchProcessor()->enqueue(0, "ended", b.x + b.width / 2, b.y + b.height / 2);
}

std::vector<std::string> ClientDriver::shownTexts()
{
    const auto engine = engine::core::Engine::current();
    const auto stage = engine ? engine->nativeStage() : nullptr;
    return stage ? textsShown(engine.get(), *stage) : std::vector<std::string>{};
}

// The text goes to whatever native child has the focus, so a field must be focused first; without
// one nothing is typed and the result is false.
bool ClientDriver::type(const std::string& text)
{
    const auto engine = engine::core::Engine::current();
    const auto stage = engine ? engine->nativeStage() : nullptr;
    if (!stage || !std::dynamic_pointer_cast<platform::NativeChild>(stage->focus())) return false;
    stage->injectText(text);
    return true;
}

Outcome ClientDriver::run(const ClientWorld& world, std::vector<Step> steps)
{
    std::vector<std::string> args{"--headless", "--width", "640", "--height", "960"};
    const std::vector<std::string> more = world.args();
    args.insert(args.end(), more.begin(), more.end());
    return run(ClientOptions::parse(args), std::move(steps));
}

Outcome ClientDriver::run(const ClientOptions& options, std::vector<Step> steps)
{
    Outcome outcome;
    {
        // The lock ends with this block, before the sink that takes the same mutex is installed.
        const std::lock_guard lock(traceMutex_);
        trace_.clear();
    }
    frames_ = 0;
    fs::create_directories(pictures_);
    // The folder holds this run's pictures only.
    for (const auto& entry : fs::directory_iterator(pictures_)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") fs::remove(entry.path());
    }
    // Every line is kept; none is written, so that a passing run stays quiet.
    const base::TraceSink previous = base::setTraceSink([this](std::string_view line) {
        const std::lock_guard lock(traceMutex_);
        trace_.emplace_back(line);
    });

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto since = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
    // The watcher keeps its place in these variables from one frame to the next: `current` is the
    // step under way, and `begun` tells whether its `begin` has run.
    std::size_t current = 0;
    long stepStart = 0;
    Clock::time_point stepBegan;
    bool begun = false;
    auto tail = [this] {
        const std::lock_guard lock(traceMutex_);
        std::string text;
        // Compared before subtracting, since a trace shorter than the tail would wrap the unsigned
        // difference. The lambda takes the trace mutex itself and must not be called with it held.
        const std::size_t from = trace_.size() > kTraceTail ? trace_.size() - kTraceTail : 0;
        for (std::size_t i = from; i < trace_.size(); ++i) text += "  " + trace_[i] + "\n";
        return text;
    };
    auto underWay = [] {
        const std::vector<std::string> transfers = platform::HttpTransfers::underWay();
        if (transfers.empty()) return std::string("no request is under way");
        std::string text = "the requests under way:";
        for (const std::string& t : transfers) text += "\n  " + t;
        return text;
    };
    auto watcher = [&](platform::NativeStage& stage) {
        ++frames_;
        const auto engine = engine::core::Engine::current();
        // Set again on every frame, because there may be no current engine yet on the first ones.
        if (engine) engine->setFramesDrawn(!drawOnlyPictures_);
        if (current >= steps.size()) return false;
        Step& step = steps[current];
        // Starting a step takes up a whole call, so `until` is first asked one frame later, when
        // the client has had a chance to react to `begin`.
        if (!begun) {
            begun = true;
            stepStart = frames_;
            stepBegan = Clock::now();
            if (step.begin) step.begin();
            return true;
        }
        if (!step.until()) {
            const long frames = frames_ - stepStart;
            const double seconds = since(stepBegan);
            // A step stalls only when both limits are used up. With a budget of 600 frames and 10
            // seconds, 5,000 frames in 4 seconds go on, and so do 200 frames in 30 seconds.
            // Neither a fast loop nor a slow machine ends a step by itself.
            if (frames < step.budget || seconds < step.seconds) return true;
            char head[64];
            std::snprintf(head, sizeof head, "step %02zu (", current + 1);
            char spent[96];
            std::snprintf(spent, sizeof spent, ") stalled after %ld frames and %.1f s; ", frames, seconds);
            outcome.stall = head + step.name + spent + underWay() + "\nthe last trace lines:\n" + tail();
            return false;
        }
        // Runs before the picture and the texts are taken, and only for a step whose condition was
        // met.
        if (step.then) step.then();
        char prefix[8];
        // Step 7 named "login" gives "07-login.png", so the pictures sort in step order. The
        // step's name becomes part of a file name and must not hold a slash.
        std::snprintf(prefix, sizeof prefix, "%02zu-", current + 1);
        StepEnd end{step.name,
                    frames_,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                    pictures_ / (prefix + step.name + ".png"),
                    {}};
        // The frame just stepped, drawn for its picture when frames are not drawn.
        if (engine && !engine->framesDrawn()) engine->render();
        platform::ImageCodec::writePng(stage.snapshot(), end.picture.string());
        end.texts = textsShown(engine.get(), stage);
        outcome.ended.push_back(std::move(end));
        ++current;
        begun = false;
        return current < steps.size();
    };
    std::ostringstream out, err;
    outcome.status = ClientRun::run(options, out, err, watcher);
    // The sink captures this driver, so it must not stay installed once the run is over.
    base::setTraceSink(previous);
    outcome.out = out.str();
    outcome.err = err.str();
    outcome.frames = frames_;
    // Covers a client that ended by itself with steps left; a stall already described by the
    // watcher is kept. An empty `stall` therefore means that every step was completed.
    if (outcome.stall.empty() && current < steps.size()) {
        outcome.stall = "the run ended in step " + std::to_string(current + 1) + " (" + steps[current].name +
                        ") after " + std::to_string(frames_) + " frames; " + underWay() + "\nthe last trace lines:\n" +
                        tail();
    }
    // Locked only here, because `tail` above takes the same mutex. The trace is copied, not moved,
    // so `traced` and `traceSince` still answer after the run.
    const std::lock_guard lock(traceMutex_);
    outcome.trace = trace_;
    return outcome;
}

} // namespace e2e
