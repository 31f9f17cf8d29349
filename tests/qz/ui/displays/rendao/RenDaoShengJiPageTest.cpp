// The level-up rules over a level table of our own (thresholds 100, 300, 600, 1000 for levels 1-4,
// then 500 more a level, every grade alike); the level-up page "0504" and its feed rows over a
// stored inventory: the preview, the confirm's refusals and requests, the reply, the toggles,
// cancel and exit; the equip selection page "0505": its rows, the pick and the confirm.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/data/ListCollection.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoSelectListRender.h"
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"
#include "qz/ui/displays/rendao/RenDaoShengJiListRender.h"
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"
#include "qz/ui/displays/rendao/RenDaoShengJiRules.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace ui_test {
namespace {

using qz::net::data::player::SpiritPanelData;
using qz::ui::displays::rendao::RenDaoCell;
using qz::ui::displays::rendao::RenDaoSelectListRender;
using qz::ui::displays::rendao::RenDaoSelectPage;
using qz::ui::displays::rendao::RenDaoShengJiListRender;
using qz::ui::displays::rendao::RenDaoShengJiPage;
namespace shengji = qz::ui::displays::rendao::shengji;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Items of the content's table: 26000002 "疾风" A (ATK 60 + 12), 26000003 B, 26000004 C,
// 26000006 C, 26000005 D, 26000013 "风火" B (ATK;HP 300;200 + 120;80). Worth as feed: exp + the
// grade's sell price (A 800, B 400, C 200, D 100).
base::Value spirit(const std::string& uid, std::int32_t itemid, std::int32_t level, std::int32_t exp,
                   std::int32_t member = -1)
{
    // A negative member means a free item, stored with position 0 and role 0. Member 0 is already
    // a wearer, so the test is for less than zero, not for zero; such an item gets position 1 and
    // role 1001.
    return base::Value::object({{"teamMember", member},
                                {"memberPos", member < 0 ? 0 : 1},
                                {"role", member < 0 ? 0 : 1001},
                                {"uid", uid},
                                {"itemid", itemid},
                                {"quantity", 1},
                                {"level", level},
                                {"exp", exp}});
}

// Gives each test a written Spirit table with known thresholds and a stored inventory, then drives
// the real pages. The item rows still come from the content, so their names, bases and gains are
// the ones listed above.
class RenDaoShengJiPageTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        // The content's Spirit table with our level table.
        std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "content/tables/Spirit/ninja_way.json");
        std::stringstream text;
        text << in.rdbuf();
        base::Value table = base::Json::parse(text.str());
        base::Value levels = base::Value::object({});
        for (int l = 1; l <= 20; ++l) {
            // The first four levels read the array, and later ones add 500 each: level 5 gives
            // 1500 and level 20 gives 1000 + 500 * 16 = 9000.
            const int t = l <= 4 ? std::array{100, 300, 600, 1000}[std::size_t(l - 1)] : 1000 + 500 * (l - 4);
            // All four grade columns get the same number, so the target's grade does not influence
            // the expected levels.
            levels.set(std::to_string(l), base::Value::object({{"expA", t}, {"expB", t}, {"expC", t}, {"expD", t}}));
        }
        base::Value sections = table.get("sections");
        // Only the LevelUp section is replaced. The source file keeps its sections under
        // "sections", while the table handed to the writer has them under "entries".
        sections.set("LevelUp", levels);
        table = base::Value::object({{"entries", sections}});
        const auto path = tmp / "storage" / "quillframe" / "dat" / "Spirit.dat";
        std::filesystem::create_directories(path.parent_path());
        // Removing comes before writing because truncating a linked file would write through the
        // link into the build's own table.
        std::filesystem::remove(path); // the content build's table may be linked there
        const auto bytes = tools::dattool::DatTableWriter::buildFromJson(base::Json::stringify(table).value_or(""));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Tables read earlier may still be cached, and without this the pages could go on using
        // the old thresholds.
        qz::common::dat::DatTool::clearCaches();
    }
    void TearDown() override
    {
        // Open windows are closed while the fixture they live in still stands, that is, before its
        // own TearDown.
        closeAll();
        PkFixture::TearDown();
    }
    static qz::ui::data::RenDaoManager& rendao() { return *qz::ui::data::manager<qz::ui::data::RenDaoManager>(); }
    static std::shared_ptr<SpiritPanelData> store()
    {
        // Uses the same key as storeItems, so a test can look at what the page did to the stored
        // record.
        return qz::ui::data::ManagerSupport::stored<SpiritPanelData>("openRenDaoPage");
    }
    // Replaces the whole stored record. A failed assertion here ends only this helper and not the
    // calling test, and nothing is saved in that case.
    static void storeItems(const base::Value& spirits)
    {
        auto panel = base::make<SpiritPanelData>();
        ASSERT_TRUE(panel->fromObject(base::Value::object({{"pos", 0}, {"freeUsed", 0}, {"spirits", spirits}})));
        data().saveClintData("openRenDaoPage", base::Value(panel));
    }
    // The target "t" (疾风, level `level`, exp `exp`) and the feed: "c1" (C, exp 300: 500), "d1" (D,
    // exp 100: 200), "c2" (C, 200), "b1" (B, 400), and a worn "w" that is no feed.
    static base::Value inventory(std::int32_t level = 1, std::int32_t exp = 0)
    {
        base::Value list = base::Value::array();
        list.push(spirit("t", 26000002, level, exp));
        list.push(spirit("c1", 26000004, 1, 300));
        list.push(spirit("d1", 26000005, 1, 100));
        list.push(spirit("c2", 26000006, 1, 0));
        list.push(spirit("b1", 26000003, 1, 0));
        // Member 0 makes this item worn. It shares its item id with "c1", so only the wearer can
        // be what keeps it out of the feed.
        list.push(spirit("w", 26000004, 1, 0, 0));
        return list;
    }
    // The owned item of uid `uid` as the manager builds it.
    static std::shared_ptr<qz::common::RenDaoItem> owned(const std::string& uid)
    {
        // Reads the items the manager builds from the stored record, so storeItems has to run
        // first. The result is null when no item has this uid.
        std::shared_ptr<qz::common::RenDaoItem> found;
        rendao().getOwenRenDaoItems(0, nullptr)->data().forEachElement([&](const base::Value& v) {
            if (auto item = qz::common::RenDaoItem::of(v); item && item->uid == uid) found = item;
        });
        return found;
    }
    // Stores the inventory, picks the target and opens the page, in that order: the target is
    // looked up in the stored record and must be chosen before the page is built. enterType is the
    // page that exit returns to.
    std::shared_ptr<RenDaoShengJiPage> openLevelUp(const base::Value& items = inventory(), const char* target = "t",
                                                   const char* enterType = "0503")
    {
        // Another page first, so that "0504" is built anew.
        if (shown<RenDaoShengJiPage>()) go("0503");
        storeItems(items);
        rendao().enterType = enterType;
        rendao().chooseForLevelUp(owned(target));
        go("0504");
        run(20);
        return shown<RenDaoShengJiPage>();
    }
    // The feed cell of uid `uid`; null when none.
    static RenDaoCell* cell(RenDaoShengJiPage& page, const std::string& uid)
    {
        // Walks the rows until the list returns null. The pointer belongs to its row and may be
        // gone once the rows are rebuilt, so the tests look the cell up again instead of keeping
        // it.
        for (std::int32_t i = 0; auto r = page.list()->getRenderByIndex(i); ++i) {
            auto* row = dynamic_cast<RenDaoShengJiListRender*>(r.get());
            if (!row) continue;
            for (const auto& c : row->cells())
                if (c->data() && c->data()->uid == uid) return c.get();
        }
        return nullptr;
    }
    void tapCell(RenDaoShengJiPage& page, const std::string& uid)
    {
        // When the cell is not found, the assertion ends this helper only, and the calling test
        // runs on without the tap.
        auto* c = cell(page, uid);
        ASSERT_NE(c, nullptr) << uid;
        tap(*c);
    }
    static std::vector<std::string> chosen()
    {
        // An array without a value reads as an empty choice here. A test that has to tell the two
        // apart must look at shengji_item_arr itself.
        return rendao().shengji_item_arr ? *rendao().shengji_item_arr : std::vector<std::string>{};
    }
};

