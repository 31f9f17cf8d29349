// The enchantment bag page's golden pictures through the shared screen-picture fixture
// (golden/*.png), over the stand-in's enchantment bag and an item bag with designs and materials:
// - fumo_page_weapons: tab 0 with "武器" chosen, the weapon pieces;
// - fumo_page_carving: tab 1, the six counts over the board and its three carve rows.
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/fumo/FumoPage.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using qz::ui::displays::fumo::FumoPage;

constexpr const char* GOLDEN = "tests/qz/ui/displays/fumo/golden/";

constexpr const char* kItems = R"({"items": [
    {"uid": "it-d1", "itemid": 24000104, "quantity": 3}, {"uid": "it-d2", "itemid": 24000105, "quantity": 1},
    {"uid": "it-m1", "itemid": 24000100, "quantity": 25}, {"uid": "it-m2", "itemid": 24000101, "quantity": 8},
    {"uid": "it-m3", "itemid": 24000102, "quantity": 120}]})";

base::Value fixtureBag()
{
    std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/39-1.json");
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str())[0]["data"];
}

class FumoPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    static std::shared_ptr<FumoPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<FumoPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    void openOn(std::int32_t tab)
    {
        qz::ui::ScreenData data;
        data.keys = {{"fumo_bag_data", fixtureBag()}};
        // The item bag as the bag manager keeps it: a record, which the counts are read from.
        auto items = base::make<qz::net::data::player::ItemBagData>();
        ASSERT_TRUE(items->fromObject(base::Json::parse(kItems)));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(items));
        open("0111", data);
        run(10);
        const auto shown = page();
        ASSERT_TRUE(shown);
        shown->tabPanel()->setSelectIndex(tab);
        run(20);
    }
};

TEST_F(FumoPagePicturesTest, TheWeaponsOfTheBag)
{
    expectScreen("", {}, std::string(GOLDEN) + "fumo_page_weapons", {}, [&] {
        openOn(0);
        // As a tap on "武器" ends: the others deselected, it selected, its list built.
        for (std::size_t i = 0; i < 4; ++i) page()->category(i)->setIsSelect(false);
        page()->category(1)->setIsSelect(true);
        run(20);
        ASSERT_EQ(page()->typeIndex(), 0);
    });
}

TEST_F(FumoPagePicturesTest, TheCarvingTab)
{
    expectScreen("", {}, std::string(GOLDEN) + "fumo_page_carving", {}, [&] { openOn(1); });
}

} // namespace
