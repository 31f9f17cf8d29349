// The skill-fragment pages, their rows, the fragment book icons and the fragment owners page "0401"
// over the real data managers and the content's atlases and tables: the page's lines and gap by
// screen and page height, the kinds counted and the button they pick, replies for one row, the
// icon's tap, merge and snatch, a merge reply through the events hub to every fragment page, the
// page rebuilt from a new record, the icons' pictures and counts, the owners page's request, rows,
// notice, cache and return, and the stand-in's answers played through the contest hub and "0401".
#include "qz/ui/components/GameCellsFixture.h"
#include "qz/ui/data/ManagerFixture.h"
#include "qz/ui/displays/team/TeamViewsFixture.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"
#include "qz/ui/displays/qiyu/CanJuanCell2.h"
#include "qz/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "qz/ui/displays/skill/SkillInfoPanel2.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::common::Loading;
using qz::ui::displays::qiyu::CanJuanBookCell;
using qz::ui::displays::qiyu::CanJuanBookCell2;
using qz::ui::displays::qiyu::CanJuanCell2;
using qz::ui::displays::qiyu::CanjuanOwnerListView;
using qz::ui::displays::qiyu::SuiPianCell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The content's fragment skills (tables/Skill/CanJuanCell2.json): sets of 4 and 5.
constexpr std::int32_t TIANZHAO = 21050001; // 天照, set of 4
// The five ids run in step with the tests' loops: TIANZHAO + i gives BAMEN at i = 1, LUOXUAN at 2,
// TUDUN at 7 and LEIDUN at 8. The set sizes noted here matter because `entry` takes the size as an
// argument and does not look it up.
constexpr std::int32_t BAMEN = 21050002;    // 八门遁甲之阵, set of 5
constexpr std::int32_t LUOXUAN = 21050003;  // 螺旋丸, set of 4
constexpr std::int32_t TUDUN = 21050008;    // 土遁·土流壁, set of 4
constexpr std::int32_t LEIDUN = 21050009;   // 雷遁·千鸟流, set of 5

// The id of fragment `k` of a skill.
std::int32_t fragmentId(std::int32_t skillId, std::int32_t k)
{
    // The id comes from the manager's own function, so test data and manager cannot drift apart;
    // equally, no test here would notice a change to the formula itself.
    return qz::ui::data::CanJuanDataManager::getCanjuanIdFromSkillId(skillId, k);
}

// The fragments `kinds` held once each, and those of `empty` held 0 times.
base::Value pieces(std::int32_t skillId, std::initializer_list<std::int32_t> kinds,
                   std::initializer_list<std::int32_t> empty = {})
{
    // A fragment held 0 times is still an element of the array, which is not the same input as a
    // missing one: pieces(TIANZHAO, {1, 2, 3}, {4}) has four elements and must count as 3 of 4.
    base::Value out = base::Value::array();
    for (std::int32_t k : kinds) out.push(base::Value::object({{"id", fragmentId(skillId, k)}, {"count", 1}}));
    for (std::int32_t k : empty) out.push(base::Value::object({{"id", fragmentId(skillId, k)}, {"count", 0}}));
    return out;
}

// A row's entry as the fragment manager makes it.
base::Value entry(std::int32_t skillId, const char* name, std::int32_t type, base::Value canjuans,
                  std::int32_t books = 0)
{
    // `type` is the size of the set, the number after the slash in "2/4". `books` goes into
    // "count", the number on the badge, where 0 means no badge. The aptitude and colour are fixed
    // because no test using these entries looks at them.
    return base::Value::object({{"name", name},
                                {"apt", 1},
                                {"skillId", skillId},
                                {"count", books},
                                {"canjuans", std::move(canjuans)},
                                {"canjuanType", type},
                                {"color", 3}});
}

// The record a fragment page is constructed with or given through updateData. It holds finished
// row entries, so tests that use it choose the rows and their order themselves, without the
// manager's sorting.
base::Value pageOf(std::vector<base::Value> skills, std::int32_t pageid = 0)
{
    return base::Value::object(
        {{"type", "canjuan"}, {"pageid", pageid}, {"skills", base::Value::array(std::move(skills))}});
}

// A reply for one skill, as the skill module reads it.
base::Value reply(std::int32_t skillId, base::Value canjuan, std::int32_t books)
{
    // The reply goes through the record's own fromObject, so its fragments become records, unlike
    // the plain objects that `entry` holds. The check is an EXPECT because an ASSERT can't be used
    // in a function that returns a value.
    auto skill = base::make<qz::net::data::canjuan::CanjuanSkill>();
    EXPECT_TRUE(skill->fromObject(
        base::Value::object({{"skill_id", skillId}, {"canjuan", std::move(canjuan)}, {"skill_count", books}})));
    return base::Value(skill);
}

// A stored bag of `skills` {skill_id, canjuan, skill_count}.
std::shared_ptr<qz::net::data::canjuan::CanjuanBag> bagOf(std::vector<base::Value> skills)
{
    auto bag = base::make<qz::net::data::canjuan::CanjuanBag>();
    EXPECT_TRUE(bag->fromObject(base::Value::object({{"skills", base::Value::array(std::move(skills))}})));
    return bag;
}