TEST_F(RenDaoShengJiPageTest, TheRulesOverTheLevelTable)
{
    // The level comes first and the grade second. Thresholds are totals and are not subtracted on
    // the way up, which the rise cases below rely on.
    EXPECT_EQ(shengji::threshold(1, 1), 100);
    EXPECT_EQ(shengji::threshold(4, 4), 1000);
    EXPECT_EQ(shengji::threshold(0, 2), 100) << "level 0 reads row 1";
    EXPECT_EQ(shengji::threshold(-3, 2), 100);
    EXPECT_EQ(shengji::threshold(25, 3), shengji::threshold(20, 3)) << "above 20 reads row 20";
    EXPECT_EQ(shengji::threshold(3, 5), 0) << "no column for a grade outside 1-4";
    EXPECT_EQ(shengji::tableMaxLevel(), 20);
    // -1 turns into level 1, yet 0 passes through unchanged.
    EXPECT_EQ(shengji::getLevel(-1), 1);
    EXPECT_EQ(shengji::getLevel(0), 0);
    struct Case {
        std::int32_t from;
        std::int64_t progress;
        std::int32_t rise;
    };
    // Progress 700 from level 1 passes 100, 300 and 600 and stops before 1000, so the level is 4.
    // Exactly 100 already counts as passed, 99 does not. A million stops at the table's top level,
    // 20.
    for (const Case c : {Case{1, 700, 4}, Case{1, 99, 1}, Case{1, 100, 2}, Case{1, 600, 4}, Case{2, 0, 2},
                         Case{1, 1'000'000, 20}, Case{20, 1'000'000, 20}}) {
        EXPECT_EQ(shengji::riseFrom(c.from, c.progress, 1), c.rise) << c.from << " " << c.progress;
    }
    // The arguments are the current level, the progress, the lowest level allowed and the grade.
    // 500 is below the 600 needed to leave level 3 but above 300, so level 4 falls to 3 and no
    // further.
    EXPECT_EQ(shengji::fallFrom(4, 500, 1, 1), 3);
    EXPECT_EQ(shengji::fallFrom(4, 0, 1, 1), 1);
    EXPECT_EQ(shengji::fallFrom(4, 0, 3, 1), 3) << "never below the target's own level";
    EXPECT_EQ(shengji::fallFrom(4, 300, 1, 1), 3) << "a threshold reached is passed";

    qz::common::RenDaoItem one;
    one.base = 50;
    one.addAttribute = 10;
    // Level 1 has the bare base and each later level adds one gain: 50 + 2 * 10 = 70 at level 3.
    EXPECT_EQ(shengji::attributeAt(one, 0, 3), 70);
    qz::common::RenDaoItem two;
    two.spiritType = 1;
    two.bases = {300, 200};
    two.addAttributes = {120, 80};
    // Index 1 takes the second entries: 200 + 1 * 80 = 280 at level 2.
    EXPECT_EQ(shengji::attributeAt(two, 1, 2), 280);
    EXPECT_EQ(shengji::attributeAt(two, 2, 2), 0) << "a missing entry reads 0";
}

