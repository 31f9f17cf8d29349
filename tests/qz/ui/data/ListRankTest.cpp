// The filter pop-up over the data centre's five list settings, tapped as the player does: it shows
// and writes the setting of its own kind and re-delivers only that kind's stored record.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/displays/pop/RankPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::ListRank;
using qz::ui::displays::pop::RankPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the filter pop-up for one list kind, taps its switches and buttons through a touch
// processor, then compares the saved setting and the ordered log with what that kind should give.
// Where a test checks deliveries, it calls mark() just before the deciding tap, because log()
// returns only what came after the last mark. Settings are read back through ListRank::of(kind),
// and the tests rely on each kind starting with apts "1111" and up_down false.
class ListRankTest : public ManagerTest {
protected:
    // The table must be written before start() reads it, and the records can be saved only once
    // start() has set up the game handle. Each record is a text naming its key, so a logged
    // delivery shows which one was sent.
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_rank_select");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        for (const char* key : {"RoleBagData", "EquipBagData", "SkillBagData"}) {
            data()->saveClintData(key, std::string(key) + " record");
        }
        watch({"RoleBagData", "EquipBagData", "SkillBagData"});
        processor = base::make<engine::core::TouchProcessor>(stage);
        mark();
    }
    void TearDown() override
    {
        processor->dispose();
        ManagerTest::TearDown();
    }

    // The pop-up of that kind, made by name as the pickers open it, and built.
    std::shared_ptr<RankPopWindow> open(const base::Value& kind)
    {
        // The kind travels as the single entry of the argument array. The cast gives null if the
        // name makes another class.
        const auto pop = std::dynamic_pointer_cast<RankPopWindow>(
            qz::ui::data::Screens::popUp("RankPopWindow", base::Value::array({kind})));
        settle();
        frame();
        return pop;
    }
    static bool isOpen(const std::shared_ptr<RankPopWindow>& pop)
    {
        return qz::ui::common::QZPopUpManager::isPopUp(pop.get());
    }
    // A still tap on the middle of the part.
    void tap(const engine::display::DisplayObject& part)
    {
        // Taken in the stage's space, because the processor works on stage points: x 100 with
        // width 40 gives 120.
        const auto bounds = part.getBounds(stage.get());
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, x, y);
            processor->advanceTime(1.0 / 60);
            frame();
        }
    }
    static std::vector<bool> ticks(const RankPopWindow& pop)
    {
        std::vector<bool> out;
        for (const auto& box : pop.midChecks()) out.push_back(box->selected());
        return out;
    }
    static std::vector<std::string> kindLabels(const RankPopWindow& pop)
    {
        const auto atlas = pop.getAtlas("ui_rank_select");
        std::vector<std::string> out;
        for (const auto& box : pop.leftChecks()) {
            // The region name tells the normal label picture from its _disabled one.
            out.push_back(regionOf(box->label().get(), atlas) + (box->selected() ? " ticked" : ""));
        }
        return out;
    }

    // Hides the base fixture's field of the same name, so the base TearDown does not dispose this
    // one and the TearDown here must. The base's tapAt and tapOn would make a second processor on
    // the same stage.
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(ListRankTest, UntickingEveryAptitudeStoresZerosAndRedeliversTheKindsRecordAtOnce)
{
    const auto pop = open(4);
    ASSERT_TRUE(pop && pop->okButton());
    EXPECT_EQ(pop->titleField()->text(), "筛选条件设置");
    EXPECT_EQ(pop->width(), 640);
    EXPECT_THAT(ticks(*pop), ElementsAre(true, true, true, true));
    for (const auto& box : pop->midChecks()) tap(*box->box());
    EXPECT_THAT(ticks(*pop), ElementsAre(false, false, false, false));
    tap(*pop->rightRadios()[1]->point());
    // Marked after the edits, so the log holds only what the confirm button causes.
    mark();
    tap(*pop->okButton());

    EXPECT_THAT(log(), ElementsAre("setData SkillBagData \"SkillBagData record\"")) << "delivered within the tap";
    EXPECT_EQ(ListRank::of(4)->apts, "0000");
    EXPECT_TRUE(ListRank::of(4)->up_down);
    // The other four kinds must still have their defaults; a setting shared between kinds would
    // fail here.
    for (std::size_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(ListRank::of(kind)->apts, "1111") << kind;
        EXPECT_FALSE(ListRank::of(kind)->up_down) << kind;
    }
    EXPECT_FALSE(isOpen(pop));
}

