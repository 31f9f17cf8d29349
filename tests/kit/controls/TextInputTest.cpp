// The text input's own rules over an editor that writes down what it is asked: text and its
// events, requests made before the editor exists, selection checks, taps, editor properties,
// skins by state, measurement and placement, replacing the editor, and the pointer cursor.
#include "kit/controls/TextInput.h"

#include "ButtonFixtures.h"
#include "TextInputFixtures.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/core/RenderContext.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PropertyProxy.h"
#include "platform/native/Mouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::events::TouchPhase;
using kit::controls::TextInput;
using testing_buttons::quad;
using testing_textinput::EditorStandIn;
using Log = std::vector<std::string>;

namespace {

class TextInputTest : public testing_buttons::ControlStage {
protected:
    TextInputTest()
    {
        // Each editor made is also kept in editors, so a test can still read the log and disposal
        // count of one that the input has already dropped.
        input->setTextEditorFactory(kit::core::KitControl::TextEditorFactory(
            [this] { return editors.emplace_back(base::make<EditorStandIn>()); }));
        // Capturing the pointer is enough, since the names are string literals and outlive the
        // loop. The relayed order of the four events can then be compared as one list.
        for (const char* type : {"change", "enter", "focusIn", "focusOut"})
            input->addEventListener(type, [this, type] { events.emplace_back(type); });
    }
    // The mouse is reached through static calls, so a cursor or the cursor support set by one test
    // would otherwise carry over into the next.
    ~TextInputTest() override { platform::Mouse::reset(); }

    // The input at (100, 100), 200 x 40 unless a skin sizes it, after its first validation.
    void show()
    {
        input->setX(100);
        input->setY(100);
        stage->addChild(input);
        frame();
    }
    // The newest editor. It needs a factory call to have happened, so call it after show(), and
    // hold a copy of the pointer to reach an editor that has since been replaced.
    EditorStandIn& editor() { return *editors.back(); }
    void tap(double downX, double downY, double upX, double upY)
    {
        // Both phases use touch id 0, so they belong to one finger, and the step between them lets
        // the press be handled before the lift.
        touch(0, TouchPhase::BEGAN, downX, downY);
        step();
        touch(0, TouchPhase::ENDED, upX, upY);
        step();
    }

