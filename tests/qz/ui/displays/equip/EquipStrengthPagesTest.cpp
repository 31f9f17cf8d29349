// The strengthening page "02010201" and its result page "02010202" on the interface root, over
// the real equipment manager, the content's tables and pictures, the stand-in's 5/2 and fake
// effects that end when the test says: the preview by grade and advance level, the buttons by cap
// and silver, the taps, one step and an automatic run end to end, the result page's values and
// buttons, and the guide steps 19 and 20.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/equip/EquipStrengthResultPage.h"
#include "qz/ui/displays/equip/EquipStrengthenWindow.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::data::EquipStrengthenWindowCalls;
using qz::ui::displays::equip::EquipStrengthenWindow;
using qz::ui::displays::equip::EquipStrengthResultPage;
using qz::ui::displays::guide::GuideManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

// Both buttons and the guide step send this same request, so the tests compare whole lists of
// bodies against it. Its three fields repeat what row() puts into a piece; changing uid,
// teamMember or memberPos there means changing them here too.
constexpr const char* kSent = R"(5/2 {"teamMember":0,"memberPos":1,"uid":"eq-1"})";

// A test hands a piece to a page through ScreenHandOvers, taps, then feeds a reply either through
// answer() or straight into equip().onStrengthResult(), and lets endEffect() carry the flow on.
// Nothing moves past a reply until the effect is ended by hand, which lets a test look at the
// state between the two.
class EquipStrengthPagesTest : public PkFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already use the storage folder and
        // the player data.
        PkFixture::SetUp();
        putContentTable(tmp / "storage", "ZhuangBei");
        putContentTable(tmp / "storage", "ZhuangBei_advance");
        // Both vectors are filled later, while the test runs, as effects get made; endEffect()
        // takes the newest from there.
        data_test::FakeEffects::install(effectLog, effects);
        // Level 40 and a million of silver keep cap and price out of the way. Tests about either
        // set their own values before they open a page.
        data().player->level = 40;
        data().player->yinbi = 1000000;
        // This object is static and marks an automatic run, so one left by an earlier test would
        // be seen by the next.
        EquipStrengthenWindowCalls::setAutoStrengthObj(nullptr);
    }
    void TearDown() override
    {
        closeAll();
        GuideManager::getInstance().hideGuide();
        // The factory slot is static while effectLog and effects die with the fixture, so the slot
        // is emptied before they go.
        qz::ui::data::EffectSlot::setFactory(nullptr);
        PkFixture::TearDown();
    }

    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    // An equipment row as the detail panel makes it.
    static base::Value row(std::int32_t id, std::int32_t apt, std::int32_t level, std::int32_t advance, double attr,
                           const char* attrType, std::int32_t jingLian = 0)
    {
        // The attribute stays a double, so halves such as 53.5 reach the page and the rounding can
        // be tested. The uid and position are fixed to those of kSent and reply().
        return base::Value::object({{"equip_id", id},
                                    {"name", "件"},
                                    {"level", level},
                                    {"apt", apt},
                                    {"advanceLevel", advance},
                                    {"attr", attr},
                                    {"attrType", attrType},
                                    {"jingLianLevel", jingLian},
                                    {"uid", "eq-1"},
                                    {"teamMember", 0},
                                    {"memberPos", 1}});
    }
    std::shared_ptr<EquipStrengthenWindow> strengthen(const base::Value& piece)
    {
        // The piece is handed over before the page is opened, as the page builds its labels from
        // it. A null piece is allowed and gives the page without figures. The caller checks the
        // returned pointer.
        qz::ui::ScreenHandOvers::apply("selectEquip", piece);
        go("02010201");
        return shown<EquipStrengthenWindow>();
    }
    // The result page as the manager shows it: the row before the step, the reply at `m`.
    std::shared_ptr<EquipStrengthResultPage> result(const base::Value& piece, std::int32_t m)
    {
        // Skips request, reply and effect: the record is put together here and the page opened
        // directly. The level in `piece` is the one before the step and `m` the one after, so they
        // may lie more than one apart.
        qz::ui::ScreenHandOvers::apply(
            "strengthResult",
            base::Value::object({{"selectEquip", piece},
                                 {"strengthResult", base::Value::object({{"uid", "eq-1"},
                                                                         {"itemid", piece.get("equip_id")},
                                                                         {"strength", m},
                                                                         {"teamMember", 0},
                                                                         {"memberPos", 1}})}}));
        go("02010202");
        return shown<EquipStrengthResultPage>();
    }
    // A reply of the server for eq-1 at `strength`, as it arrives.
    static std::shared_ptr<player::EquipData> reply(std::int32_t itemid, std::int32_t strength)
    {
        auto made = base::make<player::EquipData>();
        made->uid = "eq-1";
        made->itemid = itemid;
        made->strength = strength;
        made->teamMember = 0;
        made->memberPos = 1;
        return made;
    }
    // The effect playing ends.
    void endEffect()
    {
        // A failed ASSERT in a helper leaves only the helper, so the test would go on and fail at
        // its next check as well.
        ASSERT_FALSE(effects.empty());
        // A copy of the pointer, not a reference into the vector, so the effect stays valid even
        // if ending it leads to another being added.
        auto last = effects.back();
        last->loaded();
        last->end(0);
        // The work that follows the end of an effect, such as the change of page, is given its
        // turn here, so callers can check the outcome at once.
        run();
    }

    std::vector<std::string> effectLog;
    std::vector<std::shared_ptr<data_test::FakeEffects>> effects;
};

