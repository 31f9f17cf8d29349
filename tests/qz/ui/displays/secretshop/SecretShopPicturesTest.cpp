// The secret shop page "0902" through the shared picture fixture, showing the stand-in's shop
// record (its nine offers, the countdown, twelve seal scrolls held): without a refresh token (the
// gold price and the refreshes left), scrolled to its last offers (the exchanged one disabled), and
// with a token (the token's picture and count).
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/secretshop/DarTorqDaoPage.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using qz::ui::displays::secretshop::DartorqdaoDataManager;

class SecretShopPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static void hold(std::int32_t itemId, std::int32_t count)
    {
        auto item = base::make<qz::net::data::player::ItemData>();
        item->itemid = itemId;
        item->quantity = count;
        handle().data()->bagData->onItemUpdate(item);
    }
    // The stand-in's reply to the opening (17/5), as the shop manager takes it.
    void showStandInShop(std::int32_t tokens)
    {
        std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/17-5.json",
                         std::ios::binary);
        const base::Value reply = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        auto record = base::make<qz::net::data::mystery::MysteryData>();
        ASSERT_TRUE(record->fromObject(reply.at(0).get("data")));
        hold(24000090, 12);
        hold(24000091, tokens);
        qz::ui::data::manager<DartorqdaoDataManager>()->onOpenMystery(record);
        run(60); // the rows' pictures arrive
    }
};

TEST_F(SecretShopPicturesTest, TheStandInsShopWithoutAToken)
{
    expectScreen("0902", {}, "tests/qz/ui/displays/secretshop/golden/shop", {}, [this] { showStandInShop(0); });
}

TEST_F(SecretShopPicturesTest, TheStandInsShopScrolledToTheExchangedOffer)
{
    expectScreen("0902", {}, "tests/qz/ui/displays/secretshop/golden/shop_end", {}, [this] {
        showStandInShop(0);
        const auto& pages = *dynamic_cast<qz::ui::GameUI&>(*handle().ui()).pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (const auto page =
                    std::dynamic_pointer_cast<qz::ui::displays::secretshop::DarTorqDaoPage>(pages.pageAt(i)))
                page->list()->scrollToDisplayIndex(8);
        }
        run(60);
    });
}

TEST_F(SecretShopPicturesTest, TheStandInsShopWithARefreshToken)
{
    expectScreen("0902", {}, "tests/qz/ui/displays/secretshop/golden/shop_token", {}, [this] { showStandInShop(2); });
}

} // namespace
