// The prize dig's prize window: the currency picture by amount, the name line of every kind (a
// skill's level, a fragment after its equipment, no record an empty name), two rows stacked, OK
// closing on a touch that ends on it; and the prize definitions' holder.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "qz/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::langhuanfudi::FudiManager;
using qz::ui::displays::qiyu::langhuanfudi::PrizePopWindow;

// One touch of `phase` on `target`, as the stage's touch processor dispatches it.
void touch(const std::shared_ptr<engine::display::DisplayObject>& target, const char* phase)
{
    // The event goes straight to the target's listeners, so neither the stage nor the button's
    // place on it matters here. The event is passed as a raw pointer and lives only until this
    // helper returns.
    const auto one = base::make<engine::events::Touch>(0, 0, 0, phase, target);
    const auto event = base::make<engine::events::TouchEvent>(
        engine::events::TouchEvent::TOUCH,
        std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{one}));
    target->dispatchEvent(event.get());
}

class PrizeDigPopTest : public ManagerTest {
protected:
    // The atlas is put into storage before the probe asks for it, and settle() lets it arrive
    // before it is read back with getAtlas. The tables are in place before start().
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_icon");
        iconHolder = onStage("icons", {"ui_icon"});
        settle();
        // This is a static slot that outlives the test, so TearDown has to set it back to null.
        qz::ui::GameUI::atlas_icon() = iconHolder->getAtlas("ui_icon");
        table("ZhuangBei", R"({"sections": {"22000007": {"name": "苦无", "aptitude": 3}}})");
        table("FuZhu", R"({"sections": {"24000001": {"info": {"name": "体力丹"}}}})");
        table("Skill", R"({"sections": {"21010003": {"name": "火遁"}}})");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    void TearDown() override
    {
        // Tests that only call the static name lookup never make a window, hence the null check.
        // The window goes before the icon atlas it draws from is let go.
        if (window) window->removeFromParent(true);
        window.reset();
        qz::ui::GameUI::atlas_icon() = nullptr;
        iconHolder.reset();
        ManagerTest::TearDown();
    }
    // Replaces the window of the previous call, so a loop over cases has one prize window at a
    // time. The repeated settle and frame rounds give the window time to load and build before its
    // icons and lines are read.
    void show(std::vector<base::Value> prizes)
    {
        if (window) window->removeFromParent(true);
        window = base::make<PrizePopWindow>(std::move(prizes));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        for (int i = 0; i < 5; ++i) {
            settle();
            frame();
        }
    }
    // `select` is the level when the prize is a skill (type 4); other kinds leave it at zero.
    static base::Value prize(std::int32_t type, std::int32_t itemid, std::int32_t count, std::int32_t select = 0)
    {
        return base::Value::object({{"itemid", itemid}, {"count", count}, {"type", type}, {"select", select}});
    }

    std::shared_ptr<PrizePopWindow> window;
    std::shared_ptr<Probe> iconHolder;
};

