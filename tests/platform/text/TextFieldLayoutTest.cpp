// Laying text out: where characters land inside the 2-pixel gutter, wrapping, alignment, paragraph
// settings, character formats, hit testing and automatic sizing.
#include "TextFixture.h"

#include "base/Error.h"
#include "platform/text/FontCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using platform::FontCatalog;
using base::Rectangle;
using platform::TextField;
using platform::TextFormat;
using texttest::fill;
using texttest::label;

namespace {

Rectangle box(const TextField& f, int index)
{
    auto r = f.getCharBoundaries(index);
    EXPECT_TRUE(r.has_value()) << "no box for " << index;
    return r.value_or(Rectangle{});
}

} // namespace

TEST(TextFonts, GameFontNamesResolveToTheClientsOwnFonts)
{
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string wqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    struct Case {
        const char* family;
        bool bold, italic;
        char32_t sample;
        std::string file;
    };
    const Case cases[] = {
        {"Verdana", false, false, U'A', dejavu + "DejaVuSans.ttf"},
        {"verdana", false, false, U'A', dejavu + "DejaVuSans.ttf"},
        {"Verdana", true, false, U'A', dejavu + "DejaVuSans-Bold.ttf"},
        // No slanted faces are accepted, whatever else the machine has: italic is always slanted
        // from the upright face, so it measures the same everywhere.
        {"Verdana", false, true, U'A', dejavu + "DejaVuSans.ttf"},
        {"Verdana", false, false, U'忍', wqy},
        {"Arial", false, false, U'A', dejavu + "DejaVuSans.ttf"},
        {"宋体", false, false, U'A', dejavu + "DejaVuSans.ttf"},
        {"微软雅黑", false, false, U'者', wqy},
        {"Microsoft YaHei", true, false, U'者', wqy},
        {"黑体", false, false, U'者', wqy},
        {"_sans", false, false, U'x', dejavu + "DejaVuSans.ttf"},
        {"_serif", false, false, U'x', dejavu + "DejaVuSerif.ttf"},
        {"Times New Roman", false, false, U'x', dejavu + "DejaVuSerif.ttf"},
        {"_typewriter", false, false, U'x', dejavu + "DejaVuSansMono.ttf"},
        {"No Such Font", false, false, U'x', dejavu + "DejaVuSans.ttf"},
        {"No Such Font", false, false, U'界', wqy},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontCatalog::fileFor(c.family, c.bold, c.italic, c.sample), c.file)
            << c.family << (c.bold ? " bold" : "") << (c.italic ? " italic" : "") << " U+" << std::hex
            << uint32_t(c.sample);
    }
}

TEST(TextFieldLayout, MeasuresAreTheSameOnEveryMachine)
{
    // Pinned sizes of the game's labels: a change here means the fonts or their configuration
    // changed, and every label of the game moves.
    struct Case {
        const char* text;
        double size;
        double width, height;
    };
    for (Case c : {Case{"Hello", 12, 29, 15}, Case{"Ninja 忍者", 12, 58, 15}, Case{"忍者世界", 12, 48, 15},
                   Case{"A\nB", 12, 8, 30}}) {
        TextField f;
        fill(f, c.text, label(c.size));
        EXPECT_EQ(f.textWidth(), c.width) << c.text;
        EXPECT_EQ(f.textHeight(), c.height) << c.text;
    }
}

TEST(TextFieldLayout, TextStartsInsideTheGutter)
{
    // Left-aligned text begins at (2, 2); right-aligned ends 2 pixels from the right edge; centred
    // text is centred in the box.
    // (A character's box is as high as its own font's line: the line's top is the highest box.)
    TextField f;
    fill(f, "忍者 ninja", label(20, "left"), 200, 60);
    double top = 1e9;
    for (int i = 0; i < f.length(); ++i)
        top = std::min(top, box(f, i).y);
    EXPECT_EQ(box(f, 0).x, 2);
    EXPECT_EQ(top, 2);
    EXPECT_NEAR(box(f, 0).y, 2, 0.05);

    fill(f, "忍者 ninja", label(20, "right"), 200, 60);
    Rectangle last = box(f, f.length() - 1);
    EXPECT_NEAR(last.right(), 200 - 2, 0.01);
    EXPECT_NEAR(box(f, 0).x, 200 - 2 - f.textWidth(), 0.01);

    fill(f, "忍者 ninja", label(20, "center"), 200, 60);
    double mid = (box(f, 0).x + box(f, f.length() - 1).right()) / 2;
    EXPECT_NEAR(mid, 100, 0.5);

    // "start" and "end" align as left and right.
    fill(f, "abc", label(20, "end"), 200, 60);
    EXPECT_NEAR(box(f, 2).right(), 198, 0.01);
}