// One skill in the bag's wire form. The keys differ from those of a row's entry: skill_id, canjuan
// and skill_count here, against skillId, canjuans and count there. Mixing the two up gives data
// without the expected fields.
base::Value bagSkill(std::int32_t skillId, base::Value canjuan, std::int32_t books = 0)
{
    return base::Value::object({{"skill_id", skillId}, {"canjuan", std::move(canjuan)}, {"skill_count", books}});
}

// Fixture for pages tested alone, inside the contest hub or on the page board. Whatever a test
// shows is kept in `cell`, `hub` or `owners`, so that TearDown can take it off the stage even when
// an ASSERT ends the test early.
class CanJuanTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void trigger(engine::display::DisplayObject& button)
    {
        qz::ui::common::Loading::hideLoading();
        tapOn(button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        putCellContent(tmp / "storage");
        // The atlases are written to the storage folder before start() and before `holder` asks
        // for two of them by name.
        for (const char* atlas : {"ui_canjuan2", "ui_icon_canjuan_2", "ui_canjuan_owner", "ui_tab", "ui_qiyu_header",
                                  "ui_canjuan", "ui_infopanel", "ui_skill_bg"})
            putContentAtlas(tmp / "storage", atlas);
        qz::ui::GameScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->level = 1;
        // `holder` keeps these atlases at hand for the whole test: rows and icons draw from them,
        // and the picture checks look up region names in the same atlas objects.
        holder = onStage("cells", {"ui_icon", "ui_role_head", "ui_equip_icon", "ui_icon_jinglian", "ui_canjuan2",
                                   "ui_icon_canjuan_2"});
        settle();
        useCellAtlases(*holder);
        Constants::MainBoardHeight = 860;
        // Worked at 640x960 with a scale of 1: the top bars take 960 - 860 = 100, and 700 - 100 -
        // 72 - 610 is -82, so the gap is 0. Tests that expect the second line exactly 300 below
        // the first rely on this.
        qz::ui::data::QiYuDataManager::pageHeight = 700; // no gap between the lines: G = 0
    }
    void TearDown() override
    {
        // The pages go before the base fixture is torn down. The loop runs over pointers to the
        // members so that reset() empties the members themselves and not copies.
        for (auto* shown : {&cell, &hub, &owners}) {
            if (*shown) (*shown)->removeFromParent(true);
            shown->reset();
        }
        // This switch and the page height are static and outlive the fixture; left as they are,
        // they would decide the return target and the layout of later tests.
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    static qz::ui::data::CanJuanDataManager& fragments()
    {
        // A cast to a reference throws std::bad_cast when the manager is of another type, so a
        // wrong set-up fails at this point and not later through a null pointer.
        return dynamic_cast<qz::ui::data::CanJuanDataManager&>(*data()->canjuanData);
    }

    // A fragment page alone on the stage, built.
    CanJuanCell2& alone(const base::Value& record)
    {
        // The returned reference stays valid while `cell` or the stage holds the page. A second
        // call in one test overwrites `cell` but leaves the earlier page on the stage, so a test
        // that loops must remove the page itself.
        auto made = base::make<CanJuanCell2>(record);
        cell = made;
        stage->addChild(made);
        settle();
        return *made;
    }
    // Only for a page whose rows are built, as cells() is empty before that and after a strip. A
    // wrong index throws from at() instead of reading past the end.
    static SuiPianCell& row(const CanJuanCell2& page, std::size_t i) { return *page.cells()->at(i); }
    // The "held/set" texts of all rows in page order, so one comparison shows both the changed row
    // and that its neighbours kept theirs.
    static std::vector<std::string> counts(const CanJuanCell2& page)
    {
        std::vector<std::string> out;
        for (const auto& r : *page.cells()) out.push_back(r->countField()->text());
        return out;
    }

    // Picks the skill panel out of the open pop-ups by its type, as other pop-ups may be open too.
    // Null means that no such panel is open, which the tap test expects for taps that end too far
    // aside.
    std::shared_ptr<qz::ui::displays::skill::SkillInfoPanel2> openPanel() const
    {
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (auto panel = std::dynamic_pointer_cast<qz::ui::displays::skill::SkillInfoPanel2>(p)) return panel;
        }
        return nullptr;
    }

    // The fragment pages of a hub, in order.
    template <class Hub>
    static std::vector<std::shared_ptr<CanJuanCell2>> fragmentPages(const Hub& page)
    {
        // A hub's scroll list can hold pages of other kinds. They are skipped, so index 0 is the
        // first fragment page and not the hub's first page.
        std::vector<std::shared_ptr<CanJuanCell2>> out;
        for (const auto& c : page.scroll()->cells()) {
            if (auto f = std::dynamic_pointer_cast<CanJuanCell2>(c)) out.push_back(f);
        }
        return out;
    }

    // The owners page on the page board, built, for the skill handed over.
    CanjuanOwnerListView& ownersPage(std::int32_t skillId)
    {
        // The skill is chosen before the page exists because the page takes it from the manager
        // when it is built. mark() comes between, so what the test reads from the log starts with
        // the page's own request.
        fragments().setSelectSkillId(skillId);
        mark();
        owners = std::dynamic_pointer_cast<CanjuanOwnerListView>(onBoard("CanjuanOwnerListView"));
        settle();
        return dynamic_cast<CanjuanOwnerListView&>(*owners);
    }
    static base::Value ownerList(std::int32_t n)
    {
        base::Value list = base::Value::array();
        for (std::int32_t i = 0; i < n; ++i) {
            // The owners differ in pid and name only, and each holds fragment 3 of TIANZHAO
            // whatever skill the page was opened for; the tests look at the number of rows, not at
            // their contents.
            list.push(base::Value::object({{"sid", 2},
                                           {"pid", 100 + i},
                                           {"name", "忍者" + std::to_string(i)},
                                           {"level", 30},
                                           {"faces", "52000005"},
                                           {"canjuan_id", fragmentId(TIANZHAO, 3)}}));
        }
        auto record = base::make<qz::net::data::canjuan::CanjuanOwnerList>();
        EXPECT_TRUE(record->fromObject(base::Value::object({{"owner_list", list}})));
        return base::Value(record);
    }
    // The list's length, with -1 for a list that has no data provider yet, so "nothing delivered"
    // can't be mistaken for "delivered empty". The list itself must exist, so the page must be
    // built.
    static std::int32_t rows(const CanjuanOwnerListView& page)
    {
        return page.list()->dataProvider() ? page.list()->dataProvider()->length() : -1;
    }

    std::shared_ptr<Probe> holder;
    // Kept as plain display objects so that TearDown can treat all three alike; tests hold their
    // own typed pointer or reference for the page's methods.
    std::shared_ptr<engine::display::DisplayObject> cell, hub, owners;
};

