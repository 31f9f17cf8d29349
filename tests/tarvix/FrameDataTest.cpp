// Frame lists: per-name scaling and offsets, mirroring of named entries (only a is negated, the
// offsets never), entry defaults, and moving a clip's children between frames.
#include "TimelineBuilder.h"

#include "ClipFixture.h"
#include "base/Error.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "platform/gpu/Texture3D.h"
#include "tarvix/FrameData.h"
#include "tarvix/XmlElement.h"

#include <gtest/gtest.h>

using tarvix::FrameData;
using testing_clips::ClipTest;
using tarvix::XmlElement;

namespace {

// Builds one record of the scale array: the name picks the entries it applies to, and the value
// holds scaleX, scaleY, x and y, of which any may be left out.
base::Value adjustment(const std::string& name, base::Value value)
{
    return base::Value::object({{"name", base::Value(name)}, {"value", value}});
}

// The matrix of the one entry named R after reading it with the options.
base::Matrix readR(const std::string& entry, const base::Value& scale, int direction,
                   const std::optional<std::vector<std::string>>& mirror, int mirrorDirection = 2)
{
    const auto frames = XmlElement::parse("<frames><frame>" + entry + "</frame></frames>");
    const FrameData::Objects objects{base::make<engine::display::Sprite>()};
    // Frame numbers start at 1, entries at 0. The matrix is returned by value because the imported
    // frame data may end with this statement.
    return FrameData::importFromXML(*frames, objects, scale, direction, mirror, mirrorDirection)->frame(1)[0].transformationMatrix;
}

// No field is zero and b, c, tx and ty all differ, so a factor or sign applied to the wrong field
// changes the result.
const std::string kR = "<child object='0' name='R'><transform a='1' b='0.5' c='0.25' d='1' tx='100' ty='50'/></child>";

} // namespace

