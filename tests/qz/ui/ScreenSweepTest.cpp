// The sweep over every screen the game can open: each page code of the registry and each other
// class of the screen directory, opened in turn on one interface root at 640x960 as a player finds
// it: against the stand-in server on loopback serving its world (the content build's overlay, then
// the fixture world), after every answer of that world went through the game client (so the data
// centre and the data managers hold what the screens read), each screen's own requests answered by
// the stand-in as in play, stepped until built and drawn as the client draws it (lists clipped),
// then closed. "08" opens through the player-creation manager's switch, as the game opens it.
//
// A screen fails the sweep on a fault, each naming the screen and the control:
// - threw: opening it threw; refused: its switch was refused;
// - missing region: it asked for a region its atlas lacks (the region getters' trace
//   `NAME: no region "REGION" in ATLAS`), drawn as a labelled stand-in;
// - missing picture: a per-id picture on show that has nothing to show, or one it asked for whose
//   picture file the content has not (the trace `...: no picture file texture/PATH`); placeholder
//   panel: a labelled placeholder panel on show;
// - ignored data: data handed to it that it does not take (the screens' and the opener's traces
//   "...; ignored");
// - text overflow: a text field whose drawn text runs more than 0.4 of its font size out of its
//   box (measured from the text's bounds against the field);
// - off the stage: a shown control wholly outside the stage, not under a clip;
// - unreadable text: a text a player reads (a text field with characters in it, a name drawn as
//   a picture) that the picture does not show whole: a control drawn above it covers characters of
//   it, a clip of its parents cuts them, or they lie off the stage; judged on what was drawn, the
//   stage drawn once more with a mark on each character (support/Readability.h);
// - drawn past its clip: a text that a clip of its parents should hide, whose marks the picture
//   shows there (the clip was not drawn);
// - unanswered request: a request of it the stand-in answered with an error or from no fixture;
//   network notice: a network failure notice on the stage; busy indicator: still up after its
//   answers came;
// - blank picture: it shows nothing (no bounds, or one colour over them in the picture);
// - unheard tap: it listens for touches on the interface root and a player's tap at the stage's
//   middle does not reach the root;
// - left behind: closing it left an atlas of the loader or a texture of the context behind.
// A fault the screen's own layout causes by design, or that another piece of work mends, is listed
// with its reason in the reviewed table of support/ScreenFaults.h, which the crawl reads too (a
// line that matches nothing in a full sweep fails it, but for one marked as showing in some sweeps
// only or on the crawl's walk only).
// Every picture goes to BUILD/pictures/sweep/, with a contact sheet of all of them (index.png, in
// the order of index.html, which names each with its faults); the sweep prints what it opened, how,
// its picture and its counts. QZ_SWEEP=NAME,NAME sweeps only those.
//
// A new screen proves itself here: registered in the directory (and under its code), it is swept.
// The content check rides on the sweep: each region a screen asked for and missed is looked up in
// every fragment under content/atlases (none has it: add it there; another atlas has it: the
// screen asks the wrong one). That every region has a label is tests/tools/content's check.
#include "support/Readability.h"
#include "support/ScreenFaults.h"
#include "support/ScreenPictures.h"
#include "support/StandInWorld.h"
#include "support/SweepArguments.h"

#include "base/Class.h"
#include "base/Json.h"
#include "base/Rectangle.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qz::ui::ScreenData;
using qz::ui::ScreenOpener;
using screen_test::ScreenPictureTest;

// The kinds of fault and the reviewed table of the explained ones (support/ScreenFaults.h).
namespace kind = screen_faults::kind;
using screen_faults::Explained;

// The data of the screens that show nothing without it (support/SweepArguments.h).
const auto& kArguments = screen_test::kSweepArguments;

// Every region of every atlas fragment under content/: region name -> the atlases that have it.
std::map<std::string, std::set<std::string>> atlasesOfRegions()
{
    std::map<std::string, std::set<std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QZ_SOURCE_DIR) / "content" / "atlases")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const base::Value fragment = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        const std::string atlas = fragment["atlas"].toString();
        fragment["regions"].forEachElement([&](const base::Value& region) {
            const std::string name = region["name"].toString();
            found[name].insert(atlas);
        });
    }
    return found;
}

struct Fault {
    std::string kind;
    std::string text;
    const Explained* explained = nullptr; // the reviewed line that lists it
};

