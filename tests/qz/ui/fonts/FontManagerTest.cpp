// The three packaged bitmap fonts: built once on first read, registered under their face names,
// released by dispose, refused to anyone but the manager, and retried after damaged data.
#include "qz/ui/fonts/FontManager.h"
#include "base/Error.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/fonts/CommonFont.h"
#include "qz/ui/fonts/FontBloodInFight.h"
#include "qz/ui/fonts/LabelFont.h"
#include "support/FontFixtures.h"

#include <functional>
#include <memory>
#include <string>

namespace ui_test {
namespace {

using engine::text::BitmapFont;
using engine::text::TextField;
using qz::ui::fonts::FontManager;
using qz::ui::fonts::PackagedFont;

using FontManagerTest = UiTest;

// One packaged font seen from both sides: read goes through the manager and must succeed, while
// construct makes the class directly and must fail with exactly the refusal text. The tests loop
// over these entries, so a check written once covers each font.
struct Face {
    const char* name;
    std::function<std::shared_ptr<BitmapFont>()> read;
    std::function<std::shared_ptr<BitmapFont>()> construct;
    const char* refusal;
};

// The order counts: the damaged-data test takes entry 1 as the common font, and the dispose test
// keeps its fonts in an array of three.
const Face kFaces[] = {
    {"LabelFont", &FontManager::labelFont, [] { return base::make<qz::ui::fonts::LabelFont>(); },
     "请不要自行创建 LabelFont,改为使用 FontManager.labelFont"},
    {"CommonFont", &FontManager::commonFont, [] { return base::make<qz::ui::fonts::CommonFont>(); },
     "请不要自行创建 CommonFont,改为使用 FontManager.commonFont"},
    {"FontBloodInFight", &FontManager::fightBloodFont, [] { return base::make<qz::ui::fonts::FontBloodInFight>(); },
     "请不要自行创建 FontBloodInFight,改为使用 FontManager.fightBloodFont"},
};

// Returns the message of the refusal, or "(built)" if the constructor went through, which matches
// none of the refusal texts. An exception of another type is not caught and fails the test.
std::string refusalOf(const std::function<std::shared_ptr<BitmapFont>()>& construct)
{
    try {
        construct();
    } catch (const base::Error& e) {
        return e.message();
    }
    return "(built)";
}

TEST_F(FontManagerTest, EachFontIsBuiltOnceAndRegisteredUnderItsFace)
{
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        const auto font = face.read();
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name(), face.name);
        EXPECT_EQ(TextField::getBitmapFont(face.name), font);
        // The flag must be down again after a read; left up, it could let a direct construction
        // pass for one made by the manager.
        EXPECT_FALSE(FontManager::CreateByFontManager());

        // A second read neither builds nor registers again: a font put under the name meanwhile stays.
        const auto other = testing_text::fixtureFont();
        TextField::registerBitmapFont(other, face.name);
        EXPECT_EQ(face.read(), font);
        EXPECT_EQ(TextField::getBitmapFont(face.name), other);
        TextField::registerBitmapFont(font, face.name);
    }
    EXPECT_EQ(qz::ui::fonts::LabelFont::NAME_NO_CHINESE_FONT, "LabelFont");
    const char32_t qin = U'亲';
    EXPECT_FALSE(FontManager::labelFont()->getChar(std::int32_t(qin))) << "the label font has no Chinese";
    EXPECT_TRUE(FontManager::commonFont()->getChar(std::int32_t(qin)));
    EXPECT_TRUE(FontManager::fightBloodFont()->getChar('7'));
}

TEST_F(FontManagerTest, DisposeReleasesWhatWasBuiltAndAReadBuildsAgain)
{
    FontManager::dispose(); // nothing built: nothing happens
    for (const Face& face : kFaces) EXPECT_FALSE(TextField::getBitmapFont(face.name));

    // Holding the old fonts keeps their memory in use. A rebuilt font therefore can't land on the
    // same address, and the comparison of pointers below really tells old from new.
    std::shared_ptr<BitmapFont> built[3];
    for (int i = 0; i < 3; ++i) built[i] = kFaces[i].read();
    FontManager::dispose();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kFaces[i].name);
        EXPECT_FALSE(TextField::getBitmapFont(kFaces[i].name));
        // Dispose must free the texture even though the test still holds the font.
        EXPECT_TRUE(freed(built[i]->texture()));
        const auto again = kFaces[i].read();
        EXPECT_NE(again, built[i]);
        EXPECT_EQ(TextField::getBitmapFont(kFaces[i].name), again);
    }
    FontManager::dispose();
    FontManager::dispose(); // twice: nothing more to release
}

TEST_F(FontManagerTest, OnlyTheManagerConstructsAFont)
{
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        EXPECT_EQ(refusalOf(face.construct), face.refusal);
    }
    // A refused construction must not leave a half-made font registered either.
    EXPECT_FALSE(TextField::getBitmapFont("LabelFont"));
}

TEST_F(FontManagerTest, DamagedDataLeavesTheSlotEmptyAndTheNextReadRetries)
{
    const PackagedFont::Bytes packaged = PackagedFont::packaged("CommonFont");
    // Each entry spoils one half and leaves the other intact, so both the description and the
    // texture are seen to fail on their own.
    const PackagedFont::Bytes damaged[] = {
        {packaged.xml.substr(0, packaged.xml.size() / 2), packaged.ctf}, // the description cut short
        {packaged.xml, packaged.ctf.substr(0, 6)},                       // the texture cut short
    };
    for (const PackagedFont::Bytes& bytes : damaged) {
        PackagedFont::useBytes("CommonFont", bytes);
        EXPECT_THROW(FontManager::commonFont(), base::Error);
        EXPECT_FALSE(TextField::getBitmapFont("CommonFont"));
        EXPECT_FALSE(FontManager::CreateByFontManager()) << "a failed build drops the flag";
        // The refusal text is expected even with damaged bytes in place, so a direct construction
        // is turned away before the data can cause an error of its own.
        EXPECT_EQ(refusalOf(kFaces[1].construct), kFaces[1].refusal);
    }
    // An empty optional brings the packaged bytes back; the next read then builds the font, which
    // shows that the failures were not remembered.
    PackagedFont::useBytes("CommonFont", std::nullopt);
    const auto font = FontManager::commonFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(TextField::getBitmapFont("CommonFont"), font);
}

} // namespace
} // namespace ui_test
