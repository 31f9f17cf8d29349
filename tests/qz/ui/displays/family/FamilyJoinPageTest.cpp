// The join-guild page "0507" on the interface root: the list request once built, rows from the
// ranking (without its first entry) and the search, the application note and the strip's icons,
// the strip's requests, apply results, the tap rule of the rows, the search field's placeholder,
// the details pop-up per delivery and back.
#include "FamilyScreenTest.h"
#include "FamilyStandInTest.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/TextInput.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::ui::displays::family::FamilyInfoPopWindow;
using qz::ui::displays::family::FamilyJoinCell;
using qz::ui::displays::family::FamilyJoinPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace banghui = qz::net::data::banghui;

// A guild entry of a list reply.
std::string guild(int id, const std::string& name, const std::string& leader, int applied = 0, int serverId = 1)
{
    // Derives rank and leader from the id, so expected requests can be worked out: guild 15 has
    // rank 15 and leader 15 * 1000 + 1 = 15001. The names go into the JSON unescaped and so must
    // hold no quotes or backslashes.
    return R"({"banghui_id": )" + std::to_string(id) + R"(, "leader_server_id": )" + std::to_string(serverId) +
           R"(, "leader_player_id": )" + std::to_string(id * 1000 + 1) + R"(, "rank": )" + std::to_string(id) +
           R"(, "level": 2, "name": ")" + name + R"(", "leader_name": ")" + leader +
           R"(", "memberCount": 8, "applied": )" + std::to_string(applied) + R"(, "notice": ""})";
}

// Wraps the entries as a reply. An empty vector gives "banghuis": [], a valid reply without
// guilds.
base::Value list(const std::vector<std::string>& guilds)
{
    std::string joined;
    for (const auto& g : guilds) joined += (joined.empty() ? "" : ",") + g;
    return base::Json::parse(R"({"banghuis": [)" + joined + "]}");
}

// The stand-in's ranking: the own guild, then four ranked guilds.
const std::vector<std::string> kRanking = {
    guild(7, "木叶", "林风"),
    guild(9, "砂隐", "我爱罗", 1, 2),
    guild(11, "晓之暴风雨组织", "鬼灯水月", 0, 0),
    guild(15, "云隐", "旗木卡卡西君", 0, 3),
};

// Fixture for the join page, with replies delivered by hand. Rows are checked through cells(), in
// the order shown.
class FamilyJoinPageTest : public family_test::FamilyScreenTest {
protected:
    static std::shared_ptr<FamilyJoinPage> page() { return shownPage<FamilyJoinPage>(); }

    // Gives null if the page did not open; the tests that keep the result assert it or go on to
    // use it directly.
    std::shared_ptr<FamilyJoinPage> entered()
    {
        go("0507");
        return page();
    }
    // Entry 1 of a row's text fields is the guild name; the full order is rank, name, leader,
    // level, member count.
    static std::vector<std::string> names(const FamilyJoinPage& shown)
    {
        std::vector<std::string> out;
        for (const auto& cell : shown.cells()) out.push_back(cell->infoArr()[1]->text());
        return out;
    }
    // Names the regions of the join button's two icons, which tell applying (jiaru) from
    // withdrawing (quxiao). Call it while the page is shown and the row's strip is open.
    static std::string joinIcon(const FamilyJoinCell& cell)
    {
        const auto atlas = page()->getAtlas(FamilyJoinPage::ATLAS);
        return ui_test::regionOf(cell.joinBtn()->defaultIcon().get(), atlas) + "/" +
               ui_test::regionOf(cell.joinBtn()->downIcon().get(), atlas);
    }
    // A press on the row's background at its centre, moved by (dx, dy), then released there.
    void drag(const FamilyJoinCell& cell, double dx, double dy)
    {
        qz::ui::common::Loading::hideLoading();
        const auto& bg = *cell.cellbg();
        // The point is worked out once, before the press, so a layout change during the touch does
        // not shift where it moves and ends.
        const base::Point at = bg.localToGlobal(base::Point(bg.width() / 2, bg.height() / 2));
        step("began", at.x, at.y);
        step("moved", at.x + dx, at.y + dy);
        step("ended", at.x + dx, at.y + dy);
        run();
    }
    // A tap on the row, the busy indicator of the last request hidden first, as its reply would.
    void tapRow(const FamilyJoinCell& cell)
    {
        qz::ui::common::Loading::hideLoading();
        tap(*cell.cellbg());
    }
    // One flag per row, in list order, so a single comparison shows both which strip opened and
    // that the others closed.
    static std::vector<bool> strips(const FamilyJoinPage& shown)
    {
        std::vector<bool> out;
        for (const auto& cell : shown.cells()) out.push_back(cell->stripOpen());
        return out;
    }
};

