// The enchantment detail panel's golden pictures through the shared screen-picture fixture
// (golden/*.png): the piece 29010005 at levels 1 and 10, made by name as the enchantment rows make
// it, with the per-id pictures of content/.
#include "qz/ui/ContentAtlases.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

class FumoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    static qz::ui::ScreenData args(int level)
    {
        qz::ui::ScreenData data;
        data.args = base::Value::array({29010005, level});
        return data;
    }
};

TEST_F(FumoPicturesTest, ThePanelAtLevelOne)
{
    expectScreen("FumoInfoPanel", args(1), "tests/qz/ui/displays/fumo/golden/fumo_info_level1", {}, [&] { run(20); });
}

TEST_F(FumoPicturesTest, ThePanelAtLevelTen)
{
    expectScreen("FumoInfoPanel", args(10), "tests/qz/ui/displays/fumo/golden/fumo_info_level10", {}, [&] { run(20); });
}

} // namespace
