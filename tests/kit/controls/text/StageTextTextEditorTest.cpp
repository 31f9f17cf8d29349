// The text editor with a headless native input: scripted typing, deferred focus and selection,
// the view port following the editor, and the snapshot shown while the player is not editing.
//
// golden/editor_snapshot.png (300 x 40, transparent) must show "Ninja忍者a" in 20-pixel
// dark blue-grey (0x2B4C7E) type, DejaVu Sans for the Latin letters and WenQuanYi Micro Hei for
// the Chinese ones, left-aligned at the 2-pixel gutter, vertically near the top, nothing cut off.
// Both native inputs (the platform's and the classic-field stand-in) must draw it. Compared as
// the text engine's goldens are: each channel within 40, at most 1 % of the pixels off by more
// than 8 (alpha always, colour where both are at least half opaque). Rewrite it with
// QZ_UPDATE_GOLDEN=1 and look at it before committing.
#include "EditorFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "kit/controls/text/StageTextField.h"
#include "kit/core/KitControl.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace editortest;
using platform::Keyboard;
using Seen = std::vector<std::string>;

namespace {

// Plays a user's session against the editor on a headless native stage and checks three things
// together: the editor's text and events, the native input behind it, and the snapshot shown in
// its place. placed() gives an editor whose input is ready; tests then inject keys or text into
// the native stage and call frame() for validation or renderFrame() when the view port or snapshot
// must follow. Two tests run the same scripted session, one for each kind of native input, and
// compare the resulting bitmap with one stored picture through the helpers here.
std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares pixel by pixel and gathers the largest difference and the number of pixels that are
// off, so the verdict is on the whole picture. The fatal checks return from this helper, not from
// the test that called it, so call it last.
void expectMatchesGolden(const platform::BitmapData& got, const std::string& name)
{
    const std::string golden = std::string(QZ_SOURCE_DIR) + "/tests/kit/controls/text/golden/" + name;
    // In update mode the picture is written and the test is marked as skipped, so a rewrite does
    // not count as a pass.
    if (std::getenv("QZ_UPDATE_GOLDEN")) {
        platform::ImageCodec::writePng(got, golden);
        GTEST_SKIP() << "golden written: " << golden;
    }
    // A file that cannot be opened reads as no bytes, which the next check reports as missing.
    const std::vector<uint8_t> bytes = readFile(golden);
    ASSERT_FALSE(bytes.empty()) << "missing " << golden;
    const platform::BitmapData want = platform::ImageCodec::decodePng(bytes);
    ASSERT_EQ(want.width(), got.width());
    ASSERT_EQ(want.height(), got.height());
    int worst = 0, over = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const uint32_t g = got.getPixel32(x, y), w = want.getPixel32(x, y);
            // In a nearly transparent pixel the colour hardly shows, so colours are compared where
            // both pixels have an alpha of at least 128.
            const bool bothSolid = (g >> 24) >= 128 && (w >> 24) >= 128;
            int d = 0;
            // The shifts pick alpha, red, green and blue in turn out of the 32-bit pixel.
            for (int s : {24, 16, 8, 0}) {
                if (s != 24 && !bothSolid)
                    continue;
                d = std::max(d, std::abs(int((g >> s) & 0xFF) - int((w >> s) & 0xFF)));
            }
            // d is the largest difference among the pixel's channels, so a pixel counts at most
            // once in "over", however many of its channels are off.
            worst = std::max(worst, d);
            over += d > 8;
        }
    }
    EXPECT_LE(worst, 40);
    // For the 300 x 40 snapshot this allows 12000 / 100 = 120 pixels.
    EXPECT_LE(over, got.width() * got.height() / 100);
    // HasFailure() looks at the whole test so far, so an earlier failed check also leaves the
    // drawn picture in the temporary directory. A wrong size returns before this point and leaves
    // none.
    if (::testing::Test::HasFailure())
        platform::ImageCodec::writePng(got, std::filesystem::temp_directory_path() / name);
}