TEST_F(FamilyJoinPageTest, AsksOnceBuiltAndShowsTheRowsAsSent)
{
    const std::size_t from = traces.size();
    const auto shown = entered();
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ElementsAre("34/3 {}"));
    // Until the reply comes there are no rows at all.
    EXPECT_THAT(shown->cells(), IsEmpty());

    deliver("familyRankList", list(kRanking));
    ASSERT_THAT(names(*shown), ElementsAre("砂隐", "晓之暴风雨组织", "云隐")) << "the first entry left out";
    const auto& cloud = *shown->cells()[2];
    std::vector<std::string> texts;
    for (const auto& tf : cloud.infoArr()) texts.push_back(tf->text());
    // The leader's name is cut to four characters, 旗木卡卡西君 to 旗木卡卡, while the guild's name of seven
    // characters is shown whole in the list above.
    EXPECT_THAT(texts, ElementsAre("15", "云隐", "旗木卡卡", "2", "8"));
    EXPECT_EQ(cloud.infoArr()[1]->color(), 0xE87400u);
    EXPECT_EQ(cloud.infoArr()[0]->color(), 0xFFFFFEu);
    // applied is 1 for the first row only, and just that row carries the label.
    EXPECT_EQ(shown->cells()[0]->shenQingStatsTf()->text(), "已申请");
    EXPECT_EQ(cloud.shenQingStatsTf()->text(), "");
    EXPECT_EQ(shown->searchResult()->numChildren(), 3);

    struct Case {
        const char* key;
        base::Value value;
        std::vector<std::string> rows;
    };
    // The cases run in turn on one page, so each reply must also clear the rows of the one before.
    // Only the ranking drops its first entry: the same four guilds give three rows there and four
    // from the search, and a ranking of one gives none. Entries that are no objects are skipped,
    // and a banghuis that is missing or no list gives no rows.
    const Case cases[] = {
        {"familyRankList", list({kRanking[0]}), {}},
        {"familyJoinSearchRes", list({kRanking[3]}), {"云隐"}},
        {"familyJoinSearchRes", list({}), {}},
        {"familyRankList", list(kRanking), {"砂隐", "晓之暴风雨组织", "云隐"}},
        {"familyRankList", list({}), {}},
        {"familyJoinSearchRes", list(kRanking), {"木叶", "砂隐", "晓之暴风雨组织", "云隐"}},
        {"familyJoinSearchRes", base::Json::parse("{}"), {}},
        {"familyJoinSearchRes", base::Json::parse(R"({"banghuis": [null, 5, )" + kRanking[1] + "]}"), {"砂隐"}},
        {"familyRankList", base::Json::parse(R"({"banghuis": "none"})"), {}},
    };
    for (const auto& c : cases) {
        deliver(c.key, c.value);
        EXPECT_EQ(names(*shown), c.rows) << c.key << " " << base::Json::stringify(c.value).value_or("");
        // The container is counted as well, since a row dropped from cells() but left on display
        // would go unnoticed by the names.
        EXPECT_EQ(shown->searchResult()->numChildren(), static_cast<int>(c.rows.size()));
    }
}

