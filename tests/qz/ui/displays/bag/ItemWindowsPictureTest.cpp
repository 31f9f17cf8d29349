// The item pop-ups' golden pictures through the shared fixture, made by name with the arguments
// their openers pass: the information window of a gift pack, of a training scroll (its long
// description cut at the box) and display-only; the gift pack window of both types with the
// currencies, a soul, a fragment and an item; the chest window of one chest and of ten.
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ItemWindowsPictureTest : public screen_test::ScreenPictureTest {
protected:
    static qz::ui::ScreenData itemArgs(std::int32_t itemid, bool isShow)
    {
        qz::ui::ScreenData data;
        data.args = base::Value::array(
            {base::Value::object({{"itemData", base::Value::object({{"itemid", itemid}, {"quantity", 1}})}}),
             "物品信息", isShow});
        return data;
    }
};

TEST_F(ItemWindowsPictureTest, TheItemWindowOfAGiftPack)
{
    expectScreen("ItemInfoWindow", itemArgs(23000101, false), "tests/qz/ui/displays/bag/golden/item_pack");
}

TEST_F(ItemWindowsPictureTest, TheItemWindowOfATrainingScroll)
{
    expectScreen("ItemInfoWindow", itemArgs(25000109, false), "tests/qz/ui/displays/bag/golden/item_scroll");
}

TEST_F(ItemWindowsPictureTest, TheItemWindowShownOnly)
{
    expectScreen("ItemInfoWindow", itemArgs(24000103, true), "tests/qz/ui/displays/bag/golden/item_shown");
}

TEST_F(ItemWindowsPictureTest, TheGiftPackWindowInBothTypes)
{
    const auto item = [](std::int32_t id, std::int32_t quantity) {
        return base::Value::object({{"itemid", id}, {"quantity", quantity}});
    };
    for (const char* type : {"bag", "libao"}) {
        qz::ui::ScreenData data;
        data.args = base::Value::array({base::Value::array({item(-1, 100), item(-2, 5000), item(11000001, 10),
                                                            item(13000003, 2), item(24000103, 3)}),
                                        type});
        expectScreen("LiBaoInfoWindow", data, std::string("tests/qz/ui/displays/bag/golden/libao_") + type);
    }
}

TEST_F(ItemWindowsPictureTest, TheChestWindowSingleAndTenfold)
{
    const auto item = [](std::int32_t id, std::int32_t quantity) {
        return base::Value::object({{"itemid", id}, {"quantity", quantity}});
    };
    for (const bool tenfold : {false, true}) {
        qz::ui::ScreenData data;
        data.args = base::Value::array(
            {base::Value::object(
                 {{"itemid", 25000100},
                  {"items", base::Value::array({item(-1, 100), item(24000103, 3), item(27000001, 2)})}}),
             tenfold});
        expectScreen("BaoXiangInfoWindow", data,
                     std::string("tests/qz/ui/displays/bag/golden/chest_") + (tenfold ? "ten" : "single"), {},
                     [this] { run(2); });
    }
}

} // namespace