// Holds the session that both picture tests share, so each kind of native input goes through
// identical steps and has to end with the same text and events.
class StageTextTextEditorTest : public EditorFixture {
protected:
    // The whole scripted session of the player: focus by tap, ASCII and Chinese typing with an
    // input method, the restriction and the limit, enter, focus out. Returns the editor.
    std::shared_ptr<StageTextTextEditor> typeASession()
    {
        auto editor = placed(100, 200, 300, 40);
        auto input = editor->nativeInput();
        EXPECT_TRUE(input);
        EXPECT_EQ(input->stage(), native);
        EXPECT_EQ(input->viewPort(), base::Rectangle(100, 200, 300, 40));
        renderFrame();
        EXPECT_FALSE(input->visible()) << "no snapshot and no focus";

        // The text input control turns a tap on the editor into setFocus at the touch.
        const base::Point tap(5, 10);
        editor->setFocus(&tap);
        EXPECT_TRUE(native->focus());
        // The focus must be on an object inside the native stage, not on the stage itself.
        EXPECT_NE(native->focus(), native);
        renderFrame();
        EXPECT_TRUE(input->visible()) << "editing shows the native input";

        native->injectText("Ninja");
        native->injectComposition("renzhe");
        EXPECT_EQ(editor->text(), "Ninja") << "a composition is not text";
        // The committed text takes the place of the composition "renzhe", which leaves no trace in
        // the text.
        native->injectText("忍者");
        editor->setRestrict("A-Za-z\u4e00-\u9fa5");
        editor->setMaxChars(8);
        // The new restriction and limit reach the native input in this frame, before more text is
        // typed.
        renderFrame();
        // The text is seven code units long here. "1" is refused, "a" makes eight, and the last
        // two characters are cut by the limit; the restriction's range would let them in.
        native->injectText("1a界世");
        EXPECT_EQ(editor->text(), "Ninja忍者a") << "digits refused, cut at eight code units";
        key(Keyboard::ENTER);
        EXPECT_EQ(editor->text(), "Ninja忍者a");

        // Taking the focus away ends the editing, and the next rendered frame makes the snapshot.
        native->setFocus(nullptr);
        renderFrame();
        return editor;
    }
};

TEST_F(StageTextTextEditorTest, ScriptedTypingEndsInASnapshotThatMatchesTheGolden)
{
    auto editor = typeASession();
    // The three changes are "Ninja", the committed Chinese text and the last, partly refused
    // input. The composition sent none.
    EXPECT_EQ(seen, (Seen{"focusIn", "change", "change", "change", "enter", "focusOut"}));
    ASSERT_TRUE(editor->snapshot());
    EXPECT_TRUE(editor->snapshot()->visible());
    EXPECT_FALSE(editor->nativeInput()->visible()) << "the snapshot shows instead";
    EXPECT_EQ(editor->snapshot()->width(), 300);
    EXPECT_EQ(editor->snapshot()->height(), 40);
    ASSERT_TRUE(editor->snapshotBitmap());
    expectMatchesGolden(*editor->snapshotBitmap(), "editor_snapshot.png");
}

TEST_F(StageTextTextEditorTest, WithoutANativeInputTheClassicFieldStandsInAndDrawsTheSame)
{
    // Has to come before the editor is placed, since that is when it gets its native input. The
    // fixture's destructor switches the platform's input on again for later tests.
    platform::StageText::setAvailable(false);
    auto editor = typeASession();
    EXPECT_TRUE(std::dynamic_pointer_cast<kit::controls::text::StageTextField>(editor->nativeInput()));
    EXPECT_EQ(seen, (Seen{"focusIn", "change", "change", "change", "enter", "focusOut"}));
    ASSERT_TRUE(editor->snapshotBitmap());
    expectMatchesGolden(*editor->snapshotBitmap(), "editor_snapshot.png");
}

TEST_F(StageTextTextEditorTest, TheBackKeyEndsEditingAndIsPrevented)
{
    auto editor = placed(0, 0, 200, 40);
    // On the editor, a null point means focus without a touch position. On the native stage,
    // setFocus(nullptr) takes the focus away.
    editor->setFocus(nullptr);
    // False reports that a listener prevented the key's default action.
    EXPECT_FALSE(native->injectKey(platform::KeyboardEvent::KEY_DOWN, Keyboard::BACK));
    EXPECT_EQ(seen, (Seen{"focusIn", "focusOut"}));
}

TEST_F(StageTextTextEditorTest, FocusAndSelectionWaitForTheNativeInput)
{
    // Made by hand and not through placed(), because text, focus and selection must be asked for
    // before the editor is on a stage.
    auto editor = base::make<StageTextTextEditor>();
    editor->setSize(200, 40);
    editor->setText("abcdefg");
    editor->setFocus(nullptr);
    editor->selectRange(2, 5);
    stage->addChild(editor);
    EXPECT_EQ(native->focus(), nullptr) << "not ready before the first validation";
    frame();
    frame();
    auto input = editor->nativeInput();
    // The stage hands out its focus as a base object while the editor hands out its input through
    // another type, so the cast brings both to one pointer type for comparison.
    EXPECT_EQ(native->focus().get(), dynamic_cast<base::Object*>(input.get()));
    // The anchor is where the selection starts and the active index is where the caret stands, so
    // 2 and 5 select "cde".
    EXPECT_EQ(input->selectionAnchorIndex(), 2);
    EXPECT_EQ(input->selectionActiveIndex(), 5);
}

