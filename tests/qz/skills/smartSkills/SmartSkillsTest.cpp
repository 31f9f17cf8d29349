// The single-target skills as the round player drives them, on the content build's clips and the
// manual clock: the catalogue's rows, the name-plate wrapper around every type-1 id but 0 and
// 21019999, and the plate itself.
#include "base/Matrix.h"
#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleSkillFactory.h"
#include "qz/skills/smartSkills/SkillSmartFront.h"
#include "qz/skills/smartSkills/SkillSmartGroup.h"
#include "qz/skills/smartSkills/SmartSkillTable.h"
#include "qz/ui/fonts/FontManager.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture's atlases, linked with the program

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillBaseSmart;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::smartSkills::SkillSmartFront;
using qz::skills::smartSkills::SkillSmartGroup;
using qz::skills::smartSkills::SmartSkillOfRow;
using qz::skills::smartSkills::smartSkillRows;

// The tests tell the caster from the target by picture, so the two faces need different portraits.
// The shadow clone test checks that they differ before it relies on them.
constexpr std::int32_t kRole = 52000011;  // portrait atlas icon_1
constexpr std::int32_t kEnemy = 52000012; // portrait atlas icon_2

// Puts two member cells on the battle layer and steps skills by hand with `frames`. `stopped`
// collects the skills whose stop function has run. `drive` does not empty it, so a test that plays
// several skills and looks at the list clears it in between.
class SmartSkillsTest : public SkillFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the layer, then the cells. The tests later count
        // exactly these two cells as what remains on the layer once a clip is gone.
        SkillFixture::SetUp();
        onBattleLayer();
        role = memberCell(60, 300);
        enemy = memberCell(360, 300);
    }

    // The settings the round player makes, then the needs loaded and the stop function set.
    void drive(SkillBase& skill, std::int32_t direction, std::int32_t outcome = 0, std::int32_t damage = 1234)
    {
        // Leaves the skill ready but not started, so a test can still look at it or change it
        // before calling `start`. It takes a bare skill, a wrapper or a lone plate alike.
        skill.setContainer(layer);
        skill.setDirection(direction);
        skill.setTargetRole(role);
        skill.setTargetEnemy(enemy);
        skill.setFaceRole(kRole);
        // One slot, the one index 0 below writes to, so it has to be made before the hit is added.
        skill.initVecEnemy(1);
        skill.addEnemyFaceDamageAt(kEnemy, damage, 0, outcome);
        // Comes after the settings because `resNeedVec` takes no arguments: the needs can only
        // follow the faces if those are already set. `portrait` later reads both faces from what
        // was loaded here.
        loadNeeds(skill);
        // Set on the skill passed in, so for a wrapped skill the recorded pointer is the wrapper,
        // not the skill inside it.
        skill.setStopFunc(recordStops());
    }

    // Null when the factory hands back a skill without the wrapper, which is how the tests tell
    // the two kinds apart.
    std::shared_ptr<SkillSmartGroup> wrapped(std::int32_t id)
    {
        return std::dynamic_pointer_cast<SkillSmartGroup>(BattleSkillFactory::createSkill(id));
    }

    // Null for a missing clip, a missing child or a child that is not a sprite. `shown` turns that
    // null into "", so the calls can be chained without checks.
    static std::shared_ptr<engine::display::Sprite> part(const std::shared_ptr<tarvix::ConvertedMovieClip>& clip,
                                                         const char* name)
    {
        return clip ? std::dynamic_pointer_cast<engine::display::Sprite>(clip->getChildByName(std::string(name)))
                    : nullptr;
    }
    // Where a picture lies: its root texture and region ("" for none).
    static std::string where(const std::shared_ptr<engine::textures::Texture>& texture)
    {
        // Compares pictures by place, not by texture object: two SubTextures over the same region
        // of one root give equal text. A region 64 wide and 32 high at 128,0 reads as the root
        // followed by "128,0 64x32". A null texture, or one that is not a SubTexture, gives "".
        const auto* sub = dynamic_cast<const engine::textures::SubTexture*>(texture.get());
        if (!sub) return "";
        const base::Rectangle& r = sub->rootClipping();
        std::ostringstream out;
        out << sub->root() << " " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        return out.str();
    }
    // The picture a replaced part shows (its one image), or "".
    static std::string shown(const std::shared_ptr<engine::display::Sprite>& sprite)
    {
        // Exactly one child is required, so an old picture left beneath the new one also gives ""
        // and fails the comparison.
        if (!sprite || sprite->numChildren() != 1) return "";
        const auto image = std::dynamic_pointer_cast<engine::display::Image>(sprite->getChildAt(0));
        return image ? where(image->texture()) : "";
    }
    static std::string portrait(SkillBase& skill, std::int32_t face)
    {
        // Reads the resources the skill was given, so `drive` must have run first. An atlas that
        // did not load gives "", and two such answers would compare equal, which is why callers
        // first check that the result is not empty.
        const auto atlas = skill.battleRes()->getAtlas(skill.getFaceIconResUrl(face));
        return atlas ? where(atlas->getTexture("Face_" + std::to_string(face) + "_icon")) : "";
    }
    static std::string namePicture(SkillBase& skill, const std::string& key)
    {
        const auto atlas = skill.battleRes()->getAtlasByPNGXML("resources/skills/smartskillnames/smartskillnames." +
                                                                   Constants::imageExtension(),
                                                               "resources/skills/smartskillnames/smartskillnames.xml");
        return atlas ? where(atlas->getTexture(key)) : "";
    }
    // The x scale of a display object as the stage shows it.
    double stageScaleX(const engine::display::DisplayObject& object) const
    {
        // The matrix up to the stage combines the scales on the way, so a part scaled by -1 inside
        // a clip scaled by -1 comes out positive. The callers need only the sign: below zero means
        // mirrored.
        return object.getTransformationMatrix(stage.get()).a;
    }

    // `drive` passes these in the same parts for both directions, so the direction alone changes
    // what a test sees.
    std::shared_ptr<engine::display::Sprite> role, enemy;
};