    std::shared_ptr<TextInput> input = base::make<TextInput>();
    std::vector<std::shared_ptr<EditorStandIn>> editors;
    Log events;
};

TEST_F(TextInputTest, TextIsNeverNullAndChangesAreSentOnce)
{
    input->setText(std::nullopt);
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(events.empty()) << "null on an empty text changes nothing";
    input->setText("abc");
    input->setText("abc");
    input->setText(std::nullopt);
    EXPECT_EQ(input->text(), "");
    // Two changes: "" to "abc", and "abc" back to "" through null. The repeated "abc" adds none.
    EXPECT_EQ(events, (Log{"change", "change"}));

    // By name, as property bags and themes set it.
    base::PropertyTable::find(*input, "text")->write(*input, base::Value(nullptr));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TextInputTest, TypingInTheEditorBecomesTheControlsTextAndEventsAreRelayed)
{
    show();
    editor().focusIn();
    editor().type("忍者");
    editor().enter();
    editor().focusOut();
    EXPECT_EQ(input->text(), "忍者");
    EXPECT_EQ(events, (Log{"focusIn", "change", "enter", "focusOut"}));
    frame();
    EXPECT_EQ(editor().text(), "忍者");
    EXPECT_EQ(editor().log, (Log{"text=忍者"})) << "the control's copy is not pushed back";
}

TEST_F(TextInputTest, FocusAndSelectionBeforeTheEditorExistsAreDoneAfterItHasTheText)
{
    input->setText("abcd");
    input->setFocus();
    input->selectRange(1, 3);
    show();
    ASSERT_EQ(editors.size(), 1u);
    // The text has to come first, because the range 1 to 3 has no meaning in an editor that is
    // still empty.
    EXPECT_EQ(editor().log, (Log{"text=abcd", "focus", "select 1,3"}));

    // Once the editor exists, requests go straight to it.
    editor().log.clear();
    input->setFocus();
    // With the end left out the range collapses to a caret, so a start of 2 reaches the editor as
    // 2,2.
    input->selectRange(2);
    EXPECT_EQ(editor().log, (Log{"focus", "select 2,2"}));
}

TEST_F(TextInputTest, SelectionOutsideTheTextIsARangeErrorAndIsNotRemembered)
{
    input->setText("abcd");
    struct Case {
        std::int32_t start, end;
        const char* message; // null: accepted
    };
    // An end of -1 stands for the start. That is why 5,-1 is refused for an end index of 5, not of
    // -1. 4,4 is accepted as the caret after the last of four characters.
    for (const Case& c : {Case{2, -1, nullptr}, Case{0, 4, nullptr}, Case{4, 4, nullptr},
                          Case{-1, 2, "Expected start index >= 0. Received -1."},
                          Case{0, 5, "Expected end index <= 4. Received 5."},
                          Case{5, -1, "Expected end index <= 4. Received 5."}}) {
        if (c.message) {
            try {
                input->selectRange(c.start, c.end);
                // Records the missing exception without leaving the loop, so the remaining cases
                // still run.
                ADD_FAILURE() << c.start << "," << c.end << " accepted";
            } catch (const base::RangeError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        } else {
            EXPECT_NO_THROW(input->selectRange(c.start, c.end));
        }
    }
    // No editor exists yet, so this replaces the 4,4 remembered from the loop. The refused 0,9
    // must not replace it in turn.
    input->selectRange(1, 2);
    EXPECT_THROW(input->selectRange(0, 9), base::RangeError);
    show();
    EXPECT_EQ(editor().log, (Log{"text=abcd", "select 1,2"})) << "a refused request leaves the last good one";

    // Lengths count UTF-16 code units: one astral character is two.
    input->setText("\U0001F600");
    EXPECT_NO_THROW(input->selectRange(0, 2));
    EXPECT_THROW(input->selectRange(0, 3), base::RangeError);
}

TEST_F(TextInputTest, ATapThatEndsInsideFocusesTheEditorAtThePointInsideThePaddings)
{
    input->setPaddingLeft(12);
    input->setPaddingTop(6);
    input->setSize(200, 40);
    show();
    editor().log.clear();

    tap(150, 110, 160, 125); // moved a little, still inside
    EXPECT_EQ(editor().log, (Log{"focus 48,19"})) << "(160 - 100 - 12, 125 - 100 - 6)";

    editor().log.clear();
    // The input covers x 100 to 300 and y 100 to 140, so 350 is past its right edge and 50,50 is
    // above and to the left of it.
    tap(150, 110, 350, 110); // lifted outside
    tap(50, 50, 150, 110);   // began outside: the finger belongs to the stage
    EXPECT_TRUE(editor().log.empty());

    editor().focusIn();
    tap(150, 110, 150, 110);
    EXPECT_TRUE(editor().log.empty()) << "a tap while focused is the editor's business";
    editor().focusOut();
    tap(150, 110, 150, 110);
    EXPECT_EQ(editor().log, (Log{"focus 38,4"}));
}

TEST_F(TextInputTest, ADisabledControlForgetsItsFingerAndTakesNoTaps)
{
    input->setSize(200, 40);
    show();
    editor().log.clear();
    touch(0, TouchPhase::BEGAN, 150, 110);
    step();
    input->setIsEnabled(false);
    touch(0, TouchPhase::MOVED, 150, 110);
    step();
    // Enabled again before the lift, so the release lands inside an enabled input. The press
    // forgotten while it was disabled is what keeps this from counting as a tap.
    input->setIsEnabled(true);
    touch(0, TouchPhase::ENDED, 150, 110);
    step();
    EXPECT_EQ(editor().log, (Log{"enabled=0", "enabled=1"})) << "no focus from a tap begun before";
}

TEST_F(TextInputTest, EditorPropertiesAreCopiedByNameWithTheFontSizeInDevicePixels)
{
    auto renderContext = base::make<engine::core::RenderContext>();
    renderContext->setContentScaleFactor(2);
    // The scale must be in place before show(), whose validation copies the properties: a size of
    // 20 then reaches the editor as 40.
    renderContext->makeCurrent();

    auto props = input->textEditorProperties();
    EXPECT_EQ(input->textEditorProperties(), props) << "made once";
    props->set("fontSize", 20);
    props->set("color", 0x336699);
    props->set("fontName", "other");   // read-only in the editor: skipped
    props->set("noSuchProperty", true); // skipped
    show();
    EXPECT_EQ(editor().fontSize(), 40);
    EXPECT_EQ(editor().color(), 0x336699u);

    struct Case {
        base::Value given;
        double got;
    };
    // Numbers are doubled by the scale, so 7.5 becomes 15. Other kinds of value count as 0: "20"
    // is not parsed, and true does not become 1, which would arrive as 2.
    for (const Case& c : {Case{base::Value(7.5), 15}, Case{base::Value("20"), 0}, Case{base::Value(nullptr), 0},
                          Case{base::Value(true), 0}}) {
        props->set("fontSize", c.given);
        frame();
        EXPECT_EQ(editor().fontSize(), c.got) << c.given.toString();
    }

    // A plain object is copied into a new bag, which is listened to; the old one is not.
    input->setTextEditorProperties(base::Value::object({{"restrict", "0-9"}}));
    EXPECT_NE(input->textEditorProperties(), props);
    frame();
    EXPECT_EQ(editor().restrict(), "0-9");
    props->set("color", 0x111111);
    input->textEditorProperties()->set("color", 0x222222);
    frame();
    EXPECT_EQ(editor().color(), 0x222222u);

    // Null gives an empty bag, not a missing one, so the result can still be used straight away.
    input->setTextEditorProperties(base::Value(nullptr));
    EXPECT_TRUE(input->textEditorProperties()->names().empty());
    renderContext->dispose();
}

TEST_F(TextInputTest, TheSkinFollowsTheStateAndTheOthersAreHidden)
{
    auto normal = quad(300, 60, 0x101010), focused = quad(300, 60, 0x202020), disabled = quad(300, 60, 0x303030);
    input->setBackgroundSkin(normal);
    input->setBackgroundFocusedSkin(focused);
    input->setBackgroundDisabledSkin(disabled);
    show();
    // One digit for each skin in the order normal, focused, disabled, so "010" means that the
    // focused skin alone is visible.
    const auto shown = [&] {
        std::string s;
        for (auto* skin : {normal.get(), focused.get(), disabled.get()}) s += skin->visible() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");
    // The three skins take the indexes 0 to 2.
    EXPECT_EQ(input->getChildIndex(editors.back().get()), 3) << "the editor above the skins";

    editor().focusIn();
    frame();
    EXPECT_EQ(shown(), "010");
    input->setIsEnabled(false);
    frame();
    EXPECT_EQ(shown(), "001") << "disabled wins over focused";
    EXPECT_EQ(editor().log.back(), "enabled=0");
    // No focusOut was sent while the input was disabled, so the focus outlasts that state and its
    // skin comes back.
    input->setIsEnabled(true);
    frame();
    EXPECT_EQ(shown(), "010") << "still focused";
    editor().focusOut();
    frame();
    EXPECT_EQ(shown(), "100");

    // Missing state skins fall back to the normal one.
    input->setBackgroundFocusedSkin(nullptr);
    input->setBackgroundDisabledSkin(nullptr);
    // Disabled and focused at once, with a skin for neither, so both fallbacks have to end at the
    // normal skin.
    input->setIsEnabled(false);
    editor().focusIn();
    frame();
    EXPECT_EQ(input->currentBackground(), normal);
    EXPECT_TRUE(normal->visible());
    EXPECT_TRUE(normal->touchable());
}

TEST_F(TextInputTest, ReplacedSkinsLeaveWithoutDisposalUnlessStillSetAndTheRestGoWithTheControl)
{
    auto shared = quad(100, 30), other = quad(100, 30), disabled = quad(100, 30);
    input->setBackgroundSkin(shared);
    input->setBackgroundFocusedSkin(shared);
    input->setBackgroundDisabledSkin(disabled);
    // One skin in two roles is added as a child once: shared and disabled make two, and no editor
    // exists before show().
    EXPECT_EQ(input->numChildren(), 2);
    input->setBackgroundFocusedSkin(other);
    EXPECT_EQ(shared->parent(), input.get()) << "still the normal skin";
    input->setBackgroundDisabledSkin(nullptr);
    EXPECT_EQ(disabled->parent(), nullptr);
    EXPECT_EQ(disabled->disposals, 0);
    // Already a child as the focused skin, it now takes the normal role as well and ends at the
    // bottom index. The skin it replaces has no role left and leaves the input.
    input->setBackgroundSkin(other);
    EXPECT_EQ(shared->parent(), nullptr);
    EXPECT_EQ(shared->disposals, 0);
    EXPECT_EQ(input->getChildIndex(other.get()), 0);

    show();
    input->dispose();
    // It fills two roles, normal and focused, yet must be disposed once. The skins taken out
    // earlier stay with whoever holds them.
    EXPECT_EQ(other->disposals, 1);
    EXPECT_EQ(shared->disposals, 0);
    EXPECT_EQ(editor().disposals, 1);
}

TEST_F(TextInputTest, WithoutAnExplicitSizeTheControlTakesTheFirstSkinsSizeWhateverItsText)
{
    input->setBackgroundSkin(quad(300, 60));
    input->setText("a long text that is never measured");
    input->setPaddingLeft(10);
    input->setPaddingRight(20);
    input->setPaddingBottom(5);
    show();
    EXPECT_EQ(input->width(), 300);
    EXPECT_EQ(input->height(), 60);
    EXPECT_EQ(editor().x(), 10);
    EXPECT_EQ(editor().y(), 0);
    // 300 less the paddings 10 and 20 is 270; 60 less a top of 0 and a bottom of 5 is 55.
    EXPECT_EQ(editor().width(), 270);
    EXPECT_EQ(editor().height(), 55);

    // The natural size is taken once; a larger skin later is stretched to it.
    auto larger = quad(500, 90);
    input->setBackgroundSkin(larger);
    frame();
    EXPECT_EQ(input->width(), 300);
    EXPECT_EQ(larger->width(), 300);
    EXPECT_EQ(larger->height(), 60);

    // An explicit side wins; the other still comes from the skin.
    input->setWidth(420);
    frame();
    EXPECT_EQ(input->width(), 420);
    // Still the first skin's height, not the larger one's own 90.
    EXPECT_EQ(input->height(), 60);
    EXPECT_EQ(larger->width(), 420);
    EXPECT_EQ(editor().width(), 390);
}

TEST_F(TextInputTest, ANewFactoryReplacesTheEditorWithTheSameTextPropertiesAndState)
{
    input->setText("abc");
    input->textEditorProperties()->set("color", 0xABCDEF);
    input->setPaddingLeft(4);
    input->setSize(200, 40);
    show();
    // This copy keeps the first editor alive after the input lets go of it, so that it can be
    // inspected and made to send events below.
    auto first = editors.back();
    input->setIsEnabled(false);
    frame();
    first->focusIn();
    EXPECT_TRUE(input->textEditorHasFocus());

    input->setTextEditorFactory(kit::core::KitControl::TextEditorFactory(
        [this] { return editors.emplace_back(base::make<EditorStandIn>()); }));
    frame();
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(input->textEditor(), editors.back());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->disposals, 1);
    // The new editor gets the text and the disabled state but no focus request, although the old
    // editor had the focus.
    EXPECT_EQ(editor().log, (Log{"text=abc", "enabled=0"}));
    EXPECT_EQ(editor().color(), 0xABCDEFu);
    EXPECT_EQ(editor().x(), 4);
    EXPECT_FALSE(input->textEditorHasFocus()) << "the focus went with the old editor";

    // Drops the focusIn relayed from the first editor, so anything found here later was sent after
    // the replacement.
    events.clear();
    first->type("stale");
    first->focusOut();
    EXPECT_TRUE(events.empty()) << "the old editor is no longer heard";
    EXPECT_EQ(input->text(), "abc");
}

TEST_F(TextInputTest, AFactoryThatMakesNothingLeavesRequestsWaiting)
{
    input->setTextEditorFactory(kit::core::KitControl::TextEditorFactory(
        [] { return std::shared_ptr<kit::core::ITextEditor>(); }));
    input->setText("ab");
    input->setFocus();
    input->selectRange(1);
    input->setSize(100, 30);
    show();
    EXPECT_EQ(input->textEditor(), nullptr);
    // With no editor to focus, the tap must leave nothing behind: the log below holds one plain
    // "focus", from setFocus(), and none with coordinates.
    tap(120, 110, 120, 110);
    input->setTextEditorFactory(kit::core::KitControl::TextEditorFactory(
        [this] { return editors.emplace_back(base::make<EditorStandIn>()); }));
    // The first editor is made here, so editor() may not be called before this frame.
    frame();
    EXPECT_EQ(editor().log, (Log{"text=ab", "focus", "select 1,1"}));
}

TEST_F(TextInputTest, AHoveringPointerShowsTheTextCursorUntilItLeaves)
{
    // Without this support hovering leaves the cursor alone, as the next test shows.
    platform::Mouse::setSupportsCursor(true);
    input->setSize(200, 40);
    show();
    touch(0, TouchPhase::HOVER, 150, 110);
    step();
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::IBEAM);
    touch(0, TouchPhase::HOVER, 400, 400);
    step();
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::AUTO);

    // Disabling restores it too, as does leaving the stage.
    touch(0, TouchPhase::HOVER, 150, 110);
    step();
    input->setIsEnabled(false);
    frame();
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::AUTO);
    input->setIsEnabled(true);
    touch(0, TouchPhase::HOVER, 151, 110);
    step();
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::IBEAM);
    input->removeFromParent();
    // No step or frame comes in between, so the removal itself has to restore the cursor.
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::AUTO);
}

TEST_F(TextInputTest, WithoutAPointerCursorHoveringChangesNothing)
{
    // A cursor other than the default, so that both a switch to the text cursor and a needless
    // restore to AUTO would be noticed.
    platform::Mouse::setCursor(platform::Mouse::HAND);
    input->setSize(200, 40);
    show();
    touch(0, TouchPhase::HOVER, 150, 110);
    step();
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::HAND);
}

} // namespace
