// The multi-target attack on the content build's "pugong", driven as its callers drive it (targets,
// cells, main position, then start) and stepped at its 18 frames a second: targets taken in call
// order, one hit clip a target with the attacker's portrait in the main target's only, numbers,
// outcomes and hidden pictures from frame 8, and one end.
#include "qz/skills/multiSmart/SkillMultiSmart.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/QZUtil.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using qz::skills::multiSmart::SkillMultiSmart;

// The last digit of a face id selects its atlas: 52000011 is looked up in `Face/icon/icon_1`.
constexpr std::int32_t kRole = 52000011;
// The first and third targets share one face, so a repeated portrait is covered as well. The
// entries run parallel to the three target cells.
constexpr std::int32_t kFaces[] = {52000012, 42000014, 52000012};
// One step of this length moves a clip running at 18 frames a second by exactly one frame.
constexpr double kFrame = 1.0 / 18;

// The effects used below are 0 for a plain hit, 1 for a critical hit, 2 for a block and 3 for a
// dodge. Mind the order: `{3, 222, 0}` is position 3, damage 222, plain, whereas
// `addEnemyFaceDamageAt` takes the damage before the position.
struct Target {
    std::int32_t pos, damage, effect;
};

// Five members stand on the layer in every test: the actor, the cell that mirrored clips start
// from, and three targets in one column. Tests that count the layer's children at the end rely on
// that number.
class SkillMultiSmartTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        onBattleLayer();
        role = member(40, 60);
        mirrorFrom = member(500, 60);
        // The cells stand at y 200, 420 and 640, so each target's clip and number has a y of its
        // own to be checked against.
        for (int i = 0; i < 3; ++i) targets.push_back(member(400, 200 + 220 * i));
    }

    std::shared_ptr<engine::display::Sprite> member(double x, double y) const { return memberTile(*layer, x, y); }

    // The animation filled in the callers' order: targets (on the three cells), cells, main
    // position; its needs loaded.
    std::shared_ptr<SkillMultiSmart> filled(const std::vector<Target>& list, std::int32_t direction,
                                            std::int32_t mainPos = -1)
    {
        auto skill = std::dynamic_pointer_cast<SkillMultiSmart>(
            qz::skills::battle::BattleSkillFactory::createSkill(SkillMultiSmart::SKILL_ID));
        EXPECT_TRUE(skill) << "the catalogue makes the class itself";
        skill->setContainer(layer);
        skill->setDirection(direction);
        // For the right-hand direction `mirrorFrom` is both the acting picture and the enemy cell,
        // so it is the one hidden and the one the clips are placed from.
        skill->setTargetRole(direction == SkillDirection::LEFT ? role : mirrorFrom);
        if (direction == SkillDirection::RIGHT) skill->setTargetEnemy(mirrorFrom);
        skill->setFaceRole(kRole);
        // Opens the slots, and must come before the targets are added, since a target beyond the
        // slots is refused.
        skill->initVecEnemy(std::int32_t(list.size()));
        // The faces and cells have three entries each, so a list may hold at most three targets.
        // The i-th cell belongs to the i-th target in the list, whatever its position number.
        for (std::size_t i = 0; i < list.size(); ++i) {
            skill->addEnemyFaceDamageAt(kFaces[i], list[i].damage, list[i].pos, list[i].effect);
            skill->addCell(targets[i]);
        }
        // The main target is named by its position, not by its index in the list. With the default
        // of -1 the first target is the main one.
        skill->setTargetPos(mainPos < 0 ? list.front().pos : mainPos);
        // Comes after the filling because the needs include the portraits of the actor and of the
        // targets just added. The call reaches the version below, which also keeps the set for
        // `shows`.
        loadNeeds(*skill);
        skill->setStopFunc(recordStops());
        return skill;
    }

    void steps(int n)
    {
        for (int i = 0; i < n; ++i) juggler->advanceTime(kFrame);
    }

    // Whether a clip's part shows the portrait of `face`.
    bool shows(const std::shared_ptr<tarvix::ConvertedMovieClip>& clip, const char* name, std::int32_t face) const
    {
        // A missing or empty part counts as not showing the portrait. Otherwise its first child
        // must be an image whose texture agrees in root and frame with the atlas entry; the
        // texture objects themselves are not compared. Face 42000014 is fetched as
        // `Face_42000014_icon` from `Face/icon/icon_4`.
        const auto part = std::dynamic_pointer_cast<engine::display::Sprite>(clip->getChildByName(std::string(name)));
        if (!part || part->numChildren() == 0) return false;
        const auto image = std::dynamic_pointer_cast<engine::display::Image>(part->getChildAt(0));
        const auto atlas = res->getAtlas("Face/icon/icon_" + std::to_string(face % 10));
        const auto texture = atlas ? atlas->getTexture("Face_" + std::to_string(face) + "_icon") : nullptr;
        return image && texture && image->texture()->root() == texture->root() &&
               image->texture()->frame() == texture->frame();
    }

    std::shared_ptr<engine::display::Sprite> role, mirrorFrom;
    std::vector<std::shared_ptr<engine::display::Sprite>> targets;
    // Null until `loadNeeds` has run; `shows` reads the atlases from it, so it is of use only
    // after `filled`.
    std::shared_ptr<qz::skills::battle::BattleRes> res;

    // Hides the base fixture's function of the same name to remember the loaded set, then hands it
    // on unchanged.
    std::shared_ptr<qz::skills::battle::BattleRes> loadNeeds(SkillBase& skill)
    {
        res = SkillFixture::loadNeeds(skill);
        return res;
    }
};

