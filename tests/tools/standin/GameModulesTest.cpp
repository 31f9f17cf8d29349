#include "base/Json.h"
#include "base/Value.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/Server.h"
#include "tools/standin/testing/HttpFetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using base::Json;
using base::Value;
using tools::standin::Fault;
using tools::standin::Message;
using tools::standin::Options;
using tools::standin::Server;
namespace fetch = tools::standin::testing;

namespace {

Options testOptions()
{
    Options o;
    o.maxLifetime = 20s;
    return o;
}

// The request as the client's HTTP transport makes it: ids, token, version, time, session, a
// trailing "&", and the request object as two-space indented JSON in the form field "data".
std::string cmdQuery(int module, int action, const std::string& extra = "")
{
    return "game/cmd.php?moduleId=" + std::to_string(module) + "&actId=" + std::to_string(action) + extra +
           "&ts=1700000000000&";
}

class StandinGame : public ::testing::Test {
protected:
    void SetUp() override { server.start(); }

    fetch::FetchResult call(const std::string& query, const std::string& data)
    {
        return fetch::postForm(server.baseUrl() + query, {{"data", data}});
    }
    Value answer(int module, int action, const Value& request = Value::object())
    {
        auto r = call(cmdQuery(module, action), Json::stringify(request, 2).value_or("null"));
        EXPECT_EQ(r.status, 200) << r.body;
        return Json::parse(r.body);
    }

    Server server{testOptions()};
};

} // namespace

TEST_F(StandinGame, RecordsTheQueryAndReadsTheDataAsJson)
{
    auto request = Value::object({{"sid", 1}, {"pid", 10001}});
    auto r = call(cmdQuery(3, 1, "&token=tk-1&version=24") + "_session=s-1&", *Json::stringify(request, 2));
    ASSERT_EQ(r.status, 200) << r.body;

    auto all = server.requests();
    ASSERT_EQ(all.size(), 1u);
    const auto& got = all[0];
    EXPECT_EQ(got.path, "/game/cmd.php");
    EXPECT_EQ(got.query, "moduleId=3&actId=1&token=tk-1&version=24&ts=1700000000000&_session=s-1&");
    std::vector<std::string> names;
    for (const auto& [name, value] : got.queryFields) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"moduleId", "actId", "token", "version", "ts", "_session"}));
    EXPECT_EQ(got.moduleId, 3);
    EXPECT_EQ(got.actId, 1);
    EXPECT_EQ(got.formValue("data"), "{\n  \"sid\": 1,\n  \"pid\": 10001\n}");
    EXPECT_TRUE(got.dataError.empty());
    EXPECT_EQ(got.data["pid"].toInt(), 10001);
    EXPECT_EQ(got.data.keys(), (std::vector<std::string>{"sid", "pid"}));
}

TEST_F(StandinGame, AnswersFromTheFixtureThenFromScriptsWithPushesOnce)
{
    auto login = answer(2, 2);
    ASSERT_EQ(login.length(), 1u);
    EXPECT_EQ(login[0]["mod"].toInt(), 2);
    EXPECT_EQ(login[0]["act"].toInt(), 2);
    EXPECT_EQ(login[0]["data"]["result"].toInt(), 1001);
    EXPECT_EQ(login[0]["data"]["token"].toString(), "standin-game-token");

    server.scriptData(2, 2, Value::object({{"result", 1002}, {"err_msg", "密码错误"}}));
    server.push(Message{3, 4, Value::object({{"1", 35}})});
    auto refused = answer(2, 2);
    ASSERT_EQ(refused.length(), 2u);
    EXPECT_EQ(refused[0]["data"]["err_msg"].toString(), "密码错误");
    EXPECT_EQ(refused[1]["mod"].toInt(), 3);
    EXPECT_EQ(refused[1]["act"].toInt(), 4);
    EXPECT_EQ(refused[1]["data"]["1"].toInt(), 35);
    EXPECT_EQ(answer(2, 2).length(), 1u) << "a push goes out once";

    // A push rides on the answer to any module; a (module, action) without answer gives [].
    server.push(Message{11, 0, Value()});
    auto other = answer(98, 1);
    ASSERT_EQ(other.length(), 1u);
    EXPECT_TRUE(other[0]["data"].isNull());
    EXPECT_EQ(answer(98, 1).length(), 0u);

    server.script(9, 5, {Message{9, 5, Value::object()}, Message{3, 1, Value::object({{"level", 6}})}});
    EXPECT_EQ(answer(9, 5).length(), 2u);
    server.clearScripts();
    EXPECT_EQ(answer(2, 2)[0]["data"]["result"].toInt(), 1001);
}

TEST_F(StandinGame, FixtureMessagesMayTakeTheirDataFromAFile)
{
    auto enter = answer(3, 3);
    ASSERT_EQ(enter.length(), 4u);
    EXPECT_EQ(enter[0]["act"].toInt(), 1);
    EXPECT_EQ(enter[0]["data"]["name"].toString(), "林风");
    EXPECT_EQ(enter[1]["act"].toInt(), 2);
    const Value members = enter[1]["data"]["team"]["members"];
    ASSERT_EQ(members.length(), 3u);
    EXPECT_EQ(members[0]["role"]["role_id"].toInt(), 1001);
    EXPECT_EQ(members[1]["role"]["role_id"].toInt(), 1003);
    EXPECT_EQ(members[2]["role"]["role_id"].toInt(), 1002);
    EXPECT_EQ(enter[2]["act"].toInt(), 3);
    EXPECT_EQ(enter[3]["act"].toInt(), 11);
    EXPECT_EQ(enter[3]["data"]["ybao_msg"].toString(), "首充送元宝") << "the first-recharge state";
    EXPECT_EQ(Json::stringify(enter[0]["data"]), Json::stringify(answer(3, 1)[0]["data"]));
}

TEST_F(StandinGame, AFixtureMessageMaySetFieldsOverItsDataFile)
{
    // The dungeon's fight answers with the fight module's report, of the dungeon's kind; the
    // campaign's with the played report as a fight of chapter 2, then that chapter's mission update;
    // the dungeon's is followed by the update of the mission fought, now won.
    auto campaign = answer(4, 4);
    auto dungeon = answer(99, 3);
    auto plain = answer(11, 0);
    ASSERT_EQ(campaign.length(), 3u) << "the report, the mission and the stats it changed";
    ASSERT_EQ(dungeon.length(), 2u);
    EXPECT_EQ(dungeon[0]["mod"].toInt(), 11);
    EXPECT_EQ(campaign[0]["mod"].toInt(), 11);
    EXPECT_EQ(campaign[0]["data"]["type"].toInt(), 4);
    EXPECT_EQ(Json::stringify(campaign[0]["data"]["extra"]), R"({"chapter":2})");
    EXPECT_EQ(campaign[1]["mod"].toInt(), 4);
    EXPECT_EQ(campaign[1]["act"].toInt(), 3);
    EXPECT_EQ(dungeon[0]["data"]["type"].toInt(), 92);
    EXPECT_EQ(Json::stringify(dungeon[0]["data"]["extra"]), R"({"id":7,"chapter":1,"mission":2})");
    EXPECT_EQ(Json::stringify(dungeon[0]["data"]["rounds"]), Json::stringify(plain[0]["data"]["rounds"]));
    EXPECT_EQ(dungeon[1]["mod"].toInt(), 99);
    EXPECT_EQ(dungeon[1]["act"].toInt(), 4);
    EXPECT_EQ(dungeon[1]["data"]["mission"].toInt(), 2);
    EXPECT_EQ(dungeon[1]["data"]["star"].toInt(), 1);
    EXPECT_EQ(plain[0]["data"]["type"].toInt(), 4) << "the file itself is left as it was";
    EXPECT_EQ(answer(4, 4)[0]["data"]["type"].toInt(), 4);
}

