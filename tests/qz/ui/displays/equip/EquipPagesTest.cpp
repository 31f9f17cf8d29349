// The advancing page "0208" and the selling page "02010203" on the interface root, over the real
// data managers, the content's tables and pictures and the stand-in's answers (the arena's
// fixture gives the root, the answers, taps and requests): what each shows, its buttons, its
// answers, and leaving it with a flatten waiting or the sale's confirmation open.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/displays/equip/EquipAdvanceHelpPopWindow.h"
#include "qz/ui/displays/equip/EquipAdvancePage.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"
#include "qz/ui/displays/equip/EquipSellPage.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::equip::EquipAdvanceHelpPopWindow;
using qz::ui::displays::equip::EquipAdvancePage;
using qz::ui::displays::equip::EquipSellPage;
using qz::ui::displays::pop::NoticePopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

// Each case puts its data in place first (stored records, hand-overs, answers), opens a page by
// its index with go, then reads the live page through shown. Requests are checked from a mark: the
// case notes traces.size() before an action, and bodies(from) gives what was sent since. The
// mark's position decides whether requests made while opening a page count.
class EquipPagesTest : public PkFixture {
protected:
    void TearDown() override
    {
        // A confirmation can outlive the page that opened it, so windows a case leaves open are
        // closed here, while the base fixture is still up.
        closeAll();
        PkFixture::TearDown();
    }

    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    // An equipment row as the lists make it (the fields the advancing page reads).
    static base::Value row(std::int32_t id, const char* name, std::int32_t apt, std::int32_t level,
                           const char* attrType)
    {
        // The uid, teamMember and memberPos are fixed because the advance request repeats them;
        // the expected 5/17 bodies below hold these same values.
        return base::Value::object({{"equip_id", id},
                                    {"name", name},
                                    {"apt", apt},
                                    {"advanceLevel", level},
                                    {"attrType", attrType},
                                    {"uid", "eq-1"},
                                    {"teamMember", 0},
                                    {"memberPos", 1}});
    }
    // The advancing page of the row, handed over as the gem screens' panel does; the stand-in's item
    // bag (three grade-C stones) is in.
    std::shared_ptr<EquipAdvancePage> advance(const base::Value& piece)
    {
        // The item bag and the chosen piece both go in before the page opens, as it builds its
        // labels and stone count from them. The later "3/10" takes its 3 from this answer.
        answer(7, 1);
        qz::ui::ScreenHandOvers::apply("selectEquip.advance", piece);
        go("0208");
        return shown<EquipAdvancePage>();
    }
    static int segmentsLit(const EquipAdvancePage& page)
    {
        int lit = 0;
        // Bars are numbered from 1 to 5. A bar that is missing counts as unlit, and each visible
        // one adds 1.
        for (std::size_t i = 1; i <= 5; ++i) lit += page.expBar(i) && page.expBar(i)->visible();
        return lit;
    }
    static base::Rectangle frameOf(const qz::ui::components::EquipIcon& icon)
    {
        // Icons are compared by the atlas region their frame is cut from, so equal rectangles mean
        // the same frame picture. A texture that is no SubTexture gives the empty rectangle.
        const auto sub = std::dynamic_pointer_cast<engine::textures::SubTexture>(icon.frame()->texture());
        return sub ? sub->clipping() : base::Rectangle();
    }
    // Hands a reply straight to the interface with no request before it, so a case can choose any
    // level, a malformed answer, or a moment when the page is gone.
    void deliverAdvance(const base::Value& reply) { handle().sendDataToUI("equipAdvanceRes", reply, 0); }
    // Milliseconds on the manual clock, a frame every 50.
    void pass(double ms)
    {
        // Time moves in whole steps of 50, so other values round up: 120 would take three steps
        // and pass 150. The frame after each step lets whatever has come due run before the clock
        // moves on.
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            run(1);
        }
    }

    // The bag of pieces (EquipData's fields), as its record.
    static std::shared_ptr<player::EquipBagData> bag(const std::string& equips)
    {
        // The text goes between the array's brackets as it is: objects parted by commas, or
        // nothing for an empty bag. A parse failure is only an EXPECT, since ASSERT can't be used
        // in a function that returns a value.
        auto made = base::make<player::EquipBagData>();
        EXPECT_TRUE(made->fromObject(base::Json::parse(R"({"equips": [)" + equips + "]}")));
        return made;
    }
    // Three pieces of the content's table: grade C (eq-1), grade B (eq-2), grade A worn (eq-3), and
    // one more of each grade the case adds.
    static std::string pieces()
    {
        // There is no comma at either end, so a case adds its own when it puts a piece before or
        // after these.
        return R"({"uid": "eq-1", "itemid": 22010041, "strength": 3, "shenjia": 20, "teamMember": -1},
                  {"uid": "eq-2", "itemid": 22020031, "strength": 5, "shenjia": 90, "teamMember": -1},
                  {"uid": "eq-3", "itemid": 22020021, "strength": 8, "shenjia": 300, "teamMember": 1})";
    }
    std::shared_ptr<EquipSellPage> sell(const std::string& equips = pieces())
    {
        // With the bag stored before the page opens, the rows are there at once; without one the
        // page would ask for it with 5/1. The kind -1 lists every piece, where 1 would leave only
        // the armour.
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag(equips)));
        qz::ui::ScreenHandOvers::apply("selectType", -1);
        go("02010203");
        return shown<EquipSellPage>();
    }
    // The row of that uid, ticked by a tap on its background.
    void tick(const EquipSellPage& page, const std::string& uid)
    {
        // Rows are found by uid, not by position, so the order of the list doesn't matter here. A
        // uid that no row carries taps nothing and reports nothing.
        for (const auto& cell : page.cells()) {
            if (cell->data().get("uid").toString() == uid) tap(*cell->bg());
        }
    }
    static std::vector<std::string> uidsInOrder(const EquipSellPage& page)
    {
        std::vector<std::string> out;
        for (const auto& cell : page.cells()) out.push_back(cell->data().get("uid").toString());
        return out;
    }
};