// ---- the page

TEST_F(CanJuanTest, FiveSkillsLieFourInTheFirstLineAndOneInTheSecondUnderTheTitle)
{
    struct Case {
        int width, height;
        double pageHeight;
        double gap; // G in pixels
    };
    // G = (page height − top bars − title height − 610 u) × 0.25, 0 when negative; the top bars are
    // the stage's height above the board (860) and the title is 72 u high.
    for (const Case& c : {Case{640, 960, 700, 0}, Case{640, 960, 800, 4.5}, Case{640, 960, 1000, 54.5},
                          Case{750, 1334, 1400, (1400 - 474 - 72 * 1.171875 - 610 * 1.171875) * 0.25}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " page " +
                     std::to_string(c.pageHeight));
        // The stage is measured before the scale is read, as the scale follows the stage width:
        // 640 gives 1 and 750 gives 1.171875.
        measure(c.width, c.height);
        qz::ui::data::QiYuDataManager::pageHeight = c.pageHeight;
        const double u = Constants::uiScale();
        std::vector<base::Value> skills;
        // Each row gets its own skill id and a name of more than four characters. The first is
        // then renamed to a short one, so both a cut and an uncut name are checked.
        for (std::int32_t i = 0; i < 5; ++i)
            skills.push_back(entry(TIANZHAO + i, "八门遁甲之阵", 4, pieces(TIANZHAO + i, {1})));
        skills[0].set("name", "天照");
        const auto& page = alone(pageOf(skills));
        ASSERT_TRUE(page.cells());
        ASSERT_EQ(page.cells()->size(), 5U);
        EXPECT_DOUBLE_EQ(page.title()->y(), c.gap + 5 * u);
        // The block is 560 units wide and centred, then rounded down to a whole pixel: at 640 it
        // starts at (640 - 560) / 2 = 40, at 750 at 46, from (750 - 656.25) / 2 = 46.875.
        const double left = std::floor((c.width - 560 * u) / 2);
        // The gap counts above the title, below it and between the lines. With a gap of 54.5 at
        // scale 1 the title lies at 59.5 and ends at 131.5, so the first line starts at 191 and
        // the second at 191 + 354.5 = 545.5.
        const double top = page.title()->y() + page.title()->height() + c.gap + 5 * u;
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(row(page, i).x(), left + double(i % 4) * 150 * u);
            EXPECT_DOUBLE_EQ(row(page, i).y(), top + double(i / 4) * (c.gap + 300 * u));
        }
        EXPECT_EQ(row(page, 4).x(), row(page, 0).x()) << "the second line starts at the left";
        EXPECT_EQ(row(page, 0).nameField()->text(), "天照");
        EXPECT_EQ(row(page, 1).nameField()->text(), "八门遁甲") << "names cut to four characters";
        // The next round calls alone() again, which overwrites `cell`; without the removal, the
        // page measured for the old stage size would stay on the stage.
        cell->removeFromParent(true);
        cell.reset();
    }
}

TEST_F(CanJuanTest, TheKindsHeldOfTheSetMakeTheCountAndPickTheButton)
{
    struct Case {
        const char* what;
        base::Value canjuans;
        std::int32_t type;
        const char* count;
        bool merges;
    };
    // A fragment counts when its kind lies within the set and it is held at least once. With a set
    // of 4, kinds 1, 2 and 5 give "2/4", as 5 lies outside. The merge button needs every kind of
    // the set, so "3/4" still shows the snatch button.
    const Case cases[] = {
        {"fragments 1, 2 and 5 of a set of 4", pieces(TIANZHAO, {1, 2, 5}), 4, "2/4", false},
        {"fragments 1 to 4", pieces(TIANZHAO, {1, 2, 3, 4}), 4, "4/4", true},
        {"fragment 4 held 0 times", pieces(TIANZHAO, {1, 2, 3}, {4}), 4, "3/4", false},
        {"the whole set of 5", pieces(BAMEN, {1, 2, 3, 4, 5}), 5, "5/5", true},
        {"none", base::Value::array(), 5, "0/5", false},
    };
    std::vector<base::Value> skills;
    // Every entry carries TIANZHAO's id, also the one with BAMEN's fragments, which must still
    // reach "5/5": the kind and the set size given in the entry decide the count, not the skill a
    // fragment belongs to.
    for (const Case& c : cases) skills.push_back(entry(TIANZHAO, "天照", c.type, c.canjuans));
    const auto& page = alone(pageOf(skills));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(row(page, i).countField()->text(), cases[i].count);
        EXPECT_EQ(row(page, i).merges(), cases[i].merges);
        // Compares the name of the atlas region the button draws, so a row that answers merges()
        // correctly but shows the wrong picture fails here.
        EXPECT_EQ(regionIn(row(page, i).btn()->defaultSkin().get(), holder->getAtlas("ui_canjuan2")),
                  cases[i].merges ? "hebing_upSkin" : "qiangduo_upSkin");
    }
}

