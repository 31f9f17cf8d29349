// The team views' golden pictures through the shared fixture (golden/*.png): the information
// pop-up of a member of the line-up (type 0) and for information only (type 1), the ascension
// pop-up, the recruited card with three bonds and with souls, and three battle-order rows.
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/team/BuZhenCell.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

// Holds the atlases of an owner screen while its parts are shown.
class OwnerAtlases : public qz::ui::components::QZKitControl {
public:
    explicit OwnerAtlases(std::vector<std::string> names = {"ui_buzhen"}) : names_(std::move(names)) {}

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        for (const auto& name : names_) addAtlas(name);
        loadAtlas();
    }

private:
    std::vector<std::string> names_;
};

const char* const kMember = R"({"role_id": 1001, "level": 35, "skill_level": 3, "exp": 1200, "potential": 15,
    "shenjia": 880, "cengci": 2, "biguan_level": 0,
    "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}})";

class TeamPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The per-id pictures (the heroes' bodies and name pictures) beside the interface content.
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    // Opened with `args`, member 1001 in the line-up.
    static qz::ui::ScreenData popUp(base::Value args)
    {
        qz::ui::ScreenData data;
        data.args = std::move(args);
        auto team = base::make<qz::net::data::player::TeamRes>();
        team->fromObject(base::Json::parse(R"({"team": {"members": [{"role": {"role_id": 1001}}]}})"));
        data.keys = {{"teamRes", base::Value(team)}};
        return data;
    }
    // The pictures the views load through their texture pools.
    void settlePictures() { run(20); }
    // A member page of the team screen's size, on its owner's atlas, in `view`.
    void memberPage(const char* entry, bool isMe, std::int32_t view)
    {
        auto holder = base::make<OwnerAtlases>(std::vector<std::string>{"ui_team", "ui3_team_bg"});
        stage->addChild(holder);
        run(10);
        if (const auto& data = handle().data()) {
            if (!data->player) data->player = base::make<qz::net::data::player::PlayerData>();
            data->player->level = 20; // past the fourth skill slot's 15
        }
        qz::common::SwitchConfig::values().openGuidao = true;
        auto page = base::make<qz::ui::displays::team::TeamRoleCellRender>(
            base::Json::parse(entry), holder->getAtlas("ui_team"),
            qz::common::image::ResTexturePool::getInstance().addOnePool(), isMe);
        page->setOwnerWidth(stage->stageWidth());
        page->setOwnerHeight(700 * qz::common::Constants::uiScale());
        page->setY(100 * qz::common::Constants::uiScale());
        holder->addChild(page);
        run(5);
        page->switchViewNow(view);
        settlePictures();
    }
    // The card is no window: centred here as its opener places it, the busy indicator hidden.
    void placeCard()
    {
        settlePictures();
        qz::ui::common::Loading::hideLoading();
        const auto card = std::dynamic_pointer_cast<qz::ui::displays::team::RoleCard>(
            qz::ui::common::QZPopUpManager::getPopUpByClassName(
                qz::ui::common::QZPopUpManager::PopUpClass::of<qz::ui::displays::team::RoleCard>()));
        ASSERT_TRUE(card && card->background());
        const auto bounds = card->background()->getBounds(card.get());
        card->setX((stage->stageWidth() - bounds.width) / 2);
        card->setY((stage->stageHeight() - bounds.height) / 2);
        run(2);
    }
};

TEST_F(TeamPicturesTest, TheInformationPopUpOfAMemberOfTheLineUp)
{
    expectScreen("RoleInfoPanel", popUp(base::Value::array({base::Json::parse(kMember), nullptr, 0})),
                 "tests/qz/ui/displays/team/golden/role_info_type0", {}, [&] { settlePictures(); });
}

TEST_F(TeamPicturesTest, TheInformationPopUpForInformationOnly)
{
    expectScreen("RoleInfoPanel", popUp(base::Value::array({base::Json::parse(kMember), nullptr, 1})),
                 "tests/qz/ui/displays/team/golden/role_info_type1", {}, [&] { settlePictures(); });
}

