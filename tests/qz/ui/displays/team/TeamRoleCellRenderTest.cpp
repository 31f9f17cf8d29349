// The team member page: the open position, the fourth skill slot by levels and switch, where skills
// and equipment land (a realm member's backgrounds, items without records), the bonds' rows,
// another player's page, the ninja-way positions by level and the bonus summary, the view buttons,
// a dropped page's turning cells, the page's taps, the guide's points, and a body tap that stops
// the pages and leaves them to the next finger.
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
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::RenDaoItem;
using qz::common::SwitchConfig;
using qz::ui::displays::team::TeamRoleCellRender;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace player = qz::net::data::player;

// Items by id, as the ninja-way manager will read them from its table.
class FakeRenDao final : public qz::game::dataCenter::managers::IRenDaoManager {
public:
    // A test fills this before it makes a page, because the page asks for its items while it takes
    // its data.
    std::map<std::int32_t, RenDaoItem> items;
    // -1 stands for no position chosen; the page writes the tapped position through setPos(), and
    // the tests read it back.
    std::int32_t pos_ = -1;

    void onUpdateSpiritInfo(const std::shared_ptr<player::SpiritData>&) override {}
    void deleteOpenRenDaoRes(const std::shared_ptr<player::SpiritData>&) override {}
    // The page tests need only the lookup by spirit, so this one and the list getters answer with
    // null and the count with 0.
    std::shared_ptr<RenDaoItem> getRenDaoItemByItemId(std::int32_t, std::int32_t, const Atlas&) override
    {
        return nullptr;
    }
    List getOwenRenDaoItems(std::int32_t, const Atlas&) override { return nullptr; }
    List getRenDaoItemListData(std::int32_t) override { return nullptr; }
    List getRenDaoShengJiListData(std::int32_t) override { return nullptr; }
    List getRenDaoItemsByCanDuiHuan(std::int32_t, const Atlas&) override { return nullptr; }
    std::int32_t getRenDaototalCount() override { return 0; }
    // Returns a copy carrying the spirit's own level, so two spirits with one item id can differ
    // in level and the stored item stays as the test wrote it. An id that is not in the map gives
    // null, which is how the tests get a spirit without an item.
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
    // Keeps just the item id; the second number and the flag are ignored, so a cell's seal has to
    // come from the page that uses it.
    std::shared_ptr<qz::common::NinjaWayCell> createCell(std::int32_t itemId, std::int32_t, bool) override
    {
        auto cell = base::make<SizedCell>();
        cell->setItemid(itemId);
        return cell;
    }
};

