// The refining page "02010204", its cells and its result pop-up on the interface root, over the
// real equipment and bag managers, the content's tables (the refining costs 50, 500, 800, ... of
// class 2) and pictures, the stand-in's 5/9 and taps through the touch processor: the preview, the
// choice sent, give-up, replies that keep or raise the grade, the cells' labels and badges, the
// candidate record and the result's texts.
#include "qz/ui/displays/pk/PkFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"
#include "qz/ui/displays/equip/jinglian/JingLianData.h"
#include "qz/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

#include <gmock/gmock.h>

#include <cmath>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using namespace qz::ui::displays::equip::jinglian;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t kWeapon = 22010021; // aptitude 2: class 2 at advance levels 0 to 4
// The weapon's materials in table order, with their points: 10, 120, 30, 600.
constexpr std::int32_t kIron = 25080001, kGoodIron = 25080101, kChips = 25080102, kDarkIron = 25080105;

// Drives the window by its real entrances: a row handed over and a page change to open it, taps on
// cells and buttons, and replies passed straight to the equipment manager. The bag, the manager's
// equipJLData and the window's static atlas are shared state, so tests set the bag and the row
// before opening the page.
class EquipJingLianWindowTest : public PkFixture {
protected:
    void SetUp() override
    {
        // The base goes first; the table, the pictures and the bag are then laid on top of what it
        // prepared, and all of them must be there before a window is opened.
        PkFixture::SetUp();
        putContentTable(tmp / "storage", "ZhuangBei");
        putContentPictures(tmp / "storage");
        // 120 points of each good iron, 30 of each chip, one plain iron; no dark iron.
        bag({{kGoodIron, 3}, {kChips, 12}, {kIron, 1}});
    }
    void TearDown() override
    {
        // Pop-ups are closed while the base fixture still stands, since its own TearDown comes
        // after.
        closeAll();
        PkFixture::TearDown();
    }

