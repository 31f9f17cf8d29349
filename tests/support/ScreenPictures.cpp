/*
 * Drives a whole test session for one screen size: content files go into temporary storage,
 * begin() sets up the GPU context, stage and process-wide kit state, and start() puts the game
 * root on the stage. open() and build() then alternate network waits with simulated frames until
 * the screen is ready, and shot() renders the stage to a bitmap. The engine, pop-up and validation
 * singletons are shared by all sessions, so end() has to run before the next begin().
 * expectScreen() strings these steps together per size and checks the result for both golden match
 * and readable text.
 */
#include "support/ScreenPictures.h"

#include "engine/animation/Juggler.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/ValidationQueue.h"
#include "platform/bitmap/ImageCodec.h"
#include "qz/Game.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "support/Readability.h"
#include "support/ScreenFaults.h"

#include <cstdio>
#include <cstdlib>

namespace screen_test {

namespace fs = std::filesystem;

void putInterfaceContent(const fs::path& storage)
{
    // Every atlas the loader reads (the compiled-in ones have no "_" prefix).
    for (const auto& entry : fs::directory_iterator(fs::path(QZ_CONTENT_WORK_DIR) / "atlases")) {
        const std::string name = entry.path().filename().string();
        // The underscore may stand anywhere in the name: "a_b" is put into storage, "ab" is passed
        // over.
        if (name.find('_') != std::string::npos) ui_test::putContentAtlas(storage, name);
    }
    for (const auto& entry : fs::directory_iterator(fs::path(QZ_CONTENT_WORK_DIR) / "units" / "dat")) {
        // The table is named without its extension, so "x.dat" is passed as "x".
        ui_test::putContentTable(storage, entry.path().stem().string());
    }
    ui_test::putContentPictures(storage); // the per-id pictures
    const fs::path music = storage / "quillframe" / "resources" / "mp3" / "bg.mp3";
    fs::create_directories(music.parent_path());
    ui_test::placeContentFile(fs::path(QZ_CONTENT_WORK_DIR) / "units/resources/mp3/bg.mp3", music);
}

void registerScreens()
{
    auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
    qz::ui::pages::PagePlaceholders::addTo(directory);
    qz::ui::displays::pop::PopWindows::addTo(directory);
    qz::ui::GameScreens::addTo(directory);
    qz::ui::common::InterfaceShellLink::install();
}

fs::path picturesDir(const std::string& folder)
{
    // parent_path() drops the last component: with QZ_CONTENT_DIR as "/b/content" and folder
    // "screens" the result is "/b/pictures/screens". A trailing slash in QZ_CONTENT_DIR would
    // change that parent.
    const fs::path dir = fs::path(QZ_CONTENT_DIR).parent_path() / "pictures" / folder;
    fs::create_directories(dir);
    return dir;
}

void writePicture(const platform::BitmapData& picture, const std::string& folder, const std::string& file)
{
    platform::ImageCodec::writePng(picture, (picturesDir(folder) / file).string());
}

void ScreenPictureTest::SetUp()
{
    CommonServicesTest::SetUp();
    putInterfaceContent(tmp / "storage");
}

void ScreenPictureTest::TearDown()
{
    // The session ends before the base fixture goes down, because end() itself still calls
    // resetServices().
    end();
    CommonServicesTest::TearDown();
}

bool ScreenPictureTest::begin(const ScreenSize& size, std::string& why)
{
    // Lets begin() be called repeatedly in one test, as expectScreen() does per size. Without a
    // stage end() returns at once, so the first call costs nothing.
    end();
    gpu = testing_render::GpuSession::headless(why, size.width, size.height);
    // Nothing but gpu has been touched yet, so a failed begin() leaves no stage and a later end()
    // has nothing to undo.
    if (!gpu) return false;
    stage = base::make<engine::display::Stage>(size.width, size.height);
    juggler = base::make<engine::animation::Juggler>();
    kit::core::ValidationQueue::resetInstance();
    kit::core::PopUpManager::reset();
    kit::core::CurrentEngine::use(stage, juggler);
    // The size goes in before the two measuring calls below, which take no arguments. For 750x1334
    // the width ratio to the 640 design screen is 750 / 640 = 1.171875.
    qz::common::Constants::StageWidth = size.width;
    qz::common::Constants::StageHeight = size.height;
    qz::common::Constants::refreshRatioScreen();
    qz::Game::measureDensity();
    registerScreens();
    qz::ui::data::DataManagers::install(); // the built data managers, as the program has them
    return true;
}

void ScreenPictureTest::end()
{
    // The stage marks a live session, which makes a second end() harmless.
    if (!stage) return;
    // Passing true disposes the children as well, which has to happen while the GPU context still
    // exists.
    stage->removeAllChildren(true);
    game.reset();
    kit::core::CurrentEngine::setSource({});
    kit::core::PopUpManager::reset();
    kit::core::ValidationQueue::resetInstance();
    resetServices(); // the atlases and fonts go before the context
    qz::common::Assets::dispose();
    stage.reset();
    juggler.reset();
    // The context goes last, after everything that may hold textures or buffers made in it.
    gpu.reset();
}

qz::game::handlers::GameHandle& ScreenPictureTest::handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

qz::ui::GameUI& ScreenPictureTest::root()
{
    // Valid only after start() has run in this session. The cast is to a reference, so a root of
    // another class throws std::bad_cast instead of giving null.
    return dynamic_cast<qz::ui::GameUI&>(*handle().ui());
}

qz::ui::GameUI& ScreenPictureTest::start()
{
    game = base::make<engine::display::Sprite>();
    stage->addChild(game);
    handle().init(game, 0);
    run();
    return root();
}

void ScreenPictureTest::run(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Several loop turns per frame let callbacks that queue further callbacks finish before
        // the frame is drawn up. Time is simulated: each pass advances stage and juggler by 1/60
        // s, so the default 3 frames make 0.05 s whatever the real time taken.
        for (int turn = 0; turn < 20; ++turn) loop->runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
}

void ScreenPictureTest::closeScreens()
{
    // Each round empties the pop-up list and then releases delayed windows, which the next round
    // closes. The bound of 64 keeps a window that keeps queueing others from hanging the test.
    for (int shown = 0; shown < 64; ++shown) {
        // A copy, since removePopUp() changes the manager's own list during the walk; going
        // backwards closes the topmost first.
        const auto popUps = kit::core::PopUpManager::popUps();
        for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) kit::core::PopUpManager::removePopUp(*it, true);
        if (qz::ui::common::QZPopUpManager::delayPopWindow().empty()) break;
        qz::ui::common::QZPopUpManager::popDelay();
    }
    qz::ui::common::Loading::hideLoading();
    qz::ui::displays::guide::GuideManager::getInstance().hideGuide();
    // Comes after the pop-ups are gone; open() is skipped when "00" is already the current page.
    if (root().nowPageIndex() != "00") open("00");
    run(2); // overlays go a frame after their pop-ups
}

