// The team member page: the open position, the fourth skill slot by levels and switch, where skills
// and equipment land, the bonds' rows, another player's page, the ninja-way positions by level and
// the bonus summary, the view buttons, the page's taps, and the pages still swiped after a body tap
// that stopped them.
#include "TeamViewsFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/NinjaWayCell.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::RenDaoItem;
using qz::common::SwitchConfig;
using qz::ui::displays::team::TeamRoleCellRender;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace player = qz::net::data::player;

// Items by id, as the ninja-way manager will read them from its table.
class FakeRenDao final : public qz::game::dataCenter::managers::IRenDaoManager {
public:
    std::map<std::int32_t, RenDaoItem> items;
    std::int32_t pos_ = -1;

    void onUpdateSpiritInfo(const std::shared_ptr<player::SpiritData>&) override {}
    std::shared_ptr<RenDaoItem> getRenDaoItemBySpiritData(
        const std::shared_ptr<player::SpiritData>& spirit, std::int32_t,
        const std::shared_ptr<engine::textures::TextureAtlas>&) override
    {
        const auto found = items.find(spirit->itemid);
        if (found == items.end()) return nullptr;
        auto item = base::make<RenDaoItem>(found->second);
        item->level = spirit->level;
        return item;
    }
    std::int32_t pos() const override { return pos_; }
    void setPos(std::int32_t value) override { pos_ = value; }
};

// Cells of a size that taps can find, keeping what they are given.
class SizedCell final : public qz::common::NinjaWayCell {
public:
    SizedCell() { addChild(base::make<engine::display::Quad>(100, 100, 0x446688)); }
};
class SizedCells final : public qz::common::NinjaWayLink {
public:
    std::shared_ptr<qz::common::NinjaWayCell> createCell(std::int32_t itemId, std::int32_t, bool) override
    {
        auto cell = base::make<SizedCell>();
        cell->setItemid(itemId);
        return cell;
    }
};

class TeamRoleCellRenderTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        for (const char* table : {"ZhuangBei", "Skill"}) putContentTable(tmp / "storage", table);
        rendao = std::make_shared<FakeRenDao>();
        auto& centre = *qz::game::handlers::GameHandle::getInstance().data();
        centre.rendaoData = rendao;
        equips = base::make<qz::ui::data::EquipDataManager>();
        centre.equipData = equips;
        skills = base::make<qz::ui::data::SkillDataManager>();
        centre.skillData = skills;
        qz::common::NinjaWayLink::install(std::make_shared<SizedCells>());
        playerAt(20);
    }
    void TearDown() override
    {
        SwitchConfig::values() = {};
        team->curTeamView = 0;
        team->isOtherTeamPop = false;
        TeamViewsTest::TearDown();
    }

    std::shared_ptr<TeamRoleCellRender> page(const std::string& entry, bool isMe = true)
    {
        return placed(base::make<TeamRoleCellRender>(base::Json::parse(entry), holder->getAtlas("ui_team"), 0, isMe));
    }
    // Hero 1003 (four bonds) at `level` with the member fields given.
    static std::string memberEntry(std::int32_t level, const std::string& more = "", const std::string& role = "")
    {
        return R"({"role_id": 1003, "content": {"role": {"role_id": 1003, "level": )" + std::to_string(level) + role +
               "}" + more + "}}";
    }
    std::string region(const std::shared_ptr<engine::display::Image>& image) const
    {
        return image ? regionOf(image->texture().get(), holder->getAtlas("ui_team")) : "";
    }
    std::vector<bool> sealed(const TeamRoleCellRender& p) const
    {
        std::vector<bool> out;
        for (const auto& cell : p.rendaoCells()) out.push_back(cell->fengYin());
        return out;
    }

    std::shared_ptr<FakeRenDao> rendao;
    std::shared_ptr<qz::ui::data::EquipDataManager> equips;
    std::shared_ptr<qz::ui::data::SkillDataManager> skills;
};

