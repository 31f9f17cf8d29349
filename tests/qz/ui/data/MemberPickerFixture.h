#pragma once
// The member pickers (qz/ui/displays/team/MemberPickerPage) over the real hero, team and guide
// managers: their atlases, four heroes of grades 1 to 4, the stored bag, the page opened on the
// board by name, the role ids it lists, and time passed on the loop clock.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/events/TouchPhase.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/components/QzList.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui_test {

template <class Page>
class MemberPickerTest : public ManagerTest {
protected:
    // One touch of `phase` at the middle of `target`, through the stage; a frame passes before a
    // touch begins, as a player sees the page drawn before touching it.
    void touch(const std::shared_ptr<engine::display::DisplayObject>& target, const char* phase)
    {
        ASSERT_NE(target, nullptr);
        if (std::string_view(phase) == engine::events::TouchPhase::BEGAN) frame();
        touchStep(phase, middleOf(*target));
    }
    // A player's tap at the middle of `target`.
    void tap(const std::shared_ptr<engine::display::DisplayObject>& target)
    {
        ASSERT_NE(target, nullptr);
        tapOn(*target);
    }

    static constexpr const char* kRole = R"({"sections": {"Role": {
        "10010001": {"name": "甲", "apt": 1}, "10010002": {"name": "乙", "apt": 2},
        "10010003": {"name": "丙", "apt": 3}, "10010004": {"name": "丁", "apt": 4}}}})";

    // Up to the managers' start; the picker's own settings follow it.
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_selectlist", "ui_tab", "ui_role_head", "ui_icon", "ui_rank_select"})
            putContentAtlas(tmp / "storage", atlas);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<Page>();
        table("Role", kRole);
        start();
        data()->player = base::make<player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 860;
    }
    void TearDown() override
    {
        if (page) page->removeFromParent(true);
        page.reset();
        ManagerTest::TearDown();
    }

    // The stored bag: heroes at the levels given.
    std::shared_ptr<player::RoleBagData> stock(std::vector<std::pair<std::int32_t, std::int32_t>> heroes)
    {
        auto b = base::make<player::RoleBagData>();
        for (const auto& [id, level] : heroes) b->roles.array.push_back(hero(id, level));
        data()->saveClintData("RoleBagData", b);
        return b;
    }
    // The page on the board by its class name `name`.
    Page& open(const std::string& name)
    {
        page = std::dynamic_pointer_cast<Page>(onBoard(name));
        settle();
        return *page;
    }
    std::vector<std::string> shownIds() const
    {
        std::vector<std::string> out;
        const auto provider = page->list()->dataProvider();
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get("role_id").toString());
        return out;
    }
    // The list's row `index` as drawn: the list makes its rows in a frame.
    std::shared_ptr<engine::display::DisplayObject> row(std::int32_t index)
    {
        frame();
        return page->list()->getRenderByIndex(index);
    }
    void pass(double ms)
    {
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            loop->runOnce(0);
            frame();
        }
    }

    std::shared_ptr<Page> page;
};

} // namespace ui_test
