// The played report (tools/standin/fixtures/game/fightReportPlayed.json) on the fight page "07",
// twice, each time in a fresh session (the services, the interface root and the content anew, the
// manual clock from zero): both plays reach the same moments on the same frames (the first column
// arrived, the first full-screen skill started, the hand-over to the result page) and draw the same
// picture at each, pixel for pixel. The pictures are written to BUILD/pictures/fight_replay/.
#include "support/ScreenPictures.h"

#include "qz/skills/SkillFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/display/Sprite.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "qz/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/fight/FightFixture.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightResultPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

using qz::ui::displays::fight::FightPage;
using qz::ui::displays::fight::FightResultPage;

// The moments each play is pictured at, in the order they come.
constexpr std::array<const char*, 3> kMoments{"column", "full_screen", "hand_over"};

struct Play {
    std::array<long, 3> frames{-1, -1, -1};
    std::vector<platform::BitmapData> pictures;
};

class FightReplayPicturesTest : public screen_test::ScreenPictureTest {
protected:
    template <class Page>
    static std::shared_ptr<Page> onBoard()
    {
        const auto& board = root().pageBoard();
        for (std::int32_t i = 0; i < board->numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<Page>(board->getChildAt(i))) return page;
        }
        return nullptr;
    }
    static bool fullScreenStarted(const FightPage& page)
    {
        if (!page.battle()) return false;
        for (const auto& round : page.battle()->rounds()) {
            for (const auto& skill : round->started()) {
                if (dynamic_cast<const qz::skills::fullScreenSkills::SkillFullScreenGroup*>(skill.get())) return true;
            }
        }
        return false;
    }

    // One play in a fresh session, frame by frame at 16 ms, pictured at each moment on its frame.
    void play(Play& out, const std::string& name)
    {
        end();
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
        std::string why;
        ASSERT_TRUE(begin(screen_test::kScreenSizes[0], why)) << why;
        ui_test::putBattleContent(tmp / "storage");
        start();
        qz::ui::ScreenData data;
        data.keys = {{"", base::Value(ui_test::playedReport())}};
        const auto opened = open("07", data);
        ASSERT_FALSE(opened.refused) << opened.notice;
        const auto page = onBoard<FightPage>();
        ASSERT_NE(page, nullptr);
        std::size_t next = 0;
        for (long frame = 0; frame < 6000 && next < kMoments.size(); ++frame) {
            clock->advance(16);
            run(1);
            const bool reached = next == 0   ? page->aryMoveEndOK()[0]
                                 : next == 1 ? fullScreenStarted(*page)
                                             : onBoard<FightResultPage>() != nullptr;
            if (!reached) continue;
            out.frames[next] = frame;
            out.pictures.push_back(shot());
            screen_test::writePicture(out.pictures.back(), "fight_replay", name + "_" + kMoments[next] + ".png");
            ++next;
        }
        end();
    }
};

TEST_F(FightReplayPicturesTest, ThePlayedReportTwiceFromAFreshSessionGivesTheSameFramesAndPictures)
{
    std::string why;
    if (!begin(screen_test::kScreenSizes[0], why)) {
        if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
        GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << why << ")";
    }
    end();
    Play first, second;
    play(first, "first");
    play(second, "second");
    std::printf(
        "fight replay: the first column on frame %ld, the first full-screen skill on %ld, the hand-over on %ld\n",
        first.frames[0], first.frames[1], first.frames[2]);
    for (std::size_t i = 0; i < kMoments.size(); ++i) {
        SCOPED_TRACE(kMoments[i]);
        ASSERT_GE(first.frames[i], 0) << "the first play never got there";
        EXPECT_EQ(first.frames[i], second.frames[i]);
        if (i > 0) {
            EXPECT_LT(first.frames[i - 1], first.frames[i]);
        }
        ASSERT_LT(i, second.pictures.size());
        const auto& a = first.pictures[i];
        const auto& b = second.pictures[i];
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        const std::size_t n = std::size_t(a.width()) * std::size_t(a.height());
        EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + n, b.pixels())) << "the pictures differ";
    }
}

} // namespace