TEST(TextFieldLayout, MarginsAndIndentMoveTheText)
{
    TextField f;
    TextFormat fmt = label(16, "left");
    fmt.setLeftMargin(10.0);
    fmt.setIndent(5.0);
    // The first line of each paragraph is indented; a line made by wrapping is not.
    fill(f, "first line\nsecond line is long enough to wrap", fmt, 150, 100, true);
    EXPECT_EQ(box(f, 0).x, 2 + 10 + 5);
    EXPECT_EQ(box(f, 11).x, 2 + 10 + 5);
    int wrapped = f.getCharIndexAtPoint(2 + 10 + 1, box(f, 11).bottom() + 3);
    ASSERT_GT(wrapped, 11);
    EXPECT_EQ(box(f, wrapped).x, 2 + 10);

    TextFormat right = label(16, "right");
    right.setRightMargin(20.0);
    fill(f, "abc", right, 300, 100);
    EXPECT_NEAR(box(f, 2).right(), 300 - 2 - 20, 0.01);
}

TEST(TextFieldLayout, WordWrapKeepsLinesInsideTheBox)
{
    const std::string text = "The quick brown fox jumps over the lazy dog; 忍者们在月光下穿过古老的森林。";
    TextField f;
    fill(f, text, label(14), 120, 200, true);
    EXPECT_GT(f.numLines(), 2);
    EXPECT_LE(f.textWidth(), 120 - 4);
    for (int i = 0; i < f.length(); ++i)
        EXPECT_LE(box(f, i).right(), 120 - 2 + 0.01) << "character " << i;

    // Without wrap the same text is one line, wider than the box.
    fill(f, text, label(14), 120, 200, false);
    EXPECT_EQ(f.numLines(), 1);
    EXPECT_GT(f.textWidth(), 120);

    // A word longer than the line is broken inside.
    fill(f, "Supercalifragilisticexpialidocious", label(14), 60, 200, true);
    EXPECT_GT(f.numLines(), 1);
    EXPECT_LE(f.textWidth(), 60 - 4);
}

TEST(TextFieldLayout, LineBreaksAndLeading)
{
    for (const char* text : {"A\nB", "A\rB", "A\r\nB"}) {
        TextField f;
        fill(f, text, label(12));
        EXPECT_EQ(f.numLines(), 2) << text;
        EXPECT_EQ(f.textHeight(), 30) << text;
    }
    TextField f;
    TextFormat fmt = label(12);
    fmt.setLeading(10.0);
    fill(f, "A\nB\nC", fmt);
    EXPECT_EQ(f.textHeight(), 3 * 15 + 2 * 10); // leading between lines, not after the last
    EXPECT_EQ(box(f, 4).y, 2 + 2 * 25);

    // A negative leading pulls the lines together; far past the line height the text still
    // measures no less than nothing.
    fmt.setLeading(-5.0);
    fill(f, "A\nB\nC", fmt);
    EXPECT_EQ(f.textHeight(), 3 * 15 - 2 * 5);
    fmt.setLeading(-4000.0);
    fill(f, "A\nB\nC", fmt);
    EXPECT_EQ(f.textHeight(), 0);
}

TEST(TextFieldLayout, CharacterFormatsChangeTheMeasure)
{
    auto widthOf = [](const std::string& text, const TextFormat& fmt) {
        TextField f;
        fill(f, text, fmt);
        return f.textWidth();
    };
    TextFormat plain = label(24);
    TextFormat bold = plain;
    bold.setBold(true);
    EXPECT_GT(widthOf("Ninja", bold), widthOf("Ninja", plain));

    TextFormat spaced = plain;
    spaced.setLetterSpacing(3.0);
    EXPECT_EQ(widthOf("Ninja", spaced), widthOf("Ninja", plain) + 4 * 3); // between the five letters

    TextFormat kerned = plain;
    kerned.setKerning(true);
    EXPECT_LT(widthOf("AV", kerned), widthOf("AV", plain)); // the pair A, V has a kerning amount

    // Italic is slanted in place: the advance does not change.
    TextFormat italic = plain;
    italic.setItalic(true);
    EXPECT_EQ(widthOf("Ninja", italic), widthOf("Ninja", plain));
}

