// Merging gems: the merge tab's list (bag order, the sort, the upgrade buttons by level and count,
// a gem without record) and the merge pop-up (the count in steps of mergeReqNum, the preview, the
// request, the reply and a reply after closing).
#include "qz/ui/displays/baoshi/GemScreensFixture.h"

#include "engine/display/Sprite.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace gem_test;
using qz::ui::data::GemStoneDataManger;
using qz::ui::displays::baoshi::GemstoneLevelUpPopWindow;
using qz::ui::displays::baoshi::GemstoneLevelUpRender;

// Drives the two halves of a gem merge and checks what the player sees and what is sent. The list
// half goes through mergeTab(), which opens the page on its second tab, and stoneBagReply(), which
// fills it; mergeRows() and levels() then read the rows back. The pop-up half starts at
// openMerge() or a row's button, moves the count with press(), and ends with mergeReply(), which
// stands for the server's answer. Requests are read from the trace list, so a test notes
// traces.size() just before the action it checks.
class GemMergeTest : public GemScreensTest {
protected:
    // The page on its merge tab, its own bag query sent.
    std::shared_ptr<GemLevelUpPanel> mergeTab()
    {
        // A piece has to be chosen before the page opens, though the merge tab shows none of it;
        // one empty socket is enough.
        choose({0});
        page_ = go();
        if (!page_) return nullptr;
        page_->titlePanel()->setSelectIndex(1);
        run();
        return std::dynamic_pointer_cast<GemLevelUpPanel>(page_->currentView());
    }
    static std::vector<std::shared_ptr<GemstoneLevelUpRender>> mergeRows(const GemLevelUpPanel& panel)
    {
        // Rows are gathered from the display tree, whose child order need not be the list order,
        // so they are sorted by their index before a test addresses them by position.
        std::vector<std::shared_ptr<GemstoneLevelUpRender>> out;
        collect(*panel.list(), out);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    static std::vector<int> levels(const GemLevelUpPanel& panel)
    {
        // The level is read from the row's data and not from its icon, so the order can be checked
        // without relying on what the row draws.
        std::vector<int> out;
        for (const auto& row : mergeRows(panel)) out.push_back(row->data().get("lv").toInt());
        return out;
    }
    static std::shared_ptr<GemstoneLevelUpPopWindow> mergePop()
    {
        // Gives the first merge pop-up found, or null when none is open. A test that opens several
        // in turn closes each one and runs before the next, or it could get the earlier window
        // back.
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<GemstoneLevelUpPopWindow>(shown)) return window;
        }
        return nullptr;
    }
    // The merge pop-up for a stack, as a merge row opens it.
    std::shared_ptr<GemstoneLevelUpPopWindow> openMerge(int itemid, int quantity)
    {
        // Goes straight to the manager, so neither the merge tab nor a stored bag is needed and
        // the quantity can be one whose row button would be disabled, such as 2. The level is
        // worked out from the item id, as the data of a row carries it too.
        qz::ui::data::manager<GemStoneDataManger>()->showGemstoneLevelupPop(
            base::Value::object({{"itemid", itemid}, {"quantity", quantity}, {"lv", GemStoneDataManger::lv(itemid)}}));
        run();
        return mergePop();
    }
    static void mergeReply()
    {
        // Calls the manager's handler directly with a blank result, so what follows cannot depend
        // on fields of the reply. It passes no frame; callers run() before they look at the
        // screen.
        qz::ui::data::manager<GemStoneDataManger>()->updateStoneLevelUpPop(base::make<player::MergeStoneRes>());
    }
    // The texts of a preview group: "from → to", and its title.
    static std::vector<std::string> texts(const engine::display::Sprite& group)
    {
        // Keeps child order, on which arrow() and title() rely, and passes over children that are
        // neither text fields nor icon labels.
        std::vector<std::string> out;
        for (int i = 0; i < group.numChildren(); ++i) {
            const auto child = group.getChildAt(i);
            if (const auto field = std::dynamic_pointer_cast<engine::text::TextField>(child)) {
                out.push_back(field->text());
            } else if (const auto label = std::dynamic_pointer_cast<qz::ui::components::QZIconLabel>(child)) {
                out.push_back(label->text());
            }
        }
        return out;
    }
    static std::string arrow(const std::shared_ptr<engine::display::Sprite>& group)
    {
        // A complete group has three texts: from, to and title. Anything else comes back as a note
        // such as "(2 texts)", so a failed comparison shows what was found instead of reading past
        // the end.
        if (!group) return "(none)";
        const auto all = texts(*group);
        return all.size() == 3 ? all[0] + " → " + all[1] : "(" + std::to_string(all.size()) + " texts)";
    }
    static std::string title(const std::shared_ptr<engine::display::Sprite>& group)
    {
        // The title is the last text of the group; a missing or textless group gives an empty
        // string, which fails the comparison without a crash.
        return group && !texts(*group).empty() ? texts(*group).back() : "";
    }

    // Set by mergeTab() and held for the rest of the test, so the page whose panel is being
    // checked stays alive.
    std::shared_ptr<GemstonePage> page_;
};