TEST_F(SkillMultiSmartTest, TargetsAreTakenInCallOrderWithinTheirPositionsAndSlots)
{
    const auto skill = base::make<SkillMultiSmart>();
    skill->initVecEnemy(3);
    // Positions 0 to 7 are valid, so -1 and 8 are refused and use up no slot. Positions 5, 0 and 7
    // then fill all three, and 2 is refused for lack of room although it is in range.
    const struct {
        std::int32_t pos;
        bool taken;
    } calls[] = {{-1, false}, {8, false}, {5, true}, {0, true}, {7, true}, {2, false} /* past the 3 slots */};
    std::vector<std::int32_t> positions;
    for (const auto& c : calls) {
        const std::int32_t before = skill->enemyNum();
        // Face and damage are derived from the position, so each stored value tells which call it
        // came from: position 5 gives face 45 and damage 105.
        skill->addEnemyFaceDamageAt(40 + c.pos, 100 + c.pos, c.pos, 0);
        EXPECT_EQ(skill->enemyNum(), before + (c.taken ? 1 : 0)) << "pos " << c.pos;
        if (c.taken) positions.push_back(c.pos);
    }
    // The lists keep the order of the calls and are not sorted by position. All three must stay
    // parallel, as an index stands for the same target in each.
    EXPECT_EQ(skill->posList(), positions);
    EXPECT_EQ(skill->faceEnemys(), (std::vector<std::int32_t>{45, 40, 47}));
    EXPECT_EQ(skill->damageEnemys(), (std::vector<std::int32_t>{105, 100, 107}));
    EXPECT_EQ(skill->skillType(), 5);

    skill->setFaceRole(kRole);
    // The order is part of the check. The clips for critical hit, block and dodge are needed even
    // though every target here has effect 0; the actor's portrait atlas follows, then those of
    // faces 45, 40 and 47 in call order.
    std::vector<BattleResNeed> expected{
        BattleResNeed(3, "resources/skills/smartskills/pugong.ctf"),
        BattleResNeed(2, "resources/skills/smartskills/pugong-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/baoji.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/baoji-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/gedang.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/gedang-clipData.xml"),
        BattleResNeed(3, "resources/effects/uieffects/shanbi.ctf"),
        BattleResNeed(2, "resources/effects/uieffects/shanbi-clipData.xml"),
        BattleResNeed(3, "resources/ui3/ui3_rendao_names.ctf"),
        BattleResNeed(2, "resources/ui3/ui3_rendao_names.xml"),
        BattleResNeed(1, "Face/icon/icon_1"),
        BattleResNeed(1, "Face/icon/icon_5"),
        BattleResNeed(1, "Face/icon/icon_0"),
        BattleResNeed(1, "Face/icon/icon_7"),
    };
    EXPECT_EQ(skill->resNeedVec(), expected);
}

