/*
 * Feeds login replies to the switch table and reads back which switches are on. A truthy entry
 * turns its switch on and a falsy one leaves it alone. The values last until Services::reset,
 * which the fixture calls before and after each test so that no switch leaks into the next.
 */
#include "qz/common/SwitchConfig.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "qz/common/Services.h"
#include "qz/common/WarDataLink.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using base::Json;
using base::Value;
using qz::common::Services;
using qz::common::SwitchConfig;

namespace {

class SwitchConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Services::reset(); }
    void TearDown() override { Services::reset(); }

    // The names of the switches that are on.
    static std::set<std::string_view> on()
    {
        std::set<std::string_view> names;
        for (const auto& s : SwitchConfig::switches()) {
            // Each entry pairs a reply key with a pointer to a member, applied here to the live
            // values.
            if (SwitchConfig::values().*s.flag) names.insert(s.name);
        }
        return names;
    }
};

} // namespace

TEST_F(SwitchConfigTest, ATruthyValueTurnsASwitchOnForTheRun)
{
    SwitchConfig::checkSwitch(Json::parse(R"({"openFB":1,"openLeitai":0})"));
    EXPECT_EQ(on(), (std::set<std::string_view>{"openFB"}));
    EXPECT_TRUE(SwitchConfig::values().openFB);

    // A later login cannot turn it off.
    SwitchConfig::checkSwitch(Json::parse(R"({"openFB":0,"openLeitai":false})"));
    EXPECT_EQ(on(), (std::set<std::string_view>{"openFB"}));

    // A reset of the services puts every switch back.
    Services::reset();
    EXPECT_TRUE(on().empty());
}

TEST_F(SwitchConfigTest, TruthinessFollowsTheRuntime)
{
    // Runtime truth is not C++ truth: "0" and an empty object count as on, while NaN, "" and
    // undefined count as off.
    const Value setting = Value::object({
        {"openBaoShi", "0"}, // a non-empty text
        {"openFamily", true},
        {"openRongHe", -2.5},
        {"openRecast", Value::object()},
        {"openXSHD", 0},
        {"openWeiXin", ""},
        {"openFanPai", nullptr},
        {"openGuidao", false},
        {"openRealm", base::NaN},
        {"openfumo", Value()}, // undefined
        {"openfb", 1},         // keys are matched with their case
        {"appstoreZip", 1},    // not a switch of the login reply
    });
    SwitchConfig::checkSwitch(setting);
    EXPECT_EQ(on(), (std::set<std::string_view>{"openBaoShi", "openFamily", "openRongHe", "openRecast"}));
    // appstoreZip is a member of the values but not in the table, so on() would not show it and it
    // is read directly.
    EXPECT_FALSE(SwitchConfig::values().appstoreZip);

    // Not an object: nothing.
    SwitchConfig::checkSwitch(Value(nullptr));
    SwitchConfig::checkSwitch(Value("openFB"));
    EXPECT_EQ(on().size(), 4u);
}

TEST_F(SwitchConfigTest, EverySwitchIsCopiedOnceUnderItsOwnKey)
{
    // Adding or removing a switch changes this count. The loop also catches two entries sharing
    // one member, since one key would then turn on two names.
    ASSERT_EQ(SwitchConfig::switches().size(), 25u);
    for (const auto& s : SwitchConfig::switches()) {
        SCOPED_TRACE(std::string(s.name));
        // Needed in the loop because switches stay on until a reset.
        Services::reset();
        SwitchConfig::checkSwitch(Value::object({{std::string(s.name), 1}}));
        EXPECT_EQ(on(), (std::set<std::string_view>{s.name}));
    }
}

TEST_F(SwitchConfigTest, TheBattleSkipDelayStartsAtFourAndKeepsItsValue)
{
    auto& war = qz::common::WarDataLink::current();
    EXPECT_EQ(war.jumpRound(), 4);
    war.setJumpRound(0);
    // 0 is a value like any other, not a request for the default.
    EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 0);
    Services::reset();
    // Asked for anew, because a reference taken before the reset must not be relied on after it.
    EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 4);
}