TEST_F(StageTextTextEditorTest, SetFocusPlacesTheCaretFromThePoint)
{
    auto editor = placed(0, 0, 300, 40);
    editor->setText("WWWW");
    frame();
    auto input = editor->nativeInput();
    struct Case {
        double x;
        int32_t caret;
    };
    // Verdana 20 maps to a font whose "W" is well over 10 pixels wide.
    for (const Case& c : {Case{-3, 0}, Case{250, 4}, Case{4, 0}, Case{17, 1}, Case{30, 1}}) {
        // Each case starts without focus, so the caret is placed by a new setFocus and not left
        // over from the case before.
        native->setFocus(nullptr);
        const base::Point p(c.x, 10);
        editor->setFocus(&p);
        EXPECT_EQ(input->selectionActiveIndex(), c.caret) << "x = " << c.x;
    }
}

TEST_F(StageTextTextEditorTest, TheViewPortFollowsTheEditorAtTheNextRender)
{
    auto parent = base::make<engine::display::Sprite>();
    stage->addChild(parent);
    auto editor = base::make<StageTextTextEditor>();
    editor->setSize(100.4, 20.5);
    editor->setX(10.5);
    parent->addChild(editor);
    // The fixture's native source reads this member when it is asked, so setting it before the
    // frame is enough.
    engineViewPort = base::Rectangle(7, 3, 640, 960);
    frame();
    auto input = editor->nativeInput();
    // x is 10.5 + 7 = 17.5, rounded to 18; the width 100.4 becomes 100 and the height 20.5 becomes
    // 21.
    EXPECT_EQ(input->viewPort(), base::Rectangle(18, 3, 100, 21)) << "offset by the engine's view port, rounded";
    // Moving the parent changes nothing on the editor itself, so the native input stays at 3 until
    // rendering works out the place again: 50 + 3 = 53.
    parent->setY(50);
    EXPECT_EQ(input->viewPort().y, 3);
    renderFrame();
    EXPECT_EQ(input->viewPort(), base::Rectangle(18, 53, 100, 21));
}

TEST_F(StageTextTextEditorTest, AtContentScaleTwoTheNativeSideIsInPixels)
{
    // The scale is set before the editor is placed, so its first view port is already in pixels:
    // 100 x 20 becomes 200 x 40.
    gpu->renderContext->setContentScaleFactor(2);
    auto editor = placed(0, 0, 100, 20);
    EXPECT_EQ(editor->nativeInput()->viewPort(), base::Rectangle(0, 0, 200, 40));
    editor->setText("ab");
    renderFrame();
    ASSERT_TRUE(editor->snapshot());
    // The bitmap is 200 pixels wide, and the texture's scale of 2 brings the snapshot back to 100
    // on the stage.
    EXPECT_EQ(editor->snapshot()->texture()->scale(), 2);
    EXPECT_EQ(editor->snapshot()->width(), 100);
    EXPECT_EQ(editor->snapshotBitmap()->width(), 200);
}

TEST_F(StageTextTextEditorTest, ASnapshotOfAnOddSizeIsRedrawnInPlace)
{
    // The view port is not a power of two, so the snapshot's GPU texture is larger than its
    // bitmap; refreshing it in place must upload the bitmap padded, not fail.
    engine::core::RenderContext::setHandleLostContext(true);
    // 150 and 30 lie between powers of two; the next ones up are 256 and 32.
    auto editor = placed(0, 0, 150, 30);
    editor->setText("one");
    renderFrame();
    ASSERT_TRUE(editor->snapshot());
    const auto texture = editor->snapshot()->texture();
    editor->setColor(0xFF0000);
    editor->setText("two");
    EXPECT_NO_THROW(renderFrame());
    EXPECT_EQ(editor->snapshot()->texture(), texture) << "same size: the texture is reused";
    bool red = false;
    const platform::BitmapData& b = *editor->snapshotBitmap();
    for (int y = 0; y < b.height() && !red; ++y)
        for (int x = 0; x < b.width() && !red; ++x)
            red = b.getPixel32(x, y) == 0xFFFF0000u;
    EXPECT_TRUE(red) << "the bitmap holds the new look";
}