// ---- the strengthening page

TEST_F(EquipStrengthPagesTest, ThePreviewByGradeAndAdvanceLevel)
{
    struct Case {
        // More than a label: the strings "grade 1" and "grade A, advance 7" are compared in the
        // loop to pick extra checks, so rewording one here alone silently drops its check.
        const char* what;
        std::int32_t id, apt, level, advance, jingLian;
        const char* attrType;
        const char* preview;
        bool badge;
    };
    // The n in the formulas is the piece's present level, although the right side shows the next
    // one. Advance 5 at level 2 gives 120 + 2 × 12 = 144, and advance 7 at level 3 gives 168 + 3 ×
    // 18 = 222. Advance 2 ends on a half: 46 + 3 × 6.5 = 65.5, cut to 65. The refine part needs a
    // floating division: 5 / 10 × 2 × 2 adds 2, where an integer division would add nothing.
    for (const Case& c : {
             // base + n × add only, even with an advance level (no advance rows read)
             Case{"grade 1", 22010011, 1, 3, 7, 0, "attack", "390", false},
             // int(int(base + R1.baseGrow × L) + n × (add + R1.addGrow × L)), R1 = row 3 of type 1
             Case{"grade C, advance 2", 22010041, 4, 3, 2, 0, "attack", "65", false},
             // t 1, r 0: R2's baseEnd and addEnd alone (row 3 of type 1: 120, 12)
             Case{"advance 5", 22010041, 4, 2, 5, 0, "attack", "144", false},
             // a − 1 − t = 0: R1 is R2 (row 1 of type 2: 160 + 4 × 2, 16 + 1 × 2)
             Case{"grade A, advance 7", 22020021, 2, 3, 7, 0, "define", "222", false},
             // int(142 + (4 + 1) / 10 × 2 × 2): armour B refines by 2 a level
             Case{"refine 2", 22020021, 2, 4, 0, 2, "define", "144", true},
         }) {
        SCOPED_TRACE(c.what);
        // The 50 is the same for all cases and appears unchanged on the left, while the right side
        // is worked out from the tables. A preview that started from the handed attribute would
        // miss these values.
        const auto page = strengthen(row(c.id, c.apt, c.level, c.advance, 50, c.attrType, c.jingLian));
        ASSERT_TRUE(page && page->attrRight());
        EXPECT_EQ(page->attrRight()->text(), c.preview);
        EXPECT_EQ(page->attrLeft()->text(), "50");
        EXPECT_EQ(page->lvLeft()->text(), std::to_string(c.level));
        EXPECT_EQ(page->lvRight()->text(), std::to_string(c.level + 1));
        EXPECT_EQ(page->levelTxt()->text(), std::to_string(c.level));
        EXPECT_EQ(bool(page->jinglianIcon()), c.badge);
        if (std::string(c.what) == "grade 1") {
            EXPECT_TRUE(page->advanceDat().isNullish() && page->advanceDat2().isNullish());
        }
        if (std::string(c.what) == "grade A, advance 7") {
            EXPECT_FALSE(page->advanceDat().isNullish());
            // Compared as text, so equal contents are enough and the two need not be the same
            // object.
            EXPECT_EQ(base::Json::stringify(page->advanceDat()), base::Json::stringify(page->advanceDat2()));
        }
        // Leaving for another page makes each case a visit of its own.
        go("0517");
    }
}

