// The common builders (numbers of digit images, atlas buttons, item and currency cells, the radio)
// and the three checks of the account forms, read as the runtime's strings.
#include "qz/ui/common/QZCommonUI.h"

#include "base/Error.h"
#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/Radio.h"
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/components/QZButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::display::DisplayObject;
using engine::textures::TextureAtlas;
using qz::common::Constants;
using qz::ui::common::QZCommonUI;
using qz::ui::components::QZKitControl;

// Both form checks and the password score run here without a stage or a fixture, so a failure
// points at the text handling alone. Each row prints its own text when it fails, which is why the
// tables can be long.
TEST(QZCommonUIChecks, MobileMailAndPasswordAsTheFormsReadThem)
{
    // One mobile number and the verdict expected of it.
    struct Mobile {
        std::string text;
        bool ok;
    };
    // One leading zero is allowed, two are not. The refused rows each break one thing: the
    // openings 149 and 179, ten digits, twelve digits, a space inside, a trailing newline (which
    // an end anchor can let through in some expression engines) and a full-width 8, which looks
    // like a digit but is three bytes in UTF-8.
    for (const Mobile& c : {Mobile{"13912345678", true}, Mobile{"013912345678", true}, Mobile{"15012345678", true},
                            Mobile{"18812345678", true}, Mobile{"14912345678", false}, Mobile{"17912345678", false},
                            Mobile{"1391234567", false}, Mobile{"139123456789", false}, Mobile{"139 12345678", false},
                            Mobile{"0013912345678", false}, Mobile{"13912345678\n", false}, Mobile{"", false},
                            Mobile{"1391234567８", false}}) {
        EXPECT_EQ(QZCommonUI::validateMobile(c.text), c.ok) << c.text;
    }

    struct Mail {
        std::string text;
        bool ok;
    };
    for (const Mail& c : {Mail{"a.b@x.y.com", true}, Mail{"write to a@b.cn today", true}, Mail{"ab.com", false},
                          Mail{"a@bcom", false}, Mail{"a-b+c@d-e.f", true}, Mail{"邮箱a@b.cn", true},
                          Mail{"a@b.", false}, Mail{"@b.cn", false}, Mail{"", false}}) {
        EXPECT_EQ(QZCommonUI::validateMail(c.text), c.ok) << c.text;
    }
    // The bound counts code units: 254 pass, 255 fail, whatever the bytes.
    const std::string address = "a@b.cn";
    EXPECT_TRUE(QZCommonUI::validateMail(std::string(248, 'x') + address));
    EXPECT_FALSE(QZCommonUI::validateMail(std::string(249, 'x') + address));
    std::string chinese, faces;
    for (int i = 0; i < 248; ++i) chinese += "字"; // three bytes, one unit each
    for (int i = 0; i < 124; ++i) faces += "😀";    // four bytes, two units each
    // 248 units and the address's 6 make 254, although the text is 750 bytes long, so a bound on
    // bytes would refuse it.
    EXPECT_TRUE(QZCommonUI::validateMail(chinese + address));
    EXPECT_FALSE(QZCommonUI::validateMail(chinese + "字" + address));
    // 124 faces at two units each are 248 units, again 254 with the address. A count of whole
    // characters would see only 130 here and would also pass the 131 characters of the next line,
    // which must fail.
    EXPECT_TRUE(QZCommonUI::validateMail(faces + address));
    EXPECT_FALSE(QZCommonUI::validateMail(faces + "x" + address));

    // One password and the strength score expected of it.
    struct Password {
        std::string text;
        std::uint32_t score;
    };
    // The rows pin steps of the score: a fifth underscore lifts 5 to 10, and "!" after "abc12"
    // lifts 32 to 43. Mixing kinds of characters can outweigh length, as "aB1!" scores 50 with
    // four characters and "1234567" only 30 with seven. The last row ends in a byte that is not
    // valid UTF-8, so malformed text must still get a score.
    for (const Password& c : {Password{"", 0}, Password{"abcd", 15}, Password{"____", 5}, Password{"_____", 10},
                              Password{"abcdEFGH123", 67}, Password{"Abcdefg1234!!", 95}, Password{"abc12", 32},
                              Password{"abc12!", 43}, Password{"aB1!", 50}, Password{"1234567", 30},
                              Password{"密码", 30}, Password{"😀", 30}, Password{"abcd\xff", 30}}) {
        EXPECT_EQ(QZCommonUI::getPasswordCounter(c.text), c.score) << c.text;
    }
}

