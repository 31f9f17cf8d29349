// The world boss's ranking views on a screen whose scale (1.171875) is not whole: the fight page's
// live damage panel (a line's four parts and their places, lines one height apart, no or empty
// entries, removal twice, the stand-in's live ranking in order) and the ranking window's row (both
// text forms over their records and without them, the player's line with the last-hit mark or a
// place, without its atlas, drawn again for the same entry, the line-up button and a tap elsewhere).
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace ui_test {
namespace {

using engine::text::TextField;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::net::data::worldboss::WorldBossActivePaiHang;
using qz::net::data::worldboss::WorldBossPaiHang;
using qz::net::data::worldboss::WorldBossSummary;
using qz::ui::displays::qiyu::kouye::DamageRankPanel;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using qz::ui::displays::qiyu::kouye::PaiHangData;
using qz::ui::displays::qiyu::kouye::PaiHangListRender;
using qz::ui::fonts::FontSize;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a player's line for both the damage panel and the ranking row. It leaves serverid and
// playerid at their defaults, so a test of the line-up button must set them itself. With the
// default null atlas a row draws neither its background nor its button.
std::shared_ptr<PaiHangData> entry(std::int32_t index, const char* name, std::int32_t level, std::int32_t hurt,
                                   const base::Value& atlas = nullptr)
{
    auto made = base::make<PaiHangData>();
    made->type = PaiHangData::CONTENT;
    made->index = index;
    made->playerName = name;
    made->level = level;
    made->hurt = hurt;
    made->atlas = atlas;
    return made;
}

// Sets just the type and leaves each other field at its default. The text rows need no more, since
// their words come from the saved open information or the manager's summary.
std::shared_ptr<PaiHangData> heading(const char* type)
{
    auto made = base::make<PaiHangData>();
    made->type = type;
    return made;
}

// The parts lie four to a line: name, level icon, level, damage. Asking for an icon (index 1, 5,
// 9) throws std::bad_cast and an index past the end throws std::out_of_range. The place must not
// be null, so call this before removeDisplay, which empties the places.
const TextField& textAt(const DamageRankPanel& panel, std::size_t i)
{
    return dynamic_cast<const TextField&>(*panel.displays().at(i));
}

// The font size cut to a whole number. The expected widths and heights below are all measured with
// it, so they can be compared exactly with what is drawn.
std::int32_t normal()
{
    return std::int32_t(FontSize::NORMAL());
}

// Gives the tests a measured stage, the two atlases the views draw from, and a touch processor fed
// by hand. The steps of SetUp depend on each other: the atlas files are stored first, the screen
// is measured before the scale is read, and the atlases are loaded before a test takes them.
class KouYeRankViewsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // The files must be in storage before the holder below asks for its atlases.
        for (const char* atlas : {"ui_ruvath_rank", "ui_number", "ui_icon"}) putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        measure(750, 1334);
        // Read after measure, which settles the scale: 750 / 640 = 1.171875. Most expected
        // positions are design units times this, so a value rounded in the wrong place shows up as
        // a failed comparison.
        s = Constants::uiScale();
        W = Constants::StageWidth;
        holder = onStage("holder", {"ui_ruvath_rank", "ui_icon"});
        settle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use both
        // atlases without checking them again.
        ASSERT_TRUE(holder->getAtlas("ui_ruvath_rank") && holder->getAtlas("ui_icon"));
        // The panel is given entries and no atlas, so its level icon has to come from this shared
        // one.
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        // The processor was built on the stage and the holder sits on it, so both are let go
        // before the base fixture takes its own state down.
        processor.reset();
        holder.reset();
        ManagerTest::TearDown();
    }

    // The background, the button and the last-hit mark depend on this atlas; the level icon does
    // not, as it comes from the shared icon atlas.
    base::Value rankAtlas() const { return base::Value(holder->getAtlas("ui_ruvath_rank")); }

    // A row on the stage (so it is initialised) showing `data`.
    std::shared_ptr<PaiHangListRender> row(const base::Value& data)
    {
        auto made = base::make<PaiHangListRender>();
        stage->addChild(made);
        made->setData(data);
        return made;
    }
    // A still tap on the middle of `target`.
    void tap(const engine::display::DisplayObject& target)
    {
        // Bounds are taken in stage coordinates, which is what the processor expects, and once
        // before the first phase, so both phases land on the same point.
        const auto b = target.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            // Each phase gets its own step of 1/60 s and its own frame, so the press is handled
            // before the release is queued.
            processor->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            processor->advanceTime(1.0 / 60);
            frame();
        }
    }

    // Placeholders until SetUp reads the real values from Constants.
    double s = 1, W = 640;
    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::core::TouchProcessor> processor;
};

