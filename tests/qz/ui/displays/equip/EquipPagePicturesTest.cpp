// The equipment bag page's and the smelt result's golden pictures through the shared screen-picture
// fixture (golden/*.png), with the per-id pictures of content/:
// - equip_page_strengthen: "0102" with the recast switch on, tab 0 over seven pieces, one worn by
//   "鸣风" and two refined;
// - equip_page_smelt: tab 3 after quick select: the unworn pieces, lowest grades first, the first
//   ones ticked, the two buttons below the list;
// - equip_page_fragments: tab 4, two kinds of fragments, one enough to merge, no toggles;
// - equip_page_three_tabs: the recast switch off, tab 2 the fragment view;
// - fenjie_result: the smelt result of three pieces, two named items and one without a record.
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/equip/EquipPage.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "qz/ui/GameUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/equip/golden/";

constexpr const char* kBag = R"({"equips": [
    {"uid": "eq-1", "itemid": 22010041, "strength": 3, "shenjia": 20, "teamMember": -1},
    {"uid": "eq-2", "itemid": 22020031, "strength": 5, "shenjia": 90, "teamMember": -1, "advanceLevel": 5},
    {"uid": "eq-3", "itemid": 22030021, "strength": 12, "shenjia": 640, "teamMember": -1, "jingLianLevel": 2},
    {"uid": "eq-4", "itemid": 22010011, "strength": 20, "shenjia": 2000, "teamMember": -1, "jingLianLevel": 10},
    {"uid": "eq-5", "itemid": 22020041, "strength": 1, "shenjia": 10, "teamMember": -1},
    {"uid": "eq-6", "itemid": 22010031, "strength": 7, "shenjia": 150, "teamMember": -1, "advanceLevel": 7},
    {"uid": "eq-7", "itemid": 22020021, "strength": 9, "shenjia": 400, "teamMember": 0}]})";
constexpr const char* kFragments = R"({"fragments": [{"id": 13010041, "count": 7}, {"id": 13020031, "count": 30}]})";

class EquipPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::SwitchConfig::values().openRecast = recast;
        };
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openRecast = false;
        ScreenPictureTest::TearDown();
    }
    static std::shared_ptr<qz::ui::displays::equip::EquipPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<qz::ui::displays::equip::EquipPage>(pages.pageAt(i)))
                return found;
        }
        return nullptr;
    }
    // "0102" over the bag and the fragments on `tab`.
    void openOn(std::int32_t tab)
    {
        qz::ui::ScreenData data;
        data.keys = {{"EquipBagData", base::Json::parse(kBag)}, {"FragmentBagData", base::Json::parse(kFragments)}};
        open("0102", data);
        run(10);
        const auto shown = page();
        ASSERT_TRUE(shown);
        shown->tabPanel()->setSelectIndex(tab);
        run(20);
    }

    bool recast = true;
};

TEST_F(EquipPagePicturesTest, TheStrengthenTab)
{
    expectScreen("", {}, std::string(GOLDEN) + "equip_page_strengthen", {}, [&] { openOn(0); });
}

TEST_F(EquipPagePicturesTest, TheSmeltTabAfterQuickSelect)
{
    expectScreen("", {}, std::string(GOLDEN) + "equip_page_smelt", {}, [&] {
        openOn(3);
        page()->xuanShiJianBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(20);
        page()->list()->setVerticalScrollPosition(0);
        run(10);
    });
}

TEST_F(EquipPagePicturesTest, TheFragmentTab)
{
    expectScreen("", {}, std::string(GOLDEN) + "equip_page_fragments", {}, [&] { openOn(4); });
}

TEST_F(EquipPagePicturesTest, ThreeTabsWithoutRecastOnTheFragments)
{
    recast = false;
    expectScreen("", {}, std::string(GOLDEN) + "equip_page_three_tabs", {}, [&] {
        openOn(2);
        EXPECT_EQ(page()->tabPanel()->btns().size(), 3u);
    });
}

TEST_F(EquipPagePicturesTest, TheSmeltResult)
{
    qz::ui::ScreenData data;
    data.args =
        base::Json::parse(R"([{"equips": ["eq-1", "eq-2", "eq-3"], "items": [{"itemid": 24000101, "quantity": 2},
        {"itemid": 24000052, "quantity": 1}, {"itemid": 24000201, "quantity": 4}], "yinbi": 500}])");
    expectScreen("FenJieResultPopWindow", data, std::string(GOLDEN) + "fenjie_result", {}, [&] { run(20); });
}

} // namespace