TEST_F(CanJuanTest, AReplyChangesItsOwnRowOnlyAndTheBooksBadgeComesAndGoes)
{
    auto& page = alone(pageOf(
        {entry(TIANZHAO, "天照", 4, pieces(TIANZHAO, {1, 2})), entry(LUOXUAN, "螺旋丸", 4, pieces(LUOXUAN, {1}), 2)}));
    // The button and the badge are kept as pointers to tell a replaced object from a kept one: the
    // first row must get a new button, while the second must still have the very same badge.
    const auto firstButton = row(page, 0).btn();
    const auto secondBadge = row(page, 1).countBg();
    ASSERT_FALSE(row(page, 0).countBg()) << "no books, no badge";
    ASSERT_TRUE(secondBadge);
    EXPECT_EQ(row(page, 1).skillCountField()->text(), "2");

    page.setData("CanjuanSkill", reply(TIANZHAO, pieces(TIANZHAO, {1, 2, 3, 4}), 1));
    EXPECT_EQ(counts(page), (std::vector<std::string>{"4/4", "1/4"}));
    EXPECT_TRUE(row(page, 0).merges()) << "a complete set merges";
    EXPECT_NE(row(page, 0).btn(), firstButton);
    ASSERT_TRUE(row(page, 0).countBg()) << "the first book shows its badge";
    EXPECT_EQ(row(page, 0).skillCountField()->text(), "1");
    EXPECT_EQ(row(page, 1).countBg(), secondBadge) << "the other row is left alone";

    // The merge used the fragments up: the count follows, the merge button stays until a rebuild.
    const auto mergeButton = row(page, 0).btn();
    // The type name is empty here and "CanjuanSkill" above, and both take effect: the page finds
    // the row by the reply's skill id, not by the name it is delivered under.
    page.setData("", reply(TIANZHAO, pieces(TIANZHAO, {}, {1, 2, 3, 4}), 2));
    EXPECT_EQ(row(page, 0).countField()->text(), "0/4");
    EXPECT_EQ(row(page, 0).btn(), mergeButton);
    EXPECT_EQ(row(page, 0).skillCountField()->text(), "2");

    page.setData("", reply(LUOXUAN, pieces(LUOXUAN, {1}), 0));
    EXPECT_FALSE(row(page, 1).countBg()) << "back to 0 books: badge and count gone";
    EXPECT_FALSE(row(page, 1).skillCountField());

    // A skill not on the page, no data: nothing changes.
    page.setData("", reply(LEIDUN, pieces(LEIDUN, {1, 2, 3, 4, 5}), 4));
    page.setData("", nullptr);
    EXPECT_EQ(counts(page), (std::vector<std::string>{"0/4", "1/4"}));

    // Before the rows exist (stripped, or not yet built), a reply changes nothing either.
    page.removeDisExceptData();
    // The strip removes what is shown but keeps the page's record. The reply that follows finds no
    // rows and must be dropped without touching the record.
    EXPECT_FALSE(page.cells());
    page.setData("", reply(LUOXUAN, pieces(LUOXUAN, {1, 2, 3, 4}), 1));
    auto unbuilt = base::make<CanJuanCell2>(pageOf({entry(LUOXUAN, "螺旋丸", 4, pieces(LUOXUAN, {1}))}));
    unbuilt->setData("", reply(LUOXUAN, pieces(LUOXUAN, {1, 2, 3, 4}), 1));
    page.createUIWidthData();
    // The first row shows "0/4" and not its original "2/4", so replies taken while the rows were
    // shown are kept in the entries. LUOXUAN stays at "1/4" although "4/4" arrived during the
    // strip.
    EXPECT_EQ(counts(page), (std::vector<std::string>{"0/4", "1/4"})) << "built again from the entries it showed";
    // This page was never put on the stage or into a fixture member, so TearDown would not reach
    // it.
    unbuilt->dispose();
}