namespace {

// Whether what was opened is built: every page of the code shown (the switch is complete), or the
// pop-up's atlases in; and the busy indicator gone.
bool built(const qz::ui::GameUI& root, const qz::ui::ScreenOpener::Opened& opened)
{
    if (qz::ui::common::Loading::isLoading()) return false;
    if (opened.popUp) {
        const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(opened.popUp.get());
        // A pop-up that is not a QZKitControl has no atlas state to ask about and counts as built.
        return !control || control->atlasLoadComplete();
    }
    const auto& board = *root.pageBoard();
    for (std::int32_t i = 0; i < board.numChildren(); ++i) {
        const auto page = board.pageAt(i);
        // While a switch is under way the board can hold several pages; only those with the opened
        // code matter, and one that is still invisible means the switch is unfinished. Empty slots
        // are skipped.
        if (page && page->pageType == opened.code && !page->visible()) return false;
    }
    return true;
}

} // namespace

qz::ui::ScreenOpener::Opened ScreenPictureTest::open(std::string_view name, const qz::ui::ScreenData& data,
                                                     int maxFrames)
{
    const auto opened = qz::ui::ScreenOpener::open(root(), name, data);
    // A refused switch has nothing to wait for, so it is handed back without stepping a frame;
    // callers check `refused` themselves.
    if (opened.refused) return opened;
    return build(opened, maxFrames);
}

const qz::ui::ScreenOpener::Opened& ScreenPictureTest::build(const qz::ui::ScreenOpener::Opened& opened, int maxFrames)
{
    // settle() comes first in the condition, so built() is asked only once no request is in
    // flight. A frame is run when either says no, since a finished screen may need both answers
    // and animation time. With the default limit of 120 that is at most 2 s of simulated time,
    // plus the two frames below.
    for (int i = 0; i < maxFrames && !(settle() && built(root(), opened)); ++i) run(1);
    run(2); // what the build queued for the next frames
    settle();
    return opened;
}