// Puts fake or freshly made managers into the game's data centre, then hands out finished pages. A
// test sets levels, switches and items first, calls page(), and then reads the page's parts or
// taps them. Results show in three places: the managers' selection fields, the recorded log and
// the open pop-ups.
class TeamRoleCellRenderTest : public TeamViewsTest {
protected:
    // The order matters: the base set-up comes first because the storage folder, the game data and
    // the player are used below, and the content tables are in place before the managers that look
    // items up are made.
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        for (const char* table : {"ZhuangBei", "Skill"}) putContentTable(tmp / "storage", table);
        rendao = std::make_shared<FakeRenDao>();
        auto& centre = *qz::game::handlers::GameHandle::getInstance().data();
        // The fixture and the data centre share one object, so what a test writes to `items`
        // reaches the page, and what the page writes to the position reaches the test.
        centre.rendaoData = rendao;
        equips = base::make<qz::ui::data::EquipDataManager>();
        centre.equipData = equips;
        skills = base::make<qz::ui::data::SkillDataManager>();
        centre.skillData = skills;
        // Installed before a page exists, because the page gets its cells from this link while it
        // builds.
        qz::common::NinjaWayLink::install(std::make_shared<SizedCells>());
        // Level 20 is past the 15 that the fourth skill slot asks of the player, so in the other
        // tests that slot depends on the member's level and the switch alone.
        playerAt(20);
    }
    // The switches are static and would carry over into the next test, so they go back to their
    // defaults. The team's view and pop-up flag are cleared while the base fixture is still up.
    void TearDown() override
    {
        SwitchConfig::values() = {};
        team->curTeamView = 0;
        team->isOtherTeamPop = false;
        TeamViewsTest::TearDown();
    }

    // The page comes back built and one frame on: its cells can be read at once, and a guide step
    // due the frame after the build is already showing. Switches, levels and items must therefore
    // be set before this call.
    std::shared_ptr<TeamRoleCellRender> page(const std::string& entry, bool isMe = true)
    {
        return placed(base::make<TeamRoleCellRender>(base::Json::parse(entry), holder->getAtlas("ui_team"), 0, isMe));
    }
    // Hero 1003 (four bonds) at `level` with the member fields given.
    static std::string memberEntry(std::int32_t level, const std::string& more = "", const std::string& role = "")
    {
        // `role` is pasted inside the inner role object and `more` after it, inside content, so
        // both must begin with a comma. For example, level 30 with `, "combines": [0, 2]` gives
        // {"role_id": 1003, "content": {"role": {"role_id": 1003, "level": 30}, "combines": [0,
        // 2]}}.
        return R"({"role_id": 1003, "content": {"role": {"role_id": 1003, "level": )" + std::to_string(level) + role +
               "}" + more + "}}";
    }
    // No image gives an empty string, so a table row can write "" for a mask that should not be
    // there.
    std::string region(const std::shared_ptr<engine::display::Image>& image) const
    {
        return image ? regionOf(image->texture().get(), holder->getAtlas("ui_team")) : "";
    }
    // The view button the page shows; the three lie on one place, one at a time.
    static const qz::ui::components::QZButton* viewButton(const TeamRoleCellRender& p)
    {
        // A button may be null as well as hidden, so both are checked. If none shows, the result
        // is null and the caller's ASSERT stops the test before the tap.
        for (const auto* button : {p.rendaoBtn().get(), p.teamBtn().get(), p.juexingBtn().get()})
            if (button && button->visible()) return button;
        return nullptr;
    }
    // One flag per position in order, true where the cell is sealed, so a whole page compares with
    // a plain list.
    std::vector<bool> sealed(const TeamRoleCellRender& p) const
    {
        std::vector<bool> out;
        for (const auto& cell : p.rendaoCells()) out.push_back(cell->fengYin());
        return out;
    }

    // "equip ID UID" of a piece ("-" without uid).
    static std::string piece(const std::shared_ptr<qz::net::data::player::EquipData>& equip)
    {
        return equip ? "equip " + std::to_string(equip->itemid) + " " + equip->uid.value_or("-") : "equip null";
    }
    // What a tap did: the recorded log's lines from `from` on, then one line per pop-up open (a
    // least pop-up's body lines joined by " | ", the skill pop-up's slot, title, skill and practice,
    // the equipment pop-ups' piece, type and owner, a member pop-up as memberPopUps gives it,
    // another by its class).
    std::vector<std::string> tapOutcome(std::size_t from) const
    {
        // The log comes first, then the member pop-ups, then the others. A member pop-up may be
        // named a second time by its class below, which does no harm because callers look for one
        // expected line with Contains.
        auto out = logFrom(from);
        const auto members = memberPopUps();
        out.insert(out.end(), members.begin(), members.end());
        for (const auto& open : kit::core::PopUpManager::popUps()) {
            // The first matching class wins. The detailed kinds are tried before QZKitControl,
            // which is the catch-all and gives no more than a class name; put first, it could
            // swallow pop-ups whose details the tests need.
            if (const auto* skill = dynamic_cast<const qz::ui::displays::skill::SkillInfoPanel*>(open.get())) {
                out.push_back("SkillInfoPanel " + std::to_string(skill->index()) + " " + skill->title() +
                              (skill->skill() ? " skill " + std::to_string(skill->skill()->itemid) : " no skill") +
                              (skill->biguan().isNullish() ? " no practice" : " practice"));
            } else if (const auto* info = dynamic_cast<const qz::ui::displays::equip::EquipInfoPanel*>(open.get())) {
                out.push_back("EquipInfoPanel | " + piece(info->equip()) + " | type " + std::to_string(info->type()));
            } else if (const auto* gem =
                           dynamic_cast<const qz::ui::displays::baoshi::GemstoneItemInfoPopWindow*>(open.get())) {
                out.push_back("GemstoneItemInfoPopWindow | " + piece(gem->equip()) + " | type " +
                              std::to_string(gem->type()) + " | isMe " + (gem->isMe() ? "true" : "false"));
            } else if (const auto* least = dynamic_cast<const qz::ui::displays::pop::LeastPopWindow*>(open.get())) {
                std::string line;
                for (const auto& part : least->lines()) line += (line.empty() ? "" : " | ") + part;
                out.push_back(line);
            } else if (const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(open.get())) {
                out.push_back(control->className());
            }
        }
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
        // The picture depends on the type "open". In the last case the outer role_id of 0 decides,
        // so the member nested in content is ignored and the position still counts as open.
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
        // Without a picture there is nothing more to read, and the lines below would go through a
        // null pointer.
        if (!c.picture) continue;
        EXPECT_EQ(region(p->noBody()), "bg_no_role");
        EXPECT_DOUBLE_EQ(p->noBody()->scaleX(), 2 * Constants::uiScale());
        // Both owners see the picture, but it listens for touches on the player's own page alone.
        EXPECT_EQ(p->noBody()->hasEventListener(engine::events::TouchEvent::TOUCH), c.isMe);
        EXPECT_TRUE(p->attBg()->parent()) << "the strip stays";
    }
}

TEST_F(TeamRoleCellRenderTest, TheFourthSkillSlotByLevelsAndPractice)
{
    // The slot needs player level 15, member level 40 and the switch, all three together. The
    // first three rows each miss exactly one: player 14, member 39, switch off. The last three
    // meet them all and vary the practice level: 0 keeps the lock, 4 gives label_1 under mask_4,
    // and 5 gives label_1 with no mask.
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
        // The practice level belongs to the role object, so it goes in as the third argument and
        // not among the member fields.
        const auto p = page(memberEntry(c.member, "", R"(, "biguan_level": )" + std::to_string(c.biguan)));
        const auto& slot = p->cellSkill4();
        // Being shown means being a child of the page. The slot object exists either way, which is
        // why its label can be checked even when it is off the page.
        EXPECT_EQ(slot->parent() == p.get(), c.shown);
        EXPECT_EQ(region(slot->label()), c.label);
        EXPECT_EQ(region(slot->mask()), c.mask);
        EXPECT_EQ(slot->state(), c.shown ? c.biguan : 0);
    }
}