TEST(QZCommonUIChecks, LongTextsTheMailExpressionBacktracksOverFail)
{
    // Runs at the bound that almost make an address (how long they take is the fuzz target's).
    const std::vector<std::string> texts = {std::string(254, 'a'), "a@" + std::string(252, 'a'),
                                            std::string(126, 'a') + "@" + std::string(127, 'a'),
                                            [] {
                                                // Dots only before the @: 126 pairs make 252
                                                // characters, and the closing "@a" makes 254.
                                                std::string t;
                                                while (t.size() < 252) t += "a.";
                                                return t + "@a";
                                            }(),
                                            [] {
                                                // Dashes where the dot should be after the @. The
                                                // loop starts from two characters and stops at
                                                // exactly 252.
                                                std::string t = "a@";
                                                while (t.size() < 252) t += "a-";
                                                return t;
                                            }()};
    for (const auto& text : texts) EXPECT_FALSE(QZCommonUI::validateMail(text)) << text;
}

// Fixture for the builders that need textures. Checks on positions rely on the scale of 2 set
// here, so another screen size would change the expected numbers.
class QZCommonUITest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(1280, 1920); // s = 2
    }

    // An atlas of the given regions side by side, 20 high.
    static std::shared_ptr<TextureAtlas> fixtureAtlas(const std::vector<std::pair<std::string, double>>& widths)
    {
        // The regions must fit in the 512 wide texture together; nothing here checks the sum.
        auto atlas = base::make<TextureAtlas>(engine::textures::Texture::empty(512, 64));
        double x = 0;
        for (const auto& [name, width] : widths) {
            // Each region starts where the one before it ended: widths 10, 20 and 11 start at 0,
            // 10 and 30.
            atlas->addRegion(name, base::Rectangle{x, 0, width, 20});
            x += width;
        }
        return atlas;
    }

    // The cell's images (the static batch it leaves empty comes first).
    static std::vector<const DisplayObject*> images(const engine::display::DisplayObjectContainer& cell)
    {
        // The pointers are borrowed from the cell, so the cell has to outlive the list. They come
        // in child order, bottom image first.
        std::vector<const DisplayObject*> out;
        for (int i = 0; i < cell.numChildren(); ++i) {
            if (dynamic_cast<const engine::display::Image*>(cell.getChildAt(i).get()))
                out.push_back(cell.getChildAt(i).get());
        }
        return out;
    }
};

TEST_F(QZCommonUITest, NumbersAreRowsOfDigitImages)
{
    // The widths all differ, so a digit placed by the wrong region's width lands at a visibly
    // wrong x. "P7" is left out for the gap case below, and "0" has no prefix.
    const auto atlas = fixtureAtlas({{"P-", 10}, {"P0", 20}, {"P1", 11}, {"P5", 15}, {"0", 30}});

    const auto minus = QZCommonUI::getNumberImage(-15, atlas, "P");
    ASSERT_EQ(minus->numChildren(), 3);
    const std::vector<std::string> asked = {"P-", "P1", "P5"};
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        const auto image = minus->getChildAt(i);
        EXPECT_EQ(regionOf(image.get(), atlas), asked[i]);
        EXPECT_DOUBLE_EQ(image->x(), x) << asked[i];
        EXPECT_DOUBLE_EQ(image->scaleX(), 2);
        // width() already includes the image's scale, while the gap of 3 is in design units and is
        // doubled here. The images therefore start at 0, 20 + 6 = 26 and 26 + 22 + 6 = 54.
        x += image->width() + 3 * 2;
    }
    // The same 54 worked out from the region widths alone, so that a wrong width() can't hide in
    // the running sum above.
    EXPECT_DOUBLE_EQ(minus->getChildAt(2)->x(), 2 * (10 + 3 + 11 + 3));

    // Zero has to give one digit; a loop that divides until nothing is left would give an empty
    // row.
    const auto zero = QZCommonUI::getNumberImage(0, atlas, "P");
    ASSERT_EQ(zero->numChildren(), 1);
    EXPECT_EQ(regionOf(zero->getChildAt(0).get(), atlas), "P0");
    EXPECT_EQ(regionOf(QZCommonUI::getNumberImage(0, atlas)->getChildAt(0).get(), atlas), "0") << "no prefix";

    // A digit the atlas lacks shows its stand-in in its place, traced; the next one follows it.
    const auto gap = QZCommonUI::getNumberImage(175, atlas, "P");
    ASSERT_EQ(gap->numChildren(), 3);
    EXPECT_EQ(regionOf(gap->getChildAt(1).get(), atlas), "?");
    EXPECT_EQ(regionOf(gap->getChildAt(2).get(), atlas), "P5");
    EXPECT_DOUBLE_EQ(gap->getChildAt(2)->x(), gap->getChildAt(1)->x() + gap->getChildAt(1)->width() + 2 * 3);
    EXPECT_TRUE(traced("no region \"P7\""));
}

