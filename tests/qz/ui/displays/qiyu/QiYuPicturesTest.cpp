// The events hub "04" with two login streaks, the spending rebate and the invitation prizes open:
// the noodle page shown (waiting for its meals) under its strip of headers, through the shared
// picture fixture.
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

class QiYuPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(QiYuPicturesTest, TheHubShowsTheNoodlePageUnderItsHeaders)
{
    qz::ui::ScreenData data;
    data.keys = {{"continuousLoginResult", base::Value::array({base::Value::object({{"huoDongId", "new"}}),
                                                               base::Value::object({{"huoDongId", "7"}})})},
                 {"consumeRebateQuery", base::Value::object({{"remain", 3600}})}};
    expectScreen("04", data, "tests/qz/ui/displays/qiyu/golden/events_hub");
}

} // namespace