// The bag order 3, 10, 7 is neither ascending nor descending, so an untouched list, a sorted one
// and a rebuilt one can be told apart.
TEST_F(GemMergeTest, TheMergeTabListsTheBagInBagOrderAndSortsItByLevel)
{
    // Taken before the page opens, because both bag queries go out while mergeTab() runs.
    const std::size_t from = traces.size();
    const auto panel = mergeTab();
    ASSERT_TRUE(panel);
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}", "5/11 {}")) << "the page's query, then the panel's";
    EXPECT_EQ(panel->list()->dataProvider(), nullptr) << "empty until the bag comes";

    stoneBagReply({{27010003, 2}, {27010010, 5}, {27010007, 3}});
    EXPECT_THAT(levels(*panel), ElementsAre(3, 10, 7));
    const auto rows = mergeRows(*panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->countText()->text(), "数量:2") << "an ASCII colon";
    EXPECT_EQ(rows[0]->nameText()->text(), "三级生命宝石");
    EXPECT_EQ(rows[0]->descText()->text(), "生命宝石，镶嵌于装备，增加生命。");
    EXPECT_EQ(rows[0]->levelIcon()->text(), "3");
    EXPECT_EQ(rows[0]->attrIcon()->text(), "180");
    // N is 3: held 2 is too few, held 3 is enough, level 10 is the last whatever the count.
    EXPECT_FALSE(rows[0]->button()->isEnabled());
    EXPECT_FALSE(rows[1]->button()->isEnabled());
    EXPECT_TRUE(rows[2]->button()->isEnabled());

    // Sorting puts the highest level first. A second press has to give the same order, so the
    // button sorts and does not reverse.
    press(*panel->sortButton());
    run();
    EXPECT_THAT(levels(*panel), ElementsAre(10, 7, 3));
    press(*panel->sortButton());
    run();
    EXPECT_THAT(levels(*panel), ElementsAre(10, 7, 3)) << "no toggle";

    // The bag asked for after a merge comes in bag order again.
    stoneBagReply({{27010003, 2}, {27010010, 5}, {27010007, 3}});
    EXPECT_THAT(levels(*panel), ElementsAre(3, 10, 7));
}

TEST_F(GemMergeTest, AGemWithoutRecordAndAnEmptyBag)
{
    const auto panel = mergeTab();
    ASSERT_TRUE(panel);
    // With no bag stored, a press still gives the list an empty collection in place of the null it
    // starts with, so length() can be read on the next lines.
    press(*panel->sortButton());
    run();
    EXPECT_EQ(panel->list()->dataProvider()->length(), 0) << "no bag stored: no rows";

    // Nine pieces would be enough to merge, so the first row lacks its button for want of a record
    // and not for want of gems. The second row shows that such an item does not stop the ones
    // after it from being built.
    stoneBagReply({{27990001, 9}, {27010002, 3}});
    const auto rows = mergeRows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->button(), nullptr) << "the plate alone";
    EXPECT_EQ(rows[0]->gemCell(), nullptr);
    EXPECT_EQ(rows[0]->countText(), nullptr);
    EXPECT_TRUE(rows[1]->button() && rows[1]->button()->isEnabled());

    stoneBagReply({});
    EXPECT_EQ(panel->list()->dataProvider()->length(), 0);
    press(*panel->sortButton());
    run();
    EXPECT_EQ(panel->list()->dataProvider()->length(), 0);
}

TEST_F(GemMergeTest, TheUpgradeButtonOpensThePopUpForItsStack)
{
    const auto panel = mergeTab();
    ASSERT_TRUE(panel);
    stoneBagReply({{27010002, 7}});
    ASSERT_EQ(mergeRows(*panel).size(), 1u);
    // Seven held is at least 3, so the button is enabled. The pop-up has to show this row's
    // quantity and level, which proves that the row passes on its own stack.
    press(*mergeRows(*panel)[0]->button());
    run();
    const auto window = mergePop();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "升级宝石");
    EXPECT_EQ(window->heldText()->text(), "数量：7") << "a full-width colon";
    EXPECT_EQ(arrow(window->levelGroup()), "2 → 3");
}