TEST_F(EquipStrengthPagesTest, ButtonsByPriceSilverAndCap)
{
    struct Case {
        const char* what;
        std::int32_t id, apt, level, playerLevel;
        double yinbi;
        const char* price;
        bool enabled;
    };
    // The cap is three times the player's level. In the first two cases it is 120, so silver alone
    // decides; in the last two it is 12 and silver is plentiful, so the level alone decides: 11
    // may still rise, 12 may not. The label keeps the half that the silver check drops, and a
    // price is shown even at the cap.
    for (const Case& c : {
             // 3001 × 4.5 = 13504.5: the silver is checked against 13504
             Case{"silver equal to the integer part", 22010031, 3, 13, 40, 13504, "13504.5", true},
             Case{"one less", 22010031, 3, 13, 40, 13503, "13504.5", false},
             Case{"one below the cap", 22010011, 1, 11, 4, 1e6, "12600", true},
             Case{"at the cap", 22010011, 1, 12, 4, 1e6, "15000", false},
         }) {
        SCOPED_TRACE(c.what);
        // Level and silver are set before the page opens, because the buttons are checked right
        // after it is shown.
        data().player->level = c.playerLevel;
        data().player->yinbi = c.yinbi;
        const auto page = strengthen(row(c.id, c.apt, c.level, 0, 100, "attack"));
        ASSERT_TRUE(page && page->priceLabel());
        EXPECT_EQ(page->priceLabel()->text(), c.price);
        EXPECT_EQ(page->strengthBtn()->isEnabled(), c.enabled);
        EXPECT_EQ(page->autoBtn()->isEnabled(), c.enabled);
        EXPECT_TRUE(page->closeBtn()->isEnabled());
        go("0517");
    }
}

TEST_F(EquipStrengthPagesTest, StrengthenAutoAndExit)
{
    {
        const auto page = strengthen(row(22010041, 4, 3, 0, 50, "attack"));
        ASSERT_TRUE(page);
        // Marks the end of the traffic so far; bodies(from) then yields just what was sent after
        // this point.
        const std::size_t from = traces.size();
        tap(*page->strengthBtn());
        EXPECT_FALSE(page->strengthBtn()->isEnabled());
        EXPECT_TRUE(page->autoBtn()->isEnabled());
        EXPECT_THAT(bodies(from), ElementsAre(kSent));
        // A single step leaves no run object. As both buttons send the same body, this object is
        // what tells a run from a single step.
        EXPECT_TRUE(EquipStrengthenWindowCalls::autoStrengthObj().isNullish());
        tap(*page->strengthBtn());
        EXPECT_THAT(bodies(from), ElementsAre(kSent)) << "disabled for the visit";
        // No reply is delivered in this block, so the loading display is taken down by hand before
        // the page is left.
        qz::ui::common::Loading::hideLoading();
        go("0517");
    }
    {
        const auto page = strengthen(row(22010041, 4, 3, 0, 50, "attack"));
        ASSERT_TRUE(page);
        const std::size_t from = traces.size();
        tap(*page->autoBtn());
        EXPECT_FALSE(page->autoBtn()->isEnabled());
        EXPECT_THAT(bodies(from), ElementsAre(kSent));
        // The run keeps the same fields as the request body, which is what it needs to send the
        // next request for this piece.
        EXPECT_EQ(base::Json::stringify(EquipStrengthenWindowCalls::autoStrengthObj()),
                  R"({"teamMember":0,"memberPos":1,"uid":"eq-1"})");
        qz::ui::common::Loading::hideLoading();
        go("0517");
    }
    // A new visit starts without the run a lost reply left behind.
    const auto page = strengthen(row(22010041, 4, 3, 0, 50, "attack"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(EquipStrengthenWindowCalls::autoStrengthObj().isNullish());
    EXPECT_FALSE(equip().strengthResult);
    // Sets the page the close button returns to; without it the check below would depend on what
    // was set earlier.
    equip().setEquipOperateFromPage("0517");
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0517");
}

TEST_F(EquipStrengthPagesTest, WithoutAPieceOnlyTheFrameAndNothingSent)
{
    // With no piece the page still opens, but the level and attribute labels are never made, so
    // the getters return null and must not be dereferenced.
    const auto page = strengthen(nullptr);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->levelTxt());
    EXPECT_FALSE(page->attrLeft());
    EXPECT_FALSE(page->strengthBtn()->visible());
    EXPECT_FALSE(page->autoBtn()->visible());
    ASSERT_TRUE(page->closeBtn()->visible());
    // A refresh has to cope with the missing labels too; the call is here to show that it returns.
    page->refreshData();
    const std::size_t from = traces.size();
    tap(*page->strengthBtn()); // where it would stand: hidden, it takes no tap
    EXPECT_THAT(bodies(from), IsEmpty());
    // Its handler reached without a touch has no piece to send either.
    page->strengthBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
    EXPECT_THAT(bodies(from), IsEmpty());
    equip().setEquipOperateFromPage("0517");
    // Exit does not depend on a piece, so the player can still leave this page.
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "0517");
}

