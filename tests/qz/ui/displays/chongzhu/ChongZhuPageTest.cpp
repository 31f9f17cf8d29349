// The reforging page "0600" on the interface root, over the real data managers, the content's
// atlases and the table "ZhuangBei_recast", and the stand-in's answers (the arena's fixture gives
// the root, the answers, taps and requests); its two effect sets are the slot factory's fakes,
// which load and end when the test says: the layouts by the highest open stage, prices, labels,
// bars, the taps and their confirmations, a forge answered by the stand-in, and disposal with the
// effects loading.
#include "qz/ui/displays/pk/PkFixture.h"

#include "qz/ui/UiFixture.h"
#include "qz/ui/data/FakeEffects.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/displays/chongzhu/ChongZhuPage.h"
#include "qz/ui/displays/chongzhu/Icon.h"
#include "qz/ui/displays/chongzhu/ProgressBar.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::effects::EffectFactory;
using qz::ui::displays::chongzhu::ChongZhuPage;
using qz::ui::displays::pop::NoticePopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

// One piece for each price family. With no stage open, the tests below expect 30 for the first at
// grade 1, 16 for the second at grade 2 and 9 for the third at grade 3.
constexpr std::int32_t kWeapon = 22010041;
constexpr std::int32_t kArmour = 22020021;
constexpr std::int32_t kAccessory = 22030011;

// Stage entries: {add, attr, addValue, attrValue, open}.
std::string entry(int add, const char* attr, int addValue, int attrValue, int open)
{
    // A null `attr` becomes a JSON null, while the strings "null" and "" go in quoted, so tests
    // can feed all three spellings of no attribute. entry(5, nullptr, 10, 0, 1) gives {"add": 5,
    // "attr": null, "addValue": 10, "attrValue": 0, "open": 1}. The text is not escaped, so `attr`
    // must hold no quotes or backslashes.
    return "{\"add\": " + std::to_string(add) + ", \"attr\": " + (attr ? "\"" + std::string(attr) + "\"" : "null") +
           ", \"addValue\": " + std::to_string(addValue) + ", \"attrValue\": " + std::to_string(attrValue) +
           ", \"open\": " + std::to_string(open) + "}";
}