TEST_F(StageTextTextEditorTest, EmptyTextShowsNoSnapshotAndStylesWaitForFocusOut)
{
    auto editor = placed(0, 0, 200, 40);
    editor->setText("hi");
    renderFrame();
    ASSERT_TRUE(editor->snapshot());
    // Copies the pixels, as the editor may redraw the same bitmap later. At scale 1 the bitmap is
    // exactly 200 x 40.
    auto bitmapBefore = std::vector<uint32_t>(editor->snapshotBitmap()->pixels(),
                                              editor->snapshotBitmap()->pixels() + 200 * 40);
    editor->setFocus(nullptr);
    editor->setFontSize(30);
    renderFrame();
    EXPECT_EQ(editor->nativeInput()->fontSize(), 30) << "the native input follows while editing";
    EXPECT_TRUE(std::equal(bitmapBefore.begin(), bitmapBefore.end(), editor->snapshotBitmap()->pixels()))
        << "the snapshot waits for the focus to go";
    // One key for each letter of "hi", so the text is empty when the focus goes.
    key(Keyboard::BACKSPACE);
    key(Keyboard::BACKSPACE);
    native->setFocus(nullptr);
    renderFrame();
    EXPECT_EQ(editor->text(), "");
    EXPECT_FALSE(editor->snapshot()->visible());
    EXPECT_TRUE(editor->nativeInput()->visible()) << "empty: the native input stays shown";
}

TEST_F(StageTextTextEditorTest, TheNativeInputFollowsTheEnabledState)
{
    auto editor = placed(0, 0, 200, 40);
    editor->setEditable(false);
    frame();
    EXPECT_FALSE(editor->nativeInput()->editable());
    editor->setIsEnabled(false);
    frame();
    EXPECT_FALSE(editor->nativeInput()->editable());
    // The editor was made not editable at the start and that was not undone, yet enabling it makes
    // the native input editable again.
    editor->setIsEnabled(true);
    frame();
    EXPECT_TRUE(editor->nativeInput()->editable()) << "the state validation has the last word";
}

TEST_F(StageTextTextEditorTest, LeavingTheStageDropsTheNativeInputAndComingBackMakesAFreshOne)
{
    auto editor = placed(0, 0, 200, 40);
    // Holding on to the first input lets the test ask for its stage after the removal, and keeps
    // its address from being reused by the fresh one compared below.
    auto first = editor->nativeInput();
    EXPECT_EQ(native->children().size(), 2u) << "the native input and the measuring field";
    stage->removeChild(editor);
    EXPECT_EQ(editor->nativeInput(), nullptr);
    EXPECT_TRUE(native->children().empty());
    EXPECT_EQ(first->stage(), nullptr);

    // Asked for while off the stage; the request is kept for the input that the return creates.
    editor->setFocus(nullptr);
    stage->addChild(editor);
    EXPECT_NE(editor->nativeInput(), first);
    EXPECT_EQ(native->focus(), nullptr) << "waits for the fresh input's complete";
    frame();
    frame();
    EXPECT_EQ(native->focus().get(), dynamic_cast<base::Object*>(editor->nativeInput().get()));

    // The argument also disposes the editor, and that has to clear the native stage too, including
    // the measuring field.
    editor->removeFromParent(true);
    EXPECT_TRUE(native->children().empty());
}

TEST_F(StageTextTextEditorTest, TextChangesOnlyWhenDifferent)
{
    // This editor is not put on a stage, so "change" comes from the text property itself, without
    // a native input.
    auto editor = base::make<StageTextTextEditor>();
    editor->addEventListener("change", [this] { seen.emplace_back("change"); });
    editor->setText("");
    editor->setText("a");
    editor->setText("a");
    editor->setText("");
    // The text starts empty, so the first call changes nothing and neither does the second "a".
    // Just the steps to "a" and back to "" count.
    EXPECT_EQ(seen, (Seen{"change", "change"}));
}

TEST_F(StageTextTextEditorTest, TheKitsDefaultEditorIsThisOne)
{
    const auto& factory = kit::core::KitControl::defaultTextEditorFactory();
    // A fatal check, because calling an empty factory on the next line would throw.
    ASSERT_TRUE(factory);
    EXPECT_TRUE(std::dynamic_pointer_cast<StageTextTextEditor>(factory()));
}

} // namespace
