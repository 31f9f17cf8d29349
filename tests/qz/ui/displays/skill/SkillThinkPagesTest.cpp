// The comprehension page "02010301", its material picker "02010302" and the result page "02010303"
// on the interface root over the real data managers, the content's "Skill" rows and the stand-in's
// answers: the limit and material tables alone, a fresh page, the picker's hand-over before the
// atlas is in, the automatic selection (its filter, order and stop at the limit, no bag, nothing
// left), the comprehend request and the stand-in's answer rebuilding the page, the picker's rows,
// order, marks, confirm and icon, and the result page's columns, stamp, buttons and leaving.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/skill/SkillThinkPage.h"
#include "qz/ui/displays/skill/SkillThinkResultPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

namespace think = qz::ui::displays::skill::think;
using qz::common::Constants;
using qz::ui::displays::skill::SkillThinkPage;
using qz::ui::displays::skill::SkillThinkResultPage;
using qz::ui::displays::skill::SkillThinkSelectPage;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

TEST(SkillThinkTables, LimitAndMaterialValue)
{
    // Expected thresholds by level and apt. Levels 0 and 16 both lie outside the table and give 0,
    // which callers must treat as no threshold; apt 7 at level 1 still gives 1, so apt is not cut
    // off the way it is for materials below.
    struct Limit {
        std::int64_t level, apt;
        std::uint32_t limit;
    };
    for (const Limit& c : {Limit{6, 1, 640}, Limit{8, 4, 512}, Limit{3, 2, 8}, Limit{5, 3, 16}, Limit{15, 1, 655360},
                           Limit{16, 1, 0}, Limit{0, 2, 0}, Limit{1, 7, 1}})
        EXPECT_EQ(think::limit(c.level, c.apt), c.limit) << "level " << c.level << " apt " << c.apt;
    // What one material is worth: a figure for its level and apt with its own exp added on top, so
    // level 6, apt 2 with exp 5 gives 64 + 5 = 69.
    struct Material {
        std::int64_t level, apt, exp;
        std::uint32_t value;
    };
    // Level 16 still counts as a material although limit() has already ended at 15. With apt 0 or
    // 5, or level 0 or 17, the result is 0 and the exp is dropped too: exp 7 at apt 5 adds
    // nothing.
    for (const Material& c :
         {Material{6, 2, 5, 69}, Material{2, 3, 1, 3}, Material{1, 1, 0, 10}, Material{16, 4, 0, 130784},
          Material{1, 5, 7, 0}, Material{1, 0, 7, 0}, Material{17, 3, 1, 0}, Material{0, 2, 1, 0}})
        EXPECT_EQ(think::materialValue(c.level, c.apt, c.exp), c.value)
            << "level " << c.level << " apt " << c.apt << " exp " << c.exp;
}

