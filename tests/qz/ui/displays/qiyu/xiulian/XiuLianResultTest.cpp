// The waterfall training's result pop-up over the content's trained members: the mark of the
// seclusion level, the two panels' attribute and skill lines by level and skill kind, the icon
// tables, a member without a seclusion attribute, and closing: OK, and a removal without
// closeWindow, each giving the texture pool back once.
#include "qz/ui/displays/qiyu/xiulian/XiuLianFixture.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::image::ResTexturePool;
using qz::ui::displays::qiyu::xiulian::XiuLianResultPopWindow;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class XiuLianResultTest : public XiuLianTest {
protected:
    std::shared_ptr<XiuLianResultPopWindow> show(std::int32_t roleId)
    {
        auto window = std::dynamic_pointer_cast<XiuLianResultPopWindow>(qz::ui::data::Screens::make(
            "XiuLianResultPopWindow", base::Value::array({base::Value::object({{"roleId", roleId}, {"delay", 0}})})));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        step();
        return window;
    }
    // A panel's lines, top first: "ICON|TEXT" (ICON "" without one), with the line's y in units
    // after an "@".
    static std::vector<std::string> lines(const engine::display::Sprite& panel)
    {
        std::vector<std::string> out;
        for (int i = 0; i < panel.numChildren(); ++i) {
            const auto* label = dynamic_cast<const qz::ui::components::QZIconLabel*>(panel.getChildAt(i).get());
            if (!label) continue;
            const std::string icon =
                label->icon() ? regionOf(label->icon().get(), qz::common::GameUIAtlases::inst().atlas_icon) : "";
            out.push_back(icon + "|" + label->text() + "@" +
                          std::to_string(std::lround(label->y() / qz::common::Constants::uiScale())));
        }
        return out;
    }
    static std::string mark(const XiuLianResultPopWindow& window)
    {
        return window.xiulianImg()
                   ? regionOf(window.xiulianImg().get(), qz::common::GameUIAtlases::inst().atlas_equip_jinglian)
                   : "";
    }
};

TEST_F(XiuLianResultTest, ThePanelsShowTheLevelBelowAndTheLevelReached)
{
    struct Case {
        std::int32_t role, level, skillLevel;
        std::string mark;
        std::vector<std::string> left, right;
    };
    const Case cases[] = {
        // level 1: the left panel (level 0) has the skill line alone, at 50 units
        {ATTACKER,
         1,
         1,
         "icon_right_down_1_1",
         {"icon_attack+|10 %@50"},
         {"icon_attack|120@25", "icon_attack+|10 %@65"}},
        // the attribute's whole part, the skill's base + (level - 1) x add
        {ATTACKER,
         3,
         4,
         "icon_right_down_3_1",
         {"icon_attack|156@25", "icon_attack+|19 %@65"},
         {"icon_attack|191@25", "icon_attack+|19 %@65"}},
        // the mark stops at level 9; "(全体)" and " 单体攻击" for an ADD_ALL skill
        {GUARD,
         12,
         2,
         "icon_right_down_9_4",
         {"icon_gedang|18@25", "icon_qiang|(全体)12 单体攻击@65"},
         {"icon_gedang|19@25", "icon_qiang|(全体)12 单体攻击@65"}},
        // level 0: no mark, both panels (levels -1 and 0) with the skill line only
        {GUARD, 0, 1, "", {"icon_qiang|(全体)10 单体攻击@50"}, {"icon_qiang|(全体)10 单体攻击@50"}},
        // the skill's value keeps its fraction
        {10000204,
         2,
         2,
         "icon_right_down_2_1",
         {"icon_mingzhong|8@25", "icon_qiang|(全体)6.5 单体攻击@65"},
         {"icon_mingzhong|10@25", "icon_qiang|(全体)6.5 单体攻击@65"}},
        // an ADD_ATTR skill of another attribute has no icon; an unknown attribute shows "hp"
        {10000205, 1, 3, "icon_right_down_1_2", {"|3 %@50"}, {"icon_hp|40@25", "|3 %@65"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + " at level " + std::to_string(c.level));
        trained(c.role, c.level, c.skillLevel);
        const auto window = show(c.role);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->titleField()->text(), "队长！有惊喜！");
        EXPECT_EQ(mark(*window), c.mark);
        ASSERT_TRUE(window->infoBg() && window->infoBg1());
        EXPECT_THAT(lines(*window->infoBg()), ElementsAreArray(c.left));
        EXPECT_THAT(lines(*window->infoBg1()), ElementsAreArray(c.right));
        window->closeWindow();
    }
}