// ---- advancing

TEST_F(EquipPagesTest, AdvancingShowsThePieceItsStepAndTheStonesOwnedOverNeeded)
{
    const auto page = advance(row(22010041, "木刀", 4, 0, "attack"));
    ASSERT_TRUE(page && page->curEquip());
    EXPECT_EQ(page->tipTxt()->text(), "投入进阶石，将装备进阶，最高可将装备进阶到S级");
    EXPECT_EQ(page->nameTxt()->text(), "木刀");
    // The preview names the step to come, not the one reached: level 0 shows the first, and level
    // 2, in a later case, shows the third.
    EXPECT_EQ(page->previewTxt()->text(), "阶段预览:一锻");
    // The current value and the one after the next step. Grade C attack grows by 5 a step here: 40
    // and 45 at level 0, 50 and 55 at level 2.
    EXPECT_EQ(page->addIcon()->text(), "40");
    EXPECT_EQ(page->addIcon2()->text(), "45");
    ASSERT_TRUE(page->addIcon()->icon() && page->addIcon2()->icon()) << "the attack mark on both";
    EXPECT_EQ(page->needTxt()->text(), "3/10");
    EXPECT_EQ(page->itemTxt()->text(), "初级进阶石");
    ASSERT_TRUE(page->needItem());
    EXPECT_EQ(page->needItem()->itemId(), 24000093);
    EXPECT_EQ(segmentsLit(*page), 0);
    EXPECT_NE(frameOf(*page->curEquip()), frameOf(*page->advanceEquip())) << "the next icon a grade up";
    EXPECT_TRUE(page->okBtn()->isEnabled());
}