// How far drawn text may run out of its box before it counts as cut, in font sizes: glyphs'
// side bearings and the text engine's 2-point gutter stay within it.
constexpr double kOverflowShare = 0.4;

// A control named for a fault: the screen controls holding it, outermost first, then its own name
// or class.
std::string nameOf(const engine::display::DisplayObject& object, const std::string& within)
{
    std::string own = object.name() ? *object.name() : base::classNameOf(typeid(object));
    return within.empty() ? own : within + " > " + own;
}

class ScreenSweepTest : public ScreenPictureTest {
protected:
    // What a screen's open and close left.
    struct Swept {
        std::string name;
        std::string how; // "page 0108", "pop-up"
        std::string picture;
        std::vector<Fault> faults;
        void fault(std::string kind, std::string text) { faults.push_back({std::move(kind), std::move(text)}); }
    };

    // What stays for the whole run, made before anything is measured: the kept colour textures,
    // the compiled-in atlases, and an instance of every page class registered as kept (the top
    // bars), once on the stage so that it has loaded its atlases.
    void makeWhatTheRunKeeps()
    {
        using qz::common::Assets;
        Assets::EmptyTexture(), Assets::BlackTexture(), Assets::WhiteTexutre(), Assets::GreenTexture();
        Assets::RedTexture(), Assets::BlueTexture();
        Assets::getAtlas("MAIN"), Assets::getAtlas("ICON");
        qz::ui::fonts::FontManager::labelFont(); // the label font, made at its first use, stays too
        // So does the placeholders' glyph sheet, registered by the first text field set in it.
        engine::text::TextField(1, 1, "", engine::text::BitmapFont::MINI);
        // The home page drawn once: the frame it shows (the notice bar, the bars) stays for the run;
        // so does the busy indicator, drawn once too.
        open("01");
        shot();
        open("00");
        qz::ui::common::Loading::showLoading();
        shot();
        qz::ui::common::Loading::hideLoading();
        for (const std::string& code : root().registry().codes()) {
            for (const auto& d : *root().registry().find(code)) {
                if (!d.isCache) continue;
                const auto page = handle().getUiFromCache(d.cla);
                if (page->stage()) continue;
                stage->addChild(page);
                run();
                page->removeFromParent();
                if (auto* control = dynamic_cast<qz::ui::components::QZKitControl*>(page.get())) {
                    control->setInStage(false);
                }
            }
        }
        // The start screen shown anew, after the kept pages were built (which may take its page off
        // the board): what it loads is there before the first screen is measured.
        open("01");
        open("00");
        // The notice bar of the frame takes notices as time passes, whichever screen is open, and
        // draws each into a texture of its own: hidden, it draws none while screens are measured.
        handle()
            .getUiFromCache(qz::game::handlers::GameHandle::ScreenClass::of<qz::ui::displays::title::NoticeUI>())
            ->setVisible(false);
    }

    // The stand-in on loopback serving the world (support/StandInWorld.h), every answer of it handed
    // to the game client. An answer whose handling throws is a finding of its own.
    std::vector<std::string> serveTheWorld()
    {
        std::vector<std::string> faults = world.serve([this] { run(1); });
        server = &world.server();
        settle();
        return faults;
    }

    // The requests from the `from`th on that the stand-in did not answer from its world.
    void unanswered(std::size_t from, Swept& s) const
    {
        for (const auto& request : server->requestsFrom(from)) {
            const std::string what = request.moduleId >= 0
                                         ? std::to_string(request.moduleId) + "/" + std::to_string(request.actId)
                                         : request.path;
            if (request.status != 200) {
                s.fault(kind::kUnanswered, "the request " + what + " got status " + std::to_string(request.status));
            } else if (request.moduleId >= 0 && !world.answered().count({request.moduleId, request.actId})) {
                s.fault(kind::kUnanswered, "the request " + what + " has no answer in the stand-in's world (game/" +
                                               std::to_string(request.moduleId) + "-" + std::to_string(request.actId) +
                                               ".json)");
            }
        }
    }

