// The campaign page "03": built from "ChapterData" (empty until it comes, the recent chapter then,
// nothing rebuilt for the same chapter), cells reused, appended and disposed from chapter to
// chapter, the quick-battle cool-down it takes, the tap rule (a tap selects and collapses, a
// sideways drag, a scroll or a button never selects; the story and go-on cells), the manager's
// refreshes, the guide's cells, a return from the page cache, and the cache ending with the page kept.
#include "qz/ui/displays/war/WarFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/List.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/guide/GameGuide.h"
#include "qz/ui/displays/guide/GuideArrow.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WarPageTest : public WarTest {
protected:
    void guideAt(std::int32_t step, std::size_t index);
};

std::vector<std::int32_t> states(const WarPage& page)
{
    std::vector<std::int32_t> out;
    for (const auto& cell : page.cells()) out.push_back(cell->data().get("state").toInt());
    return out;
}

TEST_F(WarPageTest, EmptyUntilTheCampaignArrivesThenTheRecentChapter)
{
    open();
    EXPECT_EQ(page->chapterList()->dataProvider(), nullptr);
    EXPECT_TRUE(page->cells().empty());
    EXPECT_THAT(sent(), IsEmpty()) << "the open request went before the mark";

    const auto state = campaign();
    hold(state);
    page->setData("ChapterData", base::Value(state));
    layout();
    EXPECT_EQ(page->chapterList()->dataProvider()->length(), 3u);
    EXPECT_EQ(page->chapterList()->selectedIndex(), 1);
    EXPECT_EQ(war().selectChapter, 2);
    EXPECT_THAT(states(*page), ElementsAre(1, 2, 2));
    EXPECT_EQ(cell(1)->star(), 0);
    EXPECT_EQ(cell(2)->star(), -1);

    // The same chapter again builds nothing: the cells keep their entries.
    const base::Value before = cell(1)->data();
    page->setData("ChapterData", base::Value(state));
    EXPECT_TRUE(cell(1)->data() == before);
    page->setData("OtherKey", base::Value(campaign()));
    page->setData("ChapterData", base::Value("not a campaign"));
    EXPECT_TRUE(cell(1)->data() == before);
}

TEST_F(WarPageTest, CellsAreReusedAppendedAndDisposedFromChapterToChapter)
{
    hold(campaign());
    open();
    ASSERT_EQ(page->cells().size(), 3u);
    const auto kept = cell(1);
    chooseChapter(0);
    EXPECT_THAT(states(*page), ElementsAre(1, 2, 2, 2, 2, 3, 4, 4));
    EXPECT_EQ(cell(1), kept) << "reused";
    EXPECT_EQ(page->stageList()->numChildren(), 8);
    const auto surplus = cell(7);
    chooseChapter(1);
    EXPECT_EQ(page->cells().size(), 3u);
    EXPECT_EQ(page->stageList()->numChildren(), 3);
    EXPECT_EQ(surplus->parent(), nullptr);
    EXPECT_FALSE(surplus->data().isObject()) << "disposed";
    EXPECT_EQ(WarPage::ListMaxHeight, cell(0)->height() + cell(1)->height() + cell(2)->height() + 30);
}

TEST_F(WarPageTest, TheCoolDownTakesTheSmallerOfTheStoredAndTheNew)
{
    struct Case {
        std::int32_t stored, incoming, kept;
    };
    hold(campaign());
    open();
    for (const Case c : {Case{0, 30, 30}, Case{50, 30, 30}, Case{20, 30, 20}}) {
        war().suZhanCD = c.stored;
        page->setData("ChapterData", base::Value(campaign(c.incoming)));
        EXPECT_EQ(war().suZhanCD, c.kept) << c.stored << " and " << c.incoming;
    }
}

