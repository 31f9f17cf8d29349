// The ninja-way page "0503" on the interface root over the stand-in's ninja-way answers: the tab it
// opens on, the change button, the routing of the five keys, the panels' places; the practice
// panel's refusals and requests, its replies, the carousel and the flights on the manual clock;
// the essence panel's balance, exchange and rows.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/rendao/JingQiListRender.h"
#include "qz/ui/displays/rendao/JingQiPanel.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoPage.h"
#include "qz/ui/displays/rendao/RenDaoPanel.h"
#include "qz/ui/displays/rendao/XiuXiPanel.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::player::SpiritPanelData;
using qz::ui::displays::rendao::JingQiListRender;
using qz::ui::displays::rendao::JingQiPanel;
using qz::ui::displays::rendao::RenDaoPage;
using qz::ui::displays::rendao::RenDaoPanel;
using qz::ui::displays::rendao::XiuXiPanel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An item record: in the bag (teamMember -1) or worn by member 0.
base::Value spirit(const std::string& uid, std::int32_t itemid, bool worn = false)
{
    // `worn` switches teamMember and role together; the other fields are the same for both kinds,
    // so tests tell items apart by uid and itemid.
    return base::Value::object({{"teamMember", worn ? 0 : -1},
                                {"memberPos", 0},
                                {"role", worn ? 1001 : 0},
                                {"uid", uid},
                                {"itemid", itemid},
                                {"quantity", 1},
                                {"level", 1},
                                {"exp", 0}});
}

class RenDaoPageTest : public PkFixture {
protected:
    void SetUp() override
    {
        // The base sets up first, because the lines below already work on the player's data.
        PkFixture::SetUp();
        playerAt(30);
        auto& player = *data().player;
        // A purse that passes the checks: 100 yuanbao is above the 50 named in the refusal notice,
        // and 100000 yinbi is well above the 7999 that is refused at master 2. Tests of a short
        // purse lower these themselves.
        player.yuanbao = 100;
        player.yinbi = 100000;
    }

    // Searches the page board by type and gives null when the page is not on it. The pointer owns
    // nothing, so ask again after go() instead of keeping it across a page change.
    static RenDaoPage* ninjaPage()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto* found = dynamic_cast<RenDaoPage*>(pages.pageAt(i).get())) return found;
        }
        return nullptr;
    }
    // Null both when the page is absent and when its current view is of another type, so a
    // non-null result also proves which tab is showing.
    template <class P>
    static std::shared_ptr<P> shown()
    {
        const auto* page = ninjaPage();
        return page ? std::dynamic_pointer_cast<P>(page->currentView()) : nullptr;
    }
    // The manager's tabSelect outlives the page: set it before go("0503") to choose the tab the
    // page opens on.
    static qz::ui::data::RenDaoManager& rendao() { return *qz::ui::data::manager<qz::ui::data::RenDaoManager>(); }
    // The record kept under the key of the open reply; practices and exchanges append their items
    // to it. Null until such a record has been stored.
    static std::shared_ptr<SpiritPanelData> store()
    {
        return qz::ui::data::ManagerSupport::stored<SpiritPanelData>("openRenDaoPage");
    }

    // The manual clock and the frames together, a frame at a time, for `ms`.
    void elapse(double ms)
    {
        // The small margin stops rounding in the summed sixtieths from adding a frame. 500 ms
        // gives exactly 30 frames; a length that is no whole number of frames is rounded up, so
        // 520 ms runs 32 frames, about 533 ms.
        for (double t = 0; t < ms - 1e-6; t += 1000.0 / 60) {
            // The clock moves first, so that settle() and the frame already work at the new time.
            clock->advance(1000.0 / 60);
            settle();
            frame();
        }
    }
    // "0503" on the practice tab with the stand-in's panel (32/1: pos 2, one free used, a bag item
    // and a worn one), its result shown.
    std::shared_ptr<XiuXiPanel> openPractice()
    {
        // Must come before go(), since the page picks its tab as it opens.
        rendao().tabSelect = 0;
        go("0503");
        answer(32, 1);
        // A reply's result appears 500 ms after it arrives. Waiting 600 ms returns a panel that is
        // no longer busy, with its grid in place.
        elapse(600);
        return shown<XiuXiPanel>();
    }
    // Delivers `json` as the record of `key` the way the ninja-way listener does.
    template <class R>
    void deliver(const char* key, const char* json)
    {
        auto record = base::make<R>();
        EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
        handle().sendDataToUI(key, base::Value(record), 0);
        run(1);
    }
    // Delivers an open reply of `bag` items in the bag and `worn` worn ones at master `pos`.
    void deliverItems(std::int32_t bag, std::int32_t worn, std::int32_t pos = 2, std::int32_t freeUsed = 1)
    {
        base::Value list = base::Value::array();
        // The uids are b0, b1 and so on for the bag, w0, w1 and so on for worn items.
        // deliverItems(99, 5) thus gives 104 records, of which 99 fill the bag.
        for (int i = 0; i < bag; ++i) list.push(spirit("b" + std::to_string(i), 26000002));
        for (int i = 0; i < worn; ++i) list.push(spirit("w" + std::to_string(i), 26000003, true));
        auto panel = base::make<SpiritPanelData>();
        // A failed ASSERT leaves this helper alone: the calling test carries on with the panel as
        // it was.
        ASSERT_TRUE(panel->fromObject(base::Value::object({{"pos", pos}, {"freeUsed", freeUsed}, {"spirits", list}})));
        handle().sendDataToUI("openRenDaoPage", base::Value(panel), 0);
        run(1);
    }
    // No stored record counts as 0, so a count taken before any reply can still be compared.
    std::size_t storedCount() const
    {
        const auto panel = store();
        return panel ? panel->spirits.size() : 0;
    }
    // The slot of master `k`'s face, -1 when none.
    static std::int32_t slotOf(const XiuXiPanel& panel, std::size_t k)
    {
        // Slot 4 is the middle, where the current master stands. At master p the face of master k
        // is in slot 4 + k - p: at master 3 the face of master 2 is in slot 3, at master 0 the
        // face of master 4 is in slot 8.
        const auto& faces = panel.faces();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // There are more slots than faces, so empty ones have to be passed over.
            if (faces[i] && faces[i]->id() == XiuXiPanel::_initFace[k]) return std::int32_t(i);
        }
        return -1;
    }
    // The layout scale; expected positions and sizes are design pixels times this.
    static double s() { return qz::common::Constants::uiScale(); }
};