    // What is on show, walked from `object` down: each shown control wholly outside the stage and
    // not under a clip, each text that runs out of its field, each per-id picture with nothing to
    // show, each placeholder panel and each network notice, as faults of `s`. `clip` is the stage
    // rectangle the clipped controls above leave (what lies wholly outside it is not on show).
    void inspect(const engine::display::DisplayObject& object, const std::string& within,
                 const std::optional<base::Rectangle>& clip, Swept& s)
    {
        if (!object.visible() || object.alpha() <= 0) return;
        const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(&object);
        const std::string here = control ? nameOf(object, within) : within;
        const auto* kit = dynamic_cast<const kit::core::KitControl*>(&object);
        const base::Rectangle b = shownBounds(object);
        const bool measured = b.width > 0 && b.height > 0;
        if (clip && measured && !clip->intersects(b)) return; // scrolled out of its list
        if (kit && !clip && measured &&
            !base::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight()).intersects(b)) {
            s.fault(kind::kOffStage, nameOf(object, within) + " at " + describe(b));
            return;
        }
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(&object)) {
            checkText(const_cast<engine::text::TextField&>(*text), here, s);
            return;
        }
        if (const auto* panel = dynamic_cast<const qz::game::handlers::PlaceholderPanel*>(&object)) {
            s.fault(kind::kPlaceholder, nameOf(object, here) + " \"" + panel->label() + "\"");
            return;
        }
        if (const auto* picture = dynamic_cast<const qz::common::image::ResTextureImageBase*>(&object)) {
            if (!picture->atlasExist()) {
                auto& shown = const_cast<qz::common::image::ResTextureImageBase&>(*picture);
                s.fault(kind::kMissingPicture, nameOf(object, here) + " of id " + std::to_string(picture->id()) + ": " +
                                                   (!shown.atlas() ? std::string("its picture file did not load")
                                                    : shown.textureStr().value_or("").empty()
                                                        ? std::string("no record of it names its picture")
                                                        : "its atlas has no \"" + *shown.textureStr() + "\""));
            }
            return;
        }
        std::optional<base::Rectangle> inner = clip;
        if (kit && kit->clipRect()) {
            const base::Rectangle at = object.getBounds(stage.get());
            const base::Rectangle own(at.x + kit->clipRect()->x, at.y + kit->clipRect()->y, kit->clipRect()->width,
                                      kit->clipRect()->height);
            inner = clip ? clip->intersection(own) : own;
        }
        if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
            for (std::int32_t i = 0; i < container->numChildren(); ++i) {
                if (const auto child = container->getChildAt(i)) inspect(*child, here, inner, s);
            }
        }
    }

    void checkText(engine::text::TextField& field, const std::string& within, Swept& s)
    {
        const std::string& text = field.text();
        if (text.empty()) return;
        for (const char* notice :
             {qz::net::client::AbstractProcessor::NETWORK_FAILURE_NOTICE, qz::game::GameClient::CONNECTION_LOST_NOTICE,
              qz::ui::displays::pop::DisconnectPop::LOST_CONNECTION}) {
            if (text.find(notice) != std::string::npos) {
                s.fault(kind::kNetworkNotice, nameOf(field, within) + " \"" + text + "\"");
                return;
            }
        }
        const base::Rectangle box = field.getBounds(&field);
        const base::Rectangle drawn = field.textBounds();
        if (drawn.width <= 0 || drawn.height <= 0) return;
        const double over = std::max({box.x - drawn.x, drawn.x + drawn.width - (box.x + box.width), box.y - drawn.y,
                                      drawn.y + drawn.height - (box.y + box.height)});
        const double size = field.fontSize() > 0 ? field.fontSize() : 12;
        if (over > kOverflowShare * size) {
            char line[160];
            std::snprintf(line, sizeof line, " (size %g) is %.0f x %.0f in its %.0f x %.0f field", size, drawn.width,
                          drawn.height, box.width, box.height);
            s.fault(kind::kTextOverflow, nameOf(field, within) + " \"" + text + "\"" + line);
        }
    }

    // Turns the loop, without a frame, until no per-id picture on show still waits for its file (at
    // most 3 s of real time): they load on the loop, one file at a time.
    void waitForPictures()
    {
        std::function<bool(const engine::display::DisplayObject&)> waiting = [&](const auto& object) {
            if (!object.visible()) return false;
            if (const auto* picture = dynamic_cast<const qz::common::image::ResTextureImageBase*>(&object))
                return !picture->atlas();
            const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object);
            for (std::int32_t i = 0; container && i < container->numChildren(); ++i) {
                if (const auto child = container->getChildAt(i); child && waiting(*child)) return true;
            }
            return false;
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (waiting(*stage) && std::chrono::steady_clock::now() < until) loop->runOnce(2);
    }

    // Frames, answers and picture files until the screen asks for nothing more (at most ten
    // rounds): what its answers make it show is on show, whatever the timing of the loopback.
    void untilQuiet()
    {
        for (int round = 0; round < 10; ++round) {
            const std::size_t asked = server->requestCount();
            settle();
            waitForPictures();
            run(2);
            settle();
            if (server->requestCount() == asked) break;
        }
        waitForPictures();
    }

    // The classes of what was opened: the pop-up, or the pages of the code on the board.
    std::vector<std::string> screenClasses(const ScreenOpener::Opened& opened)
    {
        std::vector<std::string> classes;
        auto add = [&](const engine::display::DisplayObject* screen) {
            if (const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(screen))
                classes.push_back(control->className());
        };
        if (opened.popUp) {
            add(opened.popUp.get());
            return classes;
        }
        const auto& board = *root().pageBoard();
        for (std::int32_t i = 0; i < board.numChildren(); ++i) {
            const auto page = board.pageAt(i);
            if (page && page->pageType == opened.code) add(page.get());
        }
        return classes;
    }

    // Data handed and ignored, from the traces since `from`: a value of the wrong kind for its key,
    // and a key that every screen opened said it does not take.
    void ignoredData(const ScreenData& data, const std::vector<std::string>& opened, std::size_t from, Swept& s) const
    {
        const std::string notTaken = "\" is not among the keys it takes; ignored";
        for (std::size_t i = from; i < traces.size(); ++i) {
            if (traces[i].ends_with("; ignored") && !traces[i].ends_with(notTaken))
                s.fault(kind::kIgnoredData, traces[i]);
        }
        for (const auto& [key, value] : data.keys) {
            std::size_t refused = 0;
            for (const std::string& screen : opened) {
                const std::string line = screen + ": the data \"" + key + notTaken;
                refused += std::find(traces.begin() + std::ptrdiff_t(from), traces.end(), line) != traces.end();
            }
            if (!opened.empty() && refused == opened.size())
                s.fault(kind::kIgnoredData, "no screen opened takes the data \"" + key + "\"");
        }
    }

    static std::string describe(const base::Rectangle& b)
    {
        char text[96];
        std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.width, b.height);
        return text;
    }

    static std::set<std::string> atlasNames()
    {
        std::set<std::string> names;
        for (const auto& item : qz::ui::uiatlas::QZUIAtlasManager::getInstance().atlasItems()) names.insert(item->name);
        return names;
    }

    // Closes what was opened: every pop-up and the queue of delayed ones, a guide step a screen
    // showed; back to the login page.
    void close() { closeScreens(); }

    // The bounds of what the object shows on the stage: its own, or, for a control that does not
    // measure itself, those of its shown children together.
    base::Rectangle shownBounds(const engine::display::DisplayObject& object) const
    {
        base::Rectangle b = object.getBounds(stage.get());
        const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object);
        if ((b.width > 0 && b.height > 0) || !container) return b;
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (std::int32_t i = 0; i < container->numChildren(); ++i) {
            const auto child = container->getChildAt(i);
            if (!child || !child->visible()) continue;
            const base::Rectangle c = shownBounds(*child);
            if (c.width <= 0 || c.height <= 0) continue;
            left = std::min(left, c.x), top = std::min(top, c.y);
            right = std::max(right, c.x + c.width), bottom = std::max(bottom, c.y + c.height);
        }
        return right > left ? base::Rectangle(left, top, right - left, bottom - top) : b;
    }

    // Whether a player's tap at the middle of the stage (through a touch processor, so hit testing
    // decides what takes it) reaches the interface root as a finished touch.
    bool tapReachesRoot()
    {
        using engine::events::TouchEvent;
        auto& rootObject = handle().ui()->displayObject();
        bool reached = false;
        const engine::events::EventDispatcher::Listener probe([this, &reached](engine::events::Event* event) {
            const auto* touches = dynamic_cast<TouchEvent*>(event);
            if (touches && touches->getTouch(stage.get(), engine::events::TouchPhase::ENDED)) reached = true;
        });
        rootObject.addEventListener(TouchEvent::TOUCH, probe);
        const auto processor = base::make<engine::core::TouchProcessor>(stage);
        const double x = stage->stageWidth() / 2.0, y = stage->stageHeight() / 2.0;
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, x, y);
            processor->advanceTime(1.0 / 60);
            run(1);
        }
        processor->dispose();
        rootObject.removeEventListener(TouchEvent::TOUCH, probe);
        return reached;
    }

    // Whether the screen shows nothing in the picture of the stage: no bounds on the stage, or one
    // colour over all of them.
    bool blank(const engine::display::DisplayObject& screen, const platform::BitmapData& picture) const
    {
        const base::Rectangle b = shownBounds(screen);
        const int left = std::max(0, int(b.x)), top = std::max(0, int(b.y));
        const int right = std::min(picture.width(), int(b.x + b.width));
        const int bottom = std::min(picture.height(), int(b.y + b.height));
        if (left >= right || top >= bottom) return true;
        const std::uint32_t* pixels = picture.pixels();
        const std::uint32_t first = pixels[std::size_t(top) * picture.width() + left];
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* row = pixels + std::size_t(y) * picture.width();
            for (int x = left; x < right; ++x) {
                if (row[x] != first) return false;
            }
        }
        return true;
    }

    screen_test::StandInWorld world;
    tools::standin::Server* server = nullptr;
};