// A bag skill: {uid, itemid, level, exp, teamMember, tuoBen} as the server sends it.
std::string skill(const char* uid, int itemid, int level, int exp = 0, int teamMember = -1, bool sealed = false)
{
    // The uid is pasted in unescaped, so it must not hold quotes or backslashes. The defaults
    // describe a skill that the automatic selection may take: teamMember -1 means nobody wears it
    // and an empty tuoBen means it has no seal.
    return std::string(R"({"uid": ")") + uid + R"(", "itemid": )" + std::to_string(itemid) + R"(, "level": )" +
           std::to_string(level) + R"(, "exp": )" + std::to_string(exp) +
           R"(, "quantity": 1, "shenjia": 60, "memberPos": 1, "teamMember": )" + std::to_string(teamMember) +
           R"(, "tuoBen": )" + (sealed ? R"([{"pos": 1, "id": 7}])" : "[]") + "}";
}

// Each test puts a target row, and often a bag, into the shared data managers first and then
// navigates, because the pages pick up their subject from there. The static helpers reduce a page
// to plain strings, so one matcher can check contents and order together.
class SkillThinkPagesTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        for (const char* atlas : {"ui_skill_canwu", "ui_selectlist", "ui_infopanel"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Skill", "TuoBen"}) putContentTable(tmp / "storage", table);
        // DatTool keeps tables it has already read, so without this the tables just written to
        // storage could be passed over for ones cached by an earlier test.
        qz::common::dat::DatTool::clearCaches();
        // The page code that the close button leads back to; tests that check leaving overwrite it
        // with "02".
        skills().thinkFromPage = "0103";
    }
    void TearDown() override
    {
        // Pop-ups are closed while the fixture still stands, hence before the base class's own
        // TearDown.
        closeAll();
        PkFixture::TearDown();
    }
    static qz::ui::data::SkillDataManager& skills() { return *qz::ui::data::manager<qz::ui::data::SkillDataManager>(); }
    template <class T>
    static std::shared_ptr<T> shown()
    {
        // Searches the page board by type and returns the first match, or null when no such page
        // is there, so callers assert the result before using it.
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<T>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    static void storeBag(const std::vector<std::string>& entries)
    {
        // Replaces the whole stored bag rather than adding to it. Entries are joined with commas,
        // and an empty vector gives a bag with an empty skills list, which is not the same as
        // having no bag at all.
        std::string json = R"({"skills": [)";
        for (std::size_t i = 0; i < entries.size(); ++i) json += (i ? ", " : "") + entries[i];
        auto bag = base::make<qz::net::data::player::SkillBagData>();
        bag->fromObject(base::Json::parse(json + "]}"));
        data().saveClintData("SkillBagData", base::Value(bag));
    }
    // The target row (the skill rows' shape) with `json`'s fields over it.
    static void target(const char* json = "{}")
    {
        base::Value row = base::Json::parse(R"({"skill_id": 21010003, "name": "断水", "apt": 3, "level": 3, "exp": 1,
            "skillType": "qiang", "skillTypeName": "单体攻击", "attr": 105, "uid": "sk-think", "teamMember": -1,
            "memberPos": 0})");
        // Only the fields named in json are replaced: {"exp": 0} leaves level 3 and apt 3 as they
        // are, and with them the limit of 4.
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { row.set(k, v); });
        skills().selectThinkSkill = row;
        // Clears a result left by an earlier comprehension, as the manager is shared and would
        // carry it into the next page.
        skills().thinkResultSkill = nullptr;
    }
    std::shared_ptr<SkillThinkPage> think(const char* json = "{}")
    {
        target(json);
        // When the page is already showing, it is left for "02" first, so that going to it again
        // opens it anew with the row just stored.
        if (root().nowPageIndex() == "02010301") go("02");
        go("02010301");
        return shown<SkillThinkPage>();
    }
    std::shared_ptr<SkillThinkSelectPage> picker()
    {
        go("02010302");
        return shown<SkillThinkSelectPage>();
    }
    static std::vector<std::string> bar(const SkillThinkPage& page)
    {
        // Gives the gathered share, the previewed share and the caption. Shares go through
        // std::to_string, so both sides of a comparison are rounded to six decimals; a bar without
        // a text field gives an empty caption.
        const auto& b = *page.expBar();
        return {std::to_string(b.value()), std::to_string(b.preValue()), b.textField() ? b.textField()->text() : ""};
    }
    // The uids of the selection's rows, "+" for the marker.
    static std::vector<std::string> selection(const SkillThinkPage& page)
    {
        std::vector<std::string> out;
        // The add slot is a QZButton stored among the data rows, so it is told apart by its type
        // before any uid is read.
        for (const auto& e : page.skills().elements())
            out.push_back(e.asObject<qz::ui::components::QZButton>() ? "+" : e.get("uid").toString());
        return out;
    }
    static std::vector<std::string> listed(const SkillThinkSelectPage& page, const char* field = "uid")
    {
        std::vector<std::string> out;
        for (const auto& row : page.cells()) out.push_back(row->data().get(field).toString());
        return out;
    }
};

