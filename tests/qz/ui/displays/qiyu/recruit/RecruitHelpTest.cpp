// The recruit event's rank prize preview over the events manager: the window made by the manager's
// reply, the groups numbered by their position after sorting, the entries in the numeric order of
// their keys, the money icons, counts and names, the icons' taps (and a scroll opening nothing),
// the title bar, the close button and the back key; a row given its record again.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/ui/components/GameCellsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpPopWindow.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::net::data::huodong::ContinuousLoginQueryResult;
using qz::ui::displays::qiyu::recruit::RecruitHelpListRender;
using qz::ui::displays::qiyu::recruit::RecruitHelpPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `actions` is pasted in as JSON text, so it must be a complete object itself: "{}" gives a record
// with the description and no groups.
std::shared_ptr<ContinuousLoginQueryResult> preview(const char* actions)
{
    auto record = base::make<ContinuousLoginQueryResult>();
    // EXPECT, because gtest's fatal assertions only compile in functions returning void. A record
    // that fails to parse is still returned after the failure is noted.
    EXPECT_TRUE(record->fromObject(
        base::Json::parse(std::string(R"({"info": {"desc": "招募排行奖励"}, "actions": )") + actions + "}")));
    return record;
}

// Group 7's entries in the record's order 10, 2, 1; group 2 with a member and a soul.
constexpr const char* kGroups = R"({
    "7": {"10": {"type": "item", "count": 0, "id": 24000001},
          "2": {"type": "yuanBao", "count": 20, "id": 0},
          "1": {"type": "yinBi", "count": 500, "id": 0}},
    "2": {"1": {"type": "role", "count": 1, "id": 10000002},
          "2": {"type": "soul", "count": 3, "id": 11000002}}})";

// Rows are looked at in two ways: row() builds one by hand from the list's data, enough for
// pictures and texts, while listed() finds the one the window's own list made, which taps need
// because they go by position on the stage.
class RecruitHelpTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {RecruitHelpPopWindow::ATLAS, "ui_icon", "ui_role_head"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<RecruitHelpPopWindow>();
        directory.addScreen<qz::ui::displays::team::RoleInfoPanel>();
        // The tap test reads these values back: atk 30 in the role's panel, and 50 as the souls
        // needed. The four RoleRecruit numbers all differ, so a wrong grade would show in the
        // notice.
        table("Role", R"({"sections": {"Role": {"10000002": {"name": "鸣人", "apt": 2, "atk": 30, "def": 20,
                                                              "hp": 400, "mp": 10}},
                                         "RoleRecruit": {"A": 80, "B": 50, "C": 30, "D": 10}}})");
        table("FuZhu", R"({"entries": {"24000001": {"info": {"name": "药"}}}})");
        start();
        // The shared cell atlases, in place before any page: the icons' frames take their taps.
        cellAtlases = onStage("cells", {"ui_icon", "ui_role_head"});
        settle();
        useCellAtlases(*cellAtlases);
        qz::ui::data::QiYuDataManager::pageHeight = 700;
    }
    void TearDown() override
    {
        // Rows made by row() hang on the stage, not in the window, so closing the window does not
        // remove them. They go before the base fixture is torn down.
        for (auto& r : rows) r->removeFromParent(true);
        rows.clear();
        // pageHeight is static and outlives the test, so the 700 from SetUp would otherwise carry
        // over into later tests in the same process.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    // Returns the first preview window among the open pop-ups, or null when the reply opened none.
    // A test that calls it again closes the earlier window first, since a window left open could
    // be found in place of the new one.
    std::shared_ptr<RecruitHelpPopWindow> shown(const std::shared_ptr<ContinuousLoginQueryResult>& record)
    {
        data()->qiyuData->onRecruitRankPrizeRes(record);
        settle();
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<RecruitHelpPopWindow>(popUp)) return window;
        return nullptr;
    }
    static bool isOpen(const std::shared_ptr<RecruitHelpPopWindow>& window)
    {
        const auto& open = kit::core::PopUpManager::popUps();
        return std::find(open.begin(), open.end(), window) != open.end();
    }
    std::shared_ptr<RecruitHelpListRender> row(const RecruitHelpPopWindow& window, std::size_t i)
    {
        auto made = base::make<RecruitHelpListRender>();
        made->setData(window.list()->dataProvider()->data().get(i));
        stage->addChild(made);
        // Kept so that TearDown can take the row off the stage, even when a test stops early at a
        // failed ASSERT.
        rows.push_back(made);
        return made;
    }
    // The row the window's list made for record `i`, where the player sees it (after a frame).
    std::shared_ptr<RecruitHelpListRender> listed(const RecruitHelpPopWindow& window, std::int32_t i)
    {
        frame();
        // The walk ends at the first null renderer. The match is on the row's own index(), the
        // record it shows, and not on `k`, its place among the renderers.
        for (std::int32_t k = 0; const auto made = window.list()->getRenderByIndex(k); ++k) {
            auto one = std::dynamic_pointer_cast<RecruitHelpListRender>(made);
            if (one && one->index() == i) return one;
        }
        // ADD_FAILURE does not stop the test, so the caller has to check for null before using the
        // row.
        ADD_FAILURE() << "no row for record " << i;
        return nullptr;
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        // rfind with position 0 is a test for the prefix, and 17 is the prefix's length with its
        // space: "showSystemNotice 20元宝" gives "20元宝".
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }

    std::vector<std::shared_ptr<RecruitHelpListRender>> rows;
    std::shared_ptr<Probe> cellAtlases;
};

