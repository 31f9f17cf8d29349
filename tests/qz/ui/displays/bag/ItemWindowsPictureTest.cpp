// The item pop-ups' golden pictures through the shared fixture, made by name with the arguments
// their openers pass: the information window of a gift pack, of a training scroll (its long
// description cut at the box) and display-only.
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

} // namespace
