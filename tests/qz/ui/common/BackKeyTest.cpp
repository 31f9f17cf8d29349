// The back key and the queue of closable panels: keys injected through a headless native stage
// reach the game root's handler, which closes the web payment view first, then the newest panel,
// and leaves the rest to the root; panels that went away are passed over.
#include "qz/ui/common/BackKeyHandler.h"
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"

#include "base/Error.h"
#include "platform/PostToLoop.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::common::BackKeyHandler;
using qz::ui::common::Loading;
using qz::ui::common::ReturnPanelHandler;
using qz::ui::displays::chongzhi::ChongZhiZFBWebView;
using Outcome = BackKeyHandler::Outcome;

// What the panels and the web view did, in order.
std::vector<std::string> closed;

// A closable panel that joins the queue when made and leaves it in dispose, as panels do. Its
// close disposes it unless told to stay.
class Panel : public engine::display::Sprite, public qz::ui::common::IReturnable {
public:
    explicit Panel(std::string name, bool closes = true) : name(std::move(name)), closes(closes)
    {
        ReturnPanelHandler::inst().addToQueue(*this);
    }
    void returnToLastPnl() override
    {
        closed.push_back(name);
        if (closes) dispose();
    }
    void dispose() override
    {
        ReturnPanelHandler::inst().removeFromQueue(*this);
        Sprite::dispose();
    }
    std::string name;
    bool closes;
};

// The web payment view as the recharge screens will install it.
class WebView : public ChongZhiZFBWebView::View {
public:
    bool isShow() const override { return shown; }
    void dispose() override
    {
        if (!shown) return;
        shown = false;
        closed.push_back("web view");
    }
    bool shown = true;
};

class BackKeyTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        closed.clear();
        platform::PostToLoop::setPoster(
            [](platform::PostToLoop::Task t) { platform::Loop::instance().post(std::move(t)); });
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        for (const char* type : {platform::KeyboardEvent::KEY_DOWN, platform::KeyboardEvent::KEY_UP})
            native->addEventListener(type, platform::EventDispatcher::Listener(root, &Root::onKey));
    }
    void TearDown() override
    {
        native.reset();
        platform::PostToLoop::setPoster(nullptr);
        UiTest::TearDown();
    }

    // The game root's side (hearing the keys going up too): every outcome.
    struct Root : base::Object {
        void onKey(platform::Event& event)
        {
            outcomes.push_back(BackKeyHandler::onKeyDown(static_cast<platform::KeyboardEvent&>(event)));
        }
        std::vector<Outcome> outcomes;
    };

    // One press of the back key; the outcome the root heard. The default is always prevented.
    Outcome back()
    {
        const std::size_t before = root->outcomes.size();
        EXPECT_FALSE(native->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACK));
        native->injectKey(platform::KeyboardEvent::KEY_UP, platform::Keyboard::BACK);
        EXPECT_EQ(root->outcomes.size(), before + 2);
        EXPECT_EQ(root->outcomes.back(), Outcome::OtherKey); // the key going up
        return root->outcomes[before];
    }

    std::shared_ptr<platform::NativeStage> native;
    std::shared_ptr<Root> root = base::make<Root>();
};

using Closed = std::vector<std::string>;

TEST_F(BackKeyTest, NewestPanelFirstThenTheRootAsks)
{
    auto a = base::make<Panel>("A");
    auto b = base::make<Panel>("B");
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, Closed{"B"});
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, (Closed{"B", "A"}));
    EXPECT_EQ(back(), Outcome::NothingClosed);
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);

    // Other keys are left alone.
    EXPECT_TRUE(native->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::ESCAPE));
    EXPECT_EQ(root->outcomes.back(), Outcome::OtherKey);
}

TEST_F(BackKeyTest, AnOpenWebViewClosesAloneBeforeAnyPanel)
{
    auto view = std::make_shared<WebView>();
    ChongZhiZFBWebView::install(view);
    auto a = base::make<Panel>("A");
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, Closed{"web view"});
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 1u);
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, (Closed{"web view", "A"}));

    // Without a view installed none is ever open.
    ChongZhiZFBWebView::install(nullptr);
    EXPECT_FALSE(ChongZhiZFBWebView::isShow());
    ChongZhiZFBWebView::dispose();
}

TEST_F(BackKeyTest, NothingClosesWhileTheBusyIndicatorShows)
{
    measure(640, 960);
    auto a = base::make<Panel>("A");
    Loading::showLoading();
    ASSERT_TRUE(Loading::isLoading());
    EXPECT_EQ(back(), Outcome::Busy);
    EXPECT_TRUE(closed.empty());
    Loading::hideLoading();
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, Closed{"A"});
}

TEST_F(BackKeyTest, PanelsThatWentAreNotReached)
{
    auto a = base::make<Panel>("A");
    auto b = base::make<Panel>("B");
    auto c = base::make<Panel>("C");
    auto d = base::make<Panel>("D");
    b->dispose(); // its own close button: it left the queue
    // D goes without leaving the queue; its entry is passed over, never called.
    d.reset();
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(back(), Outcome::Closed);
    EXPECT_EQ(closed, (Closed{"C", "A"}));
    EXPECT_EQ(back(), Outcome::NothingClosed);
    EXPECT_NE(std::find_if(
                  traces.begin(), traces.end(),
                  [](const std::string& t) { return t.find("ReturnPanelHandler: passed over") != std::string::npos; }),
              traces.end());
}

TEST_F(BackKeyTest, TheQueueKeepsWhatThePanelsAsk)
{
    auto& queue = ReturnPanelHandler::inst();
    // A panel whose close closes nothing is out of the queue all the same.
    auto stays = base::make<Panel>("stays", false);
    EXPECT_TRUE(queue.removeOne());
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_FALSE(queue.removeOne());
    // No duplicate check: queued twice, reached twice; leaving takes the oldest entry.
    auto twice = base::make<Panel>("twice", false);
    auto other = base::make<Panel>("other", false);
    queue.addToQueue(*twice);
    queue.removeFromQueue(*twice);
    queue.removeFromQueue(*stays); // not queued: nothing changes
    EXPECT_TRUE(queue.removeOne());
    EXPECT_TRUE(queue.removeOne());
    EXPECT_FALSE(queue.removeOne());
    EXPECT_EQ(closed, (Closed{"stays", "twice", "other"}));
}

// A panel that queues itself again while it closes.
class Stubborn : public Panel {
public:
    Stubborn() : Panel("stubborn", false) {}
    void returnToLastPnl() override
    {
        Panel::returnToLastPnl();
        ReturnPanelHandler::inst().addToQueue(*this);
    }
};

// The view closes first, then one step per entry queued: the panel that came back is reached once
// more, and the drain ends with two entries left.
TEST_F(BackKeyTest, TheWebViewsDrainEndsAfterAsManyStepsAsEntries)
{
    auto view = std::make_shared<WebView>();
    ChongZhiZFBWebView::install(view);
    auto a = base::make<Panel>("A");
    auto stubborn = base::make<Stubborn>();
    auto b = base::make<Panel>("B");
    ReturnPanelHandler::inst().removeAll();
    EXPECT_EQ(closed, (Closed{"web view", "B", "stubborn", "stubborn"}));
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 2u);
}

TEST_F(BackKeyTest, OnlySharedObjectsQueue)
{
    struct Plain : qz::ui::common::IReturnable {
        void returnToLastPnl() override {}
    } plain;
    EXPECT_THROW(ReturnPanelHandler::inst().addToQueue(plain), base::ArgumentError);
    EXPECT_EQ(ReturnPanelHandler::inst().size(), 0u);
}

} // namespace
} // namespace ui_test