TEST_F(SkillThinkPagesTest, AFreshPageShowsTheTargetItsBarAndOneAddSlot)
{
    const auto page = think(R"({"skill_id": 21010002, "name": "雷鸣", "apt": 2, "level": 3, "exp": 1})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->limitValue(), 8U);
    // Exp 1 of 8 gives 0.125. With nothing selected the preview is 0, not a repeat of the gathered
    // share.
    EXPECT_THAT(bar(*page), ElementsAre(std::to_string(0.125), std::to_string(0.0), "1/8"));
    EXPECT_FALSE(page->thinkBtn()->isEnabled());
    EXPECT_EQ(page->nameTxt()->text(), "雷鸣");
    EXPECT_EQ(page->levelLabel()->text(), "3级");
    EXPECT_FALSE(page->attrLabel2()) << "no second effect";
    EXPECT_FALSE(page->txtNeed()) << "the description, not the cost row";
    ASSERT_TRUE(page->listSkill()->dataProvider());
    EXPECT_EQ(page->listSkill()->dataProvider()->length(), 1);
    EXPECT_THAT(selection(*page), ElementsAre("+"));

    // The default row has exp 1, yet at level 16 the caption is "0/0" and both shares are 0: a
    // limit of 0 must neither be divided by nor let the exp show through.
    const auto dual = think(R"({"skillDualType": "hp+", "dualAttr": 40, "skillDualTypeName": "%", "level": 16})");
    ASSERT_TRUE(dual->attrLabel2());
    EXPECT_EQ(dual->attrLabel2()->text(), "40%");
    EXPECT_EQ(dual->limitValue(), 0U) << "no threshold past level 15";
    EXPECT_THAT(bar(*dual), ElementsAre(std::to_string(0.0), std::to_string(0.0), "0/0"));
}

TEST_F(SkillThinkPagesTest, ThePickersHandOverIsCountedBeforeTheBuildAndShownByIt)
{
    // The Part's example: level 3, apt 2, exp 1; one material of level 2, apt 3, exp 1.
    storeBag({skill("sk-t", 21010002, 3, 1), skill("m", 21030003, 2, 1)});
    // The target's uid is also in the bag, which shows that the picker leaves out the very skill
    // being raised.
    target(R"({"skill_id": 21010002, "apt": 2, "uid": "sk-t"})");
    const auto pick = picker();
    ASSERT_TRUE(pick);
    ASSERT_THAT(listed(*pick), ElementsAre("m"));
    tap(*pick->cells()[0]->bg());
    EXPECT_EQ(pick->countTxt()->text(), "1");
    // The fresh page's atlas is still loading when the rows arrive.
    tap(*pick->okBtn());
    const auto page = shown<SkillThinkPage>();
    ASSERT_TRUE(page);
    EXPECT_THAT(selection(*page), ElementsAre("+", "m"));
    // The material is worth 2 + 1 = 3, so 1 + 3 = 4 of 8 gives a preview of 0.5, while the
    // gathered share stays at 0.125 until the server answers.
    EXPECT_THAT(bar(*page), ElementsAre(std::to_string(0.125), std::to_string(0.5), "4/8"));
    EXPECT_TRUE(page->thinkBtn()->isEnabled());
    EXPECT_TRUE(page->txtNeed()) << "built with a selection: the cost row";
    EXPECT_EQ(page->txtNeed()->text(), "0");
    EXPECT_EQ(page->listSkill()->dataProvider()->length(), 2);

    page->setData("Skill_ProbData", base::Value(base::make<qz::net::data::player::ProbData>()));
    EXPECT_FALSE(page->btnAuto()->visible());
}

TEST_F(SkillThinkPagesTest, TheAutomaticSelectionFiltersOrdersAndStopsAtTheLimit)
{
    // Target level 3, apt 3, exp 0: limit 4.
    const auto page = think(R"({"exp": 0})");
    // Remembers how many messages were traced so far, so that bodies(from) covers only what the
    // next tap sends.
    std::size_t from = traces.size();
    tap(*page->btnAuto());
    EXPECT_THAT(bodies(from), ElementsAre("6/1 {}")) << "no bag: only asked for";
    EXPECT_THAT(selection(*page), ElementsAre("+"));

    // The first five entries must each be passed over: the target itself, a skill of apt 1, one
    // excluded by its kind, a worn one and a sealed one. The m rows are stored in reverse, so the
    // expected order can only come from sorting.
    storeBag({skill("sk-think", 21010003, 3), skill("a1", 21050001, 1), skill("attr", 21030004, 1),
              skill("worn", 21050006, 1, 0, 0), skill("sealed", 21050004, 1, 0, -1, true), skill("m4", 21050009, 3),
              skill("m3", 21030003, 2), skill("m2", 21050003, 1), skill("m1", 21010004, 1)});
    from = traces.size();
    tap(*page->btnAuto());
    EXPECT_THAT(bodies(from), ElementsAre());
    // Rows run by level and, within a level, from the highest apt number down. m1 and m2 together
    // give 3, still under 4, so m3 is added and brings 5; the limit is then reached and m4 stays
    // out.
    EXPECT_THAT(selection(*page), ElementsAre("+", "m1", "m2", "m3")) << "(1, 4), (1, 2), (2, 3); m4 past the limit";
    EXPECT_THAT(bar(*page), ElementsAre(std::to_string(0.0), std::to_string(1.0), "5/4"))
        << "the preview is 1.25, drawn full";
    EXPECT_TRUE(page->thinkBtn()->isEnabled());

    // By hand every row counts, far past the limit.
    const auto rows = skills().getSkillLevelUpListData(
        std::string("sk-think"), data().getDataByType("SkillBagData").asObject<qz::net::data::player::SkillBagData>(),
        0, true);
    base::Value byHand = base::Value::array();
    // Keeps the four rows whose uid starts with m and drops the others, including a1, attr and
    // worn.
    for (const auto& row : rows->data().elements()) {
        if (row.get("uid").toString().rfind('m', 0) == 0) byHand.push(row);
    }
    page->setSelectSkills(byHand);
    EXPECT_EQ(page->skills().length(), 5U);
    // m4 adds 4 to the earlier 5. A selection made by hand is not cut at the limit, and the
    // caption shows the true sum even though the bar itself is full.
    EXPECT_EQ(bar(*page)[2], "9/4");

    // None of these three may be taken automatically, so the tap shows a notice and must leave the
    // earlier selection of four rows and the add slot alone.
    storeBag({skill("a1", 21050001, 1), skill("attr", 21030004, 1), skill("worn", 21050006, 1, 0, 0)});
    tap(*page->btnAuto());
    EXPECT_TRUE(noticeShown(SkillThinkPage::NO_MATERIAL));
    EXPECT_EQ(page->skills().length(), 5U) << "the selection unchanged";
}

TEST_F(SkillThinkPagesTest, ComprehendSendsTheRowsAndTheAnswerRebuildsThePage)
{
    storeBag({skill("sk-think", 21010003, 3, 1), skill("m1", 21010004, 1), skill("m2", 21050003, 1)});
    target();
    auto pick = picker();
    // Confirming with no row marked still hands over a selection, an empty one. That enables the
    // button, unlike on a fresh page, and the request goes out with an empty consumes list.
    tap(*pick->okBtn());
    auto page = shown<SkillThinkPage>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->thinkBtn()->isEnabled()) << "confirmed empty";
    std::size_t from = traces.size();
    // The touch is sent in two steps without run(), so that the loading cover can be checked
    // before the request is delivered.
    touch(*page->thinkBtn(), "began");
    touch(*page->thinkBtn(), "ended");
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(6/22 {"teamMember":-1,"memberPos":0,"uid":"sk-think","consumes":[]})"));
    // This request gets no answer here, so the cover is taken down by hand before the next taps.
    qz::ui::common::Loading::hideLoading();

    tap(*page->btnAuto());
    from = traces.size();
    tap(*page->thinkBtn());
    const auto sent = bodies(from);
    ASSERT_THAT(sent, ElementsAre(R"(6/22 {"teamMember":-1,"memberPos":0,"uid":"sk-think","consumes":["m1","m2"]})"));
    qz::ui::common::Loading::hideLoading();

    // Held weakly so that the test does not itself keep the old button alive; after the rebuild it
    // must be either destroyed or detached from its parent.
    const std::weak_ptr<qz::ui::components::QZButton> oldThink = page->thinkBtn();
    const auto list = page->listSkill();
    answer(6, 22, R"({"teamMember":-1,"memberPos":0,"uid":"sk-think","consumes":["m1","m2"]})");
    run();
    // 21010003: base 90 + 3 x add 8 at level 4.
    const base::Value rec = qz::common::dat::DatTool::getDatObj("Skill", base::Value(21010003));
    const double attr = rec.get("base").toNumber() + 3 * rec.get("add").toNumber();
    // The materials give 1 + 2 and the target had 1, exactly its limit of 4, so it rises to level
    // 4 with exp 0. The next limit is 8, hence "0/8" below.
    EXPECT_EQ(page->target().get("level").toInt(), 4);
    EXPECT_EQ(page->target().get("exp").toInt(), 0);
    EXPECT_DOUBLE_EQ(page->target().get("attr").toNumber(), attr);
    EXPECT_EQ(page->levelLabel()->text(), "4级");
    EXPECT_THAT(selection(*page), ElementsAre("+"));
    EXPECT_FALSE(page->thinkBtn()->isEnabled());
    EXPECT_FALSE(page->txtNeed()) << "rebuilt without a selection";
    EXPECT_THAT(bar(*page), ElementsAre(std::to_string(0.0), std::to_string(0.0), "0/8"));
    EXPECT_TRUE(oldThink.expired() || !oldThink.lock()->parent()) << "the old layout is gone";
    EXPECT_EQ(page->listSkill(), list) << "the material row stays";
    EXPECT_EQ(page->listSkill()->dataProvider()->length(), 1);

    skills().thinkFromPage = "02";
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "02");
}

