// The seal picker through the shared picture fixture: "选择封印" over a stored bag of five free
// seals of the skill "疾风" (two of grade A, then B, C and D), one it wears and one of another
// skill, the second row selected (golden/seal_picker_selected).
#include "qz/ui/ContentAtlases.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::taben::TaBenSelectPopWindow;

class TaBenPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
};

TEST_F(TaBenPicturesTest, ThePickerWithTheSecondRowSelected)
{
    expectScreen("", {}, "tests/qz/ui/displays/taben/golden/seal_picker_selected", {}, [&] {
        auto bag = base::make<qz::net::data::player::SkillBagData>();
        ASSERT_TRUE(bag->fromObject(base::Json::parse(R"({"tuobens": [
            {"uid": "tb-3", "itemid": 28010011, "skillPos": -1, "teamMember": -1},
            {"uid": "tb-4", "itemid": 28010014, "skillPos": -1, "teamMember": -1},
            {"uid": "tb-5", "itemid": 28010012, "skillPos": -1, "teamMember": -1},
            {"uid": "tb-6", "itemid": 28010001, "skillPos": -1, "teamMember": -1},
            {"uid": "tb-7", "itemid": 28010013, "skillPos": -1, "teamMember": -1},
            {"uid": "tb-8", "itemid": 28010001, "skillPos": 2, "teamMember": 1},
            {"uid": "tb-9", "itemid": 28010002, "skillPos": -1, "teamMember": -1}]})")));
        handle().data()->saveClintData("SkillBagData", base::Value(bag));
        qz::ui::ScreenData data;
        data.args = base::Json::parse(R"([1, 0, "sk-1-0", 1, 21010001])");
        open("TaBenSelectPopWindow", data);
        run(20);
        std::shared_ptr<TaBenSelectPopWindow> picker;
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto found = std::dynamic_pointer_cast<TaBenSelectPopWindow>(shown)) picker = found;
        }
        ASSERT_TRUE(picker && picker->list());
        picker->list()->setSelectedIndex(1);
        run(10);
    });
}

} // namespace