TEST_F(SmartSkillsTest, TheCatalogueRowByRow)
{
    // An assertion that ends the test, because rows 5 and 14 are read by index at the end.
    ASSERT_EQ(smartSkillRows().size(), 20u);
    // Below the common attack's id 0, so the first row passes the strictly rising check. That
    // check also rules out duplicate ids.
    std::int32_t previous = -1;
    for (const auto& row : smartSkillRows()) {
        SCOPED_TRACE(std::string(row.className));
        EXPECT_NE(row.id, 21010016);
        EXPECT_GT(row.id, previous) << "in the catalogue's order";
        previous = row.id;
        const auto cls = BattleSkillFactory::getSkillClass(row.id);
        EXPECT_EQ(cls.name(), row.className);
        // Made from the class itself rather than through `createSkill`, so no name plate comes
        // before the clip and the frames counted below are the skill's own.
        const auto skill = std::dynamic_pointer_cast<SmartSkillOfRow>(cls.newInstance());
        ASSERT_TRUE(skill) << "the built class, not its placeholder";
        const SkillBase& made = *skill;
        EXPECT_EQ(base::classNameOf(typeid(made)), row.className);
        EXPECT_EQ(skill->reskey(), row.reskey);
        EXPECT_EQ(skill->skillType(), 1);
        EXPECT_EQ(skill->resNeedVec()[1],
                  BattleResNeed(2, "resources/skills/smartskills/" + std::string(row.reskey) + "-clipData.xml"));

        // Played bare: the number's first frame on screen, its font and colour.
        drive(*skill, SkillDirection::LEFT);
        skill->start();
        ASSERT_TRUE(skill->clip()) << "its clip is built";
        ASSERT_TRUE(skill->tfDamage());
        // The common attack is the one row with the label font and an opaque red number; the
        // others use the fight font in white.
        const bool common = row.id == 0;
        EXPECT_EQ(skill->tfDamage()->fontName(), common ? qz::ui::fonts::FontManager::labelFont()->name()
                                                        : qz::ui::fonts::FontManager::fightBloodFont()->name());
        EXPECT_EQ(skill->tfDamage()->color(), common ? 0xFFFF0000u : 0xFFFFFFFFu);
        // Steps one frame at a time until the number has a parent, then notes the clip's frame.
        // Zero means not seen yet, so a number that never shows fails the comparison below. The
        // loop also ends once the skill has stopped. For SkillTongLingShu the noted frame is 12.
        std::int32_t numberFrame = 0;
        for (int i = 0; i < 40 && !numberFrame && stopped.empty(); ++i) {
            if (skill->tfDamage() && skill->tfDamage()->parent())
                numberFrame = skill->clip()->globalFrame();
            else
                frames(1);
        }
        EXPECT_EQ(numberFrame, row.tfStartFrame);
        // Enough frames to outlast the clip. A count of one then shows both that the skill ended
        // and that it reported its end only once.
        frames(40);
        EXPECT_EQ(stopped.size(), 1u) << "the clip lasts past the number and ends the skill once";
        // Without this the next row's search loop would not run at all, since it goes on only
        // while `stopped` is empty.
        stopped.clear();
        skill->dispose();
    }
    EXPECT_EQ(smartSkillRows()[5].tfStartFrame, 12) << "SkillTongLingShu waits longest";
    EXPECT_EQ(smartSkillRows()[14].tfStartFrame, 3) << "SkillDaoFaWuMing shows at once";
    // The id missing from the catalogue has type 0 and an empty class, so a caller must test the
    // class before making an instance.
    EXPECT_EQ(BattleSkillFactory::getSkillType(21010016), 0);
    EXPECT_FALSE(BattleSkillFactory::getSkillClass(21010016));
}