TEST_F(SkillThinkPagesTest, ThePickerListsOrdersMarksAndHandsOver)
{
    answer(6, 1);
    run();
    target();
    auto pick = picker();
    ASSERT_TRUE(pick);
    // Not the target, not the sealed sk-1, not the skills without a record; the members' own
    // skills (sk-1-N, sk-2-N) among them.
    EXPECT_THAT(listed(*pick), ElementsAre("sk-3", "sk-1-3", "sk-1-2", "sk-5", "sk-2-2", "sk-2-1", "sk-8", "sk-2",
                                           "sk-7", "sk-2-3", "sk-4", "sk-1-1", "sk-6", "sk-1-0", "sk-2-0"));
    EXPECT_THAT(listed(*pick, "apt"),
                ElementsAre("4", "4", "3", "3", "3", "2", "2", "2", "2", "2", "2", "2", "1", "1", "1"))
        << "highest apt number first";
    const auto& worn = *pick->cells()[2];
    EXPECT_THAT(worn.wornText()->text(), HasSubstr("已装备于"));
    EXPECT_EQ(pick->cells()[0]->wornText()->text(), "");
    EXPECT_TRUE(pick->cells()[8]->dualText()) << "铁壁 has a second kind";
    EXPECT_FALSE(pick->cells()[0]->dualText());

    // Three ways to mark a row: its background, its check box, and the selected background, which
    // unmarks it. Rows 0, 1 and 2 are marked and row 1 is released again, leaving 2.
    tap(*pick->cells()[0]->bg());
    tap(*pick->cells()[1]->check());
    tap(*pick->cells()[2]->bg());
    tap(*pick->cells()[1]->bgSelect());
    EXPECT_EQ(pick->countTxt()->text(), "2");
    EXPECT_TRUE(pick->cells()[0]->check()->selected());
    EXPECT_FALSE(pick->cells()[1]->check()->selected());

    tap(*pick->cells()[0]->cell());
    EXPECT_EQ(open<qz::ui::displays::skill::SkillInfoPanel>().size(), 1U) << "the icon opens the detail panel";
    EXPECT_EQ(pick->countTxt()->text(), "2") << "and marks nothing";
    closeAll();
    run();

    // Reordering drops all marks, so the count falls back to 0 and no row may stay selected.
    tap(*pick->rankBtn());
    EXPECT_THAT(listed(*pick, "apt"),
                ElementsAre("1", "1", "1", "2", "2", "2", "2", "2", "2", "2", "3", "3", "3", "4", "4"))
        << "one press: lowest first";
    EXPECT_EQ(pick->countTxt()->text(), "0");
    for (const auto& row : pick->cells()) EXPECT_FALSE(row->selected());

    // The third row is tapped before the first, yet the hand-over follows the list and gives sk-6
    // before sk-2-0.
    tap(*pick->cells()[2]->bg());
    tap(*pick->cells()[0]->bg());
    tap(*pick->okBtn());
    const auto page = shown<SkillThinkPage>();
    ASSERT_TRUE(page);
    EXPECT_THAT(selection(*page), ElementsAre("+", "sk-6", "sk-2-0")) << "in list order";

    // The third digit stands for apt 3. Setting it to 0 removes sk-1-2, sk-5 and sk-2-2, so 15
    // rows become 12.
    qz::ui::data::ListRank::edit(4, "1101", false);
    pick = picker();
    EXPECT_THAT(listed(*pick), ElementsAre("sk-3", "sk-1-3", "sk-2-1", "sk-8", "sk-2", "sk-7", "sk-2-3", "sk-4",
                                           "sk-1-1", "sk-6", "sk-1-0", "sk-2-0"))
        << "apt 3 switched off";
    // The filter outlives the picker, so it is set back to keep later tests from seeing a
    // shortened list.
    qz::ui::data::ListRank::edit(4, "1111", false);
}