TEST_F(PrizeDigPopTest, CurrenciesPickTheirCellByAmountAndAreNamed)
{
    struct Case {
        std::int32_t type;
        std::int32_t count;
        const char* line;
        const char* picture;
    };
    // The amounts sit on the edges of the bands: for type 2, 100 still has the first picture and
    // 101 the next, 300 still has that one and 301 the third. For type 3 the first change falls
    // between 300000 and 300001.
    const Case cases[] = {
        {2, 100, "物品名称：元宝  ×100", "yuanbao_l"},    {2, 101, "物品名称：元宝  ×101", "yuanbao"},
        {2, 300, "物品名称：元宝  ×300", "yuanbao"},      {2, 301, "物品名称：元宝  ×301", "yuanbao_b"},
        {2, 1001, "物品名称：元宝  ×1001", "yuanbao_la"}, {3, 300000, "物品名称：银币  ×300000", "yinbi_s"},
        {3, 300001, "物品名称：银币  ×300001", "yinbi"},  {3, 1000001, "物品名称：银币  ×1000001", "yinbi_b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Money carries no item id; its name and picture follow from the type and the count.
        show({prize(c.type, 0, c.count)});
        ASSERT_EQ(window->icons().size(), 1u);
        ASSERT_EQ(window->lines().size(), 1u);
        EXPECT_EQ(window->lines()[0]->text(), c.line);
        EXPECT_STREQ(PrizePopWindow::currencyPicture(c.type, c.count), c.picture);
        EXPECT_NE(std::dynamic_pointer_cast<qz::ui::components::QZKitControl>(window->icons()[0]), nullptr)
            << "the root's icon cell";
    }
}

TEST_F(PrizeDigPopTest, ItemNamesByKind)
{
    // The fragment has no record of its own in the tables. Its name is that of equipment 22000007,
    // which shares its last digits, with a suffix added.
    EXPECT_EQ(PrizePopWindow::prizeName(13000007, 0), "苦无的碎片");
    EXPECT_EQ(PrizePopWindow::prizeName(22000007, 0), "苦无");
    EXPECT_EQ(PrizePopWindow::prizeName(24000001, 0), "体力丹");
    // A level passed with a skill does not alter the name; the window's line adds it after the
    // count.
    EXPECT_EQ(PrizePopWindow::prizeName(21010003, 4), "火遁");
    EXPECT_EQ(PrizePopWindow::prizeName(24009999, 0), "") << "no record";
    EXPECT_EQ(PrizePopWindow::prizeName(0, 0), "") << "not money, not positive";
    EXPECT_EQ(PrizePopWindow::prizeName(-7, 1), "");
}

TEST_F(PrizeDigPopTest, ASkillAddsItsLevelAndTwoPrizesStack)
{
    // The third prize has no record, yet it still takes a row: its name is left empty and its
    // count shown.
    show({prize(4, 21010003, 1, 3), prize(1, 13000007, 2), prize(1, 24009999, 5)});
    ASSERT_EQ(window->lines().size(), 3u);
    EXPECT_EQ(window->lines()[0]->text(), "物品名称：火遁  ×1 等级：3");
    EXPECT_EQ(window->lines()[1]->text(), "物品名称：苦无的碎片  ×2");
    EXPECT_EQ(window->lines()[2]->text(), "物品名称：  ×5");
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::components::SkillIcon>(window->icons()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::displays::qiandao::ItemIcon>(window->icons()[1]), nullptr);
    const double s = qz::common::Constants::uiScale();
    const auto& first = window->icons()[0];
    // Rows are placed from the real height of the icon above. With a scale of 1 and an icon 100
    // high, the second row starts 115 below the first.
    EXPECT_DOUBLE_EQ(window->icons()[1]->y(), first->y() + first->height() + 15 * s);
    EXPECT_DOUBLE_EQ(window->lines()[0]->x(), first->x() + 120 * s);
    EXPECT_DOUBLE_EQ(window->lines()[0]->y(), first->y() + 35 * s);
}

TEST_F(PrizeDigPopTest, OkClosesOnATouchThatEndsOnIt)
{
    show({prize(3, 0, 5000)});
    // A copy of the pointer, so the button can still be touched whatever the window does with its
    // own reference.
    const auto ok = window->okBtn();
    ASSERT_NE(ok, nullptr);
    touch(ok, engine::events::TouchPhase::BEGAN);
    settle();
    EXPECT_TRUE(qz::ui::common::QZPopUpManager::isPopUp(window.get())) << "only begun";
    touch(ok, engine::events::TouchPhase::ENDED);
    settle();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    // The fixture still holds the window after it closes, which lets the test see that its icons
    // and button were released.
    EXPECT_TRUE(window->icons().empty());
    EXPECT_EQ(window->okBtn(), nullptr);
}

TEST_F(PrizeDigPopTest, TheHolderHasDefinitionsOnlyOnceGiven)
{
    auto& held = dynamic_cast<FudiManager&>(*data()->fudiManager);
    EXPECT_FALSE(held.hasFudis());
    // An empty list counts as given: hasFudis() tells whether a list was set, not whether it has
    // entries.
    held.fudis = FudiManager::Fudis{};
    EXPECT_TRUE(held.hasFudis());
}

} // namespace
} // namespace ui_test
