// The skill rows: the skill row's texts, think button by level, second attribute and seal mark
// per record, its icon and think taps; the skill selection row's selection, state and taps.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;
using qz::ui::displays::skill::SkillInfoPanel;
using ::testing::ElementsAre;

// Feeds skill records to the two kinds of skill row and checks what they show, what a tap changes
// and which page or pop-up it opens. SetUp installs one SkillDataManager in the global game data
// and keeps a typed handle to it, so a test can prepare and read the same state the rows write.
// The default record is level 9, unworn, with no second attribute and no seal, and each test
// overlays only what it varies. Detail pop-ups are checked through one shared helper and then
// closed.
class SkillRowsTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines after it use the holder and the game data.
        ListRowsTest::SetUp();
        // The selection row's pictures are looked up by page name; the selected background checked
        // later is a region of this atlas.
        qz::ui::common::ScreenAtlases::inst().set("SkillSelectPage", holder->getAtlas("ui_selectlist"));
        skills = base::make<qz::ui::data::SkillDataManager>();
        GameHandle::getInstance().data()->skillData = skills;
    }
    static base::Value skill(const char* json)
    {
        base::Value r = base::Json::parse(R"({"name": "火遁", "price": 800, "level": 9, "skill_id": 21000001,
            "poolid": 0, "apt": 2, "teamMember": -1, "teamMemberName": "", "skillType": "attack", "attr": 120,
            "skillTypeName": "攻击", "hasEquipedTaBen": false,
            "content": {"itemid": 21000001, "level": 9, "uid": "s1"}})");
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    // The skill detail pop-up opened, one: the skill, index 0, the title, no seclusion record, the
    // player's own, the seal slots shown.
    void expectSkillInfo() const
    {
        std::vector<const SkillInfoPanel*> panels;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            // Pop-ups of another class are skipped, so the count below concerns skill panels
            // alone.
            if (const auto* panel = dynamic_cast<const SkillInfoPanel*>(p.get())) panels.push_back(panel);
        }
        // A failed ASSERT leaves only this helper, not the test that called it; it is here to
        // guard the access to the first element.
        ASSERT_EQ(panels.size(), 1u);
        const SkillInfoPanel& panel = *panels[0];
        ASSERT_TRUE(panel.skill());
        EXPECT_EQ(panel.skill()->itemid, 21000001);
        EXPECT_EQ(panel.index(), 0);
        EXPECT_EQ(panel.title(), "忍术信息");
        EXPECT_TRUE(panel.biguan().isNull());
        EXPECT_TRUE(panel.isMe());
        EXPECT_TRUE(panel.showTaBen());
    }
    std::shared_ptr<qz::ui::data::SkillDataManager> skills;
};

TEST_F(SkillRowsTest, ASkillRowShowsItsLevelWearerAndAttributes)
{
    auto l = list<SkillListRender>(
        {skill(R"({"dualAttr": 30, "skillDualType": "hp", "skillDualTypeName": "生命", "hasEquipedTaBen": true})"),
         skill(R"({"level": 10, "teamMember": 2, "teamMemberName": "苍岚"})")});
    auto& first = row<SkillListRender>(*l, 0);
    auto& second = row<SkillListRender>(*l, 1);
    EXPECT_TRUE(first.strengthBtn()->isEnabled());
    // Level 10 is the first at which the button is off: the other row, at 9, still has it enabled.
    EXPECT_FALSE(second.strengthBtn()->isEnabled());
    EXPECT_EQ(first.stateTxt()->text(), "");
    EXPECT_EQ(second.stateTxt()->text(), "已装备于苍岚");
    EXPECT_EQ(first.attLabel()->text(), "120 攻击");
    ASSERT_TRUE(first.dualAttLabel());
    EXPECT_EQ(first.dualAttLabel()->text(), "30 生命");
    EXPECT_EQ(partName(first.keyingIcon().get()), "keying_icon");
    EXPECT_FALSE(second.dualAttLabel());
    EXPECT_FALSE(second.keyingIcon());
    EXPECT_EQ(partName(first.qualityIcon().get()), "icon_apt_2");
    EXPECT_EQ(first.levelLabel()->text(), "9");
    EXPECT_EQ(first.priceTxt()->text(), "800");

    const auto icon = first.cell();
    // This hands back the very record the row already holds, so an unchanged icon pointer proves
    // that setData returned without rebuilding.
    first.setData(first.data());
    EXPECT_EQ(first.cell(), icon) << "the same record rebuilds nothing";
    // Both handles are taken before the next record arrives, because afterwards the getters return
    // null and the old parts could not be checked for detachment.
    const auto dual = first.dualAttLabel();
    const auto seal = first.keyingIcon();
    first.setData(skill("{}"));
    EXPECT_FALSE(first.dualAttLabel());
    EXPECT_EQ(dual->parent(), nullptr);
    EXPECT_EQ(seal->parent(), nullptr);
    EXPECT_EQ(icon->parent(), nullptr);
}