TEST_F(CanJuanTest, AnIconTapEndingUnderTenPixelsAsideOpensTheFragmentPopUp)
{
    auto& page = alone(pageOf({entry(TIANZHAO, "天照", 4, pieces(TIANZHAO, {1, 2}))}));
    // The reply's fragments are records: the pop-up reads them too.
    page.setData("", reply(TIANZHAO, pieces(TIANZHAO, {1, 2, 3, 4}), 0));
    const auto icon = row(page, 0).cell();
    // Only the sideways distance decides, and the limit is strict: 9.5 and -9 open the panel, 10
    // and -10 do not. Each touch also ends 60 pixels lower, which must make no difference.
    for (const double aside : {0.0, 9.5, -9.0, 10.0, -10.0, 40.0}) {
        SCOPED_TRACE(aside);
        qz::ui::data::Screens::closePopUps("SkillInfoPanel2");
        frame(); // the closed panel's overlay goes
        const base::Point at = middleOf(*icon);
        touchStep("began", at);
        touchStep("ended", {at.x + aside, at.y + 60});
        settle();
        frame();
        const auto panel = openPanel();
        EXPECT_EQ(panel != nullptr, std::abs(aside) < 10);
        if (!panel) continue;
        EXPECT_EQ(panel->title(), "残卷信息");
        EXPECT_EQ(panel->skill()->itemid, TIANZHAO);
        EXPECT_EQ(panel->skill()->level, 1);
        // Identity, not equal content: the pop-up works on the row's own entry and not on a copy.
        EXPECT_EQ(panel->fragments().identity(), row(page, 0).data().identity()) << "the row's own entry";
        ASSERT_EQ(panel->cells().size(), 4U);
        EXPECT_EQ(panel->cells()[3]->count(), 1);
        EXPECT_TRUE(panel->canMerge());
    }
    qz::ui::data::Screens::closePopUps("SkillInfoPanel2");
}

TEST_F(CanJuanTest, MergeAsksTheManagerUnderTheIndicatorAndSnatchOpensTheOwnersPage)
{
    auto& page = alone(pageOf({entry(TIANZHAO, "天照", 4, pieces(TIANZHAO, {1, 2, 3, 4})),
                               entry(LUOXUAN, "螺旋丸", 4, pieces(LUOXUAN, {1}))}));
    Loading::hideLoading();
    mark();
    trigger(*row(page, 0).btn());
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(6/5 {"skill_id":21050001})"));
    ASSERT_TRUE(fragments().merging());

    // Sets the chosen skill to a value that no row has, so that 0 afterwards proves the tap did
    // not get as far as choosing one.
    fragments().setSelectSkillId(0);
    mark();
    // trigger() hides the busy indicator before it taps, so it is the manager's merging state that
    // holds the snatch back here, not the indicator.
    trigger(*row(page, 1).btn());
    EXPECT_EQ(fragments().selectSkillId(), 0) << "no snatch while a merge is under way";
    EXPECT_THAT(log(), Not(Contains("swapPage 0401")));

    // No reply is played in this test, so the merge is ended by hand; the same tap on the same
    // button then goes through.
    fragments().mergeComplete();
    trigger(*row(page, 1).btn());
    EXPECT_EQ(fragments().selectSkillId(), LUOXUAN);
    EXPECT_THAT(log(), Contains("swapPage 0401"));
}

TEST_F(CanJuanTest, AMergeReplyThroughTheManagerReachesEveryFragmentPageOfTheHub)
{
    // Nine skills: page 0 has eight (土遁 complete), page 1 the ninth (雷遁).
    std::vector<base::Value> bag;
    // Nine skills from TIANZHAO on, so index 7 is TUDUN and index 8 LEIDUN. TUDUN is replaced by a
    // complete set with three books, which gives the merge something to spend and a badge to
    // raise.
    for (std::int32_t i = 0; i < 9; ++i) bag.push_back(bagSkill(TIANZHAO + i, pieces(TIANZHAO + i, {1})));
    bag[7] = bagSkill(TUDUN, pieces(TUDUN, {1, 2, 3, 4}), 3);
    // The bag is stored before the hub is created, so the hub can build its fragment pages from it
    // without a request being answered.
    data()->saveClintData("CanjuanBag", base::Value(bagOf(bag)));
    auto page = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(onBoard("FirePage"));
    hub = page;
    settle();
    frame();
    const auto pages = fragmentPages(*page);
    ASSERT_EQ(pages.size(), 2U);
    ASSERT_TRUE(pages[0]->cells() && pages[1]->cells()) << "the page shown and its neighbour built";
    ASSERT_EQ(pages[0]->cells()->size(), 8U);
    ASSERT_EQ(pages[1]->cells()->size(), 1U);
    const std::vector<std::string> before = counts(*pages[0]);

    // The reply names the skill only. The manager works out the rest from its stored bag: the set
    // of four is spent, giving "0/4", and the books go from 3 to 4.
    auto merged = base::make<qz::net::data::canjuan::CanjuanMergeRes>();
    merged->skill_id = TUDUN;
    fragments().onCanjuanMergeRes(merged);
    std::vector<std::string> expected = before;
    const std::size_t tudun = 6; // the rows by aptitude: 土遁 (3) after 千鸟 and 水遁
    // The row index depends on the manager's sorting, as TUDUN is at 7 in the bag but at 6 on the
    // page. If that order changes, the test stops here and does not compare the wrong row.
    ASSERT_EQ(row(*pages[0], tudun).data().get("skillId").toInt(), TUDUN);
    expected[tudun] = "0/4";
    EXPECT_EQ(counts(*pages[0]), expected) << "its row only";
    EXPECT_EQ(row(*pages[0], tudun).skillCountField()->text(), "4");
    EXPECT_EQ(counts(*pages[1]), (std::vector<std::string>{"1/5"}));

    // A pushed skill of the other page.
    fragments().onCanjuanSingleSkillData(
        reply(LEIDUN, pieces(LEIDUN, {1, 2, 3}), 0).asObject<qz::net::data::canjuan::CanjuanSkill>());
    // Unlike the merge above, whose effect is checked at once, a pushed skill is checked only
    // after the clock has moved on and the loop has run once.
    clock->advance(1000);
    loop->runOnce(0);
    EXPECT_EQ(counts(*pages[1]), (std::vector<std::string>{"3/5"}));
    EXPECT_EQ(counts(*pages[0]), expected);
}

