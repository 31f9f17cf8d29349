// The title screens as golden pictures (golden/*.png): the titles page of the line-up page "02"
// with a title held and in force, one held and not in force, two rank titles, one at level 9 and
// the rest not held; the information window of a permanent, a time-limited and a title not held;
// the upgrade notice of a pushed title.
#include "base/Json.h"
#include "engine/display/Stage.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IChengHaoManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace player = qz::net::data::player;
using qz::ui::displays::chenghao::ChengHaoInfo;
using qz::ui::displays::chenghao::ChengHaoInfoWindow;

// Puts made-up title records into the game's data, brings up the page, window or notice that shows
// them, and has the picture fixture compare the result with a golden picture under this folder.
// The line-up page and the upgrade notice start from the same team record, while the information
// windows take theirs from the title table through the team data manager. In each test the data
// goes in first and the screen then runs for a while before the picture is compared.
constexpr const char* GOLDEN = "tests/qz/ui/displays/chenghao/golden/";

// Returns a fresh record on each call, with two members and five titles. Title 102 is the one not
// in force, and the upgrade test later raises it from the level 1 given here.
std::shared_ptr<player::TeamRes> team()
{
    auto res = base::make<player::TeamRes>();
    res->fromObject(base::Json::parse(R"({"team": {"members": [
        {"teamMember": 0, "total_shenjia": 880, "role": {"role_id": 1001, "level": 35}},
        {"teamMember": 1, "total_shenjia": 640, "role": {"role_id": 1002, "level": 30}}]},
        "chengJiu": [{"id": 101, "level": 2, "available": true}, {"id": 102, "level": 1, "available": false},
                     {"id": 106, "level": 9, "available": true}, {"id": 1001, "level": 1, "available": true},
                     {"id": 1008, "level": 1, "available": true}]})"));
    return res;
}

// Searches depth first, testing an object before its children, and returns the first match. A null
// start or a branch without a match gives null, as the cast of a null pointer is null.
template <class T>
std::shared_ptr<T> find(const std::shared_ptr<engine::display::DisplayObject>& at)
{
    if (auto found = std::dynamic_pointer_cast<T>(at)) return found;
    const auto container = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(at);
    if (!container) return nullptr;
    for (std::int32_t i = 0; i < container->numChildren(); ++i) {
        if (auto found = find<T>(container->getChildAt(i))) return found;
    }
    return nullptr;
}

class ChengHaoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The title's list record of the table, held at `level` when level > 0.
    static std::shared_ptr<ChengHaoInfo> record(std::int32_t id, std::int32_t level)
    {
        auto state = base::Value::array();
        // At level 0 the state stays empty, which is how a title not held is asked for; the list
        // still has to contain its record.
        if (level > 0) state.push(base::Value::object({{"id", id}, {"level", level}, {"available", true}}));
        auto* manager = qz::ui::data::manager<qz::ui::data::TeamDataManager>();
        if (!manager) return nullptr;
        for (const auto& info : manager->getChengHaoInfo(state).elements()) {
            if (const auto found = qz::ui::displays::chenghao::infoOf(info); found->id == id) return found;
        }
        // An id missing from the list ends here, and window() then reports the null.
        return nullptr;
    }
    void window(const std::shared_ptr<ChengHaoInfo>& info)
    {
        // Stops before a window is built over a null record; the assertion returns from this
        // helper alone, not from its caller.
        ASSERT_TRUE(info);
        qz::ui::common::QZPopUpManager::addPopUp(base::make<ChengHaoInfoWindow>(info), true);
        run(20);
    }
};

TEST_F(ChengHaoPicturesTest, TheTitlesPageOfTheLineUp)
{
    qz::ui::ScreenData data;
    // The team is given as opening data for the page and sent again below through dataToUI, after
    // the player's team limit has been set.
    data.keys = {{"teamRes", base::Value(team())}};
    expectScreen("02", data, std::string(GOLDEN) + "titles_page", {}, [this] {
        // A limit of 5 gives the five member slots that the page index below counts past.
        handle().data()->playerDat = base::Value::object({{"team_limit", 5}});
        handle().dataToUI("teamRes", base::Value(team()));
        run(20);
        const auto page =
            find<qz::ui::displays::team::TeamPage>(std::shared_ptr<engine::display::DisplayObject>(stage));
        ASSERT_TRUE(page && page->listLayer());
        // Indexes start at 0, so the slots take 0 to 4 and the titles page is 5.
        page->listLayer()->scrollToPageIndex(5); // after the five member slots
        run(20);
    });
}

TEST_F(ChengHaoPicturesTest, TheWindowOfAPermanentTitle)
{
    expectScreen("", {}, std::string(GOLDEN) + "window_permanent", {}, [this] { window(record(101, 2)); });
}

TEST_F(ChengHaoPicturesTest, TheWindowOfARunningTimeLimitedTitle)
{
    expectScreen("", {}, std::string(GOLDEN) + "window_time_limited", {}, [this] {
        auto info = record(1002, 1);
        ASSERT_TRUE(info);
        // Set by hand, because the state that record() passes in has just an id, a level and the
        // in-force flag, with no time left.
        info->left = 3725000;
        window(info);
    });
}

TEST_F(ChengHaoPicturesTest, TheWindowOfATitleNotHeld)
{
    // Level 0 leaves the title out of the state, so the window gets the record of a title not
    // held.
    expectScreen("", {}, std::string(GOLDEN) + "window_not_held", {}, [this] { window(record(103, 0)); });
}

TEST_F(ChengHaoPicturesTest, TheUpgradeNotice)
{
    expectScreen("", {}, std::string(GOLDEN) + "upgrade", {}, [this] {
        // The team is saved before the push, so the stored level 1 of title 102 agrees with the
        // pushed lastLevel of 1 and the new level of 2.
        qz::ui::data::ManagerSupport::save("teamRes", base::Value(team()));
        auto pushed = base::make<player::ChengJiuInfo>();
        pushed->id = 102;
        pushed->level = 2;
        pushed->lastLevel = 1;
        pushed->available = true;
        // The notice is raised through the game's title manager and not built here, so the picture
        // also covers the way from a pushed record to the screen.
        handle().data()->chengHaoData->showChengHaoUpGrade(pushed);
        run(20);
    });
}

} // namespace