TEST_F(SkillRowsTest, TheIconOpensTheDetailsAndThinkOpensComprehension)
{
    auto record = skill("{}");
    // The atlas is put on the record so that the think tap has something to clear: the row works
    // on this same record, and the test sees the field become null through its own handle.
    record.set("atlas", holder->getAtlas("ui_disciple"));
    auto l = list<SkillListRender>({record, skill(R"({"level": 12})")});
    auto& r = row<SkillListRender>(*l, 0);
    tap(*r.nameTxt());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
    tap(*r.cell());
    expectSkillInfo();
    closePopUps();

    // A leftover result is planted first; without it the null check below would pass even if the
    // tap cleared nothing.
    skills->thinkResultSkill = base::make<qz::net::data::player::SkillData>();
    tap(*r.strengthBtn());
    EXPECT_EQ(root->pageIndex, "02010301");
    EXPECT_TRUE(skills->selectThinkSkill == record);
    EXPECT_TRUE(record.get("atlas").isNull());
    EXPECT_EQ(skills->thinkResultSkill, nullptr);

    // The first tap left the page at 02010301, so a second, unwanted navigation would set the same
    // value and go unnoticed. Another page makes it visible.
    root->pageIndex = "0103";
    tap(*row<SkillListRender>(*l, 1).strengthBtn());
    EXPECT_EQ(root->pageIndex, "0103") << "from level 10 the button does nothing";
}

TEST_F(SkillRowsTest, ASelectionRowTogglesTheListsSelection)
{
    auto l = list<SkillSelectListRender>(
        {skill(R"({"teamMemberName": "苍岚", "skillDualType": "hp", "dualAttr": 30, "skillDualTypeName": "生命"})"),
         skill("{}")});
    auto& first = row<SkillSelectListRender>(*l, 0);
    auto& second = row<SkillSelectListRender>(*l, 1);
    // The worn text follows teamMemberName alone here: teamMember is still the default -1 in this
    // record.
    EXPECT_EQ(first.stateTxt()->text(), "已装备于苍岚");
    EXPECT_EQ(second.stateTxt()->text(), "");
    ASSERT_TRUE(first.attLabel2());
    EXPECT_EQ(first.attLabel2()->text(), "30 生命");
    EXPECT_FALSE(second.attLabel2());

    tap(*first.bg());
    EXPECT_EQ(l->selectedIndex(), 0);
    EXPECT_TRUE(first.isSelected());
    EXPECT_EQ(regionOf(first.bg().get(), holder->getAtlas("ui_selectlist")), "list_select");
    // Read after the tap, since selecting the row changes its background; from here on the pointer
    // must stay the same.
    const auto bg = first.bg();
    first.setIsSelected(true);
    EXPECT_EQ(first.bg(), bg) << "the same value changes nothing";
    // The box drives the same selection as the background. The list holds one index, so choosing
    // row 1 also unselects row 0.
    tap(*second.check());
    EXPECT_EQ(l->selectedIndex(), 1);
    EXPECT_FALSE(first.isSelected());
    // Tapping the row that is already selected clears the selection, leaving -1.
    tap(*second.bg());
    EXPECT_EQ(l->selectedIndex(), -1);

    // With nothing selected, an icon tap that also reached the row would show up as index 0.
    tap(*first.cell());
    EXPECT_EQ(l->selectedIndex(), -1) << "the icon opens the details only";
    expectSkillInfo();
    closePopUps();
}

} // namespace
} // namespace ui_test