TEST_F(CanJuanTest, ANewRecordRebuildsThePageAtOnceAlsoWhileStripped)
{
    auto& page = alone(pageOf({entry(TIANZHAO, "天照", 4, pieces(TIANZHAO, {1}))}));
    page.removeDisExceptData(); // far from the page shown
    std::vector<base::Value> eight;
    for (std::int32_t i = 0; i < 8; ++i) eight.push_back(entry(TIANZHAO + i, "天照", 4, pieces(TIANZHAO + i, {1, 2})));
    // There is no settle() between this call and the checks: updateData itself must build the
    // rows, even though the page was stripped and had none to replace.
    page.updateData(pageOf(eight));
    ASSERT_TRUE(page.cells());
    EXPECT_EQ(page.cells()->size(), 8U);
    EXPECT_EQ(row(page, 7).y(), row(page, 3).y() + 300) << "two full lines";
    page.updateData(nullptr);
    EXPECT_EQ(page.cells()->size(), 8U) << "no record, no change";

    // The contest hub keeps its fragment page at a rebuild: eight skills there, the ninth on a page
    // of its own.
    std::vector<base::Value> bag;
    for (std::int32_t i = 0; i < 5; ++i) bag.push_back(bagSkill(TIANZHAO + i, pieces(TIANZHAO + i, {1})));
    data()->saveClintData("CanjuanBag", base::Value(bagOf(bag)));
    auto fire = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(onBoard("FirePage"));
    hub = fire;
    settle();
    frame();
    const auto first = fragmentPages(*fire);
    ASSERT_EQ(first.size(), 1U);
    // Continues the same vector from index 5 to 8, so the new bag holds nine skills and spills
    // over one page of eight by one.
    for (std::int32_t i = 5; i < 9; ++i) bag.push_back(bagSkill(TIANZHAO + i, pieces(TIANZHAO + i, {1})));
    data()->saveClintData("CanjuanBag", base::Value(bagOf(bag)));
    fire->setData("CanjuanBag", data()->getDataByType("CanjuanBag"));
    const auto second = fragmentPages(*fire);
    ASSERT_EQ(second.size(), 2U);
    // Compares pointers: the hub must hand the new record to the page it already has and add a
    // page only for the ninth skill.
    EXPECT_EQ(second[0], first[0]) << "the same page, given the new record";
    ASSERT_TRUE(second[0]->cells());
    EXPECT_EQ(second[0]->cells()->size(), 8U);
    // Read from the page's record and not from its rows, since the record is there even if this
    // page has not been built yet.
    EXPECT_EQ(second[1]->data().get("skills").length(), 1U);
}

TEST_F(CanJuanTest, TheFragmentPageGivesItsTexturePoolBackAtDispose)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t before = pools.pools().size();
    // The pool is taken on construction, before the page is on any stage or has rows, so dispose()
    // must return it for a page that was never shown as well.
    auto page = base::make<CanJuanCell2>(pageOf({}));
    EXPECT_EQ(pools.pools().size(), before + 1);
    page->dispose();
    EXPECT_EQ(pools.pools().size(), before);
}

// ---- the book icons

template <class Icon>
class BookIconTest : public CanJuanTest {
};
using BookIcons = ::testing::Types<CanJuanBookCell, CanJuanBookCell2>;
// Runs the test below once for each of the two icon classes, which therefore must agree on
// pictures, badge and counts.
TYPED_TEST_SUITE(BookIconTest, BookIcons);

TYPED_TEST(BookIconTest, ShowsItsPictureAndCountAndTheRecordKeepsItsOwn)
{
    // `this->` is needed because the base class depends on the type parameter, and inherited names
    // are not found without it.
    const auto atlas = this->holder->getAtlas("ui_icon_canjuan_2");
    struct Case {
        const char* record;
        const char* picture;
        const char* shown;
        double recordCount;
    };
    // The picture follows "fruitType" and falls back to "icon_1": the first record has the id "3"
    // but no "fruitType", and still shows "icon_1". A count of -2 is shown as "0".
    for (const Case& c :
         {Case{R"({"count": 2, "id": "3", "skillId": 21050001})", "icon_1", "2", 2},
          Case{R"({"count": 1, "fruitType": 3})", "icon_3", "1", 1},
          Case{R"({"count": -2, "fruitType": 2})", "icon_2", "0", 0}, Case{R"({"count": 0})", "icon_1", "0", 0}}) {
        SCOPED_TRACE(c.record);
        const base::Value record = base::Json::parse(c.record);
        auto icon = base::make<TypeParam>(record, atlas);
        EXPECT_EQ(regionIn(icon->icon().get(), atlas), c.picture);
        EXPECT_EQ(regionIn(icon->background().get(), atlas), "cellSkin");
        ASSERT_TRUE(icon->countBg() && icon->countText()) << "badge and count, also at 0";
        EXPECT_EQ(partName(icon->countBg().get()), "bg_point");
        EXPECT_EQ(icon->countText()->text(), c.shown);
        EXPECT_EQ(icon->count(), std::stoi(c.shown));
        // The record shares its content with the icon, so the correction of -2 to 0 is visible
        // here. That is the icon's only write: setCount(5) below changes the text and the icon's
        // own count but not the record.
        EXPECT_EQ(record.get("count").toNumber(), c.recordCount) << "a negative count is 0 in the record";
        // The badge at the frame's top right, the picture centred on the frame.
        EXPECT_DOUBLE_EQ(icon->countBg()->x(), icon->background()->width() - icon->countBg()->width());
        EXPECT_EQ(icon->countBg()->y(), 0);
        EXPECT_EQ(icon->countText()->x(), icon->countBg()->x());
        // The offset is cut to a whole number and halved with a shift, so the picture lies on
        // whole pixels: a difference in width of 25 gives 12, not 12.5.
        EXPECT_DOUBLE_EQ(icon->icon()->x(),
                         double(std::int32_t(icon->background()->width() - icon->icon()->width()) >> 1));

        icon->setCount(5);
        EXPECT_EQ(icon->countText()->text(), "5");
        EXPECT_EQ(icon->count(), 5);
        EXPECT_EQ(record.get("count").toNumber(), c.recordCount) << "writing the count leaves the record";
        icon->dispose();
        EXPECT_EQ(icon->count(), 0) << "after dispose";
    }
}

