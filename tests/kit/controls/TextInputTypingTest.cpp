// The text input over the kit's native editor, typed into through the headless native stage: a
// tap opens the editor with the caret under the finger, typing and the enter key come back as the
// control's events, the back key ends editing, and the skins follow.
#include "kit/controls/TextInput.h"

#include "ButtonFixtures.h"
#include "engine/core/TouchProcessor.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PropertyProxy.h"
#include "text/EditorFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::events::TouchPhase;
using kit::controls::TextInput;
using kit::controls::text::StageTextTextEditor;
using platform::Keyboard;
using testing_buttons::quad;
using Log = std::vector<std::string>;

namespace {

class TextInputTyping : public editortest::EditorFixture {
protected:
    TextInputTyping() : processor(base::make<engine::core::TouchProcessor>(stage))
    {
        for (const char* type : {"change", "enter", "focusIn", "focusOut"})
            input->addEventListener(type, [this, type] { seen.emplace_back(type); });
        input->setBackgroundSkin(normal);
        input->setBackgroundFocusedSkin(focused);
        input->setPaddingLeft(10);
        input->setPaddingTop(5);
        input->textEditorProperties()->set("fontFamily", "Verdana");
        input->textEditorProperties()->set("fontSize", 20);
        input->setX(100);
        input->setY(200);
        stage->addChild(input);
        frame();
        frame(); // the native input reports it is ready
    }
    ~TextInputTyping() override { processor->dispose(); }

    void tap(double x, double y)
    {
        for (const char* phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
            processor->enqueue(0, phase, x, y);
            processor->advanceTime(1.0 / 60);
            frame();
        }
    }
    std::shared_ptr<StageTextTextEditor> editor() const
    {
        return std::dynamic_pointer_cast<StageTextTextEditor>(input->textEditor());
    }
    bool nativeFocused() const
    {
        return editor() && native->focus().get() == dynamic_cast<base::Object*>(editor()->nativeInput().get());
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::shared_ptr<TextInput> input = base::make<TextInput>();
    std::shared_ptr<testing_buttons::CountedQuad> normal = quad(300, 40, 0xFFFFFF);
    std::shared_ptr<testing_buttons::CountedQuad> focused = quad(300, 40, 0xFFFF00);
};

TEST_F(TextInputTyping, ATapOpensTheNativeInputAndTypingComesBackAsTheControlsText)
{
    ASSERT_TRUE(editor()) << "the kit's default editor";
    EXPECT_EQ(editor()->fontSize(), 20);
    EXPECT_EQ(editor()->x(), 10);
    EXPECT_EQ(editor()->nativeInput()->viewPort(), base::Rectangle(110, 205, 290, 35));
    EXPECT_FALSE(nativeFocused());

    tap(150, 220);
    EXPECT_TRUE(nativeFocused());
    frame();
    EXPECT_TRUE(focused->visible());
    EXPECT_FALSE(normal->visible());

    native->injectText("Ninja");
    native->injectComposition("ren");
    native->injectText("忍者");
    key(Keyboard::ENTER);
    EXPECT_EQ(input->text(), "Ninja忍者");
    key(Keyboard::BACK);
    EXPECT_FALSE(nativeFocused());
    frame();
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(focused->visible());
    EXPECT_EQ(seen, (Log{"focusIn", "change", "change", "enter", "focusOut"}));
}

TEST_F(TextInputTyping, TheCaretLandsWhereTheFingerWasLifted)
{
    input->setText("WWWW");
    frame();
    tap(100 + 10 + 250, 220); // past the text
    EXPECT_EQ(editor()->nativeInput()->selectionActiveIndex(), 4);
    key(Keyboard::BACK);
    tap(100 + 10 + 4, 220); // on the first half of the first letter
    EXPECT_EQ(editor()->nativeInput()->selectionActiveIndex(), 0);
    key(Keyboard::BACK);
    tap(100 + 5, 220); // in the left padding: before the text
    EXPECT_EQ(editor()->nativeInput()->selectionActiveIndex(), 0);
}

TEST_F(TextInputTyping, SettingTheTextAndSelectingReachTheNativeInput)
{
    // The text reaches the editor at validation; a selection asked for goes to the editor at once.
    input->setText("abcdef");
    frame();
    input->setFocus();
    input->selectRange(1, 4);
    frame();
    EXPECT_EQ(editor()->nativeInput()->text(), "abcdef");
    EXPECT_TRUE(nativeFocused());
    EXPECT_EQ(editor()->nativeInput()->selectionAnchorIndex(), 1);
    EXPECT_EQ(editor()->nativeInput()->selectionActiveIndex(), 4);
    seen.clear();
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(input->text(), "aef");
    EXPECT_EQ(seen, (Log{"change"}));
}

TEST_F(TextInputTyping, ADisabledInputCannotBeEditedAndDisposalTakesTheNativeInputAway)
{
    input->setIsEnabled(false);
    frame();
    EXPECT_FALSE(editor()->nativeInput()->editable());
    tap(150, 220);
    EXPECT_FALSE(nativeFocused());

    input->removeFromParent(true);
    EXPECT_TRUE(native->children().empty());
    EXPECT_EQ(normal->disposals, 1);
}

} // namespace