TEST_F(SmartSkillsTest, TheShadowCloneShowsTheCasterTwiceWhateverTheHit)
{
    for (std::int32_t outcome = 0; outcome < 4; ++outcome) {
        SCOPED_TRACE("hit " + std::to_string(outcome));
        const auto skill = BattleSkillFactory::getSkillClass(21010031).newInstance();
        drive(*skill, SkillDirection::RIGHT, outcome);
        skill->start();
        const auto clip = std::dynamic_pointer_cast<SkillBaseSmart>(skill)->clip();
        ASSERT_TRUE(clip);
        // Guards the comparisons below: without it, a portrait that failed to load would match an
        // empty part, as both give "".
        ASSERT_NE(portrait(*skill, kRole), "");
        ASSERT_NE(portrait(*skill, kRole), portrait(*skill, kEnemy));
        EXPECT_EQ(shown(part(clip, "rw001")), portrait(*skill, kRole));
        EXPECT_EQ(shown(part(clip, "rw003")), portrait(*skill, kRole));
        // A display object has one parent at a time, so a single sprite could not stand in both
        // places.
        EXPECT_NE(part(clip, "rw001"), part(clip, "rw003")) << "each its own sprite";
        EXPECT_EQ(shown(part(clip, "rw002")), portrait(*skill, kEnemy));
        frames(14);
        EXPECT_EQ(shown(part(clip, "rw002")), portrait(*skill, kEnemy)) << "still there after the number";
        skill->dispose();
    }
}

TEST_F(SmartSkillsTest, TheFactoryWrapsEveryTypeOneIdButTheCommonAndTheMultiAttack)
{
    EXPECT_FALSE(wrapped(0));
    const auto common = BattleSkillFactory::createSkill(0);
    const SkillBase& bare = *common;
    EXPECT_EQ(base::classNameOf(typeid(bare)), "SkillCommonAttack");
    EXPECT_FALSE(wrapped(21019999));
    std::vector<std::int32_t> ids{21010015};
    // With 21010015 this makes 19 ids, one and then 18. The gap at 21010016 is the id that has no
    // class.
    for (std::int32_t id = 21010017; id <= 21010034; ++id) ids.push_back(id);
    for (const std::int32_t id : ids) {
        SCOPED_TRACE(id);
        const auto group = wrapped(id);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->skillId(), id);
        ASSERT_TRUE(group->skill());
        EXPECT_TRUE(BattleSkillFactory::getSkillClass(id).isInstance(*group->skill()));
        // The plate finds its name picture by the wrapped skill's resource key, so one key serves
        // both the clip's files and the name.
        EXPECT_EQ(group->skillSmartFront()->skillResKey(), group->skill()->reskey());
    }
    EXPECT_EQ(wrapped(21010034)->skillSmartFront()->skillResKey(), "qibaofu");
}