TEST_F(RenDaoShengJiPageTest, FeedTapsMoveThePreviewAndDropsTakeBackExactlyWhatTheyAdded)
{
    auto page = openLevelUp();
    ASSERT_TRUE(page);
    // The text is the progress over the threshold of the previewed level, here level 1 with no
    // experience. Confirm stays hidden until a feed changes, and exit is shown in its place.
    EXPECT_EQ(page->jinduTf()->text(), "0/100");
    EXPECT_FALSE(page->sureBtn()->visible());
    EXPECT_TRUE(page->quitBtn()->visible());
    // Free items only, the target and the worn one left out; D first, then C, then B.
    EXPECT_EQ(cell(*page, "t"), nullptr);
    EXPECT_EQ(cell(*page, "w"), nullptr);

    // c1 is worth 300 + 200 = 500 and d1 100 + 100 = 200. Their sum of 700 passes three
    // thresholds, so the preview stands at level 4 with 1000 as the next goal.
    tapCell(*page, "c1");
    tapCell(*page, "d1");
    EXPECT_EQ(page->jinduTf()->text(), "700/1000");
    EXPECT_EQ(page->curLevel()->text(), "4");
    EXPECT_EQ(page->curGong()->text(), std::to_string(60 + 3 * 12));
    EXPECT_EQ(page->nextLevel()->text(), std::to_string(60 + 4 * 12));
    // The preview level is also kept in the manager, outside the page, which is why leaving
    // through exit has to reset it.
    EXPECT_EQ(rendao().shengji_curLevelNum, 4);
    EXPECT_DOUBLE_EQ(page->jinDuBar()->maximum(), 1000);
    EXPECT_TRUE(page->sureBtn()->visible());
    EXPECT_TRUE(page->backBtn()->visible());
    EXPECT_FALSE(page->quitBtn()->visible());
    EXPECT_THAT(chosen(), ElementsAre("c1", "d1"));
    // Half transparency marks a picked cell, and full opacity returns when it is dropped.
    EXPECT_DOUBLE_EQ(cell(*page, "c1")->alpha(), 0.5);

    // Taking d1 back leaves 500, below the 600 that level 4 needed, so the preview falls to level
    // 3. The drop must subtract the same worth that the pick added.
    tapCell(*page, "d1");
    EXPECT_EQ(page->jinduTf()->text(), "500/600");
    EXPECT_EQ(page->curLevel()->text(), "3");
    tapCell(*page, "c1");
    EXPECT_EQ(page->jinduTf()->text(), "0/100");
    EXPECT_EQ(page->curLevel()->text(), "1");
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_DOUBLE_EQ(cell(*page, "c1")->alpha(), 1);
    tapCell(*page, "c1");
    EXPECT_EQ(page->jinduTf()->text(), "500/600") << "a third tap adds the full worth again";

    // A sideways drift over 10 pixels is no tap; a vertical one is.
    auto* d1 = cell(*page, "d1");
    // Bounds are taken in stage coordinates because the touch steps below use stage positions.
    // Both touches start from the centre of the cell.
    const auto b = d1->getBounds(stage.get());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    step("began", x, y);
    step("moved", x + 11, y);
    step("ended", x + 11, y);
    run();
    EXPECT_THAT(chosen(), ElementsAre("c1"));
    step("began", x, y);
    step("moved", x, y + 30);
    step("ended", x, y + 30);
    run();
    EXPECT_THAT(chosen(), ElementsAre("c1", "d1"));

    // Rebuilt rows draw the picks again.
    for (std::int32_t i = 0; auto r = page->list()->getRenderByIndex(i); ++i) {
        // Handing a row its own data again makes it rebuild its cells. The half transparency must
        // then come from the shared choice, since a fresh cell remembers nothing.
        auto* feedRow = dynamic_cast<RenDaoShengJiListRender*>(r.get());
        if (feedRow) feedRow->setData(base::Value(feedRow->data()));
    }
    run();
    EXPECT_DOUBLE_EQ(cell(*page, "c1")->alpha(), 0.5);
}

