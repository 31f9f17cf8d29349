// The equipment screens' golden pictures through the shared screen-picture fixture (golden/*.png),
// with the per-id pictures of content/:
// - equip_info_change: the grade-2 weapon 22010021 at strength 15, refine 2 (badge "+2"), worth
//   880, in type 0: "更换装备" at the left and "强化" mirrored at the right;
// - equip_info_accept: the grade-1 accessory 22030011 at strength 1, no price, "合成成功", the one
//   "接受" button centred;
// - equip_info_close: the grade-4 armour 22020041 at strength 6, worth 40, type 3, "关闭" centred;
// - equip_info_guide: type 0 with guide step 12 due: the ring on "更换装备", the arrow below it
//   pointing up, the figure at (100, 20);
// - sell_rows: five sell rows, the second worn by "鸣风" with refine 3, the third selected;
// - advance_help: the advancing help, its three paragraphs;
// - advance_c3: the advancing page of the grade-C weapon 22010041 three steps on, three stones of
//   the four it takes owned;
// - advance_s: the grade-A armour 22020021 at its fifth step, then the answer that takes it to S;
// - sell_ticked: the selling page over four pieces, three of them ticked.
#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/GuideFlags.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/equip/EquipAdvancePage.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"
#include "qz/ui/displays/equip/EquipSellPage.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/ItemRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qz::common::Constants;

constexpr const char* GOLDEN = "tests/qz/ui/displays/equip/golden/";

// A control that holds the sell page's atlas while the rows build.
class SellPageAtlas : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas("ui_selectlist");
        loadAtlas();
    }
};

void touch(const std::shared_ptr<engine::display::DisplayObject>& target, const char* phase)
{
    const auto one = base::make<engine::events::Touch>(0, 0, 0, phase, target);
    const auto event = base::make<engine::events::TouchEvent>(
        engine::events::TouchEvent::TOUCH,
        std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{one}));
    target->dispatchEvent(event.get());
}

class EquipPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    static qz::ui::ScreenData args(const char* json)
    {
        qz::ui::ScreenData data;
        data.args = base::Json::parse(json);
        return data;
    }
    // The advancing page of a piece, with the stones of the item bag.
    qz::ui::ScreenOpener::Opened advance(const char* piece, const char* items)
    {
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        EXPECT_TRUE(bag->fromObject(base::Json::parse(items)));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(bag));
        qz::ui::ScreenData data;
        data.handOvers = {{"selectEquip.advance", base::Json::parse(piece)}};
        return open("0208", data);
    }
    template <class Page>
    static std::shared_ptr<Page> shown()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
};

TEST_F(EquipPicturesTest, ThePanelInTypeZeroRefinedAndPriced)
{
    expectScreen("EquipInfoPanel", args(R"([{"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880,
                     "jingLianLevel": 2, "teamMember": -1}, 0, "装备信息"])"),
                 std::string(GOLDEN) + "equip_info_change", {}, [&] { run(20); });
}

TEST_F(EquipPicturesTest, ThePanelInTypeTwoAccepting)
{
    expectScreen("EquipInfoPanel", args(R"([{"itemid": 22030011, "strength": 1}, 2, "合成成功"])"),
                 std::string(GOLDEN) + "equip_info_accept", {}, [&] { run(20); });
}

TEST_F(EquipPicturesTest, ThePanelInTypeThreeClosing)
{
    expectScreen("EquipInfoPanel", args(R"([{"itemid": 22020041, "strength": 6, "shenjia": 40}, 3, "装备信息"])"),
                 std::string(GOLDEN) + "equip_info_close", {}, [&] { run(20); });
}

TEST_F(EquipPicturesTest, ThePanelWithGuideStepTwelve)
{
    expectScreen("", {}, std::string(GOLDEN) + "equip_info_guide", {}, [&] {
        ui_test::guideAt(12);
        open("EquipInfoPanel", args(R"([{"itemid": 22010021, "strength": 15, "shenjia": 880, "jingLianLevel": 2},
                                        0, "装备信息"])"));
        run(20);
    });
}