TEST_F(SkillMultiSmartTest, ThreeTargetsFromFrameEightToTheFirstComplete)
{
    // A plain hit between a block and a dodge; the main target is the second.
    const auto skill = filled({{0, 111, 2}, {3, 222, 0}, {5, 333, 3}}, SkillDirection::LEFT, 3);
    skill->start();
    EXPECT_FALSE(role->visible()) << "the acting picture is hidden from the start";
    const auto& clips = skill->hitClips();
    ASSERT_EQ(clips.size(), 3u);
    const double u = qz::common::Constants::uiScale();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clips[i]->parent(), layer.get());
        EXPECT_DOUBLE_EQ(clips[i]->frameRate, 18);
        EXPECT_EQ(clips[i]->globalFrame(), 1) << "all started on one frame";
        // The x comes from the acting member at 40 and the y from the target's own cell, so the
        // clips line up in one column and differ only in height.
        EXPECT_DOUBLE_EQ(clips[i]->x(), 40 + 140 * u);
        EXPECT_DOUBLE_EQ(clips[i]->y(), 200 + 220 * double(i) + 50 * u);
        EXPECT_DOUBLE_EQ(clips[i]->pivotY(), -313);
        EXPECT_DOUBLE_EQ(clips[i]->scaleX(), u);
        EXPECT_TRUE(shows(clips[i], "rw002", kFaces[i]));
        // The main target was given as position 3, which is index 1 in the list.
        EXPECT_EQ(shows(clips[i], "rw001", kRole), i == 1) << "only the main target's clip holds the attacker";
        EXPECT_TRUE(targets[i]->visible());
    }
    const auto& numbers = skill->numbers();
    ASSERT_EQ(numbers.size(), 3u);
    // The numbers exist as soon as the skill has started, but are not put on the layer until frame
    // 8.
    EXPECT_EQ(numbers[0]->text(), "-111");
    EXPECT_DOUBLE_EQ(numbers[0]->fontSize(), double(std::int32_t(qz::ui::fonts::FontSize::H2())));
    EXPECT_EQ(numbers[0]->color(), 0xFFFF0000u);
    EXPECT_EQ(numbers[0]->fontName(), qz::ui::fonts::FontManager::labelFont()->name());
    const double gap = qz::common::QZUtil::numberDPITrans(5);
    // The number stands to the right of its cell at x 400, with a gap that is scaled for the
    // screen.
    EXPECT_DOUBLE_EQ(numbers[1]->x(), 400 + 100 + gap);
    EXPECT_DOUBLE_EQ(numbers[1]->y(), 200 + 220 + 50);
    const auto& effects = skill->effects();
    // The list has one entry for each target and null where no overlay is due, so an index still
    // names the same target in clips, numbers and effects.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects[0]);
    EXPECT_FALSE(effects[1]) << "a plain hit between others gets no overlay";
    EXPECT_TRUE(effects[2]) << "the targets after it keep theirs";
    EXPECT_DOUBLE_EQ(effects[2]->y(), 200 + 2 * 220 + 366 * u);
    EXPECT_DOUBLE_EQ(effects[0]->x(), 400 - 20 * u);

    // The clips start on frame 1, so six steps bring them to frame 7.
    steps(6); // frame 7
    EXPECT_EQ(clips[0]->globalFrame(), 7);
    for (const auto& number : numbers) EXPECT_FALSE(number->parent());
    EXPECT_FALSE(effects[0]->parent());
    steps(1); // frame 8, the hit mark's first
    // Gives -1 when the part is missing, so a 0 below means that the part is there and has been
    // emptied.
    const auto mark = [&](std::size_t i) {
        const auto hk = std::dynamic_pointer_cast<engine::display::Sprite>(clips[i]->getChildByName("hk"));
        return hk ? hk->numChildren() : -1;
    };
    EXPECT_EQ(mark(2), 0) << "a dodge empties the hit mark";
    EXPECT_GT(mark(1), 0);
    std::vector<double> alphas;
    for (int f = 8; f <= 17; ++f) {
        // Frame 8 has been reached already, so the first pass takes no step and the loop covers
        // ten frames.
        if (f > 8) steps(1);
        SCOPED_TRACE(f);
        for (const auto& cell : targets) EXPECT_FALSE(cell->visible()) << "the targets hidden from frame 8";
        EXPECT_EQ(numbers[0]->parent(), layer.get());
        // The first rise falls on frame 8 itself: 5 u there, and 50 u by frame 17.
        EXPECT_NEAR(numbers[0]->y(), 200 + 50 - 5 * u * (f - 7), 1e-9) << "rising 5 u a frame";
        alphas.push_back(numbers[1]->alpha());
    }
    // Fully opaque on frames 8 to 12, then 0.2 less on each frame until it reaches 0 on frame 17.
    const std::vector<double> expected{1, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0.2, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-9) << i;
    // A plain number goes away by its alpha alone and keeps its visible flag, whereas the dodge's
    // number is hidden by the flag.
    EXPECT_TRUE(numbers[1]->visible());
    EXPECT_FALSE(numbers[2]->visible()) << "a dodge's number is never shown";
    EXPECT_EQ(effects[0]->parent(), layer.get());
    EXPECT_EQ(effects[2]->parent(), layer.get());

    steps(3); // frame 20, the last
    EXPECT_TRUE(stopped.empty());
    steps(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()}) << "the first complete ends it once";
    EXPECT_TRUE(role->visible());
    for (const auto& cell : targets) EXPECT_TRUE(cell->visible());
    // The actor, the mirror cell and the three targets; clips, numbers and overlays have all been
    // taken off.
    EXPECT_EQ(layer->numChildren(), 5) << "only the members are left";
    // The end also clears the targets, so a later filling would not find the old ones.
    EXPECT_EQ(skill->enemyNum(), 0);
    EXPECT_TRUE(skill->posList().empty());
    // The other two clips complete as well, and their completions must not report again.
    steps(30);
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SkillMultiSmartTest, TheFirstTargetsCriticalHitSizesEveryNumber)
{
    const std::int32_t h2 = std::int32_t(qz::ui::fonts::FontSize::H2());
    // Only the first target in the list decides. In the first case its critical hit enlarges all
    // three numbers; in the second it is a plain hit, and the two critical hits after it leave
    // every number at the normal size. The factor 1.5 is applied before the cut to a whole number,
    // so the order matters for fractional sizes.
    const struct {
        std::vector<Target> list;
        std::int32_t size;
    } cases[] = {
        {{{0, 1, 1}, {1, 2, 0}, {2, 3, 2}}, std::int32_t(qz::ui::fonts::FontSize::H2() * 1.5)},
        {{{0, 1, 0}, {1, 2, 1}, {2, 3, 1}}, h2},
    };
    for (const auto& c : cases) {
        const auto skill = filled(c.list, SkillDirection::LEFT);
        skill->start();
        ASSERT_EQ(skill->numbers().size(), 3u);
        for (const auto& number : skill->numbers()) EXPECT_DOUBLE_EQ(number->fontSize(), double(c.size));
        // The cases share the same member tiles, so each skill is ended before the next one
        // starts.
        skill->dispose();
    }
}