TEST_F(RenDaoShengJiPageTest, AtLevelTwentyUnchosenItemsTakeNoTapAndChosenOnesDrop)
{
    base::Value items = inventory();
    // Worth 1,000,000 + 200 for its grade, far beyond the last threshold of 9000. The level stops
    // at 20 while the progress text keeps the full sum.
    items.push(spirit("big", 26000004, 1, 1'000'000));
    auto page = openLevelUp(items);
    ASSERT_TRUE(page);
    tapCell(*page, "big");
    EXPECT_EQ(page->curLevel()->text(), "20");
    EXPECT_EQ(page->jinduTf()->text(), std::to_string(1'000'200) + "/" + std::to_string(1000 + 500 * 16));
    // At level 20 a further pick is ignored, but a picked item must still respond, or the choice
    // could not be undone.
    tapCell(*page, "c2");
    EXPECT_THAT(chosen(), ElementsAre("big"));
    tapCell(*page, "big");
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_EQ(page->curLevel()->text(), "1");
}

TEST_F(RenDaoShengJiPageTest, ConfirmRefusesAsksOrSends)
{
    // At the table's highest level, even with nothing chosen.
    {
        // A target already at level 20 has no next value, so the page shows a message in its place
        // and nextLevel() is null.
        auto page = openLevelUp(inventory(20, 0));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->nextLevelTf()->text(), "   已达到最高等级!");
        const auto& field = *page->nextLevelTf();
        const auto text = page->nextLevelTf()->textBounds();
        EXPECT_LE(text.y + text.height, field.height()) << "one line, shrunk to fit, not wrapped and cut";
        EXPECT_LE(text.x + text.width, field.width());
        EXPECT_EQ(page->nextLevel(), nullptr);
        // The confirm shows only after a feed change: the grade-C toggle pressed twice shows it and
        // leaves nothing chosen.
        tap(*page->cBtn());
        tap(*page->cBtn());
        ASSERT_TRUE(page->sureBtn()->visible());
        EXPECT_THAT(chosen(), IsEmpty());
        const std::size_t from = traces.size();
        tap(*page->sureBtn());
        // Nothing is chosen here either, so this notice shows that the level check comes before
        // the check for an empty choice.
        EXPECT_TRUE(noticeShown("忍道等级已达到最高"));
        EXPECT_THAT(sent(from), IsEmpty());
    }
    auto page = openLevelUp();
    ASSERT_TRUE(page);
    // An item fed and dropped again: the confirm shown, nothing chosen.
    tapCell(*page, "c1");
    tapCell(*page, "c1");
    ASSERT_TRUE(page->sureBtn()->visible());
    // The index is noted right before the tap, so only requests made by this press are counted.
    std::size_t from = traces.size();
    tap(*page->sureBtn());
    EXPECT_TRUE(noticeShown("请选择消耗的忍道"));
    EXPECT_THAT(sent(from), IsEmpty());

    // One grade-B item asks first; only OK sends.
    tapCell(*page, "b1");
    from = traces.size();
    tap(*page->sureBtn());
    auto notices = open<qz::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->desc()->text(), "您选择了消耗A级以上的忍道，确定么？");
    // The exit button of the notice is the cancel. It closes the notice and leaves the choice as
    // it was, which is why b1 has to be tapped once more to drop it.
    tap(*notices[0]->exitButton());
    EXPECT_THAT(open<qz::ui::displays::pop::NoticePopWindow>(), IsEmpty()) << "cancel closes";
    EXPECT_THAT(sent(from), IsEmpty());
    tapCell(*page, "b1");

    // Grades C and D only: at once, both toggles unselected. The grade-C toggle picks c1 and c2;
    // c2 dropped and d1 fed by hand leave it pressed.
    tap(*page->cBtn());
    ASSERT_TRUE(page->cBtn()->isSelected());
    tapCell(*page, "c2");
    tapCell(*page, "d1");
    ASSERT_TRUE(page->cBtn()->isSelected());
    // c1 stays from the toggle and d1 is added behind it. The request must list them in this same
    // order.
    ASSERT_THAT(chosen(), ElementsAre("c1", "d1"));
    from = traces.size();
    tap(*page->sureBtn());
    // The request names the target by wearer, position and uid, and lists the consumed items by
    // uid alone.
    EXPECT_THAT(bodies(from), ElementsAre(R"(32/2 {"teamMember":-1,"memberPos":0,"uid":"t","consumes":["c1","d1"]})"));
    EXPECT_FALSE(page->cBtn()->isSelected());
    EXPECT_FALSE(page->dBtn()->isSelected());
}

