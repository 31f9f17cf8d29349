// The member information pop-up: the title and parts by record (worth, description, skill, bonds),
// the two buttons by type, line-up and level, what each tap does (the member picker, the transfer
// page with the member written into the role manager, the skill pop-up over this one), a member
// without a hero record, and the pop-up made by name.
#include "TeamViewsFixture.h"

#include "engine/text/TextField.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::displays::skill::SkillInfoPanel;
using qz::ui::displays::team::RoleInfoPanel;
using ::testing::HasSubstr;

// Each test shows a panel for a member given as JSON on top of the fixture's default, hero 91, and
// reads back its parts. Button pictures are compared by their atlas region names, so a wrong icon
// shows up as a readable name.
class RoleInfoPanelTest : public TeamViewsTest {
protected:
    std::shared_ptr<RoleInfoPanel> panel(const char* json = "{}", std::int32_t type = 0)
    {
        // The atlas argument is null, so the panel has to find its own pictures. Type 0 is the
        // full pop-up with both buttons, type 1 information only.
        return show(base::make<RoleInfoPanel>(member(json), nullptr, type));
    }
    std::string iconOf(const qz::ui::components::QZButton& button) const
    {
        // Icon and skin come from different atlases, so each helper searches its own; looked up in
        // the other one, the region would not be found.
        return regionIn(button.icon().get(), holder->getAtlas("ui_infopanel"));
    }
    std::string skinOf(const qz::ui::components::QZButton& button) const
    {
        return regionIn(button.defaultSkin().get(), holder->getAtlas("ui_popupwindow"));
    }
};

TEST_F(RoleInfoPanelTest, TheTitleTheBodyViewAndTheHeroesTexts)
{
    const auto p = panel(R"({"shenjia": 880})");
    ASSERT_TRUE(p->titleField());
    EXPECT_EQ(p->titleField()->text(), "队员信息");
    ASSERT_TRUE(p->roleImg());
    EXPECT_EQ(p->roleImg()->role(), p->role());
    // The same body view as on the recruit card, but here with its own attribute labels, which the
    // card leaves out.
    EXPECT_EQ(p->roleImg()->attrLabels()[0]->text(), "500") << "the body view shows the attributes";
    EXPECT_DOUBLE_EQ(p->roleImg()->scaleX(), 0.9);
    ASSERT_TRUE(p->descText());
    EXPECT_EQ(p->descText()->text(), "测试用的队员");
    ASSERT_TRUE(p->skillIconCell());
    EXPECT_EQ(p->skillIconCell()->skillId(), 21000001);
    ASSERT_TRUE(p->worthLabel());
    EXPECT_EQ(p->worthLabel()->text(), "880");
    EXPECT_TRUE(p->priceCaption());

    // A worth of 0 removes the caption together with the number; the fields are then null, not
    // empty labels.
    const auto poor = panel(R"({"shenjia": 0})");
    EXPECT_FALSE(poor->worthLabel());
    EXPECT_FALSE(poor->priceCaption());
}

TEST_F(RoleInfoPanelTest, TheBondsOneLineEachWithTheirBonus)
{
    // The attribute code is turned into its Chinese name and the value is written as a percentage:
    // "ATK" with 10 reads 攻击力提高10%. Each bond ends with a line break, the last one too, and a null
    // table gives an empty string.
    EXPECT_EQ(RoleInfoPanel::bondsText(base::Json::parse(
                  R"({"1": {"name": "同窗", "desc": "与寒霜同时上阵", "attrType": "ATK", "attrValue": 10},
                      "2": {"name": "师徒", "desc": "同阵", "attrType": "HP", "attrValue": 15}})")),
              "同窗：与寒霜同时上阵，攻击力提高10%\n师徒：同阵，生命提高15%\n");
    EXPECT_EQ(RoleInfoPanel::bondsText(base::Value()), "");
    // From the content's table "Combine": hero 1001 has two bonds, hero 91 none.
    hero("1001", R"({"name": "鸣风", "apt": 1, "gender": 10, "face": 52000001, "exp": 1, "skill_id": 21000001})");
    const auto bonded = panel(R"({"role_id": 1001})");
    // Just one of this hero's two bonds is looked for, so the test doesn't depend on where the
    // other one stands in the text.
    EXPECT_THAT(bonded->bondText()->text(), HasSubstr("同窗：与寒霜同时上阵，攻击力提高10%\n"));
    const auto none = panel();
    EXPECT_EQ(none->bondText()->text(), "");
    // The empty text keeps a height of at least 40, so its place in the layout doesn't collapse.
    EXPECT_GE(none->bondText()->height(), 40);
}