// Each test stores its data first, then opens the page through openPage or go("0600"), taps, and
// compares widgets, request bodies and effect log lines. A test that opens the page more than once
// leaves it with go("00") in between.
class ChongZhuPageTest : public PkFixture {
protected:
    // The fake factory has to be in place before a page opens, since the page gets its two effect
    // sets while opening. The sets it makes are gathered in `effects`, and their starts and clears
    // in `effectLog`.
    void SetUp() override
    {
        PkFixture::SetUp();
        data_test::FakeEffects::install(effectLog, effects);
    }
    // The order matters: pop-ups go first, then the page is left while the fakes can still log its
    // clears. The factory is reset last, because it writes into this fixture's members and must
    // not outlive them.
    void TearDown() override
    {
        closeAll();
        go("00");
        qz::ui::data::EffectSlot::setFactory(nullptr);
        PkFixture::TearDown();
    }

    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    // The page over the piece `id` of grade `apt` (uid "eq-9", worn by member 0 in slot 1), the
    // stored bag holding its `recasts` (no entry for it when null) and the stones held.
    std::shared_ptr<ChongZhuPage> openPage(std::int32_t id, std::int32_t apt, const char* recasts,
                                           const std::string& stones = R"({"itemid": 24000071, "quantity": 7})")
    {
        // Both bags are saved before the page opens, because its first labels, prices and counts
        // come from them.
        saveBag(recasts);
        auto items = base::make<player::ItemBagData>();
        EXPECT_TRUE(items->fromObject(base::Json::parse(R"({"items": [)" + stones + "]}")));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(items));
        // The uid has to equal the one saveBag writes, or the page finds no entry for the piece.
        // The kind and grade that set the price come from this object: with null `recasts` the
        // stored bag has no entry for the piece, yet the price still follows `id` and `apt`.
        qz::ui::ScreenHandOvers::apply(
            "selectEquip.chongZhu",
            base::Json::parse(R"({"equip_id": )" + std::to_string(id) + R"(, "name": "木刀", "apt": )" +
                              std::to_string(apt) +
                              R"(, "advanceLevel": 0, "level": 3, "attr": 40, "attrType": "attack", "uid": "eq-9",
                                  "teamMember": 0, "memberPos": 1})"));
        go("0600");
        // A fatal ASSERT cannot be used in a function that returns a value, so a page that failed
        // to open is reported here and returned as null. Callers must check it before use.
        const auto page = shown<ChongZhuPage>();
        EXPECT_TRUE(page);
        return page;
    }
    // The stored bag: the chosen piece with `recasts` (none when null) beside another piece.
    static void saveBag(const char* recasts)
    {
        // The other piece comes first in the list, may share its item id with the chosen one and
        // has an open stage with 9. If the page matched by position or item id instead of uid, a
        // 9% would show up in the labels.
        std::string equips = R"({"uid": "eq-2", "itemid": 22010041, "recasts": [{"add": 9, "open": 1}]})";
        // Null and "" are different cases: null leaves the piece out of the bag, while "" adds it
        // with an empty list of stages.
        if (recasts) equips += std::string(R"(, {"uid": "eq-9", "itemid": 22010041, "recasts": [)") + recasts + "]}";
        auto bag = base::make<player::EquipBagData>();
        EXPECT_TRUE(bag->fromObject(base::Json::parse(R"({"equips": [)" + equips + "]}")));
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag));
    }
    // The fake set made for that effect key; null when none.
    std::shared_ptr<data_test::FakeEffects> effect(std::int32_t key) const
    {
        // The first match wins, so after a second page has opened this still returns the set of
        // the first one. A test that needs the later set must clear `effects` beforehand.
        for (const auto& set : effects) {
            if (set->keys.at(std::size_t(0)).get("effectKey").toInt() == key) return set;
        }
        return nullptr;
    }
    static std::string region(const ChongZhuPage& page, const engine::display::DisplayObject* part)
    {
        return regionOf(part, page.getAtlas(ChongZhuPage::ATLAS));
    }
    // The order is stage 0, 1, 2 and then the forge button, which is the order of the expected
    // lists in the tests.
    static std::vector<bool> buttonsShown(const ChongZhuPage& page)
    {
        return {page.stageBtn(0)->visible(), page.stageBtn(1)->visible(), page.stageBtn(2)->visible(),
                page.duanZaoBtn()->visible()};
    }
    static std::string price(const ChongZhuPage& page) { return page.tongYongIcon()->countText()->text(); }

    std::vector<std::string> effectLog;
    std::vector<std::shared_ptr<data_test::FakeEffects>> effects;
};

// ---- opening