TEST_F(TeamPicturesTest, TheAscensionPopUp)
{
    expectScreen("FlyInfoPanel", popUp(base::Value::array({base::Json::parse(kMember), nullptr, 0})),
                 "tests/qz/ui/displays/team/golden/fly_info", {}, [&] { settlePictures(); });
}

TEST_F(TeamPicturesTest, TheCardWithThreeBonds)
{
    expectScreen("RoleCard", popUp(base::Value::array({base::Json::parse(R"({"item_id": 1002, "is_soul": 0})")})),
                 "tests/qz/ui/displays/team/golden/role_card_bonds", {}, [&] { placeCard(); });
}

TEST_F(TeamPicturesTest, TheCardTurnedIntoSouls)
{
    expectScreen("RoleCard",
                 popUp(base::Value::array({base::Json::parse(R"({"item_id": 1001, "is_soul": 1, "item_count": 10,
                     "role": {"role_id": 1001, "level": 35, "exp": 1200, "cengci": 2,
                              "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}}})")})),
                 "tests/qz/ui/displays/team/golden/role_card_souls", {}, [&] { placeCard(); });
}

TEST_F(TeamPicturesTest, ThreeBattleOrderRows)
{
    using qz::ui::displays::team::BuZhenCell;
    // The rows' background slices are lengths of the device's density, which the program measures
    // at start-up: unmeasured, they are not numbers and the background draws nothing.
    beforeStart = [this] {
        ui_test::putContentPictures(tmp / "storage");
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device
    };
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/buzhen_rows", {}, [&] {
        auto holder = base::make<OwnerAtlases>();
        stage->addChild(holder);
        run(10);
        const auto atlas = holder->getAtlas("ui_buzhen");
        ASSERT_TRUE(atlas);
        const std::int32_t pool = qz::common::image::ResTexturePool::getInstance().addOnePool();
        const struct {
            int id;
            const char* name;
        } members[] = {{1001, "鸣风"}, {1002, "寒霜"}, {1003, "赤砂"}};
        const double s = qz::common::Constants::uiScale();
        double y = 200 * s;
        for (int i = 0; i < 3; ++i) {
            auto row = base::make<BuZhenCell>(atlas);
            row->setData(base::Value::object({{"role_id", members[i].id},
                                              {"level", 30 + 5 * i},
                                              {"name", members[i].name},
                                              {"apt", i + 1},
                                              {"index", i},
                                              {"poolid", pool}}));
            row->setSelect(i == 1);
            row->setBtnVisible(i == 2);
            row->setY(y);
            y += row->height();
            holder->addChild(row);
        }
        settlePictures();
    });
}

const char* const kPageMember = R"({"role_id": 1001, "content": {"role": {"role_id": 1001, "level": 80, "isRealm": 1,
    "biguan_level": 2, "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}},
    "skills": [{"itemid": 21000001, "memberPos": 0, "level": 3}, {"itemid": 21000001, "memberPos": 3, "level": 1}],
    "equips": [{"itemid": 22010001, "strength": 5}, {"itemid": 22030001, "strength": 2}],
    "spirits": [{"itemid": 26000002, "memberPos": 0, "level": 2}, {"itemid": 26000013, "memberPos": 3, "level": 1}],
    "combines": [1]}})";

TEST_F(TeamPicturesTest, MemberPages)
{
    beforeStart = [this] {
        ui_test::putContentPictures(tmp / "storage");
        qz::common::Constants::RatioDPI = 1;
    };
    // The team view of a realm member with the fourth slot in practice (mask 2), the ninja-way view
    // of the same member (two positions open, an item on each), an open position, another player's page.
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/member_page_team", {},
                 [&] { memberPage(kPageMember, true, 0); });
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/member_page_ninja", {},
                 [&] { memberPage(kPageMember, true, 1); });
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/member_page_open", {},
                 [&] { memberPage(R"({"content": {"type": "open"}})", true, 0); });
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/member_page_other", {}, [&] {
        memberPage(R"({"role_id": 1002, "content": {"role": {"role_id": 1002, "level": 30,
            "total_attr": {"hp": 900, "atk": 120, "def": 80, "mp": 60}}, "combines": [0, 2]}})",
                   false, 0);
    });
    qz::common::SwitchConfig::values() = {};
}

} // namespace
