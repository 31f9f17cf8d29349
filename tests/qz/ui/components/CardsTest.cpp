// The loot card on the manual clock (its pulse, its turn, a replay, a disposal mid-turn) and the
// body cards (their backgrounds by grade, their marks once their pictures have loaded, their pools).
#include "GameCellsFixture.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/Timer.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/components/QZLootChipCell.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::image::ResTexturePool;
using namespace qz::ui::components;

// Checks the loot card's pulse and turn on a clock moved by hand, and the body cards once their
// pictures have been loaded. For the loot card, card() puts a face-down card on the stage, setData
// starts the turn or shows the face at once, and pass() moves time on so that scale and visibility
// can be sampled between calls. The body cards are placed from the sizes of their pictures, so
// those tests run frame and settle before they measure. Disposal is tested for both: no timer or
// turn may go on, and no other card's pool may be touched.
class CardsTest : public CellContentTest {
protected:
    std::vector<std::string> atlasesToLoad() const override
    {
        // A copy, so adding the loot atlas leaves the shared list of names as it was.
        auto names = kCellAtlases;
        names.push_back("ui3_lootchip");
        return names;
    }

    std::shared_ptr<QZLootChipCell> card()
    {
        auto c = base::make<QZLootChipCell>(holder->getAtlas("ui3_lootchip"), 0);
        stage->addChild(c);
        c->setText("");
        return c;
    }

    // Makes a new picture on each call, since a display object can have one parent at a time and
    // two cards could not share it.
    static std::shared_ptr<QZCell::Layers> prize()
    {
        auto p = std::make_shared<QZCell::Layers>();
        p->icon = std::shared_ptr<engine::display::DisplayObject>(cellPictures::icon("yuanbao", false));
        return p;
    }

    // Time passes: the timers' clock and the juggler.
    void pass(double seconds)
    {
        // The clock counts milliseconds and the juggler seconds: pass(0.25) moves them by 250 and
        // 0.25. Timers run before the juggler, so a tween that a timer starts on it is advanced in
        // the same call.
        clock->advance(seconds * 1000);
        loop->runOnce(0);
        juggler->advanceTime(seconds);
    }
};

TEST_F(CardsTest, AFaceDownCardPulsesUntilItTurns)
{
    startHandle("01");
    auto c = card();
    EXPECT_FALSE(c->faceShown());
    EXPECT_TRUE(c->background()->visible());
    EXPECT_FALSE(c->face()->visible());
    EXPECT_TRUE(c->turning()->touchable());
    EXPECT_DOUBLE_EQ(c->turning()->x(), c->background()->width() / 2) << "the card turns about its centre";

    // The pulse goes one way and then back, 0.2 s at a time: down to 0.98, then up to 1.02.
    pass(0.2);
    EXPECT_NEAR(c->turning()->scaleX(), 0.98, 1e-9);
    pass(0.2);
    EXPECT_NEAR(c->turning()->scaleX(), 1.02, 1e-9);

    // With true the caption is red and the picture sits on the highlight; the replay test passes
    // false and finds colour 0 and the picture on the face.
    c->setData(prize(), "元宝", true);
    EXPECT_FALSE(c->timer()->running()) << "the pulse stops";
    // The turn ends with the whole card at scaleX -1, so a picture already at -1 comes out the
    // right way round: -1 times -1 is 1.
    EXPECT_DOUBLE_EQ(c->iconLayer()->scaleX(), -1) << "the picture is mirrored in advance";
    EXPECT_EQ(c->iconLayer()->parent(), c->highlight().get());
    EXPECT_EQ(c->caption()->color(), 0xFD0000u);
    EXPECT_FALSE(c->turning()->touchable());

    // The turn: the back up to the middle, 0.25 s, and the face right after it.
    pass(0.25);
    EXPECT_FALSE(c->faceShown());
    EXPECT_TRUE(c->background()->visible());
    EXPECT_FALSE(c->caption()->visible());
    pass(0.01);
    EXPECT_TRUE(c->faceShown());
    EXPECT_FALSE(c->background()->visible());
    EXPECT_TRUE(c->caption()->visible());
    // Adds up to 0.25 + 0.01 + 0.24 = 0.5 s, the full length of the turn.
    pass(0.24);
    EXPECT_NEAR(c->turning()->scaleX(), -1, 1e-9);
    EXPECT_FALSE(c->turning()->touchable()) << "a card showing its face takes no taps";
    EXPECT_DOUBLE_EQ(c->caption()->scaleX(), 1) << "the caption is never mirrored";
}