TEST_F(EquipPagesTest, AdvancingSegmentsAndStonesByLevel)
{
    struct Case {
        const char* what;
        std::int32_t id, apt, level;
        const char* attrType;
        int segments;
        std::int32_t stone;
        const char* need;
    };
    // Levels count on from the row's own grade, and five of them make a grade. Grade C at level 5
    // is therefore at the start of B: no segment lit, and the next stone. Grade B at level 7 is
    // two steps into A: 7 - 5 = 2 segments, and the stone after that. For the weapons and armour
    // here the need is ten times the coming step, so level 4 takes 50; the accessory takes 20
    // where the weapon takes 10.
    for (const Case& c : {Case{"C level 0", 22010041, 4, 0, "attack", 0, 24000093, "3/10"},
                          Case{"C accessory level 0", 22030041, 4, 0, "hp", 0, 24000093, "3/20"},
                          Case{"C level 4", 22010041, 4, 4, "attack", 4, 24000093, "3/50"},
                          Case{"level 5, grade B", 22010041, 4, 5, "attack", 0, 24000094, "0/10"},
                          Case{"B level 7", 22020031, 3, 7, "define", 2, 24000095, "0/30"}}) {
        SCOPED_TRACE(c.what);
        const auto page = advance(row(c.id, "件", c.apt, c.level, c.attrType));
        ASSERT_TRUE(page && page->needItem());
        EXPECT_EQ(segmentsLit(*page), c.segments);
        EXPECT_EQ(page->needItem()->itemId(), c.stone);
        EXPECT_EQ(page->needTxt()->text(), c.need);
        // Leaving disposes the page, so each case is read from a page built for its own row.
        go("0517");
    }
}

TEST_F(EquipPagesTest, APieceOpenedAtTheTopGradeStillSends)
{
    // Grade A with five steps done counts as S, so there is no further step to take a stone for,
    // and both stone labels stay empty.
    const auto page = advance(row(22020021, "锁子甲", 2, 5, "define"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->needItem()) << "no stone at S";
    EXPECT_EQ(page->needTxt()->text(), "");
    EXPECT_EQ(page->itemTxt()->text(), "");
    EXPECT_EQ(page->addIcon()->text(), "160");
    // Opening at the top doesn't disable the button; only an answer that reaches the top does, as
    // a later case shows.
    EXPECT_TRUE(page->okBtn()->isEnabled());
    const std::size_t from = traces.size();
    tap(*page->okBtn());
    // The second press comes with no answer to the first, and still sends: the page doesn't hold
    // the button while it waits.
    tap(*page->okBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/17 {"teamMember":0,"memberPos":1,"uid":"eq-1","type":0})",
                                          R"(5/17 {"teamMember":0,"memberPos":1,"uid":"eq-1","type":0})"))
        << "the server decides, each press";
}

TEST_F(EquipPagesTest, APieceWithoutAdvanceLevelIsAtLevelZeroAndAMissingRowLeavesItsValueEmpty)
{
    base::Value piece = row(22010011, "天丛云", 1, 0, "attack");
    // The field is taken out altogether, which differs from a 0. After opening, the chosen piece
    // must hold a real number, which is why isNumber is checked beside the value.
    piece.remove("advanceLevel");
    const auto page = advance(piece);
    ASSERT_TRUE(page);
    EXPECT_EQ(equip().selectEquip().get("advanceLevel").toInt(), 0);
    EXPECT_TRUE(equip().selectEquip().get("advanceLevel").isNumber());
    EXPECT_EQ(page->previewTxt()->text(), "阶段预览:一锻");
    EXPECT_EQ(page->addIcon()->text(), "") << "S has no growth row below it";
    // The whole trace is searched, not a part from a mark, because the line is written while the
    // page opens.
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t == "EquipAdvancePage: no advance row for a value; its label is empty";
    }));
}

TEST_F(EquipPagesTest, HelpAndBack)
{
    const auto page = advance(row(22010041, "木刀", 4, 3, "attack"));
    ASSERT_TRUE(page);
    tap(*page->helpBtn());
    const auto helps = open<EquipAdvanceHelpPopWindow>();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0]->titleField()->text(), "装备进阶说明");
    EXPECT_TRUE(kit::core::PopUpManager::overlayOf(helps[0].get())) << "modal";
    // The help is modal, so it has to go before the back button beneath it can be tapped.
    closeAll();

    // Set after the page has opened, so the back button must read the return page when pressed,
    // not when built.
    equip().setEquipOperateFromPage("0517");
    tap(*page->backBtn());
    EXPECT_EQ(root().nowPageIndex(), "0517") << "where the opener came from";
}