TEST_F(WarPageTest, ATapSelectsAndCollapsesADragAScrollOrAButtonNever)
{
    hold(campaign());
    open();
    chooseChapter(0);
    const auto stage = cell(2);
    tapCell(2);
    EXPECT_TRUE(stage->isSelected());
    EXPECT_EQ(page->selectCell(), stage);

    // Another stage takes the selection.
    tapCell(1);
    EXPECT_FALSE(stage->isSelected());
    EXPECT_TRUE(cell(1)->isSelected());

    // The selected stage again collapses and clears both stage fields.
    war().setSelectMission(0);
    war().setSelectExtendMission(0);
    tapCell(1);
    EXPECT_FALSE(cell(1)->isSelected());
    EXPECT_EQ(page->selectCell(), nullptr);
    EXPECT_EQ(war().selectMission(), -1);
    EXPECT_EQ(war().selectExtendMission(), -1);

    tapCell(2, 10); // ten pixels sideways: no tap
    EXPECT_FALSE(stage->isSelected());
    tapCell(2, 9.5);
    EXPECT_TRUE(stage->isSelected());
    tapCell(2, 9.5);

    // A scroll between the touch's start and end cancels it.
    showCell(3);
    const auto b = cell(3)->background()->getBounds(stage->stage());
    processor->enqueue(0, "began", b.x + 20, b.y + 20);
    step();
    page->stageList()->dispatchEventWith(engine::events::Event::SCROLL);
    processor->enqueue(0, "ended", b.x + 20, b.y + 20);
    step();
    EXPECT_FALSE(cell(3)->isSelected());

    // The fight button acts alone.
    mark();
    showCell(3);
    tap(*cell(3)->button());
    EXPECT_FALSE(cell(3)->isSelected());
    EXPECT_THAT(sent(), ElementsAre("4/4"));
}

TEST_F(WarPageTest, TheStoryOpensItsDialogueAndGoOnTheNextChapter)
{
    hold(campaign());
    open();
    chooseChapter(0);
    tapCell(6);
    const auto popUps = kit::core::PopUpManager::popUps();
    const auto talk = std::find_if(popUps.begin(), popUps.end(), [](const auto& popUp) {
        const auto view = std::dynamic_pointer_cast<qz::ui::displays::war::JuQingView>(popUp);
        return view && view->talkId() == 101;
    });
    EXPECT_NE(talk, popUps.end()) << "the chapter's dialogue is open";
    qz::ui::data::Screens::closePopUps("JuQingView");
    war().setSelectMission(2);
    war().setSelectExtendMission(2);
    tapCell(7);
    EXPECT_EQ(page->chapterList()->selectedIndex(), 1);
    EXPECT_EQ(war().selectChapter, 2);
    EXPECT_EQ(war().selectMission(), -1);
    EXPECT_EQ(war().selectExtendMission(), -1);
    EXPECT_THAT(states(*page), ElementsAre(1, 2, 2));

    // The go-on cell of the last chapter has no chapter to go to: nothing moves.
    auto last = base::make<player::QuestChapter>();
    last->chapter = 3;
    for (std::int32_t i = 0; i < 5; ++i) last->missions.array.push_back(mission(3, i, 3));
    auto state = campaign();
    state->chapters[1]->missions.array = {mission(2, 0, 3), mission(2, 1, 3), mission(2, 2, 3), mission(2, 3, 3)};
    state->chapters.array.push_back(last);
    hold(state);
    page->setData("ChapterData", base::Value(state));
    chooseChapter(2);
    ASSERT_EQ(states(*page).back(), 4);
    tapCell(page->cells().size() - 1);
    EXPECT_EQ(page->chapterList()->selectedIndex(), 2);
    EXPECT_EQ(war().selectChapter, 3);
}

