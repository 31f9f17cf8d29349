// The recruit result page "06010105" on the interface root over the real data managers and the
// stand-in's answers: the store's recruit (17/1) hidden through the recruit effect, then the prize
// pick on the manual clock; the soul recruit and the fusion draw without a pick; the member's
// fates or souls; the board's texts by prize; the buttons; a page left in the middle of its pick.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/team/RoleGetView.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::cashshop::RecruitRes;
using qz::ui::displays::team::RoleGetView;
using ::testing::ElementsAre;

// Tests reach the page in two ways: through a data manager, which opens it hidden until the
// recruit effect ends, or through opened(), which shows it at once and hands it a record. Frames
// are run for the effect, while the prize pick is driven by the manual clock, so its hops can be
// counted tick by tick.
class RoleGetViewTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        for (const char* atlas : {"ui_team", "ui3_rolegetview"}) putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Role", "Combine", "TeShu"}) putContentTable(tmp / "storage", table);
        run();
    }

    // Finds the page by its type among the pages on the board. The result is null once the page
    // has been left, which the last test uses as proof that it is gone.
    static std::shared_ptr<RoleGetView> view()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<RoleGetView>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // Frames until the page shows (the recruit effect has ended), at most ten seconds.
    void untilShown()
    {
        // The loop gives up silently after 600 frames, so callers assert the visibility themselves
        // afterwards.
        for (int i = 0; i < 600 && !(view() && view()->visible()); ++i) run(1);
    }
    // `ms` of the manual clock in 100 ms steps, the loop turned at each.
    void wait(int ms)
    {
        // Small steps matter because the pick moves one hop a tick, and the loop must get a turn
        // between two ticks. Whole steps are counted: 2300 gives 23 turns, and a remainder below
        // 100 is dropped.
        for (int i = 0; i < ms / 100; ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    // The page opened on its own and shown, with `json` as its record.
    std::shared_ptr<RoleGetView> opened(const char* json)
    {
        go("06010105");
        auto page = view();
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        // Opened this way the page has no recruit effect to wait for, so it is made visible by
        // hand before the record arrives.
        page->setVisible(true);
        auto record = base::make<RecruitRes>();
        record->fromObject(base::Json::parse(json));
        page->setData("", base::Value(record));
        run();
        return page;
    }
    static std::vector<bool> shown(const RoleGetView& page)
    {
        // The order is continue button, member button, prize board, highlight. The board and the
        // highlight may not exist, and a missing one counts as hidden, so tests can compare all
        // four in one line.
        return {page.goonButton()->visible(), page.memberButton()->visible(), page.board() && page.board()->visible(),
                page.highlight() && page.highlight()->visible()};
    }
};

TEST_F(RoleGetViewTest, TheStoresRecruitShowsAfterTheEffectThenPicksThePrizeOfTheServer)
{
    auto& shop = *qz::ui::data::manager<qz::ui::data::CashShopDataManager>();
    // The request alone opens nothing here; the page comes with the answer to 17/1, hidden at
    // first and remembering "06" as the page to go back to.
    shop.requestRoleRecruit(1);
    EXPECT_THAT(bodies(), testing::Contains(R"(17/1 {"type":1})"));
    answer(17, 1);
    EXPECT_EQ(root().nowPageIndex(), "06010105");
    ASSERT_TRUE(view());
    EXPECT_FALSE(view()->visible());
    EXPECT_EQ(view()->fromPage, "06");
    EXPECT_FALSE(view()->pickPending()); // held until the page is built

    untilShown();
    const auto page = view();
    ASSERT_TRUE(page && page->visible());
    EXPECT_TRUE(page->pickPending());
    EXPECT_EQ(page->prizeCells().size(), 6u);
    // While a pick is pending both buttons stay hidden, so the player can't continue before the
    // prize is settled; the highlight is the one part of the four on show.
    EXPECT_THAT(shown(*page), ElementsAre(false, false, false, true));
    // The first hop at once, then one a tick.
    EXPECT_GE(page->hops(), 1);
    // untilShown() runs whole frames, so the pick may already be past its first hop. The count is
    // therefore taken as a starting point instead of being expected to be 1.
    const int first = page->hops();
    wait(100);
    EXPECT_EQ(page->hops(), first + 1);
    // Runs exactly the ticks left up to hop 20: with 2 hops done, 18 ticks or 1800 ms remain.
    wait(100 * (20 - page->hops()));
    EXPECT_EQ(page->hops(), 20);
    EXPECT_THAT(shown(*page), ElementsAre(false, false, false, true));
    wait(100); // the 21st hop lands on pos 2
    // Landing resets the counter to 0, so 0 means that no pick is running, both before a pick and
    // after it. The highlight must then lie exactly on the cell at the server's `pos`.
    EXPECT_EQ(page->hops(), 0);
    EXPECT_EQ(page->highlight()->x(), page->prizeCells()[2]->x());
    EXPECT_EQ(page->highlight()->y(), page->prizeCells()[2]->y());
    EXPECT_FALSE(page->board()->visible());
    // The board follows 300 ms after the landing: still hidden after 200, shown with the next 100.
    // At that moment the buttons come back and the highlight goes.
    wait(200);
    EXPECT_FALSE(page->board()->visible());
    wait(100);
    EXPECT_THAT(shown(*page), ElementsAre(true, true, true, false));
    EXPECT_EQ(page->boardTitle()->text(), "招募送魂魄活动奖励");
    EXPECT_EQ(page->boardLine()->text(), "奖励疾风 灵魂 5 个");
    // The won cell stays on show with the board, while a cell that was not won is hidden.
    EXPECT_TRUE(page->prizeCells()[2]->visible());
    EXPECT_FALSE(page->prizeCells()[0]->visible());

    tap(*page->goonButton());
    EXPECT_EQ(root().nowPageIndex(), "06");
}

TEST_F(RoleGetViewTest, SoulRecruitsAndFusionDrawsOpenWithoutAPick)
{
    auto& roles = *qz::ui::data::manager<qz::ui::data::RoleDataManger>();
    // The reply is handed straight to the role manager, with the soul and the member in separate
    // fields. It carries no prizes, so the page opens with no cells and with both buttons usable
    // at once.
    auto res = base::make<qz::net::data::player::SoulRecruitRes>();
    res->soul_id = 11001002;
    res->role->role_id = 1002;
    roles.onSoulRecruitRes(res);
    run();
    EXPECT_EQ(root().nowPageIndex(), "06010105");
    untilShown();
    ASSERT_TRUE(view() && view()->visible());
    EXPECT_EQ(view()->fromPage, "0101");
    EXPECT_FALSE(view()->pickPending());
    EXPECT_TRUE(view()->prizeCells().empty());
    EXPECT_THAT(shown(*view()), ElementsAre(true, true, false, false));
    // Null changes nothing.
    view()->setData("", base::Value());
    // Three labels are the fates of member 1002, still there after the null record; had null been
    // taken as new data, they would have been cleared.
    EXPECT_EQ(view()->fateLabels().size(), 3u);
    // A tap on the member's body leaves the page as the continue button does, to the page it was
    // opened from.
    tap(*view()->body());
    EXPECT_EQ(root().nowPageIndex(), "0101");
}

TEST_F(RoleGetViewTest, AMemberShowsItsFatesOrTheSoulsItBecame)
{
    auto page = opened(R"({"item_id": 1003, "is_soul": 0, "item_count": 1})");
    ASSERT_TRUE(page);
    std::vector<std::string> names;
    for (const auto& label : page->fateLabels()) names.push_back(label->text());
    EXPECT_THAT(names, ElementsAre("三忍", "砂之盾", "名剑", "雷遁"));
    EXPECT_TRUE(page->fateIcon()->parent());
    EXPECT_FALSE(page->soulText());
    std::vector<std::string> attributes;
    for (const auto& label : page->attributeLabels()) attributes.push_back(label->text());
    EXPECT_EQ(attributes.size(), 4u);
    // A value other than "0" shows that the hero record was found; the member with no record
    // further down gets "0" in each label.
    EXPECT_NE(attributes[0], "0");
    EXPECT_THAT(shown(*page), ElementsAre(true, true, false, false));

    // Any non-zero `is_soul` seen here means souls, not just 1, and the number in the text is
    // `item_count`: 7, not 2. The fate icon is taken off its parent rather than hidden, so the
    // test looks at the parent.
    page = opened(R"({"item_id": 1003, "is_soul": 2, "item_count": 7})");
    ASSERT_TRUE(page && page->soulText());
    EXPECT_EQ(page->soulText()->text(), "已拥有此队员，自动转为魂魄\n获得魂魄数量：7");
    EXPECT_FALSE(page->fateIcon()->parent());
    EXPECT_TRUE(page->fateLabels().empty());

    // A member without a role record: attributes 0, no fates.
    page = opened(R"({"item_id": 4242, "is_soul": 0})");
    ASSERT_TRUE(page);
    for (const auto& label : page->attributeLabels()) EXPECT_EQ(label->text(), "0");
    EXPECT_TRUE(page->fateLabels().empty());
}

TEST_F(RoleGetViewTest, FateRowsFill81Units)
{
    struct Case {
        std::size_t count;
        std::vector<double> rows;
    };
    // The 81 units are shared evenly by the rows: two rows lie 40.5 apart (20.5, 61), three lie 27
    // apart (7, 34, 61). An odd count still takes a full row, so 5 fates use the rows of 6.
    for (const Case& c : {Case{1, {40}}, Case{2, {40}}, Case{3, {20.5, 61}}, Case{4, {20.5, 61}}, Case{5, {7, 34, 61}},
                          Case{6, {7, 34, 61}}}) {
        for (std::size_t i = 0; i < c.count; ++i) {
            // Two entries share a row, hence the halved index: of 5 fates, entry 4 is in row 2 at
            // y 61 and, being even, in the left column at x 70.
            EXPECT_DOUBLE_EQ(RoleGetView::fateY(i, c.count), c.rows[i / 2]) << c.count << " fates, entry " << i;
            EXPECT_DOUBLE_EQ(RoleGetView::fateX(i), i % 2 ? 200 : 70);
        }
    }
}

TEST_F(RoleGetViewTest, TheBoardNamesThePrizeByKind)
{
    struct Case {
        const char* prize;
        const char* title;
        const char* line;
        bool badge;
    };
    // The two negative ids are currencies with a title and wording of their own, and silver is the
    // one without a count badge. Other ids share the soul title; one with no name on record, such
    // as 13000777, is shown by its number.
    for (const Case& c : {
             Case{R"({"itemid": -2, "quantity": 3000})", "招募送银币活动奖励", "奖励3000银币", false},
             Case{R"({"itemid": -1, "quantity": 50})", "招募送元宝活动奖励", "奖励50元宝", true},
             Case{R"({"itemid": 25050001, "quantity": 2})", "招募送魂魄活动奖励", "奖励初级传功卷轴 2 个", true},
             Case{R"({"itemid": 13000777, "quantity": 1})", "招募送魂魄活动奖励", "奖励13000777 1 个", true},
         }) {
        const std::string json = std::string(R"({"item_id": 1001, "bonus": {"pos": 0, "items": [)") + c.prize + "]}}";
        const auto page = opened(json.c_str());
        ASSERT_TRUE(page);
        ASSERT_EQ(page->prizeCells().size(), 1u);
        EXPECT_EQ(bool(page->prizeCells()[0]->countBadge()), c.badge) << c.prize;
        page->startSoulSelectAnimation();
        // Long enough for a whole pick as timed in the store's recruit: the first hop at once, 20
        // ticks to the 21st, then 300 ms until the board.
        wait(2300);
        EXPECT_EQ(page->boardTitle()->text(), c.title);
        EXPECT_EQ(page->boardLine()->text(), c.line);
        EXPECT_THAT(shown(*page), ElementsAre(true, true, true, false));
    }
}

TEST_F(RoleGetViewTest, GuideStepFivePointsAtContinueAndItsEndShowsTheLineUp)
{
    loadGuide(5, 24); // steps 0 to 4 done
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    // Without a pick, startSoulSelectAnimation only runs the guide step.
    const auto page = opened(R"({"item_id": 1001})");
    ASSERT_TRUE(page);
    page->startSoulSelectAnimation();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 5);
    const auto goon = page->goonButton()->getBounds(stage.get());
    // The guide's point is in stage coordinates, so the button's bounds are taken against the
    // stage and the centre worked out from them; bounds in the page's own space would not match if
    // the page is moved or scaled.
    EXPECT_DOUBLE_EQ(guide.shown()->x, goon.x + goon.width / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->y, goon.y + goon.height / 2);
    EXPECT_EQ(page->hops(), 0);
    // Ending the step by the guide, not by a tap on the button, must lead to the line-up page "02"
    // rather than to the page the recruit came from.
    guide.finishOneGuide(5);
    run();
    EXPECT_EQ(root().nowPageIndex(), "02");
}