// ---- the live damage panel

TEST_F(KouYeRankViewsTest, ALineIsThePlaceAndNameTheLevelIconTheLevelAndTheDamageInYellow)
{
    const auto panel = base::make<DamageRankPanel>(DamageRankPanel::Entries{entry(1, "青山", 45, 123456)});
    ASSERT_EQ(panel->displays().size(), 4u);
    EXPECT_THAT(panel->lines(), ElementsAre("1.青山 45 123456")) << "no grouping, no 万";
    const auto& name = textAt(*panel, 0);
    const auto& icon = *panel->displays()[1];
    const auto& level = textAt(*panel, 2);
    const auto& damage = textAt(*panel, 3);
    EXPECT_EQ(regionOf(&icon, holder->getAtlas("ui_icon")), "icon_level");
    // The cast drops the fraction of the measured height. The same whole height serves all three
    // texts of the line and is also the step from one line to the next.
    const double h = std::int32_t(QZUtil::getTextHeight(W, "1.青山", normal(), false));
    EXPECT_DOUBLE_EQ(name.width(), std::int32_t(QZUtil::getTextWidth("1.青山", normal(), false)));
    EXPECT_DOUBLE_EQ(level.width(), std::int32_t(QZUtil::getTextWidth("45", normal(), false)));
    EXPECT_DOUBLE_EQ(damage.width(), std::int32_t(QZUtil::getTextWidth("123456", normal(), false)));
    EXPECT_DOUBLE_EQ(icon.scaleX(), s);
    // Each part starts at the right edge of the one before plus a scaled gap: 50 units (58.59375
    // px) before the icon, 5 (5.859375 px) before the level and 50 again before the damage. The
    // gaps keep their fractions; the text widths are whole.
    EXPECT_DOUBLE_EQ(icon.x(), name.x() + name.width() + 50 * s);
    EXPECT_DOUBLE_EQ(level.x(), icon.x() + icon.width() + 5 * s);
    EXPECT_DOUBLE_EQ(damage.x(), level.x() + level.width() + 50 * s);
    EXPECT_DOUBLE_EQ(icon.y(), 5 * s);
    for (const TextField* text : {&name, &level, &damage}) {
        EXPECT_EQ(text->color(), 0xFFFF66u);
        EXPECT_DOUBLE_EQ(text->height(), h);
        EXPECT_DOUBLE_EQ(text->y(), 0);
    }
    EXPECT_EQ(name.hAlign(), "center");
    EXPECT_EQ(level.hAlign(), "left");
    EXPECT_TRUE(panel->isFlattened()) << "one batch";
}

TEST_F(KouYeRankViewsTest, ThreeLinesStartAtZeroHAndTwiceH)
{
    const auto panel = base::make<DamageRankPanel>(
        DamageRankPanel::Entries{entry(1, "甲", 40, 300), entry(2, "乙", 41, 200), entry(3, "丙", 42, 100)});
    ASSERT_EQ(panel->displays().size(), 12u);
    const double h = std::int32_t(QZUtil::getTextHeight(W, "1.甲", normal(), false));
    // Part p of line n is at index 4 * n + p, so the third line's damage is at 4 * 2 + 3 = 11.
    // Parts 0, 2 and 3 are texts and sit at the top of the line; part 1 is the icon, 5 units
    // lower.
    for (std::size_t line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        for (const std::size_t part : {0u, 2u, 3u}) EXPECT_DOUBLE_EQ(panel->displays()[4 * line + part]->y(), line * h);
        EXPECT_DOUBLE_EQ(panel->displays()[4 * line + 1]->y(), line * h + 5 * s);
    }
    EXPECT_THAT(panel->lines(), ElementsAre("1.甲 40 300", "2.乙 41 200", "3.丙 42 100"));
}

