// The native text input headless: the stage gives it the focus when pressed and delivers the
// scripted typing, composition and keys; it draws its view port into bitmaps.
#include "platform/text/StageText.h"

#include "TextFixture.h"
#include "base/Error.h"
#include "platform/Event.h"
#include "platform/ManualLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Drives text inputs through a headless stage and compares the resulting text, focus, pixels and
// event order. Mouse, key, text and composition input is injected into the stage, which passes it
// to whatever holds the focus; listeners set up by the fixture append each event to one shared
// list. A test that compares the whole list therefore clears it after placing its input. The
// availability switch is shared by all tests, so teardown turns it back on.
struct StageTextTest : ManualLoop {
    std::shared_ptr<NativeStage> stage;
    std::vector<std::string> seen;

    void SetUp() override
    {
        ManualLoop::SetUp();
        stage = NativeStage::headless(640, 960, NativeStage::HeadlessGpu::Recording);
    }
    void TearDown() override
    {
        // The stage is let go while the loop set up by the base fixture is still there.
        stage.reset();
        StageText::setAvailable(true);
        ManualLoop::TearDown();
    }

    // An input on the stage over (100, 200, 300, 40), its events written down.
    std::shared_ptr<StageText> placed(bool multiline = false)
    {
        // Listeners go on before the stage and view port are set, so the "complete" fired by that
        // setup is written down as well. They capture the fixture and must not run after it is
        // gone.
        auto input = StageText::create(StageTextInitOptions(multiline));
        for (const char* type : {"change", "focusIn", "focusOut", "complete", "keyDown"}) {
            input->addEventListener(type, [this](Event& e) {
                std::string line = e.type();
                // Key events carry their code, as in "keyDown 8"; the others are just their type.
                if (auto* k = dynamic_cast<KeyboardEvent*>(&e))
                    line += " " + std::to_string(k->keyCode());
                seen.push_back(line);
            });
        }
        input->setStage(stage);
        input->setViewPort(base::Rectangle(100, 200, 300, 40));
        return input;
    }
    // Press and release at the same stage point; the press is what moves the focus.
    void tap(double x, double y)
    {
        stage->injectMouse(MouseEvent::MOUSE_DOWN, x, y);
        stage->injectMouse(MouseEvent::MOUSE_UP, x, y);
    }
    void key(uint32_t code) { stage->injectKey(KeyboardEvent::KEY_DOWN, code); }
};

using Seen = std::vector<std::string>;

TEST_F(StageTextTest, CompleteOnceItHasAStageAndANonEmptyViewPort)
{
    auto input = StageText::create();
    input->addEventListener("complete", [this](Event&) { seen.push_back("complete"); });
    // Zero width is accepted but counts as empty, so setting the stage next does not complete the
    // input. A negative width or no rectangle at all throws.
    input->setViewPort(base::Rectangle(0, 0, 0, 10));
    input->setStage(stage);
    EXPECT_TRUE(seen.empty()) << "an empty view port";
    input->setViewPort(base::Rectangle(0, 0, 10, 10));
    // A second usable view port must not fire "complete" again: the list below holds it once.
    input->setViewPort(base::Rectangle(5, 0, 10, 10));
    EXPECT_EQ(seen, Seen{"complete"});
    EXPECT_THROW(input->setViewPort(base::Rectangle(0, 0, -1, 10)), base::RangeError);
    EXPECT_THROW(input->setViewPort(std::nullopt), base::RangeError);
    EXPECT_EQ(input->viewPort().x, 5) << "a refused view port changes nothing";
}

TEST_F(StageTextTest, APressFocusesItAndTypingReachesIt)
{
    auto input = placed();
    input->setMaxChars(6);
    input->setRestrict("a-z\u4e00-\u9fa5");
    // Drops the "complete" recorded while the input was being placed.
    seen.clear();

    tap(50, 50);
    EXPECT_FALSE(input->hasFocus()) << "a press outside the view port";
    tap(150, 210);
    EXPECT_TRUE(input->hasFocus());
    stage->injectText("ninja");
    stage->injectComposition("zhe");
    EXPECT_EQ(input->text(), "ninja") << "the composition is not text yet";
    // Five units are taken and the limit is six, so only the first of these three characters fits.
    stage->injectText("者世界");
    EXPECT_EQ(input->text(), "ninja者") << "six code units at most";
    stage->injectText("X"); // refused by the restriction: no change
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(input->text(), "ninja");
    key(Keyboard::ENTER);
    EXPECT_EQ(input->text(), "ninja") << "single line: enter types nothing";
    stage->setFocus(stage);
    EXPECT_FALSE(input->hasFocus());
    stage->injectText("zz");
    EXPECT_EQ(input->text(), "ninja") << "typing without the focus goes nowhere";
    // One change per edit that altered the text: the commit of "ninja", the one character that
    // fitted, and the backspace. The composition, the refused X and enter add none, and each
    // keyDown comes before the change it causes.
    EXPECT_EQ(seen, (Seen{"focusIn", "change", "change", "keyDown 8", "change", "keyDown 13", "focusOut"}));
}