TEST_F(TeamRoleCellRenderTest, SkillsAndEquipmentLandInTheirSlots)
{
    // A skill goes by its memberPos, with 0 to 2 in slots 0 to 2 and 3 in slot 6. Equipment goes
    // by the fourth digit of its id plus 2: 22030001 has 3 and takes slot 5, 22010001 has 1 and
    // takes slot 3. The order in the list plays no part, as the later slot is given first here.
    const auto p = page(memberEntry(30, R"(, "skills": [{"itemid": 21000001, "memberPos": 3, "level": 2}],
        "equips": [{"itemid": 22030001, "strength": 3}, {"itemid": 22010001, "strength": 1}])"));
    EXPECT_FALSE(p->cellSkill4()->parent()) << "the fourth slot is not on the page";
    EXPECT_TRUE(p->cells()[6]->icon()) << "memberPos 3 lands in slot 6 all the same";
    EXPECT_TRUE(p->cells()[5]->icon()) << "digit 3: slot 5";
    EXPECT_TRUE(p->cells()[3]->icon()) << "digit 1: slot 3";
    // Digit 2 would land here and no piece has it, so a page that filled the slots in list order
    // would fail at this line.
    EXPECT_FALSE(p->cells()[4]->icon());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(p->cells()[i]->icon()) << i;
}

TEST_F(TeamRoleCellRenderTest, ARealmMemberShowsTheSecondBackgroundAndGoldBacksUntilTheNextMember)
{
    // Both entries use the same items, so a change of frame between them can come from the realm
    // flag alone.
    const std::string items = R"(, "skills": [{"itemid": 21000001, "memberPos": 0, "level": 2}],
        "equips": [{"itemid": 22010001, "strength": 1}])";
    const auto backgrounds = holder->getAtlas("ui3_team_bg");
    // The bottom part of the icon in a slot: its frame.
    const auto frame = [](const TeamRoleCellRender& p, std::size_t slot) {
        // The bottom child is the frame. An empty slot or an icon without children reads "none",
        // so a missing icon fails the comparison instead of crashing.
        const auto* icon = dynamic_cast<const engine::display::DisplayObjectContainer*>(p.cells()[slot]->icon().get());
        return icon && icon->numChildren() ? partName(icon->getChildAt(0).get()) : std::string("none");
    };
    const auto p = page(memberEntry(80, items, R"(, "isRealm": 1)"));
    EXPECT_EQ(regionIn(p->bgImage().get(), backgrounds), "qz_ui_team_bg_2");
    EXPECT_EQ(frame(*p, 0), "head_gold") << "the skill";
    EXPECT_EQ(frame(*p, 3), "head_gold") << "the weapon";
    // The same page takes a second member, as a reused page does, so what the realm flag changed
    // has to be undone and not merely left unset.
    p->setData("", base::Json::parse(memberEntry(80, items)));
    EXPECT_EQ(regionIn(p->bgImage().get(), backgrounds), "qz_ui_team_bg");
    // Changing the background must put the new one back at index 0; added on top, it would cover
    // the slots.
    EXPECT_EQ(p->getChildIndex(p->bgImage().get()), 0) << "beneath every other child";
    EXPECT_NE(frame(*p, 0), "head_gold");
    EXPECT_EQ(frame(*p, 3), "head_3") << "the weapon's own grade again";
}