TEST_F(StandinGame, AChatLineSentComesBackInTheAnswerAndWithoutOneNothingIsEchoed)
{
    const auto world = answer(10, 0, Value::object({{"message", "  大家好"}}));
    ASSERT_EQ(world.length(), 8u) << "the fixture's seven lines, then the echo";
    EXPECT_EQ(Json::stringify(world[7]["data"]),
              R"({"position":2,"name":"林风","vip":2,"message":"  大家好","err":0})");
    const auto guild = answer(34, 14, Value::object({{"message", "集合"}}));
    ASSERT_EQ(guild.length(), 1u);
    EXPECT_EQ(guild[0]["mod"].toInt(), 10);
    EXPECT_EQ(guild[0]["data"]["position"].toInt(), 3);
    EXPECT_EQ(guild[0]["data"]["message"].toString(), "集合");
    // A request without the field, or none at all, leaves the echo out.
    EXPECT_EQ(answer(10, 0).length(), 7u);
    EXPECT_EQ(answer(34, 14, Value(nullptr)).length(), 0u);
}

TEST_F(StandinGame, TheSeclusionStartAnswersTheMemberAskedForWithTheFullTimeLeft)
{
    const auto started = answer(3, 21, Value::object({{"roleId", 10000202}}));
    ASSERT_EQ(started.length(), 1u);
    EXPECT_EQ(started[0]["mod"].toInt(), 3);
    EXPECT_EQ(started[0]["act"].toInt(), 20) << "the seclusion record";
    EXPECT_EQ(Json::stringify(started[0]["data"]), R"({"roleId":10000202,"delay":600})");
}

TEST_F(StandinGame, TheWarRankingAnswersTheTeamSizeAskedFor)
{
    for (const int players : {5, 6, 7, 8}) {
        const auto ranking = answer(24, 6, Value::object({{"players", players}}));
        ASSERT_EQ(ranking.length(), 1u) << players;
        EXPECT_EQ(ranking[0]["data"]["players"].toInt(), players);
    }
    // Any other request (a size outside, a text for a number, none) gets the ranking of 6.
    for (const Value& other : {Value::object({{"players", 4}}), Value::object({{"players", "5"}}), Value::object()}) {
        const auto ranking = answer(24, 6, other);
        ASSERT_EQ(ranking.length(), 1u);
        EXPECT_EQ(ranking[0]["data"]["players"].toInt(), 6);
    }
}

TEST_F(StandinGame, ALineUpChangeAnswersTheSlotFilledWithTheMemberAsked)
{
    const auto member = answer(9, 2, Value::object({{"teamMember", 2}, {"role", 1004}}));
    ASSERT_EQ(member.length(), 1u);
    EXPECT_EQ(member[0]["act"].toInt(), 1) << "the member update";
    EXPECT_EQ(member[0]["data"]["teamMember"].toInt(), 2);
    EXPECT_EQ(member[0]["data"]["role"]["role_id"].toInt(), 1004);
    for (const int index : {0, 3, 7}) {
        const auto formation = answer(9, 10, Value::object({{"formationIndex", index}, {"roleId", 1004}}));
        ASSERT_EQ(formation.length(), 1u) << index;
        EXPECT_EQ(formation[0]["act"].toInt(), 11) << "the substitute line-up";
        const Value states = formation[0]["data"]["formStates"];
        ASSERT_EQ(states.length(), 8u);
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(states[i].toInt() == 1004, i == std::size_t(index)) << i;
    }
    EXPECT_EQ(answer(9, 10, Value::object({{"formationIndex", 8}, {"roleId", 1004}})).length(), 0u);
}

TEST_F(StandinGame, TheCampaignRemembersTheStageAFightCleared)
{
    auto chapterTwo = [](const Value& answer) {
        EXPECT_EQ(answer.length(), 1u) << "one answer: the world as it is, never both";
        return answer[0]["data"]["chapters"][1]["missions"];
    };
    // Before any fight (and after requests of other actions) chapter 2 is open at its first stage.
    answer(4, 3);
    const Value before = chapterTwo(answer(4, 1));
    ASSERT_EQ(before.length(), 1u);
    EXPECT_EQ(before[0]["star"].toInt(), 0);
    // The fight's mission update gives the stage the one star of its three rounds; the chapters
    // asked for again say so, with the next stage open.
    const Value fight = answer(4, 4, Value::object({{"chapter", 2}, {"mission", 0}}));
    ASSERT_EQ(fight.length(), 3u);
    EXPECT_EQ(fight[0]["data"]["result"]["round"].toInt(), 3);
    EXPECT_EQ(fight[1]["data"]["star"].toInt(), 1);
    const Value after = chapterTwo(answer(4, 1));
    ASSERT_EQ(after.length(), 2u);
    EXPECT_EQ(Json::stringify(after[0]), Json::stringify(fight[1]["data"]));
    EXPECT_EQ(after[1]["star"].toInt(), 0);
    EXPECT_EQ(after[1]["mission"].toInt(), 1);
    // The first stage fought again finds a scroll fragment too.
    const Value second = answer(4, 4, Value::object({{"chapter", 2}, {"mission", 0}}));
    ASSERT_EQ(second.length(), 4u);
    EXPECT_EQ(second[2]["act"].toInt(), 6);
    EXPECT_EQ(second[2]["data"]["id"].toInt(), 12150001);
}

// A gate war's run, one view after the other: the messages (action: data) of each answer.
TEST_F(StandinGame, TheGateWarRunGoesThroughEveryViewAndBackToTheFrontPage)
{
    const auto acts = [](const Value& answer) {
        std::vector<int> out;
        answer.forEachElement([&](const Value& m) { out.push_back(m["act"].toInt()); });
        return out;
    };
    using Acts = std::vector<int>;
    EXPECT_EQ(acts(answer(24, 1)), Acts({1})) << "the front page";
    EXPECT_EQ(acts(answer(24, 2)), Acts({2})) << "the gate";
    EXPECT_EQ(acts(answer(24, 5, Value::object({{"mobIndex", 0}}))), Acts({5, 0})) << "the result and the fight";
    EXPECT_EQ(acts(answer(24, 1)), Acts({4})) << "a gate fought: its bonus offered";
    EXPECT_EQ(acts(answer(24, 4, Value::object({{"select", 0}}))), Acts({4, 7})) << "the bonus chosen: the prize";
    EXPECT_EQ(acts(answer(24, 1)).back(), 7) << "the prize again, until it is collected";
    answer(24, 8);
    EXPECT_EQ(acts(answer(24, 1)).back(), 3) << "a prize collected: yesterday's head start offered";
    EXPECT_EQ(acts(answer(24, 3, Value::object({{"type", "hp"}}))), Acts({3, 2})) << "chosen: the next gate";
    EXPECT_EQ(acts(answer(24, 1)).back(), 1) << "the front page again";
}

TEST_F(StandinGame, TheSecondStageOfChapterTwoAlsoFindsAMastersGuidanceAndTheFirstDoesNot)
{
    const Value first = answer(4, 4, Value::object({{"chapter", 2}, {"mission", 0}}));
    ASSERT_EQ(first.length(), 3u);
    const Value second = answer(4, 4, Value::object({{"chapter", 2}, {"mission", 1}}));
    ASSERT_EQ(second.length(), 4u);
    EXPECT_EQ(second[0]["mod"].toInt(), 11) << "the report first, as for any campaign fight";
    EXPECT_EQ(second[2]["mod"].toInt(), 4);
    EXPECT_EQ(second[2]["act"].toInt(), 6);
    EXPECT_EQ(second[2]["data"]["type"].toInt(), 1) << "a guidance, not an item";
    EXPECT_EQ(second[2]["data"]["id"].toInt(), 1);
}

