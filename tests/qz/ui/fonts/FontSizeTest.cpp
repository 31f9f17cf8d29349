// The named font sizes on the screens the game runs on, and what an early or late scale does.
#include "qz/ui/fonts/FontSize.h"
#include "qz/common/Constants.h"
#include "qz/common/InterfaceLink.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "support/CommonServicesFixture.h"

#include <cstdint>

namespace {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

// Gives the tests a stage of a chosen size. The font sizes depend on the ratio worked out from it,
// so the two measures must be set before the ratio is refreshed.
class FontSizeTest : public CommonServicesTest {
protected:
    static void measure(std::int32_t width, std::int32_t height)
    {
        Constants::StageWidth = width;
        Constants::StageHeight = height;
        Constants::refreshRatioScreen();
    }
};

TEST_F(FontSizeTest, NamedSizesOnEachScreen)
{
    struct Screen {
        std::int32_t width, height;
        std::int32_t littleSmall, normal, h2, h1;
    };
    // The scale is the smaller of width / 640 and height / 960. It is applied before the fraction
    // is cut: 5 points give 22.63..., times 2.4 is 54.33, so 54, whereas cutting first would give
    // 52.
    const Screen screens[] = {
        {640, 960, 22, 27, 36, 45},    // scale 1
        {1536, 2304, 54, 65, 86, 108}, // 2.4
        {1536, 2048, 48, 57, 77, 96},  // min(2.4, 2.1333...)
        {750, 1334, 26, 31, 42, 53},   // 1.171875
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        // Named sizes keep their first value, so without the reset each later screen would still
        // report the sizes of 640 x 960.
        resetServices();
        measure(s.width, s.height);
        EXPECT_EQ(FontSize::LITTLE_SMALL(), s.littleSmall);
        EXPECT_EQ(FontSize::NORMAL(), s.normal);
        EXPECT_EQ(FontSize::H2(), s.h2);
        EXPECT_EQ(FontSize::H1(), s.h1);
        // The interface link gives the code below the interface the same sizes.
        qz::ui::common::InterfaceShellLink::install();
        auto& link = qz::common::InterfaceLink::current();
        EXPECT_EQ(link.normalFontSize(), s.normal);
        // 10 points are the size of H1: 10 * 326 / 72 = 45.27..., cut to 45 at scale 1.
        EXPECT_EQ(link.getFontSizeFromPC(10), s.h1);
    }
}

TEST_F(FontSizeTest, FractionsAreCutAndZeroPointsAreZero)
{
    measure(640, 960);
    EXPECT_EQ(FontSize::getFontSizeFromPC(0), 0);
    EXPECT_EQ(FontSize::getFontSizeFromPC(5), 22); // 22.63...
    // The plain conversion keeps its fraction and takes no screen scale.
    EXPECT_DOUBLE_EQ(FontSize::numberDesignDPITransPC(5), 5.0 * 326 * (1.0 / 72));
    EXPECT_EQ(FontSize::getFontSizeFromPC(-5), -22); // toward zero
}

TEST_F(FontSizeTest, AnEarlyReadKeepsNothingAndALateScaleChangesNothing)
{
    // Not measured yet: the scale is not a number.
    EXPECT_EQ(FontSize::LITTLE_SMALL(), 0);
    // Expecting 0 settles a case that a bare C++ cast from not-a-number to an integer leaves
    // undefined.
    EXPECT_EQ(FontSize::getFontSizeFromPC(5), 0);

    measure(640, 960);
    EXPECT_EQ(FontSize::LITTLE_SMALL(), 22) << "the early read was not kept";

    measure(1536, 2304);
    // The conversion by points is worked out anew on each call, so it follows the new scale at
    // once, unlike the named sizes.
    EXPECT_EQ(FontSize::getFontSizeFromPC(5), 54);
    EXPECT_EQ(FontSize::LITTLE_SMALL(), 22) << "a named size is fixed at its first read";
    EXPECT_EQ(FontSize::H1(), 108) << "one not read yet takes the scale of its first read";
}

} // namespace
