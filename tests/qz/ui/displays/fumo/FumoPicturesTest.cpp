// The enchantment detail panel's golden pictures through the shared screen-picture fixture
// (golden/*.png): the piece 29010005 at levels 1 and 10, made by name as the enchantment rows make
// it, with the per-id pictures of content/; the strengthening page "02011101" of 29010011 at level
// 3 with both consumption cells filled by the auto button (strengthen_cells).
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/fumo/FumoStrengthenWindow.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/net/data/player/FumoRecords.h"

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

TEST_F(FumoPicturesTest, TheStrengtheningPageWithBothCells)
{
    expectScreen("", {}, "tests/qz/ui/displays/fumo/golden/strengthen_cells", {}, [&] {
        auto bag = base::make<qz::net::data::player::FumoBagData>();
        EXPECT_TRUE(bag->fromObject(base::Json::parse(R"({"fumos": [{"itemid": 29010011, "strength": 3, "fid": "a"},
                                                                     {"itemid": 29010011, "strength": 3, "fid": "b"}]})")));
        qz::ui::data::ManagerSupport::save("fumo_bag_data", base::Value(bag));
        qz::ui::ScreenData data;
        data.handOvers = {{"selectFumo", base::Json::parse(R"({"equip_id": 29010011, "name": "烈阳", "level": 3,
                                                                "attrType": "attack", "uid": "fm-1"})")}};
        open("02011101", data);
        run(20);
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<qz::ui::displays::fumo::FumoStrengthenWindow>(pages.pageAt(i)))
                page->getThesameFumo();
        }
        run(20);
    });
}

} // namespace