TEST_F(TeamRoleCellRenderTest, AnItemWithoutATableRecordTakesItsSlotWithoutNameOrGrade)
{
    const auto p = page(memberEntry(30, R"(, "skills": [{"itemid": 21019999, "memberPos": 1, "level": 4}],
        "equips": [{"itemid": 22019999, "strength": 2}])"));
    // Slot 1 comes from the skill's memberPos 1, slot 3 from the fourth digit, 1, of the weapon's
    // id.
    for (const std::size_t slot : {1, 3}) {
        SCOPED_TRACE(slot);
        const auto& cell = *p->cells()[slot];
        EXPECT_TRUE(cell.icon()) << "the slot holds it (a tap opens its pop-up)";
        EXPECT_FALSE(cell.data().isNullish());
        // The name field must exist and be empty, which differs from having no field, so the
        // pointer is checked before its text.
        ASSERT_TRUE(cell.nameText());
        EXPECT_EQ(cell.nameText()->text(), "");
        EXPECT_FALSE(cell.levelCorner()) << "grade 0 has no corner";
    }
}

TEST_F(TeamRoleCellRenderTest, BondRowsAndTheirColours)
{
    // Two bonds share a row. Three bonds make two rows of 40.5 and five make three rows of 27, 81
    // in all either way; a single row, for one or two bonds, gets 60.
    for (const auto& [count, spacing] :
         std::vector<std::pair<std::size_t, double>>{{1, 60}, {2, 60}, {3, 40.5}, {5, 27}})
        EXPECT_DOUBLE_EQ(TeamRoleCellRender::bondSpacing(count), spacing) << count;

    const double s = Constants::uiScale();
    // `combines` lists bonds by index: 0 and 2 are the black ones below, 1 and 3 stay grey.
    const auto p = page(memberEntry(30, R"(, "combines": [0, 2])"));
    ASSERT_EQ(p->yuanCells().size(), 4u);
    std::vector<std::string> rows;
    for (const auto& label : p->yuanCells()) {
        // x and y are divided by the interface scale, so the expected numbers hold at any scale. y
        // is also multiplied by 10 to keep its half unit: row 0 is 1 × 40.5 − 10 = 30.5 and reads
        // 305, row 1 is 2 × 40.5 − 10 = 71 and reads 710.
        rows.push_back(label->text() + " " + std::to_string(int(label->x() / s)) + "," +
                       std::to_string(int(std::lround(label->y() / s * 10))) + " " +
                       (label->textField()->color() == 0x999999 ? "grey" : "black"));
    }
    // Four bonds: rows 40.5 apart, the labels at (row + 1) × 40.5 − 10.
    EXPECT_THAT(rows,
                ElementsAre("三忍 70,305 black", "砂之盾 200,305 grey", "名剑 70,710 black", "雷遁 200,710 grey"));
    // A second member on the same page must not add four more labels to the first four, which
    // would make eight children.
    p->setData("", base::Json::parse(memberEntry(30)));
    EXPECT_EQ(p->yuanSprite()->numChildren(), 4) << "the labels are reused";
}

TEST_F(TeamRoleCellRenderTest, AnotherPlayersPageIsSmallerAndAlwaysInTheTeamView)
{
    // The screen is put in the ninja-way view on purpose: a page that copied it would report view
    // 1 below instead of 0.
    team->curTeamView = 1;
    team->isOtherTeamPop = true; // another player's line-up pop-up is open
    const double R = Constants::RationScreenWidth;
    const auto p = page(memberEntry(30), false);
    EXPECT_DOUBLE_EQ(p->cells()[0]->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(p->cells()[0]->x(), 20 * R);
    // The right column is placed from its right edge, so the cell's own width, already scaled by
    // 0.95, is part of the sum.
    EXPECT_DOUBLE_EQ(p->cells()[3]->x(), Constants::StageWidth - p->cells()[3]->width() - 15 * R);
    EXPECT_EQ(p->view(), 0);
    // With the pop-up flag off and the screen's view still 1, the own page must take up that view.
    team->isOtherTeamPop = false;
    const auto own = page(memberEntry(30));
    EXPECT_EQ(own->view(), 1) << "the own page shows the screen's view after its first data";
}

TEST_F(TeamRoleCellRenderTest, NinjaWayPositionsOpenRowByRow)
{
    // The levels fit 50 plus 15 for each position: position 0 opens at 50, position 1 at 65 and
    // position 7 at 50 + 7 × 15 = 155. Level 49 is one short of the first, so all eight stay
    // sealed.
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
    // Without a member there is no level to open anything, so the eight cells are there and
    // sealed.
    const auto none = page(R"({"content": {"type": "open"}})");
    EXPECT_EQ(sealed(*none), std::vector<bool>(8, true));
    // An item on a sealed position is dropped.
    rendao->items[26000001] = RenDaoItem{};
    // Position 1 needs level 65 and the member has 50. The item is known to the manager, so the
    // empty cell is due to the seal and not to a failed lookup.
    const auto dropped = page(memberEntry(50, R"(, "spirits": [{"itemid": 26000001, "memberPos": 1, "level": 2}])"));
    EXPECT_EQ(dropped->rendaoCells()[1]->itemid(), 0);
    EXPECT_FALSE(dropped->rendaoCells()[1]->data());
}

TEST_F(TeamRoleCellRenderTest, TheBonusSummarySumsByKey)
{
    // An item adds its base plus addAttribute for each level above the first: at level 3 that is
    // 10 + 2 × 2 = 14.
    RenDaoItem attack;
    attack.attType = "attack";
    attack.base = 10;
    attack.addAttribute = 2;
    rendao->items[26000001] = attack;
    RenDaoItem two;
    // An item of spiritType 1 carries several attributes: the keys are split at the semicolon and
    // paired by place with `bases` and `addAttributes`. At level 3 they give 5 + 1 × 2 = 7 and 6 +
    // 1 × 2 = 8.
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
    // Two of the same item share the key "attack", so they make one line of 14 + 14 = 28. Level
    // 155 opens both positions.
    const auto p = page(memberEntry(155, R"(, "spirits": [{"itemid": 26000001, "memberPos": 0, "level": 3},
        {"itemid": 26000001, "memberPos": 1, "level": 3}])"));
    EXPECT_THAT(lines(*p), ElementsAre("+28"));
    EXPECT_EQ(partName(p->attsVec()[0]->icon().get()), "icon_attack_white");
    // Lines follow the order in which the keys first appear. "attack_white" and "attack" stay
    // apart although both show icon_attack_white, because the sum goes by the key's text and not
    // by the picture.
    const auto mixed = page(memberEntry(155, R"(, "spirits": [{"itemid": 26000002, "memberPos": 0, "level": 3},
        {"itemid": 26000001, "memberPos": 1, "level": 3}])"));
    EXPECT_THAT(lines(*mixed), ElementsAre("+7", "+8", "+14")) << "its two keys are other strings than \"attack\"";
    std::vector<std::string> icons;
    for (const auto& line : mixed->attsVec()) icons.push_back(partName(line->icon().get()));
    EXPECT_THAT(icons, ElementsAre("icon_attack_white", "icon_define_white", "icon_attack_white"));
    // An id the ninja-way manager has no item for holds its cell but adds nothing.
    const auto unknown = page(memberEntry(155, R"(, "spirits": [{"itemid": 26009999, "memberPos": 0, "level": 3}])"));
    // The id is kept on the cell although the lookup gave null, so the sum has to skip a null item
    // by itself.
    EXPECT_EQ(unknown->rendaoCells()[0]->itemid(), 26009999);
    EXPECT_THAT(lines(*unknown), ElementsAre());

    // Places: five lines in rows of three, four in rows of two.
    const double s = Constants::uiScale();
    // Places are divided by the scale and rounded, so small floating-point errors do not reach the
    // compared text.
    const auto placesOf = [s](const TeamRoleCellRender& p) {
        std::vector<std::string> out;
        for (const auto& line : p.attsVec())
            out.push_back(std::to_string(std::lround(line->x() / s)) + "," +
                          std::to_string(std::lround(line->y() / s)));
        return out;
    };
    // The earlier items are cleared so that nothing but the five new ones, each with its own key
    // and hence its own line, can be summed.
    rendao->items.clear();
    std::string spirits;
    std::int32_t pos = 0;
    for (const char* key : {"attack", "hp", "mp", "gedang", "baoji"}) {
        RenDaoItem one;
        one.attType = key;
        rendao->items[26000100 + pos] = one;
        // The entries are joined by commas, none before the first; position, id and key advance
        // together.
        spirits += std::string(pos ? "," : "") + R"({"itemid": )" + std::to_string(26000100 + pos) +
                   R"(, "memberPos": )" + std::to_string(pos) + R"(, "level": 1})";
        // At this point the text holds exactly four spirits, positions 0 to 3. They are checked
        // here, before the fifth changes the layout: rows of two stand at 50 and 180, rows of
        // three at 15, 115 and 215, and both have rows 45 apart.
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
        // The round before leaves the view wherever its last tap put it, so each round starts
        // again from 0.
        team->curTeamView = 0;
        const auto p = page(memberEntry(30));
        // An index other than the default, so that levelUpIndex below shows that the tapped page
        // wrote its own place.
        p->setIndex(2);
        std::vector<std::int32_t> views;
        // Three taps show the whole cycle. With the awakening the views run 0, 1, 2 and back to 0;
        // without it view 2 is skipped, so the third tap gives 1 again.
        for (int i = 0; i < 3; ++i) {
            const auto* button = viewButton(*p);
            ASSERT_TRUE(button) << "a view button shows in every view";
            tap(*button);
            views.push_back(team->curTeamView);
            // The tap writes the wanted view into the team data. Applying it here shows the next
            // button, which the following pass has to find.
            p->switchViewNow(team->curTeamView); // as the team page applies the view to its pages
        }
        const std::vector<std::int32_t> cycle =
            baMen ? std::vector<std::int32_t>{1, 2, 0} : std::vector<std::int32_t>{1, 0, 1};
        EXPECT_EQ(views, cycle);
        EXPECT_EQ(qz::ui::data::TeamDataManager::levelUpIndex, 2);
        EXPECT_EQ(qz::ui::data::TeamDataManager::selectPlayerId, 1003);
        // In view 1 the button leads to the next view: the awakening when it is switched on,
        // otherwise back to the team.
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
    // The page made below is an own page by its argument, so the flag alone must keep its tap from
    // changing the screen's view.
    team->isOtherTeamPop = true;
    team->curTeamView = 0;
    // The loop left 2 in this static field, which would hide whether the tap below writes it, so
    // it starts from -1.
    qz::ui::data::TeamDataManager::levelUpIndex = -1;
    tap(*page(memberEntry(30))->rendaoBtn());
    EXPECT_EQ(team->curTeamView, 0) << "another player's pop-up cycles its own view";
    EXPECT_EQ(qz::ui::data::TeamDataManager::levelUpIndex, -1);
}

TEST_F(TeamRoleCellRenderTest, TapsByControl)
{
    // With the switch on and the members of full() at level 154 or 155, the fourth slot is on the
    // page; practice level 0 keeps it locked.
    SwitchConfig::values().openGuidao = true;
    rendao->items[26000001] = RenDaoItem{};
    // Hero 1003 with the fourth slot locked, a skill in slot 0, a weapon and an item on position 0.
    const auto full = [](std::int32_t level) {
        return memberEntry(level, R"(, "skills": [{"itemid": 21000001, "memberPos": 0, "level": 2}],
            "equips": [{"itemid": 22010001, "strength": 1}],
            "spirits": [{"itemid": 26000001, "memberPos": 0, "level": 2}])",
                           R"(, "biguan_level": 0)");
    };
    // Hero 1003's talent skill is 21000001; another skill in slot 1.
    const std::string other = memberEntry(30, R"(, "skills": [{"itemid": 21010001, "memberPos": 1, "level": 1}])");
    using Part = std::function<const engine::display::DisplayObject*(TeamRoleCellRender&)>;
    const Part ninja7 = [](TeamRoleCellRender& p) { return p.rendaoCells()[7].get(); };
    const Part ninja0 = [](TeamRoleCellRender& p) { return p.rendaoCells()[0].get(); };
    // A slot is tapped on its label: the pictures of the tests' items do not load.
    const auto slot = [](std::size_t i) {
        return Part([i](TeamRoleCellRender& p) { return p.cells()[i]->label().get(); });
    };
    const Part strip = [](TeamRoleCellRender& p) { return p.attBg().get(); };
    const Part body = [](TeamRoleCellRender& p) {
        return static_cast<engine::display::DisplayObject*>(p.body().get());
    };
    const Part open = [](TeamRoleCellRender& p) { return p.noBody().get(); };
    const struct {
        const char* name;
        std::string entry;
        bool isMe, gems;
        // The view must show the tapped part: 1 for the ninja-way cells, 0 for skills and
        // equipment.
        std::int32_t view;
        Part part;
        std::string expected;                      // a line of the log or of the pop-ups open; "" for nothing at all
        // These count within their own kind and are not slot numbers: slot 6 is skill position 3,
        // slot 3 is equipment position 0 and slot 4 is equipment position 1.
        std::int32_t skillPos, equipPos, ninjaPos; // the selections written, -1 for none
    } cases[] = {
        {"ninja 7 at 154", full(154), true, false, 1, ninja7, "showSystemNotice 队员等级达到155级开启", -1, -1, -1},
        {"ninja 7 at 155, empty", full(155), true, false, 1, ninja7, "swapPage 0505", -1, -1, 7},
        {"ninja 0 held", full(154), true, false, 1, ninja0, "RenDaoInfoPopWindow", -1, -1, 0},
        {"own locked fourth", full(154), true, false, 0, slot(6),
         "open NoticePopWindow 提示 | 修炼一次后，将开启第四个技能栏。是否前往？ | ok | 0 | modal", -1, -1, -1},
        {"another's locked fourth, gems on", full(154), false, true, 0, slot(6), "swapPage 0205", 3, -1, -1},
        {"slot 0 held, the talent skill", full(154), true, false, 0, slot(0),
         "SkillInfoPanel 0 忍术信息 skill 21000001 practice", 0, -1, -1},
        {"slot 0 empty", memberEntry(154), true, false, 0, slot(0), "SkillInfoPanel 0 忍术信息 no skill no practice", 0,
         -1, -1},
        {"another skill", other, true, false, 0, slot(1), "SkillInfoPanel 1 忍术信息 skill 21010001 no practice", 1, -1,
         -1},
        {"empty slot 1", full(154), true, false, 0, slot(1), "swapPage 0205", 1, -1, -1},
        {"weapon", full(154), true, false, 0, slot(3), "EquipInfoPanel | equip 22010001 - | type 0", -1, 0, -1},
        {"weapon, gems on", full(154), true, true, 0, slot(3),
         "GemstoneItemInfoPopWindow | equip 22010001 - | type 5 | isMe true", -1, 0, -1},
        {"another's weapon, gems on", full(154), false, true, 0, slot(3),
         "GemstoneItemInfoPopWindow | equip 22010001 - | type 5 | isMe false", -1, 0, -1},
        {"empty armour", full(154), true, false, 0, slot(4), "swapPage 0207", -1, 1, -1},
        {"strip", full(154), true, false, 0, strip, "YuanPopWindow", -1, -1, -1},
        {"body", full(154), true, false, 0, body, "RoleInfoPanel role 1003 level 154, no atlas, type 0", -1, -1, -1},
        {"open position", R"({"content": {"type": "open"}})", true, false, 0, open, "swapPage 0203", -1, -1, -1},
        // Another player's page, gems off: only the strip answers.
        {"another's strip", full(154), false, false, 0, strip, "YuanPopWindow", -1, -1, -1},
        {"another's slot 0", full(154), false, false, 0, slot(0), "", -1, -1, -1},
        {"another's weapon", full(154), false, false, 0, slot(3), "", -1, -1, -1},
        {"another's body", full(154), false, false, 0, body, "", -1, -1, -1},
        {"another's ninja 0", full(154), false, false, 1, ninja0, "", -1, -1, -1},
        {"another's open position", R"({"content": {"type": "open"}})", false, false, 0, open, "", -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchConfig::values().openBaoShi = c.gems;
        // The managers live through all cases, so the selections go back to -1 each time; a
        // leftover value would look like one written by this tap.
        roles->selectRolePos = skills->selectSkillPos = equips->selectEquipPos = rendao->pos_ = -1;
        equips->setEquipOperateFromPage("");
        const auto p = page(c.entry, c.isMe);
        // The index comes back as selectRolePos below, so 3 there proves that this page took the
        // tap.
        p->setIndex(3);
        p->switchViewNow(c.view);
        step();
        // The mark is set after the page is built and its view switched, so the lines that follow
        // come from the tap.
        const std::size_t from = ui->lines().size();
        const auto* part = c.part(*p);
        ASSERT_TRUE(part);
        tap(*part);
        step();
        const auto seen = tapOutcome(from);
        if (c.expected.empty()) {
            EXPECT_THAT(seen, ElementsAre());
            // A tap that is taken writes the team position, even where it opens no more than a
            // notice, so -1 means that no handler ran.
            EXPECT_EQ(roles->selectRolePos, -1) << "nothing took the tap";
        } else {
            EXPECT_THAT(seen, Contains(c.expected));
            EXPECT_EQ(roles->selectRolePos, 3) << "the team position first";
        }
        EXPECT_EQ(skills->selectSkillPos, c.skillPos);
        EXPECT_EQ(equips->selectEquipPos, c.equipPos);
        // "02" only before an equipment pop-up, not on the way to the choice page.
        const bool equipDetail = c.equipPos >= 0 && c.expected.rfind("swapPage", 0) != 0;
        EXPECT_EQ(equips->equipOperateFromPage(), equipDetail ? "02" : "");
        EXPECT_EQ(rendao->pos(), c.ninjaPos);
        // The locked slot's notice does nothing until it is confirmed, so its stored action is
        // called here and the log is read from a fresh mark.
        if (std::string(c.name) == "own locked fourth") {
            const auto confirm = ui->lastOk();
            ASSERT_TRUE(confirm);
            const std::size_t before = ui->lines().size();
            confirm();
            EXPECT_THAT(logFrom(before), Contains("swapPage 04")) << "confirm goes to the practice";
        }
        // A pop-up left open would be listed in the next case's outcome and could lie over its
        // controls; the old page would stay on the stage beneath the next one.
        closePopUps();
        p->removeFromParent(true);
    }
}

TEST_F(TeamRoleCellRenderTest, TheStandInCellsShowTheirSealAndTakeTapsWithoutAnItem)
{
    // This replaces the sized cells from the set-up and has to come before page(), which makes the
    // cells.
    qz::common::NinjaWayLink::install(nullptr); // the default, until the ninja-way screens install theirs
    const auto p = page(memberEntry(65));
    p->switchViewNow(1);
    step();
    // At level 65 position 1 has just opened and goes to the choice page, while position 7 is
    // still sealed and gives the notice about level 155.
    for (const auto& [pos, expected] : std::vector<std::pair<std::size_t, std::string>>{
             {1, "swapPage 0505"}, {7, "showSystemNotice 队员等级达到155级开启"}}) {
        SCOPED_TRACE(pos);
        const auto& cell = *p->rendaoCells()[pos];
        // Without an item there is no picture to give the cell a size, and with no width a tap
        // could not hit it.
        EXPECT_GT(cell.getBounds(stage.get()).width, 0) << "an empty cell has its box";
        const std::size_t from = ui->lines().size();
        tap(cell);
        EXPECT_THAT(logFrom(from), Contains(expected));
    }
}

TEST_F(TeamRoleCellRenderTest, GuideStepsTheFrameAfterTheBuildAndTheirFinishing)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    const double S = Constants::uiScale();
    // The points are given in screen coordinates; outside a list the page's top is taken to be at
    // this height.
    const double y0 = 191 * Constants::RationScreenHeight; // no owner list
    const std::string weapon = memberEntry(30, R"(, "equips": [{"itemid": 22010001}])");

    // Step 6 at the background's centre, finished after the page is gone: still the picker.
    guideAt(6);
    // Built by hand because page() already lets the next frame pass; here the moment between the
    // build and that frame has to be seen.
    auto p = base::make<TeamRoleCellRender>(base::Json::parse(R"({"content": {"type": "open"}})"),
                                            holder->getAtlas("ui_team"), 0, true);
    stage->addChild(p);
    settle();
    ASSERT_TRUE(p->bgImage()) << "built";
    EXPECT_FALSE(guide.shown()) << "not in the build itself";
    // The step waits for this frame, after settle() has built the page and its parts have their
    // places.
    step();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 6);
    EXPECT_DOUBLE_EQ(guide.shown()->x, p->bgImage()->x() + p->bgImage()->width() / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->y, y0 + p->bgImage()->y() + p->bgImage()->height() / 2);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 1);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    EXPECT_DOUBLE_EQ(guide.shown()->npcX, 0);
    EXPECT_DOUBLE_EQ(guide.shown()->npcY, 100 * S);
    p->removeFromParent(true);
    // Dropping the test's own pointer as well, so that the finishing below cannot lean on the test
    // to keep the page alive.
    p = nullptr;
    std::size_t from = ui->lines().size();
    guide.finishOneGuide(6);
    EXPECT_THAT(logFrom(from), Contains("swapPage 0203"));

    // Step 14 at the first equipment slot.
    guideAt(14);
    p = page(weapon);
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 14);
    // The point is the middle of slot 3, the weapon's place, and the smaller circle fits one slot
    // instead of the whole background.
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
    // The manager keeps the slot through a weak pointer, which does not hold the page's cell
    // alive.
    EXPECT_EQ(equips->guidecell.lock(), p->cells()[3]);
    // Finishing the step does what a tap on the weapon does: it writes equipment position 0 and
    // opens the pop-up.
    guide.finishOneGuide(17);
    EXPECT_EQ(equips->selectEquipPos, 0);
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u) << "the equipment pop-up";
    closePopUps();
    guideAt(17);
    const auto other = base::make<TeamRoleCellRender>(base::Json::parse(weapon), holder->getAtlas("ui_team"), 0, true);
    // The index is set before the page is placed, because the guide step is decided once the page
    // has built.
    other->setIndex(1);
    // Page 0 from before may have left its slot here, so the pointer is emptied first; still empty
    // afterwards, it shows that page 1 stored nothing.
    equips->guidecell.reset();
    placed(other);
    EXPECT_FALSE(equips->guidecell.lock()) << "only page 0 keeps its slot";
    guideAt(17);
    p = page(weapon);
    p->removeFromParent(true);
    p = nullptr;
    // Unlike step 6, which still changes the page, step 17 needs the slot itself, so with the page
    // gone finishing it does nothing.
    guide.finishOneGuide(17);
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "no disposed cell is touched";

    // Not with 20 flags.
    qz::ui::displays::guide::GuideStore::current().setKeyValue("guideInfo", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0");
    // The flags were changed in the store directly, so the guide has to read them again.
    guide.onUserData();
    // Step 17 may still be showing from the part above and would be mistaken for one started by
    // the new page.
    guide.hideGuide();
    page(weapon);
    // Another step may be showing with these flags; what is ruled out is step 17.
    EXPECT_FALSE(guide.shown() && guide.shown()->step == 17);
}