TEST_F(RenDaoPageTest, ItOpensOnTheTabLastShownAndPlacesThePanelBelowTheButton)
{
    // tabSelect is left untouched here, so this also checks the manager's starting value.
    go("0503");
    const auto* page = ninjaPage();
    ASSERT_NE(page, nullptr);
    const auto practice = shown<XiuXiPanel>();
    ASSERT_NE(practice, nullptr) << "the practice tab the first time";
    const auto& button = *page->changeButton();
    EXPECT_DOUBLE_EQ(button.y(), 135 * s());
    EXPECT_DOUBLE_EQ(button.x(), qz::common::Constants::StageWidth - button.width() - 10 * s());
    const double below = button.y() + button.height();
    EXPECT_DOUBLE_EQ(practice->y(), below + 2 * s());
    // The panel gets half of what remains under the button, cut to a whole number before halving:
    // 701.5 left would become 701, then 350.
    EXPECT_DOUBLE_EQ(practice->realHeight(), double(std::int32_t(qz::common::Constants::MainBoardHeight - below) >> 1));

    tapTab(*page->tabPanel(), 2);
    ASSERT_NE(shown<RenDaoPanel>(), nullptr);
    EXPECT_EQ(rendao().tabSelect, 2);
    // Leaves for another page and comes back, so the choice has to survive in the manager and not
    // in the page. The page is looked up anew afterwards.
    go("01");
    go("0503");
    EXPECT_EQ(ninjaPage()->tabPanel()->selectIndex(), 2);
    EXPECT_NE(shown<RenDaoPanel>(), nullptr) << "the items tab again";
}

TEST_F(RenDaoPageTest, TheChangeButtonLeadsToTheTeamPagesNinjaWayView)
{
    go("0503");
    auto& team = *qz::ui::data::manager<qz::ui::data::TeamDataManager>();
    // Cleared first, so that the value found after the tap can be put down to the tap.
    team.curTeamView = 0;
    tap(*ninjaPage()->changeButton());
    EXPECT_EQ(team.curTeamView, qz::ui::data::TeamDataManager::VIEW_TYPE_RENDAO);
    EXPECT_EQ(root().nowPageIndex(), "02");
}

TEST_F(RenDaoPageTest, EachKeyReachesOnlyThePanelShown)
{
    rendao().tabSelect = 1;
    go("0503");
    answer(32, 1); // stored, the essence tab shown
    // Counted after the open reply is stored, so a later difference could come from the practice
    // reply alone.
    const std::size_t before = storedCount();
    answer(32, 5); // a practice reply while the essence tab shows
    // Longer than the 500 ms a practice result waits, so that a late effect would show up too.
    elapse(600);
    EXPECT_EQ(storedCount(), before) << "no practice panel appended the drawn item";
    EXPECT_FALSE(traced("is not among the keys it takes")) << "nothing was handed to the essence panel";
    const auto essence = shown<JingQiPanel>();
    ASSERT_NE(essence, nullptr);
    // The counterpart: a reply meant for the essence panel does reach it, so the silence above is
    // not just a dead route.
    answer(32, 3);
    EXPECT_EQ(essence->balance()->text(), "240");
}