TEST_F(KouYeRankViewsTest, NoEntriesDrawAnEmptyPanelAndNoVectorNothingAtAll)
{
    // An empty vector and a missing one differ: the first still ends in a flattened panel, the
    // second leaves the panel untouched. A null entry is skipped and takes no places, but the
    // panel is flattened all the same.
    const struct {
        const char* name;
        std::optional<DamageRankPanel::Entries> entries;
        bool flattened;
    } cases[] = {
        {"empty", DamageRankPanel::Entries{}, true},
        {"null", std::nullopt, false},
        {"a null entry only", DamageRankPanel::Entries{nullptr}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto panel = base::make<DamageRankPanel>(c.entries);
        EXPECT_EQ(panel->numChildren(), 0);
        EXPECT_THAT(panel->displays(), IsEmpty());
        EXPECT_EQ(panel->isFlattened(), c.flattened);
        panel->dispose();
    }
}

TEST_F(KouYeRankViewsTest, RemovingTwiceKeepsTheNullPlacesAndDisposingAfterItIsHarmless)
{
    const auto panel =
        base::make<DamageRankPanel>(DamageRankPanel::Entries{entry(1, "甲", 40, 300), entry(2, "乙", 41, 200)});
    stage->addChild(panel);
    // Holding the part keeps it alive after the panel lets it go, so its parent can still be
    // checked.
    const auto name = panel->displays()[0];
    panel->removeDisplay();
    EXPECT_EQ(panel->displays().size(), 8u) << "the vector keeps its length";
    EXPECT_TRUE(std::all_of(panel->displays().begin(), panel->displays().end(), [](const auto& p) { return !p; }));
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_FALSE(name->parent());
    // The second call finds nothing but null places, and must pass over them without shortening
    // the vector.
    panel->removeDisplay();
    EXPECT_EQ(panel->displays().size(), 8u);
    // Passing true disposes the panel as it leaves the stage, so the next line disposes it a
    // second time. Reading the lines afterwards must also cope with the null places and give an
    // empty list.
    panel->removeFromParent(true);
    panel->dispose();
    EXPECT_THAT(panel->lines(), IsEmpty());
}

TEST_F(KouYeRankViewsTest, TheStandInsLiveRankingDrawsByFallingDamageNumberedFromOne)
{
    std::ifstream file(std::string(QZ_SOURCE_DIR) + "/tools/standin/fixtures/game/27-9.json");
    std::stringstream json;
    json << file.rdbuf();
    const base::Value answer = base::Json::parse(json.str());
    auto ranking = base::make<WorldBossActivePaiHang>();
    ASSERT_TRUE(ranking->fromObject(answer.at(0).get("data")));
    ASSERT_EQ(ranking->ranks.size(), 3u);
    // The manager turns the records into entries and the panel draws them as they come, so this
    // checks the numbering from 1 together with the order 98000, 45000, 18500.
    const auto panel = base::make<DamageRankPanel>(KouYeManager::getDamageRankListData(ranking));
    EXPECT_THAT(panel->lines(), ElementsAre("1.忍者甲 36 98000", "2.青山 38 45000", "3.林风 35 18500"));
}

// ---- the ranking row: its text forms

TEST_F(KouYeRankViewsTest, TheTextRowsReadTheOpenInformationAndTheSummary)
{
    // Each type reads one source: "desc" the saved open information, "worldBossDesc" the manager's
    // summary. The fourth and last cases offer just the other source and expect an empty row.
    // Whole minutes are shown, so 754 s (12 min 34 s) reads as 12. An empty or absent lastHitName
    // gives the text for a ranking that does not exist yet.
    const struct {
        const char* type;
        const char* openInfo; // saved under "kouYeLaiXiOpen", when given
        const char* summary;  // the manager's summary, when given
        const char* text;     // none: the row stays empty
    } cases[] = {
        {"desc", R"({"bossLevel": 40, "totalSec": 754, "lastHitName": "青山"})", nullptr,
         "40级寇野，经过12分钟被青山击杀。伤害血量的前十名可获得礼包。"},
        {"desc", R"({"bossLevel": 40, "totalSec": 754, "lastHitName": ""})", nullptr, "暂时没有排行，赶快去击杀寇野！"},
        {"desc", R"({"bossLevel": 40, "totalSec": 754})", nullptr, "暂时没有排行，赶快去击杀寇野！"},
        {"desc", nullptr, R"({"last": 15})", nullptr},
        {"worldBossDesc", nullptr,
         R"({"last": 15, "count": 8, "damage": 51234, "yinbi": 3000, "quantity": 2, "rank": 4})",
         "本次寇野来袭持续15分钟，本队攻击8次，共伤害51234血，获得3000银币，2修炼卷轴，你的排名4，"
         "伤害血量的前十名可获得礼包。"},
        {"worldBossDesc", R"({"bossLevel": 40, "totalSec": 754, "lastHitName": "青山"})", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.text ? c.text : "empty"));
        // Saved for each case, as null when the case has none, so the information of the case
        // before cannot reach this row. The summary is cleared below for the same reason, as the
        // manager outlives the loop.
        qz::ui::data::ManagerSupport::save("kouYeLaiXiOpen", c.openInfo ? base::Json::parse(c.openInfo) : nullptr);
        auto* boss = qz::ui::data::manager<KouYeManager>();
        boss->worldBossSummaryData = nullptr;
        if (c.summary) {
            boss->worldBossSummaryData = base::make<WorldBossSummary>();
            ASSERT_TRUE(boss->worldBossSummaryData->fromObject(base::Json::parse(c.summary)));
        }
        const auto shown = row(base::Value(heading(c.type)));
        EXPECT_TRUE(shown->isFlattened());
        EXPECT_FALSE(shown->bg());
        EXPECT_DOUBLE_EQ(shown->width(), W - 60 * s);
        if (!c.text) {
            // With no text the row keeps the height of a player's line, 150 units or 175.78125 px;
            // with a text it takes the text's height instead.
            EXPECT_FALSE(shown->desc());
            EXPECT_DOUBLE_EQ(shown->height(), 150 * s);
        } else {
            ASSERT_TRUE(shown->desc());
            const auto& desc = *shown->desc();
            EXPECT_EQ(desc.text(), c.text);
            EXPECT_EQ(desc.color(), 0x5C442Au);
            EXPECT_EQ(desc.hAlign(), "center");
            EXPECT_DOUBLE_EQ(desc.width(), std::int32_t(W - 60 * s));
            EXPECT_DOUBLE_EQ(desc.height(), std::int32_t(QZUtil::getTextHeight(W - 60 * s, c.text, normal(), false)));
            // The cast binds before the shift: the free space is first cut to a whole number, then
            // halved downwards, so the text starts on a whole pixel.
            EXPECT_DOUBLE_EQ(desc.x(), std::int32_t(W - 20 * s - desc.width()) >> 1);
            EXPECT_DOUBLE_EQ(shown->height(), desc.height());
        }
        shown->removeFromParent(true);
    }
}