TEST_F(ChongZhuPageTest, TheStageButtonsByTheHighestOpenStage)
{
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    // Stage 1 has an entry here but is shut, so the highest open stage is still 0. An entry's
    // presence alone does not open a stage.
    const std::string two = entry(5, nullptr, 10, 0, 1) + "," + entry(0, nullptr, 0, 0, 0);
    const std::string three = entry(5, nullptr, 10, 0, 1) + "," + entry(4, "BSK", 8, 30, 1);
    const std::string all =
        entry(5, nullptr, 10, 0, 1) + "," + entry(4, "BSK", 8, 30, 1) + "," + entry(3, "HIT", 6, 20, 1);
    // An entry above index 2 counts for nothing.
    const std::string fourth = two + "," + entry(0, nullptr, 0, 0, 0) + "," + entry(1, nullptr, 0, 0, 1);
    // `shown` is in the order of buttonsShown, and `type` is the stage index the page should
    // select by itself.
    struct Case {
        const char* name;
        const char* recasts;
        std::vector<bool> shown;
        std::int32_t type;
    };
    // The page offers one button more than there are open stages, up to three: none open gives one
    // button, stage 0 open gives two, stages 0 and 1 open give three. The selected type is 0 both
    // when nothing is open and when stage 0 alone is. The forge button stays hidden until a stage
    // is tapped.
    const std::vector<Case> cases{
        {"no entry", nullptr, {true, false, false, false}, 0},
        {"empty", "", {true, false, false, false}, 0},
        {"stage 0 shut", "{\"open\": 0}", {true, false, false, false}, 0},
        {"stage 0 open", two.c_str(), {true, true, false, false}, 0},
        {"stage 1 open", three.c_str(), {true, true, true, false}, 1},
        {"all open", all.c_str(), {true, true, true, false}, 2},
        {"an open fourth entry", fourth.c_str(), {true, true, false, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = openPage(kWeapon, 4, c.recasts);
        ASSERT_TRUE(page);
        EXPECT_EQ(buttonsShown(*page), c.shown);
        EXPECT_EQ(page->type(), c.type) << "the page opens on the highest open stage";
        const auto& zhu = *page->stageBtn(0);
        const auto& zhi = *page->stageBtn(1);
        const auto& lian = *page->stageBtn(2);
        const auto& bg = *page->sanSeBg();
        // The first two layouts follow from the number of buttons. The last two both show three
        // buttons, so `type` has to tell packed (1) from spread (2).
        if (c.shown == std::vector<bool>{true, false, false, false}) {
            EXPECT_NEAR(zhu.x(), W * 0.5 - zhu.width() * 0.5, 1e-6) << "centred";
        } else if (!c.shown[2]) {
            // With two buttons, each stands 80 scaled units in from its own edge of the backdrop.
            // The right one subtracts its width because x is its left edge.
            EXPECT_NEAR(zhu.x(), bg.x() + 80 * s, 1e-6);
            EXPECT_NEAR(zhi.x(), bg.x() + bg.width() - zhi.width() - 80 * s, 1e-6);
        } else if (c.type == 1) {
            EXPECT_NEAR(zhu.x(), bg.x() + 10 * s, 1e-6) << "packed from the left";
            EXPECT_NEAR(zhi.x(), zhu.x() + zhu.width() + 30 * s, 1e-6);
            EXPECT_NEAR(lian.x(), zhi.x() + zhi.width() + 30 * s, 1e-6);
        } else {
            // The spread layout is measured from the screen's edges, unlike the packed one, which
            // starts from the backdrop.
            EXPECT_NEAR(zhu.x(), 30 * s, 1e-6) << "spread";
            EXPECT_NEAR(zhi.x(), W * 0.5 - zhi.width() * 0.5, 1e-6);
            EXPECT_NEAR(lian.x(), W - lian.width() - 30 * s, 1e-6);
        }
        // The page is left so that the next case enters it afresh and lays out its buttons from
        // the new bag.
        go("00");
    }
}

TEST_F(ChongZhuPageTest, WithoutAnEntryEveryLabelShowsZeroAndThePriceIsOfStageZero)
{
    const auto page = openPage(kWeapon, 4, nullptr);
    ASSERT_TRUE(page);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(page->attrLabel(i)->text(), "0");
        // A stage may have no second label at all, so the pointer is tested before its visibility.
        if (page->attrLabel2(i)) {
            EXPECT_FALSE(page->attrLabel2(i)->visible());
        }
    }
    EXPECT_EQ(page->baseAttr()->text(), "0");
    EXPECT_EQ(region(*page, page->tongYongIcon()->icon().get()), "shitou1");
    EXPECT_EQ(price(*page), "10") << "grade C weapon: the column \"Equip\"";
    EXPECT_DOUBLE_EQ(page->stageBar(0)->maximum(), 30) << "20 + 10";
    // The stones held, 24000071 of the item bag; none of the others.
    EXPECT_EQ(page->stoneIcon(0)->countText()->text(), "7");
    EXPECT_EQ(page->stoneIcon(1)->countText()->text(), "0");
    // The stone pictures do not run in stage order: index 1 shows "shitou3" and index 2 "shitou2".
    // The price icon follows the same crossing when a stage is selected.
    EXPECT_EQ(region(*page, page->stoneIcon(1)->icon().get()), "shitou3");
    EXPECT_EQ(region(*page, page->stoneIcon(2)->icon().get()), "shitou2");
}

// ---- price

TEST_F(ChongZhuPageTest, ThePriceColumnByGradeAndKind)
{
    // The first argument is the grade and the second the kind: 0 weapon, 1 armour, 2 accessory.
    // Grades 1 and 2 put a letter before the column name, grade 4 does not, and accessories give
    // the same column at both grades tried.
    EXPECT_EQ(ChongZhuPage::priceColumn(1, 0), "sEquip");
    EXPECT_EQ(ChongZhuPage::priceColumn(2, 1), "aArmor");
    EXPECT_EQ(ChongZhuPage::priceColumn(0, 2), "Accessories");
    EXPECT_EQ(ChongZhuPage::priceColumn(3, 2), "Accessories");
    EXPECT_EQ(ChongZhuPage::priceColumn(4, 0), "Equip");

    struct Case {
        std::int32_t id, apt;
        const char* price;
    };
    // With no entry in the bag the page selects stage 0, so these are stage 0 prices, and each
    // case differs in both kind and grade.
    for (const Case& c : {Case{kWeapon, 1, "30"}, Case{kArmour, 2, "16"}, Case{kAccessory, 3, "9"}}) {
        SCOPED_TRACE(c.id);
        const auto page = openPage(c.id, c.apt, nullptr);
        ASSERT_TRUE(page);
        EXPECT_EQ(price(*page), c.price);
        go("00");
    }
}

TEST_F(ChongZhuPageTest, AStageTappedShowsItsPriceStoneAndMaximum)
{
    const std::string all =
        entry(5, nullptr, 10, 0, 1) + "," + entry(4, nullptr, 8, 0, 1) + "," + entry(3, nullptr, 6, 0, 1);
    const auto page = openPage(kWeapon, 1, all.c_str());
    ASSERT_TRUE(page);
    // For a grade 1 weapon the price rises by 30 a stage: 30 at stage 0, 60 at stage 1 and 90
    // here.
    EXPECT_EQ(price(*page), "90") << "opened on stage 2";
    EXPECT_EQ(region(*page, page->tongYongIcon()->icon().get()), "shitou2");
    EXPECT_DOUBLE_EQ(page->stageBar(2)->maximum(), 25);

    // A tap on a stage button selects that stage. It sends no forge request; that takes a second
    // tap, on the forge button that replaces it.
    tap(*page->stageBtn(1));
    EXPECT_EQ(page->type(), 1);
    EXPECT_EQ(price(*page), "60");
    EXPECT_EQ(region(*page, page->tongYongIcon()->icon().get()), "shitou3");
    // The maximum is set for the bar of the selected stage and differs by stage: 30, 20 and 25 for
    // stages 0, 1 and 2.
    EXPECT_DOUBLE_EQ(page->stageBar(1)->maximum(), 20);
    EXPECT_DOUBLE_EQ(page->stageBar(0)->maximum(), 30) << "the other bars keep theirs";
    EXPECT_FALSE(page->stageBtn(1)->visible());
    EXPECT_TRUE(page->duanZaoBtn()->visible());
    EXPECT_EQ(page->duanZaoBtn()->x(), page->stageBtn(1)->x()) << "the forge button in its place";
    EXPECT_EQ(page->duanZaoBtn()->y(), page->stageBtn(1)->y());
    // The line under the cell takes `addValue` (8) with a leading space and plus sign, while the
    // stage's own label shows `add` (4) as a percentage.
    EXPECT_EQ(page->baseAttr()->text(), " +8");
    EXPECT_EQ(page->effectSp1()->y(), page->stagePicture(1)->y()) << "the marker on the stage picked";
}

TEST_F(ChongZhuPageTest, AMissingColumnShowsZeroAndAMissingStageLeavesPriceAndMaximum)
{
    // The loaded table is edited in place. Copies of a base::Value object share their content, so
    // removing a column through `first` changes what the page reads when it opens next.
    const base::Value types = qz::common::dat::DatTool::getDatObj("ZhuangBei_recast", "type");
    ASSERT_TRUE(types.isObject());
    const base::Value first = types.get("1");
    // Record "1" serves stage 0, and "Equip" is the column for a grade 4 weapon, so the next page
    // looks up a price that is gone.
    first.remove("Equip");
    {
        const auto page = openPage(kWeapon, 4, nullptr);
        ASSERT_TRUE(page);
        EXPECT_EQ(price(*page), "0");
        go("00");
    }
    first.set("maxBase", "many");
    {
        // Grade 1 reads the column "sEquip", so the column removed above does not touch this page,
        // and the bad maximum is the one change it meets.
        const auto page = openPage(kWeapon, 1, nullptr);
        ASSERT_TRUE(page);
        EXPECT_DOUBLE_EQ(page->stageBar(0)->maximum(), 30) << "a maximum that is no number is not taken";
        go("00");
    }
    // Without the stage's record the price stays the icon's first count and the maximum its first.
    types.remove("1");
    const auto page = openPage(kWeapon, 1, nullptr);
    ASSERT_TRUE(page);
    EXPECT_EQ(price(*page), "1");
    EXPECT_DOUBLE_EQ(page->stageBar(0)->maximum(), 30);
}

// ---- labels

TEST_F(ChongZhuPageTest, LabelsBarsAndTheExtraAttribute)
{
    const double s = Constants::uiScale();
    // The code is matched exactly, so "UNTI_BSK" has a name while "ANTI_BSK" gives the empty
    // string, as a code without a name does.
    EXPECT_EQ(ChongZhuPage::getAttrStr("UNTI_BSK"), "fangbao");
    EXPECT_EQ(ChongZhuPage::getAttrStr("ANTI_BSK"), "");
    EXPECT_EQ(ChongZhuPage::getAttrStr("BSK"), "baoji");

    // Stage 0's extra attribute never shows; "null" and "" are none.
    const std::string recasts =
        entry(12, "BSK", 30, 9, 1) + "," + entry(7, "BSK", 14, 30, 1) + "," + entry(2, "null", 4, 5, 0);
    const auto page = openPage(kWeapon, 4, recasts.c_str());
    ASSERT_TRUE(page);
    // The label and the bar both take `add`: 12 is written as "12%" and fills 12 of the bar's
    // range.
    EXPECT_EQ(page->attrLabel(0)->text(), "12%");
    EXPECT_DOUBLE_EQ(page->stageBar(0)->value(), 12);
    EXPECT_EQ(page->attrLabel(1)->text(), "7%");
    ASSERT_TRUE(page->attrLabel2(1));
    EXPECT_TRUE(page->attrLabel2(1)->visible());
    // The second label shows `attrValue` (30) as a plain number, without a percent sign.
    EXPECT_EQ(page->attrLabel2(1)->text(), "30");
    EXPECT_EQ(page->attrLabel(2)->text(), "2%") << "a shut stage shows its entry";
    EXPECT_FALSE(page->attrLabel2(2)->visible());
    // Stage 1 is selected because stage 2 is shut, and the line takes stage 1's `addValue`, 14.
    EXPECT_EQ(page->baseAttr()->text(), " +14") << "the selected stage 1";

    // Without an extra attribute the label is centred 53 scaled units below the top of the stage
    // picture, and its y is that centre less half its height.
    const double plain = page->stagePicture(1)->y() + 53 * s - page->attrLabel(1)->height() * 0.5;
    EXPECT_NEAR(page->attrLabel(1)->y(), plain - 12 * s, 1e-6) << "12 s higher with the extra";
    EXPECT_NEAR(page->attrLabel2(1)->y(), page->attrLabel(1)->y() + page->attrLabel(1)->height() + 10 * s, 1e-6);

    // A refresh without the extra puts the label back.
    saveBag((entry(12, nullptr, 30, 0, 1) + "," + entry(7, "", 14, 30, 1)).c_str());
    // The tap makes the page read the stored bag again, which is how the entries just saved reach
    // the labels.
    tap(*page->stageBtn(1));
    EXPECT_FALSE(page->attrLabel2(1)->visible());
    EXPECT_NEAR(page->attrLabel(1)->y(), plain, 1e-6);
    EXPECT_EQ(page->attrLabel(2)->text(), "0") << "no entry, no value";
}

TEST_F(ChongZhuPageTest, ASelectedStageWithoutAnEntryLeavesTheLineUnderTheCell)
{
    // Stage 0 open, its entry alone: 锻意 is offered but has no entry.
    const auto page = openPage(kWeapon, 4, entry(5, nullptr, 10, 0, 1).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->baseAttr()->text(), " +10");
    // Stage 1 is offered since stage 0 is open, though the bag holds no entry for it. Selecting it
    // must cope with a list shorter than the stage index.
    tap(*page->stageBtn(1));
    EXPECT_EQ(page->type(), 1);
    EXPECT_EQ(page->baseAttr()->text(), " +10") << "no entry for stage 1: the line as it was";
    EXPECT_EQ(page->attrLabel(1)->text(), "0");
    EXPECT_EQ(page->attrLabel(0)->text(), "5%");
}

// ---- taps

TEST_F(ChongZhuPageTest, ForgingBelowTheHighestStageAsksFirst)
{
    const std::string all =
        entry(5, nullptr, 10, 0, 1) + "," + entry(4, nullptr, 8, 0, 1) + "," + entry(3, nullptr, 6, 0, 1);
    const auto page = openPage(kWeapon, 4, all.c_str());
    ASSERT_TRUE(page);
    struct Case {
        std::size_t stage;
        const char* asks;
    };
    // All three stages are open, so stages 0 and 1 both lie below the highest one, and each has
    // its own question.
    for (const Case& c : {Case{0, ChongZhuPage::ASK_LIANXING}, Case{1, ChongZhuPage::ASK_DUANYI}}) {
        SCOPED_TRACE(c.stage);
        tap(*page->stageBtn(c.stage));
        // The trace count is kept so that bodies(from) returns just the requests sent after this
        // point, not those of earlier cases.
        const std::size_t from = traces.size();
        tap(*page->duanZaoBtn());
        run();
        auto notices = open<NoticePopWindow>();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->titleField()->text(), "提示");
        EXPECT_EQ(notices[0]->desc()->text(), c.asks);
        // The question opens as type 0, with a cancel and an OK; a stage's information text opens
        // as type 1.
        EXPECT_EQ(notices[0]->type(), 0);
        EXPECT_THAT(bodies(from), IsEmpty());
        tap(*notices[0]->exitButton());
        run();
        EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
        EXPECT_THAT(bodies(from), IsEmpty()) << "cancel sends nothing";

        // Cancelling keeps the stage selected and the forge button in place, so the same forge can
        // be tried again without another stage tap.
        tap(*page->duanZaoBtn());
        run();
        notices = open<NoticePopWindow>();
        ASSERT_EQ(notices.size(), 1u);
        // The OK button acts when the touch begins, so no end of the touch is needed before the
        // request goes out.
        touch(*notices[0]->okButton(), "began");
        run();
        // The request carries the owner, slot and uid of the piece handed to the page, and the
        // tapped stage as `type`. No answer is given here, and the page still accepts the next
        // stage tap.
        EXPECT_THAT(bodies(from), ElementsAre("5/16 {\"teamMember\":0,\"memberPos\":1,\"uid\":\"eq-9\",\"type\":" +
                                              std::to_string(c.stage) + "}"));
        EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    }
    // Stage 2 at once.
    tap(*page->stageBtn(2));
    const std::size_t from = traces.size();
    tap(*page->duanZaoBtn());
    run();
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/16 {"teamMember":0,"memberPos":1,"uid":"eq-9","type":2})"));
}

