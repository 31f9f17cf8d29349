// The sweep over every screen the game can open: each page code of the registry and each other
// class of the screen directory, opened in turn on one interface root at 640x960, after every
// answer of the stand-in's fixtures went through the game client (so the data centre and the data
// managers hold what the screens read), stepped until built, drawn, closed. A screen fails the
// sweep when opening it throws, when it asks for a region its atlas lacks (the region getters'
// trace `NAME: no region "REGION" in ATLAS`), when it shows nothing (no bounds, or one colour over
// them in the picture), or when closing it leaves an atlas of the loader or a texture of the
// context behind. Every picture goes to BUILD/pictures/sweep/, and the sweep prints what it
// opened, how, and its picture. QZ_SWEEP=NAME,NAME sweeps only those.
//
// A new screen proves itself here: registered in the directory (and under its code), it is swept.
// The content check rides on the sweep: each region a screen asked for and missed is looked up in
// every fragment under content/atlases (none has it: add it there; another atlas has it: the
// screen asks the wrong one). That every region has a label is tests/tools/content's check.
#include "support/ScreenPictures.h"
#include "support/SweepArguments.h"

#include "base/Json.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "platform/gpu/Context3D.h"
#include "qz/common/Assets.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qz::ui::ScreenData;
using qz::ui::ScreenOpener;
using screen_test::ScreenPictureTest;

// Screens that fail the sweep today, each with the reason; the sweep prints them and does not fail
// on them. A line here is a fault to mend, not a way to land a screen.
const std::map<std::string, std::string, std::less<>> kKnownFailures = {};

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

class ScreenSweepTest : public ScreenPictureTest {
protected:
    // What a screen's open and close left: each finding a line.
    struct Swept {
        std::string name;
        std::string how; // "page 0108", "pop-up"
        std::string picture;
        std::vector<std::string> faults;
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

    // Every answer of the stand-in's fixtures (the content build's overlay first) through the game
    // client's listeners, as the game takes them: the data centre then holds what they deliver
    // under their keys and the data managers what they keep, for the screens to read when built.
    // An answer whose handling throws is a finding of its own.
    std::vector<std::string> takeFixtureAnswers()
    {
        std::vector<std::string> faults;
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        std::set<std::pair<int, int>> actions;
        for (const fs::path& root : fixtures.roots()) {
            if (!fs::is_directory(root / "game")) continue;
            for (const auto& entry : fs::directory_iterator(root / "game")) {
                int mod = 0, act = 0;
                if (std::sscanf(entry.path().filename().c_str(), "%d-%d.json", &mod, &act) == 2)
                    actions.insert({mod, act});
            }
        }
        for (const auto& [mod, act] : actions) {
            const auto answer = modules.answerHttp(mod, act, "127.0.0.1", 1);
            if (!answer.error.empty()) continue;
            base::Json::parse(answer.body).forEachElement([&](const base::Value& message) {
                try {
                    qz::game::GameClient::inst().client()->dispatchMessage(message);
                } catch (const std::exception& e) {
                    faults.push_back("the answer " + std::to_string(mod) + "-" + std::to_string(act) +
                                     " threw: " + e.what());
                }
            });
            run(1);
        }
        return faults;
    }

    static std::set<std::string> atlasNames()
    {
        std::set<std::string> names;
        for (const auto& item : qz::ui::uiatlas::QZUIAtlasManager::getInstance().atlasItems()) names.insert(item->name);
        return names;
    }

    // Closes what was opened: every pop-up and the queue of delayed ones, a guide step a screen
    // showed; back to the login page.
    void close()
    {
        for (int shown = 0; shown < 64; ++shown) {
            const auto popUps = kit::core::PopUpManager::popUps();
            for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) kit::core::PopUpManager::removePopUp(*it, true);
            if (qz::ui::common::QZPopUpManager::delayPopWindow().empty()) break;
            qz::ui::common::QZPopUpManager::popDelay();
        }
        qz::ui::common::Loading::hideLoading();
        qz::ui::displays::guide::GuideManager::getInstance().hideGuide();
        if (root().nowPageIndex() != "00") open("00");
        run(2); // overlays go a frame after their pop-ups
    }

