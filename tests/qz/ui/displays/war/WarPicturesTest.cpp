// The campaign page "03" through the shared picture fixture, on the stand-in's campaign (chapter 1
// whole, chapter 2 open at its first stage) of a VIP 6 player: chapter 1's header and cleared
// stages; its end (the grade-2 stage, the reward, the story and go-on cells); chapter 2 with its
// first stage cleared at two stars and expanded (the drops, the cooling clock), the open stage and
// the locked one.
#include "support/ScreenPictures.h"

#include "kit/controls/ScrollContainer.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"

#include <gtest/gtest.h>

namespace {

namespace player = qz::net::data::player;
using qz::ui::displays::war::WarPage;

std::shared_ptr<player::QuestMission> mission(std::int32_t chapter, std::int32_t index, std::int32_t star)
{
    auto m = base::make<player::QuestMission>();
    m->chapter = chapter;
    m->mission = index;
    m->star = star;
    m->challenge = index == 1 ? 10 : index;
    return m;
}

class WarPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Chapter 1's stars 3, 3, 2, 1; chapter 2's first stage at `secondStars` (0: open); the
    // quick-battle cool-down `cd`.
    static void holdCampaign(std::int32_t secondStars, std::int32_t cd = 0)
    {
        auto first = base::make<player::QuestChapter>();
        first->chapter = 1;
        for (std::int32_t i = 0; i < 4; ++i) first->missions.array.push_back(mission(1, i, i < 2 ? 3 : 4 - i));
        auto second = base::make<player::QuestChapter>();
        second->chapter = 2;
        second->missions.array.push_back(mission(2, 0, secondStars));
        auto state = base::make<player::QuestData>();
        state->chapters.array = {first, second};
        state->cd = cd;
        auto& data = *handle().data();
        data.saveClintData("ChapterData", state);
        data.player->vip = 6;
        data.player->tili = 30;
    }
    static std::shared_ptr<WarPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<WarPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The page given the stored campaign again, at strip index `chapter`, the list at `scrolled`
    // (1: its end).
    void show(std::int32_t chapter, double scrolled)
    {
        const auto shown = page();
        ASSERT_NE(shown, nullptr);
        shown->setData("ChapterData", handle().data()->getDataByType("ChapterData"));
        shown->chapterList()->setSelectedIndex(chapter);
        run(4);
        const auto& list = shown->stageList();
        list->validate();
        list->setVerticalScrollPosition(scrolled * list->maxVerticalScrollPosition());
        run(4);
    }
};

TEST_F(WarPicturesTest, ChapterOneShowsItsHeaderAndClearedStages)
{
    expectScreen("03", {}, "tests/qz/ui/displays/war/golden/chapter_top", {}, [this] {
        holdCampaign(0);
        show(0, 0);
    });
}

TEST_F(WarPicturesTest, ChapterOneEndsWithTheBossTheRewardTheStoryAndGoOn)
{
    expectScreen("03", {}, "tests/qz/ui/displays/war/golden/chapter_end", {}, [this] {
        holdCampaign(0);
        show(0, 1);
    });
}

TEST_F(WarPicturesTest, AnExpandedStageShowsItsDropsAndTheCoolingClock)
{
    expectScreen("03", {}, "tests/qz/ui/displays/war/golden/expanded", {}, [this] {
        holdCampaign(2, 125);
        show(1, 0);
        const auto shown = page();
        ASSERT_GE(shown->cells().size(), 3u);
        shown->cells()[1]->setIsSelected(true);
        run(4);
        shown->stageList()->validate();
        shown->stageList()->setVerticalScrollPosition(0);
        run(4);
    });
}

} // namespace