TEST(TextFieldLayout, SetTextFormatChangesOnlyItsRangeAndOnlyWhatItSets)
{
    TextField f;
    fill(f, "abcdef", label(12, "left", 0x112233));
    TextFormat big;
    big.setSize(30.0);
    f.setTextFormat(big, 2, 4);
    EXPECT_EQ(box(f, 1).height, 15);
    EXPECT_GT(box(f, 2).height, 30);
    EXPECT_GT(box(f, 3).height, 30);
    EXPECT_EQ(box(f, 4).height, box(f, 1).height);
    // The range's other properties are untouched.
    EXPECT_EQ(f.getTextFormat(2, 4).color(), 0x112233u);
    EXPECT_EQ(f.getTextFormat(2, 4).size(), 30.0);
    // Over a range of mixed sizes, the size is unset and the shared colour stays.
    TextFormat mixed = f.getTextFormat(0, 4);
    EXPECT_FALSE(mixed.size().has_value());
    EXPECT_EQ(mixed.color(), 0x112233u);
    // One character when the end is -1.
    f.setTextFormat(big, 0);
    EXPECT_EQ(f.getTextFormat(0).size(), 30.0);
    EXPECT_EQ(f.getTextFormat(1).size(), 12.0);

    // New text takes the default format again.
    f.setText("xyz");
    EXPECT_EQ(f.getTextFormat().size(), 12.0);
}

TEST(TextFieldLayout, FormatRangesOutsideTheTextAreRefused)
{
    TextField f;
    fill(f, "abc", label());
    struct Case {
        int begin, end;
    };
    for (Case c : {Case{-2, -1}, Case{3, -1}, Case{0, 4}, Case{2, 1}, Case{-1, 2}}) {
        EXPECT_THROW(f.setTextFormat(label(30), c.begin, c.end), base::RangeError) << c.begin << ", " << c.end;
        EXPECT_THROW(f.getTextFormat(c.begin, c.end), base::RangeError) << c.begin << ", " << c.end;
    }
    EXPECT_EQ(f.getTextFormat().size(), 12.0); // refused calls changed nothing
    EXPECT_NO_THROW(f.setTextFormat(label(30), 3, 3)); // an empty range at the end is allowed
}

TEST(TextFieldLayout, DefaultFormatTakesTheFieldsDefaultsForWhatItLeavesUnset)
{
    TextField f;
    TextFormat partial;
    partial.setColor(0xFF0000u);
    f.setDefaultTextFormat(partial);
    const TextFormat& d = f.defaultTextFormat();
    EXPECT_EQ(d.color(), 0xFF0000u);
    EXPECT_EQ(d.font(), "Times New Roman");
    EXPECT_EQ(d.size(), 12.0);
    EXPECT_EQ(d.align(), "left");
    EXPECT_EQ(d.bold(), false);
}

TEST(TextFieldLayout, CharacterUnderAPoint)
{
    TextField f;
    fill(f, "Ab 忍者\nxy", label(20, "center"), 200, 100);
    for (int i = 0; i < f.length(); ++i) {
        if (i == 5)
            continue; // the line break has no width
        Rectangle r = box(f, i);
        EXPECT_EQ(f.getCharIndexAtPoint(r.x + r.width / 2, r.y + r.height / 2), i) << "character " << i;
    }
    // Beside the centred text, above it, below it, and on an empty field: no character.
    Rectangle a = box(f, 0);
    EXPECT_EQ(f.getCharIndexAtPoint(a.x - 3, a.y + 5), -1);
    EXPECT_EQ(f.getCharIndexAtPoint(a.x + 2, 1), -1);
    EXPECT_EQ(f.getCharIndexAtPoint(a.x + 2, 2 + f.textHeight() + 1), -1);
    EXPECT_EQ(f.getCharIndexAtPoint(NAN, 5), -1);
    fill(f, "", label(20));
    EXPECT_EQ(f.getCharIndexAtPoint(3, 3), -1);
    EXPECT_FALSE(f.getCharBoundaries(0).has_value());
}