TEST_F(SmartSkillsTest, TheWrapperNeedsThePlatesFourThenTheSkills)
{
    const auto group = wrapped(21010034);
    group->setFaceRole(kRole);
    group->initVecEnemy(1);
    group->addEnemyFaceDamageAt(kEnemy, 1, 0, 0);
    const auto needs = group->resNeedVec();
    const std::string ext = "." + Constants::imageExtension();
    const std::vector<BattleResNeed> plate{
        BattleResNeed(3, "resources/skills/smartskills/smartcommon" + ext),
        BattleResNeed(2, "resources/skills/smartskills/smartcommon-clipData.xml"),
        BattleResNeed(3, "resources/skills/smartskillnames/smartskillnames" + ext),
        BattleResNeed(2, "resources/skills/smartskillnames/smartskillnames.xml"),
    };
    std::vector<BattleResNeed> expected = plate;
    // The wrapper's list is compared with the list of the skill inside it, so the faces given to
    // the wrapper must have reached that skill too.
    for (const auto& need : group->skill()->resNeedVec()) expected.push_back(need);
    EXPECT_EQ(needs, expected);
    // The plate's needs take indexes 0 to 3, so index 4 is the skill's first.
    EXPECT_EQ(needs[4], BattleResNeed(3, "resources/skills/smartskills/qibaofu" + ext));
}

TEST_F(SmartSkillsTest, SettingsGoOnOnlyWhenTheyChange)
{
    const auto group = wrapped(21010021);
    const auto front = group->skillSmartFront();
    const auto skill = group->skill();
    group->setTargetRole(role);
    group->setTargetEnemy(enemy);
    EXPECT_EQ(skill->targetRole(), role);
    EXPECT_EQ(front->targetEnemy(), enemy);
    // The children moved elsewhere behind the wrapper's back: the same cells again pass nothing on.
    skill->setTargetRole(enemy);
    front->setTargetEnemy(role);
    group->setTargetRole(role);
    group->setTargetEnemy(enemy);
    EXPECT_EQ(skill->targetRole(), enemy);
    EXPECT_EQ(front->targetEnemy(), role);

    group->initVecEnemy(1);
    group->addEnemyFaceDamageAt(kEnemy, 77, 0, 1);
    // Only slot 0 exists, so the wrapper drops this hit before passing it on. Had it gone through,
    // the lists would hold 888 as well or a child would have traced the bad slot.
    group->addEnemyFaceDamageAt(999, 888, 8, 2);
    for (const SkillBase* s : {static_cast<const SkillBase*>(group.get()), static_cast<const SkillBase*>(skill.get()),
                               static_cast<const SkillBase*>(front.get())}) {
        EXPECT_EQ(s->faceEnemys(), std::vector<std::int32_t>{kEnemy});
        EXPECT_EQ(s->damageEnemys(), std::vector<std::int32_t>{77});
        EXPECT_EQ(s->uniqueEffect(), 1);
    }
    EXPECT_EQ(tracesWith("slot 8"), 0) << "index 8 reaches no child";

    group->setDirection(SkillDirection::RIGHT);
    group->setFaceRole(kRole);
    group->setContainer(layer);
    // A null container is not passed on: the children keep the layer they had, as checked below.
    group->setContainer(nullptr);
    for (const SkillBase* s :
         {static_cast<const SkillBase*>(skill.get()), static_cast<const SkillBase*>(front.get())}) {
        EXPECT_EQ(s->direction(), SkillDirection::RIGHT);
        EXPECT_EQ(s->faceRole(), kRole);
        EXPECT_EQ(s->container(), layer);
    }
    const auto res = base::make<qz::skills::battle::BattleRes>();
    group->setBattleRes(res);
    EXPECT_EQ(skill->battleRes(), res);
    EXPECT_EQ(front->battleRes(), res);
}