TEST_F(RenDaoPageTest, TheItemsTabListsEveryItemAndNoneWithoutTheRecord)
{
    rendao().tabSelect = 2;
    go("0503");
    auto items = shown<RenDaoPanel>();
    ASSERT_NE(items, nullptr);
    // The view is there before any record has come; its list must cope with the missing record by
    // holding no rows.
    EXPECT_NE(items->desc(), nullptr);
    EXPECT_EQ(items->list()->dataProvider()->length(), 0) << "no record: an empty list";
    answer(32, 1);
    // The reply came while this tab was already up. Leaving and returning opens the tab with the
    // record stored, and the panel is fetched again before its list is read.
    tapTab(*ninjaPage()->tabPanel(), 0);
    tapTab(*ninjaPage()->tabPanel(), 2);
    items = shown<RenDaoPanel>();
    EXPECT_EQ(items->list()->dataProvider()->length(), 2) << "worn and not";
}

TEST_F(RenDaoPageTest, ATapIsRefusedWithANoticeAndNothingSent)
{
    // One refusal per row. `gold` and `silver` become the player's yuanbao and yinbi, `button`
    // indexes the array built in the loop, and `busy` first starts a practice that stays
    // unanswered.
    struct Case {
        const char* name;
        std::int32_t bag, worn;
        std::int32_t gold;
        double silver;
        std::int32_t freeUsed;
        bool busy;
        int button; // 0 devoted, 1 practice, 2 ten
        const char* notice;
    };
    // Each row breaks one condition and leaves the others met, so the notice names the right
    // cause. The values sit at the limits: 100 items fill the bag even with free practices left,
    // 49 is one short of 50 yuanbao, and silver counts once freeUsed has reached 3.
    const Case cases[] = {
        {"busy, another button", 1, 0, 100, 1e6, 0, true, 2, "报告队长，正在修行中"},
        {"100 in the bag", 100, 0, 100, 1e6, 0, false, 1, "报告队长，忍道背包已满"},
        {"gold short", 1, 0, 49, 1e6, 0, false, 0, "元宝不足50"},
        {"no free left, silver short", 1, 0, 100, 7999, 3, false, 1, "银币不足"},
        {"ten: the same check", 1, 0, 100, 7999, 3, false, 2, "银币不足"},
    };
    // Every row opens the page afresh and leaves it at the end, so the busy state of the first row
    // does not carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = openPractice();
        ASSERT_NE(panel, nullptr);
        deliverItems(c.bag, c.worn, 2, c.freeUsed);
        // Lets the result of the delivered reply pass; otherwise the panel could still be busy and
        // refuse for the wrong reason.
        elapse(600);
        data().player->yuanbao = c.gold;
        data().player->yinbi = c.silver;
        const std::shared_ptr<qz::ui::components::QZButton> buttons[] = {panel->devotedButton(),
                                                                         panel->practiceButton(), panel->tenButton()};
        // Busy: a practice tapped whose request found no server; the busy indicator went with the
        // failure, and the panel still waits for the practice's reply.
        if (c.busy) tap(*buttons[1]);
        // With the loading indicator gone, the refusal below has to come from the panel itself.
        ASSERT_FALSE(qz::ui::common::Loading::isLoading());
        // Taken after the busy row's first tap, so that the practice that made the panel busy is
        // not counted as sent by the refused one.
        const std::size_t from = traces.size();
        tap(*buttons[c.button]);
        EXPECT_THAT(sent(from), IsEmpty());
        EXPECT_TRUE(noticeShown(c.notice));
        go("01");
    }
}

