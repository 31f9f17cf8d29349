// The mind-art list "0104" and the upgrade page "01010401" on the interface root over the real
// managers, a "Jue" table of levels 1 to 5 and the stand-in's answers: the unlock level, the
// list's request, a delivery before the build and one under another key, the rows and the row's
// upgrade button; the preview of one member and of souls fed, the carry stopping at the first
// level without a record, the warning at OK and the row's own confirmation, a warning confirmed
// after the page is gone, cancel, the bag asked and stored, a page opened without a mind art, and
// the whole road back to the list.
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"
#include "qz/ui/data/XinFaDataManager.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"
#include "qz/ui/displays/xinfa/XinFaWindow.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::components::listRender::XinFaHeadListRender;
using qz::ui::components::listRender::XinFaListRender;
using qz::ui::displays::xinfa::XinFaUpWindow;
using qz::ui::displays::xinfa::XinFaWindow;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Members 10000001 (A, level 1), 10000004 (C, level 1), 10000002 (B, level 5); souls of
// 10000006 (D), 10000004 (C) and 10000001 (A).
constexpr const char* kBag = R"({"roles": [{"role_id": 10000001, "level": 1}, {"role_id": 10000004, "level": 1},
    {"role_id": 10000002, "level": 5}], "souls": [{"id": 11000006, "count": 300}, {"id": 11000004, "count": 2},
    {"id": 11000001, "count": 3}]})";
// The Part's example: the attack art at level 3 with 10 of 50 gathered.
constexpr const char* kArt = R"({"level": 3, "soul": 10, "soulMax": 50, "type": 2, "attr": "atk", "value": 30})";

// Each test selects an art in the shared data manager, opens a page by its code, taps real buttons
// and reads two results: the texts on the page and the requests traced since a remembered
// position. Order matters: the bag and the selected art must be in place before the page opens,
// because the page takes both up as it opens.
class XinFaPagesTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        // Attack is 10 times the level, so a level can be read off the value shown. The table ends
        // at level 5, which gives the carry test a level 6 without a record.
        const std::string table = R"({"entries": {"Jue": {
            "1": {"req_vig": 20, "hp": 100, "mp": 20, "atk": 10, "def": 8},
            "2": {"req_vig": 35, "hp": 200, "mp": 40, "atk": 20, "def": 16},
            "3": {"req_vig": 50, "hp": 300, "mp": 60, "atk": 30, "def": 24},
            "4": {"req_vig": 80, "hp": 400, "mp": 80, "atk": 40, "def": 32},
            "5": {"req_vig": 120, "hp": 500, "mp": 100, "atk": 50, "def": 40}}}})";
        const auto path = tmp / "storage" / "quillframe" / "dat" / "Jue.dat";
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::remove(path); // the content build's table may be linked there
        const auto bytes = tools::dattool::DatTableWriter::buildFromJson(table);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads the table.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Must follow the write: a table cached earlier would otherwise still supply its old
        // numbers.
        qz::common::dat::DatTool::clearCaches();
    }
    void TearDown() override
    {
        // The pages go first, while the services the base class set up still stand.
        closeAll();
        GrowthPagesFixture::TearDown();
    }
    static qz::ui::data::XinFaDataManager& xinFa() { return *qz::ui::data::manager<qz::ui::data::XinFaDataManager>(); }
    // With a bag in the store the upgrade page fills its lists at once; without one it sends
    // request 8/1. Call this before upgrade().
    static void storeBag(const char* json = kBag)
    {
        auto made = base::make<qz::net::data::player::RoleBagData>();
        made->fromObject(base::Json::parse(json));
        data().saveClintData("RoleBagData", base::Value(made));
    }
    // The selection has to be set before the page opens, as the code "01010401" carries no art.
    // Passing "null" opens the page without one. The result is empty if the page did not open, so
    // callers assert it.
    std::shared_ptr<XinFaUpWindow> upgrade(const char* artJson = kArt)
    {
        xinFa().setSelectXinFa(base::Json::parse(artJson));
        go("01010401");
        return shown<XinFaUpWindow>();
    }
    // The row of `list` whose record's `field` is `id`.
    XinFaHeadListRender& row(qz::ui::components::QzList& list, const char* field, const std::string& id)
    {
        // The loop ends at the first index without a render. The returned reference is not owned
        // by the caller: it stays valid as long as the list keeps that render.
        for (std::int32_t i = 0; auto r = list.getRenderByIndex(i); ++i) {
            auto* tile = dynamic_cast<XinFaHeadListRender*>(r.get());
            // Compared as text, so an id matches whether the record holds it as a number or as a
            // string.
            if (tile && tile->data().get(field).toString() == id) return *tile;
        }
        // A reference can't be empty and ASSERT needs a void function, so the failure is recorded
        // and the throw ends the test.
        ADD_FAILURE() << "no row " << field << " " << id;
        throw std::runtime_error("no such row");
    }
    // In order: level reached, value at that level, value at the next, the next level,
    // gathered/required, and the bar in whole percent with the fraction cut. Level 3 with 10 of 50
    // reads 3, 30, 40, 4, 10/50, 20.
    std::vector<std::string> preview(const XinFaUpWindow& page)
    {
        return {page.tfLevel()->text(), page.tfCurrent()->text(), page.tfNext()->text(),
                page.upText()->text(),  page.downText()->text(),  std::to_string(int(page.bar()->value()))};
    }
    // Confirms the newest notice pop-up, which says `text`.
    void confirmNotice(const char* text)
    {
        const auto notices = open<qz::ui::displays::pop::NoticePopWindow>();
        // Ends this helper and not the calling test, which goes on to its own checks.
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back()->desc()->text(), text);
        pressOk(*notices.back());
    }
    // The confirm acts as the touch begins, and the notice closes.
    void pressOk(const qz::ui::displays::pop::NoticePopWindow& notice)
    {
        // Measured once, before the touch: the notice closes on the confirm, so the button may no
        // longer be on the stage when the touch ends.
        const auto bounds = notice.okButton()->getBounds(stage.get());
        step("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        step("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        run();
    }
};

