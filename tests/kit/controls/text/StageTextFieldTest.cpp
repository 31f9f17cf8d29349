// The native input's stand-in over the classic text field: its options, the format properties,
// placement with "complete", drawing and the events passed on from the field.
#include "kit/controls/text/StageTextField.h"

#include "base/Error.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kit::controls::text::StageTextField;
using platform::Event;

namespace {

class StageTextFieldTest : public ::testing::Test {
protected:
    StageTextFieldTest()
    {
        // The manual clock goes in before the native stage is made, and the destructor goes the
        // other way round: the stage is let go while the test's loop is still in place.
        platform::Loop::reset(std::make_shared<platform::ManualClock>());
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    }
    ~StageTextFieldTest() override
    {
        native.reset();
        platform::Loop::reset();
    }

    // The listeners write into the fixture's list, so tests that care only about later events
    // clear it first.
    std::shared_ptr<StageTextField> watched(const base::Value& options = nullptr)
    {
        auto field = base::make<StageTextField>(options);
        for (const char* type : {"change", "focusIn", "focusOut", "keyDown", "complete"})
            field->addEventListener(type, [this](Event& e) { seen.push_back(e.type()); });
        return field;
    }

    std::shared_ptr<platform::NativeStage> native;
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(StageTextFieldTest, MultiLineOnlyWithAnOwnTrueMultilineOption)
{
    struct Case {
        base::Value options;
        bool multiline;
    };
    // The number 1 does not count as true here: the option has to be the boolean itself.
    const Case cases[] = {
        {nullptr, false},
        {base::Value::object(), false},
        {base::Value::object({{"multiline", false}}), false},
        {base::Value::object({{"multiline", 1}}), false},
        {base::Value::object({{"multiline", true}}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::make<StageTextField>(c.options)->multiline(), c.multiline);
}

TEST_F(StageTextFieldTest, FormatPropertiesApplyToAllTheText)
{
    auto field = watched();
    field->setText("abc");
    const auto& tf = *field->textField();
    EXPECT_EQ(field->fontSize(), 11);
    EXPECT_EQ(field->fontWeight(), "normal");

    field->setFontWeight("bold");
    // The range 0 to 3 covers all of "abc", the text already there. The default format is checked
    // too, as it governs text added later.
    EXPECT_EQ(tf.getTextFormat(0, 3).bold(), true);
    EXPECT_EQ(tf.defaultTextFormat().bold(), true);
    field->setFontPosture("oblique"); // not "italic": the posture stays normal
    EXPECT_EQ(field->fontPosture(), "normal");
    field->setColor(0x123456);
    field->setFontSize(18);
    EXPECT_EQ(tf.getTextFormat(0, 3).color(), 0x123456u);
    EXPECT_EQ(tf.getTextFormat(0, 3).size(), 18.0);

    field->setTextAlign("end");
    // The field keeps the name it was given, "end", while the inner text field gets its own word
    // for it, "right".
    EXPECT_EQ(field->textAlign(), "end");
    EXPECT_EQ(tf.getTextFormat(0, 3).align(), "right");
    field->setTextAlign("center");
    EXPECT_EQ(tf.getTextFormat(0, 3).align(), "center");
    EXPECT_THROW(field->setTextAlign("sideways"), base::ArgumentError);
    EXPECT_EQ(field->textAlign(), "center") << "a refused alignment changes nothing";

    field->setEditable(false);
    EXPECT_EQ(tf.type(), "dynamic");
    EXPECT_FALSE(field->editable());

    field->setSoftKeyboardType("number");
    EXPECT_EQ(field->softKeyboardType(), "number");
    // Neither setting the text nor changing a format, the type or the keyboard sends an event;
    // "change" is left to typing.
    EXPECT_TRUE(seen.empty());
}

TEST_F(StageTextFieldTest, CompleteWhenOnAStageWithANonEmptyViewPortEachTime)
{
    auto field = watched();
    field->setViewPort(base::Rectangle(10, 20, 0, 30));
    // The stage is there but the view port has no width, so "complete" has to wait for the next
    // view port.
    field->setStage(native);
    EXPECT_TRUE(seen.empty()) << "width 0";
    field->setViewPort(base::Rectangle(10, 20, 100, 30));
    field->setViewPort(base::Rectangle(10, 25, 100, 30));
    // One event for each view port set while on the stage, even when just y moved from 20 to 25.
    EXPECT_EQ(seen, (Seen{"complete", "complete"}));
    EXPECT_EQ(field->textField()->y(), 25);
    EXPECT_THROW(field->setViewPort(base::Rectangle(0, 0, -1, 5)), base::RangeError);
    EXPECT_THROW(field->setViewPort(std::nullopt), base::RangeError);
    // Both refused calls, a negative width and no rectangle at all, leave the last good view port
    // in place.
    EXPECT_EQ(field->viewPort(), base::Rectangle(10, 25, 100, 30));

    field->setStage(native); // the same stage: nothing
    EXPECT_EQ(seen.size(), 2u);
    // Disposing also takes the field off the native stage, which is left without children.
    field->dispose();
    EXPECT_EQ(field->stage(), nullptr);
    EXPECT_TRUE(native->children().empty());
}

TEST_F(StageTextFieldTest, TypingGoesThroughTheFieldAndItsEventsComeFromHere)
{
    auto field = watched();
    field->setStage(native);
    field->setViewPort(base::Rectangle(0, 0, 200, 30));
    field->setRestrict("0-9");
    field->setMaxChars(4);
    field->setSoftKeyboardType("number");
    // Drops the "complete" that setting the view port sent, so the list starts with the focus.
    seen.clear();
    field->assignFocus();
    native->injectText("12a345");
    // The restriction removes "a", leaving "12345", and the limit of four then cuts the 5. The
    // whole injected string makes one "change".
    EXPECT_EQ(field->text(), "1234");
    native->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "123");

    // A prevented key does not edit the field.
    field->addEventListener("keyDown", [](Event& e) { e.preventDefault(); });
    native->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACKSPACE);
    EXPECT_EQ(field->text(), "123");
    native->setFocus(nullptr);
    // "keyDown" comes before the "change" it leads to, which is what lets a listener stop the
    // edit. The second "keyDown" has no "change" after it.
    EXPECT_EQ(seen, (Seen{"focusIn", "change", "keyDown", "change", "keyDown", "focusOut"}));
}

TEST_F(StageTextFieldTest, DrawsExactlyTheViewPort)
{
    auto field = watched();
    field->setViewPort(base::Rectangle(50, 50, 120, 24));
    field->setText("text");
    EXPECT_THROW(field->drawViewPortToBitmapData(nullptr), base::Error);
    // One pixel too wide is refused: the bitmap must have the view port's exact size.
    platform::BitmapData wider(121, 24, true, 0);
    EXPECT_THROW(field->drawViewPortToBitmapData(&wider), base::ArgumentError);
    platform::BitmapData fits(120, 24, true, 0);
    field->drawViewPortToBitmapData(&fits);
    bool ink = false;
    // Looks at the first 20 columns for a pixel with any alpha. The bitmap starts transparent, and
    // text drawn at the view port's x of 50 would miss these columns.
    for (int y = 0; y < 24 && !ink; ++y)
        for (int x = 0; x < 20 && !ink; ++x)
            ink = (fits.getPixel32(x, y) >> 24) != 0;
    EXPECT_TRUE(ink) << "drawn from the bitmap's origin, not at the view port's place";
}

} // namespace
