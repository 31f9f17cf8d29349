// The member picker "0203" through the shared screen-picture fixture (golden/*.png): six free
// members in the starting order, and a bag with none (the prompt).
#include "base/Value.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/team/golden/";

base::Value bag(std::initializer_list<std::pair<int, int>> heroes)
{
    base::Value roles = base::Value::array();
    for (const auto& [id, level] : heroes) roles.push(base::Value::object({{"role_id", id}, {"level", level}}));
    return base::Value::object({{"roles", roles}, {"souls", base::Value::array()}});
}

using RoleSelectPagePicturesTest = screen_test::ScreenPictureTest;

TEST_F(RoleSelectPagePicturesTest, TheFreeMembersInTheStartingOrder)
{
    qz::ui::ScreenData data;
    data.keys = {{"RoleBagData",
                  bag({{10000001, 12}, {10000002, 30}, {10000004, 8}, {10000006, 45}, {10000005, 3}, {10000003, 20}})}};
    expectScreen("0203", data, std::string(GOLDEN) + "role_select");
}

TEST_F(RoleSelectPagePicturesTest, NoFreeMemberShowsThePrompt)
{
    qz::ui::ScreenData data;
    data.keys = {{"RoleBagData", bag({})}};
    expectScreen("0203", data, std::string(GOLDEN) + "role_select_empty");
}

} // namespace