// ---- the road of a strengthening

TEST_F(EquipStrengthPagesTest, OneStepEndsOnTheResultPage)
{
    const auto page = strengthen(row(22010041, 4, 4, 0, 53.5, "attack"));
    ASSERT_TRUE(page);
    tap(*page->strengthBtn());
    answer(5, 2, R"({"teamMember":0,"memberPos":1,"uid":"eq-1"})");
    run();
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    endEffect();
    EXPECT_EQ(root().nowPageIndex(), "02010202");
    const auto shownResult = shown<EquipStrengthResultPage>();
    ASSERT_TRUE(shownResult && shownResult->resultPanel().lvLeft);
    EXPECT_EQ(shownResult->resultPanel().lvLeft->text(), "4");
    EXPECT_EQ(shownResult->resultPanel().lvRight->text(), "6") << "the stand-in's answer";
    // g = 4.5 + 1 × 0: after = int(53.5 + 2 × 4.5), next = int(62 + 4.5)
    EXPECT_EQ(shownResult->resultPanel().attrRight->text(), "62");
    // The next value starts from the 62 already cut to an integer: 62 + 4.5 = 66.5 gives 66.
    // Starting from the uncut 62.5 would give 67.
    EXPECT_EQ(shownResult->previewPanel().attrRight->text(), "66");
}

TEST_F(EquipStrengthPagesTest, AnAutomaticRunRefreshesThePageAndEndsOnTheResultPageAtTheCap)
{
    data().player->level = 2; // cap 6
    const auto page = strengthen(row(22010041, 4, 3, 0, 53.5, "attack"));
    ASSERT_TRUE(page);
    std::size_t from = traces.size();
    tap(*page->autoBtn());
    EXPECT_THAT(bodies(from), ElementsAre(kSent));

    // Step 1: 3 → 4; the next request goes after the effect, the page stays, refreshed.
    equip().onStrengthResult(reply(22010041, 4));
    // The mark is taken after the reply and before the effect ends, so a request sent as soon as
    // the reply came would fall outside it and fail the check below.
    from = traces.size();
    endEffect();
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
    EXPECT_EQ(root().nowPageIndex(), "02010201");
    EXPECT_EQ(page->lvLeft()->text(), "3") << "selectEquip trails the newest reply by one step";

    // Step 2: 4 → 5; the first reply is now applied to selectEquip.
    equip().onStrengthResult(reply(22010041, 5));
    from = traces.size();
    endEffect();
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
    EXPECT_EQ(page->lvLeft()->text(), "4");
    EXPECT_EQ(page->lvRight()->text(), "5");
    EXPECT_EQ(page->priceLabel()->text(), "1350") << "450 × 3";

    // Step 3 reaches the cap: the run ends on the result page.
    equip().onStrengthResult(reply(22010041, 6));
    // The run is dropped as soon as the reply reaches the cap, before the effect has ended; that
    // is why ending the effect then sends nothing and opens the result page.
    EXPECT_TRUE(EquipStrengthenWindowCalls::autoStrengthObj().isNullish());
    from = traces.size();
    endEffect();
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_EQ(root().nowPageIndex(), "02010202");
    const auto last = shown<EquipStrengthResultPage>();
    ASSERT_TRUE(last);
    // The left side is 5, not the 3 the run started from: the result page shows the last step
    // alone.
    EXPECT_EQ(last->resultPanel().lvLeft->text(), "5");
    EXPECT_EQ(last->resultPanel().lvRight->text(), "6");
    EXPECT_FALSE(last->strengthBtn()->isEnabled());
    EXPECT_FALSE(last->autoBtn()->isEnabled());
}

