// The gem page "0517" and the gem picker through the shared picture fixture: a piece of strength
// 12 with a gem, an open and a locked socket; the picker over a bag of four stacks, one selected.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "kit/core/PopUpManager.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::baoshi::GemstoneSelectPopWindow;

class GemPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(GemPicturesTest, TheInlayTabWithAGemAnOpenAndALockedSocket)
{
    qz::ui::ScreenData data;
    data.handOvers = {
        {"selectEquip.xiangQian", base::Json::parse(R"({"equip_id": 22000001, "name": "青锋剑", "apt": 2, "uid": "eq-1",
                                             "level": 12, "attr": 120, "attrType": "attack+", "teamMember": -1,
                                             "stones": [27010001, 0, 0]})")}};
    expectScreen("0517", data, "tests/qz/ui/displays/baoshi/golden/inlay_tab");
}

TEST_F(GemPicturesTest, ThePickerWithASelectedRow)
{
    qz::ui::ScreenData data;
    data.keys = {{"baoshiOpenRes", base::Json::parse(R"({"items": [{"itemid": 27010001, "quantity": 6},
        {"itemid": 27010002, "quantity": 3}, {"itemid": 27020001, "quantity": 2}, {"itemid": 27060001, "quantity": 1}]})")}};
    data.args = base::Value::array({15, "eq-1", 1});
    expectScreen("GemstoneSelectPopWindow", data, "tests/qz/ui/displays/baoshi/golden/picker_selected", {}, [this] {
        run();
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<GemstoneSelectPopWindow>(shown); window && window->list()) {
                window->list()->setSelectedIndex(1);
            }
        }
        run();
    });
}

} // namespace