TEST_F(CardsTest, AReplayShowsTheFaceAtOnceUnmirrored)
{
    startHandle("01");
    // Set before the card gets its data, since setData is where the choice between turning and
    // showing at once takes effect.
    qz::game::handlers::GameHandle::getInstance().data()->fightData->setReplay(true);
    auto c = card();
    c->setData(prize(), "元宝", false);
    EXPECT_TRUE(c->faceShown());
    // Without a turn nothing flips the card, so a mirrored picture would stay mirrored.
    EXPECT_DOUBLE_EQ(c->iconLayer()->scaleX(), 1);
    EXPECT_EQ(c->iconLayer()->parent(), c->face().get());
    EXPECT_EQ(c->caption()->color(), 0u);
    // Twice the length of a turn, so one started by mistake would have changed the scale by now.
    pass(1);
    EXPECT_DOUBLE_EQ(c->turning()->scaleX(), 1) << "nothing turns";
}

TEST_F(CardsTest, ADisposedCardRunsNothing)
{
    startHandle("01");
    auto idle = card();
    auto turning = card();
    turning->setData(prize(), "元宝", false);
    // Short of the 0.25 s middle, so the second card is disposed while its back is still up.
    pass(0.1);
    // Taken before the disposal, so the test can still ask the timer whether it runs.
    const auto timer = idle->timer();
    idle->dispose();
    turning->dispose();
    EXPECT_FALSE(timer->running());
    // The first name is the card, the second its turning part, which the card gives up on
    // disposal.
    EXPECT_FALSE(turning->turning());
    pass(1); // under ASan: no pulse or turn reaches the disposed sprites
    EXPECT_FALSE(turning->faceShown());
}

TEST_F(CardsTest, ACardWithoutItsPicturesStillTurns)
{
    startHandle("01");
    // Without an atlas there is no background to measure, so the turning part stays at x 0.
    auto bare = base::make<QZLootChipCell>(nullptr, 0);
    stage->addChild(bare);
    EXPECT_FALSE(bare->background());
    EXPECT_DOUBLE_EQ(bare->turning()->x(), 0) << "nothing to place it by";
    bare->setData(nullptr, "", false);
    // Longer than the 0.5 s turn, so the face must be up by the end of it.
    pass(0.6);
    EXPECT_TRUE(bare->faceShown());
    bare->dispose();
}

TEST_F(CardsTest, TheEquipmentBackgroundFollowsTheAdvancedGrade)
{
    struct Case {
        std::int32_t id, advance;
        std::string atlas;
    };
    // For piece 22000003 the grade in the atlas name drops with the advance: 0 gives 3, both 5 and
    // 9 give 2, and 10 gives 1. An id without a record gives no atlas name.
    for (const Case& c : {Case{22000003, 0, "ui_equip_bg_3_2"}, Case{22000003, 5, "ui_equip_bg_2_2"},
                          Case{22000003, 9, "ui_equip_bg_2_2"}, Case{22000003, 10, "ui_equip_bg_1_2"},
                          Case{22000002, 0, "ui_equip_bg_1_1"}, Case{22999999, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.advance));
        auto card = base::make<EquipBodyCell>(c.id, c.advance);
        EXPECT_EQ(card->backgroundAtlas(), c.atlas);
        card->dispose();
    }
    EXPECT_EQ(base::make<SkillBodyCell>(21000002)->backgroundAtlas(), "ui_skill_bg");
    EXPECT_EQ(base::make<RoleBodyCell>(10000001)->backgroundAtlas(), "ui_role_bg_1_10");
    EXPECT_EQ(base::make<RoleBodyCell>(10999999)->backgroundAtlas(), "") << "no record, no atlas";
}

