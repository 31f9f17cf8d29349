// The store page "06" through the shared picture fixture: the recruit tab with the stand-in's three
// offers (free, cooling with its flag, used up) and the first-recharge button; the item tab with a
// discounted item, a plain one and a gem; the gift-pack tab of a VIP 3 player who has recharged,
// packs 1 and 2 bought, the button switched to its paid look.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/store/StorePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using qz::ui::displays::store::StorePage;

class StorePicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The data of the stand-in's reply to (module, action).
    static base::Value standIn(const char* name)
    {
        std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game" / name, std::ios::binary);
        return base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {})).at(0).get("data");
    }
    static std::shared_ptr<StorePage> page()
    {
        const auto& pages = *dynamic_cast<qz::ui::GameUI&>(*handle().ui()).pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<StorePage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The stand-in's offers as the cash-shop manager takes them.
    void showOffers()
    {
        auto record = base::make<qz::net::data::cashshop::RecruitInfoRes>();
        ASSERT_TRUE(record->fromObject(standIn("17-4.json")));
        qz::ui::data::manager<qz::ui::data::CashShopDataManager>()->onRecruitCooldown(record);
        run(5);
    }
    void showTab(int index)
    {
        showOffers();
        const auto store = page();
        ASSERT_TRUE(store);
        store->tabBg()->setSelectIndex(index);
        run(60); // the rows' pictures arrive
    }
};

TEST_F(StorePicturesTest, TheRecruitTabWithTheStandInsOffers)
{
    expectScreen("06", {}, "tests/qz/ui/displays/store/golden/recruit", {}, [this] { showOffers(); });
}

TEST_F(StorePicturesTest, TheItemTab)
{
    expectScreen("06", {}, "tests/qz/ui/displays/store/golden/items", {}, [this] { showTab(1); });
}

TEST_F(StorePicturesTest, TheGiftPackTabOfAVipThreePlayerWhoHasJustRecharged)
{
    expectScreen("06", {}, "tests/qz/ui/displays/store/golden/packs", {}, [this] {
        auto& player = *handle().data()->player;
        player.vip = 3;
        player.yuanbao_charge = 100;
        auto bought = base::make<qz::net::data::huodong::LevelPrizeQueryRes>();
        ASSERT_TRUE(bought->fromObject(standIn("19-3.json")));
        handle().data()->saveClintData("LevelPrizeQueryRes", base::Value(bought));
        ASSERT_TRUE(page());
        page()->refreshFirstPay();
        showTab(2);
    });
}

} // namespace
