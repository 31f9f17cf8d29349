// The showdown's bars on the bar atlas of the content build: each bar clipped from its outer end in
// stage pixels, percentages outside 0 to 100 ignored, and changes drawn once at the kit's next
// validation pass.
#include "qz/skills/biping/XueTiao.h"
#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/biping/XueTiaoItem.h"

#include <memory>
#include <optional>
#include <string>

namespace ui_test {
namespace {

using qz::skills::battle::BattleResNeed;
using qz::skills::biping::XueTiao;
using qz::skills::biping::XueTiaoItem;

// Counts how often the bars draw, by overriding the protected draw() and passing on to
// XueTiao::draw(). The forwarding matters: without it the counter would rise while the clips the
// other tests read stayed unset.
class CountedBars : public XueTiao {
public:
    using XueTiao::XueTiao;
    // SetUp has already run one frame by the time a test begins, so a test that counts draws sets
    // this to 0 first.
    int draws = 0;

protected:
    void draw() override
    {
        ++draws;
        XueTiao::draw();
    }
};

// Puts one set of bars, built on the atlas that a BattleRes loaded, on the stage at (375, 667) and
// runs a frame, so a test starts with the first clips drawn. The static helpers work out the clip
// expected for a percentage and compare it with the one the item holds.
class XueTiaoTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        measure(750, 1334); // a scale that is not whole
        putBattleContent();
        res = base::make<qz::skills::battle::BattleRes>();
        // Both halves of the pair are queued before startLoad(), and the atlas is then asked for
        // by the same two paths, picture first.
        res->addRes(BattleResNeed::TYPE_XML, "resources/skills/biping/biping-clipData.xml");
        res->addRes(BattleResNeed::TYPE_BITMAP, "resources/skills/biping/biping.ctf");
        res->startLoad();
        turns(10);
        atlas =
            res->getAtlasByPNGXML("resources/skills/biping/biping.ctf", "resources/skills/biping/biping-clipData.xml");
        // A fatal failure here leaves SetUp early and the test body is skipped, but TearDown still
        // runs. It copes, since bars is then null and reset() on it does nothing.
        ASSERT_TRUE(atlas) << "the bar atlas read as a clip's pair";
        bars = base::make<CountedBars>(atlas);
        bars->setX(375);
        bars->setY(667);
        stage->addChild(bars);
        frame();
    }
    void TearDown() override
    {
        // The bars are let go before the set that loaded their atlas is cleared, and the base
        // fixture goes last because SetUp began with it.
        bars.reset();
        res->clear();
        SkillFixture::TearDown();
    }

    // One step of a sixtieth of a second on the juggler; the tests count on it to run a pending
    // validation pass.
    void frame() { juggler->advanceTime(1.0 / 60); }

    // The clip an item keeps of a bar at `value` percent.
    static base::Rectangle expectedClip(const XueTiaoItem& item, double value)
    {
        const auto texture = std::dynamic_pointer_cast<engine::display::Image>(item.getChildAt(0))->texture();
        const double s = qz::common::Constants::RationScreenMin;
        const double width = texture->width() * s * value * 0.01;
        // A reversed bar reaches left from x 0, so its clip starts at minus the width; the other
        // starts at 0. For a texture of 200 by 20 with s 1.5 and value 40, the width is 200 * 1.5
        // * 40 * 0.01 = 120, giving x -120 or 0, y -15 and height 30.
        return base::Rectangle(item.reverse() ? -width : 0, -texture->height() * 0.5 * s, width, texture->height() * s);
    }
    static void expectClip(const XueTiaoItem& item, double value)
    {
        // Stops this helper before an absent clip is dereferenced; the calling test carries on
        // with its next line.
        ASSERT_TRUE(item.clipRect());
        const base::Rectangle want = expectedClip(item, value);
        EXPECT_DOUBLE_EQ(item.clipRect()->x, want.x) << item.type();
        EXPECT_DOUBLE_EQ(item.clipRect()->y, want.y) << item.type();
        EXPECT_DOUBLE_EQ(item.clipRect()->width, want.width) << item.type();
        EXPECT_DOUBLE_EQ(item.clipRect()->height, want.height) << item.type();
    }

    std::shared_ptr<qz::skills::battle::BattleRes> res;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::shared_ptr<CountedBars> bars;
};