TEST_F(SkillThinkPagesTest, TheResultPageComparesStampsAndLeaves)
{
    const double s = Constants::uiScale();
    target();
    go("02010303");
    auto page = shown<SkillThinkResultPage>();
    ASSERT_TRUE(page);
    // Before any result arrives the right column has the unit without a number, and no stamp is
    // drawn.
    EXPECT_EQ(page->levelRight()->text(), "级");
    EXPECT_DOUBLE_EQ(page->attrRight()->x(), page->levelRight()->x()) << "no second effect: under the level";
    EXPECT_FALSE(page->attrRight2());
    EXPECT_FALSE(page->imgResult());

    auto done = base::make<qz::net::data::player::SkillData>();
    done->fromObject(base::Json::parse(R"({"uid": "sk-think", "itemid": 21010003, "level": 4, "exp": 2})"));
    page->setData("SkillLevelUpData", base::Value(done));
    ASSERT_TRUE(page->imgResult());
    EXPECT_DOUBLE_EQ(page->imgResult()->width(), 220 * s) << "result_success";
    EXPECT_EQ(page->levelRight()->text(), "4级");
    EXPECT_EQ(page->levelLabel()->text(), "4级");
    // Keeping the first stamp alive means its address cannot be reused, so the comparison below
    // proves that a new one was made.
    const auto first = page->imgResult();
    page->setData("SkillLevelUpData", base::Value(done));
    EXPECT_NE(page->imgResult(), first);
    EXPECT_FALSE(first->parent()) << "the stamp is replaced, not stacked";

    // A null record means failure. The level stays at 4 because the earlier success was already
    // written into the target row.
    page->setData("SkillLevelUpData", base::Value());
    EXPECT_DOUBLE_EQ(page->imgResult()->width(), 200 * s) << "result_fail";
    EXPECT_EQ(page->levelRight()->text(), "4级") << "the target's own values";
    const base::Value rec = qz::common::dat::DatTool::getDatObj("Skill", base::Value(21010003));
    EXPECT_EQ(page->attrRight()->text(),
              base::Value(rec.get("base").toNumber() + 3 * rec.get("add").toNumber()).toString() + "单体攻击");

    // The bag still has the skill at level 3 while the pending result is at 4. Leaving the page
    // must write the result over the entry with the same uid and then clear it from the manager.
    storeBag({skill("sk-think", 21010003, 3, 1)});
    skills().thinkResultSkill = done;
    skills().thinkFromPage = "02";
    tap(*page->closeBtn());
    EXPECT_EQ(root().nowPageIndex(), "02");
    EXPECT_FALSE(skills().thinkResultSkill);
    const auto bag = data().getDataByType("SkillBagData").asObject<qz::net::data::player::SkillBagData>();
    EXPECT_EQ(bag->skills[0]->level, 4) << "the skill back in the bag";

    target(R"({"skillType": "define+", "skillDualType": "hp+", "dualAttr": 30, "skillDualTypeName": "%"})");
    go("02010303");
    page = shown<SkillThinkResultPage>();
    ASSERT_TRUE(page->attrRight2());
    // With two effects the pair is spread evenly about the level: one 50 scaled units to its left,
    // the other 50 to its right.
    EXPECT_DOUBLE_EQ(page->attrRight()->x(), page->levelRight()->x() - 50 * s);
    EXPECT_DOUBLE_EQ(page->attrRight2()->x(), page->attrRight()->x() + 100 * s);
    tap(*page->thinkBtn());
    EXPECT_EQ(root().nowPageIndex(), "02010301");

    // A lookup by type name gives the kind and the unit shown after the value; the unit may be an
    // empty string, as here, or "%".
    EXPECT_EQ(SkillThinkResultPage::getSkillProperty("UNTI_BSK").get("skillType").toString(), "fangbao");
    EXPECT_EQ(SkillThinkResultPage::getSkillProperty("UNTI_BSK").get("skillTypeName").toString(), "");
    EXPECT_EQ(SkillThinkResultPage::getSkillProperty("ATK").get("skillTypeName").toString(), "%");
}

} // namespace
} // namespace ui_test