TEST_F(StandinGame, TheWorldBossAnswersItsAutomaticModeAttackAndWaitingState)
{
    // The automatic mode asked comes back in the opening record; without a known type, nothing.
    for (const auto& [type, tuoguan] : {std::pair{"apply", 1}, std::pair{"apply_yuanbao", 2}, std::pair{"cancel", 0}}) {
        const auto open = answer(27, 11, Value::object({{"type", type}}));
        ASSERT_EQ(open.length(), 1u) << type;
        EXPECT_EQ(open[0]["act"].toInt(), 1);
        EXPECT_EQ(open[0]["data"]["tuoguan"].toInt(), tuoguan);
        EXPECT_EQ(open[0]["data"]["sec"].toInt(), -125) << "the running event";
    }
    EXPECT_EQ(answer(27, 11, Value::object({{"type", "other"}})).length(), 0u);
    EXPECT_EQ(answer(27, 8).length(), 0u);

    // The attack: the team's attack, the live ranking, the fight prize, then the report of kind 5.
    const auto attack = answer(27, 3, Value::object({{"type", "0"}}));
    ASSERT_EQ(attack.length(), 4u);
    std::vector<std::string> messages;
    for (const auto& m : attack.elements()) messages.push_back(m["mod"].toString() + "/" + m["act"].toString());
    EXPECT_EQ(messages, (std::vector<std::string>{"27/4", "27/9", "27/6", "11/0"}));
    EXPECT_EQ(attack[3]["data"]["type"].toInt(), 5);
    EXPECT_EQ(attack[3]["data"]["rounds"].length(), 3u);

    // The waiting state, pushed behind the next answer.
    server.pushFixture("game/worldBossWaiting.json");
    const auto waiting = answer(27, 1);
    ASSERT_EQ(waiting.length(), 2u);
    EXPECT_EQ(waiting[1]["data"]["sec"].toInt(), 3725);
    EXPECT_EQ(waiting[1]["data"]["tuoguan"].toInt(), 1);
    EXPECT_EQ(waiting[1]["data"]["top3Name"].toString(), waiting[0]["data"]["top3Name"].toString());
}

TEST_F(StandinGame, AFixtureAnswerCanBePushed)
{
    // Its messages, data files read, queued in order after the next answer's own.
    server.pushFixture("game/3-3.json");
    server.pushFixture("game/3-4.json");
    auto pushed = answer(2, 1);
    ASSERT_EQ(pushed.length(), 6u);
    EXPECT_EQ(pushed[0]["mod"].toInt(), 2);
    EXPECT_EQ(Json::stringify(pushed[1]["data"]), Json::stringify(answer(3, 1)[0]["data"]));
    EXPECT_EQ(pushed[3]["act"].toInt(), 3);
    EXPECT_EQ(pushed[4]["act"].toInt(), 11);
    EXPECT_EQ(Json::stringify(pushed[5]), R"({"mod":3,"act":4,"data":{"1":35}})");

    EXPECT_THROW(server.pushFixture("game/3-0.json"), base::Error);
    EXPECT_THROW(server.pushFixture("../fixtures/game/3-4.json"), base::Error);
    EXPECT_EQ(answer(98, 1).length(), 0u) << "nothing was queued";
}

TEST_F(StandinGame, RefusesRequestsItCannotRead)
{
    struct Case {
        std::string query;
        std::optional<std::string> data;
        int status;
    } cases[] = {
        {"game/cmd.php?actId=1&", "{}", 400},
        {"game/cmd.php?moduleId=2&", "{}", 400},
        {"game/cmd.php?moduleId=x&actId=1&", "{}", 400},
        {"game/cmd.php?moduleId=2&actId=-1&", "{}", 400},
        {cmdQuery(2, 1), "{", 400},
        {cmdQuery(2, 1), "{'a': 1}", 400},
        {cmdQuery(2, 1), "null", 200}, // a request without object
        {cmdQuery(2, 1), std::nullopt, 200},
    };
    for (const auto& c : cases) {
        auto r = c.data ? call(c.query, *c.data) : fetch::postForm(server.baseUrl() + c.query, {});
        EXPECT_EQ(r.status, c.status) << c.query << " " << c.data.value_or("(none)") << ": " << r.body;
    }
    auto all = server.requests();
    ASSERT_EQ(all.size(), std::size(cases));
    EXPECT_FALSE(all[4].dataError.empty());
    EXPECT_TRUE(all[4].data.isUndefined());
    EXPECT_TRUE(all[6].data.isNull());
    EXPECT_TRUE(all[7].data.isUndefined());
    EXPECT_TRUE(all[7].dataError.empty());
}

TEST_F(StandinGame, ABrokenFixtureAnswersAServerError)
{
    auto dir = std::filesystem::path(::testing::TempDir()) / "standin-broken-fixtures";
    std::filesystem::create_directories(dir / "game");
    std::ofstream(dir / "game" / "5-1.json") << R"([{"mod": "five", "act": 1, "data": {}}])";
    std::ofstream(dir / "game" / "5-2.json") << R"({"mod": 5})";
    std::ofstream(dir / "game" / "5-3.json") << R"([{"mod": 5, "act": 3, "dataFile": "game/none.json"}])";
    std::ofstream(dir / "game" / "5-4.json") << R"([{"mod": 5, "act": 4, "data": )";
    std::ofstream(dir / "game" / "5-5.json") << R"([{"mod": 5, "act": 5, "data": [], "dataSet": {"a": 1}}])";
    std::ofstream(dir / "game" / "5-6.json") << R"([{"mod": 5, "act": 6, "data": {}, "dataSet": 1}])";
    // "after" names a request as MODULE-ACTION.
    std::ofstream(dir / "game" / "5-7.json") << R"([{"mod": 5, "act": 7, "data": {}, "after": "4"}])";
    std::ofstream(dir / "game" / "5-8.json") << R"([{"mod": 5, "act": 8, "data": {}, "after": 44}])";
    std::ofstream(dir / "game" / "5-10.json") << R"([{"mod": 5, "act": 10, "data": {}, "after": "a-4"}])";
    std::ofstream(dir / "game" / "5-11.json") << R"([{"mod": 5, "act": 11, "data": {}, "after": "4-4x"}])";
    // A line-up from a file that is not there, or into a path that holds no team.
    std::ofstream(dir / "game" / "5-12.json") << R"([{"mod": 5, "act": 12, "data": {"team": []},
        "lineUp": {"file": "game/none.json", "list": "fighters", "by": "id", "into": "team"}}])";
    std::ofstream(dir / "game" / "fighters.json") << R"({"fighters": [{"id": 1, "name": "a"}]})";
    std::ofstream(dir / "game" / "5-13.json") << R"([{"mod": 5, "act": 13, "data": {"team": {}},
        "lineUp": {"file": "game/fighters.json", "list": "fighters", "by": "id", "into": "team"}}])";
    std::ofstream(dir / "game" / "5-14.json") << R"([{"mod": 5, "act": 14, "data": {"rounds": {}},
        "lineUp": {"file": "game/fighters.json", "list": "fighters", "by": "id", "into": "rounds.*.team"}}])";
    Options o = testOptions();
    o.fixtures = {dir};
    Server broken(o);
    broken.start();
    broken.push(Message{3, 4, Value::object()});
    for (int action : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) {
        auto r = fetch::postForm(broken.baseUrl() + cmdQuery(5, action), {{"data", "{}"}});
        EXPECT_EQ(r.status, 500) << action << ": " << r.body;
    }
    // The push waits for an answer that can be given.
    auto r = fetch::postForm(broken.baseUrl() + cmdQuery(5, 9), {{"data", "{}"}});
    EXPECT_EQ(r.body, R"([{"mod":3,"act":4,"data":{}}])");
    std::filesystem::remove_all(dir);
}