TEST_F(ChongZhuPageTest, ForgingTheHighestOpenStageSendsAtOnce)
{
    const auto page = openPage(kWeapon, 4, (entry(5, nullptr, 10, 0, 1) + "," + entry(4, nullptr, 8, 0, 1)).c_str());
    ASSERT_TRUE(page);
    // Stage 1 asked first in the test above because stage 2 was open. Here it is the highest open
    // stage itself, so the question depends on which stages are open and not on the index.
    tap(*page->stageBtn(1));
    const std::size_t from = traces.size();
    tap(*page->duanZaoBtn());
    run();
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/16 {"teamMember":0,"memberPos":1,"uid":"eq-9","type":1})"));
}

TEST_F(ChongZhuPageTest, AStagePictureShowsItsTextUntilItsOkAndBackReturns)
{
    const auto page = openPage(kWeapon, 4, nullptr);
    ASSERT_TRUE(page);
    // The pictures answer taps whether or not their stage is open: this piece has no entry in the
    // bag, and the pictures of stages 0 and 2 both show their text.
    tap(*page->stagePicture(0));
    run();
    auto notices = open<NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->titleField()->text(), "炼形");
    EXPECT_EQ(notices[0]->desc()->text(), ChongZhuPage::stages()[0].infoText);
    EXPECT_EQ(notices[0]->type(), 1);
    touch(*notices[0]->okButton(), "began");
    run();
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty()) << "its OK removes it";

    tap(*page->stagePicture(2));
    run();
    notices = open<NoticePopWindow>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->titleField()->text(), "淬精");
    closeAll();
    run(1); // the pop-up's overlay leaves on the next frame

    // The back button goes to the page number kept in the equipment manager, so it is set just
    // before the tap and read at that time.
    equip().setEquipOperateFromPage("0517");
    tap(*page->backBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0517");
}

