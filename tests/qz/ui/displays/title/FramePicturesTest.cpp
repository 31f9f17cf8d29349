// The main screen's frame drawn on the screen-picture fixture: the four top bars over their pages
// (VIP 3, silver 123456; the home bar with the six-button menu), the menu with the contest button
// and scrolled to its end, and the notice bar with two notices under a wrapped notice box.
#include "support/ScreenPictures.h"

#include "engine/animation/Juggler.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/bottom/BottomPage.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/title/NoticeUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace player = qz::net::data::player;
using qz::ui::ScreenData;
using screen_test::ScreenPictureTest;

std::shared_ptr<player::PlayerData> record()
{
    auto p = base::make<player::PlayerData>();
    p->name = std::string("木叶小队");
    p->level = 12;
    p->vip = 3;
    p->yuanbao = 8888;
    p->yinbi = 123456;
    p->tili = 25;
    p->yuanqi = 7;
    p->weiwang = 50;
    return p;
}

class FramePicturesTest : public ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The density the program reads from the device (Game): the design device's, so that the
        // lengths in device points (the second bar's level counter) are numbers.
        beforeStart = [] {
            qz::common::Constants::RatioDPI = 1;
            qz::common::Constants::RatioDPIPC = 72.0 / 326;
        };
    }

    static ScreenData withPlayer()
    {
        auto team = base::make<player::TeamRes>();
        team->team->members.array.resize(3);
        ScreenData data;
        data.keys = {{"playerData", base::Value(record())}, {"teamRes", base::Value(team)}};
        return data;
    }
    // The level row, then the record again, as the data centre has them in the game.
    void levelRow()
    {
        auto& centre = *handle().data();
        centre.playerDat =
            base::Value::object({{"weiwang", 200}, {"max_tili", 30}, {"max_yuanqi", 12}, {"team_limit", 5}});
        handle().sendDataToUI("playerData", base::Value(record()));
        run();
    }
    static qz::ui::displays::bottom::BottomView& menu() { return *root().bottomBoard()->bar(); }
};

TEST_F(FramePicturesTest, TheFourTopBars)
{
    const struct {
        const char* code;
        const char* golden;
    } bars[] = {{"01", "bar_ui"}, {"05", "bar_pk"}, {"0101", "bar_ui2"}, {"9901", "bar_ui3"}};
    for (const auto& b : bars) {
        expectScreen(b.code, withPlayer(), std::string("tests/qz/ui/displays/title/golden/") + b.golden, {},
                     [this] { levelRow(); });
    }
}

TEST_F(FramePicturesTest, TheMenuWithTheContestButtonAndScrolled)
{
    expectScreen("01", withPlayer(), "tests/qz/ui/displays/title/golden/menu_contest", {}, [this] {
        levelRow();
        handle().sendDataToUI("CanjuanNum", 1); // the fixture player is above level 1
        run();
    });
    expectScreen("01", withPlayer(), "tests/qz/ui/displays/title/golden/menu_scrolled", {}, [this] {
        levelRow();
        handle().sendDataToUI("CanjuanNum", 1);
        run();
        auto& list = *menu().list();
        list.setHorizontalScrollPosition(list.maxHorizontalScrollPosition());
        run();
    });
}

TEST_F(FramePicturesTest, TwoNoticesOnTheBarUnderAWrappedNoticeBox)
{
    expectScreen("01", withPlayer(), "tests/qz/ui/displays/title/golden/notices", {}, [this] {
        levelRow();
        for (const char* text : {"第一条公告", "第二条公告：欢迎来到忍者世界", "第三条公告"}) {
            auto msg = base::make<qz::net::data::message::MessageChat>();
            msg->message = std::string(text);
            handle().onMessagePubNotice(msg);
        }
        auto& bar = dynamic_cast<qz::ui::displays::title::NoticeUI&>(*handle().getUiFromCache(
            qz::game::handlers::GameHandle::ScreenClass::of<qz::ui::displays::title::NoticeUI>()));
        // Until two notices show side by side.
        const double inside = bar.clipArea()->width() * 0.6;
        for (int i = 0; i < 4000; ++i) {
            const bool both = !bar.txt1()->text().empty() && !bar.txt2()->text().empty();
            if (both && std::max(bar.txt1()->x(), bar.txt2()->x()) < inside) break;
            run(1);
        }
        handle().addSystemNotice("系统公告：一条很长的公告会折成几行，框随着文字的高度一起长高，"
                                 "三秒以后淡出并自行消失。");
        juggler->advanceTime(1.0);
    });
}

} // namespace