TEST_F(FamilyJoinPageTest, TheStripSendsWhatItsRowAllows)
{
    const auto shown = entered();
    // Delivered as a record, not a plain object, so the test keeps hold of the very entries the
    // rows show and can see changes made to them.
    auto replied = base::make<banghui::BanghuiList>();
    replied->fromObject(list(kRanking));
    deliver("familyRankList", base::Value(replied));
    ASSERT_EQ(shown->cells().size(), 3u);
    // These references hold only until the next list reply, which makes new rows; after the search
    // below the test goes through shown->cells() again.
    auto& sand = *shown->cells()[0];
    auto& mist = *shown->cells()[1];
    auto& cloud = *shown->cells()[2];
    // Row 0 belongs to entry 1, because the ranking's first entry has no row.
    EXPECT_EQ(sand.dataCell(), replied->banghuis[1]) << "the reply's own record";

    tapRow(sand);
    ASSERT_TRUE(sand.stripOpen());
    EXPECT_EQ(joinIcon(sand), "btn_icon_quxiao_up/btn_icon_quxiao_down");
    std::size_t from = traces.size();
    tap(*sand.joinBtn());
    // The guild was already applied to, so the button withdraws with 34/28 instead of applying
    // with 34/5.
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/28 {"banghuiId":9})"));

    tapRow(mist);
    // Opening one strip closes the one open before.
    ASSERT_THAT(strips(*shown), ElementsAre(false, true, false));
    EXPECT_EQ(joinIcon(mist), "btn_icon_jiaru_up/btn_icon_jiaru_down");
    from = traces.size();
    // This guild's leader has server id 0, so the line-up request is replaced by a notice; the
    // trace below holds only the detail and join requests. Those two name the guild by different
    // keys, bangId and banghuiId.
    tap(*mist.duixingBtn());
    EXPECT_TRUE(noticeShown("该队伍无法查看阵容"));
    tap(*mist.detailBtn());
    tap(*mist.joinBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/16 {"bangId":11})", R"(34/5 {"banghuiId":11})"));

    tapRow(cloud);
    from = traces.size();
    tap(*cloud.duixingBtn());
    // Asks for the leader's line-up by server and player: server 3 and 15 * 1000 + 1.
    EXPECT_THAT(bodies(from), ElementsAre(R"(9/5 {"serverid":3,"playerid":15001})"));
    EXPECT_EQ(cloud.shenQingStatsTf()->text(), "") << "a request changes no row";

    // An apply result changes the first row of its guild, strip and record included.
    const auto res = [](int id, int applied) {
        return base::Json::parse(R"({"banghuiId": )" + std::to_string(id) + R"(, "applied": )" +
                                 std::to_string(applied) + "}");
    };
    // The row's strip is open here, so its label, its icon and the record must all change in
    // place.
    deliver("FamilyApplyRes", res(15, 1));
    EXPECT_EQ(cloud.shenQingStatsTf()->text(), "已申请");
    EXPECT_EQ(joinIcon(cloud), "btn_icon_quxiao_up/btn_icon_quxiao_down");
    EXPECT_EQ(replied->banghuis[3]->applied, 1);
    // This row's strip is closed. The label changes, the strip must not open by itself, and when
    // it is opened later it must show the new state rather than the one it was last built with.
    deliver("FamilyApplyRes", res(9, 0));
    EXPECT_EQ(sand.shenQingStatsTf()->text(), "");
    EXPECT_FALSE(sand.stripOpen());
    tapRow(sand);
    EXPECT_EQ(joinIcon(sand), "btn_icon_jiaru_up/btn_icon_jiaru_down") << "kept over the strip's closing";
    deliver("FamilyApplyRes", res(99, 1));
    for (const auto& cell : shown->cells()) {
        EXPECT_EQ(cell->shenQingStatsTf()->text(), cell.get() == &cloud ? "已申请" : "") << "a guild not shown";
    }

    // The same guild twice, both applied: only one of the two rows may lose its label.
    deliver("familyJoinSearchRes", list({kRanking[1], kRanking[1]}));
    deliver("FamilyApplyRes", res(9, 0));
    EXPECT_EQ(shown->cells()[0]->shenQingStatsTf()->text(), "");
    EXPECT_EQ(shown->cells()[1]->shenQingStatsTf()->text(), "已申请") << "only the first match";
}