// ---- the stand-in and the effects

TEST_F(ChongZhuPageTest, AForgeOnTheStandInPlaysTheEffectAndShowsTheStoredStage)
{
    // This answer has to arrive before the page opens, as the page looks up "eq-1" in the stored
    // bag.
    answer(5, 1);
    run();
    // The worn piece eq-1 of the stand-in's bag, its row as the equipment list makes it.
    const base::Value row = base::Json::parse(R"({"equip_id": 22000301, "name": "草薙剑", "apt": 2, "advanceLevel": 1,
                                                  "level": 5, "uid": "eq-1", "teamMember": 0, "memberPos": 1})");
    qz::ui::ScreenHandOvers::apply("selectEquip.chongZhu", row);
    go("0600");
    const auto page = shown<ChongZhuPage>();
    ASSERT_TRUE(page);
    const auto forging = effect(EffectFactory::KEY_CHOUZHU);
    const auto marker = effect(EffectFactory::KEY_CHOUZHU1);
    ASSERT_TRUE(forging && marker);
    EXPECT_THAT(effectLog, IsEmpty()) << "nothing before the resources";
    marker->loaded();
    forging->loaded();
    // A log line does not name its set, so both sets are loaded first: one line after two loads
    // shows that just one of them started.
    EXPECT_THAT(effectLog, ElementsAre("start 0")) << "the marker starts once loaded; the forging effect waits";
    EXPECT_EQ(page->attrLabel(0)->text(), "1%");
    EXPECT_EQ(buttonsShown(*page), (std::vector<bool>{true, true, false, false}));

    tap(*page->stageBtn(0)); // the price icon lies over its lower half
    const std::size_t from = traces.size();
    // Stage 0 is the highest open stage of this piece, so no question comes up and the request is
    // there at once.
    tap(*page->duanZaoBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/16 {"teamMember":0,"memberPos":1,"uid":"eq-1","type":0})"));
    // The stones held change before the answer: the page reads them again.
    auto items = base::make<player::ItemBagData>();
    ASSERT_TRUE(items->fromObject(base::Json::parse(R"({"items": [{"itemid": 24000073, "quantity": 4}]})")));
    qz::ui::data::ManagerSupport::save("BagData", base::Value(items));
    // The answer repeats the fields of the request. After it the stored stage 0 goes from 1 to 3
    // percent and stage 1 holds 2 percent with an extra attribute of 30.
    answer(5, 16, R"({"teamMember": 0, "memberPos": 1, "uid": "eq-1", "type": 0})");
    run();
    EXPECT_THAT(effectLog, ElementsAre("start 0", "start 0")) << "the forging effect";
    // The forging effect is placed at the height of the equipment cell, whereas the marker goes to
    // the selected stage's picture.
    EXPECT_EQ(page->effectSp()->y(), page->equipCell()->y());
    EXPECT_EQ(page->attrLabel(0)->text(), "3%") << "the stage just forged, from the stored bag";
    EXPECT_EQ(page->attrLabel(1)->text(), "2%");
    EXPECT_TRUE(page->attrLabel2(1)->visible());
    EXPECT_EQ(page->attrLabel2(1)->text(), "30");
    EXPECT_EQ(page->stoneIcon(2)->countText()->text(), "4");
    EXPECT_EQ(page->baseAttr()->text(), " +36");
    // Stages 0 and 1 are now both open, so the third stage button is offered too.
    EXPECT_EQ(buttonsShown(*page), (std::vector<bool>{true, true, true, false})) << "the forge button hidden";
}