TEST_F(GemMergeTest, TheCountMovesInStepsOfTheMergeNumberWithinTheHeldQuantity)
{
    // Seven held with a step of 3 gives the counts 0, 3 and 6, leaving 7, 4 and 1. The count group
    // shows gems put in and gems made, so 6 reads "6 → 2" because 6 / 3 = 2.
    auto window = openMerge(27010001, 7);
    ASSERT_TRUE(window && window->plusButton());
    EXPECT_EQ(window->mergeReqNum(), 3);
    EXPECT_EQ(window->countText()->text(), "0");
    EXPECT_EQ(arrow(window->countGroup()), "0 → 0");
    press(*window->plusButton());
    press(*window->plusButton());
    EXPECT_EQ(window->countText()->text(), "6");
    EXPECT_EQ(arrow(window->countGroup()), "6 → 2");
    press(*window->plusButton());
    EXPECT_EQ(window->count(), 6) << "1 left over is fewer than 3";
    // Count and remainder always add up to the held quantity; the check at zero below, with 7 left
    // over, is the same rule.
    EXPECT_EQ(window->count() + window->leftOver(), 7);
    press(*window->minusButton());
    EXPECT_EQ(window->countText()->text(), "3");
    EXPECT_EQ(arrow(window->countGroup()), "3 → 1");
    // The first press goes from 3 to 0, the second one is made at 0.
    press(*window->minusButton());
    press(*window->minusButton());
    EXPECT_EQ(window->count(), 0) << "minus at 0 changes nothing";
    EXPECT_EQ(window->leftOver(), 7);
    window->closeWindow();
    run();

    // With 2 held not even one step fits, so the count stays 0 and confirm answers with a notice,
    // sends nothing and leaves the window open.
    window = openMerge(27010001, 2);
    ASSERT_TRUE(window);
    press(*window->plusButton());
    EXPECT_EQ(window->count(), 0) << "two are fewer than 3";
    const std::size_t from = traces.size();
    press(*window->okButton());
    run();
    EXPECT_TRUE(noticeShown("输入的宝石数量不足"));
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(mergePop(), window) << "still open";
}

TEST_F(GemMergeTest, ConfirmSendsTheMergeAndTheReplyClosesAndRefreshesTheList)
{
    const auto panel = mergeTab();
    ASSERT_TRUE(panel);
    stoneBagReply({{27010003, 2}, {27010001, 7}});
    // The list is sorted first so that the final check can tell bag order from a kept sort: the
    // last bag would read 3, 2, 1 if the sort were still applied.
    press(*panel->sortButton());
    run();
    EXPECT_THAT(levels(*panel), ElementsAre(3, 1));

    const auto window = openMerge(27010001, 7);
    ASSERT_TRUE(window);
    press(*window->plusButton());
    press(*window->plusButton());
    std::size_t from = traces.size();
    press(*window->okButton());
    run();
    // The quantity sent is the 6 gems used up, not the 2 that come out of them.
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/12 {"itemid":27010001,"quantity":6})")) << "the gems put in";
    EXPECT_EQ(mergePop(), window) << "stays open";
    // The start index is not moved, so the two bodies counted next are the first request and this
    // one. Sending neither resets the count nor blocks the button; only the reply ends the merge.
    press(*window->okButton());
    run();
    EXPECT_EQ(bodies(from).size(), 2u) << "each press that passes sends";

    from = traces.size();
    // The reply clears the count, asks for the bag again, shows the notice and closes the window.
    // The test's own pointer keeps the closed window alive, so its count can still be read.
    mergeReply();
    run();
    EXPECT_EQ(window->count(), 0);
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    EXPECT_TRUE(noticeShown("恭喜你，合成宝石成功"));
    EXPECT_EQ(mergePop(), nullptr);

    // The bag after the merge: 7 - 6 leaves one gem of level 1, and 6 / 3 adds two of level 2.
    stoneBagReply({{27010003, 2}, {27010001, 1}, {27010002, 2}});
    EXPECT_THAT(levels(*panel), ElementsAre(3, 1, 2)) << "rebuilt in bag order";
}

TEST_F(GemMergeTest, AReplyAfterClosingOnlyAsksForTheBag)
{
    auto window = openMerge(27010001, 7);
    ASSERT_TRUE(window);
    press(*window->plusButton());
    press(*window->okButton());
    window->closeWindow();
    run();
    // Drops the test's reference as well, so the late reply meets no window kept alive by the
    // test.
    window.reset();
    ASSERT_EQ(mergePop(), nullptr);
    const std::size_t from = traces.size();
    mergeReply();
    run();
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    EXPECT_FALSE(noticeShown("恭喜你，合成宝石成功"));
}