TEST_F(XinFaPagesTest, TheListOpensFromLevelFiveAsksAndShowsItsRows)
{
    playerAt(4);
    // bodies(from) lists the requests traced after this position, so it has to be taken right
    // before the step under test.
    std::size_t from = traces.size();
    go("0104");
    EXPECT_FALSE(shown<XinFaWindow>()) << "refused below level 5";
    EXPECT_THAT(bodies(from), IsEmpty());
    std::vector<std::string> notices;
    // Notices are direct children of the stage, mixed with other displays, hence the cast as a
    // filter.
    for (int i = 0; i < stage->numChildren(); ++i) {
        if (auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
            notices.push_back(box->msg());
    }
    EXPECT_THAT(notices, ElementsAre("心法系统将在5级后开放，努力升级吧~")) << "the registry's own notice";
    // Clears the refusal notice before the same page is opened at the permitted level.
    clearNotices();

    playerAt(5);
    from = traces.size();
    go("0104");
    const auto page = shown<XinFaWindow>();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("14/1 {}"));
    answer(14, 1);
    run();
    const auto rows = page->list()->dataProvider();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->length(), 4);
    std::vector<std::string> attrs;
    for (const auto& r : rows->data().elements()) attrs.push_back(r.get("attr").toString());
    EXPECT_THAT(attrs, ElementsAre("hp", "mp", "atk", "def")) << "in the order of juelist";
    // The type is the one the upgrade page's example art carries for "atk", and here also the
    // row's place counted from 0.
    EXPECT_EQ(rows->data().elements()[2].get("type").toInt(), 2);

    page->setData("RoleBagData", base::Value());
    // Compares the collection itself, not its content: a rebuilt list with equal rows would fail
    // too.
    EXPECT_EQ(page->list()->dataProvider(), rows) << "another key changes nothing";

    auto* first = dynamic_cast<XinFaListRender*>(page->list()->getRenderByIndex(2).get());
    ASSERT_TRUE(first);
    tap(*first->upgradeBtn());
    // The button must both store the row's art and change the page, since the upgrade page finds
    // its art in the manager.
    EXPECT_EQ(xinFa().selectXinFa().get("attr").toString(), "atk");
    EXPECT_EQ(root().nowPageIndex(), "01010401");
}