TEST_F(RenDaoPageTest, ThePracticesSendTheirTypesAndTheLabelsFollowTheReply)
{
    auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    // With 2 of 3 free practices used one is left, so an empty purse must not stop any of the
    // three buttons.
    data().player->yinbi = 0;
    // 104 records in all: if the worn ones counted, the bag would pass 100 and each tap below
    // would be refused.
    deliverItems(99, 5, 2, 2); // worn items do not count
    EXPECT_EQ(panel->freeCount()->text(), "免费次数：2/3");
    EXPECT_TRUE(panel->freeCount()->visible());
    EXPECT_FALSE(panel->silverLabel()->visible());
    elapse(600);
    struct Case {
        int button;
        const char* body;
    };
    // The type sent is not the button's index: the practice button (1) sends 0, the devoted button
    // (0) sends 1 and the ten button (2) sends 10.
    for (const Case c :
         {Case{1, R"(32/5 {"type":0})"}, Case{0, R"(32/5 {"type":1})"}, Case{2, R"(32/5 {"type":10})"}}) {
        const std::size_t from = traces.size();
        const std::shared_ptr<qz::ui::components::QZButton> buttons[] = {panel->devotedButton(),
                                                                         panel->practiceButton(), panel->tenButton()};
        tap(*buttons[c.button]);
        EXPECT_THAT(bodies(from), ElementsAre(c.body)) << "free left: whatever the silver";
        EXPECT_TRUE(panel->moving());
        // Clears the busy state. Without it the next tap would get the busy notice and send no
        // request.
        panel->refreshList(); // as a result would
    }

    // `reported` is the pos in the reply, `shown` the master the panel settles on.
    struct Master {
        std::int32_t reported, shown;
        bool devoted;
    };
    // The reported pos is held within 0 to 4: 7 becomes 4 and -1 becomes 0. The devoted button is
    // on at masters 0 and 2 and off at 3 and 4, and the price label follows the held value, not
    // the reported one.
    for (const Master m : {Master{0, 0, true}, Master{2, 2, true}, Master{3, 3, false}, Master{4, 4, false},
                           Master{7, 4, false}, Master{-1, 0, true}}) {
        SCOPED_TRACE(m.reported);
        // The temporary string lives until the end of this whole statement, so the pointer from
        // c_str() stays valid throughout deliver().
        deliver<SpiritPanelData>("openRenDaoPage",
                                 ("{\"pos\": " + std::to_string(m.reported) + ", \"freeUsed\": 3}").c_str());
        EXPECT_EQ(panel->pos(), m.shown);
        EXPECT_EQ(panel->devotedButton()->isEnabled(), m.devoted);
        EXPECT_EQ(panel->silverLabel()->text(), XiuXiPanel::getYinBiByPos(m.shown));
        EXPECT_FALSE(panel->freeCount()->visible()) << "no free left: the silver shows";
        EXPECT_TRUE(panel->silverLabel()->visible());
    }
}

TEST_F(RenDaoPageTest, APracticeStoresTheItemItDrewAndNothingForItemZero)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    const std::size_t before = storedCount();
    // Item id 0 means that nothing was drawn. The reply is otherwise complete, so the id alone
    // must keep an empty item out of the record.
    deliver<qz::net::data::player::SpiritLearnRes>("xiuXiRenDaoSuccess",
                                                   R"({"pos": 2, "freeUsed": 2, "spirit": {"itemid": 0}})");
    EXPECT_EQ(storedCount(), before);
    answer(32, 5, R"({"type": 0})");
    EXPECT_EQ(storedCount(), before + 1);
    EXPECT_EQ(store()->spirits.array.back()->uid, "sp-4");
}

TEST_F(RenDaoPageTest, TenPracticesKeepAllButTheSoldAndSaySo)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    const std::size_t before = storedCount();
    base::Value entries = base::Value::array();
    // Entries 3 and 7 are the kind that is sold on arrival, which leaves 10 - 2 = 8 to keep. The
    // notice has to give both numbers.
    for (int i = 0; i < 10; ++i) entries.push(spirit("t" + std::to_string(i), i == 3 || i == 7 ? 26000029 : 26000004));
    auto res = base::make<qz::net::data::player::SpiritMultiLearnRes>();
    ASSERT_TRUE(
        res->fromObject(base::Value::object({{"pos", 2}, {"freeUsed", 3}, {"gainSoul", 0}, {"spirit", entries}})));
    handle().sendDataToUI("xiuXiRenDaoTenSuccess", base::Value(res), 0);
    run(1);
    EXPECT_TRUE(noticeShown("修习获得8个忍道, 0个精气,出售2个忍道"));
    ASSERT_EQ(storedCount(), before + 8);
    // The count alone would not show which entries were dropped, so each added one is checked to
    // be of the kept kind.
    for (std::size_t i = before; i < storedCount(); ++i) EXPECT_EQ(store()->spirits.array[i]->itemid, 26000004);

    answer(32, 5, R"({"type": 10})"); // the stand-in's batch: ten with two sold, essence, pos 5
    EXPECT_TRUE(noticeShown("修习获得8个忍道, 30个精气,出售2个忍道"));
    // The reported 5 lies past the last master and is held at 4.
    EXPECT_EQ(panel->pos(), 4);
}