TEST_F(ListRankTest, EachKindKeepsItsOwnSettingAndRedeliversItsOwnKey)
{
    // Kinds 1, 2 and 3 all deliver EquipBagData, so the key cannot tell them apart. Each unticks a
    // different switch instead: switch 2 clears the third digit and gives "1101".
    const struct {
        std::int32_t kind;
        int untick; // the aptitude switch unticked
        const char* key;
        const char* apts;
    } cases[] = {{0, 0, "RoleBagData", "0111"},
                 {1, 1, "EquipBagData", "1011"},
                 {2, 2, "EquipBagData", "1101"},
                 {3, 3, "EquipBagData", "1110"},
                 {4, 0, "SkillBagData", "0111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto pop = open(c.kind);
        tap(*pop->midChecks()[c.untick]->box());
        mark();
        tap(*pop->okButton());
        EXPECT_THAT(log(), ElementsAre("setData " + std::string(c.key) + " \"" + c.key + " record\""));
    }
    // Checked after all five confirms, so a later save that overwrote an earlier kind would show.
    for (const auto& c : cases) EXPECT_EQ(ListRank::of(c.kind)->apts, c.apts) << c.kind;

    // Opened again, each shows what was saved for it.
    const auto again = open(2);
    // Kind 2 was saved as "1101", so only the third switch comes back unticked. Its order was not
    // touched, so the first option is still chosen.
    EXPECT_THAT(ticks(*again), ElementsAre(true, true, false, true));
    EXPECT_TRUE(again->rightRadios()[0]->selected());
    EXPECT_FALSE(again->rightRadios()[1]->selected());
}

TEST_F(ListRankTest, OnlyTheKindsOwnBoxIsLiveAndNoneTakesATouch)
{
    const auto pop = open(1);
    // The labels come in kind order, so kind 1 is the second.
    EXPECT_THAT(kindLabels(*pop), ElementsAre("lb_disciple_disabled", "lb_weapon ticked", "lb_clothes_disabled",
                                              "lb_fu_disabled", "lb_skill_disabled"));
    // This includes the ticked box: the kind is fixed by the argument given at opening.
    for (const auto& box : pop->leftChecks()) EXPECT_FALSE(box->touchable());
    std::vector<std::string> aptitudes;
    const auto atlas = pop->getAtlas("ui_rank_select");
    for (const auto& box : pop->midChecks()) aptitudes.push_back(regionOf(box->label().get(), atlas));
    EXPECT_THAT(aptitudes, ElementsAre("lb_1", "lb_2", "lb_3", "lb_4"));
    EXPECT_EQ(regionOf(pop->rightRadios()[0]->label().get(), atlas), "lb_rank_down");
    EXPECT_EQ(regionOf(pop->rightRadios()[1]->label().get(), atlas), "lb_rank_up");
}

TEST_F(ListRankTest, TheOrderOptionsExcludeEachOther)
{
    const auto pop = open(3);
    const auto& radios = pop->rightRadios();
    const auto chosen = [&] { return std::vector<bool>{radios[0]->selected(), radios[1]->selected()}; };
    EXPECT_THAT(chosen(), ElementsAre(true, false)) << "\"down\" while up_down is false";
    tap(*radios[1]->point());
    EXPECT_THAT(chosen(), ElementsAre(false, true));
    tap(*radios[1]->point());
    EXPECT_THAT(chosen(), ElementsAre(false, true)) << "the chosen one stays chosen";
    tap(*radios[0]->point());
    EXPECT_THAT(chosen(), ElementsAre(true, false));
}

TEST_F(ListRankTest, TheCloseButtonSavesNothing)
{
    const auto pop = open(1);
    // A grade and the order are both changed first, so that closing has edits to discard.
    tap(*pop->midChecks()[0]->box());
    tap(*pop->rightRadios()[1]->point());
    mark();
    tap(*pop->closeButton());
    EXPECT_FALSE(isOpen(pop));
    EXPECT_THAT(log(), IsEmpty());
    EXPECT_EQ(ListRank::of(1)->apts, "1111");
    EXPECT_FALSE(ListRank::of(1)->up_down);
}

TEST_F(ListRankTest, AKindOutsideTheFiveShowsEveryKindDisabledAndItsConfirmOnlyCloses)
{
    // The equipment picker's slot is -1 until one is chosen.
    for (const base::Value& kind : {base::Value(-1), base::Value(5), base::Value()}) {
        SCOPED_TRACE(base::Json::stringify(kind).value_or("undefined"));
        const auto pop = open(kind);
        ASSERT_TRUE(pop && pop->okButton());
        EXPECT_THAT(kindLabels(*pop), ElementsAre("lb_disciple_disabled", "lb_weapon_disabled", "lb_clothes_disabled",
                                                  "lb_fu_disabled", "lb_skill_disabled"));
        // Makes an edit that the confirm could wrongly save; the loop after the cases checks that
        // no kind received it.
        tap(*pop->midChecks()[0]->box());
        mark();
        tap(*pop->okButton());
        EXPECT_FALSE(isOpen(pop));
        EXPECT_THAT(log(), IsEmpty());
        EXPECT_TRUE(traced("RankPopWindow: no list kind"));
    }
    for (std::size_t kind = 0; kind < 5; ++kind) EXPECT_EQ(ListRank::of(kind)->apts, "1111") << kind;
}

TEST_F(ListRankTest, TheDefaultsKeepEveryGradeAndTheBuildersDirection)
{
    const auto rank = ListRank::of(1);
    // The digit for a grade sits at index grade - 1, so "1111" keeps grades 1 to 4.
    for (std::int32_t grade = 1; grade <= 4; ++grade) EXPECT_TRUE(ListRank::keeps(rank.get(), true, grade));
    for (const bool descending : {false, true}) {
        // With up_down false, the direction passed in comes back as it was, whichever it is.
        EXPECT_EQ(ListRank::descending(rank.get(), true, descending), descending);
    }
    // The digits are read at each call, so the change counts at once: grade 3 now meets the 0 at
    // index 2 and is dropped.
    rank->apts = "0000";
    for (std::int32_t grade = 1; grade <= 4; ++grade) EXPECT_FALSE(ListRank::keeps(rank.get(), true, grade));
}

} // namespace
} // namespace ui_test