TEST_F(WarPageTest, TheManagersRefreshesReachTheirCells)
{
    auto state = campaign();
    state->chapters[0]->missions[2]->challenge = 10; // used up
    hold(state);
    open();
    chooseChapter(0);
    tapCell(3);
    ASSERT_TRUE(cell(3)->isSelected());
    ASSERT_NE(cell(3)->button()->icon(), nullptr);

    auto refresh = base::make<player::QuestRefreshRes>();
    refresh->chapter = 1;
    refresh->mission = 2;
    page->refreshQuest(refresh);
    EXPECT_EQ(cell(3)->data().get("challengeTimes").toInt(), 0);
    EXPECT_EQ(cell(3)->button()->icon()->parent(), nullptr) << "the gold icon is gone";
    EXPECT_EQ(cell(3)->countText()->text(), "0/10");

    auto eat = base::make<player::QuestChapterEat>();
    eat->chapter = 1;
    eat->eated = true;
    ASSERT_EQ(cell(5)->data().get("state").toInt(), 3);
    page->updateEated(eat);
    EXPECT_FALSE(cell(5)->button()->isEnabled());

    // Fresh entries for every cell; the selected stage stays expanded.
    const base::Value before = cell(1)->data();
    page->updateAllCell();
    EXPECT_FALSE(cell(1)->data() == before);
    EXPECT_TRUE(cell(3)->isSelected());
    EXPECT_NE(cell(3)->extendBackground(), nullptr);
}

TEST_F(WarPageTest, AReturnFromTheCacheRebuildsTheChapterScrolledToTheFoughtStage)
{
    hold(campaign());
    open();
    chooseChapter(0);
    tapCell(4);
    const std::int32_t pools = std::int32_t(qz::common::image::ResTexturePool::getInstance().pools().size());
    const std::int32_t pool = page->poolId();
    war().setSelectMission(3);
    war().setSelectExtendMission(3);

    // The cache takes the page: its pool goes, so that the screens shown meanwhile keep their own.
    page->removeFromParent();
    page->addToCache();
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool), nullptr);
    qz::game::handlers::GameHandle::getInstance().ui()->stageView()->addChild(page);
    settle();
    frame();
    layout();
    EXPECT_EQ(page->chapterList()->selectedIndex(), 0);
    EXPECT_TRUE(cell(4)->isSelected());
    EXPECT_EQ(page->stageList()->verticalScrollPosition(),
              std::min(3 * 150 * qz::common::Constants::uiScale(), page->stageList()->maxVerticalScrollPosition()));
    EXPECT_NE(page->poolId(), pool);
    EXPECT_NE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(page->poolId()), nullptr);
    EXPECT_EQ(std::int32_t(qz::common::image::ResTexturePool::getInstance().pools().size()), pools);

    // A return without the cache's taking (the page only left the board) releases the pool it replaces.
    const std::int32_t second = page->poolId();
    page->removeFromParent();
    qz::game::handlers::GameHandle::getInstance().ui()->stageView()->addChild(page);
    settle();
    frame();
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(second), nullptr);
    EXPECT_EQ(std::int32_t(qz::common::image::ResTexturePool::getInstance().pools().size()), pools);

    page->dispose();
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(page->poolId()), nullptr);
    EXPECT_EQ(qz::ui::common::ScreenAtlases::of("WarPage"), nullptr);
    page.reset();
}

TEST_F(WarPageTest, ThePageCacheEndingWithThePageKeptLeavesNothingOfItAlive)
{
    // The cache lets go of the pages it keeps without disposing them when it ends (at exit): the
    // page must go with its stage list and every cell, the expanded one too.
    hold(campaign());
    open();
    chooseChapter(0);
    tapCell(4);
    ASSERT_TRUE(cell(4)->isSelected());
    processor.reset(); // its last touch holds the tapped cell and its ancestors
    std::vector<std::weak_ptr<const engine::display::DisplayObject>> parts{page, page->stageList()};
    for (const auto& one : page->cells()) parts.emplace_back(one);
    page->removeFromParent();
    qz::ui::common::UICacheManager2::getInstance().cachePage(page);
    page.reset();

    qz::common::Services::remove<qz::ui::common::UICacheManager2>();
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_TRUE(parts[i].expired()) << "part " << i;
}