TEST_F(SmartSkillsTest, ThePlateThenTheSkillWithTheCellsHiddenThroughout)
{
    for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
        SCOPED_TRACE("direction " + std::to_string(direction));
        // The second direction would otherwise start with a filled list and its frame loop would
        // end before the first frame.
        stopped.clear();
        const auto group = wrapped(21010020);
        drive(*group, direction, 1);
        group->start();
        const auto plate = group->skillSmartFront()->clip();
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->parent(), layer.get());
        EXPECT_FALSE(group->skill()->running());
        int plateFrames = 0, skillFrames = 0;
        std::shared_ptr<tarvix::ConvertedMovieClip> skillClip;
        for (int i = 0; i < 80 && stopped.empty(); ++i) {
            EXPECT_FALSE(role->visible()) << "frame " << i;
            EXPECT_FALSE(enemy->visible()) << "frame " << i;
            const bool plateOn = plate->parent() != nullptr;
            // The skill's clip exists only once the plate is over, and the skill may let go of it
            // at the end. Keeping the last one seen lets the parent check go on working.
            if (group->skill()->clip()) skillClip = group->skill()->clip();
            const bool skillOn = skillClip && skillClip->parent();
            // Unequal means exactly one is on the layer, so neither an overlap nor an empty frame
            // between the two clips gets by. The counts are 12 and then 22, 34 frames in all, well
            // within the loop's 80.
            EXPECT_TRUE(plateOn != skillOn) << "one clip or the other, every frame " << i;
            plateFrames += plateOn;
            skillFrames += skillOn;
            frames(1);
        }
        EXPECT_EQ(plateFrames, 12);
        EXPECT_EQ(skillFrames, 22) << "SkillTongLingShu's clip, its number from frame 12";
        EXPECT_EQ(stopped, std::vector<SkillBase*>{group.get()});
        EXPECT_TRUE(role->visible());
        EXPECT_TRUE(enemy->visible());
        EXPECT_EQ(layer->numChildren(), 2) << "only the members are left";
        // Neither further frames nor `dispose` may report the end a second time.
        frames(30);
        EXPECT_EQ(stopped.size(), 1u);
        group->dispose();
        EXPECT_EQ(stopped.size(), 1u);
    }
}