TEST_F(EquipPicturesTest, FiveSellRowsOneWornOneSelected)
{
    expectScreen("", {}, std::string(GOLDEN) + "sell_rows", {}, [&] {
        auto holder = base::make<SellPageAtlas>();
        stage->addChild(holder);
        run(10);
        const auto atlas = holder->getAtlas("ui_selectlist");
        ASSERT_TRUE(atlas);
        const double u = Constants::uiScale();
        auto list = base::make<qz::ui::common::layerScrollController::LayerScrollContainer>();
        list->setSize(Constants::StageWidth, 900 * u);
        list->setMy(20);
        stage->addChild(list);
        const char* rows[] = {
            R"({"equip_id": 22010021, "name": "草薙剑", "teamMember": -1, "apt": 2, "level": 15, "attrType": "attack",
                "attr": 307.2, "jingLianLevel": 2, "price": 880})",
            R"({"equip_id": 22020011, "name": "神威甲", "teamMember": 2, "teamMemberName": "鸣风", "apt": 1,
                "level": 5, "attrType": "define", "attr": 338, "jingLianLevel": 3, "price": 1200})",
            R"({"equip_id": 22030031, "name": "铃铛", "teamMember": -1, "apt": 3, "level": 9, "attrType": "hp",
                "attr": 216.9, "jingLianLevel": 0, "price": 150})",
            R"({"equip_id": 22010041, "name": "木刀", "teamMember": -1, "apt": 4, "level": 1, "attrType": "attack",
                "attr": 40, "jingLianLevel": 0, "price": 20})",
            R"({"equip_id": 22030011, "name": "勾玉", "teamMember": -1, "apt": 1, "level": 30, "attrType": "hp",
                "attr": 1950, "jingLianLevel": 10, "price": 5000})",
        };
        std::vector<std::shared_ptr<qz::ui::displays::equip::EquipSellElementRender>> made;
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            base::Value record = base::Json::parse(rows[i]);
            record.set("poolid", 0);
            record.set("uid", "eq-" + std::to_string(i));
            auto row = qz::ui::displays::equip::EquipSellElementRender::create(atlas, record);
            row->setY((row->renderHeight() + 5 * u) * double(i));
            list->addElement(row);
            made.push_back(row);
        }
        run(20);
        touch(made[2]->bg(), engine::events::TouchPhase::BEGAN);
        touch(made[2]->bg(), engine::events::TouchPhase::ENDED);
        ASSERT_TRUE(made[2]->selected());
        run(10);
    });
}

TEST_F(EquipPicturesTest, TheAdvancingHelp)
{
    expectScreen("EquipAdvanceHelpPopWindow", args(R"(["装备进阶说明"])"), std::string(GOLDEN) + "advance_help");
}

TEST_F(EquipPicturesTest, TheAdvancingPageOfAGradeCPieceThreeStepsOn)
{
    expectScreen("", {}, std::string(GOLDEN) + "advance_c3", {}, [&] {
        advance(R"({"equip_id": 22010041, "name": "木刀", "apt": 4, "advanceLevel": 3, "attrType": "attack",
                    "uid": "eq-1", "teamMember": -1, "memberPos": 0})",
                R"({"items": [{"uid": "it-4", "itemid": 24000093, "quantity": 3, "teamMember": -1}]})");
        run(20);
    });
}

TEST_F(EquipPicturesTest, TheAdvancingPageReachingS)
{
    expectScreen("", {}, std::string(GOLDEN) + "advance_s", {}, [&] {
        advance(R"({"equip_id": 22020021, "name": "锁子甲", "apt": 2, "advanceLevel": 4, "attrType": "define",
                    "uid": "eq-3", "teamMember": 1, "memberPos": 1})",
                R"({"items": [{"uid": "it-5", "itemid": 24000095, "quantity": 12, "teamMember": -1}]})");
        run(20);
        handle().sendDataToUI("equipAdvanceRes", base::Json::parse(R"({"uid": "eq-3", "advanceLevel": 5})"));
        run(20);
        const auto page = shown<qz::ui::displays::equip::EquipAdvancePage>();
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->okBtn()->isEnabled());
    });
}

TEST_F(EquipPicturesTest, TheSellingPageWithThreeRowsTicked)
{
    expectScreen("", {}, std::string(GOLDEN) + "sell_ticked", {}, [&] {
        qz::ui::ScreenData data;
        data.handOvers = {{"selectType", -1}};
        data.keys = {{"EquipBagData", base::Json::parse(R"({"equips": [
            {"uid": "eq-1", "itemid": 22010041, "strength": 3, "shenjia": 20, "teamMember": -1},
            {"uid": "eq-2", "itemid": 22020031, "strength": 5, "shenjia": 90, "teamMember": -1},
            {"uid": "eq-3", "itemid": 22030021, "strength": 12, "shenjia": 640, "teamMember": -1, "jingLianLevel": 2},
            {"uid": "eq-4", "itemid": 22010011, "strength": 20, "shenjia": 2000, "teamMember": -1}]})")}};
        open("02010203", data);
        run(10);
        const auto page = shown<qz::ui::displays::equip::EquipSellPage>();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->cells().size(), 4u);
        for (std::size_t i : {0u, 2u, 3u}) {
            touch(page->cells()[i]->bg(), engine::events::TouchPhase::BEGAN);
            touch(page->cells()[i]->bg(), engine::events::TouchPhase::ENDED);
            ASSERT_TRUE(page->cells()[i]->selected());
        }
        // 30 pixels from the edge at every scale.
        EXPECT_EQ(page->okBtn()->x() + page->okBtn()->width(), Constants::StageWidth - 30);
        run(10);
    });
}

} // namespace