TEST_F(EquipStrengthPagesTest, AnAutomaticRunEndsShortOfSilver)
{
    // 1500 covers the 1350 asked at level 4 but not the 1800 asked at level 5. The reply with 4
    // therefore keeps the run going and the reply with 5 ends it, with the level cap of 120 far
    // away.
    data().player->yinbi = 1500; // the price from 4 is 450 × 3, from 5 600 × 3
    const auto page = strengthen(row(22010041, 4, 3, 0, 53.5, "attack"));
    ASSERT_TRUE(page);
    tap(*page->autoBtn());
    equip().onStrengthResult(reply(22010041, 4));
    endEffect();
    // Still the strengthening page: while a run goes on, the end of an effect refreshes the page
    // instead of changing it.
    EXPECT_EQ(root().nowPageIndex(), "02010201");
    equip().onStrengthResult(reply(22010041, 5));
    EXPECT_TRUE(EquipStrengthenWindowCalls::autoStrengthObj().isNullish());
    endEffect();
    EXPECT_EQ(root().nowPageIndex(), "02010202");
}

// ---- the result page

TEST_F(EquipStrengthPagesTest, TheResultPageShowsTheStepAndTheNextOne)
{
    // g = 4.5 + 1 × 2 (row 3 of type 1 at advance 2)
    const auto page = result(row(22010041, 4, 3, 2, 60, "attack"), 5);
    // The piece went from 3 to 5, so the gain is counted twice: 60 + 2 × 6.5 = 73.
    ASSERT_TRUE(page && page->resultPanel().attrLeft);
    EXPECT_EQ(page->resultPanel().attrLeft->text(), "60");
    EXPECT_EQ(page->resultPanel().attrRight->text(), "73") << "int(60 + 2 × 6.5)";
    EXPECT_EQ(page->resultPanel().lvLeft->text(), "3");
    EXPECT_EQ(page->resultPanel().lvRight->text(), "5");
    EXPECT_EQ(page->previewPanel().attrLeft->text(), "73");
    // One more level from 73: 73 + 6.5 = 79.5, cut to 79.
    EXPECT_EQ(page->previewPanel().attrRight->text(), "79");
    EXPECT_EQ(page->previewPanel().lvLeft->text(), "5");
    EXPECT_EQ(page->previewPanel().lvRight->text(), "6");
    // The page's own level and attribute labels take the values after the step, the same as the
    // left side of the preview.
    EXPECT_EQ(page->levelTxt()->text(), "5");
    EXPECT_EQ(page->attrLabel()->text(), "73");
    EXPECT_EQ(page->priceLabel()->text(), "1800") << "600 × 3 from level 5";
    EXPECT_TRUE(page->strengthListening());
}

TEST_F(EquipStrengthPagesTest, TheResultPageButtons)
{
    struct Case {
        const char* what;
        std::int32_t n, m, playerLevel;
        double yinbi;
        bool listening;
    };
    // Here n is the level before the step and m the one after, and the checks go by m. From level
    // 5 the cost is 600 × 3 = 1800, so 1799 is one short. At player level 2 the cap is 6: m has
    // reached it although n = 4 has not, and both buttons are off.
    for (const Case& c : {
             Case{"silver equal to the cost", 3, 5, 40, 1800, true},
             Case{"one less", 3, 5, 40, 1799, false},
             Case{"m at the cap, n below", 4, 6, 2, 1e6, false},
         }) {
        SCOPED_TRACE(c.what);
        data().player->level = c.playerLevel;
        data().player->yinbi = c.yinbi;
        const auto page = result(row(22010041, 4, c.n, 0, 60, "attack"), c.m);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->strengthListening(), c.listening);
        EXPECT_EQ(page->strengthBtn()->isEnabled(), c.listening);
        EXPECT_EQ(page->autoBtn()->isEnabled(), c.listening);
        go("0517");
    }
}