TEST_F(SmartSkillsTest, StoppedDuringThePlateTheSkillNeverShows)
{
    const auto group = wrapped(21010021);
    drive(*group, SkillDirection::LEFT);
    group->start();
    frames(5);
    const auto plate = group->skillSmartFront()->clip();
    ASSERT_TRUE(plate);
    // Five frames in, the plate still has seven of its 12 to go. Stopping the wrapper must take
    // the plate off and also cancel the skill that would have followed.
    group->stop();
    EXPECT_FALSE(plate->parent());
    EXPECT_FALSE(group->skillSmartFront()->clip());
    EXPECT_FALSE(group->skill()->running());
    EXPECT_FALSE(group->skill()->clip());
    EXPECT_EQ(stopped, std::vector<SkillBase*>{group.get()});
    frames(40);
    EXPECT_FALSE(group->skill()->clip()) << "never shown";
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_TRUE(role->visible());
    EXPECT_EQ(layer->numChildren(), 2);

    // The round stops its running skills with their callbacks cleared: no call.
    stopped.clear();
    const auto other = wrapped(21010021);
    drive(*other, SkillDirection::LEFT);
    other->start();
    // The plate takes 12 frames, so 15 puts the stop three frames into the skill.
    frames(15); // into the skill
    ASSERT_TRUE(other->skill()->running());
    // An empty function, so `stop` has to clean up without calling anything.
    other->setStopFunc({});
    other->stop();
    EXPECT_TRUE(stopped.empty());
    EXPECT_FALSE(other->skill()->running());
    EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(SmartSkillsTest, ThePlateSpansTheScreenAtTheCasterOrTheTarget)
{
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{750, 1334}}) {
        measure(width, height);
        // Read after `measure`, since the scale follows the screen size just set.
        const double u = Constants::uiScale();
        for (const std::int32_t direction : {SkillDirection::LEFT, SkillDirection::RIGHT}) {
            for (std::int32_t outcome = 0; outcome < 4; ++outcome) {
                SCOPED_TRACE(std::to_string(width) + " direction " + std::to_string(direction) + " hit " +
                             std::to_string(outcome));
                const auto group = wrapped(21010034);
                drive(*group, direction, outcome);
                group->start();
                const auto front = group->skillSmartFront();
                const auto plate = front->clip();
                ASSERT_TRUE(plate);
                // The plate sits at the caster when the direction is LEFT and at the target when
                // it is RIGHT, with the same offset to the right in both cases.
                const auto& anchor = direction == SkillDirection::LEFT ? role : enemy;
                EXPECT_DOUBLE_EQ(plate->x(), anchor->x() + 140 * u);
                EXPECT_DOUBLE_EQ(plate->y(), anchor->y() + 50 * u);
                // The width is stretched to the screen on its own, apart from the height: 750 /
                // 640 gives 1.171875, and LEFT mirrors it to -1.171875.
                EXPECT_DOUBLE_EQ(plate->scaleX(), (direction == SkillDirection::LEFT ? -1 : 1) * width / 640.0);
                EXPECT_DOUBLE_EQ(plate->scaleY(), u);
                EXPECT_DOUBLE_EQ(plate->pivotX(), 0);
                EXPECT_DOUBLE_EQ(plate->pivotY(), 0);
                frames(3); // both names on
                for (const char* name : {"weizi", "weizi1"}) {
                    const auto picture = part(plate, name);
                    ASSERT_TRUE(picture) << name;
                    ASSERT_NE(namePicture(*group, "qibaofu"), "");
                    EXPECT_EQ(shown(picture), namePicture(*group, "qibaofu")) << name;
                    // On a mirrored plate the name must be mirrored back, or it would read
                    // backwards. The scale on the stage catches this where the part's own scale
                    // would not.
                    EXPECT_GT(stageScaleX(*picture), 0) << name << " reads left to right";
                }
                EXPECT_NE(part(plate, "weizi"), part(plate, "weizi1"));
                // With the three frames above this reaches frame 11 of the plate's 12, so the
                // plate is still up when the layer's children are counted.
                for (int i = 0; i < 8; ++i) {
                    frames(1);
                    EXPECT_FALSE(front->tfDamage()) << "no number on the plate";
                    EXPECT_FALSE(front->effectSk()) << "no hit overlay on the plate";
                }
                EXPECT_EQ(layer->numChildren(), 3) << "the members and the plate";
                // Takes the plate off in mid-play, so the next case again finds only the two
                // members before its own plate.
                group->dispose();
            }
        }
    }
}

TEST_F(SmartSkillsTest, ANamePictureTheAtlasLacksLeavesThePlateEmptyAndTheSkillPlays)
{
    const auto group = wrapped(21010021);
    drive(*group, SkillDirection::RIGHT);
    // The plate of a key the atlas does not hold, on the same settings.
    const auto front = base::make<SkillSmartFront>("nosuchname");
    drive(*front, SkillDirection::RIGHT);
    front->start();
    ASSERT_TRUE(front->clip());
    frames(3);
    for (const char* name : {"weizi", "weizi1"}) {
        const auto picture = part(front->clip(), name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->numChildren(), 0) << name;
    }
    // One trace for each of the two name parts. The parts stay in the clip but hold no picture.
    EXPECT_EQ(tracesWith("no name picture \"nosuchname\""), 2);
    frames(12);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{front.get()});
    front->dispose();

    // And a wrapper whose plate cannot be made still plays its skill.
    stopped.clear();
    // Must come before `drive`, which loads the needs: the plate's clip data then cannot be found,
    // while the skill's own files are still there.
    std::filesystem::remove(tmp / "storage" / "quillframe" / "resources" / "skills" / "smartskills" /
                            "smartcommon-clipData.xml");
    const auto bare = wrapped(21010021);
    drive(*bare, SkillDirection::LEFT);
    bare->start();
    frames(2);
    EXPECT_TRUE(bare->skill()->clip()) << "the plate ended on the next frame, the skill plays";
    frames(30);
    EXPECT_EQ(stopped, std::vector<SkillBase*>{bare.get()});
    bare->dispose();
    group->dispose();
}

} // namespace
} // namespace ui_test
