// The further pop-up frames: the alert (one at a time, its callback on every close), the small
// frame, the extra frame and the help window on the standard frame, built from the content
// build's atlases once they are loaded.
#include "qz/ui/components/Alert.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/components/SmallPopupWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/TouchFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::Alert;
using qz::ui::components::QZHelpWindow;
using qz::ui::components::QZPopupExtraWindow;
using qz::ui::components::SmallPopupWindow;

// A control that logs when it reaches the stage.
class Logged : public QZKitControl {
public:
    // Keeps a reference to the log, so the vector has to outlive the control.
    Logged(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        log_.push_back(tag_ + " shown");
    }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

class PopupFramesTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        // Twice 640 x 960, the size at which one design unit is one pixel, so the expected numbers
        // below are design units times 2.
        screen(1280, 1920); // s = 2
        for (const char* name :
             {"ui_alert", "ui_small_popup_window", "ui3_recruit_extra_window", "ui_popupwindow", "ui_popupwindow2"}) {
            // The atlases have to be in storage before a pop-up asks for them, so each test can
            // open its window straight away.
            putContentAtlas(tmp / "storage", name);
        }
    }

    // A screen of this size: the stage the pop-ups lie on and the ratios measured from it, so that
    // a frame's buttons lie where a touch can reach them.
    void screen(int width, int height)
    {
        stage->setStageWidth(width);
        stage->setStageHeight(height);
        measure(width, height);
    }

    // Returns the window after its atlases have loaded and it has built itself, so callers may use
    // its parts at once.
    template <class T>
    std::shared_ptr<T> shown(std::shared_ptr<T> window)
    {
        QZPopUpManager::addPopUp(window);
        settle();
        return window;
    }

    // A player's tap at the middle of the alert's OK, through the stage.
    void ok(const std::shared_ptr<Alert>& alert) { tap(*alert->okButton()); }
};

TEST_F(PopupFramesTest, ASecondAlertClosesTheFirstThroughItsCallback)
{
    std::vector<std::string> log;
    Alert::show("first", [&] { log.push_back("f"); });
    settle();
    const auto first = Alert::shown();
    // The OK button exists only once the alert is built, so this also shows that settle was long
    // enough.
    ASSERT_TRUE(first && first->okButton());
    first->addEventListener(
        Event::REMOVED_FROM_STAGE,
        engine::events::EventDispatcher::Listener(first.get(), [&](Event*) { log.push_back("first removed"); }));
    // Queued behind the open alert: it reaches the stage when that alert is gone, and its log
    // entry marks the moment.
    QZPopUpManager::addDelayPop(base::make<Logged>(log, "queued"));

    Alert::show("second", [&] { log.push_back("g"); });
    // All of this happens inside the second call to show, with no step in between: the first
    // alert's callback, its removal, then the queued pop-up.
    EXPECT_EQ(log, (std::vector<std::string>{"f", "first removed", "queued shown"}));
    EXPECT_TRUE(first->disposed());
    const auto second = Alert::shown();
    ASSERT_NE(second, first);
    ASSERT_EQ(QZPopUpManager::popUps().size(), 2u);
    EXPECT_EQ(QZPopUpManager::popUps()[1], second) << "added after the queued pop-up";

    // The second alert needs its atlas and its button before it can be tapped.
    settle();
    ok(second);
    // Closing the second alert adds only its own entry; the first callback is not run again.
    EXPECT_EQ(log, (std::vector<std::string>{"f", "first removed", "queued shown", "g"}));
    EXPECT_FALSE(Alert::shown());
    EXPECT_FALSE(QZPopUpManager::isPopUp(second.get()));
}

TEST_F(PopupFramesTest, AnAlertWithoutCallbackJustCloses)
{
    Alert::show("背包已满");
    settle();
    const auto alert = Alert::shown();
    ok(alert);
    EXPECT_TRUE(alert->disposed());
    EXPECT_TRUE(QZPopUpManager::popUps().empty());
    EXPECT_FALSE(Alert::shown());
}