TEST_F(EquipPagesTest, TheStandInsAnswerShowsLevelTwoAtTheNextFlatten)
{
    const auto page = advance(row(22010041, "木刀", 4, 0, "attack"));
    ASSERT_TRUE(page);
    // Opening leaves a flatten of its own waiting. Letting it run first means the one counted
    // after the answer belongs to the answer alone.
    pass(EquipAdvancePage::FLATTEN_DELAY);
    EXPECT_EQ(page->flattensWaiting(), 0u);
    EXPECT_TRUE(page->isFlattened());
    // Holding the old parts keeps them alive after the page drops them. Their addresses can't be
    // reused by the new parts, and their parent and position can still be read.
    const auto oldIcon = page->curEquip();
    const auto oldNext = page->advanceEquip();
    const auto oldStone = page->needItem();

    const std::size_t from = traces.size();
    tap(*page->okBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/17 {"teamMember":0,"memberPos":1,"uid":"eq-1","type":0})"));
    answer(5, 17);
    run();
    EXPECT_EQ(page->previewTxt()->text(), "阶段预览:三锻");
    EXPECT_EQ(page->addIcon()->text(), "50");
    EXPECT_EQ(page->addIcon2()->text(), "55");
    EXPECT_EQ(segmentsLit(*page), 2);
    // Only the need moves, from 10 to 30; the count of 3 stays, as no new item bag has come in.
    EXPECT_EQ(page->needTxt()->text(), "3/30");
    ASSERT_TRUE(page->curEquip() && page->advanceEquip() && page->needItem());
    EXPECT_NE(page->curEquip(), oldIcon);
    EXPECT_NE(page->advanceEquip(), oldNext);
    EXPECT_NE(page->needItem(), oldStone);
    EXPECT_FALSE(oldIcon->parent() || oldNext->parent() || oldStone->parent()) << "the replaced parts are gone";
    EXPECT_EQ(page->curEquip()->x(), oldIcon->x());
    EXPECT_EQ(page->needItem()->y(), oldStone->y());
    EXPECT_EQ(equip().selectEquip().get("advanceLevel").toInt(), 0) << "the page keeps the piece as chosen";

    // Drawn from the page's batch, the answer shows once the next flatten has run, a second on.
    EXPECT_EQ(page->flattensWaiting(), 1u);
    // One step short of the delay the flatten must still be waiting, and the next 50 must run it,
    // which pins the delay to within a frame.
    pass(EquipAdvancePage::FLATTEN_DELAY - 50);
    EXPECT_EQ(page->flattensWaiting(), 1u);
    pass(50);
    EXPECT_EQ(page->flattensWaiting(), 0u);
    EXPECT_TRUE(page->isFlattened());
}

TEST_F(EquipPagesTest, AnAnswerReachingTheTopGradeDisablesAdvancingAndKeepsTheStones)
{
    // Grade A, four steps done: one more step makes it S.
    const auto page = advance(row(22020021, "锁子甲", 2, 4, "define"));
    ASSERT_TRUE(page);
    EXPECT_EQ(segmentsLit(*page), 4);
    const auto stone = page->needItem();
    const std::string need = page->needTxt()->text();
    deliverAdvance(base::Value::object({{"advanceLevel", 5}, {"uid", "eq-1"}}));
    run();
    EXPECT_FALSE(page->okBtn()->isEnabled());
    // On reaching S the bar stays full, where five steps shown on opening a lower grade start
    // again at no segment.
    EXPECT_EQ(segmentsLit(*page), 5) << "the fifth lit beside the four";
    ASSERT_TRUE(page->expBar(5)->visible());
    EXPECT_EQ(frameOf(*page->advanceEquip()), frameOf(*page->curEquip())) << "the next icon as the current";
    EXPECT_EQ(page->needItem(), stone);
    EXPECT_EQ(page->needTxt()->text(), need);
    // The same 160 as when the piece is opened already at this level, so both ways of getting
    // there agree.
    EXPECT_EQ(page->addIcon()->text(), "160");

    // Null, or no number, changes nothing; the button stays disabled for the visit.
    const std::size_t from = traces.size();
    // Of these three only the last two leave a trace, the text "6" and the missing field; null is
    // passed over silently. Hence the count of 2.
    deliverAdvance(base::Value(nullptr));
    deliverAdvance(base::Value::object({{"advanceLevel", "6"}}));
    deliverAdvance(base::Value::object({{"uid", "eq-1"}}));
    run();
    EXPECT_EQ(page->previewTxt()->text(), "阶段预览:一锻");
    EXPECT_EQ(std::count(traces.begin() + std::ptrdiff_t(from), traces.end(),
                         "EquipAdvancePage: an answer without a numeric advanceLevel; nothing changes"),
              2);
    // A valid lower level doesn't enable the button again either.
    deliverAdvance(base::Value::object({{"advanceLevel", 3}}));
    run();
    EXPECT_FALSE(page->okBtn()->isEnabled());
}

