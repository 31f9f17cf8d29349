// The contest hub "09" at the fixture's level with the ring tournament open (the ring's page shown,
// built and waiting for its record, under its strip of four headers: ring, world boss, gate war,
// fragments of none) and the ring's help window, through the shared picture fixture.
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

class FirePicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(FirePicturesTest, TheHubShowsTheRingsPageUnderItsHeaders)
{
    qz::ui::ScreenData data;
    data.keys = {{"leitaiZhanIndex", base::Value::object({{"state", 1}})}};
    expectScreen("09", data, "tests/qz/ui/displays/fire/golden/contest_hub");
}

TEST_F(FirePicturesTest, TheRingsHelpListsItsRules)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({"擂台战说明"});
    expectScreen("LeitaiHelpPopWindow", data, "tests/qz/ui/displays/fire/golden/ring_help");
}

} // namespace