TEST_F(XinFaPagesTest, ADeliveryWhileTheAtlasLoadsIsShownOnceBuilt)
{
    auto page = base::make<XinFaWindow>();
    auto list = base::make<qz::net::data::player::JueListData>();
    list->fromObject(base::Json::parse(R"({"juelist": [{"attr": "def", "level": 2, "vigour": 7}]})"));
    page->setData("XinFaListData", base::Value(list));
    // Nothing is built before the page is on the stage, so the delivery has to be kept by the page
    // until then.
    EXPECT_FALSE(page->list());
    root().pageBoard()->addChild(page);
    run();
    ASSERT_TRUE(page->list());
    ASSERT_TRUE(page->list()->dataProvider());
    EXPECT_EQ(page->list()->dataProvider()->length(), 1);
    // This page was added by hand and not through go(), so the test also takes it off.
    page->removeFromParent(true);
}

TEST_F(XinFaPagesTest, OneGradeAMemberGivesTheExamplePreviewAndOkWarnsFirst)
{
    storeBag();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    EXPECT_THAT(preview(*page), ElementsAre("3", "30", "40", "4", "10/50", "20"));
    tap(*row(*page->left(), "role_id", "10000001").btn());
    // The member is worth 72: 10 + 72 = 82, of which 50 complete level 3 and 32 are carried into
    // level 4, whose record asks for 80. 32 of 80 is 40 percent.
    EXPECT_THAT(preview(*page), ElementsAre("4", "40", "50", "5", "32/80", "40"));
    EXPECT_TRUE(page->hasSA());

    std::size_t from = traces.size();
    tap(*page->btnOK());
    EXPECT_THAT(bodies(from), IsEmpty()) << "only on confirmation";
    confirmNotice(XinFaUpWindow::WARN_TEXT);
    // The request names the art by its attribute and maps each fed id to its count.
    EXPECT_THAT(bodies(from), ElementsAre(R"(14/2 {"jue":"atk","roles":{"10000001":1}})"));
}

TEST_F(XinFaPagesTest, SoulsAddByGradeAndTheCarryStopsAtTheFirstLevelWithoutARecord)
{
    storeBag();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    auto& soulD = row(*page->right(), "soul_id", "11000006");
    for (int tap_ = 0; tap_ < 3; ++tap_) tap(*soulD.btn());
    EXPECT_THAT(preview(*page), ElementsAre("3", "30", "40", "4", "13/50", "26")) << "1 per tap, same requirement";
    // Repeated taps on one row raise the count under a single id.
    EXPECT_EQ(page->used().get("11000006").toInt(), 3);

    // Grades C and D only: OK sends at once.
    std::size_t from = traces.size();
    tap(*row(*page->left(), "role_id", "10000004").btn());
    tap(*page->btnOK());
    // Members and souls travel in the same "roles" map; their ids keep them apart.
    EXPECT_THAT(bodies(from), ElementsAre(R"(14/2 {"jue":"atk","roles":{"11000006":3,"10000004":1}})"));
    EXPECT_FALSE(page->hasSA());

    // 19 + 80 + 120 gathered more reach level 6, which has no record: the bar stays full.
    for (int tap_ = 0; tap_ < 31 + 80 + 120 + 5; ++tap_) tap(*soulD.btn());
    // The fed items still count after OK: 10 + 3 souls + 6 for the grade C member make 19 of 50.
    // Then 31 taps complete level 3, 80 level 4 and 120 level 5, which is three levels gained with
    // 5 left over.
    EXPECT_EQ(page->addLevel(), 3);
    // Without a record for level 6 both values are empty and the requirement is 0. The bar is
    // expected at 100, a case that can't come from dividing 5 by 0.
    EXPECT_THAT(preview(*page), ElementsAre("6", "", "", "7", "5/0", "100"));
}

TEST_F(XinFaPagesTest, AMemberAboveLevelOneIsConfirmedOnItsRowAndTheWarningComesAgain)
{
    storeBag();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    tap(*row(*page->left(), "role_id", "10000002").btn());
    EXPECT_THAT(page->used().keys(), IsEmpty()) << "fed only after its own confirmation";
    confirmNotice("你确定消耗等级大于1级的队员吗？");
    EXPECT_EQ(page->used().get("10000002").toInt(), 1);
    // The grade B member at level 5 is worth 27, so 10 becomes 37 and no level is gained.
    EXPECT_EQ(page->downText()->text(), "37/50");

    const std::size_t from = traces.size();
    tap(*page->btnOK());
    // A second, separate confirmation: agreeing to feed the member does not stand in for the
    // warning at OK.
    confirmNotice(XinFaUpWindow::WARN_TEXT);
    EXPECT_THAT(bodies(from), ElementsAre(R"(14/2 {"jue":"atk","roles":{"10000002":1}})"));
}