TEST_F(XiuLianResultTest, AMemberWithoutASeclusionAttributeGetsTheSkillLinesOnlyTraced)
{
    trained(PLAIN, 2);
    const auto window = show(PLAIN);
    EXPECT_THAT(lines(*window->infoBg1()), ElementsAre("icon_qiang|50 群体攻击@50"));
    EXPECT_TRUE(traced("the member's record has no seclusion attribute"));
}

TEST_F(XiuLianResultTest, ASkillWithoutARecordGetsNoSkillLineAndNoMark)
{
    // a member outside the table: no skill, no attribute, no mark
    trained(10009999, 3);
    const auto window = show(10009999);
    EXPECT_THAT(lines(*window->infoBg()), IsEmpty());
    EXPECT_THAT(lines(*window->infoBg1()), IsEmpty());
    EXPECT_EQ(mark(*window), "");
    EXPECT_TRUE(traced("no \"Skill\" record of skill"));
}

TEST_F(XiuLianResultTest, TheIconTables)
{
    const std::pair<const char*, const char*> attributes[] = {
        {"REDUCE", "gedang"}, {"REFLECT", "pozhao"}, {"HIT", "mingzhong"}, {"ANTI_BSK", "fangbao"},
        {"BSK", "baoji"},     {"AVD", "shanbi"},     {"MP", "mp"},         {"ATK", "attack"},
        {"HP", "hp"},         {"DEF", "define"},     {"", "hp"},           {"atk", "hp"}};
    for (const auto& [type, icon] : attributes) EXPECT_EQ(XiuLianResultPopWindow::attributeIcon(type), icon) << type;
    const std::pair<const char*, const char*> skills[] = {{"ATK", "attack+"}, {"DEF", "define+"}, {"MP", "mp+"},
                                                          {"HP", "hp+"},      {"BSK", ""},        {"", ""}};
    for (const auto& [type, icon] : skills) EXPECT_EQ(XiuLianResultPopWindow::skillAttributeIcon(type), icon) << type;
}

TEST_F(XiuLianResultTest, OkClosesAndEveryEndGivesThePoolBackOnce)
{
    trained(ATTACKER, 1);
    auto window = show(ATTACKER);
    const std::int32_t pool = window->poolid();
    ASSERT_NE(ResTexturePool::getInstance().getPoolByIndex(pool), nullptr);
    tap(*window->btnOk());
    EXPECT_THAT(open<XiuLianResultPopWindow>(), IsEmpty());
    EXPECT_EQ(ResTexturePool::getInstance().getPoolByIndex(pool), nullptr);
    EXPECT_EQ(window->poolid(), 0);
    EXPECT_EQ(window->skillIcon1(), nullptr);

    // taken off without closeWindow: the pool goes at dispose all the same, and only once
    window = show(ATTACKER);
    const std::int32_t second = window->poolid();
    const std::size_t pools = ResTexturePool::getInstance().pools().size();
    window->removeFromParent(true);
    EXPECT_EQ(ResTexturePool::getInstance().getPoolByIndex(second), nullptr);
    EXPECT_EQ(ResTexturePool::getInstance().pools().size(), pools - 1);
    window->dispose();
    EXPECT_EQ(ResTexturePool::getInstance().pools().size(), pools - 1);
}

} // namespace
} // namespace ui_test