TEST_F(StandinGame, ACannedAnswerStillRecordsTheModuleActionAndData)
{
    server.setResponse("/game/cmd.php", "<html>maintenance</html>", "text/html", 502);
    auto r = call(cmdQuery(7, 2), R"({"page": 1})");
    EXPECT_EQ(r.status, 502);
    auto got = server.requests().at(0);
    EXPECT_EQ(got.moduleId, 7);
    EXPECT_EQ(got.actId, 2);
    EXPECT_EQ(got.data["page"].toInt(), 1);
}

TEST_F(StandinGame, AMalformedAnswerDoesNotParse)
{
    server.setFault("/game/cmd.php", Fault{.malformedJson = true, .times = 1});
    auto r = call(cmdQuery(3, 3), "{}");
    EXPECT_EQ(r.status, 200);
    EXPECT_THROW(Json::parse(r.body), base::Error);
    EXPECT_NO_THROW(Json::parse(call(cmdQuery(3, 3), "{}").body));
}

// The road a client takes from the entrance configuration to the game, through the fixture world.
TEST_F(StandinGame, TheFixtureWorldLeadsFromTheEntranceIntoTheGame)
{
    auto entrance = Json::parse(fetch::get(server.baseUrl() + "cdn/entrance/1005.html").body);
    auto version = Json::parse(fetch::get(entrance["version"].toString() + "?r=0.42").body);
    ASSERT_GT(version["version"].length(), 0u);
    for (const auto& item : version["version"].elements()) {
        auto file =
            fetch::get(entrance["static"].toString() + version["flag"].toString() + "/" + item["path"].toString());
        EXPECT_EQ(file.status, 200) << item["path"].toString();
        EXPECT_EQ(static_cast<double>(file.body.size()), item["size"].toNumber());
    }

    auto channel = entrance["channel"].toString();
    auto auth = Json::parse(
        fetch::postForm(channel + "auth.php", {{"param1", "hero"}, {"param2", "pw"}, {"param3", "1"}}).body);
    EXPECT_EQ(auth["err"].toInt(), 0);
    auto openid = auth["openid"].toString();
    auto list = Json::parse(fetch::postForm(channel + "server_status2.php", {{"openid", openid}}).body);
    auto entry = list["servers"][list["last_login"].toString()];
    EXPECT_EQ(entry["port"].toInt(), server.port());
    EXPECT_EQ(entry["weihu"].toInt(), 0);
    auto cmd = entry["base"].toString() + "cmd.php";

    auto loginRequest = Value::object({{"account", "hero"},
                                       {"server_id", entry["server_id"]},
                                       {"signature", "sig"},
                                       {"promotion", "hero"},
                                       {"extra", Value::object()},
                                       {"session", openid}});
    auto login = Json::parse(fetch::postForm(cmd + "?moduleId=2&actId=2&version=24&ts=1&_session=" + openid + "&",
                                             {{"data", *Json::stringify(loginRequest, 2)}})
                                 .body);
    ASSERT_EQ(login.length(), 1u);
    auto token = login[0]["data"]["token"].toString();
    EXPECT_EQ(login[0]["data"]["setting"]["openFamily"].toInt(), 1);
    auto enter = Json::parse(
        fetch::postForm(cmd + "?moduleId=3&actId=3&token=" + token + "&version=24&ts=2&_session=" + openid + "&",
                        {{"data", "{}"}})
            .body);
    EXPECT_EQ(enter.length(), 4u);
    auto userData =
        Json::parse(fetch::postForm(cmd + "?moduleId=3&actId=6&token=" + token + "&ts=3&", {{"data", "{}"}}).body);
    EXPECT_TRUE(userData[0]["data"].has("config"));

    auto games = server.requestsTo("/game/cmd.php");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].data["session"].toString(), openid);
    EXPECT_EQ(games[1].queryValue("token"), token);
}

TEST(StandinFixtures, EveryJsonFixtureParsesOnceExpanded)
{
    auto root = Options::defaultFixtures();
    tools::standin::Fixtures fixtures(root);
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".json" && ext != ".html")) continue;
        auto relative = std::filesystem::relative(entry.path(), root).string();
        auto file = fixtures.load(relative, "127.0.0.1", 4321);
        ASSERT_TRUE(file) << relative;
        // The entrance configurations are JSON under .html; the web payment's pages are pages.
        if (file->body.rfind("<!DOCTYPE html>", 0) == 0) continue;
        EXPECT_NO_THROW(Json::parse(file->body)) << relative;
        ++count;
    }
    EXPECT_GE(count, 10);
}

TEST_F(StandinGame, TheItemBagHoldsEveryGroupAndAChestOpensAsItself)
{
    // The bag: some forty entries, a dynamic pack, an item of no group and each special kind (the
    // transfer scrolls but the full one, which the scroll picker shows without a button).
    const auto bag = answer(7, 1);
    ASSERT_EQ(bag.length(), 1u);
    const Value items = bag[0]["data"]["items"];
    EXPECT_EQ(items.length(), 40u);
    std::set<std::string> prefixes;
    std::set<std::string> uids;
    int dynamic = 0;
    for (const auto& item : items.elements()) {
        prefixes.insert(item["itemid"].toString().substr(0, 4));
        uids.insert(item["uid"].toString());
        dynamic += item["extra"].isObject() && !item["extra"]["name"].toString().empty();
    }
    EXPECT_EQ(uids.size(), items.length()) << "one uid each";
    EXPECT_EQ(dynamic, 2);
    for (const char* prefix :
         {"2301", "2501", "2502", "2503", "2504", "2505", "2506", "2507", "2508", "2509", "2400"}) {
        EXPECT_TRUE(prefixes.count(prefix)) << prefix;
    }

    // A use of the chest answers its own count and contents; any other use, the gift pack's, as
    // the contents of the item used. Each is followed by the stats and counts it changed.
    const auto chest = answer(7, 2, Value::object({{"itemid", 25020001}, {"data", nullptr}}));
    ASSERT_EQ(chest.length(), 4u);
    EXPECT_EQ(chest[0]["act"].toInt(), 3);
    EXPECT_EQ(chest[0]["data"]["quantity"].toInt(), 5);
    EXPECT_EQ(chest[1]["act"].toInt(), 4);
    EXPECT_EQ(chest[1]["data"]["itemid"].toInt(), 25020001);
    const auto other = answer(7, 2, Value::object({{"itemid", 25010001}, {"data", nullptr}}));
    ASSERT_EQ(other.length(), 4u);
    EXPECT_EQ(other[0]["act"].toInt(), 4);
    EXPECT_EQ(other[0]["data"]["itemid"].toInt(), 25010001);
}