TEST_F(RoleInfoPanelTest, TheButtonsByTypeLineUpAndLevel)
{
    // The limit is three times the player's level, and reaching it is already too much: at player
    // level 10 a member of level 29 can transfer, one of level 30 can't.
    playerAt(10);
    lineUp({91}, {});
    const struct {
        const char* member;
        std::int32_t type;
        const char* left;
        bool transfer;
        bool enabled;
    } cases[] = {
        {R"({"level": 30})", 0, "txt_changemember", true, false}, // 3 × 10: disabled
        {R"({"level": 29})", 0, "txt_changemember", true, true},
        {R"({"level": 29, "role_id": 92})", 0, "txt_close", true, true}, // neither in the line-up nor a substitute
        {R"({"level": 29})", 1, "txt_close", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " type " + std::to_string(c.type));
        const auto p = panel(c.member, c.type);
        EXPECT_EQ(iconOf(*p->changeBtn()), c.left);
        EXPECT_EQ(bool(p->transformBtn()), c.transfer);
        EXPECT_EQ(p->transferEnabled(), c.enabled);
        if (c.transfer) {
            // A disabled transfer button is still made and stays in its place; it differs by its
            // icon and skin, so both are checked beside the flag.
            EXPECT_EQ(iconOf(*p->transformBtn()), c.enabled ? "txt_transform" : "txt_transform_disabled");
            EXPECT_EQ(skinOf(*p->transformBtn()), c.enabled ? "btn_upSkin2" : "btn_disabled");
            EXPECT_DOUBLE_EQ(p->transformBtn()->y(), p->changeBtn()->y());
        } else {
            // The lone button is centred on a whole pixel: the free width is cut to an integer and
            // halved by a shift, so 301 left over would give 150.
            EXPECT_DOUBLE_EQ(p->changeBtn()->x(), std::int32_t(p->width() - p->changeBtn()->width()) >> 1);
        }
        closePopUps();
    }
}

TEST_F(RoleInfoPanelTest, TheLeftButtonSwitchesToThePickerOnlyForAMemberOfTheLineUpOrSubstitutes)
{
    // The member is a substitute and not in the line-up, which must be enough for the left button
    // to lead to the picker. The page index is set first because the tap changes it.
    playerAt(10);
    lineUp({}, {91});
    root->pageIndex = "02";
    auto p = panel();
    tap(*p->changeBtn());
    EXPECT_EQ(root->pageIndex, "0203");
    EXPECT_FALSE(isOpen(p.get()));

    root->pageIndex = "02";
    p = panel(R"({"role_id": 92})");
    tap(*p->changeBtn());
    EXPECT_EQ(root->pageIndex, "02") << "only closes";
    EXPECT_FALSE(isOpen(p.get()));

    p = panel("{}", 1); // information only: closes, in the line-up or not
    tap(*p->changeBtn());
    EXPECT_EQ(root->pageIndex, "02");
    EXPECT_FALSE(isOpen(p.get()));
}