bool ScreenPictureTest::settle(int realMs)
{
    const auto& net = qz::game::GameClient::inst().client();
    // Without a network client there can be no request to wait for, so this counts as settled.
    if (!net) return true;
    return pumpUntil(
        [&] {
            for (const auto& module : qz::net::client::QzClient::modules()) {
                const auto processor = net->processorFor(module.id);
                // Modules that have no processor are passed over; a single request in flight on
                // any other keeps the loop turning.
                if (processor && processor->requestsInFlight() != 0) return false;
            }
            return true;
        },
        realMs);
}

platform::BitmapData ScreenPictureTest::shot() const
{
    // Quads are batched and drawn later, so the batch is flushed before the scissor changes;
    // otherwise quads collected under the old rectangle would be clipped by the new one. A null
    // rectangle turns clipping off.
    kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport& support, const base::Rectangle* rect) {
        support.finishQuadBatch();
        support.setScissorRectangle(rect ? std::optional<base::Rectangle>(*rect) : std::nullopt);
    });
    engine::core::RenderSupport support;
    support.configureBackBuffer(gpu->width, gpu->height, 0, false); // what the scissor is measured against
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(0x181818, 1.0);
    support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
    stage->render(support, 1.0);
    // Draws the quads still waiting in the batch, which would otherwise be missing from the
    // picture read back below.
    support.finishQuadBatch();
    // The setter is static state of KitControl, so it is taken out again once the drawing is done.
    kit::core::KitControl::setScissorSetter(nullptr);
    support.dispose();
    return gpu->readBack();
}

void ScreenPictureTest::expectScreen(const std::string& name, const qz::ui::ScreenData& data, const std::string& golden,
                                     const Tolerance& tolerance, const std::function<void()>& then)
{
    for (const ScreenSize& size : kScreenSizes) {
        SCOPED_TRACE(name + " at " + size.name());
        std::string why;
        if (!begin(size, why)) {
            if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
            // Skipping, like FAIL and ASSERT, returns from expectScreen() only; statements after
            // the call in the test body still run.
            GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << why << ")";
        }
        if (beforeStart) beforeStart();
        start();
        if (!name.empty()) {
            const auto opened = open(name, data);
            ASSERT_FALSE(opened.refused) << "the switch to " << opened.code << " was refused: " << opened.notice;
        }
        if (then) then();
        const platform::BitmapData picture = shot();
        const std::string file = golden + "_" + size.name() + ".png";
        // Written before the comparison, so the picture is there to look at even when it does not
        // match. Only the file name is kept: a golden "a/b/mail" gives "mail_640x960.png".
        writePicture(picture, "screens", fs::path(file).filename().string());
        // The share becomes a whole number of pixels, rounded down: the default 0.005 allows 3072
        // of 614400 at 640x960 and 5002 of 1000500 at 750x1334.
        testing_render::expectMatchesGolden(picture, file, tolerance.channel,
                                            long(double(size.width) * size.height * tolerance.share));
        expectReadable(picture, fs::path(file).filename().string());
    }
}

std::string ScreenPictureTest::shownScreen() const
{
    const auto& popUps = kit::core::PopUpManager::popUps();
    for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
        const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(it->get());
        // Hidden pop-ups and those that are not a QZKitControl are passed over, and the search
        // goes on to the one beneath.
        if (control && (*it)->visible() && !dynamic_cast<const qz::ui::common::Loading*>(it->get()))
            return control->className();
    }
    return root().nowPageIndex();
}

void ScreenPictureTest::expectReadable(const platform::BitmapData& picture, const std::string& what)
{
    const std::string screen = shownScreen();
    const engine::display::DisplayObject* top = nullptr;
    const auto& popUps = kit::core::PopUpManager::popUps();
    for (auto it = popUps.rbegin(); it != popUps.rend() && !top; ++it) {
        // Any visible pop-up but the busy indicator is taken here, whatever its class, whereas
        // shownScreen() accepts only a QZKitControl.
        if ((*it)->visible() && !dynamic_cast<const qz::ui::common::Loading*>(it->get())) top = it->get();
    }
    if (!top) top = &root().displayObject();
    for (const readability::Hidden& h :
         readability::unreadableTexts(*stage, {top}, picture, [this] { return shot(); })) {
        // Prints every finding when the variable is set, even to an empty value, including those
        // the fault table explains.
        if (std::getenv("QZ_READABILITY_REPORT"))
            std::printf("[readability] %s %s: %s: %s\n", what.c_str(), screen.c_str(), h.kind, h.text.c_str());
        // ADD_FAILURE does not stop the loop, so one run reports all unexplained texts of the
        // picture.
        if (!screen_faults::explainedBy(screen, h.kind, h.text))
            ADD_FAILURE() << what << " (" << screen << "): " << h.kind << ": " << h.text;
    }
}

} // namespace screen_test