TEST_F(RecruitHelpTest, GroupsByPositionEntriesByKeyMoneyIconsAndCounts)
{
    const auto window = shown(preview(kGroups));
    ASSERT_TRUE(window && window->list());
    ASSERT_EQ(window->list()->dataProvider()->length(), 2u);
    EXPECT_EQ(window->titleField()->text(), "招募排行奖励");
    const auto atlas = window->getAtlas(RecruitHelpPopWindow::ATLAS);

    const auto first = row(*window, 0);
    const auto second = row(*window, 1);
    ASSERT_TRUE(first->numImg() && second->numImg() && first->bg());
    // The record lists 7 before 2, so number 1 on group 2 shows both the sorting and that the
    // picture follows the position (0 + 1), not the key.
    EXPECT_EQ(regionOf(first->numImg().get(), atlas), "helpnum_1") << "group 2";
    EXPECT_EQ(regionOf(second->numImg().get(), atlas), "helpnum_2") << "group 7";
    EXPECT_EQ(regionOf(first->bg().get(), atlas), "content");

    // Group 7: keys 1, 2, 10 in that order: silver, gold, the item without a count.
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> counts;
    for (const auto& icon : second->items()) {
        ids.push_back(icon->itemId());
        counts.push_back(icon->count());
    }
    // The money entries carry id 0 in the record and get their icon ids from their type: yinBi -2,
    // yuanBao -1. Sorting the keys as text would give 1, 10, 2 and put the item in the middle.
    EXPECT_THAT(ids, ElementsAre(-2, -1, 24000001));
    EXPECT_THAT(counts, ElementsAre(500, 20, 0));
    EXPECT_EQ(second->items()[2]->countBadge(), nullptr) << "count 0 draws no count";
    EXPECT_EQ(second->items()[2]->itemName(), "药");
    window->closeWindow();
}