TEST_F(RenDaoPageTest, TheCarouselTurnsToTheMasterInHalfASecond)
{
    const auto panel = openPractice(); // master 2
    ASSERT_NE(panel, nullptr);
    // Starting point for the slots below: the current master, 2, stands in the middle.
    ASSERT_EQ(slotOf(*panel, 2), 4);
    const auto& slots = panel->slots();

    deliver<SpiritPanelData>("openRenDaoPage", R"({"pos": 3, "freeUsed": 1})");
    EXPECT_EQ(panel->carouselTweens().size(), 5u) << "every face one slot left";
    // Exactly 30 frames, the full length of the turn; positions are compared with the slots' own,
    // so a slower turn would fail.
    elapse(500);
    EXPECT_EQ(slotOf(*panel, 3), 4);
    EXPECT_EQ(slotOf(*panel, 2), 3);
    // Meant for a master whose face is present: a -1 from slotOf() would turn into a huge index
    // here.
    const auto face = [&](std::size_t k) { return panel->faces()[std::size_t(slotOf(*panel, k))]; };
    // Size depends on the slot: 2 in the middle, 1.3 one slot beside it, both times the interface
    // scale.
    EXPECT_NEAR(face(3)->scaleX(), 2 * s(), 1e-9);
    EXPECT_NEAR(face(3)->x(), slots[4].x, 1e-9);
    EXPECT_NEAR(face(2)->scaleX(), 1.3 * s(), 1e-9);

    deliver<SpiritPanelData>("openRenDaoPage", R"({"pos": 4, "freeUsed": 1})");
    // Lets the turn from 3 to 4 finish, so that its tweens are not in the count that follows.
    elapse(600);
    deliver<SpiritPanelData>("openRenDaoPage", R"({"pos": 0, "freeUsed": 1})");
    // From master 4 to 0 is four steps for each of five faces, 4 x 5 = 20 tweens. They share the
    // same half second, so a long turn takes no longer than a short one.
    EXPECT_EQ(panel->carouselTweens().size(), 20u) << "four steps issued at once";
    elapse(500);
    EXPECT_EQ(slotOf(*panel, 0), 4);
    EXPECT_EQ(slotOf(*panel, 4), 8);
    EXPECT_NEAR(face(0)->x(), slots[4].x, 1e-9);
    EXPECT_NEAR(face(4)->x(), slots[8].x, 1e-9);
    EXPECT_NE(panel->namePlate(), nullptr);
}

TEST_F(RenDaoPageTest, EveryFaceAndTheGridStandAboveBothBackgroundsBeforeAndAfterTheReplies)
{
    // A higher child index is drawn later and so lies on top; the part has to come after both
    // backgrounds.
    const auto above = [](const XiuXiPanel& panel, const engine::display::DisplayObject& part) {
        const std::int32_t at = panel.getChildIndex(&part);
        return at > panel.getChildIndex(panel.itemBackground().get()) &&
               at > panel.getChildIndex(panel.practiceBackground().get());
    };
    const auto facesAbove = [&](const XiuXiPanel& panel) {
        for (std::size_t k = 0; k < panel.faces().size(); ++k) {
            if (const auto& face = panel.faces()[k]) {
                EXPECT_TRUE(above(panel, *face)) << "slot " << k;
            }
        }
    };
    rendao().tabSelect = 0;
    go("0503");
    const auto panel = shown<XiuXiPanel>();
    ASSERT_NE(panel, nullptr);
    // Master 4 in slot 8 means that master 0 is in the middle, by the rule given at slotOf().
    ASSERT_EQ(slotOf(*panel, 4), 8) << "no reply yet: the first master in the middle";
    {
        SCOPED_TRACE("before the first reply");
        facesAbove(*panel);
    }
    answer(32, 1);
    elapse(600);
    ASSERT_NE(panel->list(), nullptr);
    EXPECT_TRUE(above(*panel, *panel->list()));
    // The grid lies between the backgrounds and the faces, so a face passing over it stays
    // visible.
    for (const auto& face : panel->faces()) {
        if (face) {
            EXPECT_LT(panel->getChildIndex(panel->list().get()), panel->getChildIndex(face.get()));
        }
    }
    // Turns to one end and then across to the other, so the faces change slots in both directions;
    // the drawing order has to hold after each turn.
    for (const char* json : {R"({"pos": 4, "freeUsed": 1})", R"({"pos": 0, "freeUsed": 1})"}) {
        SCOPED_TRACE(json);
        deliver<SpiritPanelData>("openRenDaoPage", json);
        elapse(600);
        facesAbove(*panel);
    }
}