// The scale multiplies a and d alone, and the offset is added unscaled: with scaleX 0.5 and x 20,
// a is 0.5 and tx is 100 + 20 = 120. Mirroring then turns a into -0.5 and leaves tx at 120. It
// needs both a listed name and a direction equal to the mirror direction, which is 2 here.
TEST(FrameData, AdjustmentsScaleTheDiagonalAndOffsetAndMirroringNegatesOnlyA)
{
    const base::Value half = base::Value::array({adjustment("R", base::Value::object({{"scaleX", base::Value(0.5)}, {"x", base::Value(20)}}))});
    const std::vector<std::string> mirrorR{"R"};
    struct Case {
        const char* what;
        base::Value scale;
        int direction;
        std::optional<std::vector<std::string>> mirror;
        base::Matrix expected;
    };
    // A null scale means no adjustments at all. A scale of 0 counts as not given, so a stays 1
    // instead of flattening the entry. With two records for R, the first gives 50 - 5 = 45 and the
    // 99 is not added.
    const Case cases[] = {
        {"scaled and offset", half, 1, std::nullopt, {0.5, 0.5, 0.25, 1, 120, 50}},
        {"scaled and mirrored on the mirrored side", half, 2, mirrorR, {-0.5, 0.5, 0.25, 1, 120, 50}},
        {"not mirrored on the other side", half, 1, mirrorR, {0.5, 0.5, 0.25, 1, 120, 50}},
        {"mirrored without adjustment", nullptr, 2, mirrorR, {-1, 0.5, 0.25, 1, 100, 50}},
        {"a scale of 0 reads as 1",
         base::Value::array({adjustment("R", base::Value::object({{"scaleX", base::Value(0)}, {"scaleY", base::Value(3)}}))}), 1,
         std::nullopt, {1, 0.5, 0.25, 3, 100, 50}},
        {"only the first record of a name counts",
         base::Value::array({adjustment("Q", base::Value::object({{"x", base::Value(1)}})),
                             adjustment("R", base::Value::object({{"y", base::Value(-5)}})),
                             adjustment("R", base::Value::object({{"y", base::Value(99)}}))}),
         1, std::nullopt, {1, 0.5, 0.25, 1, 100, 45}},
        {"a record without value changes nothing", base::Value::array({base::Value::object({{"name", base::Value("R")}})}), 1,
         std::nullopt, {1, 0.5, 0.25, 1, 100, 50}},
        {"other names are not mirrored", half, 2, std::vector<std::string>{"S"}, {0.5, 0.5, 0.25, 1, 120, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readR(kR, c.scale, c.direction, c.mirror), c.expected);
    }
}

TEST(FrameData, ANullRecordBeforeTheMatchIsRefused)
{
    // Records are searched in order up to the first match, reading the name of each. The null
    // comes before R here, so the search runs into it.
    const base::Value scale = base::Value::array({adjustment("Q", base::Value::object()), nullptr, adjustment("R", base::Value::object())});
    EXPECT_THROW(readR(kR, scale, 1, std::nullopt), base::TypeError);
    // Here R matches at once and the null behind it is never read.
    const base::Value late = base::Value::array({adjustment("R", base::Value::object()), nullptr});
    EXPECT_NO_THROW(readR(kR, late, 1, std::nullopt));
}

TEST(FrameData, EntriesDefaultToIdentityAndOpaque)
{
    // The third entry has both a transform and a position. The position is then ignored rather
    // than added, and the fields the transform leaves out are 0, so tx stays 0 and not 9.
    const auto frames = XmlElement::parse("<frames><frame><child object='0'/><child object='1'><position x='3' y='4'/>"
                                          "<alpha>0.5</alpha></child><child object='2'><transform a='2' d='2'/>"
                                          "<position x='9' y='9'/></child></frame><frame/></frames>");
    const FrameData::Objects objects{base::make<engine::display::Sprite>(), base::make<engine::display::Sprite>(),
                                     base::make<engine::display::Sprite>()};
    const auto data = FrameData::importFromXML(*frames, objects);
    ASSERT_EQ(data->totalFrames(), 2u);
    const auto& f = data->frame(1);
    EXPECT_EQ(f[0].transformationMatrix, base::Matrix());
    EXPECT_EQ(f[0].alpha, 1);
    EXPECT_EQ(f[0].name, "");
    EXPECT_EQ(f[1].transformationMatrix, base::Matrix(1, 0, 0, 1, 3, 4));
    EXPECT_EQ(f[1].alpha, 0.5);
    EXPECT_EQ(f[2].transformationMatrix, base::Matrix(2, 0, 0, 2, 0, 0)); // the transform wins
    // A frame without children is still counted and gives an empty list.
    EXPECT_TRUE(data->frame(2).empty());
}

TEST(FrameData, ChangingFramesMovesOnlyWhatDiffers)
{
    struct CountingSprite : engine::display::Sprite {
        void dispose() override
        {
            ++disposals;
            Sprite::dispose();
        }
        int disposals = 0;
    };
    auto a = base::make<CountingSprite>(), b = base::make<CountingSprite>(), c = base::make<CountingSprite>();
    auto clip = testing_clips::clipOf("<frame><child object='0'/><child object='1'/></frame>"
                                      "<frame><child object='1'/><child object='2'><alpha>0.5</alpha></child></frame>",
                                      {a, b, c}, {{"s", 2, {}}});
    // From a, b to b, c: a leaves, b stays but moves from index 1 to 0, and c is added behind it
    // with the alpha of its entry.
    clip->gotoAndStop(base::Value(2));
    ASSERT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->getChildAt(0), b);
    EXPECT_EQ(clip->getChildAt(1), c);
    EXPECT_EQ(c->alpha(), 0.5);
    EXPECT_EQ(a->parent(), nullptr);
    // Leaving the display list must not dispose of the object, since going back to frame 1 shows
    // the same one again.
    EXPECT_EQ(a->disposals, 0);

    clip->gotoAndStop(base::Value(1));
    EXPECT_EQ(clip->getChildAt(0), a);
    EXPECT_EQ(clip->getChildAt(1), b);
    EXPECT_EQ(clip->numChildren(), 2);

    // An object its owner took out meanwhile comes back on the next change.
    b->removeFromParent();
    clip->gotoAndStop(base::Value(2));
    // b is listed in both frames, so comparing the two lists alone would take it as already
    // present. The change has to go by the children the clip really has.
    EXPECT_EQ(clip->getChildAt(0), b);
    EXPECT_EQ(clip->getChildAt(1), c);
}

TEST_F(ClipTest, CopiesShareTheAtlasesUntilTheLastIsDisposed)
{
    const auto clip = tarvix::TimelineClipImporter::importFromXML(*testing_clips::effectXml(), textures());
    const auto copy = clip->clone();
    const auto copyGlow = std::dynamic_pointer_cast<engine::display::Image>(copy->getChildAt(0));
    ASSERT_TRUE(copyGlow);
    // The copy has its own image objects, so moving one clip does not move the other; only the
    // textures beneath are shared.
    EXPECT_NE(copyGlow, clip->getChildAt(0));
    // The glow region is 34 wide in the atlas, and its 1-pixel border on either side is not drawn,
    // which leaves 32.
    EXPECT_EQ(copyGlow->getBounds(copyGlow.get()).width, 32);
    // The last corner lies one pixel inside the 34 x 18 region, hence 33/34 and 17/18 rather than
    // 1 and 1.
    EXPECT_EQ(copyGlow->getTexCoords(3), base::Point(33.0 / 34, 17.0 / 18));
    EXPECT_EQ(copy->textureAtlases(), clip->textureAtlases());

    // The source goes first, as that is the order that would free the atlas under a copy still in
    // use. The copy must still change frames afterwards.
    clip->dispose();
    EXPECT_FALSE(copyGlow->texture()->base()->disposed());
    copy->gotoAndStop(base::Value(1), std::string("main"));
    EXPECT_EQ(copy->numChildren(), 3);
    copy->dispose();
    // No clip uses the atlas any more, so this disposal releases the base texture.
    EXPECT_TRUE(copyGlow->texture()->base()->disposed());
}