TEST_F(EquipPagesTest, LeavingTheAdvancingPageWithFlattensWaiting)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t poolsBefore = pools.pools().size();
    auto page = advance(row(22010041, "木刀", 4, 0, "attack"));
    ASSERT_TRUE(page);
    EXPECT_EQ(pools.pools().size(), poolsBefore + 1) << "a pool of its own";
    // Stops before the opening flatten is due, so the answer's flatten joins it and two are
    // waiting when the page is left.
    pass(500);
    deliverAdvance(base::Value::object({{"advanceLevel", 1}}));
    run();
    ASSERT_EQ(page->flattensWaiting(), 2u);
    go("0517");
    EXPECT_TRUE(page->disposed());
    // The page object is still held here, so its state can be read after disposal.
    EXPECT_EQ(page->flattensWaiting(), 0u);
    EXPECT_FALSE(pools.getPoolByIndex(page->poolid())) << "released";
    EXPECT_FALSE(page->curEquip());
    pass(2 * EquipAdvancePage::FLATTEN_DELAY); // nothing left to run on the page
    // A reply that arrives after the page has gone must not touch it.
    deliverAdvance(base::Value::object({{"advanceLevel", 2}}));
    run();
}

TEST_F(EquipPagesTest, AdvancingWithoutAPieceShowsItsFrameAndSendsNothing)
{
    // The page is opened directly, because the advance helper would hand a piece over.
    equip().setSelectEquip(nullptr);
    go("0208");
    const auto page = shown<EquipAdvancePage>();
    ASSERT_TRUE(page && page->okBtn());
    EXPECT_FALSE(page->curEquip());
    const std::size_t from = traces.size();
    tap(*page->okBtn());
    // The trace shows the press was handled. Without it, an empty request list could also mean
    // that the tap had missed the button.
    EXPECT_EQ(std::count(traces.begin() + std::ptrdiff_t(from), traces.end(),
                         "EquipAdvancePage: no piece is selected; nothing is sent"),
              1)
        << "the tap reached the button, which had nothing to send";
    deliverAdvance(base::Value::object({{"advanceLevel", 2}}));
    run();
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(page->previewTxt()->text(), "");
}

// ---- selling