TEST_F(ChongZhuPageTest, DisposedWithBothEffectsLoadingAndAfterOnePlayed)
{
    {
        const auto page = openPage(kWeapon, 4, nullptr);
        ASSERT_TRUE(page);
        const auto forging = effect(EffectFactory::KEY_CHOUZHU);
        const auto marker = effect(EffectFactory::KEY_CHOUZHU1);
        ASSERT_TRUE(forging && marker);
        // Leaving disposes the page, but `page` still owns the object, so its emptied effect
        // members can be read afterwards.
        go("00");
        EXPECT_THAT(effectLog, ElementsAre("clear", "clear")) << "dispose clears both sets";
        EXPECT_FALSE(page->chongzhuEffect() || page->chongzhuEffect1());
        marker->loaded();
        forging->loaded();
        EXPECT_THAT(effectLog, ElementsAre("clear", "clear")) << "a late load starts nothing";
    }
    effectLog.clear();
    // The old page's sets have the same keys and come first in the list, so effect() would return
    // them if they stayed.
    effects.clear();
    const auto page = openPage(kWeapon, 4, entry(5, nullptr, 10, 0, 1).c_str());
    ASSERT_TRUE(page);
    // The marker is left loading on purpose. The single start in the log can then come from the
    // forging effect alone.
    effect(EffectFactory::KEY_CHOUZHU)->loaded();
    handle().sendDataToUI("chongZhuRes", base::Json::parse(R"({"uid": "eq-9"})"), 0);
    run();
    // The end of a played effect adds nothing to the log; the set is cleared later, when the page
    // is left.
    effect(EffectFactory::KEY_CHOUZHU)->end(0);
    EXPECT_THAT(effectLog, ElementsAre("start 0"));
    go("00");
    // Leaving clears both sets in either state, the one that has played and the one still loading.
    EXPECT_THAT(effectLog, ElementsAre("start 0", "clear", "clear"));
    // A load that finishes late and an answer with no data both reach a disposed page here, and
    // neither may start an effect or fail.
    effect(EffectFactory::KEY_CHOUZHU1)->loaded();
    handle().sendDataToUI("chongZhuRes", base::Value(nullptr), 0);
    run();
    EXPECT_THAT(effectLog, ElementsAre("start 0", "clear", "clear"));
}

} // namespace
} // namespace ui_test