// The player's counters: what a request spends or gains is gone or there in every later answer,
// and a world served anew starts from the fixtures again.
TEST_F(StandinGame, TheCountersMoveWithWhatThePlayerSpendsAndGains)
{
    // The messages of (mod, act) in an answer.
    const auto of = [](const Value& answer, int mod, int act) {
        std::vector<Value> out;
        answer.forEachElement([&](const Value& m) {
            if (m["mod"].toInt() == mod && m["act"].toInt() == act) out.push_back(m["data"]);
        });
        return out;
    };
    const auto countIn = [](const Value& bag, int itemid) {
        for (const auto& entry : bag[0]["data"]["items"].elements())
            if (entry["itemid"].toInt() == itemid) return entry["quantity"].toInt();
        return 0;
    };
    struct Case {
        const char* what;
        int mod, act;
        const char* request;
        const char* stats;                       // the stat push 3/4, or "" for none
        std::vector<std::pair<int, int>> counts; // the item updates 7/3: item id, new count
    };
    // The player starts with 500 gold, 20000 silver and 60 stamina; the bag with four packs
    // 23000001 and three challenge items 25040001.
    const std::vector<Case> cases = {
        {"two heal potions at 10 gold", 17, 3, R"({"sn": 1, "count": 2})", R"({"4":480})", {{24000001, 2}}},
        {"a challenge item at 30", 17, 3, R"({"sn": 6, "count": 1})", R"({"4":450})", {{25040001, 4}}},
        {"more than the gold held", 17, 3, R"({"sn": 8, "count": 1})", "", {}},
        {"an offer the shop has not", 17, 3, R"({"sn": 99, "count": 1})", "", {}},
        {"a pack opened: one fewer, its silver and items",
         7,
         2,
         R"({"itemid": 23000001, "data": null})",
         R"({"5":25000})",
         {{23000001, 3}, {24000101, 14}}},
        {"a campaign fight: stamina, silver, prestige",
         4,
         4,
         R"({"chapter": 2, "mission": 0})",
         R"({"1":55,"2":12,"5":25860})",
         {}},
        {"a sale", 5, 4, R"({"equips": ["eq-2", "eq-3"]})", R"({"5":27460})", {}},
        {"a cup of will: its 40 gold, 8 will", 13, 7, "{}", R"({"4":410,"6":8})", {}},
        {"an arena win: its card's silver", 13, 3, R"({"serverid": 1, "playerid": 10041})", R"({"5":47460})", {}},
        {"an arena prize exchanged: its three training scrolls", 13, 5, R"({"prizeId": 2})", "", {{25070001, 34}}},
        {"the same prize again", 13, 5, R"({"prizeId": 2})", "", {{25070001, 37}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value said = answer(c.mod, c.act, Json::parse(c.request));
        const auto stats = of(said, 3, 4);
        if (*c.stats) {
            ASSERT_EQ(stats.size(), 1u);
            EXPECT_EQ(Json::stringify(stats[0]).value_or(""), c.stats);
        } else {
            EXPECT_TRUE(stats.empty()) << Json::stringify(said).value_or("");
        }
        const auto updates = of(said, 7, 3);
        ASSERT_EQ(updates.size(), c.counts.size()) << Json::stringify(said).value_or("");
        for (std::size_t i = 0; i < updates.size(); ++i) {
            EXPECT_EQ(updates[i]["itemid"].toInt(), c.counts[i].first);
            EXPECT_EQ(updates[i]["quantity"].toInt(), c.counts[i].second);
        }
    }
    // A purchase names what was bought, and the chest used is the one whose contents come.
    const Value bought = of(answer(17, 3, Json::parse(R"({"sn": 1, "count": 1})")), 17, 3)[0];
    EXPECT_EQ(Json::stringify(bought).value_or(""), R"({"sn":1,"count":1,"itemid":24000001})");

    // The player and the bag asked for again show the counters: the heal potions, not in the
    // fixture's bag, join it.
    EXPECT_EQ(answer(3, 1)[0]["data"]["yuanbao"].toInt(), 400);
    EXPECT_EQ(answer(3, 1)[0]["data"]["tili"].toInt(), 55);
    EXPECT_EQ(answer(3, 1)[0]["data"]["yuanqi"].toInt(), 8);
    const Value bag = answer(7, 1);
    EXPECT_EQ(countIn(bag, 23000001), 3);
    EXPECT_EQ(countIn(bag, 24000001), 3);
    EXPECT_EQ(countIn(bag, 25040001), 4);

    // Packs opened to the last leave the bag.
    for (int i = 0; i < 3; ++i) answer(7, 2, Json::parse(R"({"itemid": 23000001, "data": null})"));
    const Value opened = answer(7, 2, Json::parse(R"({"itemid": 23000001, "data": null})"));
    EXPECT_TRUE(of(opened, 7, 3).empty()) << "none left to open";
    EXPECT_EQ(countIn(answer(7, 1), 23000001), 0);

    // Another server over the same fixtures starts from them.
    Server fresh{testOptions()};
    fresh.start();
    const auto r = fetch::postForm(fresh.baseUrl() + cmdQuery(3, 1), {{"data", "{}"}});
    EXPECT_EQ(Json::parse(r.body)[0]["data"]["yuanbao"].toInt(), 500);
}

TEST(StandinCounters, RulesThatCannotBeReadFailTheAnswerNamingTheFile)
{
    const auto dir = std::filesystem::temp_directory_path() / "standin-counters-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "game");
    std::ofstream(dir / "game/player.json") << R"({"yuanbao": 5})";
    std::ofstream(dir / "game/counters.json") << R"({"stats": {"yuanbao": 4}, "start": {"stats": "game/player.json",
        "bag": "game/player.json"}, "actions": {}})";
    std::ofstream(dir / "game/3-1.json") << R"([{"mod": 3, "act": 1, "data": {}}])";
    Options o = testOptions();
    o.fixtures = {dir};
    Server server{o};
    server.start();
    const auto r = fetch::postForm(server.baseUrl() + cmdQuery(3, 1), {{"data", "{}"}});
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "Error: game/counters.json: the bag has no items\n");
    std::filesystem::remove_all(dir);
}

// The strengthening and refining answers are about the piece asked, as the equipment bag holds it;
// a strengthening raises it one level, and the bag keeps it there.
TEST_F(StandinGame, StrengtheningAndRefiningAnswerAboutThePieceAsked)
{
    const auto strengthen = [&](const char* uid) {
        return answer(5, 2, Value::object({{"teamMember", -1}, {"memberPos", 0}, {"uid", uid}}));
    };
    const auto inBag = [&](const char* uid) {
        for (const auto& piece : answer(5, 1)[0]["data"]["equips"].elements())
            if (piece["uid"].toString() == uid) return piece;
        return Value();
    };
    const Value strengthened = strengthen("eq-2");
    ASSERT_EQ(strengthened.length(), 1u);
    EXPECT_EQ(strengthened[0]["data"]["uid"].toString(), "eq-2");
    EXPECT_EQ(strengthened[0]["data"]["itemid"].toInt(), 22010041);
    EXPECT_EQ(strengthened[0]["data"]["strength"].toInt(), 1) << "from 0";
    EXPECT_EQ(strengthened[0]["data"]["shenjia"].toInt(), 110) << "from 80";
    EXPECT_EQ(inBag("eq-2")["strength"].toInt(), 1);
    EXPECT_EQ(strengthen("eq-2")[0]["data"]["strength"].toInt(), 2) << "from the level it was raised to";
    EXPECT_EQ(strengthen("eq-9")[0]["data"]["strength"].toInt(), 13) << "another piece from its own level";
    EXPECT_EQ(inBag("eq-2")["strength"].toInt(), 2);
    EXPECT_EQ(inBag("eq-3")["strength"].toInt(), 4) << "a piece not strengthened stays";
    // The enchantment's own strengthening: the piece asked, from its bag, a level up.
    const Value enchanted = answer(39, 2, Value::object({{"teamMember", 0}, {"memberPos", 4}, {"uid", "fm-2"}}));
    ASSERT_EQ(enchanted.length(), 1u);
    EXPECT_EQ(enchanted[0]["data"]["uid"].toString(), "fm-2");
    EXPECT_EQ(enchanted[0]["data"]["itemid"].toInt(), 29020203);
    EXPECT_EQ(enchanted[0]["data"]["strength"].toInt(), 1);
    const Value refined =
        answer(5, 9, Json::parse(R"({"teamMember": -1, "memberPos": 0, "uid": "eq-4", "materials": {}})"));
    EXPECT_EQ(refined[0]["data"]["uid"].toString(), "eq-4");
    EXPECT_EQ(refined[0]["data"]["itemid"].toInt(), 22010021);
    EXPECT_EQ(refined[0]["data"]["strength"].toInt(), 6);
    // Without a piece asked, the first.
    EXPECT_EQ(answer(5, 9)[0]["data"]["uid"].toString(), "eq-1");
}

