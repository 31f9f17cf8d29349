// The text area over the scripted headless native text (the kit editor's fixture): its own
// class-wide editor factory, the multi-line editor's caret placement, focus and selection held
// until the native text is ready, the view port and snapshot at a content scale of 2, the keys,
// the range errors, the pointer cursor, and a picture of its unfocused and disabled looks.
//
// golden/text_area.png (320 x 260), on a dark grey ground (0x303030), must show two 280 x 100
// areas, 20 from the left: at the top, on a light grey skin, "第一行 first line" and under it
// "second line" in 20-pixel dark blue-grey type, inside the 8-unit left padding; at the bottom, on
// a mid-grey skin (disabled), "禁用 disabled area," and under it "wrapped onto two lines" in the
// same type: one text, wrapped at the area's width. Nothing is cut off at the left. Compared as the kit's text input
// picture: a pixel is off when red, green or blue differ by more than 24; at most 0.5 % may be.
// Rewrite with QZ_UPDATE_GOLDEN=1 and look at it before committing.
#include "qz/ui/components/TextArea.h"
#include "qz/ui/components/TextAreaTextEditor.h"

#include "base/Error.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "kit/controls/TextInput.h"
#include "kit/controls/text/EditorFixture.h"
#include "kit/core/PropertyProxy.h"
#include "platform/native/Mouse.h"
#include "qz/common/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using editortest::EditorFixture;
using engine::display::Image;
using kit::controls::text::StageTextTextEditor;
using platform::Keyboard;
using qz::ui::components::TextArea;
using qz::ui::components::TextAreaTextEditor;
using Seen = std::vector<std::string>;

std::shared_ptr<Image> solid(std::uint32_t argb)
{
    return base::make<Image>(engine::textures::Texture::fromColor(8, 8, argb, false, 1));
}

class TextAreaTest : public EditorFixture {
protected:
    ~TextAreaTest() override
    {
        platform::Mouse::reset();
        qz::common::Services::reset();
    }

    // An area of the given place and size in 20-pixel type, its events written down; on the
    // stage, after the frames that make its native text ready, when `show`.
    std::shared_ptr<TextArea> area(double x, double y, double width, double height, bool show = true)
    {
        auto a = base::make<TextArea>();
        for (const char* type : {"change", "enter", "focusIn", "focusOut"})
            a->addEventListener(type, [this, type] { seen.emplace_back(type); });
        auto props = a->textEditorProperties();
        props->set("fontFamily", "Verdana");
        props->set("fontSize", 20);
        props->set("color", 0x2B4C7E);
        a->setSize(width, height);
        a->setX(x);
        a->setY(y);
        if (show) {
            stage->addChild(a);
            frame();
            frame();
        }
        return a;
    }
    static TextAreaTextEditor& editorOf(const TextArea& a)
    {
        return dynamic_cast<TextAreaTextEditor&>(*a.textEditor());
    }
};

TEST_F(TextAreaTest, TextAreasTakeTheirEditorFromTheirOwnClassWideFactory)
{
    auto a = area(0, 0, 200, 80);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAreaTextEditor>(a->textEditor()));
    auto input = base::make<kit::controls::TextInput>();
    stage->addChild(input);
    frame();
    EXPECT_FALSE(std::dynamic_pointer_cast<TextAreaTextEditor>(input->textEditor())) << "the kit's stays its own";

    TextArea::setDefaultTextEditorFactory(kit::core::KitControl::TextEditorFactory(
        [] { return std::static_pointer_cast<kit::core::ITextEditor>(base::make<StageTextTextEditor>()); }));
    auto other = area(0, 100, 200, 80);
    EXPECT_FALSE(std::dynamic_pointer_cast<TextAreaTextEditor>(other->textEditor()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TextAreaTextEditor>(a->textEditor())) << "made before: kept";
}

TEST_F(TextAreaTest, TheEditorIsMultiLineAndItsLayoutPropertiesComeByName)
{
    auto a = area(0, 0, 300, 120);
    auto& editor = editorOf(*a);
    EXPECT_TRUE(editor.multiline());
    EXPECT_TRUE(editor.wordWrap());
    a->textEditorProperties()->set("wordWrap", false);
    a->textEditorProperties()->set("noSuchProperty", 1);
    frame();
    EXPECT_FALSE(editor.wordWrap());
    EXPECT_EQ(editor.fontSize(), 20);
    native->setFocus(nullptr);
    a->setFocus();
    native->injectText("one");
    key(Keyboard::ENTER);
    native->injectText("two");
    EXPECT_EQ(a->text(), "one\ntwo") << "the return key makes a new line";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "enter"), 1) << "and sends enter";
}

TEST_F(TextAreaTest, FocusAndSelectionAskedBeforeTheNativeTextIsReadyComeAfterItFocusFirst)
{
    auto a = area(0, 0, 200, 80, false);
    a->setText("abcdef");
    a->setFocus();
    a->selectRange(1, 2);
    stage->addChild(a);
    EXPECT_EQ(native->focus(), nullptr);
    frame();
    frame();
    auto input = editorOf(*a).nativeInput();
    EXPECT_EQ(native->focus().get(), dynamic_cast<base::Object*>(input.get()));
    EXPECT_EQ(input->selectionAnchorIndex(), 1) << "the selection after the focus's caret at the end";
    EXPECT_EQ(input->selectionActiveIndex(), 2);
    EXPECT_EQ(seen, (Seen{"change", "focusIn"}));
}