TEST_F(TeamRoleCellRenderTest, ADroppedPageStopsItsItemsTurningAndTurnsThemAgainWhenShown)
{
    rendao->items[26000001] = RenDaoItem{};
    // Level 65 opens position 1, so the item stays on its cell and is not dropped by the seal.
    const auto p = page(memberEntry(65, R"(, "spirits": [{"itemid": 26000001, "memberPos": 1, "level": 2}])"));
    const auto turning = [&] {
        std::vector<bool> out;
        for (const auto& cell : p->rendaoCells()) out.push_back(cell->startRotation());
        return out;
    };
    p->rendaoCells()[1]->setStartRotation(true); // as the cell turns once its picture is in
    // Dropping a page hides it and stops its cells but keeps the built display, which the pointer
    // comparison below relies on.
    p->removeDisExceptData();
    EXPECT_FALSE(p->visible());
    EXPECT_EQ(turning(), std::vector<bool>(8, false));
    const auto* background = p->bgImage().get();
    p->createUIWidthData();
    EXPECT_TRUE(p->visible());
    EXPECT_EQ(p->bgImage().get(), background) << "the same display shown again";
    // Turning starts again by whether a cell holds an item, so the seven empty cells must stay
    // still.
    EXPECT_EQ(turning(), (std::vector<bool>{false, true, false, false, false, false, false, false}))
        << "only the cell holding an item";
}

