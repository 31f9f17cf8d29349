// The gem page "0517" on the interface root with the content's gem table ("level" 1 to 10 at
// 0, 10, ... 90; "equip" {0: 0, 1: 10, 2: 30}): the stone-bag query, the replies on either tab, the
// way back; the inlay rows by socket state and their buttons; the picker's level check, selection
// (a tap on the selected row clears it) and request.
#include "qz/ui/displays/baoshi/GemScreensFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace gem_test;

// Adds nothing to GemScreensTest but a suite name. The tests share a pattern: choose() sets the
// piece's stones and strengthen level, bag() fills the gem bag, go() opens the page, and
// bodies(from) lists the requests traced since the index "from", which is taken from traces.size()
// before the step under test.
class GemstonePageTest : public GemScreensTest {};

TEST_F(GemstonePageTest, OpensWithOneStoneBagQueryAndRoutesTheReplies)
{
    choose({27010001, 0, 0});
    std::size_t from = traces.size();
    auto page = go();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    ASSERT_TRUE(inlay(*page)) << "opens on the inlay tab";

    // The list object is kept to compare identity: the same object afterwards means the tab was
    // not rebuilt by the bag reply.
    const auto inlayList = inlay(*page)->list();
    from = traces.size();
    stoneBagReply({{27010001, 3}});
    EXPECT_EQ(inlay(*page)->list(), inlayList) << "the inlay tab takes no bag";
    EXPECT_THAT(bodies(from), IsEmpty());

    page->titlePanel()->setSelectIndex(1);
    run();
    const auto merge = std::dynamic_pointer_cast<GemLevelUpPanel>(page->currentView());
    ASSERT_TRUE(merge);
    // "from" was taken before the bag reply, so this single query also shows that the reply itself
    // triggered none.
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}")) << "the merge panel asks for the bag";
    stoneBagReply({{27010001, 3}, {27010002, 1}});
    EXPECT_EQ(merge->list()->dataProvider()->length(), 2);

    // An inlay reply on the merge tab still reaches the stored bag and the page's record.
    from = traces.size();
    // The reply names the chosen piece "e1". It has to update two places, the stored bag and
    // equipXiangQianData, since the inlay tab is not there to take it and is later built from the
    // latter.
    reply("baoshiXiangQianRes", piece("e1", {27010001, 27020001, 0}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    const auto stored = qz::ui::data::ManagerSupport::stored<player::EquipBagData>("EquipBagData");
    EXPECT_EQ(stored->equips[0]->stones.size(), 3u);
    EXPECT_EQ(stored->equips[0]->stones[1].toInt(), 27020001);
    EXPECT_EQ(equip().equipXiangQianData.get("stones").get(std::size_t(1)).toInt(), 27020001);

    page->titlePanel()->setSelectIndex(0);
    run();
    ASSERT_TRUE(inlay(*page));
    const auto shown = rows(*inlay(*page));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->data().get("itemid").toInt(), 27020001) << "rebuilt from equipXiangQianData";
    // Each gem's kind is followed by four spaces, also the last one; the empty third socket adds
    // nothing.
    EXPECT_EQ(inlay(*page)->getBaoshiStr(), "生命宝石    攻击宝石    ");
}