TEST_F(SkillMultiSmartTest, DirectionTwoMirrorsAndPutsNumbersLeftOfTheCells)
{
    targets[0]->setX(10); // a number left of it would start below x 0
    // A dodge with a very long number on the cell at x 10, then a critical hit and a block. The
    // long number forces the limit at x 0; the other two cells still stand at x 400.
    const auto skill = filled({{0, 123456789, 3}, {1, 2, 1}, {2, 3, 2}}, SkillDirection::RIGHT);
    skill->start();
    EXPECT_FALSE(mirrorFrom->visible());
    const double u = qz::common::Constants::uiScale();
    for (const auto& clip : skill->hitClips()) {
        EXPECT_DOUBLE_EQ(clip->scaleX(), -u) << "mirrored";
        EXPECT_DOUBLE_EQ(clip->x(), 500 + 140 * u) << "from the cell the mirrored clips start at";
    }
    const auto& numbers = skill->numbers();
    EXPECT_DOUBLE_EQ(numbers[0]->x(), 0) << "never below x 0";
    const double gap = qz::common::QZUtil::numberDPITrans(5);
    // The number's right edge is kept one gap away from the cell, so its x depends on the width of
    // its text.
    EXPECT_DOUBLE_EQ(numbers[1]->x(), 400 - numbers[1]->textBounds().width - gap);
    // The dodge: its overlay turned and placed right of the cell, the word moved, the face mirrored.
    const auto dodge = skill->effects()[0];
    ASSERT_TRUE(dodge);
    EXPECT_DOUBLE_EQ(dodge->scaleX(), -u);
    EXPECT_DOUBLE_EQ(dodge->x(), 10 + 125 * u);
    const auto face = std::dynamic_pointer_cast<engine::display::Sprite>(dodge->getChildByName("rw002"));
    ASSERT_TRUE(face);
    ASSERT_EQ(face->numChildren(), 1);
    // The overlay is already scaled by -u, and this second -1 turns the sign back, so the portrait
    // keeps its normal orientation on screen. The shift by 50 u goes with the flip, which turns
    // the image over to the other side of its x.
    EXPECT_DOUBLE_EQ(face->getChildAt(0)->scaleX(), -1);
    EXPECT_DOUBLE_EQ(face->getChildAt(0)->x(), 50 * u);
    const auto word = std::dynamic_pointer_cast<engine::display::Sprite>(dodge->getChildByName("shanbi"));
    ASSERT_TRUE(word);
    ASSERT_EQ(word->numChildren(), 1);
    EXPECT_DOUBLE_EQ(word->getChildAt(0)->x(), -50 * u);
    EXPECT_DOUBLE_EQ(skill->effects()[1]->x(), 400 - 40 * u) << "a critical hit is not turned";
    EXPECT_DOUBLE_EQ(skill->effects()[1]->scaleX(), u);
    // Disposing a running skill restores the hidden picture and reports one stop, just as an
    // ordinary end does.
    skill->dispose();
    EXPECT_TRUE(mirrorFrom->visible());
    EXPECT_EQ(stopped.size(), 1u);
}

