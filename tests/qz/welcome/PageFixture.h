#pragma once
// The update page on a 640 x 960 stage against the stand-in (UpdateFixture.h): a render session
// (recording, or headless GL for pictures), the welcome atlas built from the two compiled-in
// assets as the welcome screen builds it, the screen measured, and the page's state lines as it
// traced them.
#include "UpdateFixture.h"

#include "engine/animation/Juggler.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/ValidationQueue.h"
#include "qz/welcome/VersionPage.h"
#include "qz/welcome/Welcome_WELCOMEXML.h"
#include "qz/welcome/Welcome_WELCOME_PNG_CTF.h"
#include "support/RenderFixtures.h"

#include <filesystem>
#include <string>
#include <vector>

class PageTest : public UpdateTest {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;

    void SetUp() override
    {
        UpdateTest::SetUp();
        measure();
    }

    void TearDown() override
    {
        endSession();
        UpdateTest::TearDown();
    }

    // The recording session, the stage and the atlas; false (with `why`) when a headless one was
    // asked for and none can be made.
    bool beginSession(bool headless, std::string& why)
    {
        gpu = headless ? testing_render::GpuSession::headless(why, kWidth, kHeight)
                       : testing_render::GpuSession::recording(kWidth, kHeight);
        if (!gpu) return false;
        stage = base::make<engine::display::Stage>(kWidth, kHeight);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::ValidationQueue::resetInstance();
        kit::core::CurrentEngine::use(stage, juggler);
        const std::string xml(qz::welcome::Welcome_WELCOMEXML().view());
        atlas = base::make<engine::textures::TextureAtlas>(
            engine::textures::Texture::fromCtfData(base::make<qz::welcome::Welcome_WELCOME_PNG_CTF>(), 1, false,
                                                   nullptr),
            xml);
        return true;
    }

    void endSession()
    {
        if (page) page->dispose();
        page.reset();
        if (stage) stage->removeAllChildren(true);
        if (atlas) atlas->dispose();
        atlas.reset();
        kit::core::CurrentEngine::setSource({});
        kit::core::ValidationQueue::resetInstance();
        stage.reset();
        juggler.reset();
        gpu.reset();
    }

    static void measure()
    {
        engine::core::Constants_Welcome::StageWidth = kWidth;
        engine::core::Constants_Welcome::StageHeight = kHeight;
        engine::core::Constants_Welcome::refreshRatioScreen();
    }

    // A new page on the stage (a recording session is begun when none runs).
    void startPage()
    {
        if (!stage) {
            std::string why;
            ASSERT_TRUE(beginSession(false, why));
        }
        if (page) {
            page->removeFromParent(true);
            page.reset();
        }
        traces.clear();
        overs = 0;
        page = base::make<qz::welcome::VersionPage>(atlas);
        page->addEventListener(qz::welcome::VersionPage::EVETN_VERSION_OVER, [this] { ++overs; });
        stage->addChild(page);
    }

    // The packaged archive the content build makes, in the application directory.
    void packageContent() const
    {
        std::filesystem::copy_file(std::filesystem::path(QZ_CONTENT_DIR) / "app" / "quillframe.zip",
                                   appPath() / "quillframe.zip", std::filesystem::copy_options::overwrite_existing);
    }

    // Turns the loop, moving the clock by `stepMs` between turns, until `done` (at most 60 s of
    // real time).
    bool runUntil(const std::function<bool()>& done, double stepMs = 10) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until) {
            loop->runOnce(1);
            if (!done()) loop->step(stepMs);
        }
        return done();
    }
    // Until the page is over or shows `text` (true), or shows another text it stops at (false).
    bool runToEnd(const std::string& text = {}, double stepMs = 10) const
    {
        using qz::welcome::VersionPage;
        runUntil(
            [&] {
                const std::string state = page->stateText();
                for (const char* stop : {VersionPage::TEXT_ENTRANCE_FAILED, VersionPage::TEXT_INIT_FAILED,
                                         VersionPage::TEXT_STORAGE_FULL, VersionPage::TEXT_STORAGE_READ_ONLY,
                                         VersionPage::TEXT_CHECK_FAILED, VersionPage::TEXT_DOWNLOAD_FAILED}) {
                    if (state == stop) return true;
                }
                return overs > 0 || (!text.empty() && state == text);
            },
            stepMs);
        return text.empty() ? overs > 0 : page->stateText() == text;
    }

    // The state lines the page showed, in order.
    std::vector<std::string> states() const
    {
        static const std::string mark = "[VersionPage] ";
        std::vector<std::string> out;
        for (const auto& t : traces) {
            if (t.rfind(mark, 0) == 0) out.push_back(t.substr(mark.size()));
        }
        return out;
    }
    // The page's own reasons, traced when it stopped.
    std::string reasons() const
    {
        std::string out;
        for (const auto& t : traces) {
            if (t.rfind("VersionPage:", 0) == 0 || t.rfind("InitVersion:", 0) == 0 || t.rfind("Version:", 0) == 0)
                out += t + "\n";
        }
        return out;
    }
    bool showed(const std::string& text) const
    {
        for (const auto& s : states()) {
            if (s == text) return true;
        }
        return false;
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::shared_ptr<qz::welcome::VersionPage> page;
    int overs = 0;
};