TEST_F(RoleGetViewTest, APositionOutsideTheCellsMadeGivesNoPick)
{
    const std::string seven = R"([{"itemid": -1, "quantity": 1}, {"itemid": -1, "quantity": 2},
        {"itemid": -1, "quantity": 3}, {"itemid": -1, "quantity": 4}, {"itemid": -1, "quantity": 5},
        {"itemid": -1, "quantity": 6}, {"itemid": -1, "quantity": 7}])";
    const struct {
        std::string items;
        int pos;
        std::size_t cells;
    } cases[] = {
        {R"([{"itemid": -1, "quantity": 5}])", 3, 1},
        {R"([{"itemid": -1, "quantity": 5}])", -1, 1},
        // Seven prizes get six cells: the seventh has none to land on.
        {seven, 6, 6},
        {seven, 9, 6},
    };
    // The position is checked against the cells made, not the prizes sent: 6 is a valid index into
    // seven prizes but not into six cells. The cells are still made; just the pick is dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + " of " + c.items);
        const std::string json =
            R"({"item_id": 1001, "bonus": {"pos": )" + std::to_string(c.pos) + R"(, "items": )" + c.items + "}}";
        const auto page = opened(json.c_str());
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->pickPending());
        EXPECT_EQ(page->prizeCells().size(), c.cells);
        page->startSoulSelectAnimation();
        // Outlasts a full pick of 2300 ms, so one that started by mistake would have shown its
        // board by now. The buttons must be there, or the player would be stuck on the page.
        wait(3000);
        EXPECT_EQ(page->hops(), 0);
        EXPECT_THAT(shown(*page), ElementsAre(true, true, false, false));
    }
}

TEST_F(RoleGetViewTest, LeavingByTheBodyMidPickTouchesNothingDisposed)
{
    // The test's own pointer keeps the page object alive after it has left the board, which is
    // what allows its counters to be read at the end.
    const auto page = opened(R"({"item_id": 1001, "bonus": {"pos": 1, "items": [
        {"itemid": -1, "quantity": 5}, {"itemid": -2, "quantity": 9}]}})");
    ASSERT_TRUE(page);
    // opened() goes to the page directly, so the page to return to is set by hand for the tap on
    // the body to have a target.
    page->setFromPage("06");
    page->startSoulSelectAnimation();
    wait(1000);
    const int hops = page->hops();
    tap(*page->body());
    EXPECT_EQ(root().nowPageIndex(), "06");
    EXPECT_FALSE(view());
    // Runs well past the point where the pick would have ended. A timer that outlived the page
    // would move the hop count or make the board, and both are checked after it.
    wait(3000);
    run();
    EXPECT_EQ(page->hops(), hops);
    EXPECT_FALSE(page->board());
}

} // namespace
} // namespace ui_test
