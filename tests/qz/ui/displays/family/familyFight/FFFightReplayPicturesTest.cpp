// The stand-in's guild fight report (tools/standin/fixtures/game/34-32.json) delivered under
// "familyGuanZhanRes" to the replay page "0515", played at 60 frames a second on the manual clock,
// twice, each time in a fresh session: both plays write the same trace frame by frame (animations
// started and stopped, the cards' HP, the page's texts, the skip button) and draw the same picture
// at the chosen moments, which match their goldens at both screen sizes; both leave for "0513" on
// the same frame. The pictures are written to BUILD/pictures/guild_fight_replay/ too.
#include "support/Pictures.h"
#include "support/ScreenPictures.h"

#include "qz/skills/SkillFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/common/WarDataLink.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/displays/family/familyFight/FFBattle.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/family/familyFight/FFFightRoleCell.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using qz::ui::displays::family::familyFight::FFFightPage;

// The moments pictured, in the order they come.
constexpr std::array<const char*, 3> kMoments{"cards_in", "duels", "round_two"};

// What one play leaves behind. The pictures follow the order of kMoments, so pictures[i] belongs
// to frames[i]; -1 in frames or left says that the moment or the leaving never came.
struct Play {
    std::array<long, 3> frames{-1, -1, -1};
    std::vector<platform::BitmapData> pictures;
    std::vector<std::string> trace;
    long left = -1;
};

// The fixture is an array of replies, and the report is the "data" of its first entry, the value
// the page is given.
base::Value standinReply()
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/34-32.json");
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str()).at(0).get("data");
}

// Walks the tree depth first in child order, so a text that moves to another place in the tree
// changes the trace too.
void textsOf(const engine::display::DisplayObject& object, std::string& out)
{
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        // The bar keeps neighbouring texts apart: "1" and "23" give "1|23|", not the "12|3|" of
        // "12" and "3".
        out += field->text() + "|";
        return;
    }
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) textsOf(*container->getChildAt(i), out);
    }
}

class FFFightReplayPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Null once the page has been taken off the board, which is how play notices that the replay
    // has left.
    static std::shared_ptr<FFFightPage> onBoard()
    {
        const auto& board = root().pageBoard();
        for (std::int32_t i = 0; i < board->numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<FFFightPage>(board->getChildAt(i))) return page;
        }
        return nullptr;
    }
    // The running animations of the page's playback (round, action, type), the cards' HP of the
    // round shown, its texts and the skip button.
    static std::string line(const FFFightPage& page)
    {
        std::string out;
        // There is no battle before its resources are in, so the trace of those frames begins with
        // the round part.
        if (const auto& battle = page.battle()) {
            for (const auto& round : battle->rounds()) {
                for (const auto& skill : round->started()) {
                    out += std::to_string(round->round()) + "/" + std::to_string(skill->index()) + "/" +
                           std::to_string(skill->skillType()) + " ";
                }
            }
        }
        out += "| round " + std::to_string(page.moveRound()) + ":";
        // The cards may not be built yet when the first frames are traced, so the round is checked
        // against the columns there are.
        if (std::size_t(page.moveRound()) < page.cells().size()) {
            for (const auto& card : page.cells()[std::size_t(page.moveRound())]) {
                for (std::int32_t side : {1, 2}) {
                    out += " " + (card->roleHp(side) ? card->roleHp(side)->text() : std::string("-"));
                }
            }
        }
        out += " | ";
        textsOf(page, out);
        if (const auto& button = page.btnJump()) {
            out += std::string(button->visible() ? " shown" : " hidden") + (button->isEnabled() ? " on" : " off");
        }
        return out;
    }
    // Counts duels running at this moment over the battle's rounds, not duels played so far.
    static std::size_t duels(const FFFightPage& page)
    {
        std::size_t n = 0;
        if (!page.battle()) return 0;
        for (const auto& round : page.battle()->rounds())
            for (const auto& skill : round->started())
                if (skill->skillType() == qz::skills::base::SkillType::TYPE_SMART) ++n;
        return n;
    }
    static bool roundStarted(const FFFightPage& page, std::size_t r)
    {
        return page.battle() && r < page.battle()->rounds().size() && page.battle()->rounds()[r]->running();
    }

    // One play in a fresh session at `size`, 60 frames a second, pictured at each moment.
    void play(Play& out, const screen_test::ScreenSize& size, const std::string& name)
    {
        // A session left open by the play before must be closed first; the new clock and the loop
        // reset onto it then precede begin, so both plays count their time from a fresh clock.
        end();
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
        std::string why;
        ASSERT_TRUE(begin(size, why)) << why;
        // The clips have to lie in the session's storage before start, as the battle loads them
        // from there.
        ui_test::putBattleContent(tmp / "storage");
        start();
        qz::ui::ScreenData data;
        data.keys = {{"familyGuanZhanRes", standinReply()}};
        const auto opened = open("0515", data, 1);
        ASSERT_FALSE(opened.refused) << opened.notice;
        const auto page = onBoard();
        ASSERT_NE(page, nullptr);
        std::size_t next = 0;
        // The cap is 12000 frames, 200 seconds of play at 60 a second; a replay that never ends
        // leaves left at -1 instead of hanging.
        for (long frame = 0; frame < 12000; ++frame) {
            clock->advance(1000.0 / 60);
            run(1);
            // Tested before the trace is written, so the frame of leaving has no line: a replay
            // gone on frame 900 has 900 lines, for frames 0 to 899.
            if (!onBoard()) {
                out.left = frame;
                break;
            }
            out.trace.push_back(line(*page));
            if (next >= kMoments.size()) continue;
            // The moments are awaited one after another and at most one is taken a frame, so their
            // frames strictly rise even when two conditions hold together. Index 1 in the last
            // case is the second round.
            const bool reached = next == 0   ? page->battle() != nullptr
                                 : next == 1 ? duels(*page) >= 2
                                             : roundStarted(*page, 1);
            if (!reached) continue;
            out.frames[next] = frame;
            out.pictures.push_back(shot());
            screen_test::writePicture(out.pictures.back(), "guild_fight_replay",
                                      name + "_" + kMoments[next] + "_" + size.name() + ".png");
            ++next;
        }
        end();
    }
};