// ---- the owners page

TEST_F(CanJuanTest, TheOwnersPageAsksForTheChosenSkillAndListsAtMostThreeOwners)
{
    auto& page = ownersPage(TIANZHAO);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(6/10 {"skill_id":21050001})"));
    EXPECT_EQ(page.skillId(), TIANZHAO);
    ASSERT_TRUE(CanjuanOwnerListView::atlas()) << "the rows' atlas while built";
    EXPECT_EQ(CanjuanOwnerListView::atlas(), qz::ui::common::ScreenAtlases::of("CanjuanOwnerListView"));
    struct Case {
        std::int32_t owners;
        std::int32_t rows;
        bool prompt;
    };
    // None first: the notice, then a reply with owners hides it.
    for (const Case& c : {Case{0, 0, true}, Case{5, 4, false}, Case{2, 3, false}, Case{0, 0, true}}) {
        // At most three owners are listed, plus one row for changing them: 5 owners give 3 + 1 = 4
        // rows, and 2 give 3. Without owners there is no change row either, only the prompt. The
        // empty case comes first and last, so the prompt is seen to go and to come back.
        SCOPED_TRACE(c.owners);
        page.setData("CanjuanOwnerList", ownerList(c.owners));
        EXPECT_EQ(rows(page), c.rows);
        EXPECT_EQ(page.promptText()->visible(), c.prompt);
        EXPECT_EQ(page.promptText()->text(), c.prompt ? "暂时没有玩家拥有此残卷" : "");
        if (c.rows > 0) {
            EXPECT_TRUE(page.list()->dataProvider()->getItemAt(c.rows - 1).get("isBtn").toBool()) << "the change row";
            // Each delivery hands the page's texture pool id to the rows through their data, as
            // seen on the first one.
            EXPECT_EQ(page.list()->dataProvider()->getItemAt(0).get("poolid").toInt(), page.poolId());
        }
    }
    page.setData("CanjuanOwnerList", nullptr);
    EXPECT_EQ(rows(page), 0) << "a null delivery is ignored";
}

TEST_F(CanJuanTest, AReplyBeforeTheAtlasIsShownWhenThePageIsBuilt)
{
    fragments().setSelectSkillId(LUOXUAN);
    auto page = base::make<CanjuanOwnerListView>();
    owners = page;
    // The reply arrives while the page has no list. It must be kept and shown once the page is
    // built, as no second reply follows in this test.
    page->setData("CanjuanOwnerList", ownerList(2));
    GameHandle::getInstance().ui()->stageView()->addChild(page);
    ASSERT_FALSE(page->list()) << "not built yet";
    settle();
    ASSERT_TRUE(page->list());
    // Two owners and the change row, all from the reply delivered before the page was on the
    // stage.
    EXPECT_EQ(rows(*page), 3);
    EXPECT_FALSE(page->promptText()->visible());
}

TEST_F(CanJuanTest, BackFromTheCacheTheSameSkillShowsTheStoredReplyAnotherAsksAgain)
{
    auto& page = ownersPage(TIANZHAO);
    // The reply is stored with the data manager and not delivered to the page, so the four rows
    // can only come from createFromCache() reading it back.
    data()->saveClintData("CanjuanOwnerList", ownerList(5));
    mark();
    page.createFromCache();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(rows(page), 4);

    fragments().setSelectSkillId(BAMEN);
    page.createFromCache();
    // There has been no new mark() since the first return, so exactly one request in the log also
    // confirms that returning for the same skill sent nothing.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(6/10 {"skill_id":21050002})"));
    EXPECT_EQ(page.skillId(), BAMEN);
}

TEST_F(CanJuanTest, ReturnGoesToTheContestHubWhenSeparateElseToTheEventsHub)
{
    for (const bool separate : {true, false}) {
        SCOPED_TRACE(separate);
        qz::common::SwitchConfig::values().openQiYuFenli = separate;
        auto& page = ownersPage(TIANZHAO);
        frame();
        const base::Point at = middleOf(*page.returnBtn());
        touchStep("began", at);
        // Pressing alone must not leave the page; the change comes only when the touch ends. The
        // log is clean here because ownersPage() sets a new mark in each round.
        EXPECT_THAT(log(), Not(Contains(::testing::StartsWith("swapPage"))));
        touchStep("ended", at);
        EXPECT_THAT(log(), Contains(separate ? "swapPage 09" : "swapPage 04"));
        // Removed within the loop because the next round's ownersPage() overwrites `owners`, and
        // the old page would stay on the board.
        owners->removeFromParent(true);
        owners.reset();
    }
}

