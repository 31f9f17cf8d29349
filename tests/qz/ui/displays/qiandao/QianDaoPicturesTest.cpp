// The prize icon and the daily sign-in window as golden pictures: a sheet of icons of every kind
// (currencies by tier, equipment, a fragment, a gem, a spirit, a skill, a soul, an item, a skill
// picture of a caller's atlas) with badges and captions, and the sign-in window of the stand-in's
// state before a claim and after its result (the prize window closed).
#include "support/ScreenPictures.h"

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace player = qz::net::data::player;
using qz::ui::displays::qiandao::ItemIcon;

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiandao/golden/";

class QianDaoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::ui::data::QianDaoManager& signIn()
    {
        return dynamic_cast<qz::ui::data::QianDaoManager&>(*handle().data()->qiandaoPopData);
    }
    // The stand-in's state: day 1 claimed, day 2 claimable.
    static void state()
    {
        auto res = base::make<player::DailyLoginRes>();
        for (const int d : {2, 1, 0, 0, 0, 0, 0}) res->loginStat.array.emplace_back(d);
        signIn().onQianDaoResult(res);
    }
};

TEST_F(QianDaoPicturesTest, AnIconOfEveryKind)
{
    expectScreen("", {}, std::string(GOLDEN) + "icons", {}, [this] {
        const double s = qz::common::Constants::uiScale();
        // The hero records the soul's head reads.
        handle().data()->roleData->setRoleDats(qz::common::dat::DatTool::getDatObj("Role", "Role"));
        auto sheet = base::make<engine::display::Sprite>();
        struct Icon {
            std::int32_t id;
            std::int32_t count; // the currency tier
            std::int32_t badge; // 0: none
            const char* caption;
        };
        const Icon icons[] = {
            {-2, 0, 5000, "银币"},     {-2, 500000, 0, "银币"},      {-2, 2000000, 123456, "银币"},
            {-3, 0, 20, "元宝"},       {-3, 200, 0, "元宝"},         {-3, 500, 0, "元宝"},
            {-3, 5000, 9999, "元宝"},  {22000001, 0, 1, "装备"},     {13000001, 0, 5, "碎片"},
            {27000001, 0, 2, "宝石"},  {26000001, 0, 0, "忍道"},     {21000001, 0, 0, "忍术"},
            {11000005, 0, 10, "魂魄"}, {24000001, 0, 15000, "道具"}, {22999999, 0, 0, "无记录"},
        };
        std::int32_t i = 0;
        for (const Icon& c : icons) {
            auto icon = base::make<ItemIcon>(c.id, 0, nullptr, nullptr, c.count);
            if (c.badge > 0) icon->drawNumbg(c.badge);
            icon->setText(c.caption);
            icon->setX(20 * s + (i % 5) * 120 * s);
            icon->setY(40 * s + (i / 5) * 130 * s);
            sheet->addChild(icon);
            ++i;
        }
        const auto atlas = qz::common::GameUIAtlases::inst().atlas_icon;
        auto picture =
            base::make<ItemIcon>(ItemIcon::TYPE_SKILL, -1, atlas, base::Value::object({{"icon", "icon_soul"}}));
        picture->setText("技能图");
        picture->setX(20 * s);
        picture->setY(40 * s + 3 * 130 * s);
        sheet->addChild(picture);
        stage->addChild(sheet);
        run(20);
    });
}

TEST_F(QianDaoPicturesTest, TheSignInWindowBeforeAClaim)
{
    expectScreen("", {}, std::string(GOLDEN) + "window", {}, [this] {
        state();
        run(40);
    });
}

TEST_F(QianDaoPicturesTest, TheSignInWindowAfterTheClaimsResult)
{
    expectScreen("", {}, std::string(GOLDEN) + "window_claimed", {}, [this] {
        state();
        run(40);
        auto res = base::make<player::LoginGainRes>();
        res->day = 2;
        res->status = 2;
        signIn().onLoginGainRes(res);
        run(20);
        qz::ui::data::Screens::closePopUps("LiBaoInfoWindow");
        run(20);
    });
}

} // namespace