// A ring shop purchase is answered with the shop anew, the ware bought one fewer, and the shop asked
// again shows it so; another ware keeps its count.
TEST_F(StandinGame, ARingShopPurchaseAnswersTheShopWithTheWareOneFewer)
{
    const auto left = [](const Value& answer, double id) {
        for (const auto& m : answer.elements()) {
            if (m["mod"].toInt() != 40 || m["act"].toInt() != 3) continue;
            for (const auto& ware : m["data"]["goods"].elements())
                if (ware["id"].toNumber() == id) return ware["num"].toInt();
        }
        return -1;
    };
    constexpr double kWare = 3000000001; // above 2^31, sent as it came
    EXPECT_EQ(left(answer(40, 3), kWare), 3);
    const Value bought = answer(40, 7, Json::parse(R"({"id": 3000000001, "num": 1})"));
    ASSERT_EQ(bought.length(), 2u) << Json::stringify(bought).value_or("");
    EXPECT_EQ(bought[0]["act"].toInt(), 7);
    EXPECT_EQ(left(bought, kWare), 2);
    EXPECT_EQ(left(bought, 2), 0) << "the other ware as it was";
    EXPECT_EQ(left(answer(40, 7, Json::parse(R"({"id": 3000000001, "num": 1})")), kWare), 1);
    EXPECT_EQ(left(answer(40, 3), kWare), 1) << "the shop opened again";
}

// The answers a player sees follow the request: the battle order as sent, the team name typed at
// the creation as the player's name from then on, a claim's money in the counters, and the arena
// fight against the opponent challenged.
TEST_F(StandinGame, AnswersFollowWhatWasAsked)
{
    const Value order = answer(9, 7, Json::parse(R"({"role_list": [1003, 1001, 1002]})"));
    ASSERT_EQ(order.length(), 1u);
    EXPECT_EQ(Json::stringify(order[0]["data"]["role_list"]).value_or(""), "[1003,1001,1002]");

    EXPECT_EQ(answer(3, 1)[0]["data"]["name"].toString(), "林风") << "before a team is named";
    answer(2, 4, Json::parse(R"({"role_id": 1002, "name": "晓之队"})"));
    EXPECT_EQ(answer(3, 1)[0]["data"]["name"].toString(), "晓之队");
    EXPECT_EQ(answer(3, 3)[0]["data"]["name"].toString(), "晓之队") << "the player entering the game";

    // 500 gold and 20000 silver at the start; the rebate's first total tier gives 500 gold, its
    // second 50000 silver, an every-time tier items only.
    struct Claim {
        const char* request;
        const char* stats; // the stat push 3/4, or "" for none
    };
    for (const Claim& c : {Claim{R"({"index": 1, "type": "total", "huoDongId": "7"})", R"({"4":1000})"},
                           Claim{R"({"index": 2, "type": "total", "huoDongId": "7"})", R"({"5":70000})"},
                           Claim{R"({"index": 1, "type": "every", "huoDongId": "7"})", ""}}) {
        SCOPED_TRACE(c.request);
        std::string pushed;
        answer(28, 2, Json::parse(c.request)).forEachElement([&](const Value& m) {
            if (m["mod"].toInt() == 3 && m["act"].toInt() == 4) pushed = Json::stringify(m["data"]).value_or("");
        });
        EXPECT_EQ(pushed, c.stats);
    }
    EXPECT_EQ(answer(3, 1)[0]["data"]["yuanbao"].toInt(), 1000);

    // The challenge of 佐助 (player 10042) is fought against 佐助's team in every round.
    const Value fight = answer(13, 3, Json::parse(R"({"serverid": 1, "playerid": 10042})"));
    ASSERT_EQ(fight.length(), 3u) << "the result, the report and the stat push of the win's silver";
    EXPECT_EQ(fight[1]["data"]["type"].toInt(), 2);
    fight[1]["data"]["rounds"].forEachElement([](const Value& round) {
        EXPECT_EQ(round["team2"]["name"].toString(), "佐助");
        EXPECT_EQ(round["team2"]["playerId"].toInt(), 10042);
        EXPECT_EQ(round["team2"]["members"][0]["name"].toString(), "佐助");
    });
}

// The arena's fight is fought by the player's members: in the team's order, then in the battle
// order last sent (an id without a member adds none), under the team's name.
TEST_F(StandinGame, TheArenaFightIsFoughtByTheLineUpInTheBattleOrderLastSent)
{
    const auto fought = [&] {
        std::vector<std::vector<std::string>> sides;
        const Value fight = answer(13, 3, Json::parse(R"({"serverid": 1, "playerid": 10041})"));
        fight[1]["data"]["rounds"].forEachElement([&](const Value& round) {
            std::vector<std::string> side{round["team1"]["name"].toString()};
            round["team1"]["members"].forEachElement([&](const Value& member) {
                side.push_back(member["name"].toString() + " " + std::to_string(member["face"].toInt()) + " " +
                               std::to_string(member["hp"].toInt()));
            });
            sides.push_back(side);
        });
        EXPECT_EQ(sides.size(), 3u);
        for (const auto& side : sides) EXPECT_EQ(side, sides[0]) << "every round";
        return sides.empty() ? std::vector<std::string>{} : sides[0];
    };
    using Side = std::vector<std::string>;
    EXPECT_EQ(fought(), (Side{"林风", "鸣风 52000021 2520", "赤砂 52000023 4600", "寒霜 52000022 8200"}));
    answer(9, 7, Json::parse(R"({"role_list": [1002, 1001, 1003]})"));
    EXPECT_EQ(fought(), (Side{"林风", "寒霜 52000022 8200", "鸣风 52000021 2520", "赤砂 52000023 4600"}));
    answer(9, 7, Json::parse(R"({"role_list": [1003, 9999, 1002]})"));
    const Side unknown = fought();
    ASSERT_EQ(unknown.size(), 4u);
    EXPECT_EQ(unknown[1], "赤砂 52000023 4600");
    EXPECT_EQ(unknown[2], "寒霜 52000022 8200");
    answer(2, 4, Json::parse(R"({"role_id": 1002, "name": "晓之队"})"));
    EXPECT_EQ(fought()[0], "晓之队");
}

