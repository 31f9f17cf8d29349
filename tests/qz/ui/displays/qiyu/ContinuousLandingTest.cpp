// The consecutive-login page: the streak, the period or none, the day rows in numeric order with
// their claim states, the claim and its reply, the same row object kept, and the prize icons' taps
// by kind (the hub cells' one table).
#include "qz/ui/displays/qiyu/WelfareCellFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/ContinuousLandingCell.h"
#include "qz/ui/displays/qiyu/ContinuousLandingListRender.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::ContinuousLandingCell;
using qz::ui::displays::qiyu::ContinuousLandingListRender;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace huodong = qz::net::data::huodong;

// Builds the record through its own `fromObject`, so the JSON takes the record's parsing path. The
// check is an EXPECT because a gtest ASSERT needs a void function; after a failed parse the test
// is marked failed but still receives the record.
base::Value event(const char* json)
{
    auto record = base::make<huodong::ContinuousLoginQueryResult>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
    return base::Value(record);
}

// Fills the reply's fields directly instead of parsing them. `days` is 3 whichever day a test
// claims; the callers vary only `gainInfo`, the map from day to claim state.
base::Value prizeReply(const char* gainInfo)
{
    auto record = base::make<huodong::ContinuousLoginPrizeResult>();
    record->success = 1;
    record->days = 3;
    record->gainInfo = base::Json::parse(gainInfo);
    return base::Value(record);
}

// Days "1", "2" and "10": the third row reads its state from "3".
constexpr const char* kEvent = R"({"huoDongId": "new", "loginDay": 5,
    "info": {"desc": "七日登录", "beginTime": "2026-12-10", "endTime": "2026-12-20"},
    "gainInfo": {"1": 1, "3": 2, "10": 1},
    "actions": {"10": {"0": {"type": "item", "id": 24000001, "count": 1}},
                "2": {"0": {"type": "yuanBao", "id": 0, "count": 20}},
                "1": {"1": {"type": "item", "id": 13000001, "count": 2}, "0": {"type": "yinBi", "id": 0, "count": 500}}}})";

// Prepares storage, screens and tables before `start()`, then the shared atlases and the player.
// The ids in these tables are the ones the icon test taps, so changing an entry here changes the
// notices and attributes expected there.
class ContinuousLandingTest : public WelfareCellTest<ContinuousLandingCell, ContinuousLandingListRender> {
protected:
    void SetUp() override
    {
        WelfareCellTest::SetUp();
        for (const char* atlas : {"ui2_continuous_landing", "ui_icon", "ui_role_head", "ui_equip_icon"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<ContinuousLandingCell>();
        directory.addScreen<qz::ui::displays::team::RoleInfoPanel>();
        // Soul 11000002 shows this role's name, its id being 10000002 + 1000000. The 50 in its
        // notice matches the B entry of `RoleRecruit`, with the role's `apt` at 2.
        table("Role", R"({"sections": {"Role": {"10000002": {"name": "鸣人", "apt": 2, "atk": 30, "def": 20,
                                                              "hp": 400, "mp": 10}},
                                         "RoleRecruit": {"A": 80, "B": 50, "C": 30, "D": 10}}})");
        // Fragment 13000001 is announced under the name of 22000001, and the 10 in its notice is
        // the `ZhuangBei_fragment` entry below.
        table("ZhuangBei", R"({"entries": {"22000001": {"name": "铁甲", "aptitude": 2},
                                           "22010001": {"name": "长剑", "aptitude": 1}}})");
        table("Etc", R"({"sections": {"ZhuangBei_fragment": {"13000001": 10}}})");
        table("Skill", R"({"entries": {"21000001": {"name": "火遁", "aptitude": 1}}})");
        table("FuZhu", R"({"entries": {"24000001": {"name": "药", "aptitude": 1}}})");
        start();
        shareCellAtlases({"ui_icon", "ui_role_head", "ui_equip_icon"}); // the prize icons take their taps by them
        data()->player = base::make<player::PlayerData>();
        // A static value that outlives the test, so it is set again for each one.
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
};

