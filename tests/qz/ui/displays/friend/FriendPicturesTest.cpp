// The friends and foes page "0109" and the player pop-ups through the shared picture fixture: the
// friends tab, the foes tab with an event foe, an arena foe and one of neither kind, the search
// mode with a result, and the three pop-ups of a row's team.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "kit/controls/TextInput.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/friend/EnYuanPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using qz::ui::displays::friend_::EnYuanPage;

// A whole JSON object, braces included, because stored() splices it in as the value of
// "FriendData". The records cover the edges a row has to draw: a level of 0, a two-digit level and
// a team of another server.
constexpr const char* FRIENDS = R"({"result": [
    {"server_id": 1, "player_id": 10002, "name": "忍者乙", "level": 32, "type": 1},
    {"server_id": 1, "player_id": 10003, "name": "宇智波佐助", "level": 0, "type": 1},
    {"server_id": 2, "player_id": 20001, "name": "漩涡鸣人", "level": 58, "type": 1}]})";
// One record of each of three types, so a single picture holds all the foe rows. The type 1 record
// comes last; it is the kind whose button has no skins.
constexpr const char* FOES = R"({"result": [
    {"server_id": 1, "player_id": 10005, "name": "忍者己", "level": 40, "type": 2},
    {"server_id": 1, "player_id": 10006, "name": "忍者庚", "level": 35, "type": 3},
    {"server_id": 1, "player_id": 10004, "name": "忍者丁", "level": 20, "type": 1}]})";
// Kept out of stored(): the search case delivers it by hand after the page is open. Both names
// contain the "林" that the case types.
constexpr const char* FOUND = R"({"result": [
    {"server_id": 1, "player_id": 10007, "name": "林忍者", "level": 45, "type": 1},
    {"server_id": 1, "player_id": 10008, "name": "小林", "level": 12, "type": 1}]})";

class FriendPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Joins the two texts into one object with the keys "FriendData" and "EnemyData". No followed
    // teams are given.
    static qz::ui::ScreenData stored()
    {
        return qz::ui::ScreenData::fromJson(
            base::Json::parse(std::string(R"({"FriendData": )") + FRIENDS + R"(, "EnemyData": )" + FOES + "}"));
    }
    static std::shared_ptr<EnYuanPage> page()
    {
        // Null when the page is not on stage or is of another type, so the callers assert on it
        // before use.
        return std::dynamic_pointer_cast<EnYuanPage>(qz::ui::data::Screens::onStage("EnYuanPage"));
    }
};

TEST_F(FriendPicturesTest, TheFriendsTab)
{
    expectScreen("0109", stored(), "tests/qz/ui/displays/friend/golden/friends", {}, [this] { run(70); });
}

TEST_F(FriendPicturesTest, TheFoesTabWithBothKinds)
{
    expectScreen("0109", stored(), "tests/qz/ui/displays/friend/golden/foes", {}, [this] {
        const auto shown = page();
        // Inside the lambda a failed ASSERT leaves the lambda alone, not the test body; it is
        // there to keep the lines below from using a null page.
        ASSERT_TRUE(shown);
        shown->tabPanel()->setSelectIndex(1);
        run(70);
    });
}

TEST_F(FriendPicturesTest, TheSearchModeWithAResult)
{
    expectScreen("0109", stored(), "tests/qz/ui/displays/friend/golden/search", {}, [this] {
        const auto shown = page();
        ASSERT_TRUE(shown);
        // The event is dispatched on the button itself, so the switch to the search mode depends
        // on no touch position and on nothing that lies over the button.
        shown->addFriendBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        run();
        shown->textInput()->setText(std::string("林"));
        qz::game::handlers::GameHandle::getInstance().sendDataToUI("AddFriendData", base::Json::parse(FOUND));
        run(70);
    });
}

TEST_F(FriendPicturesTest, TheThreePlayerPopUps)
{
    // A bare array with the team as its one element, unlike the {"result": ...} objects the page
    // is fed. All three pop-ups get the same type 3 team, so their pictures differ by window and
    // not by data.
    const char* team = R"([{"server_id": 1, "player_id": 10006, "name": "宇智波佐助", "level": 35, "type": 3}])";
    for (const char* name : {"FriendInfoWindow", "EnemyInfoWindow", "AttentionInfoWindow"}) {
        SCOPED_TRACE(name);
        expectScreen(name, qz::ui::ScreenData::fromJson(base::Json::parse(team)),
                     std::string("tests/qz/ui/displays/friend/golden/") + name);
    }
}

} // namespace