// The guide at a step of the full sequence: the page built on chapter 2 (its first mission
// cleared); the pointer on the step's stage, whose finish sends its fight without the indicator.
void WarPageTest::guideAt(std::int32_t step, std::size_t index)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    std::string flags = "1";
    for (int i = 1; i < 24; ++i) flags += i < step ? ",1" : ",0";
    data()->saveClintData("UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", flags}})}}));
    guide.onUserData();
    auto state = campaign();
    state->chapters[1]->missions.array = {mission(2, 0, 3)};
    hold(state);
    open();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, step);
    const auto b = cell(index)->button()->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(guide.shown()->x, b.x + b.width * 0.5);

    qz::ui::common::Loading::hideLoading();
    mark();
    guide.finishOneGuide(step);
    EXPECT_THAT(sentWithBodies(), ElementsAre("4/4 {\"chapter\":2,\"mission\":" + std::to_string(index - 1) + "}"));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
}

TEST_F(WarPageTest, TheGuidesFirstBattlePointsAtTheFirstStage)
{
    guideAt(1, 1);
}

TEST_F(WarPageTest, TheGuidesSecondBattlePointsAtTheSecondStage)
{
    guideAt(10, 2);
}

// Where the first guided fight shows its step, as a player sees it: the ring on the middle of the
// first stage's fight button, neither the guide's figure nor its speech box over the ring, and the
// arrow under the ring, not over the button of another stage (the locked next one, where a tap
// would do nothing).
TEST_F(WarPageTest, TheFirstGuidedFightsRingAndArrowLieWhereThePlayerTaps)
{
    putContentAtlas(tmp / "storage", qz::ui::displays::guide::GameGuide::ATLAS);
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    std::string flags = "1";
    for (int i = 1; i < 24; ++i) flags += ",0";
    data()->saveClintData("UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", flags}})}}));
    guide.onUserData();
    hold(campaign());
    open();
    ASSERT_TRUE(guide.shown());
    ASSERT_EQ(guide.shown()->step, 1);
    for (int i = 0; i < 30 && !(guide.gameGuide() && guide.gameGuide()->arrow()); ++i) step();
    const auto overlay = guide.gameGuide();
    ASSERT_TRUE(overlay && overlay->circle() && overlay->arrow() && overlay->box() && overlay->figure());
    const auto on = [&](const engine::display::DisplayObject& o) { return o.getBounds(stage.get()); };
    const base::Rectangle target = on(*cell(1)->button()), ring = on(*overlay->circle());
    const double cx = ring.x + ring.width / 2, cy = ring.y + ring.height / 2;
    EXPECT_NEAR(cx, target.x + target.width / 2, 1);
    EXPECT_NEAR(cy, target.y + target.height / 2, 1) << "the ring's middle on the first stage's fight button";
    EXPECT_FALSE(on(*overlay->box()).intersects(ring)) << "the speech box over the ring";
    EXPECT_FALSE(on(*overlay->figure()).intersects(ring)) << "the figure over the ring";
    // The arrow at rest, from the ring's lower edge (its bob takes it 40 units further, and back).
    base::Rectangle arrow = on(*overlay->arrow());
    EXPECT_GE(arrow.y, ring.y + ring.height - 1) << "the arrow under the ring";
    EXPECT_LE(arrow.y, ring.y + ring.height + 40 * qz::common::Constants::uiScale() + 1);
    arrow.y = ring.y + ring.height;
    for (std::size_t i = 0; i < page->cells().size(); ++i) {
        if (i == 1 || !cell(i)->button()) continue;
        EXPECT_FALSE(arrow.intersects(on(*cell(i)->button()))) << "the arrow over the button of cell " << i;
    }
}

} // namespace
} // namespace ui_test
