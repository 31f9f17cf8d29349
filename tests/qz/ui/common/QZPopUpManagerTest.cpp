// The game's pop-up layer: the overlay and the busy indicator of a new pop-up, the delayed queue,
// the searches by class and a pop-up that fails while it is added.
#include "qz/ui/common/QZPopUpManager.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/Loading.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::display::DisplayObject;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using PopUpClass = QZPopUpManager::PopUpClass;

// A pop-up of a fixed size that says what it is.
class Pop : public QZKitControl {
public:
    // The fixed size is what makes the positions below predictable: on a 640 x 960 stage a centred
    // pop-up lies at ((640 - 200) / 2, (960 - 100) / 2) = (220, 430).
    explicit Pop(std::string tag = "") : tag(std::move(tag)) { setSize(200, 100); }
    std::string tag;
};
// This class and the ones after it add nothing but a type of their own, which is what the searches
// by class tell apart.
class PopX : public Pop {
    using Pop::Pop;
};
class PopY : public Pop {
    using Pop::Pop;
};
class PopC : public Pop {
    using Pop::Pop;
};
class PopD : public Pop {
    using Pop::Pop;
};
class PopE : public Pop {
    using Pop::Pop;
};
// Derived from PopC and not from Pop, to show that a search for a class also matches what derives
// from it.
class PopSubC : public PopC {
    using PopC::PopC;
};

// Fails in its build, which runs when it is added to the stage.
class Failing : public Pop {
protected:
    // The base part runs first, so the failure comes from a pop-up that is already partly
    // initialized.
    void initialize() override
    {
        Pop::initialize();
        throw base::Error("the build failed");
    }
};

class QZPopUpManagerTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
    }

    // The tags of the open pop-ups, oldest first.
    static std::vector<std::string> open()
    {
        std::vector<std::string> tags;
        // The cast to a reference throws for a pop-up that isn't a Pop, so this helper can't be
        // used in the test that opens Probe pop-ups.
        for (const auto& p : QZPopUpManager::popUps()) tags.push_back(dynamic_cast<Pop&>(*p).tag);
        return tags;
    }

    // Gives the pop-up back so that a test can create, show and keep it in one expression.
    static std::shared_ptr<Pop> open(std::shared_ptr<Pop> pop)
    {
        QZPopUpManager::addPopUp(pop);
        return pop;
    }
};

TEST_F(QZPopUpManagerTest, APopUpLiesCentredOverAHalfBlackOverlayAboveTheIndicator)
{
    auto pop = open(base::make<Pop>("a"));
    EXPECT_EQ(pop->x(), 220);
    EXPECT_EQ(pop->y(), 430);
    ASSERT_TRUE(Loading::isLoading()) << "until the window's build hides it";
    const auto overlay = QZPopUpManager::overlayOf(pop.get());
    ASSERT_TRUE(overlay);
    // The order from the bottom is indicator, overlay, pop-up. The overlay must lie directly below
    // its pop-up, with nothing between them, while the indicator only has to be somewhere lower.
    EXPECT_LT(stage->getChildIndex(Loading::instance().get()), stage->getChildIndex(overlay.get()));
    EXPECT_EQ(stage->getChildIndex(overlay.get()) + 1, stage->getChildIndex(pop.get()));
    auto sheet = std::dynamic_pointer_cast<engine::display::Sprite>(overlay);
    ASSERT_TRUE(sheet);
    // The overlay is a sprite around the image, and the half transparency belongs to the image
    // inside it.
    auto image = std::dynamic_pointer_cast<engine::display::Image>(sheet->getChildAt(0));
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(overlay->width(), 640);
    EXPECT_DOUBLE_EQ(overlay->height(), 960);

    auto loose = base::make<Pop>("b");
    // The second argument turns the overlay off; the pop-up is centred all the same.
    QZPopUpManager::addPopUp(loose, false);
    EXPECT_FALSE(QZPopUpManager::overlayOf(loose.get()));
    EXPECT_EQ(loose->x(), 220);
}