TEST_F(QZCommonUITest, ButtonsTakeOnlyTheImagesNamed)
{
    const auto atlas = fixtureAtlas({{"up", 40}, {"down", 40}, {"icon", 10}, {"icon_down", 10}});
    // With only the first name given, the other three parts must stay null rather than fall back
    // to the "up" image.
    const auto plain = QZCommonUI::getButton(atlas, "up");
    EXPECT_EQ(regionOf(plain->defaultSkin().get(), atlas), "up");
    EXPECT_DOUBLE_EQ(plain->defaultSkin()->scaleX(), 2) << "the button scales its skins to the screen";
    EXPECT_FALSE(plain->downSkin());
    EXPECT_FALSE(plain->defaultIcon());
    EXPECT_FALSE(plain->downIcon());

    const auto full = QZCommonUI::getButton(atlas, "up", "down", "icon", "icon_down");
    EXPECT_EQ(regionOf(full->downSkin().get(), atlas), "down");
    EXPECT_EQ(regionOf(full->defaultIcon().get(), atlas), "icon");
    EXPECT_EQ(regionOf(full->downIcon().get(), atlas), "icon_down");
}

TEST_F(QZCommonUITest, CurrencyCellsDifferOnlyInTheirPicture)
{
    // The atlas has to be in the storage before the holder that asks for it goes on the stage;
    // settle() then lets the load finish, so that getAtlas can give it.
    putContentAtlas(tmp / "storage", "ui_icon");
    const auto holder = onStage("icons", {"ui_icon"});
    settle();
    const auto icons = holder->getAtlas("ui_icon");
    ASSERT_TRUE(icons);
    // This check needs the shared icon atlas unset, so it must stay ahead of the assignment below.
    EXPECT_THROW(QZCommonUI::getYuanBaoCell(), base::ArgumentError) << "before the interface root has the atlas";
    qz::ui::GameUI::atlas_icon() = icons;

    using Maker = std::function<std::shared_ptr<QZKitControl>()>;
    // Each maker is paired with the one region name that should set its cell apart; the frame and
    // the background are expected to be the same for all seven.
    const std::vector<std::pair<Maker, std::string>> cells = {
        {QZCommonUI::getYuanBaoCell, "yuanbao"},      {QZCommonUI::getYuanBaoCellLittle, "yuanbao_l"},
        {QZCommonUI::getYuanBaoCellBig, "yuanbao_b"}, {QZCommonUI::getYuanBaoCellLarge, "yuanbao_la"},
        {QZCommonUI::getYinBiCell, "yinbi"},          {QZCommonUI::getYinBiCellSmall, "yinbi_s"},
        {QZCommonUI::getYinBiCellBig, "yinbi_b"}};
    for (const auto& [make, picture] : cells) {
        SCOPED_TRACE(picture);
        // Held by name for the whole turn, because the list made from it keeps plain pointers to
        // its children.
        const auto cell = make();
        const auto shown = images(*cell);
        // An assertion that stops the test, since the loop below reads three entries.
        ASSERT_EQ(shown.size(), 3u) << "the images are the cell's own children, frame at the bottom";
        const std::string names[] = {"head_5", "icon_item", picture};
        const double place[] = {0, 4, 4}; // design units (0, 0), (2, 2), (2, 2) at s = 2
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(regionOf(shown[i], icons), names[i]);
            EXPECT_DOUBLE_EQ(shown[i]->x(), place[i]);
            EXPECT_DOUBLE_EQ(shown[i]->y(), place[i]);
            EXPECT_DOUBLE_EQ(shown[i]->scaleX(), 2);
            EXPECT_DOUBLE_EQ(shown[i]->scaleY(), 2);
            EXPECT_FALSE(shown[i]->touchable());
        }
    }
}

TEST_F(QZCommonUITest, TheRadioTouchesOnAnInvisibleAreaAndShowsItsIcons)
{
    const auto atlas = fixtureAtlas({{"radio_normal", 20}, {"radio_selected", 20}});
    const auto radio = QZCommonUI::getQZRadio(atlas);
    EXPECT_EQ(radio->iconPosition(), "manual");
    const auto area = radio->defaultSkin();
    ASSERT_TRUE(area);
    // The very same object serves both states, so selecting the radio doesn't change the area that
    // takes the touch.
    EXPECT_EQ(radio->defaultSelectedSkin(), area);
    EXPECT_DOUBLE_EQ(area->width(), 200);
    EXPECT_DOUBLE_EQ(area->height(), 64);
    // The area is hidden by its alpha and not by its visible flag, which would also take it out of
    // hit testing.
    EXPECT_DOUBLE_EQ(area->alpha(), 0);
    EXPECT_TRUE(area->touchable());
    EXPECT_EQ(regionOf(radio->defaultIcon().get(), atlas), "radio_normal");
    EXPECT_EQ(regionOf(radio->defaultSelectedIcon().get(), atlas), "radio_selected");
    EXPECT_DOUBLE_EQ(radio->defaultIcon()->scaleX(), 2);
    // The radio was never added to a parent that could dispose of it, so the test does it.
    radio->dispose();
}

} // namespace
} // namespace ui_test