TEST_F(RenDaoShengJiPageTest, TheReplyUpdatesTheTargetAndTheStoreAndEmptiesTheChoice)
{
    auto page = openLevelUp();
    ASSERT_TRUE(page);
    tapCell(*page, "c1");
    tapCell(*page, "d1");
    // The target is held from before the reply, so the checks below prove that this very object is
    // updated and not replaced by another.
    const auto target = rendao().shengji_item;
    auto res = base::make<qz::net::data::player::SpiritData>();
    // The reply claims level 21, one above the table. It must be cut to 20 in the reply object, in
    // the target and in the stored record alike.
    ASSERT_TRUE(res->fromObject(spirit("t", 26000002, 21, 700)));
    handle().sendDataToUI("shengJiRenDaoSuccess", base::Value(res), 0);
    run(20);
    EXPECT_EQ(res->level, 20);
    EXPECT_EQ(target->level, 20);
    EXPECT_EQ(target->exp, 700);
    std::vector<std::string> left;
    for (const auto& s : store()->spirits.array) {
        left.push_back(s->uid.value_or(""));
        if (s->uid == "t") {
            EXPECT_EQ(s->level, 20);
        }
    }
    // The two consumed items leave the stored record, and the others keep their order.
    EXPECT_THAT(left, ElementsAre("t", "c2", "b1", "w"));
    EXPECT_FALSE(page->sureBtn()->visible());
    EXPECT_TRUE(page->quitBtn()->visible());
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_EQ(cell(*page, "c1"), nullptr);
    EXPECT_EQ(page->curJinDu(), 700) << "the preview stays";
    // The level stays at the previewed 4 although the target is now at 20: the reply does not
    // recalculate the preview.
    EXPECT_EQ(page->curLevelNum(), 4);
}