TEST_F(ContinuousLandingTest, TheStreakThePeriodAndTheDaysInNumericOrder)
{
    alone();
    EXPECT_THAT(sent(), ElementsAre("20/11")) << "drawn without a record: the events asked for";
    // From here `sent()` leaves out the request made by the first draw, so the empty check at the
    // end covers both events set below.
    mark();
    cell->setData("continuousLoginResult", event(kEvent));
    EXPECT_EQ(cell->loginDays()->text(), "您已连续登录5天");
    EXPECT_EQ(cell->descTf()->text(), "七日登录");
    EXPECT_EQ(cell->timeTf()->text(), "活动时间从2026-12-10到2026-12-20");
    // Kept to compare with the layout that has no period text.
    const double underPeriod = cell->list()->y();
    EXPECT_GT(underPeriod, cell->timeTf()->y());

    const auto shown = shownRows();
    ASSERT_EQ(shown.size(), 3u);
    struct Row {
        const char* day;
        bool button, enabled, getted;
    };
    // Label and claim state follow the row's position, while the prizes follow the day key. Row 3
    // holds the prizes of key "10" but shows "3" and reads state 2, claimed; the state 1 stored
    // under "10" would have given it a live button. Day 2 has no state, so its button is visible
    // but disabled, although the streak of 5 is past it.
    const Row expected[] = {{"1", true, true, false}, {"2", true, false, false}, {"3", false, false, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->dayTf()->text(), expected[i].day);
        EXPECT_EQ(shown[i]->btn()->visible(), expected[i].button);
        EXPECT_EQ(shown[i]->btn()->isEnabled(), expected[i].enabled);
        EXPECT_EQ(shown[i]->hasGetted()->visible(), expected[i].getted);
    }
    // The JSON writes item "1" before item "0" for this day, so silver coming first shows that the
    // items are ordered by key and not as written.
    ASSERT_EQ(shown[0]->items().size(), 2u);
    EXPECT_EQ(shown[0]->items()[0]->itemId(), -2) << "silver first, by item key";
    EXPECT_EQ(shown[0]->items()[1]->itemId(), 13000001);
    EXPECT_EQ(shown[2]->items()[0]->itemId(), 24000001) << "day key 10 last";

    // beginTime "0": no period, and the list moves up under the description.
    cell->setData("continuousLoginResult",
                  event(R"({"huoDongId": "7", "loginDay": 1, "info": {"desc": "无期限", "beginTime": "0"},
                            "actions": {"1": {"0": {"type": "yinBi", "id": 0, "count": 1}}}})"));
    EXPECT_EQ(cell->timeTf()->text(), "");
    EXPECT_LT(cell->list()->y(), underPeriod);
    // With no period the list sits 10 scaled units below the measured height of the description,
    // so its place depends on the text. The tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(cell->list()->y(),
                cell->descTf()->y() + cell->descTf()->textBounds().height + 10 * qz::common::Constants::uiScale(),
                1e-9);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ContinuousLandingTest, AClaimSendsTheDayAndTheReplyRebuildsTheRows)
{
    alone().setData("continuousLoginResult", event(kEvent));
    auto shown = rowsOfList();
    ASSERT_EQ(shown.size(), 3u);
    mark();
    // The disabled button is tapped first, while nothing has been sent, so a request from it could
    // not be mistaken for the valid claim that follows.
    tapOn(*shown[1]->btn());
    EXPECT_THAT(sent(), IsEmpty()) << "a day not reached";
    tapOn(*shown[0]->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(20/12 {"huoDongId":"new","pos":1})"));
    auto* handler = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    ASSERT_NE(handler, nullptr);
    // The tap itself stores the claimed day's prizes with the manager, before any reply: day 1 has
    // two, in the same key order as its icons.
    EXPECT_EQ(handler->loginGains.length(), 2u);
    EXPECT_EQ(handler->loginGains.at(0).get("type").toString(), "yinBi");
    EXPECT_TRUE(shown[0]->btn()->isEnabled()) << "unchanged until the reply";

    // The reply's states replace the held ones: day 1 claimed.
    cell->setData("continuousPrizeResult", prizeReply(R"({"1": 2, "2": 1})"));
    EXPECT_EQ(cell->type(), "continuousPrizeResult");
    // The reply carries `days` 3, yet the streak stays at 5, because the text still comes from the
    // held event.
    EXPECT_EQ(cell->loginDays()->text(), "您已连续登录5天");
    // Fetched again so the checks read the rows the list has after the reply, not the pointers
    // taken before it.
    shown = shownRows();
    EXPECT_FALSE(shown[0]->btn()->visible());
    EXPECT_TRUE(shown[0]->hasGetted()->visible());
    // Day 2 had no state before; the reply's 1 alone enables it.
    EXPECT_TRUE(shown[1]->btn()->isEnabled());
    EXPECT_FALSE(shown[2]->btn()->isEnabled()) << "day 3 missing now";
}

TEST_F(ContinuousLandingTest, AReplyBeforeAnyEventAndTheSameRowObjectChangeNothing)
{
    // The reply's type is noted, but with no event held there are no days to apply its states to,
    // so the record stays null and the list empty.
    alone().setData("continuousPrizeResult", prizeReply(R"({"1": 2})"));
    EXPECT_EQ(cell->type(), "continuousPrizeResult");
    EXPECT_EQ(cell->record(), nullptr);
    EXPECT_EQ(cell->list()->dataProvider()->length(), 0);

    cell->setData("continuousLoginResult", event(kEvent));
    const auto row = shownRows()[0];
    EXPECT_EQ(row->builds(), 1);
    const auto first = row->items()[0];
    // Hands the row the very object it already shows. The build count and the icon's identity must
    // both hold, since a rebuild would replace the icons.
    row->setData(cell->list()->dataProvider()->getItemAt(0));
    EXPECT_EQ(row->builds(), 1);
    EXPECT_EQ(row->items()[0], first) << "the same row object: no rebuild";
}

TEST_F(ContinuousLandingTest, StrippedTheCellKeepsItsRecordAndTheNextBuildShowsIt)
{
    alone();
    cell->removeDisExceptData();
    EXPECT_EQ(cell->list(), nullptr);
    // Set while the display is stripped, so the record has to be kept without any list or text
    // field to draw into.
    cell->setData("continuousLoginResult", event(kEvent));
    // Placed after the first draw, which asked for the events, so only a request made by the
    // coming build would be seen.
    mark();
    cell->createUIWidthData();
    EXPECT_THAT(sent(), IsEmpty()) << "a record held: nothing asked";
    EXPECT_EQ(cell->loginDays()->text(), "您已连续登录5天");
    EXPECT_EQ(cell->list()->dataProvider()->length(), 3);
}

TEST_F(ContinuousLandingTest, APrizeIconsTapShowsWhatItsKindGives)
{
    using qz::ui::components::ItemIcon2;
    // `count` is the number drawn on the icon, and 0 draws none. For silver and gold the notice
    // repeats it, as in 500 to "500银币"; for a fragment the notice gives the amount needed instead,
    // 10 and not the drawn 2.
    struct Case {
        std::int32_t id;
        std::int32_t count;
        const char* notice; // "" for none
        const char* popUp;  // "" for none
    };
    const Case cases[] = {
        {-2, 500, "500银币", ""},
        {-1, 20, "20元宝", ""},
        {13000001, 2, "铁甲的碎片，集齐10可合成", ""},
        {11000002, 0, "鸣人的魂魄,集齐50可合成", ""},
        {21000001, 0, "", "SkillInfoPanel"},
        {22010001, 0, "", "EquipInfoPanel"},
        {24000001, 0, "", "ItemInfoWindow"},
        {10000002, 0, "", "RoleInfoPanel"},
        {27000001, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case starts afresh, so a notice from the case before cannot satisfy or break this
        // one.
        mark();
        const auto icon = base::make<ItemIcon2>(c.id, 0);
        if (c.count > 0) icon->drawNumbg(c.count);
        qz::ui::displays::qiyu::openPrizeIcon(*icon);
        if (*c.notice) {
            EXPECT_THAT(notices(), ElementsAre(c.notice));
        } else {
            EXPECT_THAT(notices(), IsEmpty());
        }
        if (*c.popUp) {
            EXPECT_NE(qz::ui::data::Screens::openPopUp(c.popUp), nullptr);
            // Closed at once so that a later lookup by the same name finds a newly opened panel.
            // The role check after the loop relies on this, as the loop has already opened a
            // `RoleInfoPanel`.
            qz::ui::data::Screens::closePopUps(c.popUp);
        }
        icon->dispose();
    }
    // A member opens at level 1 with its record's attributes, in type 1.
    qz::ui::displays::qiyu::openPrizeIcon(*base::make<ItemIcon2>(10000002, 0));
    const auto panel = std::dynamic_pointer_cast<qz::ui::displays::team::RoleInfoPanel>(
        qz::ui::data::Screens::openPopUp("RoleInfoPanel"));
    // Stops here if no panel is open, if it has another type or if it has no role, since the lines
    // below dereference both.
    ASSERT_TRUE(panel && panel->role());
    EXPECT_EQ(panel->role()->role_id, 10000002);
    EXPECT_EQ(panel->role()->level, 1);
    // The attributes equal the `Role` table's entry from `SetUp`, attack 30 and hp 400, unchanged
    // at level 1.
    EXPECT_EQ(panel->role()->total_attr->atk, 30);
    EXPECT_EQ(panel->role()->total_attr->hp, 400);
    EXPECT_EQ(panel->type(), 1);
    qz::ui::data::Screens::closePopUps("RoleInfoPanel");

    // Through a row: a tap on its first icon.
    alone().setData("continuousLoginResult", event(kEvent));
    const auto row = rowsOfList().at(0);
    mark();
    // Day 1's first icon is the silver of item key "0". The row must have drawn its count of 500
    // on the icon for the tap to give the same notice as the direct call above.
    tapOn(*row->items()[0]);
    EXPECT_THAT(log(), ::testing::Contains("showSystemNotice 500银币"));
}

} // namespace
} // namespace ui_test