TEST_F(GemstonePageTest, ARemovalReplyUpdatesTheShownPieceAndAsksForTheBag)
{
    choose({27010001, 27020001, 27030001, 27040001, 0, 0, 0, 0});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto panel = inlay(*page);
    EXPECT_EQ(panel->summary()->text(), "生命宝石    攻击宝石    防御宝石    \n气力宝石    ")
        << "a break after socket 2";

    // Each reply rebuilds the list at the scroll position it had.
    panel->list()->setVerticalScrollPosition(120);
    run();
    auto before = panel->list();
    std::size_t from = traces.size();
    // The reply is for "e2" while "e1" is shown. The list is rebuilt and the bag asked for, but
    // the summary must still count the four gems of "e1".
    reply("baoshiChaiChuRes", piece("e2", {27010001, 0}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    EXPECT_EQ(panel->summary()->text(), "生命宝石    攻击宝石    防御宝石    \n气力宝石    ")
        << "another piece: only the list";
    EXPECT_NE(panel->list(), before);
    EXPECT_EQ(panel->list()->verticalScrollPosition(), 120);

    before = panel->list();
    from = traces.size();
    reply("baoshiChaiChuRes", piece("e1", {27010001, 0, 27030001, 27040001, 0, 0, 0, 0}));
    EXPECT_THAT(bodies(from), ElementsAre("5/11 {}"));
    // Socket 1 is now empty, yet the break stays behind socket 2: it goes by socket number, not by
    // the number of names written.
    EXPECT_EQ(panel->summary()->text(), "生命宝石    防御宝石    \n气力宝石    ");
    EXPECT_EQ(equip().selectEquip().get("stones").get(std::size_t(1)).toInt(), 0);
    EXPECT_NE(panel->list(), before);
    EXPECT_EQ(panel->list()->verticalScrollPosition(), 120);
    EXPECT_EQ(rows(*panel)[1]->data().get("itemid").toInt(), 0);
}

TEST_F(GemstonePageTest, BackReturnsToThePageTheOpenerLeft)
{
    choose({0});
    auto page = go();
    ASSERT_TRUE(page && page->backBtn());
    press(*page->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

// At strength 12 socket 1 (needs 10) is open and socket 2 (needs 30) locked. The hint's highest
// gem level follows from the "level" section: level 2 needs 10 and level 3 needs 20, so 12 allows
// level 2.
TEST_F(GemstonePageTest, SocketRowsByState)
{
    choose({27010001, 0, 0}, 12);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto shown = rows(*inlay(*page));
    ASSERT_EQ(shown.size(), 3u);

    EXPECT_EQ(shown[0]->levelIcon()->text(), "1");
    EXPECT_EQ(shown[0]->attrIcon()->text(), "50");
    ASSERT_TRUE(shown[0]->button());
    EXPECT_TRUE(shown[0]->gemCell()->picture());

    ASSERT_TRUE(shown[1]->button());
    ASSERT_TRUE(shown[1]->hintText());
    EXPECT_EQ(shown[1]->hintText()->text(), "每种宝石最多镶嵌2颗\n最高可镶嵌2级宝石");

    EXPECT_EQ(shown[2]->button(), nullptr);
    ASSERT_TRUE(shown[2]->openingText());
    EXPECT_EQ(shown[2]->openingText()->text(), "装备强化达到30级开启");
    std::size_t from = traces.size();
    // A locked row has no button to press, so its handler is called directly; it must not send a
    // request.
    shown[2]->listener();
    EXPECT_THAT(bodies(from), IsEmpty());

    press(*shown[0]->button());
    run();
    // Pressing a filled socket's button sends the removal at once with the socket's number,
    // whereas the open socket's button below opens the picker first.
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/14 {"uid":"e1","pos":0})"));

    press(*shown[1]->button());
    run();
    ASSERT_TRUE(picker());
    picker()->closeWindow();
    run();
}

TEST_F(GemstonePageTest, AGemWithoutRecordShowsItsLevelAndTheDefaultIcon)
{
    choose({27990004, 0}, 12);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto row = rows(*inlay(*page)).at(0);
    // The table has no row for 27990004, so the level 4 can only come from the id itself.
    EXPECT_EQ(row->levelIcon()->text(), "4");
    EXPECT_EQ(row->attrIcon()->text(), "");
    ASSERT_TRUE(row->attrIcon()->icon());
    // A guard for the next check: if both icon names led to the same region, matching the default
    // icon would prove nothing.
    ASSERT_NE(regionOf(*qz::common::QZUtil::findImage("icon_hp+", icons())),
              regionOf(*qz::common::QZUtil::findImage("icon_attack+", icons())));
    EXPECT_EQ(regionOf(*row->attrIcon()->icon()), regionOf(*qz::common::QZUtil::findImage("icon_hp+", icons())));
    ASSERT_TRUE(row->gemCell()->frame());
    EXPECT_EQ(regionOf(*row->gemCell()->frame()), regionOf(*qz::common::QZUtil::findImage("stone_heise", icons())));
    EXPECT_EQ(row->gemCell()->picture(), nullptr);
}

TEST_F(GemstonePageTest, ALockedSocketWithoutTheEquipSectionSaysTheLevelIsTooLow)
{
    putStorage("quillframe/dat/Stone.dat", tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {
        "items": {"27010001": {"name": "一级生命宝石", "attrType": "HP", "attrValue": 50}}}})"));
    qz::common::dat::DatTool::clearCaches();
    auto row = base::make<GemstoneXiangQianRender>();
    // The row is built alone, without a page. An itemid of 1 stands for a locked socket here,
    // which the row shows as a text without a button.
    row->setData(base::Value::object({{"index", 2}, {"itemid", 1}, {"qianhuaLevel", 0}, {"uid", "e1"}}));
    stage->addChild(row);
    run();
    // -1 reports that no required level was found, and the text then names no number, unlike
    // "装备强化达到30级开启" in the test of the socket states.
    EXPECT_EQ(row->getEquipQhLevel(), -1);
    ASSERT_TRUE(row->openingText());
    EXPECT_EQ(row->openingText()->text(), "装备强化等级不足");
    EXPECT_EQ(row->button(), nullptr);
    row->removeFromParent(true);
}

TEST_F(GemstonePageTest, EachRecordRebuildsASocketRowFromScratchAndNullLeavesIt)
{
    // A gem's socket (level, attribute, the removal button), then an open one (the inlay button):
    // nothing of the first stays; a null record changes nothing.
    choose({27990004, 0}, 12);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    const auto row = rows(*inlay(*page)).at(0);
    ASSERT_TRUE(row->button());
    ASSERT_TRUE(row->levelIcon());
    // Counts the button children instead of asking button(), because a removal button left over
    // from the first record would show up only among the children.
    const auto buttons = [&row] {
        int n = 0;
        for (int i = 0; i < row->numChildren(); ++i)
            n += std::dynamic_pointer_cast<qz::ui::components::QZButton>(row->getChildAt(i)) ? 1 : 0;
        return n;
    };
    // The atlas is part of a row's record, so the new record takes it over from the old one.
    row->setData(base::Value::object(
        {{"index", 1}, {"itemid", 0}, {"qianhuaLevel", 0}, {"uid", "e1"}, {"atlas", row->data().get("atlas")}}));
    run();
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(row->levelIcon(), nullptr);
    ASSERT_TRUE(row->hintText());
    // Kept to show by identity that the null record did not rebuild the row. From here on the name
    // hides the fixture's inlay().
    const auto inlay = row->button();
    row->setData(nullptr);
    run();
    EXPECT_EQ(row->button(), inlay);
    EXPECT_EQ(buttons(), 1);
}

TEST_F(GemstonePageTest, PickerChecksTheLevelAndSendsTheInlay)
{
    // Strength 15 lies between the needs of level 2 (10) and level 3 (20), so the first gem of the
    // bag is refused and the second accepted.
    choose({0, 0}, 15);
    bag({{27010003, 1}, {27010002, 4}, {27990001, 2}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 1);
    ASSERT_TRUE(window && window->list());
    ASSERT_EQ(window->list()->dataProvider()->length(), 3);
    const auto shown = pickerRows(*window);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->countText()->text(), "数量：4");
    EXPECT_EQ(shown[1]->nameText()->text(), "二级生命宝石");
    EXPECT_EQ(shown[2]->nameText(), nullptr) << "no record: the plate only";

    std::size_t from = traces.size();
    tap(*shown[0]); // level 3 needs 20
    EXPECT_EQ(window->list()->selectedIndex(), 0);
    EXPECT_TRUE(shown[0]->isSelected());
    press(*window->okButton());
    run();
    EXPECT_TRUE(noticeShown("强化等级过低，不能镶嵌高级宝石"));
    // A refusal shows the notice and leaves window and selection as they were, so another gem can
    // be picked without opening the picker again.
    EXPECT_THAT(bodies(from), IsEmpty());
    ASSERT_EQ(picker(), window) << "still open";
    EXPECT_EQ(window->list()->selectedIndex(), 0);

    tap(*shown[1]);
    EXPECT_EQ(window->list()->selectedIndex(), 1);
    press(*window->okButton());
    run();
    // "from" dates from before the refused attempt, so exactly one request came out of both
    // confirmations. Its pos 1 is the socket the picker was opened for.
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/13 {"stoneid":27010002,"uid":"e1","pos":1})"));
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(GemstonePageTest, TappingTheSelectedPickerRowClearsItAndConfirmOnlyCloses)
{
    choose({0, 0}, 15);
    bag({{27010002, 4}, {27010001, 1}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 1);
    ASSERT_TRUE(window && window->list());
    const auto shown = pickerRows(*window);
    ASSERT_EQ(shown.size(), 2u);

    // A still tap on the row's plate, clear of its labels (they are not the plate's).
    engine::core::TouchProcessor touches(stage);
    // Hides the fixture's tap() with one that goes through the touch processor. The bounds are
    // taken in stage coordinates, and began and ended come at the same point with a frame run
    // after each, so the touch does not count as a scroll.
    const auto tap = [&](const GemstoneSelectRender& row) {
        const auto b = row.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches.enqueue(0, phase, b.x + 10, b.y + b.height - 10);
            touches.advanceTime(1.0 / 60);
            run(1);
        }
    };
    tap(*shown[1]);
    EXPECT_EQ(window->list()->selectedIndex(), 1);
    EXPECT_TRUE(shown[1]->isSelected());
    EXPECT_TRUE(shown[1]->check()->selected());
    tap(*shown[1]);
    // Clearing has to reach the list's index, the row's state and its check mark, which are
    // therefore checked one by one.
    EXPECT_EQ(window->list()->selectedIndex(), -1) << "the selected row tapped again clears it";
    EXPECT_FALSE(shown[1]->isSelected());
    EXPECT_FALSE(shown[1]->check()->selected());
    EXPECT_FALSE(shown[0]->isSelected());

    const std::size_t from = traces.size();
    press(*window->okButton());
    run();
    EXPECT_EQ(picker(), nullptr) << "confirm without a choice only closes";
    EXPECT_THAT(bodies(from), IsEmpty());
}

// One row object gets three records in turn, with, without and again with a table row. The labels
// and the gem cell must vanish for the second and come back for the third, as nothing may linger
// from the record before.
TEST_F(GemstonePageTest, APickerRowWithoutRecordShowsThePlateAloneAlsoWhenReused)
{
    auto row = base::make<GemstoneSelectRender>();
    row->setData(base::Value::object({{"itemid", 27010002}, {"quantity", 4}, {"lv", 2}}));
    stage->addChild(row);
    run();
    ASSERT_TRUE(row->nameText() && row->gemCell());
    row->setData(base::Value::object({{"itemid", 27990001}, {"quantity", 2}, {"lv", 1}}));
    run();
    EXPECT_EQ(row->nameText(), nullptr);
    EXPECT_EQ(row->countText(), nullptr);
    EXPECT_EQ(row->gemCell(), nullptr);
    row->setData(base::Value::object({{"itemid", 27010001}, {"quantity", 1}, {"lv", 1}}));
    run();
    ASSERT_TRUE(row->nameText());
    EXPECT_EQ(row->nameText()->text(), "一级生命宝石");
    EXPECT_EQ(row->countText()->text(), "数量：1");
    row->removeFromParent(true);
}

TEST_F(GemstonePageTest, PickerWithoutBagOrChoiceOnlyCloses)
{
    // bag() is not called, so the picker opens with an empty list instead of failing, and
    // confirming finds no selection.
    choose({0}, 0);
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    press(*rows(*inlay(*page)).at(0)->button());
    run();
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->list()->dataProvider()->length(), 0);
    std::size_t from = traces.size();
    press(*picker()->okButton());
    run();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(GemstonePageTest, PickerTakesALevelWithoutEntry)
{
    // The "level" section ends at 3 while the gem is of level 9. Without an entry there is no
    // requirement to miss, so even strength 0 may inlay it and the request goes out.
    putStorage("quillframe/dat/Stone.dat", tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {
        "items": {"27010001": {"name": "一级生命宝石", "attrType": "HP", "attrValue": 50},
                  "27010009": {"name": "九级生命宝石", "attrType": "HP", "attrValue": 2100}},
        "level": {"1": 0, "2": 10, "3": 20}, "equip": {"0": 0}}})"));
    // Drops the table read earlier, so that the page opened next works with the one just written.
    qz::common::dat::DatTool::clearCaches();
    choose({0}, 0);
    bag({{27010009, 1}});
    auto page = go();
    ASSERT_TRUE(page && inlay(*page));
    auto window = openPicker(*page, 0);
    ASSERT_TRUE(window);
    ASSERT_EQ(pickerRows(*window).size(), 1u);
    tap(*pickerRows(*window)[0]);
    ASSERT_EQ(window->list()->selectedIndex(), 0);
    std::size_t from = traces.size();
    press(*window->okButton());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/13 {"stoneid":27010009,"uid":"e1","pos":0})"));
}

} // namespace