// Mended: the alert used to be forgotten after its callback, so a callback that showed the next
// alert closed the first one again, calling itself without end.
TEST_F(PopupFramesTest, ACallbackMayShowTheNextAlert)
{
    int calls = 0;
    Alert::show("first", [&] {
        ++calls;
        Alert::show("next");
    });
    settle();
    const auto first = Alert::shown();
    // The tap runs the callback, which shows "next" while the first alert is still closing. The
    // first must be forgotten by then, or the nested show would close it again and raise calls
    // above 1.
    ok(first);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(first->disposed());
    // The alert shown is the one made inside the callback, so the rest of the first one's closing
    // must not clear it.
    ASSERT_TRUE(Alert::shown());
    EXPECT_EQ(Alert::shown()->text(), "next");
    EXPECT_EQ(QZPopUpManager::popUps().size(), 1u);
}

TEST_F(PopupFramesTest, TheAlertIsAFixedBoxWithItsMessageAndOk)
{
    Alert::show("领取成功");
    const auto alert = Alert::shown();
    // Checked before settle: the size is fixed from the start, 1312 x 440. The box is wider than
    // the 1280 pixel screen, so centring puts it at x = -16.
    EXPECT_DOUBLE_EQ(alert->width(), 656 * 2);
    EXPECT_DOUBLE_EQ(alert->height(), 220 * 2);
    EXPECT_DOUBLE_EQ(alert->x(), (stage->stageWidth() - 1312) / 2.0) << "centred by its fixed size before it is built";
    // The loading display covers the time until the alert's atlas has arrived, and is gone once
    // the alert is built.
    EXPECT_TRUE(Loading::isLoading());
    settle();
    EXPECT_FALSE(Loading::isLoading());

    // bg 328 x 110 and textSkin 282 x 60, each at 2s; OK 160 x 56 at s.
    const auto textSkin = alert->getChildAt(2);
    EXPECT_DOUBLE_EQ(textSkin->x(), 46);
    EXPECT_DOUBLE_EQ(textSkin->y(), 22);
    // The message is the child after the text panel, so it is drawn over it.
    const auto message = std::dynamic_pointer_cast<engine::text::TextField>(alert->getChildAt(3));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "领取成功");
    EXPECT_DOUBLE_EQ(message->width(), 282 * 4);
    EXPECT_DOUBLE_EQ(message->x(), 46);
    const auto button = alert->okButton();
    // The button is 320 x 112 at this scale: centred it starts at 496, and 20 units, 40 pixels,
    // above the bottom edge it starts at 288.
    EXPECT_DOUBLE_EQ(button->x(), (1312 - 320) / 2);
    EXPECT_DOUBLE_EQ(button->y(), 440 - 112 - 40);
}

TEST_F(PopupFramesTest, TheSmallFrameIsFixedAndClosesOnATap)
{
    auto window = base::make<SmallPopupWindow>(true);
    // Before it is built the frame reports a fixed 1246 x 708, which gives it a size to be placed
    // by while its atlas loads.
    EXPECT_DOUBLE_EQ(window->width(), 623 * 2);
    EXPECT_DOUBLE_EQ(window->height(), 354 * 2);
    shown(window);

    // Strip 312 x 40 at 2s; body 624s x 250s below it; decoration 40s narrower, 20s lower, centred.
    EXPECT_DOUBLE_EQ(window->titleStrip()->height(), 160);
    EXPECT_DOUBLE_EQ(window->background()->width(), 1248);
    EXPECT_DOUBLE_EQ(window->background()->height(), 500);
    EXPECT_DOUBLE_EQ(window->background()->y(), 160);
    // Once built, the window takes the body's size, 1248 x 500, in place of the fixed one; the
    // strip's 160 are not added to the height.
    EXPECT_DOUBLE_EQ(window->width(), 1248);
    EXPECT_DOUBLE_EQ(window->height(), 500);
    // The decoration is 80 pixels narrower and 40 lower than the body and centred on it: x is
    // (1248 - 1168) / 2 = 40 and y is 160 + (500 - 460) / 2 = 180.
    EXPECT_DOUBLE_EQ(window->decoration()->width(), 1168);
    EXPECT_DOUBLE_EQ(window->decoration()->height(), 460);
    EXPECT_DOUBLE_EQ(window->decoration()->x(), 40);
    EXPECT_DOUBLE_EQ(window->decoration()->y(), 180);
    EXPECT_DOUBLE_EQ(window->titleField()->width(), 1248);
    EXPECT_DOUBLE_EQ(window->titleField()->y(), 20);
    // The close button is 128 pixels wide and ends flush with the right edge, 10 units above the
    // strip's top.
    EXPECT_DOUBLE_EQ(window->closeButton()->x(), 1248 - 128);
    EXPECT_DOUBLE_EQ(window->closeButton()->y(), -20);
    EXPECT_FALSE(Loading::isLoading());

    window->setTitle("提示");
    EXPECT_EQ(window->titleField()->text(), "提示");
    // One tap closes and disposes the window, which also lets go of its parts, so the strip's
    // getter returns null afterwards.
    tap(*window->closeButton());
    EXPECT_TRUE(window->disposed());
    EXPECT_FALSE(window->titleStrip());
    EXPECT_TRUE(QZPopUpManager::popUps().empty());
}