TEST_F(RenDaoPageTest, AnUnchangedMasterMovesNothingAndTheLaterReplyWins)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    // Makes the panel busy without a tap, which gives the following reply a busy state to clear.
    panel->requestXiuXi(0);
    deliver<SpiritPanelData>("openRenDaoPage", R"({"pos": 2, "freeUsed": 1})");
    EXPECT_EQ(panel->carouselTweens().size(), 0u);
    // 27 frames, 450 ms: just before the result is due. The 100 ms that follow carry it past 500
    // ms.
    elapse(450);
    EXPECT_TRUE(panel->moving());
    elapse(100);
    EXPECT_FALSE(panel->moving()) << "its result at 500 ms";

    // Two replies 200 ms apart: only the second result shows.
    const std::size_t before = storedCount();
    panel->requestXiuXi(0);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "a", "itemid": 26000002, "teamMember": -1}})");
    // The first result is due at 500 ms and the second, counted from its own reply, at 700 ms. The
    // checks fall at about 650 and 750 ms. A flight lasts 300 ms, so one begun by the first result
    // would still be in the air at 650.
    elapse(200);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "b", "itemid": 26000004, "teamMember": -1}})");
    elapse(450);
    EXPECT_TRUE(panel->flights().empty()) << "the first reply's result was cancelled";
    elapse(100);
    ASSERT_EQ(panel->flights().size(), 1u) << "one item flies";
    // Cancelling a result drops the flight, not the item: both were stored when their replies
    // came.
    EXPECT_EQ(storedCount(), before + 2);
}

TEST_F(RenDaoPageTest, TheFirstItemFliesToTheFirstCellAndAGainlessOneIsSold)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    // An empty bag, so the target cell is the first one and its place is known.
    deliverItems(0, 0);
    elapse(600);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "n", "itemid": 26000002, "teamMember": -1}})");
    elapse(520);
    ASSERT_EQ(panel->flights().size(), 1u);
    const auto& bg = *panel->itemBackground();
    // Keeps the icon alive in the test: the flight leaves the panel's list when it lands, and the
    // end position is read after that.
    const auto icon = std::dynamic_pointer_cast<engine::display::DisplayObject>(panel->flights()[0]->target());
    elapse(300);
    EXPECT_NEAR(icon->x(), bg.x() + 15 * s(), 1e-6) << "column 1";
    EXPECT_NEAR(icon->y(), bg.y() + 20 * s(), 1e-6) << "the first row";
    EXPECT_TRUE(panel->flights().empty());
    EXPECT_FALSE(panel->moving());
    EXPECT_EQ(panel->list()->dataProvider()->length(), 1);

    // 26000029: one attribute, no gain: in, then silver to the top right, then the refresh.
    panel->requestXiuXi(0);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "z", "itemid": 26000029, "teamMember": -1}})");
    // The item is stored on arrival even though it will be sold; the sale takes it out again when
    // it lands.
    EXPECT_EQ(storedCount(), 2u);
    // 500 ms until the result, then 300 ms of flight; the extra 20 carry time past the landing
    // while the silver is still under way.
    elapse(520 + 300);
    EXPECT_EQ(storedCount(), 1u) << "sold when it landed";
    ASSERT_EQ(panel->flights().size(), 1u) << "the silver flies";
    const auto silver = std::dynamic_pointer_cast<engine::display::DisplayObject>(panel->flights()[0]->target());
    EXPECT_TRUE(panel->moving()) << "the list waits for the silver";
    elapse(320);
    EXPECT_NEAR(silver->x(), qz::common::Constants::StageWidth - 120 * s(), 1e-6);
    EXPECT_NEAR(silver->y(), -120 * s(), 1e-6);
    EXPECT_FALSE(panel->moving());
    EXPECT_EQ(panel->list()->dataProvider()->length(), 1) << "refreshed without it";
}

TEST_F(RenDaoPageTest, ARecordTheTableLacksSkipsTheFlightAndTheGridScrollsToItsNewestRows)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    deliverItems(20, 0); // five rows and an empty one
    elapse(600);
    // 20 items in 4 columns make 5 rows.
    EXPECT_EQ(panel->getVNum(), 5);
    EXPECT_EQ(panel->getHNum(), 4);
    // Scrolls by all rows but two, (5 - 2) x 180 = 540 before scaling, and no further than the
    // list can go.
    EXPECT_DOUBLE_EQ(panel->list()->verticalScrollPosition(),
                     std::min((5 - 2) * 180 * s(), panel->list()->maxVerticalScrollPosition()));
    panel->requestXiuXi(0);
    // With no table entry there is no icon to fly, yet the refresh must still happen, or the panel
    // would stay busy.
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "u", "itemid": 26999999, "teamMember": -1}})");
    elapse(520);
    EXPECT_TRUE(panel->flights().empty()) << "nothing to fly";
    EXPECT_FALSE(panel->moving()) << "the list refreshed, busy cleared";
}