TEST_F(TeamRoleCellRenderTest, GuidePointsInAListTakeTheListsPlaceOnTheScreen)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    auto list = base::make<qz::ui::components::QzLayerPageList>("horizontal");
    // A height unlike the fixed offset used outside a list, so the two ways of working out y give
    // different points.
    list->setY(150);
    list->setWidth(640);
    list->setHeight(700);
    stage->addChild(list);
    const auto add = [&] {
        auto p =
            base::make<TeamRoleCellRender>(base::Json::parse(memberEntry(30, R"(, "equips": [{"itemid": 22010001}])")),
                                           holder->getAtlas("ui_team"), 0, true);
        list->addCell(p);
        // The list is told which page to start on after the cell is in it; then settle() builds
        // the page and step() brings the guide.
        list->setQiYuCellInitState(0);
        settle();
        step();
        return p;
    };
    guideAt(6);
    const auto p = add();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 6);
    EXPECT_DOUBLE_EQ(guide.shown()->y, 150 + p->bgImage()->y() + p->bgImage()->height() / 2)
        << "the list's y in place of 191 x RationScreenHeight";
    // Step 6 is hidden before the next page, so that what guide.shown() returns later belongs to
    // step 14.
    guide.hideGuide();

    guideAt(14);
    const auto second = add();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 14);
    const auto& weapon = *second->cells()[3];
    // The sum is the list's 150, the slot's place in the page and half the slot's height.
    EXPECT_DOUBLE_EQ(guide.shown()->y, 150 + weapon.y() + weapon.height() / 2);
    EXPECT_EQ(guide.shown()->arrowDirection, 1);
    EXPECT_DOUBLE_EQ(guide.shown()->npcX, -1);
    EXPECT_DOUBLE_EQ(guide.shown()->npcY, -1);
    guide.hideGuide();
}

