// The reforging page's golden pictures through the shared screen-picture fixture (golden/*.png):
// - chongzhu_none: "0600" for a piece the stored bag has no entry of: 炼形 alone, centred, every
//   label "0", the price of stage 0;
// - chongzhu_three: a grade-S weapon with its three stages open, 锻意 with the extra attribute
//   "BSK" 30, the buttons spread, opened on 淬精;
// - chongzhu_forge: the same after a tap on 锻意: the forge button in its place, 锻意's price.
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/chongzhu/ChongZhuPage.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "qz/ui/GameUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::displays::chongzhu::ChongZhuPage;

constexpr const char* GOLDEN = "tests/qz/ui/displays/chongzhu/golden/";

constexpr const char* kPiece = R"({"equip_id": 22010011, "name": "天丛云", "apt": 1, "advanceLevel": 0, "level": 10,
                                   "uid": "eq-5", "teamMember": -1, "memberPos": 0})";
constexpr const char* kBag = R"({"equips": [{"uid": "eq-5", "itemid": 22010011, "teamMember": -1, "recasts": [
                                   {"add": 8, "attr": "", "addValue": 40, "attrValue": 0, "open": 1},
                                   {"add": 6, "attr": "BSK", "addValue": 30, "attrValue": 30, "open": 1},
                                   {"add": 5, "attr": "null", "addValue": 25, "attrValue": 18, "open": 1}]}]})";

class ChongZhuPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // "0600" over the piece and the stored bag, with stones of each kind held.
    void openPage(const char* bag)
    {
        auto items = base::make<qz::net::data::player::ItemBagData>();
        EXPECT_TRUE(items->fromObject(base::Json::parse(R"({"items": [{"itemid": 24000071, "quantity": 12},
            {"itemid": 24000072, "quantity": 5}, {"itemid": 24000073, "quantity": 1}]})")));
        qz::ui::data::ManagerSupport::save("BagData", base::Value(items));
        qz::ui::ScreenData data;
        data.handOvers = {{"selectEquip.chongZhu", base::Json::parse(kPiece)}};
        data.keys = {{"EquipBagData", base::Json::parse(bag)}};
        open("0600", data);
        run(20);
    }
    static std::shared_ptr<ChongZhuPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<ChongZhuPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
};

TEST_F(ChongZhuPicturesTest, APieceWithoutStages)
{
    expectScreen("", {}, std::string(GOLDEN) + "chongzhu_none", {}, [&] { openPage(R"({"equips": []})"); });
}

TEST_F(ChongZhuPicturesTest, ThreeStagesOneExtraAttribute)
{
    expectScreen("", {}, std::string(GOLDEN) + "chongzhu_three", {}, [&] { openPage(kBag); });
}

TEST_F(ChongZhuPicturesTest, TheForgeButtonInPlaceOfTheStageTapped)
{
    expectScreen("", {}, std::string(GOLDEN) + "chongzhu_forge", {}, [&] {
        openPage(kBag);
        const auto shown = page();
        ASSERT_TRUE(shown);
        shown->stageBtn(1)->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(20);
    });
}

} // namespace