TEST(TextFieldLayout, IndexesCountUtf16Units)
{
    // U+20000 takes two code units; both have the character's box, and the next character is
    // index 3.
    TextField f;
    fill(f, "a\xF0\xA0\x80\x80" "b", label(20));
    EXPECT_EQ(f.length(), 4);
    Rectangle hi = box(f, 1), lo = box(f, 2), b = box(f, 3);
    EXPECT_EQ(hi.x, lo.x);
    EXPECT_EQ(hi.width, lo.width);
    EXPECT_EQ(b.x, hi.right());
    EXPECT_EQ(f.getCharIndexAtPoint(b.x + 1, b.y + 5), 3);
    EXPECT_EQ(f.getCharIndexAtPoint(hi.x + 1, hi.y + 5), 1);
    EXPECT_FALSE(f.getCharBoundaries(4).has_value());
    EXPECT_FALSE(f.getCharBoundaries(-1).has_value());

    // Bad UTF-8 and NUL characters lay out without harm.
    fill(f, std::string("x\xFF\xFEy\0z", 6), label(20));
    EXPECT_GT(f.textWidth(), 0);
    EXPECT_EQ(f.text().find('\xFF'), std::string::npos);
}

TEST(TextFieldLayout, AutoSizeFollowsTheText)
{
    struct Case {
        const char* mode;
        double x; // where the field ends up, from x = 100 and width 200
    };
    for (Case c : {Case{"left", 100}, Case{"center", 100 + (200 - 33) / 2.0}, Case{"right", 100 + 200 - 33}}) {
        TextField f;
        f.setX(100);
        fill(f, "Hello", label(12), 200, 100); // 29 wide, 15 high
        f.setAutoSize(c.mode);
        EXPECT_EQ(f.width(), 29 + 4) << c.mode;
        EXPECT_EQ(f.height(), 15 + 4) << c.mode;
        EXPECT_EQ(f.x(), c.x) << c.mode;
        // A position set after a change is kept as set.
        f.setText("Hello, ninja");
        f.setX(7);
        EXPECT_EQ(f.x(), 7) << c.mode;
    }
    // With word wrap only the height follows, for the fatal-error text's centred box.
    TextField f;
    f.setX(50);
    fill(f, "Fatal error: The application lost the device context!", label(12, "center"), 150, 10, true);
    f.setAutoSize("center");
    EXPECT_EQ(f.width(), 150);
    EXPECT_EQ(f.x(), 50);
    EXPECT_EQ(f.height(), f.textHeight() + 4);
    EXPECT_GT(f.numLines(), 1);

    EXPECT_THROW(f.setAutoSize("middle"), base::ArgumentError);
    EXPECT_EQ(f.autoSize(), "center");
}

TEST(TextFieldLayout, PasswordDisplayMeasuresStars)
{
    TextField secret, stars;
    fill(secret, "忍者abc", label(16));
    secret.setDisplayAsPassword(true);
    fill(stars, "*****", label(16));
    EXPECT_EQ(secret.textWidth(), stars.textWidth());
    EXPECT_EQ(secret.text(), "忍者abc");
}

TEST(TextFieldLayout, SettingsThatAreOnlyKept)
{
    TextField f;
    EXPECT_THROW(f.setType("output"), base::ArgumentError);
    EXPECT_THROW(f.setAntiAliasType("subpixel"), base::ArgumentError);
    f.setType(TextField::INPUT);
    f.setAntiAliasType("advanced");
    EXPECT_EQ(f.type(), "input");
    EXPECT_EQ(f.antiAliasType(), "advanced");
    fill(f, "abcdef", label());
    f.setSelection(5, 2);
    EXPECT_EQ(f.selectionBeginIndex(), 2);
    EXPECT_EQ(f.selectionEndIndex(), 5);
    f.setSelection(-4, 99);
    EXPECT_EQ(f.selectionBeginIndex(), 0);
    EXPECT_EQ(f.selectionEndIndex(), 6);
    f.setText("ab"); // a shorter text pulls the selection in
    EXPECT_EQ(f.selectionEndIndex(), 2);
    f.setMaxChars(-3);
    EXPECT_EQ(f.maxChars(), 0);
}

TEST(TextFormat, AlignmentsAreChecked)
{
    for (const char* a : {"left", "center", "right", "justify", "start", "end"})
        EXPECT_NO_THROW(TextFormat({}, {}, {}, {}, {}, {}, {}, {}, std::string(a))) << a;
    TextFormat f = label(12, "center");
    EXPECT_THROW(f.setAlign("middle"), base::ArgumentError);
    EXPECT_EQ(f.align(), "center");
    f.setAlign(std::nullopt);
    EXPECT_FALSE(f.align().has_value());
}