TEST_F(EquipStrengthPagesTest, NoStepWithoutAResult)
{
    // The inner strengthResult is left out of the record. The page then takes the level after the
    // step to be the level before it, so zero steps are added and the attribute stays 60.
    qz::ui::ScreenHandOvers::apply("strengthResult",
                                   base::Value::object({{"selectEquip", row(22010041, 4, 3, 0, 60, "attack")}}));
    go("02010202");
    const auto page = shown<EquipStrengthResultPage>();
    ASSERT_TRUE(page && page->resultPanel().lvRight);
    EXPECT_EQ(page->resultPanel().lvRight->text(), "3");
    EXPECT_EQ(page->resultPanel().attrRight->text(), "60");
}

TEST_F(EquipStrengthPagesTest, StrengthenAgainOnceUntilTheReplyAndAutoDisabledAfterARunFromHere)
{
    const auto page = result(row(22010041, 4, 3, 0, 60, "attack"), 4);
    ASSERT_TRUE(page);
    std::size_t from = traces.size();
    // Two taps in a row with no reply between them. Unlike the strengthening page, which disables
    // its button, this page blocks the second one by no longer listening, so isEnabled() alone
    // does not tell whether a press will send.
    tap(*page->strengthBtn());
    tap(*page->strengthBtn());
    EXPECT_THAT(bodies(from), ElementsAre(kSent)) << "the second press before the reply sends nothing";
    EXPECT_TRUE(page->strengthBtn()->isEnabled()) << "it keeps its look";

    equip().onStrengthResult(reply(22010041, 5));
    // The end of the effect refreshes the page for the new level and makes the button listen
    // again; the reply alone is not what this test relies on.
    endEffect();
    EXPECT_TRUE(page->strengthListening()) << "listening again after the refresh";

    from = traces.size();
    tap(*page->autoBtn());
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
    EXPECT_FALSE(page->autoBtn()->isEnabled());
    // Level 6 is far below the cap of 120 and the silver suffices, so this reply does not end the
    // run.
    equip().onStrengthResult(reply(22010041, 6));
    from = traces.size();
    endEffect(); // the run goes on: the next request, this page refreshed
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
    EXPECT_FALSE(EquipStrengthenWindowCalls::autoStrengthObj().isNullish());
    EXPECT_FALSE(page->autoBtn()->isEnabled()) << "disabled for the visit";
    EXPECT_TRUE(page->strengthListening());
    from = traces.size();
    // The single-step button works even while the run is still set, since the refresh made it
    // listen again.
    tap(*page->strengthBtn());
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
}

// ---- guide steps

TEST_F(EquipStrengthPagesTest, GuideStepNineteenStrengthensAndTwentyGoesHome)
{
    auto& guide = GuideManager::getInstance();
    // The guide is a singleton shared between tests, so its state is set up here and steps 0 to 18
    // are then finished in order, which makes 19 the step due when the page opens.
    guide.onUserData();
    for (std::int32_t step = 0; step < 19; ++step) guide.finishOneGuide(step);
    const auto page = strengthen(row(22010041, 4, 3, 0, 50, "attack"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 19);
    const auto b = page->strengthBtn()->getBounds(stage.get());
    // The mark sits at the button's middle, moved left by 10 units times the interface scale; the
    // tolerance of 1 allows for rounding.
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2 - 10 * qz::common::Constants::uiScale(), 1);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    std::size_t from = traces.size();
    // Finishing the step sends the request by itself; the button is not tapped in this test.
    guide.finishOneGuide(19);
    EXPECT_THAT(bodies(from), ElementsAre(kSent));
    qz::ui::common::Loading::hideLoading();

    // The request above stays unanswered, so the result page is opened by hand with a step from 3
    // to 4. Opening it brings up step 20.
    const auto after = result(row(22010041, 4, 3, 0, 50, "attack"), 4);
    ASSERT_TRUE(after && guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 20);
    guide.finishOneGuide(20);
    // The change of page is checked only after the pending work has run.
    run();
    EXPECT_EQ(root().nowPageIndex(), "01");
}

} // namespace
} // namespace ui_test