TEST_F(PopupFramesTest, SmallFrameButtonsTakeAPressedIcon)
{
    // Takes the place of the atlas that SetUp stored under this name, adding a region N and its
    // pressed form to ask for.
    putAtlas("ui_small_popup_window", {{"tittle", 40},
                                       {"popup_bg", 40},
                                       {"contentHuaWeb", 30},
                                       {"btn_upSkin2", 32},
                                       {"btn_upSkin2_down", 32},
                                       {"N", 16},
                                       {"N_down", 16}});
    // Makes its buttons in configUI, which runs when the frame's atlas is there to cut them from,
    // and opens that atlas to the test so that textures can be traced back to region names.
    struct Buttons : SmallPopupWindow {
        std::shared_ptr<qz::ui::components::QZButton> withIcon, plain;
        std::shared_ptr<engine::textures::TextureAtlas> atlas() const { return _atlas; }

    protected:
        void configUI() override
        {
            withIcon = createButton("N");
            plain = createButton();
        }
    };
    const auto window = shown(base::make<Buttons>());
    ASSERT_TRUE(window->withIcon);
    // One name gives both icons: N for the button at rest and the same name with _down for the
    // pressed one.
    EXPECT_EQ(regionOf(window->withIcon->icon().get(), window->atlas()), "N");
    EXPECT_EQ(regionOf(window->withIcon->downIcon().get(), window->atlas()), "N_down");
    EXPECT_EQ(regionOf(window->withIcon->defaultSkin().get(), window->atlas()), "btn_upSkin2");
    EXPECT_EQ(regionOf(window->withIcon->downSkin().get(), window->atlas()), "btn_upSkin2_down");
    // Without a name the button has neither icon.
    EXPECT_FALSE(window->plain->icon());
    EXPECT_FALSE(window->plain->downIcon());
}

TEST_F(PopupFramesTest, ResizingTheBuiltExtraFrameMovesNothing)
{
    auto window = shown(base::make<QZPopupExtraWindow>(true));
    // 1280 x 1920 at s = 2: 1240 x 1600.
    ASSERT_TRUE(window->background());
    EXPECT_DOUBLE_EQ(window->background()->width(), 1240);
    EXPECT_DOUBLE_EQ(window->background()->height(), 1600);
    const auto title = window->titleField();
    // The title is 100 pixels narrower than the frame, 1140. Its x comes from the screen's width,
    // (1280 - 1140 - 20) / 2 = 60, and its y is 80 units.
    EXPECT_DOUBLE_EQ(title->width(), 1240 - 100);
    EXPECT_DOUBLE_EQ(title->x(), (1280 - 1140 - 20) / 2);
    EXPECT_DOUBLE_EQ(title->y(), 160);
    EXPECT_DOUBLE_EQ(window->closeButton()->x(), 1240 - 128);
    EXPECT_DOUBLE_EQ(window->closeButton()->y(), 0);
    EXPECT_FALSE(Loading::isLoading());

    // The size is taken in pixels as given, not multiplied by s.
    window->configSize(800, 600);
    EXPECT_DOUBLE_EQ(window->width(), 800);
    EXPECT_DOUBLE_EQ(window->background()->width(), 800);
    EXPECT_DOUBLE_EQ(window->background()->height(), 600);
    // On a resize the title takes the full new width, without the 100 taken off when it was built.
    EXPECT_DOUBLE_EQ(title->width(), 800);
    // Gives any layout put off to the next frame its chance to run before the positions are
    // compared.
    frame();
    EXPECT_DOUBLE_EQ(title->x(), 60) << "the title stays where it was";
    EXPECT_DOUBLE_EQ(title->y(), 160);
    EXPECT_DOUBLE_EQ(window->closeButton()->x(), 1240 - 128) << "so does the close button";
}