TEST_F(SkillMultiSmartTest, StartedWithoutTargetsOrClipsItEndsOnTheNextFrame)
{
    // No targets at all; then targets whose clip is missing from the set.
    const auto empty = base::make<SkillMultiSmart>();
    empty->setContainer(layer);
    empty->setTargetRole(role);
    empty->setStopFunc(recordStops());
    // Eight slots are opened and none is filled, so the number of slots must not be taken for the
    // number of targets.
    empty->initVecEnemy(8);
    loadNeeds(*empty);
    // The acting picture is hidden even though nothing will play, and the end on the next frame
    // has to bring it back.
    empty->start();
    EXPECT_TRUE(stopped.empty());
    EXPECT_FALSE(role->visible());
    steps(1);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{empty.get()});
    EXPECT_TRUE(role->visible());
    EXPECT_EQ(tracesWith("without targets"), 1);

    const auto skill = filled({{0, 1, 0}, {1, 2, 0}}, SkillDirection::LEFT);
    // Swaps the loaded set for an empty one. The targets are still there, but no clip can be made
    // for them, which is a different path from having no targets and leaves a different trace.
    skill->setBattleRes(base::make<qz::skills::battle::BattleRes>());
    skill->start();
    EXPECT_TRUE(skill->hitClips().empty());
    steps(1);
    EXPECT_EQ(stopped.size(), 2u);
    EXPECT_EQ(tracesWith("no hit clips"), 1);
    // One stop for each of the two skills, and no further one however long the juggler runs on.
    steps(20);
    EXPECT_EQ(stopped.size(), 2u);
}

} // namespace
} // namespace ui_test