TEST_F(GemMergeTest, ThePreviewByLevel)
{
    // The expected "from → to" texts of one gem: its level, the strengthening its socket needs,
    // and its attribute value.
    struct Case {
        int itemid;
        const char* level;
        const char* need;
        const char* attr;
    };
    // "level" 1 to 10 at 0, 10, ... 90; life gems of levels 1 to 10, one attack gem of level 1.
    for (const Case& c : std::vector<Case>{{27010001, "1 → 2", "强化等级 0 → 10", "50 → 100"},
                                           {27010009, "9 → 10", "强化等级 80 → 90", "2100 → 2900"},
                                           {27010010, "10 → 10", "强化等级 90 → 90", "2900 → 2900"},
                                           {27020001, "1 → 2", "强化等级 0 → 10", "20 → 20"}}) {
        // Level and need come from the level, the attribute from the next gem's record. For
        // 27020001 there is no such record, so its attribute stays "20 → 20" while its need still
        // goes from 0 to 10. At level 10 there is nothing above, and all three repeat the current
        // value.
        const auto window = openMerge(c.itemid, 4);
        ASSERT_TRUE(window) << c.itemid;
        EXPECT_EQ(window->caption()->text(), "升级预览(每3个低级宝石合成一个高级宝石)");
        EXPECT_EQ(arrow(window->levelGroup()), c.level) << c.itemid;
        EXPECT_EQ(title(window->levelGroup()), "等级");
        EXPECT_EQ(arrow(window->needGroup()), c.need) << c.itemid;
        EXPECT_EQ(title(window->needGroup()), "镶嵌需求");
        EXPECT_EQ(arrow(window->attrGroup()), c.attr) << c.itemid;
        EXPECT_EQ(title(window->attrGroup()), "属性");
        EXPECT_EQ(title(window->countGroup()), "数量");
        // Closing and running takes this window out of the open pop-ups, so the next round's
        // lookup finds the new one.
        window->closeWindow();
        run();
    }
}

TEST_F(GemMergeTest, WithoutTheLevelSectionOrARecord)
{
    // Replaces the gem table with one that has a single item, a merge number of 4 and no "level"
    // section.
    putStorage("quillframe/dat/Stone.dat", tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {
        "items": {"27010004": {"name": "四级生命宝石", "attrType": "HP", "attrValue": 300}},
        "info": {"mergeReqNum": 4}}})"));
    // Tables that were already read are cached; without this the pop-up could still be built from
    // the previous table.
    qz::common::dat::DatTool::clearCaches();
    auto window = openMerge(27010004, 9);
    ASSERT_TRUE(window);
    // Both sides show 30, the figure the full table gives for level 4, and the right side does not
    // move on to the 40 of level 5.
    EXPECT_EQ(arrow(window->needGroup()), "强化等级 30 → 30");
    EXPECT_EQ(arrow(window->attrGroup()), "300 → 300") << "no record of the next gem";
    EXPECT_EQ(window->caption()->text(), "升级预览(每4个低级宝石合成一个高级宝石)");
    // With a step of 4 and 9 held the count goes 4, 8 and then stays, since the 1 left over is too
    // few.
    press(*window->plusButton());
    press(*window->plusButton());
    press(*window->plusButton());
    EXPECT_EQ(window->count(), 8);
    window->closeWindow();
    run();

    // This id has no item in the table, so the parts that depend on a record are not built and
    // their accessors give null. The held quantity of 9 makes no difference.
    window = openMerge(27990001, 9);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleField()->text(), "升级宝石");
    EXPECT_TRUE(window->closeButton());
    EXPECT_EQ(window->okButton(), nullptr) << "the frame, its title and close button only";
    EXPECT_EQ(window->plusButton(), nullptr);
    EXPECT_EQ(window->countText(), nullptr);
    EXPECT_EQ(window->levelGroup(), nullptr);
}

// A table whose merge number is 0 merges nothing: no step moves the count, and confirm refuses.
TEST_F(GemMergeTest, AMergeNumberOfZeroMovesNoCountAndSendsNothing)
{
    putStorage("quillframe/dat/Stone.dat", tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {
        "items": {"27010001": {"name": "一级生命宝石", "attrType": "HP", "attrValue": 50}},
        "info": {"mergeReqNum": 0}}})"));
    qz::common::dat::DatTool::clearCaches();
    // Seven gems are held, so the refusal comes from the merge number and not from an empty stack.
    const auto window = openMerge(27010001, 7);
    ASSERT_TRUE(window && window->plusButton());
    press(*window->plusButton());
    press(*window->minusButton());
    EXPECT_EQ(window->count(), 0);
    // The number of gems made is the count divided by the merge number, 0 here; the group still
    // has to read as a plain zero.
    EXPECT_EQ(arrow(window->countGroup()), "0 → 0");
    const std::size_t from = traces.size();
    press(*window->okButton());
    run();
    EXPECT_TRUE(noticeShown("输入的宝石数量不足"));
    EXPECT_THAT(bodies(from), IsEmpty());
}

} // namespace