TEST_F(RenDaoPageTest, EssenceWithoutAnItemPlaysTheEffectAndFliesItsIcon)
{
    std::vector<std::string> log;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    // Installed before the page opens, so that the effect the panel asks for is the fake one,
    // whose loading and ending the test triggers by hand.
    data_test::FakeEffects::install(log, made);
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    panel->requestXiuXi(0);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess", R"({"pos": 2, "freeUsed": 2, "gainSoul": 10, "spirit": {"itemid": 0}})");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.at(0).get("effectKey").toInt(), 26);
    // Loading must finish before the effect starts; the log shows that it then begins.
    made[0]->loaded();
    EXPECT_THAT(log, ElementsAre("start 0"));
    // Held here because the panel lets go of the icon at the end of the flight, and its last
    // position is read afterwards.
    const auto icon = panel->essenceIcon();
    ASSERT_NE(icon, nullptr);
    // The flight starts from the end of the effect, not from the 500 ms result, so it is already
    // there with no time elapsed.
    made[0]->end(0);
    ASSERT_EQ(panel->flights().size(), 1u);
    elapse(520);
    EXPECT_FALSE(panel->moving()) << "the list refreshed at 500 ms meanwhile";
    EXPECT_NEAR(icon->x(), 190 * s(), 1e-6);
    EXPECT_NEAR(icon->y(), -50 * s(), 1e-6);
    EXPECT_EQ(panel->essenceIcon(), nullptr);
    EXPECT_EQ(icon->parent(), nullptr) << "gone at the end of its flight";
    go("01"); // the page and its effect go while the log they write into is here
    EXPECT_EQ(log.back(), "clear");
}

TEST_F(RenDaoPageTest, ATabChangeWithinHalfASecondLeavesNothingBehind)
{
    const auto panel = openPractice();
    ASSERT_NE(panel, nullptr);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 4, "freeUsed": 2, "spirit": {"uid": "x", "itemid": 26000002, "teamMember": -1}})");
    // Within the half second both the two-step turn and the waiting result are unfinished, which
    // are the two things the tab change has to cancel.
    elapse(200);
    ASSERT_FALSE(panel->carouselTweens().empty());
    // A copy of the list, which keeps the tweens alive so the juggler can still be asked about
    // them once the panel is disposed.
    const auto tweens = panel->carouselTweens();
    tapTab(*ninjaPage()->tabPanel(), 1);
    EXPECT_TRUE(panel->disposed());
    for (const auto& t : tweens) EXPECT_FALSE(juggler->contains(t.get()));
    // Runs well past the moment the result was due; a timer left behind would act on the disposed
    // panel here.
    elapse(1000);
    EXPECT_FALSE(traced("XiuXiPanel: no region")) << "no result touched the panel";

    // Within the flight.
    tapTab(*ninjaPage()->tabPanel(), 0);
    const auto again = shown<XiuXiPanel>();
    answer(32, 1);
    deliver<qz::net::data::player::SpiritLearnRes>(
        "xiuXiRenDaoSuccess",
        R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "y", "itemid": 26000002, "teamMember": -1}})");
    // The result comes at 500 ms, so the item is now some 60 ms into its 300 ms flight.
    elapse(560);
    ASSERT_EQ(again->flights().size(), 1u);
    const auto flight = again->flights()[0];
    tapTab(*ninjaPage()->tabPanel(), 2);
    EXPECT_FALSE(juggler->contains(flight.get()));
    // Goes past the time the item would have landed, so that a landing callback left behind would
    // run within the test.
    elapse(500);
}