TEST_F(CardsTest, MarksGoBelowTheNameOnceThePicturesHaveLoaded)
{
    auto parent = base::make<engine::display::Sprite>();
    stage->addChild(parent);
    auto equip = base::make<EquipBodyCell>(22000003, 5);
    auto skill = base::make<SkillBodyCell>(21000002);
    // The hero is made with true here, and the soul mark is expected further down.
    auto hero = base::make<RoleBodyCell>(10000001, true);
    for (const auto& card :
         {std::shared_ptr<BodyCell>(equip), std::shared_ptr<BodyCell>(skill), std::shared_ptr<BodyCell>(hero)}) {
        parent->addChild(card);
    }
    // The positions below depend on the sizes of loaded pictures, so the frame and settle pair
    // runs twice before anything is measured.
    frame();
    settle();
    frame();
    settle();
    for (const auto& card :
         {std::shared_ptr<BodyCell>(equip), std::shared_ptr<BodyCell>(skill), std::shared_ptr<BodyCell>(hero)}) {
        ASSERT_TRUE(card->background());
        ASSERT_TRUE(card->name());
        ASSERT_TRUE(card->aptIcon());
        EXPECT_DOUBLE_EQ(card->background()->scale(), 2);
    }
    // The same piece and advance as in the background test, so mark and background agree on grade
    // 2.
    EXPECT_EQ(partName(equip->aptIcon().get()), "icon_apt_2") << "the advanced grade";
    EXPECT_EQ(partName(skill->aptIcon().get()), "icon_apt_1");
    EXPECT_DOUBLE_EQ(equip->body()->scale(), 1);
    EXPECT_DOUBLE_EQ(equip->aptIcon()->mx(), 5 + 15);
    // The mark hangs from the bottom of the name picture, with a gap of 40 here, 20 for the skill
    // and 10 for the hero. A name at y 100 and 30 high would put this mark at 170.
    EXPECT_DOUBLE_EQ(equip->aptIcon()->y(), equip->name()->y() + equip->name()->height() + 40);
    EXPECT_DOUBLE_EQ(skill->aptIcon()->y(), skill->name()->y() + skill->name()->height() + 20);
    EXPECT_DOUBLE_EQ(skill->body()->x(), 63);
    EXPECT_DOUBLE_EQ(hero->body()->mx(), 72);
    EXPECT_DOUBLE_EQ(hero->body()->my(), 80);
    EXPECT_DOUBLE_EQ(hero->aptIcon()->y(), hero->name()->y() + hero->name()->height() + 10);
    ASSERT_TRUE(hero->soulIcon());
    EXPECT_DOUBLE_EQ(hero->soulIcon()->mx(), 4);
    // Chained to the grade mark, not to the name, so the soul mark moves down with whatever is
    // above it.
    EXPECT_DOUBLE_EQ(hero->soulIcon()->y(), hero->aptIcon()->y() + hero->aptIcon()->height() + 10);
    // With a height of 0 the checks above would still hold while the name picture was missing, so
    // the height is checked on its own.
    EXPECT_GT(hero->name()->height(), 0) << "the name picture has loaded";
}

TEST_F(CardsTest, DisposingACardReleasesItsOwnPoolOnly)
{
    // Two cards of the same skill, so a pool shared by id would show up when one of them is
    // disposed.
    auto first = base::make<SkillBodyCell>(21000002);
    auto second = base::make<SkillBodyCell>(21000002);
    auto nobody = base::make<RoleBodyCell>(10999999);
    stage->addChild(nobody);
    frame();
    settle();
    EXPECT_FALSE(nobody->atlasLoadComplete()) << "a hero without a record loads and builds nothing";
    EXPECT_FALSE(nobody->body());
    auto& pools = ResTexturePool::getInstance();
    // The pool must exist first, or finding none after the disposal would prove nothing.
    ASSERT_TRUE(pools.getPoolByIndex(std::int32_t(first->poolid())));
    first->dispose();
    EXPECT_FALSE(pools.getPoolByIndex(std::int32_t(first->poolid())));
    EXPECT_TRUE(pools.getPoolByIndex(std::int32_t(second->poolid())));
    // A card that never loaded can be disposed too, without taking away a pool that belongs to
    // another card.
    nobody->dispose();
    EXPECT_TRUE(pools.getPoolByIndex(std::int32_t(second->poolid())));
}

} // namespace
} // namespace ui_test