// The contact sheet: every picture a quarter of its size, in the order swept, sixteen to a row.
void writeContactSheet(const std::vector<std::pair<std::string, platform::BitmapData>>& pictures)
{
    if (pictures.empty()) return;
    constexpr int kShrink = 4, kColumns = 16, kGap = 4;
    const int w = pictures.front().second.width() / kShrink, h = pictures.front().second.height() / kShrink;
    const int rows = int((pictures.size() + kColumns - 1) / kColumns);
    platform::BitmapData sheet(kColumns * (w + kGap) + kGap, rows * (h + kGap) + kGap, false, 0xFF000000);
    std::uint32_t* out = sheet.pixels();
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const platform::BitmapData& p = pictures[n].second;
        const int left = kGap + int(n % kColumns) * (w + kGap), top = kGap + int(n / kColumns) * (h + kGap);
        for (int y = 0; y < h && (y + 1) * kShrink <= p.height(); ++y) {
            for (int x = 0; x < w && (x + 1) * kShrink <= p.width(); ++x) {
                unsigned sum[3] = {0, 0, 0};
                for (int dy = 0; dy < kShrink; ++dy) {
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const std::uint32_t c =
                            p.pixels()[std::size_t(y * kShrink + dy) * p.width() + x * kShrink + dx];
                        sum[0] += (c >> 16) & 0xFF, sum[1] += (c >> 8) & 0xFF, sum[2] += c & 0xFF;
                    }
                }
                constexpr unsigned n2 = kShrink * kShrink;
                out[std::size_t(top + y) * sheet.width() + left + x] =
                    0xFF000000u | (sum[0] / n2) << 16 | (sum[1] / n2) << 8 | (sum[2] / n2);
            }
        }
    }
    screen_test::writePicture(sheet, "sweep", "index.png");
}

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

