// The lucky cat and the wish tree through the shared picture fixture: the lucky cat idle (three
// chances, the ticker's messages) and mid-roll (the price row hidden, the reels turning), the wish
// cell with its member and benefactor and without a member, the member picker "0402" with the
// member under the tree preselected, and the wish's result window.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "kit/core/PopUpManager.h"
#include "platform/Timers.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/displays/qiyu/XuYuanCell.h"
#include "qz/ui/displays/qiyu/ZhaoCaiCell.h"
#include "qz/ui/displays/qiyu/ZhaoCaiNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";

using qz::ui::displays::qiyu::XuYuanCell;
using qz::ui::displays::qiyu::ZhaoCaiCell;
using qz::ui::displays::qiyu::ZhaoCaiNumber;

template <class Cell>
std::shared_ptr<Cell> opened()
{
    for (const auto& p : kit::core::PopUpManager::popUps())
        if (auto found = std::dynamic_pointer_cast<Cell>(p)) return found;
    return nullptr;
}

class ZhaoCaiXuYuanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The reels' window, the ticker's board and the member's pane clip, as on the device.
    void TearDown() override
    {
        ZhaoCaiNumber::randomSource() = [] { return 0.0; };
        ScreenPictureTest::TearDown();
    }
    // The lucky cat's page with three chances at 20 gold, 25 hours left and four messages.
    void luckyCat(const std::string& name, bool rolling)
    {
        ZhaoCaiNumber::randomSource() = [] { return 0.45; };
        expectScreen("ZhaoCaiCell", {}, std::string(GOLDEN) + name, {}, [this, rolling] {
            run(10);
            const auto cell = opened<ZhaoCaiCell>();
            ASSERT_NE(cell, nullptr);
            handle().data()->player->yuanbao = 1280;
            auto record = base::make<qz::net::data::huodong::ZhaoCaiRes>();
            record->left = 3;
            record->cost = 20;
            record->endTime = 25 * 3600;
            record->initTime = platform::getTimer();
            for (const char* m : {"本地一服 忍者甲 获得 120 元宝", "本地一服 忍者乙 获得 60 元宝",
                                  "本地二服 鸣风 获得 35 元宝", "本地一服 寒霜 获得 200 元宝"})
                record->msg.array.emplace_back(m);
            handle().data()->saveClintData("zhaocaiQuery", base::Value(record));
            cell->setData("zhaocaiQuery", base::Value(record));
            run(5);
            if (rolling) {
                cell->onTrigger(nullptr);
                auto result = base::make<qz::net::data::huodong::ZhaoCaiResult>();
                result->left = 2;
                result->ybCount = 35;
                result->nextCost = 40;
                result->endTime = 25 * 3600;
                cell->setData("zhaocaiResult", base::Value(result));
                run(12);
            }
        });
    }
    // The wish cell with `soulId` under the tree, one free wish used, two stars held.
    void wishTree(const std::string& name, std::int32_t soulId)
    {
        expectScreen("XuYuanCell", {}, std::string(GOLDEN) + name, {}, [this, soulId] {
            run(10);
            const auto cell = opened<XuYuanCell>();
            ASSERT_NE(cell, nullptr);
            handle().data()->player->vip = 3;
            auto bag = base::make<qz::net::data::player::ItemBagData>();
            auto item = base::make<qz::net::data::player::ItemData>();
            item->itemid = 24000120;
            item->quantity = 2;
            item->uid = "star";
            bag->items.array.push_back(item);
            handle().data()->saveClintData("BagData", bag);
            auto record = base::make<qz::net::data::huodong::XuyuanData>();
            record->soulId = soulId;
            record->freeCount = 1;
            handle().data()->saveClintData("xuYuan", base::Value(record));
            cell->setData("xuYuan", base::Value(record));
            run(30);
        });
    }
};

TEST_F(ZhaoCaiXuYuanPicturesTest, TheLuckyCatIdle)
{
    luckyCat("zhaocai_idle", false);
}

TEST_F(ZhaoCaiXuYuanPicturesTest, TheLuckyCatMidRoll)
{
    luckyCat("zhaocai_rolling", true);
}

TEST_F(ZhaoCaiXuYuanPicturesTest, TheWishTreeWithItsMemberAndBenefactor)
{
    wishTree("xuyuan_member", 1001);
}

TEST_F(ZhaoCaiXuYuanPicturesTest, TheWishTreeWithoutMember)
{
    wishTree("xuyuan_none", 0);
}

TEST_F(ZhaoCaiXuYuanPicturesTest, ThePickerWithTheMemberUnderTheTree)
{
    auto bag = base::make<qz::net::data::player::RoleBagData>();
    for (const auto& [id, level] : {std::pair{1001, 35}, {1002, 30}, {10000001, 20}, {10000002, 18}}) {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->role_id = id;
        role->level = level;
        role->shenjia = 100 * level;
        bag->roles.array.push_back(role);
    }
    auto record = base::make<qz::net::data::huodong::XuyuanData>();
    record->soulId = 1001;
    qz::ui::ScreenData data;
    data.keys = {{"xuYuan", base::Value(record)}, {"RoleBagData", base::Value(bag)}};
    expectScreen("0402", data, std::string(GOLDEN) + "xuyuan_picker", {}, [this] { run(20); });
}

TEST_F(ZhaoCaiXuYuanPicturesTest, TheWishResult)
{
    qz::ui::ScreenData data;
    data.args = base::Json::parse(R"([{"soulId": 10000001, "count": 2, "freeCount": 1, "vipCount": 0}])");
    expectScreen("XuYuanResultWindow", data, std::string(GOLDEN) + "xuyuan_result", {}, [this] { run(20); });
}

} // namespace
