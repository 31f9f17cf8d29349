// The bag page's golden pictures through the shared screen-picture fixture (golden/bag_N_*.png):
// "0105" over the stand-in's item bag on each of its five groups (0 chests and gift packs, 1
// ramen, 2 inheritance scrolls, 3 refined iron, 4 wish stars), the group chosen as the bag data
// manager keeps it.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/ui/ScreenOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The bag the stand-in answers to 7/1.
base::Value fixtureBag()
{
    std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/7-1.json");
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str())[0]["data"];
}

class BagPanelPictureTest : public screen_test::ScreenPictureTest {};

TEST_F(BagPanelPictureTest, EachGroupOfTheFixtureBag)
{
    for (int group = 0; group < 5; ++group) {
        SCOPED_TRACE(group);
        qz::ui::ScreenData data;
        data.handOvers = {{"selectedType", group}};
        data.keys = {{"BagData", fixtureBag()}};
        expectScreen("0105", data, "tests/qz/ui/displays/bag/golden/bag_" + std::to_string(group), {},
                     [&] { run(10); });
    }
}

} // namespace