TEST_F(ScreenSweepTest, EveryScreenOpensAsAPlayerFindsItAndShowsNoFault)
{
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    QZ_NEED_HEADLESS(begin(screen_test::kScreenSizes[0], why) ? gpu.get() : nullptr, why);
    start();
    qz::common::SwitchConfig::values().openFamily = true; // the guild's pages open
    const std::vector<std::string> answerFaults = serveTheWorld();
    close();
    makeWhatTheRunKeeps();

    // Every code with a registration, then every class of the directory that no code shows.
    std::vector<std::string> names = root().registry().codes();
    std::map<std::string, double> seconds; // per phase, for the timing line
    std::set<std::string> pageClasses;
    for (const std::string& code : names) {
        for (const auto& d : *root().registry().find(code)) pageClasses.insert(d.cla.name());
    }
    for (const std::string& name : qz::game::handlers::ScreenDirectory::getInstance().names()) {
        if (!pageClasses.count(name)) names.push_back(name);
    }

    std::vector<Swept> swept;
    std::vector<std::pair<std::string, platform::BitmapData>> pictures;
    std::map<std::string, std::set<std::string>> missingRegions; // "REGION in ATLAS" -> the screens
    const std::string noRegion = ": no region \"";
    // QZ_SWEEP=NAME,NAME sweeps only those (with what the run keeps made first, as always).
    bool full = true;
    if (const char* only = std::getenv("QZ_SWEEP"); only && *only) {
        std::set<std::string> wanted;
        for (std::string rest = only; !rest.empty();) {
            const auto comma = rest.find(',');
            wanted.insert(rest.substr(0, comma));
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        }
        std::erase_if(names, [&](const std::string& n) { return !wanted.count(n); });
        full = false;
    }
    using Clock = std::chrono::steady_clock;
    auto lap = [&seconds, last = Clock::now()](const char* phase) mutable {
        const auto now = Clock::now();
        seconds[phase] += std::chrono::duration<double>(now - last).count();
        last = now;
    };
    for (const std::string& name : names) {
        Swept s{name, "", name + ".png", {}};
        lap("between");
        const int textures = gpu->context->liveTextures();
        const std::set<std::string> atlases = atlasNames();
        const std::size_t tracedFrom = traces.size();
        const std::size_t askedFrom = server->requestCount();
        std::vector<std::string> openedClasses; // the classes of the screens opened
        ScreenData data;
        try {
            const bool rootListened =
                handle().ui()->displayObject().hasEventListener(engine::events::TouchEvent::TOUCH);
            const auto args = kArguments.find(name);
            if (args != kArguments.end()) data = ScreenData::fromJson(base::Json::parse(args->second));
            ScreenOpener::Opened opened;
            if (name == "08") {
                // The leader selection, as the player-creation manager switches to it.
                handle().data()->playerCreateData->showCreatePlayerView();
                opened.code = root().nowPageIndex();
                build(opened);
            } else {
                opened = open(name, data);
            }
            openedClasses = screenClasses(opened);
            untilQuiet();
            lap("open");
            s.how = opened.popUp ? "pop-up" : "page " + opened.code;
            if (opened.refused) s.fault(kind::kRefused, "the switch was refused: " + opened.notice);
            const platform::BitmapData picture = shot();
            lap("draw");
            screen_test::writePicture(picture, "sweep", s.picture);
            lap("write");
            const auto& screen =
                opened.popUp ? *opened.popUp : static_cast<const engine::display::DisplayObject&>(*root().pageBoard());
            if (blank(screen, picture)) s.fault(kind::kBlank, "blank picture");
            pictures.emplace_back(name, picture);
            if (qz::ui::common::Loading::isLoading()) {
                s.fault(kind::kBusy, "the busy indicator is still up after the answers came");
            }
            unanswered(askedFrom, s);
            inspect(*stage, "", std::nullopt, s);
            const std::vector<const engine::display::DisplayObject*> roots = {
                opened.popUp ? opened.popUp.get() : &handle().ui()->displayObject()};
            for (const readability::Hidden& h :
                 readability::unreadableTexts(*stage, roots, picture, [&] { return shot(); }))
                s.fault(h.kind, h.text);
            lap("readability");
            if (!opened.popUp && !rootListened &&
                handle().ui()->displayObject().hasEventListener(engine::events::TouchEvent::TOUCH) &&
                !tapReachesRoot()) {
                s.fault(kind::kUnheardTap,
                        "a tap at the stage's middle does not reach the interface root it listens on");
            }
            lap("checks");
        } catch (const std::exception& e) {
            s.fault(kind::kThrew, e.what());
        }
        ignoredData(data, openedClasses, tracedFrom, s);
        for (std::size_t i = tracedFrom; i < traces.size(); ++i) {
            // A per-id picture it asked for whose file the content has not.
            if (traces[i].find(": no picture file ") != std::string::npos) s.fault(kind::kMissingPicture, traces[i]);
            const auto at = traces[i].find(noRegion);
            if (at == std::string::npos) continue;
            s.fault(kind::kMissingRegion, traces[i]);
            missingRegions[traces[i].substr(at + noRegion.size() - 1)].insert(name);
        }
        close();
        lap("close");
        if (const int left = gpu->context->liveTextures() - textures; left > 0) {
            s.fault(kind::kLeftBehind, std::to_string(left) + " texture(s) left after closing");
        }
        for (const std::string& atlas : atlasNames()) {
            if (!atlases.count(atlas)) s.fault(kind::kLeftBehind, "atlas " + atlas + " left after closing");
        }
        for (Fault& f : s.faults) f.explained = screen_faults::explainedBy(name, f.kind, f.text);
        swept.push_back(std::move(s));
    }

    // The list of what was opened, with its picture; faults under each; the contact sheet and its page.
    const fs::path dir = screen_test::picturesDir("sweep");
    std::printf("screen sweep: %zu screens at 640x960, pictures in %s, all of them in index.png and index.html\n",
                swept.size(), dir.c_str());
    std::vector<std::string> failed;
    std::map<std::string, std::pair<int, int>> counts; // kind -> (faults, of them explained)
    std::set<const Explained*> used;
    std::ofstream html(dir / "index.html");
    html << "<!doctype html><meta charset=\"utf-8\"><title>screen sweep</title>\n"
            "<style>figure{display:inline-block;vertical-align:top;width:170px;margin:4px;font:11px sans-serif}"
            "img{width:160px}.fault{color:#b00}.explained{color:#777}</style>\n";
    for (const Swept& s : swept) {
        bool fails = false;
        html << "<figure><a href=\"" << escaped(s.picture) << "\"><img src=\"" << escaped(s.picture)
             << "\"></a><figcaption><b>" << escaped(s.name) << "</b> " << escaped(s.how);
        for (const Fault& f : s.faults) {
            auto& [all, explained] = counts[f.kind];
            ++all;
            if (f.explained) ++explained, used.insert(f.explained);
            fails = fails || !f.explained;
            html << "<br><span class=\"" << (f.explained ? "explained" : "fault") << "\">" << escaped(f.kind) << ": "
                 << escaped(f.text) << "</span>";
        }
        html << "</figcaption></figure>\n";
        std::printf("  %-40s %-14s %s%s\n", s.name.c_str(), s.how.c_str(), s.picture.c_str(), fails ? "  FAILED" : "");
        for (const Fault& f : s.faults) {
            std::printf("      %s%s: %s\n", f.explained ? "(explained) " : "", f.kind.c_str(), f.text.c_str());
            if (f.explained) std::printf("        why: %s\n", f.explained->reason);
        }
        if (fails) failed.push_back(s.name);
    }
    writeContactSheet(pictures);
    std::printf("screen sweep: %zu screens, %zu failed; faults by kind (of them explained):", swept.size(),
                failed.size());
    for (const char* k : kind::kAll) {
        const auto [all, explained] = counts[k];
        if (all) std::printf(" %s %d (%d)", k, all, explained);
    }
    std::printf("\n");
    EXPECT_THAT(failed, ::testing::IsEmpty()) << "screens that fail the sweep (see the list above)";
    EXPECT_THAT(answerFaults, ::testing::IsEmpty()) << "the stand-in's answers the client does not take";
    if (full) {
        for (const Explained& e : screen_faults::kExplained) {
            if (!used.count(&e) && e.shows == screen_faults::Shows::Always)
                ADD_FAILURE() << "the explained fault " << e.screen << " / " << e.kind << " / \"" << e.text
                              << "\" was not found: remove its line";
        }
    }

    // The content check: a region asked for and missing is one no fragment has, or one of another atlas.
    const auto atlasesOf = atlasesOfRegions();
    for (const auto& [region, screens] : missingRegions) {
        const std::string regionName = region.substr(1, region.find('"', 1) - 1);
        const auto elsewhere = atlasesOf.find(regionName);
        bool explained = true;
        for (const std::string& screen : screens) {
            for (const Swept& s : swept) {
                if (s.name != screen) continue;
                for (const Fault& f : s.faults) {
                    if (f.kind == kind::kMissingRegion && f.text.find(region) != std::string::npos && !f.explained)
                        explained = false;
                }
            }
        }
        if (explained) continue;
        ADD_FAILURE() << "the screens " << ::testing::PrintToString(screens) << " ask for the region " << region
                      << (elsewhere == atlasesOf.end()
                              ? ", which no fragment under content/ has: add it to the atlas's fragment"
                              : ", which only these atlases have: " + ::testing::PrintToString(elsewhere->second));
    }
    std::printf("screen sweep: %.1f s;", std::chrono::duration<double>(Clock::now() - started).count());
    for (const auto& [phase, s] : seconds) std::printf(" %s %.1f s", phase.c_str(), s);
    std::printf("\n");
}

} // namespace