TEST_F(RenDaoPageTest, TheEssencePanelShowsTheBalanceAndExchanges)
{
    rendao().tabSelect = 1;
    go("0503");
    // Gives the store a record, to which the exchanged item is appended at the end.
    answer(32, 1);
    run();
    const auto essence = shown<JingQiPanel>();
    ASSERT_NE(essence, nullptr);
    ASSERT_NE(essence->balance(), nullptr);
    EXPECT_EQ(essence->balance()->text(), "") << "before 32/3";
    // Opening the tab asks for the balance by itself; until the answer comes the label stays
    // empty.
    EXPECT_THAT(sent(), ::testing::Contains("32/3"));
    answer(32, 3);
    EXPECT_EQ(essence->balance()->text(), "240");

    auto* row = dynamic_cast<JingQiListRender*>(essence->list()->getRenderByIndex(0).get());
    ASSERT_NE(row, nullptr);
    // Name and id are copied from the row shown, so the test does not depend on which item the
    // table lists first.
    const std::string name = row->item()->name;
    const std::int32_t itemid = row->item()->itemid;
    tap(*row->duihuanBtn());
    auto notices = open<qz::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_NE(notices[0]->desc(), nullptr);
    EXPECT_EQ(notices[0]->desc()->text(), "是否确认兑换忍道[" + name + "]？");
    // Counts from here, after the question has opened, so that dismissing it is shown to send
    // nothing.
    std::size_t from = traces.size();
    tap(*notices[0]->exitButton());
    EXPECT_THAT(sent(from), IsEmpty()) << "dismissed";
    tap(*row->duihuanBtn());
    from = traces.size();
    ASSERT_EQ(open<qz::ui::displays::pop::NoticePopWindow>().size(), 1u) << "the first one closed";
    // Pressed by position on the stage, at the middle of the confirm button of the newest window.
    const auto ok = open<qz::ui::displays::pop::NoticePopWindow>().back()->okButton()->getBounds(stage.get());
    step("began", ok.x + ok.width / 2, ok.y + ok.height / 2);
    step("ended", ok.x + ok.width / 2, ok.y + ok.height / 2);
    run();
    EXPECT_THAT(bodies(from), ElementsAre("32/4 {\"itemid\":" + std::to_string(itemid) + "}"));

    const std::size_t before = storedCount();
    // This one reply does it all: it gives the notice, takes the balance from 240 to 40 without
    // another 32/3 and appends the item it carries.
    answer(32, 4);
    EXPECT_TRUE(noticeShown("成功兑换忍道"));
    EXPECT_EQ(essence->balance()->text(), "40");
    ASSERT_EQ(storedCount(), before + 1);
    EXPECT_EQ(store()->spirits.array.back()->itemid, 26000031);
}

TEST_F(RenDaoPageTest, AnExchangeRowShowsItsAttributesAndASidewaysDragOpensNothing)
{
    rendao().tabSelect = 1;
    go("0503");
    auto essence = shown<JingQiPanel>();
    ASSERT_NE(essence, nullptr);
    // Three records built by hand, apart from the table: `pair` has two attributes, with names in
    // attType split by a semicolon and values in `bases` in the same order.
    auto pair = base::make<qz::common::RenDaoItem>();
    pair->itemid = 26000013;
    pair->name = "风火";
    pair->spiritType = 1;
    pair->attType = "attack;hp";
    pair->bases = {300, 200};
    pair->jingqi = 500;
    pair->apt = 2;
    // A copy with two names but one value, for the case where the lists differ in length: the
    // second value label must then be missing.
    auto half = base::make<qz::common::RenDaoItem>(*pair);
    half->bases = {300};
    // With spiritType 0 the value comes from `base`. The copy still holds 300 and 200 in `bases`,
    // so the 15 expected below shows that they are ignored.
    auto single = base::make<qz::common::RenDaoItem>(*pair);
    single->spiritType = 0;
    single->attType = "baoji";
    single->base = 15;
    essence->list()->setDataProvider(qz::ui::data::ManagerSupport::collection(
        base::Value::array({base::Value(pair), base::Value(half), base::Value(single)})));
    // Lets the list build its rows from the new collection before they are asked for.
    run();
    const auto row = [&](int i) { return dynamic_cast<JingQiListRender*>(essence->list()->getRenderByIndex(i).get()); };
    ASSERT_NE(row(2), nullptr);
    // Icons of a two-attribute item take the "_white" ending, while that of the single attribute
    // is its plain name.
    EXPECT_THAT(row(0)->iconKeys(), ElementsAre("attack_white", "hp_white"));
    EXPECT_EQ(row(0)->att()->text(), "300");
    EXPECT_EQ(row(0)->att2()->text(), "200");
    EXPECT_NEAR(row(0)->att2()->y() - row(0)->att()->y(), 40 * s(), 1e-9);
    EXPECT_NE(row(1)->att(), nullptr);
    EXPECT_EQ(row(1)->att2(), nullptr) << "the entries it has";
    EXPECT_THAT(row(2)->iconKeys(), ElementsAre("baoji"));
    EXPECT_EQ(row(2)->att()->text(), "15");

    const auto& cell = *row(0)->rendao();
    const auto bounds = cell.getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    step("began", x, y);
    // Together the two drags bracket the limit: 11 pixels sideways cancels the tap, while 5
    // sideways with 40 down still opens the window.
    step("moved", x + 11, y);
    step("ended", x + 11, y);
    run();
    EXPECT_TRUE(open<qz::ui::displays::rendao::RenDaoInfoPopWindow>().empty()) << "moved 11 pixels sideways";
    step("began", x, y);
    step("moved", x + 5, y + 40);
    step("ended", x + 5, y + 40);
    run();
    const auto popUps = open<qz::ui::displays::rendao::RenDaoInfoPopWindow>();
    ASSERT_EQ(popUps.size(), 1u) << "vertical movement does not count";
    // The window is told that it was opened from the exchange list.
    EXPECT_EQ(popUps[0]->type(), "duihuan");
}

} // namespace
} // namespace ui_test