TEST_F(RenDaoShengJiPageTest, TogglesCancelAndExit)
{
    auto page = openLevelUp(inventory(), "t", "02");
    ASSERT_TRUE(page);
    tap(*page->cBtn());
    EXPECT_TRUE(page->cBtn()->isSelected());
    // The toggle's pick order is not fixed by this test, so only the set is compared. The worths
    // 500 + 200 make 700.
    EXPECT_THAT(chosen(), ::testing::UnorderedElementsAre("c1", "c2"));
    EXPECT_EQ(page->jinduTf()->text(), "700/1000");
    tap(*page->cBtn());
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_EQ(page->jinduTf()->text(), "0/100");

    tap(*page->cBtn());
    // The toggles exclude each other. Pressing D releases C and replaces its picks, leaving d1
    // with 200, which is level 2 with 300 as the goal.
    tap(*page->dBtn());
    EXPECT_FALSE(page->cBtn()->isSelected());
    EXPECT_TRUE(page->dBtn()->isSelected());
    EXPECT_THAT(chosen(), ElementsAre("d1"));
    EXPECT_EQ(page->jinduTf()->text(), "200/300");
    EXPECT_DOUBLE_EQ(cell(*page, "d1")->alpha(), 0.5);

    // Cancel drops the whole choice at once and puts text, level and bar back to the target's own
    // values.
    tap(*page->backBtn());
    EXPECT_THAT(chosen(), IsEmpty());
    EXPECT_EQ(page->jinduTf()->text(), "0/100");
    EXPECT_EQ(page->curLevel()->text(), "1");
    EXPECT_DOUBLE_EQ(page->jinDuBar()->value(), 0);
    EXPECT_DOUBLE_EQ(page->jinDuBar()->maximum(), 100);
    EXPECT_TRUE(page->dBtn()->isSelected()) << "cancel keeps the toggles";
    EXPECT_FALSE(page->sureBtn()->visible());
    EXPECT_TRUE(page->quitBtn()->visible()) << "exit shown again";

    // Leaving mid-selection, for another page (exit is hidden while a feed change shows): the
    // arrays go null and every reader takes that as nothing chosen.
    tapCell(*page, "c1");
    EXPECT_FALSE(page->quitBtn()->visible());
    go("0503");
    EXPECT_FALSE(shown<RenDaoShengJiPage>());
    // The array is looked at directly because chosen() would give an empty list for both an empty
    // array and one without a value.
    EXPECT_FALSE(rendao().shengji_item_arr.has_value());
    EXPECT_EQ(RenDaoShengJiListRender::isUse("c1"), -1);

    // Exit on a level-3 target: the shared preview level back to 1, back to where it was opened.
    page = openLevelUp(inventory(3, 300), "t", "02");
    ASSERT_TRUE(page);
    // The shared preview level starts at the target's own level, so the 1 after exit is a real
    // reset and not just the starting value.
    EXPECT_EQ(rendao().shengji_curLevelNum, 3);
    tap(*page->quitBtn());
    run(20);
    EXPECT_EQ(rendao().shengji_curLevelNum, 1);
    EXPECT_FALSE(shown<RenDaoShengJiPage>());
    EXPECT_EQ(root().nowPageIndex(), "02");
}

TEST_F(RenDaoShengJiPageTest, ATwoAttributeTargetAndAnEmptyFeed)
{
    base::Value items = base::Value::array();
    // The inventory holds nothing but the target, which cannot feed itself. That makes this the
    // empty feed as well as the two-attribute case.
    items.push(spirit("t", 26000013, 2, 0));
    auto page = openLevelUp(items);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->curGong2());
    ASSERT_TRUE(page->nextLevel2());
    // At level 2 one gain is added to each base: 300 + 120 = 420 and 200 + 80 = 280. The next
    // level adds one more, giving 540 and 360.
    EXPECT_EQ(page->curGong()->text(), "420");
    EXPECT_EQ(page->curGong2()->text(), "280");
    EXPECT_EQ(page->nextLevel()->text(), "540");
    EXPECT_EQ(page->nextLevel2()->text(), "360");
    EXPECT_EQ(page->list()->dataProvider()->length(), 1) << "one empty row";
    tap(*page->cBtn());
    EXPECT_TRUE(page->cBtn()->isSelected()) << "pressed, with nothing to select";
    EXPECT_THAT(chosen(), IsEmpty());
}