TEST_F(QZPopUpManagerTest, NullShowsNeitherPopUpNorIndicator)
{
    // A null pop-up must be ignored before the indicator is shown, as no window would ever come to
    // hide it.
    QZPopUpManager::addPopUp(nullptr);
    EXPECT_TRUE(QZPopUpManager::popUps().empty());
    EXPECT_FALSE(Loading::isLoading());
    QZPopUpManager::popDelay();
    EXPECT_FALSE(Loading::isLoading()) << "an empty queue shows nothing";
}

TEST_F(QZPopUpManagerTest, TheQueueComesOutTailFirstAndHeadInsertsLast)
{
    auto a = base::make<Pop>("A");
    auto b = base::make<Pop>("B");
    auto c = base::make<Pop>("C");
    QZPopUpManager::addDelayPop(a);
    QZPopUpManager::addDelayPop(b);
    // The flag puts C at the head, so the queue reads C, A, B. Taking from the tail then gives B,
    // A, C.
    QZPopUpManager::addDelayPop(c, true);
    QZPopUpManager::addDelayPop(b); // queued already
    EXPECT_TRUE(QZPopUpManager::popUps().empty()) << "queuing shows nothing";

    std::vector<std::string> shown;
    // One turn more than there are entries: the fourth must show nothing, and it would show B
    // again if the second request for it had been queued.
    for (int i = 0; i < 4; ++i) {
        QZPopUpManager::popDelay();
        const auto& popUps = QZPopUpManager::popUps();
        // No pop-up is closed in this loop, so a longer list means that this turn added one, and
        // it is the last.
        if (popUps.size() > shown.size()) {
            shown.push_back(dynamic_cast<Pop&>(*popUps.back()).tag);
            EXPECT_TRUE(QZPopUpManager::overlayOf(popUps.back().get())) << "modal";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(QZPopUpManager::delayPopWindow().empty());
}

TEST_F(QZPopUpManagerTest, APopUpDisposedWhileQueuedIsPassedOver)
{
    auto a = base::make<Pop>("A");
    auto b = base::make<Pop>("B");
    QZPopUpManager::addDelayPop(a);
    QZPopUpManager::addDelayPop(b);
    // B is at the tail and would be next. A single popDelay must drop it and go on to A, instead
    // of using up the turn on a disposed pop-up.
    b->dispose();
    QZPopUpManager::popDelay();
    EXPECT_EQ(open(), std::vector<std::string>{"A"});
}

TEST_F(QZPopUpManagerTest, RemovingByClassReachesEveryOpenPopUp)
{
    // Three matches in a row, because a loop that removes by index while walking forward would
    // skip the neighbour of each one it takes out.
    for (const char* tag : {"x1", "x2", "x3"}) open(base::make<PopX>(tag));
    open(base::make<PopY>("y"));
    QZPopUpManager::removePopUpByClassName(PopUpClass::of<PopX>());
    EXPECT_EQ(open(), std::vector<std::string>{"y"});

    // Clears the last pop-up of the first part, so that the second part starts with none open.
    QZPopUpManager::removePopUpByClassName(PopUpClass::of<PopY>());
    for (const char* tag : {"c", "d", "e", "sub"}) {
        const std::string t = tag;
        // base::make needs the class at compile time, hence one branch for each tag. The casts
        // only give the branches a common type; the objects keep their own class, which the search
        // looks at.
        open(t == "c"   ? std::shared_ptr<Pop>(base::make<PopC>(t))
             : t == "d" ? std::shared_ptr<Pop>(base::make<PopD>(t))
             : t == "e" ? std::shared_ptr<Pop>(base::make<PopE>(t))
                        : std::shared_ptr<Pop>(base::make<PopSubC>(t)));
    }
    // Built, so that their going leaves the indicator alone (see below).
    for (const auto& p : QZPopUpManager::popUps()) dynamic_cast<Pop&>(*p).loadAtlasComplete();
    // D and E are neighbours and both must go, while "sub" stays because its class derives from
    // PopC.
    QZPopUpManager::removePopUpExceptClassName(PopUpClass::of<PopC>());
    EXPECT_EQ(open(), (std::vector<std::string>{"c", "sub"}));
    EXPECT_TRUE(Loading::isLoading()) << "the indicator is no pop-up";
}

TEST_F(QZPopUpManagerTest, APopUpThatGoesBeforeItsBuildHidesTheIndicatorShownForIt)
{
    putAtlas("ui_slow", {{"a", 8}}); // its image arrives on a later loop turn

    // The probe waits for an atlas that hasn't arrived, so it is on the stage but not yet built
    // when it is removed.
    auto removed = base::make<Probe>("removed", std::vector<std::string>{"ui_slow"});
    QZPopUpManager::addPopUp(removed);
    ASSERT_TRUE(Loading::isLoading());
    QZPopUpManager::removePopUp(removed, true);
    EXPECT_FALSE(Loading::isLoading()) << "no indicator left swallowing touches until its time-out";

    auto disposed = base::make<Probe>("disposed", std::vector<std::string>{"ui_slow"});
    QZPopUpManager::addPopUp(disposed);
    ASSERT_TRUE(Loading::isLoading());
    // Disposed directly and not through the manager, which must still end with the indicator
    // hidden.
    disposed->dispose();
    EXPECT_FALSE(Loading::isLoading());
    // Gives the slow atlas time to arrive; a pop-up that still listened for it would be built now.
    settle();
    EXPECT_TRUE(builds.empty()) << "neither is built when the atlas comes";

    // Built, a pop-up has handed the indicator on: its going later leaves an indicator shown for
    // something else (a page switch) alone.
    auto built = base::make<Probe>("built", std::vector<std::string>{"ui_slow"});
    QZPopUpManager::addPopUp(built);
    settle();
    ASSERT_EQ(built->timesBuilt(), 1);
    // Hidden and shown again by hand, so the indicator on the screen belongs to no pop-up when the
    // built one is removed.
    Loading::hideLoading();
    Loading::showLoading(10, "");
    QZPopUpManager::removePopUp(built, true);
    EXPECT_TRUE(Loading::isLoading());
}

TEST_F(QZPopUpManagerTest, TheSearchGivesTheOlderMatch)
{
    // The oldest pop-up is of another class, so simply giving the first one open would fail here.
    open(base::make<PopY>("y"));
    open(base::make<PopX>("older"));
    open(base::make<PopX>("newer"));
    auto found = QZPopUpManager::getPopUpByClassName(PopUpClass::of<PopX>());
    ASSERT_TRUE(found);
    EXPECT_EQ(dynamic_cast<Pop&>(*found).tag, "older");
    EXPECT_FALSE(QZPopUpManager::getPopUpByClassName(PopUpClass::of<PopC>()));
}

TEST_F(QZPopUpManagerTest, APopUpThatFailsWhileAddedLeavesNothingBehind)
{
    // Counted before the pop-up is added, to be compared with what is left on the stage at the
    // end.
    const int before = stage->numChildren();
    auto failing = base::make<Failing>();
    // The error thrown by the build must not leave this call; if it did, the test would end here.
    QZPopUpManager::addPopUp(failing);
    EXPECT_TRUE(QZPopUpManager::popUps().empty());
    EXPECT_FALSE(QZPopUpManager::overlayOf(failing.get()));
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(failing->disposed());
    EXPECT_EQ(failing->parent(), nullptr);
    frame();
    int left = 0;
    // The indicator is left out of the count, as it may remain a child of the stage while it isn't
    // loading. Each other child adds one.
    for (int i = 0; i < stage->numChildren(); ++i) left += stage->getChildAt(i) != Loading::instance();
    EXPECT_EQ(left, before) << "no overlay stays on the stage";
    EXPECT_TRUE(traced("QZPopUpManager: the pop-up Failing failed while it was added: the build failed"));
}

} // namespace
} // namespace ui_test