    static qz::ui::data::EquipDataManager& equips() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    static void bag(const std::vector<std::pair<std::int32_t, std::int32_t>>& counts)
    {
        // The list replaces the whole bag instead of adding to it. A material left out counts as
        // none, so after bag({{kDarkIron, 40}}) the other three cells of the weapon have nothing
        // to offer.
        base::Value items = base::Value::array();
        for (const auto& [id, n] : counts) items.push(base::Value::object({{"itemid", id}, {"quantity", n}}));
        auto made = base::make<qz::net::data::player::ItemBagData>();
        made->fromObject(base::Value::object({{"items", items}}));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(made));
    }
    // The equipment row the refine button hands over.
    static base::Value row(std::int32_t grade, std::int32_t points, std::int32_t id = kWeapon, std::int32_t apt = 2,
                           std::int32_t advance = 0)
    {
        // uid, teamMember and memberPos come back unchanged in the 5/9 request, and uid also
        // matches the one in reply(). Change them here and those places have to follow.
        return base::Value::object({{"equip_id", id},
                                    {"name", "草薙剑"},
                                    {"level", 12},
                                    {"apt", apt},
                                    {"advanceLevel", advance},
                                    {"jingLianLevel", grade},
                                    {"currJingLianValue", points},
                                    {"uid", "eq-1"},
                                    {"teamMember", 0},
                                    {"memberPos", 1}});
    }
    std::shared_ptr<EquipJingLianWindow> visit(const base::Value& piece)
    {
        // The hand-over must come before the page change: it fills the manager's equipJLData, from
        // which the window builds its record. ElevenMaterialsFillRowsOfThree relies on the gap
        // between the two.
        qz::ui::ScreenHandOvers::apply("selectEquip.jingLian", piece);
        go("02010204");
        run(10);
        return shown<EquipJingLianWindow>();
    }
    static std::shared_ptr<EquipCaiLiaoCell> cellOf(const EquipJingLianWindow& w, std::int32_t id)
    {
        // Returns the first match, so it tells nothing apart when several cells share an id. Most
        // callers dereference the result at once and must ask for one of the piece's own
        // materials.
        for (const auto& cell : w.cailiaos()) {
            if (cell->itemid() == id) return cell;
        }
        return nullptr;
    }
    void tapCell(const EquipJingLianWindow& w, std::int32_t id, int times = 1)
    {
        const auto cell = cellOf(w, id);
        // An ASSERT in a helper only leaves the helper; the test that called it goes on, with a
        // failure recorded.
        ASSERT_TRUE(cell) << id;
        for (int i = 0; i < times; ++i) tap(*cell);
    }
    std::string mark(const std::shared_ptr<engine::display::Image>& image) const
    {
        // Looks the picture up in the window's static atlas. That is null once the page has been
        // left, so this works only while the window is shown; the result pop-up is checked against
        // its own atlas.
        return regionOf(image.get(), EquipJingLianWindow::atlas());
    }
    static std::string label(const EquipJingLianWindow& w) { return w.jinduNumtf()->text(); }
    // The bar as "value/maximum".
    static std::string bar(const EquipJingLianWindow& w)
    {
        // Both numbers are cut to whole ones to compare with the label's form, so a fraction in
        // the bar's value would go unnoticed here.
        return std::to_string(int(w.jindubar()->value())) + "/" + std::to_string(int(w.jindubar()->maximum()));
    }
    static void reply(std::int32_t grade, std::int32_t points, std::int32_t strength = 12)
    {
        // Enters where a server reply would, with the uid and item of row(). Whether a result
        // pop-up follows depends on the grade given here against the curStage the manager holds.
        equips().onReslutJingLIian(base::Value::object({{"uid", "eq-1"},
                                                        {"itemid", kWeapon},
                                                        {"jingLianLevel", grade},
                                                        {"currJingLianValue", points},
                                                        {"strength", strength},
                                                        {"advanceLevel", 0},
                                                        {"subType", "atk"},
                                                        {"orgArr", "345"},
                                                        {"chgArr", "375"}}));
    }
    // How many children of the window are `part`-like: of the class T.
    template <class T>
    static int countOf(const EquipJingLianWindow& w)
    {
        int n = 0;
        // Counts direct children only, and the cast also accepts classes derived from T.
        for (int i = 0; i < w.numChildren(); ++i) n += std::dynamic_pointer_cast<T>(w.getChildAt(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(EquipJingLianWindowTest, IdleAtGradeZero)
{
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    // Remembered when the page opens; a give-up with nothing chosen goes back to this page.
    EXPECT_EQ(equips().equipOperateFromPage(), "0102");
    EXPECT_FALSE(w->curStageIcon()) << "grade 0 shows no mark";
    EXPECT_FALSE(w->jiantouIcon());
    EXPECT_EQ(label(*w), "0/50");
    EXPECT_EQ(bar(*w), "0/50");
    // The running total of points, counted from grade 0 and including the chosen materials. The
    // label shows only what is left after the reached grades are paid, so the two agree here just
    // because both are 0.
    EXPECT_EQ(w->jinduNumTmp(), 0);
    ASSERT_EQ(w->cailiaos().size(), 4u);
    EXPECT_EQ(cellOf(*w, kGoodIron)->count(), 3);
    EXPECT_EQ(cellOf(*w, kIron)->count(), 1);
    EXPECT_EQ(cellOf(*w, kDarkIron)->count(), 0);
    EXPECT_TRUE(cellOf(*w, kDarkIron)->mask()->visible()) << "the bag holds none";
    EXPECT_FALSE(cellOf(*w, kGoodIron)->mask()->visible());
    // No picture and an unknown one both read as "", so at refine grade 0 the badge is expected to
    // be missing.
    EXPECT_EQ(regionOf(w->equipIcon()->rightBadge().get(), EquipJingLianWindow::atlas()), "");
}

TEST_F(EquipJingLianWindowTest, TapsMoveThePreview)
{
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    // 120 points: grade 1 (50) reached, 70 of the next 500.
    tapCell(*w, kGoodIron);
    EXPECT_EQ(mark(w->jiantouIcon()), "jiantou");
    EXPECT_EQ(mark(w->nextStageIcon()), "dengjie_1");
    EXPECT_EQ(label(*w), "70/500");
    EXPECT_EQ(bar(*w), "70/500");
    EXPECT_EQ(cellOf(*w, kGoodIron)->count(), 2);
    // 30 more reaches nothing: bar and label only.
    const auto arrow = w->jiantouIcon();
    const auto next = w->nextStageIcon();
    tapCell(*w, kChips);
    EXPECT_EQ(w->jiantouIcon(), arrow);
    EXPECT_EQ(w->nextStageIcon(), next);
    EXPECT_EQ(label(*w), "100/500");
    // Two more good irons: 390 = 50 + 340, still grade 1; seven chips: 600 = 50 + 500 + 50.
    tapCell(*w, kGoodIron, 2);
    EXPECT_EQ(label(*w), "340/500");
    tapCell(*w, kChips, 7);
    EXPECT_EQ(mark(w->nextStageIcon()), "dengjie_2") << "the higher grade";
    EXPECT_EQ(label(*w), "50/800") << "the surplus against grade 3's cost";
    EXPECT_EQ(bar(*w), "50/800");
    // The grade reached in the preview only; nothing has been sent, and the piece itself is still
    // at grade 0.
    EXPECT_EQ(w->djTmp(), 2);
}

TEST_F(EquipJingLianWindowTest, PastTheTopGradeTheMarkStaysTen)
{
    // Forty pieces at 600 points leave room for 27 taps, enough to pass the total of the ten
    // grades, 15,450.
    bag({{kDarkIron, 40}});
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    tapCell(*w, kDarkIron, 26); // 15,600 points: the ten grades (15,450) and 150 more
    EXPECT_EQ(mark(w->nextStageIcon()), "dengjie_10");
    EXPECT_EQ(label(*w), "150/3000") << "the grade-10 cost is the maximum";
    EXPECT_EQ(bar(*w), "150/3000");
    // The 27th piece makes 16,200 points. With no grade 11 to pay for, the surplus keeps growing
    // against the same maximum: 16,200 - 15,450 = 750.
    tapCell(*w, kDarkIron);
    EXPECT_EQ(mark(w->nextStageIcon()), "dengjie_10");
    EXPECT_EQ(label(*w), "750/3000");
    EXPECT_EQ(bar(*w), "750/3000");
}

TEST_F(EquipJingLianWindowTest, AStageBeyondTheTableShowsNoMark)
{
    // The server may hold a piece past the table's ten grades: no mark, as the bag shows none,
    // and no picture asked for that the atlas cannot have.
    const auto w = visit(row(11, 0));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->curStageIcon());
    // A picture the atlas lacks would leave such a line in the traces, so this tells a mark that
    // was never asked for from one that failed to load.
    for (const auto& t : traces) EXPECT_EQ(t.find(": no region \""), std::string::npos) << t;
}

TEST_F(EquipJingLianWindowTest, TheChoiceIsSentOnce)
{
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    // bodies() reads the requests from this index on, which keeps what opening the page sent out
    // of the comparison.
    const std::size_t from = traces.size();
    trigger(*w->jinglianBtn()); // a press without a touch counts nothing
    tap(*w->jinglianBtn());
    EXPECT_TRUE(noticeShown(EquipJingLianWindow::NOTHING_CHOSEN));
    EXPECT_THAT(bodies(from), IsEmpty());

    tapCell(*w, kGoodIron, 3);
    tapCell(*w, kChips);
    tap(*w->jinglianBtn());
    // Materials are keyed by item id with the number chosen, and unchosen ones are left out
    // altogether instead of being sent as 0.
    EXPECT_THAT(
        bodies(from),
        ElementsAre(R"(5/9 {"materials":{"25080101":3,"25080102":1},"teamMember":0,"memberPos":1,"uid":"eq-1"})"));
    EXPECT_FALSE(w->jinglianBtn()->isEnabled()) << "until a reply or a tap";
    // A cell built with 3 pieces shows 0 and refuses further taps.
    EXPECT_EQ(cellOf(*w, kGoodIron)->count(), 0);
    // All three pieces are spent, so a fourth tap changes neither the choice nor the button. Were
    // the button enabled again here, the same choice could be sent twice.
    tapCell(*w, kGoodIron);
    EXPECT_FALSE(w->jinglianBtn()->isEnabled());
    EXPECT_EQ(w->reqclData().get("25080101").toInt(), 3);
    // A masked cell never counts.
    tapCell(*w, kDarkIron);
    EXPECT_FALSE(w->reqclData().has("25080105"));
    // Eleven chips are left after the first one, so this tap is accepted, changes the choice and
    // allows another request.
    tapCell(*w, kChips);
    EXPECT_TRUE(w->jinglianBtn()->isEnabled());
}

TEST_F(EquipJingLianWindowTest, AtTheTopGradeNothingIsSent)
{
    const auto w = visit(row(10, 0));
    ASSERT_TRUE(w);
    // There is no grade 11 to aim for, so the next grade stays at 10 and the maximum stays at the
    // grade-10 cost, which also avoids reading past the table.
    EXPECT_EQ(w->equipData()->nextStage, 10);
    EXPECT_EQ(w->equipData()->maxJindu, 3000);
    EXPECT_EQ(mark(w->curStageIcon()), "dengjie_10");
    const std::size_t from = traces.size();
    tapCell(*w, kGoodIron);
    EXPECT_EQ(label(*w), "120/3000") << "taps still move the bar: the surplus over the grade-10 cost";
    // Materials are chosen at this point, so the refusal is due to the grade alone and its notice
    // differs from NOTHING_CHOSEN.
    tap(*w->jinglianBtn());
    EXPECT_TRUE(noticeShown(EquipJingLianWindow::AT_TOP));
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(EquipJingLianWindowTest, GiveUpResetsThenLeaves)
{
    // Grade 1 with 20 points is a total of 70, as grade 1 itself cost 50; jinduNumTmp must return
    // to this 70 and not to 0 after the reset.
    const auto w = visit(row(1, 20));
    ASSERT_TRUE(w);
    EXPECT_EQ(mark(w->curStageIcon()), "dengjie_1");
    EXPECT_EQ(label(*w), "20/500");
    tapCell(*w, kGoodIron, 3); // 20 + 50 + 360 = 430 of grade 1's total
    tapCell(*w, kChips, 4);    // 550: grade 2
    // 70 + 360 + 120 = 550 is exactly 50 + 500, so reaching a cost to the point already counts as
    // the grade.
    EXPECT_EQ(mark(w->nextStageIcon()), "dengjie_2");
    // The same button has two meanings: with something chosen it restores the preview and stays on
    // the page, and with nothing chosen, as in the second press below, it leaves.
    tap(*w->cancleBtn());
    EXPECT_EQ(label(*w), "20/500");
    EXPECT_EQ(bar(*w), "20/500");
    EXPECT_FALSE(w->jiantouIcon());
    EXPECT_FALSE(w->nextStageIcon());
    EXPECT_EQ(mark(w->curStageIcon()), "dengjie_1");
    EXPECT_EQ(cellOf(*w, kGoodIron)->count(), 3) << "reread from the bag";
    EXPECT_EQ(cellOf(*w, kChips)->count(), 12);
    EXPECT_TRUE(w->reqclData().isNullish());
    EXPECT_EQ(w->jinduNumTmp(), 70);
    EXPECT_EQ(root().nowPageIndex(), "02010204");
    tap(*w->cancleBtn());
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

TEST_F(EquipJingLianWindowTest, RepliesRebuildTheWindow)
{
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    // A reply that keeps the grade: no pop-up, bar and label.
    reply(0, 40);
    run();
    EXPECT_THAT(open<JingLianReslutPopWindow>(), IsEmpty());
    EXPECT_EQ(label(*w), "40/50");
    // A raising reply: the result first, then the window on the new state.
    reply(2, 30, 14);
    run(10);
    ASSERT_EQ(open<JingLianReslutPopWindow>().size(), 1u);
    EXPECT_EQ(w->equipData()->curStage, 2);
    EXPECT_EQ(w->equipData()->qianhuaLevel, 14);
    // The manager's data has to move along with the window's record. The next reply is compared
    // with this value; left at 0, the reply that keeps grade 2 would open a second result.
    EXPECT_EQ(equips().equipJLData.get("curStage").toInt(), 2);
    EXPECT_EQ(label(*w), "30/800");
    EXPECT_EQ(mark(w->curStageIcon()), "dengjie_2");
    // The name is made of the refine grade and the quality, here both 2; grade 3 on the same
    // weapon reads icon_right_down_3_2.
    EXPECT_EQ(regionOf(w->equipIcon()->rightBadge().get(), EquipJingLianWindow::atlas()), "icon_right_down_2_2");
    EXPECT_EQ(w->equipIcon()->leftBadgeText()->text(), "14");
    closeAll();
    reply(2, 60);
    run();
    EXPECT_THAT(open<JingLianReslutPopWindow>(), IsEmpty()) << "the grade is kept now";
    // Three replies have been applied by now. A rebuild that forgot to take an old part off would
    // show up as a second bar, frame or label, or as a doubled set of cells, lying unseen under
    // the new ones.
    EXPECT_EQ(countOf<kit::controls::ProgressBar>(*w), 1);
    EXPECT_EQ(countOf<qz::ui::components::QZButton>(*w), 2);
    EXPECT_EQ(countOf<EquipCaiLiaoCell>(*w), 4);
    EXPECT_EQ(countOf<EquipJingLianCell>(*w), 1);
    int frames = 0, labels = 0;
    for (int i = 0; i < w->numChildren(); ++i) {
        frames += w->getChildAt(i) == w->barFrame() ? 1 : 0;
        // The progress label is recognised by its slash, the one mark that sets "60/800" apart
        // from other text on the window.
        const auto tf = std::dynamic_pointer_cast<engine::text::TextField>(w->getChildAt(i));
        labels += tf && tf->text().find('/') != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(labels, 1);
}

TEST_F(EquipJingLianWindowTest, AnotherClassReadsNoCostButSends)
{
    // No costs are found for class 3, so the maximum is 0 and no next grade can be previewed. The
    // points still add up, 2 * 120 = 240, and the request still goes out.
    const auto w = visit(row(0, 0, 22010031, 3)); // aptitude 3: class 3
    ASSERT_TRUE(w);
    EXPECT_EQ(label(*w), "0/0");
    const std::size_t from = traces.size();
    tapCell(*w, kGoodIron, 2);
    EXPECT_EQ(w->jinduNumTmp(), 240);
    EXPECT_FALSE(w->nextStageIcon());
    tap(*w->jinglianBtn());
    EXPECT_EQ(bodies(from).size(), 1u);
}

TEST_F(EquipJingLianWindowTest, ElevenMaterialsFillRowsOfThree)
{
    qz::ui::ScreenHandOvers::apply("selectEquip.jingLian", row(0, 0));
    base::Value items = base::Value::array();
    for (int i = 0; i < 11; ++i) items.push(base::Value::object({{"itemid", kChips}, {"addJindu", 30}}));
    // Set after the hand-over, which would overwrite it, and before the page change, which reads
    // it. The ids are all the same because only the number of cells matters here.
    equips().equipJLData.set("items", items);
    go("02010204");
    run(10);
    const auto w = shown<EquipJingLianWindow>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cailiaos().size(), 11u);
    const double gx = w->cailiaoContainerBg()->x(), gy = w->cailiaoContainerBg()->y();
    std::vector<int> perRow(4, 0);
    for (std::size_t i = 0; i < 11; ++i) {
        const auto& cell = w->cailiaos()[i];
        // Filled row by row with a step of 120 and a margin of 30: index 10 falls in column 1 of
        // row 3, at gx + 150 and gy + 390.
        const int c = int(i % 3), r = int(i / 3);
        EXPECT_DOUBLE_EQ(cell->x(), gx + 30 + 120 * c) << i;
        EXPECT_DOUBLE_EQ(cell->y(), gy + 30 + 120 * r) << i;
        // The row is worked back from the cell's real position, not from its index, so the counts
        // below describe the layout itself.
        ++perRow[std::size_t(std::lround((cell->y() - gy - 30) / 120))];
    }
    EXPECT_THAT(perRow, ElementsAre(3, 3, 3, 2));
}

TEST_F(EquipJingLianWindowTest, LeavingReleasesPoolAndForgetsTheAtlas)
{
    const auto w = visit(row(0, 0));
    ASSERT_TRUE(w);
    // Only the id is kept, to ask for the pool after the page is gone. The test still holds the
    // window itself, so the release has to come from leaving the page and not from its
    // destruction.
    const auto pool = w->poolid();
    EXPECT_TRUE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    EXPECT_TRUE(EquipJingLianWindow::atlas());
    go("0102");
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    EXPECT_FALSE(EquipJingLianWindow::atlas());
    // A reply after the page was left still shows its result with its marks.
    equips().equipJLData.set("curStage", 0);
    // With curStage put back to 0, grade 3 counts as a raise and opens the result. The window's
    // atlas is already gone, so the marks must come from the pop-up's own.
    reply(3, 0);
    run(10);
    const auto results = open<JingLianReslutPopWindow>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->gradeMark());
    EXPECT_EQ(regionOf(results[0]->gradeMark().get(), results[0]->getAtlas("ui_jinglian")), "dengjie_3");
}

// ---- cells and records

TEST_F(EquipJingLianWindowTest, CountLabelsGrowToTheLeft)
{
    struct Case {
        int n;
        double width, x;
    };
    // The right edge stays put while the backing widens with the digits: 74 + 31, 65 + 40 and 45 +
    // 60 all make 105. The values sit on both sides of the changes at 10 and 100.
    for (const Case c :
         {Case{1, 31, 74}, Case{9, 31, 74}, Case{10, 40, 65}, Case{99, 40, 65}, Case{100, 60, 45}, Case{999, 60, 45}}) {
        SCOPED_TRACE(c.n);
        // The bag is set before the cell is made, since the cell takes its count from the bag
        // while being built.
        bag({{kChips, c.n}});
        auto material = base::make<JingLianCaiLiaoData>();
        material->itemid = kChips;
        const auto cell = base::make<EquipCaiLiaoCell>(material, 0, nullptr);
        ASSERT_TRUE(cell->numBg());
        EXPECT_EQ(cell->count(), c.n);
        EXPECT_DOUBLE_EQ(cell->numBg()->width(), c.width);
        EXPECT_DOUBLE_EQ(cell->numBg()->x(), c.x);
        EXPECT_DOUBLE_EQ(cell->numLabel()->x(), c.x);
        cell->setCount(0);
        EXPECT_EQ(cell->numLabel()->text(), "0") << "a cell built with pieces keeps its label";
        // The width follows the text on later changes too: from three digits it goes back to the
        // width of one.
        EXPECT_DOUBLE_EQ(cell->numBg()->width(), 31);
        cell->dispose();
    }
}

TEST_F(EquipJingLianWindowTest, ACellBuiltWithNoneStaysMasked)
{
    bag({});
    auto material = base::make<JingLianCaiLiaoData>();
    material->itemid = kChips;
    const auto cell = base::make<EquipCaiLiaoCell>(material, 0, EquipJingLianWindow::atlas());
    EXPECT_EQ(cell->count(), 0);
    EXPECT_FALSE(cell->numLabel());
    // Neither a direct count nor a reread of a refilled bag wakes a cell that was built empty. To
    // offer new pieces, the cells have to be built anew.
    cell->setCount(5);
    EXPECT_EQ(cell->count(), 0);
    bag({{kChips, 4}});
    cell->recsetCount();
    EXPECT_EQ(cell->count(), 0);
    cell->dispose();
}

TEST_F(EquipJingLianWindowTest, EquipmentCellsBadges)
{
    const auto w = visit(row(0, 0)); // the window's atlas for the badges
    ASSERT_TRUE(w);
    const auto atlas = EquipJingLianWindow::atlas();
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    const auto& backings = qz::common::GameUIAtlases::inst().atlas_equip;
    struct Case {
        std::int32_t id, grade, advance;
        const char *frame, *backing, *left, *right;
    };
    // Frame and badges follow the quality, which five advances lower from 3 to 2. The left and
    // right badges exist for qualities 1 and 2 only, so the same item has both at advance 5 and
    // none at 0; the right one also needs a refine grade above 0.
    for (const Case c :
         {Case{kWeapon, 0, 0, "head_2", "equip_2_2", "icon_left_down_2", ""},
          Case{kWeapon, 3, 0, "head_2", "equip_2_2", "icon_left_down_2", "icon_right_down_3_2"},
          // aptitude 3, advance 5: base quality 2
          Case{22010031, 3, 5, "head_2", "equip_2_2", "icon_left_down_2", "icon_right_down_3_2"},
          Case{22010011, 1, 0, "head_1", "equip_1_2", "icon_left_down_1", "icon_right_down_1_1"},
          Case{22010031, 3, 0, "head_3", "equip_3_2", "", ""},
          // not equipment: the fifth frame, quality 0, no badges
          Case{kGoodIron, 3, 0, "head_5", "equip_0_2", "", ""}, Case{kChips, 3, 0, "head_5", "equip_0_1", "", ""}}) {
        SCOPED_TRACE(testing::Message() << c.id << " grade " << c.grade);
        const auto cell = base::make<EquipJingLianCell>(c.id, 0, c.grade, 7, atlas, c.advance);
        EXPECT_EQ(regionOf(cell->background().get(), icons), c.frame);
        EXPECT_EQ(regionOf(cell->backing().get(), backings), c.backing);
        EXPECT_EQ(regionOf(cell->leftBadge().get(), atlas), c.left);
        EXPECT_EQ(regionOf(cell->rightBadge().get(), atlas), c.right);
        if (cell->leftBadge()) {
            // The 7 is the level given to the constructor; the left badge is what carries it, so
            // without that badge there is no text to ask for.
            EXPECT_EQ(cell->leftBadgeText()->text(), "7");
        }
        cell->dispose();
    }
    // The same weapon and grade that show both badges in the table, so their absence can only come
    // from the null atlas.
    const auto bare = base::make<EquipJingLianCell>(kWeapon, 0, 3, 7, nullptr, 0);
    EXPECT_FALSE(bare->leftBadge()) << "no atlas, no badges";
    EXPECT_FALSE(bare->rightBadge());
    bare->dispose();
}

TEST_F(EquipJingLianWindowTest, TheCandidateRecordAtTheTopGrade)
{
    qz::ui::ScreenHandOvers::apply("selectEquip.jingLian", row(10, 0));
    auto record = base::make<EquipJingLianData>();
    // The record is read from the manager's equipJLData as the hand-over left it, without a
    // window, so this pins down what the window starts from.
    ASSERT_TRUE(record->fromObject(equips().equipJLData));
    EXPECT_EQ(record->curStage, 10);
    EXPECT_EQ(record->nextStage, 10);
    EXPECT_EQ(record->maxJindu, 3000);
    EXPECT_EQ(record->pinJi, 2);
    EXPECT_EQ(record->equipName.value_or(""), "草薙剑");
    std::vector<std::int32_t> ids;
    // Ids are gathered in the order of the record, because the cells are laid out in this order
    // and a reordering would move them.
    for (const auto& item : record->items) ids.push_back(item->itemid);
    EXPECT_THAT(ids, ElementsAre(kIron, kGoodIron, kChips, kDarkIron)) << "the weapon's irons in table order";
    EXPECT_EQ(record->items[1]->addJindu, 120);
}

// ---- the result

TEST_F(EquipJingLianWindowTest, TheResultOfARaisedWeapon)
{
    qz::ui::ScreenHandOvers::apply("selectEquip.jingLian", row(2, 0));
    const base::Value reply = base::Json::parse(R"({"itemid": 22010021, "jingLianLevel": 3, "strength": 12,
        "advanceLevel": 0, "subType": "atk", "orgArr": "345", "chgArr": "375.5"})");
    auto made = std::dynamic_pointer_cast<JingLianReslutPopWindow>(
        qz::ui::data::Screens::make("JingLianReslutPopWindow", base::Value::array({reply})));
    ASSERT_TRUE(made);
    qz::ui::common::QZPopUpManager::addPopUp(made, true);
    run(10);
    EXPECT_EQ(made->titleField()->text(), "精炼结果");
    EXPECT_EQ(regionOf(made->gradeMark().get(), made->getAtlas("ui_jinglian")), "dengjie_3");
    EXPECT_EQ(regionOf(made->arrow().get(), made->getAtlas("ui_jinglian")), "jiantou");
    ASSERT_EQ(made->texts().size(), 6u);
    EXPECT_EQ(made->texts()[0]->text(), "草薙剑");
    EXPECT_EQ(made->texts()[2]->text(), std::string("每十级额外增加         ") + "5") << "wuQi's B";
    EXPECT_EQ(made->texts()[4]->text(), "345");
    // The sent strings are shown as they are, so the fraction of "375.5" stays, unlike the cut
    // figures of the equipment panel.
    EXPECT_EQ(made->texts()[5]->text(), "375.5");
    ASSERT_EQ(made->icons().size(), 3u);
    // One attribute decides all three pictures: subType "atk" gives icon_attack for each of them.
    for (const auto& icon : made->icons())
        EXPECT_EQ(regionOf(icon.get(), qz::common::GameUIAtlases::inst().atlas_icon), "icon_attack");
    EXPECT_EQ(regionOf(made->itemIcon()->rightBadge().get(), made->getAtlas("ui_jinglian")), "icon_right_down_3_2");
}

TEST_F(EquipJingLianWindowTest, TheBonusByQualityAndAttribute)
{
    struct Case {
        const char* reply;
        const char *value, *icon;
    };
    // The bonus depends on quality and attribute: item 22010031 gives 0 at advance 0 but 5 at
    // advance 5, where it counts as quality 2. An unknown attribute gives 0 and falls back to the
    // hp icon. Something that is not equipment gives 0 but keeps the icon of its subType.
    for (const Case c : {Case{R"({"itemid": 22010021, "advanceLevel": 0, "subType": "atk"})", "5", "icon_attack"},
                         Case{R"({"itemid": 22010031, "advanceLevel": 5, "subType": "atk"})", "5", "icon_attack"},
                         Case{R"({"itemid": 22010011, "advanceLevel": 0, "subType": "def"})", "4", "icon_define"},
                         Case{R"({"itemid": 22010021, "advanceLevel": 0, "subType": "hp"})", "3", "icon_hp"},
                         Case{R"({"itemid": 22010031, "advanceLevel": 0, "subType": "atk"})", "0", "icon_attack"},
                         Case{R"({"itemid": 22010021, "advanceLevel": 0, "subType": "mp"})", "0", "icon_hp"},
                         Case{R"({"itemid": 25080101, "advanceLevel": 0, "subType": "atk"})", "0", "icon_attack"}}) {
        SCOPED_TRACE(c.reply);
        const base::Value reply = base::Json::parse(c.reply);
        EXPECT_EQ(JingLianReslutPopWindow::getAddValue(reply), c.value);
        EXPECT_EQ(JingLianReslutPopWindow::attributeIcon(reply.get("subType")), c.icon);
    }
}

TEST_F(EquipJingLianWindowTest, EitherButtonReleasesThePool)
{
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "close button" : "OK");
        auto made = base::make<JingLianReslutPopWindow>(
            base::Json::parse(R"({"itemid": 22010021, "jingLianLevel": 1, "subType": "atk"})"));
        const auto pool = made->poolid();
        qz::ui::common::QZPopUpManager::addPopUp(made, true);
        run(10);
        // Asserted before the tap, so that the missing pool afterwards proves a release and not a
        // pool that never existed.
        ASSERT_TRUE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
        tap(close ? *made->closeButton() : *made->okButton());
        EXPECT_THAT(open<JingLianReslutPopWindow>(), IsEmpty());
        EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    }
    // Taken off by the pop-up layer itself: released as well, once.
    auto made = base::make<JingLianReslutPopWindow>(base::Value());
    const auto pool = made->poolid();
    qz::ui::common::QZPopUpManager::addPopUp(made, true);
    run(10);
    closeAll();
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
}

} // namespace
} // namespace ui_test