TEST_F(FamilyJoinPageTest, TheTapRule)
{
    const auto shown = entered();
    deliver("familyRankList", list(kRanking));
    const auto& cells = shown->cells();
    // The second row's position with every strip closed, as the measure for the layout after one
    // opens.
    const double below = cells[1]->y();

    // Sideways movement decides whether a touch counts as a tap: 11 pixels is too far, 10 is still
    // a tap. The two calls fix the limit from both sides.
    drag(*cells[0], 11, 0);
    EXPECT_THAT(strips(*shown), ElementsAre(false, false, false)) << "11 pixels sideways";
    drag(*cells[0], 10, 0);
    EXPECT_THAT(strips(*shown), ElementsAre(true, false, false)) << "10 pixels sideways";
    EXPECT_GT(cells[1]->y(), below) << "laid out again";

    // Vertical distance does not count. The touch ends 300 pixels higher, yet it opens the row
    // where it began.
    drag(*cells[2], 0, -300);
    EXPECT_THAT(strips(*shown), ElementsAre(false, false, true)) << "a long vertical drag, the row it began on";
    tapRow(*cells[1]);
    EXPECT_THAT(strips(*shown), ElementsAre(false, true, false));
    tapRow(*cells[1]);
    EXPECT_THAT(strips(*shown), ElementsAre(false, true, false)) << "the open row keeps its strip";
    // Rows follow one another by their actual height, open strip included, plus a gap of 5 scaled
    // units.
    EXPECT_DOUBLE_EQ(cells[2]->y(), cells[1]->y() + cells[1]->height() + qz::common::QZUtil::uiscaleNum(5));

    // A strip button's tap ends on its row: the strip is built anew, the old button disposed only
    // once the touch is over.
    qz::ui::common::Loading::hideLoading();
    // Kept because the row will hold another button after the tap, and the old one must still be
    // there to look at.
    const auto old = cells[1]->joinBtn();
    const base::Point at = old->localToGlobal(base::Point(old->width() / 2, old->height() / 2));
    const std::size_t from = traces.size();
    step("began", at.x, at.y);
    // Queued and advanced by hand, without run(), so that the state between the end of the touch
    // and the next frame can be checked.
    processor->enqueue(0, "ended", at.x, at.y);
    processor->advanceTime(1.0 / 60);
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/5 {"banghuiId":11})"));
    ASSERT_TRUE(cells[1]->stripOpen());
    // The button's own request went out first, then the row took the same touch as a tap and
    // rebuilt its strip. The old button is off the display but must not be disposed while its
    // touch is still being handled.
    EXPECT_NE(cells[1]->joinBtn(), old);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(cells[1]->strip().closedCount(), 4u) << "the old strip waits for the next frame";
    // The next frame disposes what was waiting, and the count falls from 4 to 0.
    run();
    EXPECT_EQ(cells[1]->strip().closedCount(), 0u);
}

TEST_F(FamilyJoinPageTest, AReplyReplacesTheRowsWhileAStripIsOpen)
{
    const auto shown = entered();
    deliver("familyRankList", list(kRanking));
    tapRow(*shown->cells()[0]);
    ASSERT_TRUE(shown->cells()[0]->stripOpen());

    // A tap on the open strip's join button rebuilds the strip; its old parts wait for the next
    // frame, and the replies replace every row before that frame.
    const std::vector<std::shared_ptr<FamilyJoinCell>> old = shown->cells();
    const auto button = old[0]->joinBtn();
    const base::Point at = button->localToGlobal(base::Point(button->width() / 2, button->height() / 2));
    qz::ui::common::Loading::hideLoading();
    step("began", at.x, at.y);
    processor->enqueue(0, "ended", at.x, at.y);
    processor->advanceTime(1.0 / 60);
    // Proves that parts really are waiting for disposal; without them the check after the replies
    // would show nothing.
    ASSERT_GT(old[0]->strip().closedCount(), 0u);
    // Both replies go straight through the handle, with run() only after the second, so the rows
    // are replaced twice, by one row and then by three, while the old strip still waits.
    handle().sendDataToUI("familyJoinSearchRes", list({kRanking[2]}));
    handle().sendDataToUI("familyRankList", list(kRanking));
    run();
    ASSERT_EQ(shown->cells().size(), 3u);
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_NE(shown->cells()[i], old[i]) << "every row made anew";
        EXPECT_EQ(old[i]->parent(), nullptr);
        // The old row must clear its waiting parts itself, as the page no longer holds it.
        EXPECT_EQ(old[i]->strip().closedCount(), 0u) << "disposed with its row";
    }
    EXPECT_EQ(button->parent(), nullptr);
    // New rows start closed: the open strip is not carried over to the same guild's new row.
    EXPECT_THAT(strips(*shown), ElementsAre(false, false, false));

    // The new rows answer taps; the old ones are gone from the list.
    tapRow(*shown->cells()[2]);
    EXPECT_THAT(strips(*shown), ElementsAre(false, false, true));
    EXPECT_EQ(shown->searchResult()->numChildren(), 3);
}