TEST_F(StageTextTest, KeysStayInTheInputAndAPreventedKeyDoesNotEdit)
{
    auto input = placed(true);
    std::vector<uint32_t> stageKeys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN,
                            [&](Event& e) { stageKeys.push_back(static_cast<KeyboardEvent&>(e).keyCode()); });
    input->assignFocus();
    stage->injectText("ab");
    key(Keyboard::ENTER);
    EXPECT_EQ(input->text(), "ab\n") << "multi-line: enter breaks the line";
    // Added only after enter has done its work, so just the backspace is prevented.
    input->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(stage->injectKey(KeyboardEvent::KEY_DOWN, Keyboard::BACKSPACE));
    EXPECT_EQ(input->text(), "ab\n");
    // Covers both keys, the one that edited and the one that was prevented: neither reached the
    // stage's own listener.
    EXPECT_TRUE(stageKeys.empty());
}

TEST_F(StageTextTest, ANotEditableOrHiddenInputTakesNoTyping)
{
    auto input = placed();
    input->setVisible(false);
    tap(150, 210);
    EXPECT_FALSE(input->hasFocus()) << "hidden";
    input->setVisible(true);
    input->setEditable(false);
    tap(150, 210);
    EXPECT_FALSE(input->hasFocus()) << "not editable";
    // Focus asked for directly, without a press, still does not let typing into an input that is
    // not editable.
    input->assignFocus();
    stage->injectText("x");
    EXPECT_EQ(input->text(), "");
}

TEST_F(StageTextTest, LeavingTheStageDropsTheFocus)
{
    auto input = placed();
    input->assignFocus();
    input->dispose();
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(stage->contains(input.get()));
    // The listeners are still called while the input is being disposed of.
    EXPECT_EQ(seen.back(), "focusOut");
}

TEST_F(StageTextTest, DrawsItsViewPortAndHidesPasswords)
{
    auto input = placed();
    input->setText("secret");
    input->setFontSize(20);
    input->setColor(0x336699);
    EXPECT_THROW(input->drawViewPortToBitmapData(nullptr), base::Error);
    // One pixel wider than the 300 x 40 view port is enough to be refused.
    BitmapData wide(301, 40, true, 0);
    EXPECT_THROW(input->drawViewPortToBitmapData(&wide), base::ArgumentError);

    BitmapData plain(300, 40, true, 0);
    input->drawViewPortToBitmapData(&plain);
    auto ink = texttest::inkBox(plain);
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->left, 10) << "start alignment";

    input->setDisplayAsPassword(true);
    BitmapData hidden(300, 40, true, 0);
    input->drawViewPortToBitmapData(&hidden);

    TextField stars;
    // Six stars for the six letters of "secret", with the same size, colour and box as the input,
    // so the two pictures can be compared pixel by pixel.
    texttest::fill(stars, "******", TextFormat(std::nullopt, 20.0, 0x336699u, false, false, false), 300, 40);
    BitmapData want(300, 40, true, 0);
    want.draw(stars);
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            differ += hidden.getPixel32(x, y) != want.getPixel32(x, y);
    EXPECT_EQ(differ, 0) << "a password draws as one star per character";
    EXPECT_TRUE(traces.empty());
}

TEST_F(StageTextTest, PasswordTypingNeverReachesTheTrace)
{
    auto input = placed();
    input->setDisplayAsPassword(true);
    input->assignFocus();
    // Composition, commit, an editing key and leaving the stage are all gone through. Searching
    // for "hunter" finds both strings, since "hunter2" begins with it.
    stage->injectComposition("hunter");
    stage->injectText("hunter2");
    key(Keyboard::BACKSPACE);
    input->setStage(nullptr);
    for (const auto& line : traces)
        EXPECT_EQ(line.find("hunter"), std::string::npos) << line;
}

TEST_F(StageTextTest, WithoutANativeInputCreateRefuses)
{
    // Teardown switches this back on; otherwise create would go on throwing in later tests.
    StageText::setAvailable(false);
    EXPECT_THROW(StageText::create(), base::Error);
}

TEST_F(StageTextTest, AClassicInputFieldOnTheStageTakesTypingToo)
{
    auto field = std::make_shared<TextField>();
    field->setType(TextField::INPUT);
    field->setX(10);
    field->setY(10);
    field->setWidth(200);
    field->setHeight(30);
    field->setMaxChars(3);
    field->setDefaultTextFormat(TextFormat(std::nullopt, 14.0, 0xFF0000u));
    field->setText("a");
    // Recolours only the existing "a"; size and font are left unset and so stay as they were.
    field->setTextFormat(TextFormat(std::nullopt, std::nullopt, 0x00FF00u), 0, 1);
    std::vector<std::string> events;
    for (const char* type : {"change", "focusIn", "keyDown"})
        field->addEventListener(type, [&](Event& e) { events.push_back(e.type()); });
    stage->addChild(field);

    tap(100, 20);
    EXPECT_EQ(stage->focus(), field);
    // The limit is three and one character is there, so "bc" goes in and "d" is dropped, all with
    // a single change event.
    stage->injectText("bcd");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->getTextFormat(0, 1).color(), 0x00FF00u) << "untouched characters keep their format";
    EXPECT_EQ(field->getTextFormat(1, 3).color(), 0xFF0000u) << "typed ones take the default";
    key(Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "change", "keyDown", "change"}));

    // The type changes after the field has been focused and typed into, so the earlier focus does
    // not keep it accepting text.
    field->setType(TextField::DYNAMIC);
    stage->injectText("z");
    EXPECT_EQ(field->text(), "ab") << "a dynamic field takes no typing";
}

} // namespace
