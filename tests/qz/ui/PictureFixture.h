#pragma once
// Pictures of the interface on a whole screen: a clean slate of services, a headless GL context
// of the screen's size, a kit stage and juggler of that size and the screen measured (Constants'
// stage size and ratios), so that sizes and places are those of the device. Each screen of a test
// is a fresh session (fonts register per context, named sizes are kept per run).
#include "engine/animation/Juggler.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"
#include "kit/core/ValidationQueue.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"
#include "support/ScreenPictures.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui_test {

// The two screens every interface picture is taken on: the design screen and one whose scale
// (1.171875) is not whole, which shows truncations that whole scales hide.
using Screen = screen_test::ScreenSize;
inline constexpr const auto& kPictureScreens = screen_test::kScreenSizes;

class UiPictureTest : public CommonServicesTest {
protected:
    void TearDown() override
    {
        end();
        CommonServicesTest::TearDown();
    }

    // Makes the screen's session; false (with the reason in `why`) when no headless context.
    bool begin(const Screen& screen, std::string& why)
    {
        end();
        gpu = testing_render::GpuSession::headless(why, screen.width, screen.height);
        if (!gpu) return false;
        stage = base::make<engine::display::Stage>(screen.width, screen.height);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::ValidationQueue::resetInstance();
        kit::core::CurrentEngine::use(stage, juggler);
        qz::common::Constants::StageWidth = screen.width;
        qz::common::Constants::StageHeight = screen.height;
        qz::common::Constants::refreshRatioScreen();
        return true;
    }

    // A checkerboard of two slate greys in 80-pixel squares with a warm stripe across, so that
    // what is drawn over it shows where it is transparent.
    void backdrop() const
    {
        const int side = 80;
        for (int y = 0; y * side < stage->stageHeight(); ++y) {
            for (int x = 0; x * side < stage->stageWidth(); ++x) {
                auto cell = base::make<engine::display::Quad>(side, side, (x + y) % 2 ? 0x3B4252 : 0x4C566A);
                cell->setX(x * side);
                cell->setY(y * side);
                stage->addChild(cell);
            }
        }
        auto stripe = base::make<engine::display::Quad>(stage->stageWidth(), 24, 0xD08770);
        stripe->setY(stage->stageHeight() / 2.0 - 12);
        stage->addChild(stripe);
    }

    // The stage drawn into the back buffer, read back.
    platform::BitmapData shot() const
    {
        engine::core::RenderSupport support;
        if (scissorFrame) support.configureBackBuffer(gpu->width, gpu->height, 0, false);
        support.nextFrame();
        engine::core::RenderSupport::clearTarget(0x000000, 1.0);
        support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
        stage->render(support, 1.0);
        support.finishQuadBatch();
        return gpu->readBack();
    }

    // On each picture screen: a new session over the backdrop, `draw`, then the stage compared with
    // tests/qz/ui/FOLDER/golden/NAME_WxH.png (a pixel is off when a channel differs by more than
    // 24, and at most 0.5 % may be). Skipped without a headless context, unless one is required.
    void onEachScreen(const std::string& folder, const std::string& name,
                      const std::function<void(const Screen&)>& draw)
    {
        onEachScreenAt("tests/qz/ui/" + folder + "/golden", name, draw);
    }
    // The same with the goldens in `goldenFolder` (a path from the source root).
    void onEachScreenAt(const std::string& goldenFolder, const std::string& name,
                        const std::function<void(const Screen&)>& draw)
    {
        for (const Screen& screen : kPictureScreens) {
            SCOPED_TRACE(screen.name());
            std::string why;
            if (!begin(screen, why)) {
                if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
                GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << why << ")";
            }
            backdrop();
            draw(screen);
            testing_render::expectMatchesGolden(shot(), goldenFolder + "/" + name + "_" + screen.name() + ".png", 24,
                                                long(screen.width) * screen.height / 200);
        }
    }

    // Ends the screen's session; a test that keeps objects of its own across screens releases them
    // first.
    virtual void end()
    {
        if (!stage) return;
        kit::core::KitControl::setScissorSetter(nullptr);
        scissorFrame = false;
        stage->removeAllChildren(true);
        kit::core::CurrentEngine::setSource({});
        kit::core::ValidationQueue::resetInstance();
        resetServices(); // textures and fonts go before the context
        qz::common::Assets::dispose();
        stage.reset();
        juggler.reset();
        gpu.reset();
    }

    // The back buffer's size told to the render support, which a test that installs the kit's
    // scissor setter needs (clipped controls clip to nothing without it).
    bool scissorFrame = false;

    // For this session, controls with a clip rectangle draw through a scissor as the program's
    // engine has them do (the pictures drawn before this was there draw none).
    void drawScissors()
    {
        scissorFrame = true;
        kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport& support, const base::Rectangle* rect) {
            support.finishQuadBatch();
            support.setScissorRectangle(rect ? std::optional<base::Rectangle>(*rect) : std::nullopt);
        });
    }
    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
};

} // namespace ui_test