TEST_F(RecruitHelpTest, IconTapsShowWhatTheirKindGivesAndAScrollNothing)
{
    const auto window = shown(preview(kGroups));
    ASSERT_TRUE(window);
    // Record 1 is group 7 and record 0 is group 2, as sorted by key.
    const auto money = listed(*window, 1);
    const auto heroes = listed(*window, 0);
    ASSERT_TRUE(money && heroes);
    // notices() reads the log from the last mark() on; without a new mark before the scroll, its
    // empty check would meet the notices of the earlier taps.
    mark();
    tapOn(*money->items()[0]);
    tapOn(*money->items()[1]);
    EXPECT_THAT(notices(), ElementsAre("500银币", "20元宝"));

    mark();
    tapOn(*heroes->items()[1]);
    // The record has only the soul's id 11000002; the name in the notice is that of role 10000002
    // in the Role table.
    EXPECT_THAT(notices(), ElementsAre("鸣人的魂魄,集齐50可合成"));
    tapOn(*heroes->items()[0]);
    const auto panel = std::dynamic_pointer_cast<qz::ui::displays::team::RoleInfoPanel>(
        qz::ui::data::Screens::openPopUp("RoleInfoPanel"));
    ASSERT_TRUE(panel && panel->role());
    EXPECT_EQ(panel->role()->role_id, 10000002);
    EXPECT_EQ(panel->role()->total_attr->atk, 30);
    // Closed before the scroll below, so that the panel does not lie over the icon being touched.
    qz::ui::data::Screens::closePopUps("RoleInfoPanel");

    // A touch that moves on as a scroll opens nothing.
    mark();
    frame();
    // The start point is taken once, before the touch, so the whole gesture is measured from where
    // the icon stood at first.
    const base::Point at = middleOf(*money->items()[0]);
    touchStep(engine::events::TouchPhase::BEGAN, at);
    touchStep(engine::events::TouchPhase::MOVED, {at.x + 40, at.y});
    touchStep(engine::events::TouchPhase::ENDED, {at.x + 40, at.y});
    EXPECT_THAT(notices(), IsEmpty());
    window->closeWindow();
}

TEST_F(RecruitHelpTest, NoGroupsGiveNoRowsAGroupWithoutEntriesItsPlateAndNumber)
{
    // An empty reply still opens the window, with a list of length 0.
    auto window = shown(preview("{}"));
    ASSERT_TRUE(window && window->list());
    EXPECT_EQ(window->list()->dataProvider()->length(), 0u);
    window->closeWindow();

    window = shown(preview(R"({"1": {}})"));
    ASSERT_TRUE(window);
    // The empty group counts as a record, so there is a row 0 to build: plate and number are
    // drawn, and only the icons are absent.
    const auto r = row(*window, 0);
    EXPECT_TRUE(r->items().empty());
    EXPECT_TRUE(r->bg() && r->numImg());
    window->closeWindow();
}

TEST_F(RecruitHelpTest, TheCloseButtonAndTheBackKeyCloseIt)
{
    auto& queue = qz::ui::common::ReturnPanelHandler::inst();
    auto window = shown(preview(kGroups));
    ASSERT_TRUE(window && window->closeBtn());
    tapOn(*window->closeBtn());
    EXPECT_FALSE(isOpen(window));
    EXPECT_EQ(queue.size(), 0u) << "left the back-key queue";

    window = shown(preview(kGroups));
    ASSERT_TRUE(window);
    // Exactly one entry: the first window left the queue on closing, and the second has put itself
    // in.
    EXPECT_EQ(queue.size(), 1u);
    // Stands for the back key: taking the entry off the queue must also close the window.
    queue.removeOne();
    EXPECT_FALSE(isOpen(window));
}

TEST_F(RecruitHelpTest, ARowKeepsItsRecordAndFlattens200MsLaterUnlessDisposed)
{
    const auto window = shown(preview(kGroups));
    ASSERT_TRUE(window);
    const auto records = window->list()->dataProvider()->data();
    const auto kept = row(*window, 0);
    const auto dropped = row(*window, 1);
    const auto icon = kept->items()[0];
    kept->setData(records.get(0));
    EXPECT_EQ(kept->items()[0], icon) << "the same record: nothing rebuilt";
    // Disposed while its 200 ms are still running; the last isFlattened() check shows that the
    // delay no longer reaches it.
    dropped->removeFromParent(true);
    // 199 ms is one short of the delay and the next step reaches 200 exactly. The loop is run
    // after each step so that whatever is due gets its turn.
    clock->advance(199);
    loop->runOnce(0);
    EXPECT_FALSE(kept->isFlattened());
    clock->advance(1);
    loop->runOnce(0);
    EXPECT_TRUE(kept->isFlattened());
    EXPECT_FALSE(dropped->isFlattened());

    // A different record on a row that is already flattened must still rebuild it: from group 2's
    // two icons to group 7's three.
    kept->setData(records.get(1));
    EXPECT_NE(kept->items()[0], icon);
    EXPECT_EQ(kept->items().size(), 3u);
    window->closeWindow();
}

} // namespace
} // namespace ui_test