TEST_F(FamilyJoinPageTest, TheSearchFieldAndBack)
{
    // Set before the page is opened, so the search field is created with typing already provided
    // for.
    native = typing();
    const auto shown = entered();
    auto& field = *shown->searchTf();
    EXPECT_EQ(field.text(), "输入家族名称");
    std::size_t from = traces.size();
    // The hint is ordinary text in the field, so the page has to tell it from a typed name and
    // send nothing.
    tap(*shown->searchBtn());
    EXPECT_THAT(sent(from), IsEmpty()) << "the placeholder";

    // Focus takes the hint out; leaving the field while it is empty puts it back.
    field.dispatchEventWith(kit::controls::TextInput::EVENT_FOCUS_IN);
    EXPECT_EQ(field.text(), "");
    field.dispatchEventWith(kit::controls::TextInput::EVENT_FOCUS_OUT);
    EXPECT_EQ(field.text(), "输入家族名称");

    type(field, "木叶"); // the focus empties the placeholder first
    EXPECT_EQ(field.text(), "木叶");
    tap(*shown->searchBtn());
    // Only the hint holds a search back, not an empty field: this tap sends a request with an
    // empty name.
    field.setText(""); // emptied, still focused: the placeholder is not back
    tap(*shown->searchBtn());
    // The range starts before the first tap, so it also confirms that the hint was never sent:
    // three taps, two requests.
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/15 {"bangName":"木叶"})", R"(34/15 {"bangName":""})"));

    tap(*shown->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0506");
    EXPECT_EQ(page(), nullptr);
}

TEST_F(FamilyJoinPageTest, EveryDetailOpensItsPopUp)
{
    entered();
    const base::Value detail = base::Json::parse(R"({"banghui": )" + kRanking[1] + R"(, "members": []})");
    // Delivered twice on purpose: each delivery opens a window of its own, and neither replaces
    // the other.
    deliver("familyDetail", detail);
    deliver("familyDetail", detail);
    const auto windows = popUps<FamilyInfoPopWindow>();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_EQ(windows[0]->detail()->banghui->name, "砂隐");
    // A value that is no object must leave the two windows as they are.
    deliver("familyDetail", base::Value(5));
    EXPECT_EQ(popUps<FamilyInfoPopWindow>().size(), 2u) << "no detail, no pop-up";
}

// On the stand-in's world of a player in no guild: an application shows as pending on the row of
// the guild asked, and one withdrawn no longer does.
class FamilyJoinStandInTest : public family_test::FamilyStandInTest {};

TEST_F(FamilyJoinStandInTest, ApplyingAndWithdrawingShowOnTheGuildsRow)
{
    using tools::standin::Options;
    // Chooses the world of a player without a guild, together with the default fixtures. Its list
    // shows three rows, two not yet applied to and one already pending.
    startServer({Options::worldFixtures("guild-none"), Options::defaultFixtures()});
    go("0507");
    std::shared_ptr<FamilyJoinPage> shown;
    // The server answers in its own time, so the page may be missing or still empty at first.
    // Waiting for all three rows lets the lookups below find their guilds.
    ASSERT_TRUE(until([&] {
        shown = shownPage<FamilyJoinPage>();
        return shown && shown->cells().size() == 3;
    }));
    // Looks a row up by its guild's name among the rows now shown.
    const auto row = [&](const std::string& name) {
        for (const auto& cell : shown->cells())
            if (cell->infoArr()[1]->text() == name) return cell;
        // The empty pointer is spelled out with its type because both returns of the lambda must
        // deduce the same one.
        return std::shared_ptr<FamilyJoinCell>();
    };
    // Two applications in turn, so that the second is made while the first is pending.
    for (const char* name : {"雾隐", "云隐"}) {
        SCOPED_TRACE(name);
        const auto guild = row(name);
        ASSERT_TRUE(guild);
        EXPECT_EQ(guild->shenQingStatsTf()->text(), "");
        // The row is tapped first because the join button belongs to the strip that this opens.
        tap(*guild->cellbg());
        ASSERT_TRUE(guild->joinBtn());
        tap(*guild->joinBtn());
        // The label waits for the server's answer, since sending the request does not change the
        // row.
        EXPECT_TRUE(until([&] { return guild->shenQingStatsTf()->text() == "已申请"; }));
    }
    // This guild is pending from the start, so the same button now withdraws.
    const auto sand = row("砂隐");
    EXPECT_EQ(sand->shenQingStatsTf()->text(), "已申请");
    tap(*sand->cellbg());
    tap(*sand->joinBtn());
    EXPECT_TRUE(until([&] { return sand->shenQingStatsTf()->text().empty(); })) << "withdrawn";
    // Withdrawing from one guild leaves the application to another pending.
    EXPECT_EQ(row("雾隐")->shenQingStatsTf()->text(), "已申请");
}

} // namespace
