// The data keys and the table that binds them to screen classes: the keys as the wire spells them,
// and the bindings that the handle's init makes through the data centre, class by class and in
// order.
#include "GameFixture.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {
namespace {

using qz::game::dataCenter::ClientDataType;
using qz::game::handlers::ScreenDirectory;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(ClientDataTypeTest, KeysAreDistinctAndSpeltAsTheWireSpellsThem)
{
    // An ASSERT, since front() and back() below are undefined on an empty list. The set on the
    // next line drops duplicates, so one repeated key would make its size 145.
    ASSERT_EQ(ClientDataType::all.size(), 146u);
    EXPECT_EQ(std::set<std::string_view>(ClientDataType::all.begin(), ClientDataType::all.end()).size(), 146u);
    EXPECT_EQ(ClientDataType::all.front(), "playerData");
    EXPECT_EQ(ClientDataType::all.back(), "leitaiZhanKuangRes");

    // Pairs where the constant's name does not give away its text, such as FAMILY_ZHANKONG_RES and
    // "familyZhanKuangRes". The text is what has to match the wire, so tidying its spelling to
    // suit the name fails here.
    const std::pair<std::string_view, std::string_view> spelt[] = {
        {ClientDataType::ARENA_PANEL_DATA, "AreanPanelData"},
        {ClientDataType::MAIL_NEW_MESSEGE, "mailNewMessege"},
        {ClientDataType::FAMILY_APPLY_RES, "FamilyApplyRes"},
        {ClientDataType::FAMILY_OPEN, "familyopen"},
        {ClientDataType::FEIRND_DATA, "FriendData"},
        {ClientDataType::ENRMY_DATA, "EnemyData"},
        {ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU, "familyZhanLiPinFenPeiJiLu"},
        {ClientDataType::FAMILY_ZHANKONG_RES, "familyZhanKuangRes"},
        {ClientDataType::ROLE_TRAN_RESULT_DATA, "RoleTrainRes"},
        {ClientDataType::SKILL_THINK_PRO_DATA, "Skill_ProbData"},
        {ClientDataType::BAOSHI_CHAIQU_RES, "baoshiChaiChuRes"},
        {ClientDataType::REWARD_ITEMS_UPDATE, "reward_items_update"},
    };
    for (const auto& [constant, text] : spelt) EXPECT_EQ(constant, text);
}

// Every test in this fixture starts with the handle already initialised, so the bindings exist
// before its body runs.
class ScreenBindingsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        initHandle();
    }

    // The names of the classes bound to `key`, in binding order.
    static std::vector<std::string> boundTo(std::string_view key)
    {
        // A key that is not bound gives an empty list, which the tests below rely on to tell
        // unbound keys apart. Using find also leaves the map as it was.
        std::vector<std::string> names;
        const auto& bindings = GameHandle::getInstance().bindings();
        if (const auto found = bindings.find(key); found != bindings.end()) {
            for (const auto& screenClass : found->second) names.push_back(screenClass.name());
        }
        return names;
    }
};

TEST_F(ScreenBindingsTest, InitMakesTheTablesBindingsAndNoOthers)
{
    const auto& bindings = GameHandle::getInstance().bindings();
    std::size_t count = 0;
    std::set<std::string> classes;
    std::map<std::string, int> keysPerClass;
    std::vector<std::string_view> unbound;
    // Walks the full key list rather than the bindings, so that keys without a class show up too,
    // in the order of that list.
    for (std::string_view key : ClientDataType::all) {
        const std::vector<std::string> names = boundTo(key);
        if (names.empty()) unbound.push_back(key);
        count += names.size();
        for (const std::string& name : names) {
            classes.insert(name);
            // Counts bindings, so a class bound twice to one key would count twice here but once
            // in `classes`.
            ++keysPerClass[name];
        }
    }
    // The totals support each other: 146 keys less the 7 unbound ones leave 139. Of those, 128
    // have one class and 11 share 30 between them, which makes 158. A new binding changes this
    // count and perhaps the others.
    EXPECT_EQ(count, 158u);
    // The walk above cannot see a key outside ClientDataType::all; such a key would raise this
    // size above 139.
    EXPECT_EQ(bindings.size(), 139u); // only keys of the table are bound
    EXPECT_EQ(classes.size(), 63u);
    EXPECT_THAT(unbound, ElementsAre("UserData", "kaorouFirstPage", "kaorouDianCan", "kaorouDuiHuan",
                                     "xiulianSelectRole", "bamenOpen", "leitaiGuanZhanRes"));
    // Indexing the map with a name that was never bound yields 0, so a misspelt class fails the
    // comparison instead of passing unnoticed.
    EXPECT_EQ(keysPerClass["QiYuPage"], 37); // the world boss's opening record too, for its page on "04"
    EXPECT_EQ(keysPerClass["FirePage"], 9);
    EXPECT_EQ(keysPerClass["PkPage"], 6);
    EXPECT_EQ(keysPerClass["TrainPage"], 1);

    // Every bound class is the one the directory holds under its name.
    const ScreenDirectory& directory = ScreenDirectory::getInstance();
    // Compares the class objects themselves, since an equal name alone would not show that the
    // binding holds the directory's own class.
    for (const auto& [key, list] : bindings) {
        for (const auto& screenClass : list) EXPECT_TRUE(screenClass == directory.classOf(screenClass.name())) << key;
    }
}

// Order matters as well as membership: "familyRankList" and "familyDetail" bind the same two
// classes, but in opposite order.
TEST_F(ScreenBindingsTest, KeysOfSeveralClassesReachThemInTheTablesOrder)
{
    const std::map<std::string_view, std::vector<std::string>> several = {
        {"playerData", {"TitleInfoUI", "TitleInfoUI2", "TitleInfoPk", "QiYuPage"}},
        {"teamRes", {"FirstPage", "TeamPage"}},
        {"RoleBagData",
         {"DisciplePage", "RoleSelectPage", "TransformSelectPage", "XinFaUpWindow", "XuYuanSelectRolePage",
          "LeitaiRoleSelectPage"}},
        {"SkillBagData", {"SkillPage", "SkillSelectPage", "SkillThinkSelectPage"}},
        {"EquipBagData", {"EquipPage", "EquipSelectPage", "EquipSellPage"}},
        {"openRenDaoPage", {"RenDaoPage", "RenDaoSelectPage"}},
        {"familyRankList", {"FamilyRankPage", "FamilyJoinPage"}},
        {"familyMember", {"FamilyMemberPage", "FamilyZhanLiPinPage"}},
        {"familyDetail", {"FamilyJoinPage", "FamilyRankPage"}},
        {"fumo_bag_data", {"FumoPage", "FumoSelectPage"}},
        {"kouYeLaiXiOpen", {"FirePage", "QiYuPage"}},
    };
    std::size_t found = 0;
    for (std::string_view key : ClientDataType::all) {
        const std::vector<std::string> names = boundTo(key);
        // A key that loses all but one of its classes is skipped here and not compared; it is the
        // final count, then 10 against 11, that reports it.
        if (names.size() < 2) continue;
        ++found;
        // Stops with the key's name when a key has gained a second class but has no entry above;
        // otherwise at() on the next line would throw.
        ASSERT_TRUE(several.count(key)) << key << " is bound to several classes";
        EXPECT_THAT(names, ElementsAreArray(several.at(key))) << key;
    }
    EXPECT_EQ(found, several.size());
}

} // namespace
} // namespace game_test