// A body tap on a page of a list: the member pop-up, the list stopped where it is, and the next
// finger swiping again. (A tap is only taken while the list has not scrolled since it began: a
// finger that catches moving pages is no tap.)
TEST_F(TeamRoleCellRenderTest, ABodyTapStopsThePagesAndTheNextFingerSwipesThemAgain)
{
    auto list = base::make<qz::ui::components::QzLayerPageList>("horizontal");
    list->setWidth(640);
    list->setHeight(700);
    stage->addChild(list);
    // Three pages leave room to swipe onward from the first; a single one would have nowhere to
    // go.
    for (int i = 0; i < 3; ++i)
        list->addCell(
            base::make<TeamRoleCellRender>(base::Json::parse(memberEntry(30)), holder->getAtlas("ui_team"), 0, true));
    list->setQiYuCellInitState(0);
    settle();
    step();
    const auto& scroll = *list->scroll();
    // The place before the tap is the reference for both checks: unchanged after the tap, more
    // than 100 further on after the swipe.
    const double before = scroll.horizontalScrollPosition();

    tap(*dynamic_cast<TeamRoleCellRender&>(*list->cells()[0]).body());
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 1003 level 30, no atlas, type 0"));
    // Sixty frames give a page turn or a late scroll time to show itself; a check right after the
    // tap could miss a list that starts to move later.
    for (int i = 0; i < 60; ++i) step();
    EXPECT_EQ(scroll.horizontalScrollPosition(), before) << "the pages stay where the tap found them";
    // The pop-up is closed first, so that the finger below meets the list and not the pop-up.
    closePopUps();

    // The body's tap kept its release to itself: the list must not stay frozen on the finger it no
    // longer hears of.
    processor->enqueue(1, "began", 600, 300);
    step();
    // One finger goes from 600 to 400 in five moves of 40, a frame apart, so the list sees a drag
    // and not a jump. It travels 200, and asking for more than 100 leaves room for the distance
    // the list may use up before it starts to follow.
    for (double x = 560; x >= 400; x -= 40) {
        processor->enqueue(1, "moved", x, 300);
        step();
    }
    EXPECT_GT(scroll.horizontalScrollPosition(), before + 100);
    // The touch is ended so that no finger is left down when the fixture is torn down.
    processor->enqueue(1, "ended", 400, 300);
    step();
}

} // namespace
} // namespace ui_test