// ---- the ranking row: a player's line

TEST_F(KouYeRankViewsTest, APlayersLineShowsTheLastHitMarkOrThePlaceThenNameDamageAndLevel)
{
    // Index 0 stands for the last hit and draws the mark; a positive index is a place and is
    // written as a number. The name follows at 5 units (5.859375 px) or 25 units (29.296875 px).
    const struct {
        std::int32_t index;
        bool mark;         // the last-hit mark, else the place in the battle-number font
        double nameOffset; // design units between the mark or place and the name
    } cases[] = {{0, true, 5}, {7, false, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto shown = row(base::Value(entry(c.index, "青山", 45, 123456, rankAtlas())));
        ASSERT_TRUE(shown->bg() && shown->name() && shown->hurt() && shown->levelIcon() && shown->levelLabel());
        const auto& bg = *shown->bg();
        EXPECT_EQ(regionOf(&bg, holder->getAtlas("ui_ruvath_rank")), "rank_bg");
        EXPECT_DOUBLE_EQ(bg.width(), W - 60 * s);
        EXPECT_DOUBLE_EQ(bg.height(), 150 * s);
        // The background is W - 60 * s wide, which leaves 40 * s = 46.875 px here; cut to 46 and
        // halved, it starts at 23.
        EXPECT_DOUBLE_EQ(bg.x(), std::int32_t(W - 20 * s - bg.width()) >> 1);
        EXPECT_DOUBLE_EQ(shown->width(), bg.width());
        EXPECT_DOUBLE_EQ(shown->height(), bg.height());

        // Points at whichever of the two parts was drawn, so the placing checks below serve both
        // cases. The row owns the part, and the pointer is used while the row still stands.
        const engine::display::DisplayObject* before = nullptr;
        if (c.mark) {
            ASSERT_TRUE(shown->rank());
            EXPECT_FALSE(shown->rank2());
            EXPECT_EQ(regionOf(shown->rank().get(), holder->getAtlas("ui_ruvath_rank")), "last_kill");
            before = shown->rank().get();
        } else {
            ASSERT_TRUE(shown->rank2());
            EXPECT_FALSE(shown->rank());
            EXPECT_EQ(shown->rank2()->text(), "7");
            EXPECT_EQ(shown->rank2()->fontName(), "FontBloodInFight");
            EXPECT_FALSE(shown->rank2()->touchable());
            before = shown->rank2().get();
        }
        EXPECT_DOUBLE_EQ(before->x(), bg.x() + 40 * s);
        EXPECT_DOUBLE_EQ(before->y(), std::int32_t(bg.height() - before->height()) >> 1);
        const auto& name = *shown->name();
        EXPECT_EQ(name.text(), "青山");
        EXPECT_DOUBLE_EQ(name.x(), before->x() + before->width() + c.nameOffset * s);
        EXPECT_DOUBLE_EQ(name.y(), 10 * s);
        EXPECT_EQ(shown->hurt()->text(), "伤害：123456");
        EXPECT_DOUBLE_EQ(shown->hurt()->x(), name.x());
        EXPECT_DOUBLE_EQ(shown->hurt()->y(), name.y() + name.height());
        // The icon touches the name's right edge without a gap, so a longer name pushes both icon
        // and level to the right.
        EXPECT_DOUBLE_EQ(shown->levelIcon()->x(), name.x() + name.width());
        EXPECT_DOUBLE_EQ(shown->levelIcon()->y(), name.y() + 5 * s);
        EXPECT_EQ(shown->levelLabel()->text(), "45");
        EXPECT_DOUBLE_EQ(shown->levelLabel()->x(), shown->levelIcon()->x() + shown->levelIcon()->width() + 10 * s);
        ASSERT_TRUE(shown->btn());
        // Placed from the background's right edge inwards, so the button's own width counts: its
        // right side ends 30 units (35.15625 px) inside the background.
        EXPECT_DOUBLE_EQ(shown->btn()->x(), bg.x() + bg.width() - shown->btn()->width() - 30 * s);
        EXPECT_TRUE(shown->isFlattened());
        shown->removeFromParent(true);
    }
}

TEST_F(KouYeRankViewsTest, APlayersLineWithoutItsAtlasDrawsItsTextsIconAndPlaceOnlyAndTraces)
{
    // Notes where the traces stand now. It must come before the row is made, since drawing without
    // an atlas is what writes the trace looked for below.
    mark();
    const auto shown = row(base::Value(entry(3, "青山", 45, 900)));
    EXPECT_FALSE(shown->bg());
    EXPECT_FALSE(shown->btn());
    ASSERT_TRUE(shown->rank2() && shown->name() && shown->hurt() && shown->levelIcon() && shown->levelLabel());
    // The usual start of the background, 46 >> 1 = 23, plus the inset of 40 * s = 46.875 gives
    // 69.875.
    EXPECT_DOUBLE_EQ(shown->rank2()->x(), (std::int32_t(40 * s) >> 1) + 40 * s) << "where the background would be";
    EXPECT_DOUBLE_EQ(shown->height(), 150 * s);
    EXPECT_DOUBLE_EQ(shown->width(), W - 60 * s);
    EXPECT_THAT(std::vector<std::string>(traces.begin() + std::ptrdiff_t(traceFrom), traces.end()),
                ::testing::Contains(::testing::HasSubstr("without its atlas")));

    // The last hit without its atlas has no mark: its name follows where the mark would start.
    shown->setData(base::Value(entry(0, "青山", 45, 900)));
    EXPECT_FALSE(shown->rank());
    EXPECT_FALSE(shown->rank2());
    // The 45 units are the inset of 40 plus the gap of 5 after a mark, with no mark's width
    // between them: 23 + 52.734375 = 75.734375.
    EXPECT_DOUBLE_EQ(shown->name()->x(), (std::int32_t(40 * s) >> 1) + 45 * s);
}

TEST_F(KouYeRankViewsTest, TheSameEntryAgainDrawsTheRowAnewAndAnyOtherTypeDrawsNothing)
{
    const auto same = entry(2, "青山", 45, 900, rankAtlas());
    const auto shown = row(nullptr);
    // Counted on a row given null, so the checks below hold whatever children the control brings
    // along itself.
    const std::int32_t own = shown->numChildren(); // the control's own, before any entry
    shown->setData(base::Value(same));
    const auto name = shown->name();
    const auto btn = shown->btn();
    // The entry is changed in place and handed over again under the same pointer. A row that
    // skipped data equal to what it holds would go on showing 900.
    same->hurt = 901;
    shown->setData(base::Value(same));
    // The old name is still held here, so its address cannot be reused and the comparison does
    // prove a new object.
    EXPECT_NE(shown->name(), name) << "drawn again";
    EXPECT_FALSE(name->parent());
    EXPECT_FALSE(btn->parent());
    EXPECT_EQ(shown->hurt()->text(), "伤害：901");
    EXPECT_EQ(shown->numChildren(), own + 7)
        << "the old parts gone: background, place, name, damage, icon, level, button";

    // A type the row does not draw, an entry with its default type, and an object without a type.
    // The first one also has to clear the full line drawn just before.
    for (const base::Value& other :
         {base::Value(heading("rank")), base::Value(base::make<PaiHangData>()), base::Json::parse(R"({"index": 3})")}) {
        shown->setData(other);
        EXPECT_EQ(shown->numChildren(), own);
        EXPECT_FALSE(shown->name());
        EXPECT_DOUBLE_EQ(shown->height(), 150 * s);
    }
    // A plain object of the entry's fields draws as the entry.
    shown->setData(base::Json::parse(R"({"type": "content", "index": 4, "playerName": "林风", "hurt": 5})"));
    // The object has neither level nor atlas, and the line is drawn all the same.
    ASSERT_TRUE(shown->name() && shown->rank2());
    EXPECT_EQ(shown->name()->text(), "林风");
    EXPECT_EQ(shown->rank2()->text(), "4");
    EXPECT_FALSE(shown->bg()) << "no atlas in a plain object";
}

TEST_F(KouYeRankViewsTest, TheLineUpButtonAsksForThePlayersLineUpOrTellsItCannot)
{
    // A server id above zero sends the request with both ids in its body; a server id of 0 sends
    // nothing and shows a notice instead.
    const struct {
        std::int32_t serverid;
        std::vector<std::string> requests;
        std::vector<std::string> notices;
    } cases[] = {
        {3, {R"(9/5 {"serverid":3,"playerid":1001})"}, {}},
        {0, {}, {"showSystemNotice 该队伍无法查看阵容"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverid);
        auto player = entry(5, "青山", 45, 900, rankAtlas());
        // Both ids are set before the row gets the entry.
        player->serverid = c.serverid;
        player->playerid = 1001;
        const auto shown = row(base::Value(player));
        ASSERT_TRUE(shown->btn());
        // Taken after the row is drawn, so what the drawing itself sent or logged does not count
        // against the taps.
        mark();
        tap(*shown->name()); // elsewhere on the row
        tap(*shown->bg());
        // The row is itself a control that can receive this event. Sent to the row and not to its
        // button, it must not ask for a line-up.
        shown->dispatchEventWith(engine::events::Event::TRIGGERED);
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_THAT(log(), IsEmpty());
        tap(*shown->btn());
        EXPECT_THAT(sentWithBodies(), ::testing::ElementsAreArray(c.requests));
        std::vector<std::string> notices;
        // Other lines may be logged by the tap, so the notices are picked out by their prefix.
        for (const auto& line : log())
            if (line.rfind("showSystemNotice", 0) == 0) notices.push_back(line);
        EXPECT_THAT(notices, ::testing::ElementsAreArray(c.notices));
        shown->removeFromParent(true);
    }
}

TEST_F(KouYeRankViewsTest, TheManagersRowsInAListAndARowDisposedAfterItsList)
{
    auto ranking = base::make<WorldBossPaiHang>();
    // The ranking arrives unsorted, B with 200 before A with 300, and D made the last hit with
    // just 50. The rows must come out as the description, then D with the mark whatever the
    // damage, then A as 1 and B as 2.
    ASSERT_TRUE(ranking->fromObject(base::Json::parse(R"({"lastHit": {"serverid": 1, "playerid": 9, "level": 30,
        "damage": 50, "name": "D"}, "paihang": [{"serverid": 1, "playerid": 2, "level": 31, "damage": 200, "name": "B"},
        {"serverid": 2, "playerid": 1, "level": 32, "damage": 300, "name": "A"}]})")));
    auto* boss = qz::ui::data::manager<KouYeManager>();
    // Kept as the last result without opening its window.
    boss->onPaiHang(ranking);
    // Closes what is open from the back until nothing is left, so the list below is the one place
    // where the result is drawn.
    while (!kit::core::PopUpManager::popUps().empty())
        kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
    // Must be saved before the list draws, because the description row reads it when it is given
    // its data.
    qz::ui::data::ManagerSupport::save("kouYeLaiXiOpen", base::Json::parse(R"({"bossLevel": 40, "totalSec": 754,
        "lastHitName": "D"})"));
    auto list = base::make<qz::ui::components::QzList>();
    list->setWidth(W);
    list->setHeight(1000 * s);
    list->setItemRendererType(qz::ui::components::QzList::RendererClass::of<PaiHangListRender>());
    list->setDataProvider(boss->getPaiHangListData(rankAtlas(), nullptr));
    stage->addChild(list);
    settle();
    frame();
    std::vector<std::shared_ptr<PaiHangListRender>> rows;
    std::vector<std::string> shown;
    // The list returns null past its last row, which ends the loop, so the number of rows is
    // checked by the comparison below and not assumed here.
    for (std::int32_t i = 0; const auto drawn = list->getRenderByIndex(i); ++i) {
        const auto r = std::dynamic_pointer_cast<PaiHangListRender>(drawn);
        ASSERT_TRUE(r);
        // Keeps each row alive after the list is gone, so its state can be checked and dispose
        // called on it once more.
        rows.push_back(r);
        // A row without a description is taken to be a player's line, which has a name and either
        // the mark or a place; a row with none of these would be a null access here.
        shown.push_back(r->desc() ? r->desc()->text()
                                  : r->name()->text() + (r->rank() ? " 最后一击" : " " + r->rank2()->text()));
    }
    EXPECT_THAT(shown,
                ElementsAre("40级寇野，经过12分钟被D击杀。伤害血量的前十名可获得礼包。", "D 最后一击", "A 1", "B 2"));
    list->removeFromParent(true);
    for (const auto& r : rows) {
        EXPECT_FALSE(r->name() || r->desc()) << "disposed with the list";
        r->dispose();
    }
}

} // namespace
} // namespace ui_test
