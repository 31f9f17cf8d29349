// The list filter pop-up for the weapons (kind 1) through the shared screen-picture fixture
// (golden/rank_filter_*.png).
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

class RankPopWindowPictureTest : public screen_test::ScreenPictureTest {};

TEST_F(RankPopWindowPictureTest, TheFilterOfTheWeapons)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({1});
    expectScreen("RankPopWindow", data, "tests/qz/ui/displays/golden/rank_filter");
}

} // namespace