// A channel payment's charge: the order the account service placed (get_money.php, for the price
// asked) is credited once when the player's charge 3/10 names it, as the tier's gold and the total
// recharged, and the VIP level and need follow the total; an order never placed, or of a price that
// is no tier, is refused.
TEST_F(StandinGame, AChargeCreditsTheOrderPlacedOnceWithItsTiersGold)
{
    const auto order = [&](const char* price) {
        const auto r = fetch::postForm(server.baseUrl() + "account/get_money.php",
                                       {{"account", "s"}, {"server_id", "1"}, {"value", price}});
        EXPECT_EQ(r.status, 200) << r.body;
        return Json::parse(r.body)["CooOrderSerial"];
    };
    const auto charge = [&](const Value& serial) {
        std::string result, stats;
        answer(3, 10, Value::object({{"cooOrderSerial", serial}})).forEachElement([&](const Value& m) {
            const std::string data = Json::stringify(m["data"]).value_or("");
            if (m["act"].toInt() == 10) result = data;
            if (m["act"].toInt() == 4) stats = data;
        });
        return result + " " + stats;
    };
    const Value first = order("98"), second = order("6"), odd = order("7");
    EXPECT_EQ(first.toString(), "standin-order-1");
    EXPECT_EQ(second.toString(), "standin-order-2");
    EXPECT_EQ(odd.toString(), "standin-order-3");
    // The player starts with 500 gold at VIP 0, 10 short of VIP 1; VIP 4 is reached at 1000 in all,
    // VIP 5 at 2000.
    struct Case {
        const char* what;
        Value serial;
        const char* said; // the result 3/10, then the stat push 3/4 (empty without one)
    };
    const std::vector<Case> cases = {
        {"98 yuan: 980 gold and 110 more", first,
         R"({"suc":1,"gain":1090,"remain":1590,"order_id":"standin-order-1"} {"4":1590,"8":4,"10":1090,"14":910})"},
        {"the same order again", first, R"({"suc":1,"gain":1090,"remain":1590,"order_id":"standin-order-1"} )"},
        {"6 yuan", second,
         R"({"suc":1,"gain":60,"remain":1650,"order_id":"standin-order-2"} {"4":1650,"10":1150,"14":850})"},
        {"a price that is no tier", odd, R"({"suc":0,"gain":0,"remain":1650,"order_id":"standin-order-3"} )"},
        {"an order never placed", Value("standin-order-9"),
         R"({"suc":0,"gain":0,"remain":1650,"order_id":"standin-order-9"} )"},
        {"no order", Value(nullptr), R"({"suc":0,"gain":0,"remain":1650,"order_id":null} )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(charge(c.serial), c.said);
    }
    const Value player = answer(3, 1)[0]["data"];
    EXPECT_EQ(player["yuanbao"].toInt(), 1650);
    EXPECT_EQ(player["vip"].toInt(), 4);
    EXPECT_EQ(player["yuanbao_charge"].toInt(), 1150);
    EXPECT_EQ(player["vip_levelup_need"].toInt(), 850);

    // The balance query (no price) places no order.
    const auto balance = fetch::postForm(server.baseUrl() + "account/get_money.php", {{"account", "s"}});
    EXPECT_TRUE(Json::parse(balance.body)["CooOrderSerial"].isNull()) << balance.body;
    EXPECT_EQ(order("30").toString(), "standin-order-4");
}

// The first recharge: the state 3/11 that the enter answer shows starts at charge 0; the first
// order credited sets its charge to the tier's gold (not its extra) and is pushed after the charge,
// and the claim 3/12 then gives that gold once more, so 98 yuan brings 2 x 980 + 110 = 2070 in all;
// after it the gift pack's claim 3/13 gives the state's items into the bag. A claim before any
// recharge, the pack before the gold, a claim made twice and a second recharge change nothing.
TEST_F(StandinGame, TheFirstRechargesGoldIsDoubledAndItsPackGivenByTheirClaimsOnce)
{
    const auto order = [&](const char* price) {
        const auto r = fetch::postForm(server.baseUrl() + "account/get_money.php",
                                       {{"account", "s"}, {"server_id", "1"}, {"value", price}});
        return Json::parse(r.body)["CooOrderSerial"];
    };
    // The messages of an answer by "MOD/ACT", each one's data: the result, the stats, the state; an
    // item's update by "7/3 ITEMID", its count.
    const auto said = [](const Value& answer) {
        std::map<std::string, std::string> out;
        answer.forEachElement([&](const Value& m) {
            Value data = m["data"];
            std::string key = m["mod"].toString() + "/" + m["act"].toString();
            if (m["mod"].toInt() == 3 && m["act"].toInt() == 11)
                data = Value::object({{"charge", data["charge"]},
                                      {"yuanbaoFetched", data["yuanbaoFetched"]},
                                      {"libaoFetched", data["libaoFetched"]}});
            if (m["mod"].toInt() == 7 && m["act"].toInt() == 3) {
                key += " " + data["itemid"].toString();
                data = data["quantity"];
            }
            out[key] = Json::stringify(data).value_or("");
        });
        return out;
    };
    using Said = std::map<std::string, std::string>;
    const std::string none = R"({"charge":0,"yuanbaoFetched":0,"libaoFetched":0})";
    EXPECT_EQ(said(answer(3, 3)).at("3/11"), none) << "the enter answer shows the state";

    EXPECT_EQ(said(answer(3, 12)), (Said{{"3/12", R"({"charge":0})"}})) << "nothing to claim before a recharge";
    EXPECT_EQ(said(answer(3, 13)), Said{}) << "no pack before a recharge";

    const Value first = order("98"), second = order("6");
    const std::string recharged = R"({"charge":980,"yuanbaoFetched":0,"libaoFetched":0})";
    EXPECT_EQ(said(answer(3, 10, Value::object({{"cooOrderSerial", first}}))),
              (Said{{"3/10", R"({"suc":1,"gain":1090,"remain":1590,"order_id":"standin-order-1"})"},
                    {"3/4", R"({"4":1590,"8":4,"10":1090,"14":910})"},
                    {"3/11", recharged}}));
    EXPECT_EQ(said(answer(3, 10, Value::object({{"cooOrderSerial", first}}))).count("3/11"), 0u)
        << "the same order again";
    EXPECT_EQ(said(answer(3, 10, Value::object({{"cooOrderSerial", second}}))),
              (Said{{"3/10", R"({"suc":1,"gain":60,"remain":1650,"order_id":"standin-order-2"})"},
                    {"3/4", R"({"4":1650,"10":1150,"14":850})"}}))
        << "a second recharge is no first";
    EXPECT_EQ(said(answer(3, 13)), Said{}) << "the pack comes after the gold";

    EXPECT_EQ(said(answer(3, 12)), (Said{{"3/12", R"({"charge":980})"},
                                         {"3/4", R"({"4":2630})"},
                                         {"3/11", R"({"charge":980,"yuanbaoFetched":1,"libaoFetched":0})"}}));
    EXPECT_EQ(said(answer(3, 12)), (Said{{"3/12", R"({"charge":0})"}})) << "claimed once";
    EXPECT_EQ(said(answer(3, 3)).at("3/11"), R"({"charge":980,"yuanbaoFetched":1,"libaoFetched":0})");

    // The pack: the equipment piece joins the bag, the 31 training scrolls held become 131.
    const std::string both = R"({"charge":980,"yuanbaoFetched":1,"libaoFetched":1})";
    EXPECT_EQ(said(answer(3, 13)), (Said{{"7/3 22000301", "1"}, {"7/3 25070001", "131"}, {"3/11", both}}));
    EXPECT_EQ(said(answer(3, 13)), Said{}) << "the pack claimed once";
    EXPECT_EQ(said(answer(3, 12)), (Said{{"3/12", R"({"charge":0})"}})) << "the gold still claimed once";
    EXPECT_EQ(said(answer(3, 3)).at("3/11"), both);

    const Value player = answer(3, 1)[0]["data"];
    EXPECT_EQ(player["yuanbao"].toInt(), 500 + 2070 + 60);
    EXPECT_EQ(player["yuanbao_charge"].toInt(), 1150) << "the doubling is no recharge";
    std::map<std::int64_t, std::int64_t> bag;
    answer(7, 1)[0]["data"]["items"].forEachElement(
        [&](const Value& entry) { bag[std::int64_t(entry["itemid"].toNumber())] += entry["quantity"].toInt(); });
    EXPECT_EQ(bag[22000301], 1);
    EXPECT_EQ(bag[25070001], 131);
}

// The guild's applications follow what the leader decided: an application approved leaves the
// list the next answers hold and its player joins the members, one rejected only leaves, the same
// player id of another server stays, and a decision on no applicant (or without ids) changes
// nothing.
TEST_F(StandinGame, GuildApplicationsFollowTheLeadersDecisions)
{
    const auto names = [](const Value& list) {
        std::vector<std::string> out;
        list.forEachElement([&](const Value& m) { out.push_back(m["name"].toString()); });
        return out;
    };
    const auto applicants = [&] { return names(answer(34, 25)[0]["data"]["members"]); };
    const auto members = [&] { return names(answer(34, 4)[0]["data"]["members"]); };
    const std::vector<std::string> first = applicants();
    ASSERT_EQ(first, (std::vector<std::string>{"雏田", "犬冢牙", "油女志乃", "天天", "宇智波止水君"}));
    const std::vector<std::string> team = members();
    ASSERT_EQ(team.size(), 6u);

    // Each decision's answer holds the applications left, which the page shows.
    const Value approved = answer(34, 6, Json::parse(R"({"server_id": 2, "player_id": 20011})"));
    ASSERT_EQ(approved.length(), 2u);
    EXPECT_EQ(approved[0]["act"].toInt(), 6);
    EXPECT_EQ(approved[1]["act"].toInt(), 25);
    const std::vector<std::string> left{"雏田", "油女志乃", "天天", "宇智波止水君"};
    EXPECT_EQ(names(approved[1]["data"]["members"]), left);
    EXPECT_EQ(applicants(), left);
    std::vector<std::string> joined = team;
    joined.push_back("犬冢牙");
    EXPECT_EQ(members(), joined);
    const Value newcomer = answer(34, 4)[0]["data"]["members"][6];
    EXPECT_EQ(newcomer["server_id"].toInt(), 2);
    EXPECT_EQ(newcomer["player_id"].toInt(), 20011);
    EXPECT_EQ(newcomer["level"].toInt(), 31);

    for (const char* none : {R"({"server_id": 2, "player_id": 20011})", R"({"server_id": 1, "player_id": 30007})",
                             R"({"player_id": 30007})", "{}"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(names(answer(34, 6, Json::parse(none))[1]["data"]["members"]), left);
        EXPECT_EQ(names(answer(34, 7, Json::parse(none))[1]["data"]["members"]), left);
    }
    EXPECT_EQ(members(), joined) << "approved once";

    const Value rejected = answer(34, 7, Json::parse(R"({"server_id": 3, "player_id": 30007})"));
    EXPECT_EQ(names(rejected[1]["data"]["members"]), (std::vector<std::string>{"油女志乃", "天天", "宇智波止水君"}));
    EXPECT_EQ(members(), joined) << "a rejected applicant joins nobody";

    Server fresh{testOptions()};
    fresh.start();
    const auto r = fetch::postForm(fresh.baseUrl() + cmdQuery(34, 25), {{"data", "{}"}});
    EXPECT_EQ(names(Json::parse(r.body)[0]["data"]["members"]), first) << "each server starts from the fixtures";
}

// The random name gives the next of its names each time, round again, the same on every server.
TEST_F(StandinGame, TheRandomNameGoesThroughItsNamesInTurn)
{
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back(answer(2, 3)[0]["data"]["name"].toString());
    EXPECT_EQ(names, (std::vector<std::string>{"林风", "白夜", "青岚", "月影", "苍狼", "林风"}));
    Server fresh{testOptions()};
    fresh.start();
    const auto r = fetch::postForm(fresh.baseUrl() + cmdQuery(2, 3), {{"data", "{}"}});
    EXPECT_EQ(Json::parse(r.body)[0]["data"]["name"].toString(), "林风");
}

// A world's pushes once the player is in the game: the first enter answer queues the messages of
// the answers push/after-enter.json lists for the answer after it, once per server; a list that
// cannot be read fails the enter answer, every time, and queues nothing.
TEST(StandinAfterEnter, TheEnterAnswerQueuesTheListedPushesForTheNextAnswerOnce)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) / "standin-after-enter";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "push");
    std::ofstream(dir / "push/after-enter.json") << R"(["game/15-4.json", "game/3-4.json"])";
    Options o = testOptions();
    o.fixtures = {dir, Options::defaultFixtures()};
    Server server{o};
    server.start();
    const auto ask = [&](Server& s, int module, int action) {
        return fetch::postForm(s.baseUrl() + cmdQuery(module, action), {{"data", "{}"}});
    };
    const auto acts = [](const std::string& body) {
        std::vector<std::string> out;
        Json::parse(body).forEachElement([&](const Value& m) {
            out.push_back(std::to_string(m["mod"].toInt()) + "/" + std::to_string(m["act"].toInt()));
        });
        return out;
    };
    using Acts = std::vector<std::string>;
    EXPECT_EQ(acts(ask(server, 2, 1).body), Acts{"2/1"}) << "nothing before the enter answer";
    EXPECT_EQ(acts(ask(server, 3, 3).body), (Acts{"3/1", "3/2", "3/3", "3/11"})) << "the enter answer is its own";
    const auto next = ask(server, 2, 1);
    EXPECT_EQ(acts(next.body), (Acts{"2/1", "15/4", "3/4"}));
    EXPECT_EQ(Json::stringify(Json::parse(next.body)[1]["data"]), R"({"count":3})");
    EXPECT_EQ(acts(ask(server, 3, 3).body), (Acts{"3/1", "3/2", "3/3", "3/11"}));
    EXPECT_EQ(acts(ask(server, 2, 1).body), Acts{"2/1"}) << "once per server";

    struct Case {
        const char* list;
        const char* error;
    };
    const std::vector<Case> broken = {
        {R"({"game/15-4.json": 1})", "push/after-enter.json: a list of fixture answers"},
        {R"(["game/15-4.json", "game/0-0.json"])", "push/after-enter.json: no fixture \"game/0-0.json\""},
        {R"(["../fixtures/game/15-4.json"])", "push/after-enter.json: no fixture \"../fixtures/game/15-4.json\""},
        {R"([15])", "push/after-enter.json: no fixture 15"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.list);
        std::ofstream(dir / "push/after-enter.json") << c.list;
        Server refusing{o};
        refusing.start();
        for (int i = 0; i < 2; ++i) {
            const auto entered = ask(refusing, 3, 3);
            EXPECT_EQ(entered.status, 500);
            EXPECT_EQ(entered.body, std::string("Error: ") + c.error + "\n");
        }
        EXPECT_EQ(acts(ask(refusing, 2, 1).body), Acts{"2/1"}) << "nothing queued";
    }
    std::filesystem::remove_all(dir);
}

// The worlds of pushes send theirs with the first answer after the player has entered.
TEST(StandinAfterEnter, TheWorldsOfPushesSendThemOnceThePlayerIsInTheGame)
{
    struct Case {
        const char* world;
        std::vector<std::string> pushed;
    };
    const std::vector<Case> cases = {
        {"pushes", {"15/4", "20/13", "26/3", "3/10", "7/4"}},
        {"disconnect", {"10/4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        Options o = testOptions();
        o.fixtures = {Options::worldFixtures(c.world), Options::defaultFixtures()};
        Server server{o};
        server.start();
        ASSERT_EQ(fetch::postForm(server.baseUrl() + cmdQuery(3, 3), {{"data", "{}"}}).status, 200);
        const Value next = Json::parse(fetch::postForm(server.baseUrl() + cmdQuery(15, 1), {{"data", "{}"}}).body);
        std::vector<std::string> pushed;
        next.forEachElement([&](const Value& m) {
            if (m["mod"].toInt() != 15 || m["act"].toInt() != 1)
                pushed.push_back(std::to_string(m["mod"].toInt()) + "/" + std::to_string(m["act"].toInt()));
        });
        EXPECT_EQ(pushed, c.pushed);
    }
}
