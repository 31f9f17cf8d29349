// The refining page's and its result's golden pictures through the shared screen-picture fixture
// (golden/jinglian_*): "02010204" for a grade-0 weapon idle over a bag of three materials, the same
// after a tap of 120 points (the arrow and the preview mark of grade 1, 70/500), a weapon at grade 10,
// and the result of a refine that raised a weapon to grade 3.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/equip/golden/";

using qz::ui::displays::equip::jinglian::EquipJingLianWindow;

class JingLianPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::ui::ScreenData piece(int grade)
    {
        qz::ui::ScreenData data;
        data.handOvers = {{"selectEquip.jingLian", base::Json::parse(R"({"equip_id": 22010021, "name": "草薙剑",
            "level": 12, "apt": 2, "advanceLevel": 0, "currJingLianValue": 0, "uid": "eq-1", "teamMember": 0,
            "memberPos": 1})")}};
        data.handOvers[0].second.set("jingLianLevel", grade);
        data.handOvers.emplace_back("itemBag", base::Json::parse(R"({"items": [{"itemid": 25080101, "quantity": 3},
            {"itemid": 25080102, "quantity": 12}, {"itemid": 25080001, "quantity": 1}]})"));
        return data;
    }
    // A touch that ended on the material cell of `itemid`.
    static void tapMaterial(std::int32_t itemid)
    {
        const auto window =
            std::dynamic_pointer_cast<EquipJingLianWindow>(qz::ui::data::Screens::onStage("EquipJingLianWindow"));
        ASSERT_TRUE(window);
        for (const auto& cell : window->cailiaos()) {
            if (cell->itemid() != itemid) continue;
            const auto one = base::make<engine::events::Touch>(0, 0, 0, "ended", cell);
            const auto event = base::make<engine::events::TouchEvent>(
                engine::events::TouchEvent::TOUCH, std::make_shared<const engine::events::TouchEvent::TouchList>(
                                                       engine::events::TouchEvent::TouchList{one}));
            cell->dispatchEvent(event.get());
        }
    }
};

TEST_F(JingLianPicturesTest, IdleMidChoiceAndAtTheTop)
{
    expectScreen("02010204", piece(0), std::string(GOLDEN) + "jinglian_idle", {}, [&] { run(10); });
    expectScreen("02010204", piece(0), std::string(GOLDEN) + "jinglian_choosing", {}, [&] {
        run(10);
        tapMaterial(25080101);
        run(3);
    });
    expectScreen("02010204", piece(10), std::string(GOLDEN) + "jinglian_top", {}, [&] { run(10); });
}

TEST_F(JingLianPicturesTest, TheResultOfARaisedWeapon)
{
    qz::ui::ScreenData data = piece(2);
    data.args = base::Json::parse(R"([{"itemid": 22010021, "jingLianLevel": 3, "strength": 12, "advanceLevel": 0,
        "subType": "atk", "orgArr": "345", "chgArr": "375"}])");
    expectScreen("JingLianReslutPopWindow", data, std::string(GOLDEN) + "jinglian_result", {}, [&] { run(10); });
}

} // namespace