// Opens configUI to the test.
class Help : public QZHelpWindow {
public:
    using QZHelpWindow::configUI;
    using QZHelpWindow::QZHelpWindow;
};

TEST_F(PopupFramesTest, TheHelpTextLiesOnItsPanelBelowTheTitle)
{
    // At this size s is 1, so the numbers below are plain design units.
    screen(640, 960);
    auto window = shown(base::make<Help>(QZHelpWindow::Data{"规则说明", "1.每天可挑战5次。\n\n2.失败不消耗次数。"},
                                         true, qz::ui::displays::UIWindow::SPECIAL));
    ASSERT_TRUE(window->desc());
    const auto panel = window->contentPanel();
    const auto decoration = window->decoration();
    // 620 x 800: the decoration is 700 high, still at its corner (0, 0) when the body is built.
    EXPECT_DOUBLE_EQ(panel->width(), 580);
    // The panel is 40 narrower than the 620 frame and 20 lower than the 700 decoration.
    EXPECT_DOUBLE_EQ(panel->height(), 680);
    EXPECT_DOUBLE_EQ(panel->x(), decoration->x() + 20);
    EXPECT_DOUBLE_EQ(panel->y(), decoration->y() + 90);
    const auto desc = window->desc();
    // The text keeps 20 clear on either side of the panel: 580 - 40 = 540.
    EXPECT_DOUBLE_EQ(desc->width(), 540);
    // 40 lower than the decoration, cut to whole pixels (the scaled decoration falls a rounding
    // short of 700).
    EXPECT_DOUBLE_EQ(desc->height(), int(decoration->height() - 40));
    // The cut to whole pixels may turn a height just short of 660 into 659, so one pixel of
    // difference is allowed.
    EXPECT_NEAR(desc->height(), 660, 1);
    EXPECT_DOUBLE_EQ(desc->x(), panel->x() + 20);
    EXPECT_DOUBLE_EQ(desc->y(), panel->y() + 10);
    // The text takes no touches, so it cannot catch those meant for what lies under it.
    EXPECT_FALSE(desc->touchable());
    EXPECT_EQ(desc->text(), "1.每天可挑战5次。\n\n2.失败不消耗次数。");
    EXPECT_EQ(window->titleField()->text(), "规则说明");
    EXPECT_TRUE(window->closeButton());

    // Building the body a second time has to replace the text field, not lay another over it. The
    // old field is still held by desc, so the two pointers cannot be equal by reuse of its memory.
    window->configUI();
    EXPECT_NE(window->desc(), desc);
    EXPECT_EQ(desc->parent(), nullptr) << "the first text field is gone";
    int fields = 0;
    for (int i = 0; i < window->numChildren(); ++i) {
        const auto field = std::dynamic_pointer_cast<engine::text::TextField>(window->getChildAt(i));
        // The title is a text field too and is left out, so what is counted is the help text
        // alone.
        if (field && field != window->titleField()) ++fields;
    }
    EXPECT_EQ(fields, 1);

    // Closes by a direct call this time, not by a tap; the window is disposed and its text field
    // released all the same.
    window->closeWindow();
    EXPECT_TRUE(window->disposed());
    EXPECT_FALSE(window->desc());
}

} // namespace
} // namespace ui_test