TEST_F(FFFightReplayPicturesTest, TheStandInReportTwiceGivesTheSameTraceAndPicturesMatchingTheGoldens)
{
    std::string why;
    // This first session is a probe for a GPU context. Without one the test is skipped, or fails
    // where a GPU is required.
    if (!begin(screen_test::kScreenSizes[0], why)) {
        if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
        GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << why << ")";
    }
    end();
    for (const auto& size : screen_test::kScreenSizes) {
        SCOPED_TRACE(size.name());
        Play first, second;
        // An ASSERT that fails inside play ends only play. Its left then stays at -1, which the
        // checks below catch.
        play(first, size, "first");
        play(second, size, "second");
        std::printf("guild fight replay at %s: cards in on frame %ld, duels on %ld, round 2 on %ld, 0513 on %ld\n",
                    size.name().c_str(), first.frames[0], first.frames[1], first.frames[2], first.left);
        ASSERT_GE(first.left, 0) << "the replay never left for 0513";
        EXPECT_EQ(first.left, second.left);
        // Equal lengths are asserted first, so that the loop can index both traces by one frame
        // number.
        ASSERT_EQ(first.trace.size(), second.trace.size());
        for (std::size_t f = 0; f < first.trace.size(); ++f) {
            // Stops at the first frame that differs, as the frames after it would mostly repeat
            // the same difference.
            ASSERT_EQ(first.trace[f], second.trace[f]) << "frame " << f;
        }
        for (std::size_t i = 0; i < kMoments.size(); ++i) {
            SCOPED_TRACE(kMoments[i]);
            ASSERT_GE(first.frames[i], 0) << "the first play never got there";
            EXPECT_EQ(first.frames[i], second.frames[i]);
            if (i > 0) {
                EXPECT_LT(first.frames[i - 1], first.frames[i]);
            }
            // The first play's picture i exists because its frame is not -1; the second play may
            // have stopped short, so its count is checked before the access.
            ASSERT_LT(i, second.pictures.size());
            const auto& a = first.pictures[i];
            const auto& b = second.pictures[i];
            ASSERT_EQ(a.width(), b.width());
            ASSERT_EQ(a.height(), b.height());
            // Counted in pixels, not bytes; the sizes were asserted equal above, so the comparison
            // stays inside both pictures.
            const std::size_t n = std::size_t(a.width()) * std::size_t(a.height());
            EXPECT_TRUE(std::equal(a.pixels(), a.pixels() + n, b.pixels())) << "the pictures differ";
            const screen_test::Tolerance tolerance;
            // The first play's picture alone meets the golden, as the second has just been
            // compared with it pixel by pixel. The last argument grows with the screen: its area
            // times the share, cut to a whole number.
            testing_render::expectMatchesGolden(a,
                                                std::string("tests/qz/ui/displays/family/familyFight/golden/replay_") +
                                                    kMoments[i] + "_" + size.name() + ".png",
                                                tolerance.channel,
                                                long(double(size.width) * size.height * tolerance.share));
        }
    }
}

} // namespace