    // Whether the screen shows nothing in the picture of the stage: no bounds on the stage, or one
    // colour over all of them.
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
};

TEST_F(ScreenSweepTest, EveryPageCodeAndScreenClassOpensDrawsAndGivesBackWhatItLoaded)
{
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    QZ_NEED_HEADLESS(begin(screen_test::kScreenSizes[0], why) ? gpu.get() : nullptr, why);
    start();
    qz::common::SwitchConfig::values().openFamily = true; // the guild's pages open
    const std::vector<std::string> answerFaults = takeFixtureAnswers();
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
    std::map<std::string, std::set<std::string>> missingRegions; // "REGION in ATLAS" -> the screens
    const std::string noRegion = ": no region \"";
    // QZ_SWEEP=NAME,NAME sweeps only those (with what the run keeps made first, as always).
    if (const char* only = std::getenv("QZ_SWEEP"); only && *only) {
        std::set<std::string> wanted;
        for (std::string rest = only; !rest.empty();) {
            const auto comma = rest.find(',');
            wanted.insert(rest.substr(0, comma));
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        }
        std::erase_if(names, [&](const std::string& n) { return !wanted.count(n); });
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
        try {
            const auto args = kArguments.find(name);
            const auto opened = args == kArguments.end()
                                    ? open(name)
                                    : open(name, ScreenData::fromJson(base::Json::parse(args->second)));
            lap("open");
            s.how = opened.popUp ? "pop-up" : "page " + opened.code;
            if (opened.refused) s.faults.push_back("the switch was refused: " + opened.notice);
            const platform::BitmapData picture = shot();
            lap("draw");
            screen_test::writePicture(picture, "sweep", s.picture);
            lap("write");
            const auto& screen =
                opened.popUp ? *opened.popUp : static_cast<const engine::display::DisplayObject&>(*root().pageBoard());
            if (blank(screen, picture)) s.faults.push_back("blank picture");
            lap("blank check");
        } catch (const std::exception& e) {
            s.faults.push_back(std::string("threw: ") + e.what());
        }
        for (std::size_t i = tracedFrom; i < traces.size(); ++i) {
            const auto at = traces[i].find(noRegion);
            if (at == std::string::npos) continue;
            s.faults.push_back(traces[i]);
            missingRegions[traces[i].substr(at + noRegion.size() - 1)].insert(name);
        }
        close();
        lap("close");
        if (const int left = gpu->context->liveTextures() - textures; left > 0) {
            s.faults.push_back(std::to_string(left) + " texture(s) left after closing");
        }
        for (const std::string& atlas : atlasNames()) {
            if (!atlases.count(atlas)) s.faults.push_back("atlas " + atlas + " left after closing");
        }
        swept.push_back(std::move(s));
    }

    // The list of what was opened, with its picture; faults under each.
    const fs::path pictures = screen_test::picturesDir("sweep");
    std::printf("screen sweep: %zu screens at 640x960, pictures in %s\n", swept.size(), pictures.c_str());
    std::vector<std::string> failed;
    for (const Swept& s : swept) {
        const auto known = kKnownFailures.find(s.name);
        std::printf("  %-40s %-14s %s%s\n", s.name.c_str(), s.how.c_str(), s.picture.c_str(),
                    s.faults.empty()                ? ""
                    : known != kKnownFailures.end() ? "  KNOWN FAILURE"
                                                    : "  FAILED");
        for (const std::string& f : s.faults) std::printf("      %s\n", f.c_str());
        if (!s.faults.empty() && known == kKnownFailures.end()) failed.push_back(s.name);
    }
    for (const auto& [name, reason] : kKnownFailures)
        std::printf("  known failure %s: %s\n", name.c_str(), reason.c_str());
    EXPECT_THAT(failed, ::testing::IsEmpty()) << "screens that fail the sweep (see the list above)";
    EXPECT_THAT(answerFaults, ::testing::IsEmpty()) << "the stand-in's answers the client does not take";

    // The content check: a region asked for and missing is one no fragment has, or one of another atlas.
    const auto atlasesOf = atlasesOfRegions();
    for (const auto& [region, screens] : missingRegions) {
        const std::string regionName = region.substr(1, region.find('"', 1) - 1);
        const auto elsewhere = atlasesOf.find(regionName);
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