// Inherits the level table and the stored inventory helpers, and opens the equip selection in
// place of the level-up page.
class RenDaoSelectPageTest : public RenDaoShengJiPageTest {
protected:
    std::shared_ptr<RenDaoSelectPage> openSelect()
    {
        // The member position 2 and the slot 1 are set before the page opens. They return in the
        // equip request as teamMember and spiritPos.
        qz::ui::data::manager<qz::ui::data::RoleDataManger>()->selectRolePos = 2;
        rendao().setPos(1);
        go("0505");
        run(20);
        return shown<RenDaoSelectPage>();
    }
    static RenDaoSelectListRender* row(RenDaoSelectPage& page, std::int32_t i)
    {
        // Gives null both for an index without a row and for a row of another type, so tests
        // assert on it before use.
        return dynamic_cast<RenDaoSelectListRender*>(page.list()->getRenderByIndex(i).get());
    }
};

TEST_F(RenDaoSelectPageTest, ConfirmSendsThePickAndLeavesForTheTeamPage)
{
    base::Value items = base::Value::array();
    // The first item is worn by member 0 and the second is free. The free one is expected at index
    // 1, where the picks below are made.
    items.push(spirit("a", 26000004, 3, 0, 0));
    items.push(spirit("b", 26000005, 3, 0));
    storeItems(items);
    std::size_t from = traces.size();
    auto page = openSelect();
    ASSERT_TRUE(page);
    EXPECT_THAT(sent(from), IsEmpty()) << "a stored record sends no 32/1";
    ASSERT_TRUE(row(*page, 1));
    EXPECT_EQ(row(*page, 1)->att()->text(), "+70") << "base 50, gain 10, level 3";
    EXPECT_EQ(row(*page, 1)->zhuangBeiZheTf()->text(), "");
    EXPECT_EQ(row(*page, 1)->att2(), nullptr);

    tap(*row(*page, 1)->check());
    EXPECT_EQ(page->list()->selectedIndex(), 1);
    EXPECT_TRUE(row(*page, 1)->check()->selected());
    // The second tap on the same point clears the pick, so a third one is needed before
    // confirming.
    tap(*row(*page, 1)->check());
    EXPECT_EQ(page->list()->selectedIndex(), -1) << "tapping the picked point clears it";
    tap(*row(*page, 1)->check());

    from = traces.size();
    tap(*page->sureBtn());
    run(20);
    // The team page "02" asks for its own records; of the equip request there is exactly one.
    std::vector<std::string> equips;
    // Only bodies that start with 9/8 are kept, so requests made by the team page opened
    // afterwards do not matter.
    for (const auto& body : bodies(from))
        if (body.rfind("9/8", 0) == 0) equips.push_back(body);
    EXPECT_THAT(equips, ElementsAre(R"(9/8 {"teamMember":2,"spiritPos":1,"uid":"b"})"));
    EXPECT_EQ(qz::ui::data::manager<qz::ui::data::TeamDataManager>()->curTeamView, 1);
    EXPECT_FALSE(shown<RenDaoSelectPage>());
}

TEST_F(RenDaoSelectPageTest, WithoutARecordItAsksAndTheReplyBuildsTheList)
{
    std::size_t from = traces.size();
    auto page = openSelect();
    ASSERT_TRUE(page);
    EXPECT_THAT(sent(from), ElementsAre("32/1"));
    // The list does not exist until the reply arrives, so it must be tested for null before it is
    // read.
    EXPECT_FALSE(page->list());
    answer(32, 1);
    run(20);
    ASSERT_TRUE(page->list());
    EXPECT_EQ(page->list()->dataProvider()->length(), 2);

    from = traces.size();
    tap(*page->sureBtn());
    run(20);
    EXPECT_THAT(sent(from), ::testing::Not(::testing::Contains("9/8"))) << "no pick, nothing sent";
    // Confirming without a pick still sets the team view and differs from a real pick only in
    // sending no equip request.
    EXPECT_EQ(qz::ui::data::manager<qz::ui::data::TeamDataManager>()->curTeamView, 1);
}

} // namespace
} // namespace ui_test