TEST_F(CanJuanTest, DisposeGivesThePoolAndTheRowsAtlasBack)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // Counted before the page exists and compared as a difference, since the fixture or other
    // objects may hold pools of their own.
    const std::size_t before = pools.pools().size();
    ownersPage(TIANZHAO);
    EXPECT_EQ(pools.pools().size(), before + 1);
    owners->removeFromParent(true);
    owners.reset();
    EXPECT_EQ(pools.pools().size(), before);
    // The rows' atlas is static and shared by all pages of this class, so it must be given up
    // explicitly and doesn't end with the object.
    EXPECT_FALSE(CanjuanOwnerListView::atlas());
}

// ---- the stand-in's answers

// The contest hub "09" and "0401" over the stand-in's answers: the bag of five skills, a merge, the
// bag of nine after it, and the owners of three skills.
class CanJuanStandInTest : public CanJuanTest {
protected:
    // The stand-in's answer to (module, action) for `request`, as the client takes it.
    std::size_t answer(int module, int action, const base::Value& request = {})
    {
        // The answer is played without a real connection: the body is parsed and each message goes
        // through the client's own dispatch, so managers and pages react as they would to a
        // server.
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1, request);
        EXPECT_TRUE(reply.error.empty()) << reply.error;
        const base::Value messages = base::Json::parse(reply.body);
        messages.forEachElement(
            [](const base::Value& message) { qz::game::GameClient::inst().client()->dispatchMessage(message); });
        // The number of messages lets a test check that its request was answered with exactly one;
        // an empty answer would otherwise pass unnoticed until a later count is wrong.
        return messages.length();
    }

    // Must be declared before `modules`, which is initialised from it: members are initialised in
    // the order of their declaration.
    tools::standin::Fixtures fixtures{{std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"}};
    // Keeps state between answers: the bag asked for before the merge has five skills, the one
    // after it nine. Each test gets a new fixture object and so starts from the first bag again.
    tools::standin::GameModules modules{fixtures};
};

TEST_F(CanJuanStandInTest, TheFragmentPagesAndTheOwnersPlayOnLoopback)
{
    auto fire = std::dynamic_pointer_cast<qz::ui::displays::fire::FirePage>(onBoard("FirePage"));
    hub = fire;
    settle();
    frame();
    EXPECT_EQ(answer(6, 3), 1U);
    auto pages = fragmentPages(*fire);
    ASSERT_EQ(pages.size(), 1U) << "five skills, one page";
    ASSERT_TRUE(pages[0]->cells());
    // The expected texts cover both set sizes and both buttons: the complete sets "4/4" and "5/5"
    // can merge, the others snatch.
    EXPECT_EQ(counts(*pages[0]), (std::vector<std::string>{"4/4", "3/5", "2/4", "5/5", "1/4"}));
    EXPECT_EQ(row(*pages[0], 1).nameField()->text(), "八门遁甲");
    EXPECT_EQ(row(*pages[0], 1).skillCountField()->text(), "2");
    EXPECT_EQ(row(*pages[0], 4).y(), row(*pages[0], 0).y() + 300) << "the fifth on the second line";

    mark();
    trigger(*row(*pages[0], 0).btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(6/5 {"skill_id":21050001})"));
    // The tap above only sends the request; the row changes when this answer is dispatched. It
    // must come before the next bag request, whose answer depends on the merge.
    EXPECT_EQ(answer(6, 5), 1U);
    EXPECT_EQ(row(*pages[0], 0).countField()->text(), "0/4") << "the merge spent the set";
    EXPECT_TRUE(row(*pages[0], 0).merges()) << "the merge button stays until the page is rebuilt";
    EXPECT_EQ(row(*pages[0], 0).skillCountField()->text(), "1");

    EXPECT_EQ(answer(6, 3), 1U); // the bag again, after the merge: nine skills
    // The pages are collected again because the new bag adds a second one, which the old vector
    // would not contain.
    pages = fragmentPages(*fire);
    ASSERT_EQ(pages.size(), 2U);
    ASSERT_TRUE(pages[0]->cells());
    EXPECT_EQ(pages[0]->cells()->size(), 8U);
    EXPECT_FALSE(row(*pages[0], 0).merges()) << "rebuilt: the spent set snatches";
    EXPECT_EQ(pages[1]->data().get("skills").length(), 1U);

    struct Case {
        std::int32_t skillId;
        std::int32_t rows;
    };
    // One skill for each outcome: no owners at all, two owners with the change row (3 rows), and
    // the full three with the change row (4 rows).
    for (const Case& c : {Case{LUOXUAN, 0}, Case{BAMEN, 3}, Case{TIANZHAO, 4}}) {
        SCOPED_TRACE(c.skillId);
        auto& page = ownersPage(c.skillId);
        EXPECT_EQ(answer(6, 10, base::Value::object({{"skill_id", c.skillId}})), 1U);
        EXPECT_EQ(rows(page), c.rows);
        EXPECT_EQ(page.promptText()->visible(), c.rows == 0);
        owners->removeFromParent(true);
        owners.reset();
    }
}

} // namespace
} // namespace ui_test