TEST_F(TeamRoleCellRenderTest, AnOpenPositionShowsItsPictureAndNoMember)
{
    const struct {
        const char* entry;
        bool isMe;
        bool picture;
    } cases[] = {
        {R"({"content": {"type": "open"}})", true, true},
        {R"({"content": {"type": "open"}})", false, true},
        {R"({"content": {"type": "closed"}})", true, false},
        {R"({"role_id": 0, "content": {"type": "open", "role": {"role_id": 1003}}})", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto p = page(c.entry, c.isMe);
        EXPECT_FALSE(p->body());
        ASSERT_EQ(bool(p->noBody()), c.picture);
        if (!c.picture) continue;
        EXPECT_EQ(region(p->noBody()), "bg_no_role");
        EXPECT_DOUBLE_EQ(p->noBody()->scaleX(), 2 * Constants::uiScale());
        EXPECT_EQ(p->noBody()->hasEventListener(engine::events::TouchEvent::TOUCH), c.isMe);
        EXPECT_TRUE(p->attBg()->parent()) << "the strip stays";
    }
}

TEST_F(TeamRoleCellRenderTest, TheFourthSkillSlotByLevelsAndPractice)
{
    const struct {
        std::int32_t player, member, biguan;
        bool guidao;
        bool shown;
        const char* label;
        const char* mask;
    } cases[] = {
        {14, 60, 0, true, false, "label_lock", ""},   {15, 39, 0, true, false, "label_lock", ""},
        {15, 40, 0, false, false, "label_lock", ""},  {15, 40, 0, true, true, "label_lock", ""},
        {15, 40, 4, true, true, "label_1", "mask_4"}, {15, 40, 5, true, true, "label_1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << "/" << c.member << " biguan " << c.biguan);
        playerAt(c.player);
        SwitchConfig::values().openGuidao = c.guidao;
        const auto p = page(memberEntry(c.member, "", R"(, "biguan_level": )" + std::to_string(c.biguan)));
        const auto& slot = p->cellSkill4();
        EXPECT_EQ(slot->parent() == p.get(), c.shown);
        EXPECT_EQ(region(slot->label()), c.label);
        EXPECT_EQ(region(slot->mask()), c.mask);
        EXPECT_EQ(slot->state(), c.shown ? c.biguan : 0);
    }
}

TEST_F(TeamRoleCellRenderTest, SkillsAndEquipmentLandInTheirSlots)
{
    const auto p = page(memberEntry(30, R"(, "skills": [{"itemid": 21000001, "memberPos": 3, "level": 2}],
        "equips": [{"itemid": 22030001, "strength": 3}, {"itemid": 22010001, "strength": 1}])"));
    EXPECT_FALSE(p->cellSkill4()->parent()) << "the fourth slot is not on the page";
    EXPECT_TRUE(p->cells()[6]->icon()) << "memberPos 3 lands in slot 6 all the same";
    EXPECT_TRUE(p->cells()[5]->icon()) << "digit 3: slot 5";
    EXPECT_TRUE(p->cells()[3]->icon()) << "digit 1: slot 3";
    EXPECT_FALSE(p->cells()[4]->icon());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(p->cells()[i]->icon()) << i;
}

TEST_F(TeamRoleCellRenderTest, BondRowsAndTheirColours)
{
    for (const auto& [count, spacing] :
         std::vector<std::pair<std::size_t, double>>{{1, 60}, {2, 60}, {3, 40.5}, {5, 27}})
        EXPECT_DOUBLE_EQ(TeamRoleCellRender::bondSpacing(count), spacing) << count;

    const double s = Constants::uiScale();
    const auto p = page(memberEntry(30, R"(, "combines": [0, 2])"));
    ASSERT_EQ(p->yuanCells().size(), 4u);
    std::vector<std::string> rows;
    for (const auto& label : p->yuanCells()) {
        rows.push_back(label->text() + " " + std::to_string(int(label->x() / s)) + "," +
                       std::to_string(int(std::lround(label->y() / s * 10))) + " " +
                       (label->textField()->color() == 0x999999 ? "grey" : "black"));
    }
    // Four bonds: rows 40.5 apart, the labels at (row + 1) × 40.5 − 10.
    EXPECT_THAT(rows,
                ElementsAre("三忍 70,305 black", "砂之盾 200,305 grey", "名剑 70,710 black", "雷遁 200,710 grey"));
    p->setData("", base::Json::parse(memberEntry(30)));
    EXPECT_EQ(p->yuanSprite()->numChildren(), 4) << "the labels are reused";
}

TEST_F(TeamRoleCellRenderTest, AnotherPlayersPageIsSmallerAndAlwaysInTheTeamView)
{
    team->curTeamView = 1;
    team->isOtherTeamPop = true; // another player's line-up pop-up is open
    const double R = Constants::RationScreenWidth;
    const auto p = page(memberEntry(30), false);
    EXPECT_DOUBLE_EQ(p->cells()[0]->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(p->cells()[0]->x(), 20 * R);
    EXPECT_DOUBLE_EQ(p->cells()[3]->x(), Constants::StageWidth - p->cells()[3]->width() - 15 * R);
    EXPECT_EQ(p->view(), 0);
    team->isOtherTeamPop = false;
    const auto own = page(memberEntry(30));
    EXPECT_EQ(own->view(), 1) << "the own page shows the screen's view after its first data";
}

TEST_F(TeamRoleCellRenderTest, NinjaWayPositionsOpenRowByRow)
{
    const struct {
        std::int32_t level;
        std::vector<bool> sealed; // by position 0-7
    } cases[] = {
        {49, {true, true, true, true, true, true, true, true}},
        {50, {false, true, true, true, true, true, true, true}},
        {65, {false, false, true, true, true, true, true, true}},
        {155, {false, false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto p = page(memberEntry(c.level));
        EXPECT_EQ(sealed(*p), c.sealed);
        // Position 0 at the top left, 1 at the top right.
        EXPECT_LT(p->rendaoCells()[0]->x(), p->rendaoCells()[1]->x());
        EXPECT_DOUBLE_EQ(p->rendaoCells()[0]->y(), p->rendaoCells()[1]->y());
    }
    const auto none = page(R"({"content": {"type": "open"}})");
    EXPECT_EQ(sealed(*none), std::vector<bool>(8, true));
    // An item on a sealed position is dropped.
    rendao->items[26000001] = RenDaoItem{};
    const auto dropped = page(memberEntry(50, R"(, "spirits": [{"itemid": 26000001, "memberPos": 1, "level": 2}])"));
    EXPECT_EQ(dropped->rendaoCells()[1]->itemid(), 0);
    EXPECT_FALSE(dropped->rendaoCells()[1]->data());
}

TEST_F(TeamRoleCellRenderTest, TheBonusSummarySumsByKey)
{
    RenDaoItem attack;
    attack.attType = "attack";
    attack.base = 10;
    attack.addAttribute = 2;
    rendao->items[26000001] = attack;
    RenDaoItem two;
    two.spiritType = 1;
    two.attType = "attack_white;define_white";
    two.bases = {5, 6};
    two.addAttributes = {1, 1};
    rendao->items[26000002] = two;
    const auto lines = [](const TeamRoleCellRender& p) {
        std::vector<std::string> out;
        for (const auto& line : p.attsVec()) out.push_back(line->text());
        return out;
    };
    const auto p = page(memberEntry(155, R"(, "spirits": [{"itemid": 26000001, "memberPos": 0, "level": 3},
        {"itemid": 26000001, "memberPos": 1, "level": 3}])"));
    EXPECT_THAT(lines(*p), ElementsAre("+28"));
    const auto mixed = page(memberEntry(155, R"(, "spirits": [{"itemid": 26000002, "memberPos": 0, "level": 3},
        {"itemid": 26000001, "memberPos": 1, "level": 3}])"));
    EXPECT_THAT(lines(*mixed), ElementsAre("+7", "+8", "+14")) << "its two keys are other strings than \"attack\"";

    // Places: five lines in rows of three, four in rows of two.
    const double s = Constants::uiScale();
    const auto placesOf = [s](const TeamRoleCellRender& p) {
        std::vector<std::string> out;
        for (const auto& line : p.attsVec())
            out.push_back(std::to_string(std::lround(line->x() / s)) + "," +
                          std::to_string(std::lround(line->y() / s)));
        return out;
    };
    rendao->items.clear();
    std::string spirits;
    std::int32_t pos = 0;
    for (const char* key : {"attack", "hp", "mp", "gedang", "baoji"}) {
        RenDaoItem one;
        one.attType = key;
        rendao->items[26000100 + pos] = one;
        spirits += std::string(pos ? "," : "") + R"({"itemid": )" + std::to_string(26000100 + pos) +
                   R"(, "memberPos": )" + std::to_string(pos) + R"(, "level": 1})";
        if (pos == 3) {
            const auto four = page(memberEntry(155, R"(, "spirits": [)" + spirits + "]"));
            EXPECT_THAT(placesOf(*four), ElementsAre("50,0", "180,0", "50,45", "180,45"));
        }
        ++pos;
    }
    const auto five = page(memberEntry(155, R"(, "spirits": [)" + spirits + "]"));
    EXPECT_THAT(placesOf(*five), ElementsAre("15,0", "115,0", "215,0", "15,45", "115,45"));
}

TEST_F(TeamRoleCellRenderTest, TheViewButtonsCycleTheScreensView)
{
    for (const bool baMen : {true, false}) {
        SCOPED_TRACE(baMen ? "with the awakening" : "without");
        SwitchConfig::values().openBaMen = baMen;
        team->curTeamView = 0;
        const auto p = page(memberEntry(30));
        p->setIndex(2);
        std::vector<std::int32_t> views;
        for (int i = 0; i < 3; ++i) {
            p->onSwitchViewHandler(nullptr);
            views.push_back(team->curTeamView);
        }
        const std::vector<std::int32_t> cycle =
            baMen ? std::vector<std::int32_t>{1, 2, 0} : std::vector<std::int32_t>{1, 0, 1};
        EXPECT_EQ(views, cycle);
        EXPECT_EQ(qz::ui::data::TeamDataManager::levelUpIndex, 2);
        EXPECT_EQ(qz::ui::data::TeamDataManager::selectPlayerId, 1003);
        p->switchViewNow(1);
        EXPECT_EQ(bool(p->juexingBtn()) && p->juexingBtn()->visible(), baMen);
        EXPECT_EQ(p->teamBtn()->visible(), !baMen);
        EXPECT_FALSE(p->rendaoBtn()->visible());
        EXPECT_TRUE(p->attSprite()->visible());
        EXPECT_FALSE(p->cells()[0]->visible());
        p->switchViewNow(2);
        EXPECT_TRUE(p->cells()[0]->visible()) << "the awakening view shows the team view's page";
        EXPECT_FALSE(p->rendaoCells()[0]->visible());
    }
    team->isOtherTeamPop = true;
    team->curTeamView = 0;
    page(memberEntry(30))->onSwitchViewHandler(nullptr);
    EXPECT_EQ(team->curTeamView, 0) << "another player's pop-up cycles its own view";
}

TEST_F(TeamRoleCellRenderTest, TapsByControl)
{
    SwitchConfig::values().openGuidao = true;
    rendao->items[26000001] = RenDaoItem{};
    const std::string full = memberEntry(154,
                                         R"(, "skills": [{"itemid": 21000001, "memberPos": 0, "level": 2}],
        "equips": [{"itemid": 22010001, "strength": 1}],
        "spirits": [{"itemid": 26000001, "memberPos": 0, "level": 2}])",
                                         R"(, "biguan_level": 0)");
    const struct {
        const char* name;
        std::function<const engine::display::DisplayObject&(TeamRoleCellRender&)> part;
        std::int32_t view;
        std::string expected; // a line of the log, or the pop-up opened
        // (a slot is tapped on its label: the pictures of the tests' items do not load)
    } cases[] = {{"ninja 7 at 154", [](TeamRoleCellRender & p) -> auto& {return *p.rendaoCells()[7];
}
, 1, "队员等级达到155级开启"
} // namespace
, {"ninja 1 empty", [](TeamRoleCellRender& p) -> auto& {return *p.rendaoCells()[1];
} // namespace ui_test
, 1, "swapPage 0505"
}
, {"ninja 0 held", [](TeamRoleCellRender& p) -> auto& {return *p.rendaoCells()[0];
}
, 1, "RenDaoInfoPopWindow.new"
}
, {"locked fourth", [](TeamRoleCellRender& p) -> auto& {return *p.cellSkill4()->label();
}
, 0, "修炼一次后，将开启第四个技能栏。是否前往？"
}
, {"slot 0", [](TeamRoleCellRender& p) -> auto& {return *p.cells()[0]->label();
}
, 0, "SkillInfoPanel"
}
, {"empty slot 1", [](TeamRoleCellRender& p) -> auto& {return *p.cells()[1]->label();
}
, 0, "swapPage 0205"
}
, {"weapon", [](TeamRoleCellRender& p) -> auto& {return *p.cells()[3]->label();
}
, 0, "EquipInfoPanel"
}
, {"empty armour", [](TeamRoleCellRender& p) -> auto& {return *p.cells()[4]->label();
}
, 0, "swapPage 0207"
}
, {"strip", [](TeamRoleCellRender& p) -> auto& {return *p.attBg();
}
, 0, "YuanPopWindow"
}
, {"body", [](TeamRoleCellRender& p) -> auto& {return *p.body();
}
, 0, "RoleInfoPanel"
}
,
}
;
for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    roles->selectRolePos = -1;
    const auto p = page(full);
    p->setIndex(3);
    p->switchViewNow(c.view);
    step();
    const std::size_t from = ui->lines().size();
    tap(c.part(*p));
    step();
    EXPECT_EQ(roles->selectRolePos, 3);
    std::string seen;
    for (const auto& line : logFrom(from)) seen += line + "\n";
    for (const auto& open : kit::core::PopUpManager::popUps()) {
        if (const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(open.get()))
            seen += control->className() + "\n";
    }
    EXPECT_THAT(seen, HasSubstr(c.expected));
    closePopUps();
    p->removeFromParent(true);
}
EXPECT_EQ(rendao->pos(), 0);
EXPECT_EQ(equips->selectEquipPos, 1) << "the armour slot tapped last";
EXPECT_EQ(equips->equipOperateFromPage(), "02");
EXPECT_EQ(skills->selectSkillPos, 1) << "the second skill slot tapped last";
}

TEST_F(TeamRoleCellRenderTest, GuideStepsTheFrameAfterTheBuildAndTheirFinishing)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    const double S = Constants::uiScale();
    const double y0 = 191 * Constants::RationScreenHeight; // no owner list
    const std::string weapon = memberEntry(30, R"(, "equips": [{"itemid": 22010001}])");

    // Step 6 at the background's centre, finished after the page is gone: still the picker.
    guideAt(6);
    auto p = page(R"({"content": {"type": "open"}})");
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 6);
    EXPECT_DOUBLE_EQ(guide.shown()->x, p->bgImage()->x() + p->bgImage()->width() / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->y, y0 + p->bgImage()->y() + p->bgImage()->height() / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 1);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    EXPECT_DOUBLE_EQ(guide.shown()->npcX, 0);
    EXPECT_DOUBLE_EQ(guide.shown()->npcY, 100 * S);
    p->removeFromParent(true);
    p = nullptr;
    std::size_t from = ui->lines().size();
    guide.finishOneGuide(6);
    EXPECT_THAT(logFrom(from), Contains("swapPage 0203"));

    // Step 14 at the first equipment slot.
    guideAt(14);
    p = page(weapon);
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 14);
    EXPECT_DOUBLE_EQ(guide.shown()->x, p->cells()[3]->x() + p->cells()[3]->width() / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    from = ui->lines().size();
    guide.finishOneGuide(14);
    EXPECT_THAT(logFrom(from), Contains("swapPage 0207"));
    p->removeFromParent(true);

    // Step 17: the weapon's pop-up, kept by page 0 only; nothing once that page is gone.
    guideAt(17);
    p = page(weapon);
    EXPECT_EQ(guide.shown()->step, 17);
    EXPECT_EQ(equips->guidecell.lock(), p->cells()[3]);
    guide.finishOneGuide(17);
    EXPECT_EQ(equips->selectEquipPos, 0);
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u) << "the equipment pop-up";
    closePopUps();
    guideAt(17);
    const auto other = base::make<TeamRoleCellRender>(base::Json::parse(weapon), holder->getAtlas("ui_team"), 0, true);
    other->setIndex(1);
    equips->guidecell.reset();
    placed(other);
    EXPECT_FALSE(equips->guidecell.lock()) << "only page 0 keeps its slot";
    guideAt(17);
    p = page(weapon);
    p->removeFromParent(true);
    p = nullptr;
    guide.finishOneGuide(17);
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "no disposed cell is touched";

    // Not with 20 flags.
    qz::ui::displays::guide::GuideStore::current().setKeyValue("guideInfo", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0");
    guide.onUserData();
    guide.hideGuide();
    page(weapon);
    EXPECT_FALSE(guide.shown() && guide.shown()->step == 17);
}

TEST_F(TeamRoleCellRenderTest, AfterABodyTapTheNextFingerStillSwipesThePages)
{
    auto list = base::make<qz::ui::components::QzLayerPageList>("horizontal");
    list->setWidth(640);
    list->setHeight(700);
    stage->addChild(list);
    for (int i = 0; i < 3; ++i)
        list->addCell(
            base::make<TeamRoleCellRender>(base::Json::parse(memberEntry(30)), holder->getAtlas("ui_team"), 0, true));
    list->setQiYuCellInitState(0);
    settle();
    step();
    // The body's tap keeps its release to itself and stops the list: the list must not stay
    // frozen on the finger it no longer hears of.
    tap(*dynamic_cast<TeamRoleCellRender&>(*list->cells()[0]).body());
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 1003 level 30, no atlas, type 0"));
    closePopUps();

    processor->enqueue(1, "began", 600, 300);
    step();
    for (double x = 560; x >= 400; x -= 40) {
        processor->enqueue(1, "moved", x, 300);
        step();
    }
    EXPECT_GT(list->scroll()->horizontalScrollPosition(), 100);
    processor->enqueue(1, "ended", 400, 300);
    step();
}

} // namespace
} // namespace ui_test
