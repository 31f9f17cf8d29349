#pragma once
// Whole screens as the program shows them, drawn and compared with golden pictures: the interface
// root started on every interface atlas of the content build, a page code or screen class opened on
// it with its data (qz/ui/ScreenOpener.h: values under data keys, hand-overs, a pop-up's
// constructor arguments), stepped until it is built, drawn through the headless GL backend at
// 640x960 and 750x1334 as the client draws it (lists clipped to their views, at the density the game
// measures at start) and compared with a golden PNG at the stated tolerance. Each picture is also
// written beside the build, to BUILD/pictures/screens/, to look at.
//
//   class MailPagePictureTest : public screen_test::ScreenPictureTest {};
//
//   TEST_F(MailPagePictureTest, MatchesItsGoldenPicture)
//   {
//       qz::ui::ScreenData data;
//       data.keys = {{"MailData", mail}};
//       expectScreen("0107", data, "tests/qz/ui/displays/mail/golden/mail"); // + "_640x960.png", ...
//   }
//
// Without a headless context the test is skipped (a failure when QZ_GPU_TESTS is "required").
// QZ_UPDATE_GOLDEN=1 writes the goldens again (look at them).
#include "platform/bitmap/BitmapData.h"
#include "qz/ui/ScreenOpener.h"
#include "support/CommonServicesFixture.h"
#include "support/RenderFixtures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::animation {
class Juggler;
}
namespace engine::display {
class Sprite;
class Stage;
} // namespace engine::display
namespace qz::game::handlers {
class GameHandle;
}
namespace qz::ui {
class GameUI;
}

namespace screen_test {

struct ScreenSize {
    int width;
    int height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
// The design screen and one whose scale (1.171875) is not whole.
inline constexpr ScreenSize kScreenSizes[] = {{640, 960}, {750, 1334}};

// How far a picture may stray from its golden: a pixel is off when its red, green or blue differ
// by more than `channel`; at most `share` of the pixels may be off.
struct Tolerance {
    int channel = 24;
    double share = 0.005;
};

// Every interface atlas, table and per-id picture of the content build and the music, under
// application storage where the program's content lies.
void putInterfaceContent(const std::filesystem::path& storage);
// The screen classes of the higher packages, as the program registers them at start-up.
void registerScreens();
// BUILD/pictures/FOLDER, made when missing.
std::filesystem::path picturesDir(const std::string& folder);
// Writes the picture to picturesDir(folder) / file.
void writePicture(const platform::BitmapData& picture, const std::string& folder, const std::string& file);

class ScreenPictureTest : public CommonServicesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh session of that size: the services anew with the screen classes registered, a
    // headless context, a stage and juggler, the screen and the device's density measured as the
    // game root measures them at start. False, saying why, without a headless context.
    bool begin(const ScreenSize& size, std::string& why);
    void end();
    // The game root on the stage and the handle's init: "00" is shown when it returns.
    qz::ui::GameUI& start();
    // `name` opened on the started root with `data`, then stepped until it is built: the switch
    // complete, or the pop-up's atlases in, every request it sent answered and the busy indicator
    // gone (at most `maxFrames`).
    qz::ui::ScreenOpener::Opened open(std::string_view name, const qz::ui::ScreenData& data = {}, int maxFrames = 120);
    // What another opener opened (a manager's switch), stepped until built as open() does.
    const qz::ui::ScreenOpener::Opened& build(const qz::ui::ScreenOpener::Opened& opened, int maxFrames = 120);
    // Loop turns and frames.
    void run(int frames = 3);
    // Closes what is open as a player would leave it: every pop-up and the delayed ones after them,
    // the busy indicator and the guide's hand, then back on "00".
    void closeScreens();
    // Turns the loop until no request of the network client is under way (at most `realMs` of real
    // time): the answers of a server on loopback are in. False when time ran out.
    bool settle(int realMs = 5000);
    // The stage drawn into the back buffer, read back, as the client draws it: controls with a clip
    // rectangle (a scrolled list) draw through a scissor.
    platform::BitmapData shot() const;

    // On each of the two sizes: a fresh session, the root started, `name` opened with `data` (none
    // when the name is empty), `then` (when given), the picture written to pictures/screens/ under
    // the golden's file name, and compared with `golden` + "_WxH.png" (a path from the source root).
    void expectScreen(const std::string& name, const qz::ui::ScreenData& data, const std::string& golden,
                      const Tolerance& tolerance = {}, const std::function<void()>& then = {});

    // The screen shown: the class of the topmost pop-up (but the busy indicator), else the page code.
    std::string shownScreen() const;
    // Fails for each text of the shown screen (the topmost pop-up, else the root) that `picture`,
    // drawn by shot(), does not show whole (support/Readability.h), unless the reviewed table of
    // support/ScreenFaults.h explains it; `what` names the picture. expectScreen calls it on each
    // picture it compares.
    void expectReadable(const platform::BitmapData& picture, const std::string& what);

    // Called by expectScreen in each session before the root starts (a channel flag, settings).
    std::function<void()> beforeStart;

    static qz::game::handlers::GameHandle& handle();
    static qz::ui::GameUI& root();

    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    std::shared_ptr<engine::display::Sprite> game;
};

} // namespace screen_test