TEST_F(XueTiaoTest, SixItemsTeamOneReversedAllFull)
{
    ASSERT_EQ(bars->numChildren(), 6);
    // Listed in child order with the two sides alternating, so an even index is side one, which is
    // reversed, and an odd index is side two.
    const std::shared_ptr<XueTiaoItem> order[] = {bars->grey1(), bars->grey2(), bars->red1(),
                                                  bars->red2(),  bars->blue1(), bars->blue2()};
    const char* types[] = {"grey", "grey", "red", "red", "blue", "blue"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(order[i]);
        EXPECT_EQ(bars->getChildAt(i), order[i]) << "grounds, then HP, then MP on top";
        EXPECT_EQ(order[i]->type(), types[i]);
        EXPECT_EQ(order[i]->reverse(), i % 2 == 0);
        const auto image = std::dynamic_pointer_cast<engine::display::Image>(order[i]->getChildAt(0));
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->scaleX(), i % 2 == 0 ? -1 : 1);
        // The image's own offset is half the plain texture height, while the expected clip
        // multiplies that half by the screen scale. The two are in different units.
        EXPECT_DOUBLE_EQ(image->y(), -image->texture()->height() * 0.5);
        expectClip(*order[i], 100);
        EXPECT_FALSE(order[i]->touchable());
    }
}

TEST_F(XueTiaoTest, PercentagesClipFromTheOuterEndAndOutOfRangeOnesAreIgnored)
{
    struct Case {
        const char* name;
        std::int32_t hp1, mp1, hp2, mp2;
        std::int32_t wantHp1, wantMp1, wantHp2, wantMp2;
    };
    // The rows run in order on the same bars and build on each other. The second row sets 101 and
    // -1 and so expects the first row's 40, 0, 73 and 12 to be still in place.
    const Case cases[] = {
        {"lowered", 40, 0, 73, 12, 40, 0, 73, 12},
        {"101 and -1 ignored", 101, -1, 101, -1, 40, 0, 73, 12},
        {"0 and 100", 0, 100, 100, 0, 0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bars->setHp1(c.hp1);
        bars->setMp1(c.mp1);
        bars->setHp2(c.hp2);
        bars->setMp2(c.mp2);
        frame();
        EXPECT_EQ(bars->hp1(), c.wantHp1);
        EXPECT_EQ(bars->mp1(), c.wantMp1);
        expectClip(*bars->red1(), c.wantHp1);
        expectClip(*bars->blue1(), c.wantMp1);
        expectClip(*bars->red2(), c.wantHp2);
        expectClip(*bars->blue2(), c.wantMp2);
        // The grounds have no percentage of their own and stay at full width whatever the four
        // values are.
        expectClip(*bars->grey1(), 100);
        expectClip(*bars->grey2(), 100);
    }
    EXPECT_DOUBLE_EQ(bars->red1()->clipRect()->width, 0) << "0 clips the bar away";
    EXPECT_LT(bars->red2()->clipRect()->x, 1e-12);
}

TEST_F(XueTiaoTest, ChangesDrawOnceAtTheNextPass)
{
    bars->draws = 0;
    bars->setHp1(90);
    bars->setHp1(80);
    bars->setMp2(50);
    EXPECT_EQ(bars->draws, 0) << "a change only marks the pair";
    // The clip still shows 100 although hp1 has been set twice, since the new width is worked out
    // in draw() and no frame has run yet.
    expectClip(*bars->red1(), 100);
    frame();
    EXPECT_EQ(bars->draws, 1);
    expectClip(*bars->red1(), 80);
    expectClip(*bars->blue2(), 50);
    // A frame with nothing changed must not draw again, so the count stays at 1.
    frame();
    EXPECT_EQ(bars->draws, 1);

    bars->setHp1(80);
    bars->setMp2(50);
    EXPECT_FALSE(bars->isInvalid()) << "the same value again";
    frame();
    EXPECT_EQ(bars->draws, 1);
}

TEST_F(XueTiaoTest, DisposeLeavesTheAtlasToTheResourceSet)
{
    bars->removeFromParent(false);
    bars->dispose();
    EXPECT_TRUE(atlas->getTexture("red")) << "the atlas stays usable for a later showdown";
    // A second set of bars on the same atlas must draw at full, which would fail if disposing the
    // first had taken the textures with it.
    auto again = base::make<XueTiao>(atlas);
    stage->addChild(again);
    frame();
    ASSERT_TRUE(again->red1());
    expectClip(*again->red1(), 100);
}

} // namespace
} // namespace ui_test
