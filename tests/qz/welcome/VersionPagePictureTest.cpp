// The update page drawn through the headless GL backend at 640 x 960 over the welcome atlas's "bg"
// (as the welcome screen lays it), compared with golden pictures in tests/qz/welcome/golden/
// (README.md there says what each must show).
#include "PageFixture.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "kit/core/KitControl.h"
#include "qz/welcome/LocalParams_Welcome.h"
#include "qz/welcome/WelcomeProgressBar.h"

namespace {

using qz::welcome::LocalParams_Welcome;
using qz::welcome::VersionPage;

class VersionPagePictureTest : public PageTest {
protected:
    void TearDown() override
    {
        kit::core::KitControl::setScissorSetter(nullptr);
        PageTest::TearDown();
    }

    // The headless session with the background; false when there is none (the test then skips).
    bool begin()
    {
        std::string why;
        if (!beginSession(true, why)) {
            if (testing_render::gpuRequired()) ADD_FAILURE() << "No headless GPU context: " << why;
            return false;
        }
        kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport& support, const base::Rectangle* rect) {
            support.finishQuadBatch();
            support.setScissorRectangle(rect ? std::optional<base::Rectangle>(*rect) : std::nullopt);
        });
        auto bg = base::make<engine::display::Image>(atlas->getTexture("bg"));
        stage->addChild(bg);
        return true;
    }

    void expectPicture(const std::string& name)
    {
        engine::core::RenderSupport support;
        support.configureBackBuffer(gpu->width, gpu->height, 0, false); // the scissor's frame
        support.nextFrame();
        engine::core::RenderSupport::clearTarget(0x000000, 1.0);
        support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
        stage->render(support, 1.0);
        support.finishQuadBatch();
        testing_render::expectMatchesGolden(gpu->readBack(), "tests/qz/welcome/golden/" + name + "_640x960.png", 24,
                                            long(kWidth) * kHeight / 200);
    }
};

TEST_F(VersionPagePictureTest, TheEntranceWait)
{
    if (!begin()) GTEST_SKIP() << "no headless GPU context";
    startPage(); // the entrance request is under way; the loop is not turned
    EXPECT_EQ(page->stateText(), VersionPage::TEXT_START);
    expectPicture("entrance_wait");
}

TEST_F(VersionPagePictureTest, TheDownloadAtSixtyPercent)
{
    if (!begin()) GTEST_SKIP() << "no headless GPU context";
    startPage();
    page->progressBar()->setValue(60);
    page->showError(std::string(VersionPage::TEXT_DOWNLOADING) + std::to_string(VersionPage::getshowValue(60)) + "%");
    EXPECT_EQ(page->stateText(), "正在下载更新包...90%");
    expectPicture("download_60");
}

TEST_F(VersionPagePictureTest, TheForcedUpdateDialog)
{
    if (!begin()) GTEST_SKIP() << "no headless GPU context";
    auto& params = LocalParams_Welcome::getInstance();
    params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QZZIP, 1, true);
    params.writeInt(LocalParams_Welcome::PARAM_APP_VERSION, 1003000, true);
    server->setResponse("/static/version.json",
                        "{\"mustUpData\": 9999999, \"UpDataUrl\": \"https://store.example/app\", \"version\": []}");
    startPage();
    ASSERT_TRUE(runUntil([&] { return page->updateButton() != nullptr; })) << page->stateText();
    expectPicture("forced_update");
}

} // namespace