TEST_F(EquipPagesTest, SellingListsEveryPieceWornToo)
{
    const auto page = sell();
    ASSERT_TRUE(page && page->list());
    EXPECT_THAT(uidsInOrder(*page), ElementsAre("eq-1", "eq-2", "eq-3")) << "grade C first";
    EXPECT_EQ(page->cells()[1]->y() - page->cells()[0]->y(), page->cells()[0]->renderHeight() + 5);
    EXPECT_EQ(page->list()->y(), 210);
    EXPECT_EQ(page->okBtn()->x() + page->okBtn()->width(), qz::common::Constants::StageWidth - 30);

    // Nothing ticked: nothing sent, back to the bag page.
    const std::size_t from = traces.size();
    tap(*page->okBtn());
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

TEST_F(EquipPagesTest, AStraightSwipeScrollsALongList)
{
    std::string many = pieces();
    // Eight more rows make eleven, enough to overflow the list.
    for (int i = 4; i < 12; ++i) {
        many += R"(, {"uid": "eq-)" + std::to_string(i) + R"(", "itemid": 22010041, "strength": 3, "teamMember": -1})";
    }
    const auto page = sell(many);
    ASSERT_TRUE(page && page->list());
    step("began", 320, 700);
    // The finger climbs from 700 to 300 in twenty steps of 20 with x unchanged, then the frames
    // that follow let the list move.
    for (int i = 1; i <= 20; ++i) step("moved", 320, 700 - 20 * i);
    step("ended", 320, 300);
    run(30);
    EXPECT_GT(page->list()->verticalScrollPosition(), 0) << "no start delay holds a vertical finger";
}

TEST_F(EquipPagesTest, LowGradesSellWithoutAsking)
{
    struct Case {
        const char* what;
        const char* apt; // the row's apt as JSON, or null for none
    };
    // Grades 3 and 4 sell at once, and so does a row whose grade is missing or is text. Only the
    // first row is varied; the second is grade B throughout.
    for (const Case& c : {Case{"grade 3", "3"}, Case{"grade 4", "4"}, Case{"no grade", nullptr},
                          Case{"a grade of no number", R"("C")"}}) {
        SCOPED_TRACE(c.what);
        const auto page = sell();
        ASSERT_TRUE(page);
        tick(*page, "eq-1");
        tick(*page, "eq-2");
        const auto& first = page->cells()[0];
        base::Value data = first->data();
        if (c.apt) {
            data.set("apt", base::Json::parse(c.apt));
        } else {
            data.remove("apt");
        }
        const std::size_t from = traces.size();
        tap(*page->okBtn());
        EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
        EXPECT_THAT(bodies(from), ElementsAre(R"(5/4 {"equips":["eq-1","eq-2"]})"));
        EXPECT_EQ(root().nowPageIndex(), "0102");
    }
}

TEST_F(EquipPagesTest, AHighGradeAsksFirstAndItsConfirmSellsEveryTickedRow)
{
    const auto page = sell();
    ASSERT_TRUE(page);
    tick(*page, "eq-1");
    tick(*page, "eq-3");
    const std::size_t from = traces.size();
    tap(*page->okBtn());
    const auto notices = open<NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->titleField()->text(), "出售装备");
    EXPECT_EQ(notices[0]->desc()->text(), "队长，是否出售高级装备！");
    EXPECT_EQ(notices[0]->type(), 0);
    EXPECT_THAT(bodies(from), IsEmpty()) << "nothing before the answer";
    EXPECT_EQ(root().nowPageIndex(), "02010203");

    // The confirm button acts as soon as the touch begins, so no end phase is sent.
    touch(*notices[0]->okButton(), "began");
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/4 {"equips":["eq-1","eq-3"]})")) << "one request, both rows";
    EXPECT_EQ(root().nowPageIndex(), "0102");
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());

    // The stand-in's answer: the silver told, the bag asked again.
    const std::size_t answered = traces.size();
    answer(5, 4);
    run();
    EXPECT_TRUE(noticeShown("共获得银币：1600"));
    // The sale itself doesn't refresh the list; the answer to it makes the client ask for the bag
    // once more.
    EXPECT_THAT(bodies(answered), ElementsAre("5/1 {}"));
}

TEST_F(EquipPagesTest, TheFirstHighGradeInListOrderAsksAndCancelLeavesThePageAsItWas)
{
    // Two high grades after a low one: one question, whatever comes after it.
    const auto page = sell(pieces() + R"(, {"uid": "eq-4", "itemid": 22010011, "strength": 1, "teamMember": -1})");
    ASSERT_TRUE(page);
    EXPECT_THAT(uidsInOrder(*page), ElementsAre("eq-1", "eq-2", "eq-3", "eq-4"));
    for (const char* uid : {"eq-1", "eq-3", "eq-4"}) tick(*page, uid);
    const std::size_t from = traces.size();
    tap(*page->okBtn());
    // Two ticked rows are of high grade, A and S, yet only one window opens for the whole sale.
    ASSERT_EQ(open<NoticePopWindow>().size(), 1u);
    tap(*open<NoticePopWindow>()[0]->exitButton());
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "02010203");
    std::vector<bool> ticks;
    for (const auto& cell : page->cells()) ticks.push_back(cell->selected());
    EXPECT_THAT(ticks, ElementsAre(true, false, true, true));
}

