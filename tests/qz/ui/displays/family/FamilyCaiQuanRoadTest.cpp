// The finger-guessing page against the stand-in, from end to end: the status scripted without a
// duel, the page opened, a duel started (34/19 answers 1), rock thrown as defender (34/20 answers
// the status of the player defending), the record asked for while the server has the duel's
// result queued: the result pop-up opens and the page asks for a fresh status, which arrives.
#include "FamilyStandInTest.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/family/FamilyCaiQuanPage.h"
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using qz::ui::displays::family::FamilyCaiQuanPage;
using qz::ui::displays::family::FamilyCaiQuanPopWindow;
using qz::ui::displays::family::FamilyCaiQuanResultPopWindow;
using qz::ui::displays::family::FamilyCaiQuanZhanJiPopWindow;
using ::testing::ElementsAre;

class FamilyCaiQuanRoadTest : public family_test::FamilyStandInTest {
protected:
    void SetUp() override
    {
        FamilyStandInTest::SetUp();
        startServer();
    }
};

TEST_F(FamilyCaiQuanRoadTest, AStartedDuelThrownAsDefenderThenItsPushedResult)
{
    server->scriptData(34, 18, base::Json::parse(R"({"defender": {}, "attacker": {}, "delay": 0,
                                                      "caiquan_count": 0, "events": []})"));
    const std::size_t from = traces.size();
    go("0512");
    std::shared_ptr<FamilyCaiQuanPage> page;
    ASSERT_TRUE(until([&] {
        page = shownPage<FamilyCaiQuanPage>();
        return page && page->status();
    }));
    EXPECT_TRUE(page->caiquanBtn()->isEnabled());
    EXPECT_EQ(page->timeTf()->text(), "");

    tap(*page->caiquanBtn());
    ASSERT_TRUE(until([] {
        const auto shown = popUp<FamilyCaiQuanPopWindow>();
        return shown && shown->rock();
    })) << "34/19 answered 1";
    const auto throwing = popUp<FamilyCaiQuanPopWindow>();
    EXPECT_FALSE(throwing->attacker());
    tap(*throwing->rock());
    ASSERT_TRUE(until([&] { return page->status() && page->status()->defender->player_id == 10001; }));
    EXPECT_EQ(page->shouNameTf()->text(), "林风");
    EXPECT_FALSE(page->caiquanBtn()->isEnabled()) << "the defender himself";
    EXPECT_TRUE(page->counting());

    server->pushFixture("game/34-22.json");
    tap(*page->zhanjiBtn());
    ASSERT_TRUE(until([] {
        const auto shown = popUp<FamilyCaiQuanResultPopWindow>();
        return shown && shown->label();
    }));
    const auto result = popUp<FamilyCaiQuanResultPopWindow>();
    EXPECT_EQ(result->label()->text(), "你赢了  鸣人(石头>剪刀),获得以下物品");
    EXPECT_EQ(base::Json::stringify(result->items()).value_or(""),
              R"([{"itemid":25000121,"quantity":3},{"itemid":-2,"quantity":3000}])");
    ASSERT_TRUE(until([&] { return page->status() != nullptr; })) << "a fresh status after the win";
    EXPECT_EQ(page->status()->delay, 0);
    EXPECT_FALSE(page->counting());
    EXPECT_TRUE(popUp<FamilyCaiQuanZhanJiPopWindow>()) << "the record asked for came too";
    EXPECT_THAT(bodies(from),
                ElementsAre("34/18 {}", "34/19 {}", R"(34/20 {"chuquan":1})", R"(34/27 {"eventType":7})", "34/18 {}"));
}

} // namespace