TEST_F(XinFaPagesTest, AWarningConfirmedAfterThePageIsGoneSendsNothing)
{
    storeBag();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    tap(*row(*page->right(), "soul_id", "11000001").btn());
    tap(*page->btnOK());
    // Fetched while the page is still open; the pointer keeps the notice usable after the page is
    // left.
    const auto notices = open<qz::ui::displays::pop::NoticePopWindow>();
    ASSERT_FALSE(notices.empty());
    go("0104");
    EXPECT_TRUE(page->disposed());
    // Taken after the change of page, so requests made by the list on opening are not counted
    // against the notice.
    const std::size_t from = traces.size();
    pressOk(*notices.back());
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(XinFaPagesTest, CancelReturnsToTheListAndSendsNothing)
{
    storeBag();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    const std::size_t from = traces.size();
    tap(*page->btnCancel());
    EXPECT_EQ(root().nowPageIndex(), "0104");
    // The list may send its own request on return, so the test looks just for bodies that start
    // with 14/2, the upgrade.
    for (const auto& body : bodies(from)) EXPECT_EQ(body.rfind("14/2", 0), std::string::npos) << body;
}

TEST_F(XinFaPagesTest, WithoutAStoredBagTheBagIsAskedAndItsReplyFillsTheLists)
{
    // Taken before the page opens, because the bag is asked for during opening.
    const std::size_t from = traces.size();
    const auto page = upgrade();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("8/1 {}"));
    EXPECT_FALSE(page->left()->dataProvider());
    answer(8, 1);
    run();
    ASSERT_TRUE(page->left()->dataProvider());
    // The two lengths are added since the reply may fill either list; one entry in total is
    // enough.
    EXPECT_GT(page->left()->dataProvider()->length() + page->right()->dataProvider()->length(), 0);
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
}

TEST_F(XinFaPagesTest, WithoutAMindArtTheFrameAndListsShowAndOkSendsNothing)
{
    storeBag();
    const auto page = upgrade("null");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->left()->dataProvider());
    // Searches all traces, not those after a position: the line is written while the page opens,
    // before the test could take one.
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("no mind art to upgrade") != std::string::npos;
    }));
    const std::size_t from = traces.size();
    tap(*page->btnOK());
    // Without an art there is no attribute to name in an upgrade request, so OK must stay silent.
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(XinFaPagesTest, TheRoadBackToTheListShowsTheStoredReplacedEntry)
{
    // A player past the new-player guide: the list is kept in the page cache when left.
    finishGuide();
    storeBag();
    go("0104");
    answer(14, 1);
    run();
    const auto list = shown<XinFaWindow>();
    ASSERT_TRUE(list);
    auto* atk = dynamic_cast<XinFaListRender*>(list->list()->getRenderByIndex(2).get());
    ASSERT_TRUE(atk);
    tap(*atk->upgradeBtn());
    auto page = shown<XinFaUpWindow>();
    ASSERT_TRUE(page);
    // A grade C member at level 1 needs neither its own confirmation nor the warning, so OK sends
    // directly.
    tap(*row(*page->left(), "role_id", "10000004").btn());
    std::size_t from = traces.size();
    tap(*page->btnOK());
    EXPECT_THAT(bodies(from), ElementsAre(R"(14/2 {"jue":"atk","roles":{"10000004":1}})"));
    from = traces.size();
    answer(14, 2);
    run();
    EXPECT_EQ(root().nowPageIndex(), "0104");
    // The upgrade's reply leads back to the list by itself, and the bag is asked for again.
    EXPECT_THAT(bodies(from), ElementsAre("8/1 {}")) << "the list is not asked again";
    // The stored list holds the replaced entry, which the cached list shows from the store.
    const auto stored = qz::ui::components::listRender::recordOf<qz::net::data::player::JueListData>(
        data().getDataByType("XinFaListData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->juelist.array[2]->level, 3);
    // The stored entry calls the gathered amount "vigour"; the row made from it carries the same 5
    // as "soul", the name the upgrade page reads.
    EXPECT_EQ(stored->juelist.array[2]->vigour, 5);
    EXPECT_EQ(shown<XinFaWindow>(), list) << "the instance the page cache kept";
    const auto rows = list->list()->dataProvider();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->data().elements()[2].get("level").toInt(), 3);
    EXPECT_EQ(rows->data().elements()[2].get("soul").toInt(), 5);
}

} // namespace
} // namespace ui_test