TEST_F(EquipPagesTest, ADeliveryRebuildsTheRowsUntickedAnEmptyBagKeepsThem)
{
    const auto page = sell();
    ASSERT_TRUE(page);
    tick(*page, "eq-2");
    // A copy of the row pointers, so the comparison below checks for the very same row objects,
    // not for equal contents.
    const auto before = page->cells();
    qz::ui::data::ManagerSupport::deliver("EquipBagData", base::Value(bag("")));
    run();
    EXPECT_EQ(page->cells(), before) << "an empty bag keeps the rows";
    EXPECT_TRUE(page->cells()[1]->selected());

    // A bag with pieces builds new rows, and the tick on eq-2 is lost even though the same uid
    // comes back.
    qz::ui::data::ManagerSupport::deliver(
        "EquipBagData",
        base::Value(bag(R"({"uid": "eq-9", "itemid": 22030041, "strength": 2, "teamMember": -1},)" + pieces())));
    run();
    EXPECT_THAT(uidsInOrder(*page), ElementsAre("eq-9", "eq-1", "eq-2", "eq-3"));
    for (const auto& cell : page->cells()) EXPECT_FALSE(cell->selected());
    for (const auto& old : before) EXPECT_FALSE(old->parent()) << "the old rows went with their list";
}

TEST_F(EquipPagesTest, OkBeforeAnyBagSendsNothingAndReturns)
{
    // The sell helper isn't used, since it would store a bag. The mark is taken before opening so
    // that the page's own request counts.
    qz::ui::ScreenHandOvers::apply("selectType", -1);
    const std::size_t from = traces.size();
    go("02010203");
    const auto page = shown<EquipSellPage>();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("5/1 {}")) << "no stored bag: asked for";
    EXPECT_TRUE(page->cells().empty());
    tap(*page->okBtn());
    EXPECT_THAT(bodies(from), ElementsAre("5/1 {}", "5/1 {}")) << "nothing sold; the bag page asks for the bag too";
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

TEST_F(EquipPagesTest, TheKindChosenOnTheBagPageFiltersTheRows)
{
    qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag(pieces())));
    qz::ui::ScreenHandOvers::apply("selectType", 1);
    go("02010203");
    const auto page = shown<EquipSellPage>();
    ASSERT_TRUE(page);
    // The two armours stay in their order, and the weapon eq-1 is left out.
    EXPECT_THAT(uidsInOrder(*page), ElementsAre("eq-2", "eq-3")) << "armour only";
}

TEST_F(EquipPagesTest, TheConfirmReadsTheRowsAsTheyAreThen)
{
    // A bag delivered while the question is open rebuilds the rows unticked: nothing is left to sell.
    const auto page = sell();
    ASSERT_TRUE(page);
    tick(*page, "eq-3");
    tap(*page->okBtn());
    ASSERT_EQ(open<NoticePopWindow>().size(), 1u);
    // The same pieces arrive again, so only the rebuilt, unticked rows can explain why nothing is
    // sold.
    qz::ui::data::ManagerSupport::deliver("EquipBagData", base::Value(bag(pieces())));
    run();
    // Marked after the delivery, so only what the confirm sends is counted. Having nothing to
    // sell, it still returns to the bag page.
    const std::size_t from = traces.size();
    touch(*open<NoticePopWindow>()[0]->okButton(), "began");
    run();
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "0102");
}

TEST_F(EquipPagesTest, AConfirmAfterThePageIsGoneDoesNothing)
{
    auto page = sell();
    ASSERT_TRUE(page);
    tick(*page, "eq-3");
    tap(*page->okBtn());
    ASSERT_EQ(open<NoticePopWindow>().size(), 1u);
    // Held so that its button can be pressed after the page has gone, and to check that the window
    // left open is this same one.
    const auto notice = open<NoticePopWindow>()[0];
    go("0517");
    EXPECT_TRUE(page->disposed());
    ASSERT_EQ(open<NoticePopWindow>(), std::vector{notice}) << "the question outlives the page";
    const std::size_t from = traces.size();
    touch(*notice->okButton(), "began");
    run();
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), IsEmpty());
    // The confirm closes its window but neither sends nor moves to "0102", so the player stays on
    // the page opened since.
    EXPECT_EQ(root().nowPageIndex(), "0517");
}

} // namespace
} // namespace ui_test
