// The advert pop-up: the cache-busting addresses, the picture placed over the screen, a tap on it
// opening the address and closing, the close button and the back key closing it while it loads,
// with the late picture never shown; only web addresses are used.
#include "qz/ui/displays/ADPopWindow.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/net/NavigateToURL.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::ADPopWindow;

// Runs the advert pop-up against a loopback server and checks the addresses it asks for, the
// picture it shows and the ways it closes. A window goes onto the pop-up manager through show,
// pictured pumps the loop until the download has become a picture, and tap sends a press and a
// release through the touch processor. Addresses the window opens are collected in `opened`. The
// server has to exist before a window is shown and has to outlive the loop's transfers, which
// fixes the order of the teardown.
class ADPopWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_popupwindow");
        server = std::make_unique<tools::standin::Server>();
        server->start();
        const auto png = platform::ImageCodec::encodePng(platform::BitmapData(100, 50, false, 0xFF336699));
        server->setResponse("/ad/pic.png", std::string(png.begin(), png.end()), "image/png");
        processor = base::make<engine::core::TouchProcessor>(stage);
        // The lambda holds a raw `this`, so TearDown takes the opener away again before the
        // fixture is destroyed.
        platform::setUrlOpener([this](const std::string& url, const std::string&) { opened.push_back(url); });
    }
    void TearDown() override
    {
        platform::setUrlOpener(nullptr);
        processor->dispose();
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        UiTest::TearDown();
    }

    std::shared_ptr<ADPopWindow> show(const std::string& image, const std::string& url = "http://127.0.0.1/go")
    {
        auto window = base::make<ADPopWindow>(base::Value::object({{"image", image}, {"url", url}}));
        QZPopUpManager::addPopUp(window, true);
        settle();
        frame();
        return window;
    }
    // False means the limit ran out with no picture; the caller asserts on it because it
    // dereferences picture() next.
    bool pictured(const std::shared_ptr<ADPopWindow>& window)
    {
        return pumpUntil([&] { return window->picture() != nullptr; }, 5000);
    }
    void tap(const engine::display::DisplayObject& part)
    {
        // The bounds are taken in stage coordinates, the space in which touches are queued, and
        // the touch lands in their middle.
        const auto b = part.getBounds(stage.get());
        processor->enqueue(0, "began", b.x + b.width / 2, b.y + b.height / 2);
        // The press gets a step of its own before the release is queued, so the window sees two
        // separate phases.
        processor->advanceTime(1.0 / 60);
        processor->enqueue(0, "ended", b.x + b.width / 2, b.y + b.height / 2);
        processor->advanceTime(1.0 / 60);
        frame();
    }

    std::unique_ptr<tools::standin::Server> server;
    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::vector<std::string> opened;
};

TEST_F(ADPopWindowTest, EachWindowAsksForItsOwnAddressesByTheMillisecond)
{
    auto a = base::make<ADPopWindow>(base::Value::object({{"image", "http://h/p.png?x=1"}, {"url", "http://h/u"}}));
    // The suffix is the time in milliseconds. Without the pause both windows could be built in the
    // same millisecond and carry equal addresses.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto b = base::make<ADPopWindow>(base::Value::object({{"image", "http://h/p.png?x=1"}, {"url", "http://h/u"}}));
    EXPECT_NE(a->image(), b->image());
    EXPECT_EQ(a->image().rfind("http://h/p.png?x=1?v=", 0), 0u) << "a second query, as it stands";
    // Both addresses of one window share one suffix. Were "?v=" missing, find would give npos and
    // substr would throw, which also fails the test.
    EXPECT_EQ(a->url().substr(a->url().find("?v=")), a->image().substr(a->image().find("?v=")));
    // The same window is filled again, this time from an array around the object and without a
    // "url" entry.
    a->construct(base::Value::array({base::Value::object({{"image", "http://k/q.png"}})}));
    EXPECT_EQ(a->image().rfind("http://k/q.png?v=", 0), 0u) << "made by name";
    a->dispose();
    b->dispose();
}

TEST_F(ADPopWindowTest, ThePictureCoversTheScreenAndATapOnItOpensTheAddressAndCloses)
{
    auto window = show(server->baseUrl() + "ad/pic.png");
    // The loopback answer can arrive while the window settles: the busy indicator is then gone.
    if (!window->picture()) {
        EXPECT_TRUE(qz::ui::common::Loading::isLoading()) << "shown while the picture loads";
    }
    ASSERT_TRUE(pictured(window));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    // The reference outlives its use: tap reads the bounds before it sends a touch, and only the
    // release closes the window.
    const auto& picture = *window->picture();
    // The 100 x 50 picture is stretched without keeping its proportions. Across the 640 wide stage
    // it is centred: 66 + 508 + 66 = 640.
    EXPECT_DOUBLE_EQ(picture.x(), 66);
    EXPECT_DOUBLE_EQ(picture.y(), 108);
    EXPECT_DOUBLE_EQ(picture.width(), 508);
    EXPECT_DOUBLE_EQ(picture.height(), 696);
    EXPECT_GT(window->getChildIndex(window->closeButton().get()), window->getChildIndex(&picture))
        << "the close button stays above";
    tap(picture);
    ASSERT_EQ(opened.size(), 1u);
    // The opened address is the window's own, with the "?v=" suffix, not the bare one passed to
    // show.
    EXPECT_EQ(opened[0], window->url());
    EXPECT_FALSE(QZPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(window->disposed());
}

TEST_F(ADPopWindowTest, TheBackKeyWhileLoadingClosesAndTheLatePictureIsNeverShown)
{
    auto window = show(server->baseUrl() + "ad/pic.png");
    ASSERT_TRUE(qz::ui::common::ReturnPanelHandler::inst().removeOne());
    EXPECT_TRUE(window->disposed());
    // These rounds give the server's answer time to arrive after the close. The test's pointer
    // keeps the disposed window alive, so it can still be asked for a picture.
    for (int i = 0; i < 50; ++i) loop->runOnce(5);
    EXPECT_EQ(window->picture(), nullptr);
    EXPECT_FALSE(qz::ui::common::ReturnPanelHandler::inst().removeOne()) << "out of the queue";
}

TEST_F(ADPopWindowTest, TheCloseButtonClosesAndAFailedPictureEndsTheBusyIndicatorAtOnce)
{
    auto window = show(server->baseUrl() + "ad/missing.png");
    // No answer is set for this path, so picture() stays null and cannot signal the end; the trace
    // line is awaited instead.
    ASSERT_TRUE(pumpUntil([&] { return traced("ADPopWindow: the picture"); }, 5000));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    tap(*window->closeButton());
    EXPECT_TRUE(window->disposed());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ADPopWindowTest, OnlyWebAddressesAreUsed)
{
    auto window = show("file:///etc/passwd", "javascript:alert(1)");
    // The trace is expected right after show, without pumping for an answer, since the address is
    // refused before any transfer.
    EXPECT_TRUE(traced("ADPopWindow: the picture file:///etc/passwd is no web address; not loaded"));
    EXPECT_EQ(window->picture(), nullptr);
    window->closeWindow();
}

} // namespace
} // namespace ui_test