TEST_F(RoleInfoPanelTest, TheTransferWritesTheMemberAndOpensTheTransferPageUnlessDisabled)
{
    playerAt(10);
    root->pageIndex = "02";
    // Level 30 meets the limit for player level 10. The tap must leave page, pop-up and role
    // manager as they were.
    auto p = panel(R"({"level": 30})");
    tap(*p->transformBtn());
    EXPECT_EQ(root->pageIndex, "02");
    EXPECT_TRUE(isOpen(p.get())) << "the disabled button does nothing";
    EXPECT_TRUE(roles->selectRole.isNull());
    closePopUps();

    // Some value is put in beforehand so that the clearing can be seen; the transfer page must not
    // start with a source member left from an earlier visit.
    roles->roleTransFrom = base::Value(5);
    p = panel(R"({"level": 29, "shenjia": 880})");
    // Taken before the tap closes the pop-up. The last check compares pointers: `content` must
    // hold this very record, not an equal one.
    const auto shown = p->role();
    tap(*p->transformBtn());
    EXPECT_EQ(root->pageIndex, "01010103");
    EXPECT_FALSE(isOpen(p.get()));
    // The page open at the time of the tap is stored as the one to go back to, and it has to be
    // read before the page changes to "01010103".
    EXPECT_EQ(roles->roleOperiateFromPage, "02");
    EXPECT_TRUE(roles->roleTransFrom.isNull());
    const base::Value s = roles->selectRole;
    std::vector<std::string> keys;
    s.forEachField([&](const std::string& k, const base::Value&) { keys.push_back(k); });
    // The order of the keys is checked as well as their names. Not all are named as in the
    // member's record: `price` holds its `shenjia`, here 880.
    EXPECT_THAT(keys, ::testing::ElementsAre("role_id", "name", "exp", "level", "total_attr", "price", "quality",
                                             "qianli", "content"));
    EXPECT_EQ(s.get("role_id").toInt(), 91);
    EXPECT_EQ(s.get("name").toString(), "测一");
    EXPECT_EQ(s.get("exp").toInt(), 120);
    EXPECT_EQ(s.get("level").toInt(), 29);
    EXPECT_EQ(s.get("price").toInt(), 880);
    EXPECT_EQ(s.get("quality").toInt(), 1);
    EXPECT_EQ(s.get("qianli").toInt(), 7);
    EXPECT_EQ(s.get("content").asObject<qz::net::data::player::RoleData>(), shown);
}

TEST_F(RoleInfoPanelTest, TheSkillOpensItsPopUpOverThisOneAtLevelOneAtLeast)
{
    // A stored skill level of 0 is raised to 1 for the pop-up, so the player never sees a skill at
    // level 0.
    const auto p = panel(R"({"skill_level": 0})");
    tap(*p->skillIconCell());
    EXPECT_TRUE(isOpen(p.get()));
    // The panel stays open beneath the skill's pop-up, so there are two, with the last in the list
    // being the newest.
    ASSERT_EQ(kit::core::PopUpManager::popUps().size(), 2u);
    const auto* skill = dynamic_cast<const SkillInfoPanel*>(kit::core::PopUpManager::popUps().back().get());
    ASSERT_TRUE(skill && skill->skill());
    EXPECT_EQ(skill->skill()->itemid, 21000001);
    EXPECT_EQ(skill->skill()->level, 1);
    EXPECT_EQ(skill->index(), 101);
    EXPECT_EQ(skill->title(), "忍术信息");
    // The member's practice information (none: an empty record), the player's own, no seal slots.
    EXPECT_EQ(base::Json::stringify(skill->biguan()).value_or(""), "{}");
    EXPECT_TRUE(skill->isMe());
    EXPECT_FALSE(skill->showTaBen());
}

TEST_F(RoleInfoPanelTest, AMemberWithoutAHeroRecordGetsTheBodyViewButtonsAndBonds)
{
    // What is built from the hero record, the description and the skill, is left out, while the
    // parts that need just the member are still made. The missing record is reported in the trace
    // instead of stopping the build.
    const auto p = panel(R"({"role_id": 777})");
    EXPECT_TRUE(p->roleImg());
    EXPECT_TRUE(p->changeBtn());
    EXPECT_TRUE(p->transformBtn());
    EXPECT_TRUE(p->bondText());
    EXPECT_FALSE(p->descText());
    EXPECT_FALSE(p->skillIconCell());
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("RoleInfoPanel: hero 777 has no \"Role\" record") != std::string::npos;
    }));
}

TEST_F(RoleInfoPanelTest, MadeByNameWithTheArrayOfItsConstructor)
{
    // The array follows the constructor: member, atlas, type. The member may be plain JSON, which
    // becomes a record, and null for the atlas leaves it unset.
    const auto made = std::dynamic_pointer_cast<RoleInfoPanel>(qz::ui::data::Screens::make(
        "RoleInfoPanel", base::Value::array({base::Json::parse(R"({"role_id": 91, "level": 4})"), nullptr, 1})));
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->role());
    EXPECT_EQ(made->role()->level, 4);
    EXPECT_EQ(made->type(), 1);
    EXPECT_FALSE(made->givenAtlas());
    const auto p = show(made);
    EXPECT_FALSE(p->transformBtn());
}

} // namespace
} // namespace ui_test