TEST_F(TextAreaTest, TheCaretGoesWhereThePointIsOnItsLine)
{
    auto a = area(0, 0, 300, 120);
    a->setText("WW\nWW");
    frame();
    auto& editor = editorOf(*a);
    auto input = editor.nativeInput();
    struct Case {
        const char* name;
        std::optional<base::Point> at;
        std::int32_t caret;
    };
    // 20-pixel "W"s are well over 10 pixels wide; the second line starts below 30.
    const Case cases[] = {
        {"no point: the end", std::nullopt, 5},
        {"x < 0: the start", base::Point(-3, 10), 0},
        {"left of the first W's middle", base::Point(4, 10), 0},
        {"right of the first W's middle", base::Point(17, 10), 1},
        {"second line, left of its first W's middle", base::Point(4, 34), 3},
        {"second line, right of it", base::Point(17, 34), 4},
        {"past the text: the end", base::Point(250, 10), 5},
        {"no character, inside the width: none", base::Point(10, 110), 1},
    };
    editor.setFocus(nullptr);
    for (const Case& c : cases) {
        native->setFocus(nullptr); // leaves the selection at (1, 1)
        EXPECT_EQ(input->selectionActiveIndex(), 1);
        editor.setFocus(c.at ? &*c.at : nullptr);
        EXPECT_EQ(input->selectionActiveIndex(), c.caret) << c.name;
        EXPECT_EQ(native->focus().get(), dynamic_cast<base::Object*>(input.get())) << c.name;
    }
}

TEST_F(TextAreaTest, AtContentScaleTwoTheViewPortAndTheSnapshotSitOnWholePixels)
{
    gpu->renderContext->setContentScaleFactor(2);
    auto a = area(10.4, 20.6, 100, 40);
    a->setText("ab");
    renderFrame();
    auto& editor = editorOf(*a);
    EXPECT_EQ(editor.nativeInput()->viewPort(), base::Rectangle(21, 41, 200, 80));
    ASSERT_TRUE(editor.snapshot());
    EXPECT_NEAR(editor.snapshot()->x(), -0.4, 1e-9);
    EXPECT_NEAR(editor.snapshot()->y(), 0.4, 1e-9);
}

TEST_F(TextAreaTest, KeysFocusOutAndRangeErrors)
{
    auto a = area(0, 0, 200, 80);
    a->setText("abc");
    frame();
    a->setFocus();
    auto input = editorOf(*a).nativeInput();
    EXPECT_TRUE(native->injectKey(platform::KeyboardEvent::KEY_DOWN, 13)) << "return passes";
    EXPECT_FALSE(native->injectKey(platform::KeyboardEvent::KEY_DOWN, 16777238)) << "the back key is cancelled";
    EXPECT_EQ(seen, (Seen{"change", "focusIn", "enter", "change", "focusOut"}));
    EXPECT_EQ(a->text(), "abc\n") << "a new line";
    EXPECT_EQ(input->selectionAnchorIndex(), 1);
    EXPECT_EQ(input->selectionActiveIndex(), 1) << "focus out leaves (1, 1)";

    try {
        a->selectRange(-1, 2);
        FAIL() << "no error";
    } catch (const base::RangeError& e) {
        EXPECT_STREQ(e.what(), "Expected start index >= 0. Received -1.");
    }
    EXPECT_THROW(a->selectRange(0, 5), base::RangeError);
    EXPECT_NO_THROW(a->selectRange(0, 4));
    EXPECT_NO_THROW(a->selectRange(3));
    EXPECT_EQ(input->selectionAnchorIndex(), 3);
    EXPECT_EQ(input->selectionActiveIndex(), 3) << "selectRange(3) selects from 3 to 3";
}

TEST_F(TextAreaTest, AnAreaDisposedWhileHoveredPutsTheCursorBack)
{
    platform::Mouse::setSupportsCursor(true);
    auto a = area(100, 100, 200, 80);
    auto processor = base::make<engine::core::TouchProcessor>(stage);
    processor->enqueue(0, engine::events::TouchPhase::HOVER, 150, 120);
    processor->advanceTime(1.0 / 60);
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::IBEAM);
    a->removeFromParent(true);
    EXPECT_EQ(platform::Mouse::cursor(), platform::Mouse::AUTO);
    processor->dispose();
}

TEST_F(TextAreaTest, UnfocusedAndDisabledLooks)
{
    std::string why;
    gpu.reset();
    gpu = testing_render::GpuSession::headless(why, 320, 260);
    QZ_NEED_HEADLESS(gpu, why);

    for (int i = 0; i < 2; ++i) {
        auto a = area(20, 20 + 120 * i, 280, 100, false);
        a->setBackgroundSkin(solid(0xFFE0E0E0));
        a->setBackgroundFocusedSkin(solid(0xFFFFF2B0));
        a->setBackgroundDisabledSkin(solid(0xFF808080));
        a->setPaddingLeft(8);
        a->setPaddingRight(8);
        a->setPaddingTop(6);
        a->setPaddingBottom(4);
        a->setText(i == 0 ? "第一行 first line\nsecond line" : "禁用 disabled area, wrapped onto two lines");
        a->setIsEnabled(i == 0);
        stage->addChild(a);
    }
    for (int i = 0; i < 3; ++i) frame();
    const platform::BitmapData shot = gpu->draw(*stage, 0x303030);
    testing_render::expectMatchesGolden(shot, "tests/qz/ui/components/golden/text_area.png", 24, 320L * 260 / 200);
}

} // namespace
