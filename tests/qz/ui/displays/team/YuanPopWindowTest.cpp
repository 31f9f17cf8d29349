// The member bonds pop-up over a "Combine" table of the test's own: the title and the list of every
// bond, which bonds speak in the bubble (the first two not in force, in the record's order, by
// type), keys sent as numbers or text, and the records that do not hold (the pop-up closes itself).
#include "TeamViewsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/YuanPopWindow.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::displays::pop::YuanPopWindow;

// Hero 91 has four bonds: three partners of "Role", one of "Role", two pieces of "Equip", two
// skills of "Skill"; hero 92 one bond naming a hero the table lacks, and one of no known type.
const char* const kCombine = R"({"entries": {
    "91": {
      "1": {"name": "三忍", "desc": "与疾风、影丸、月华同时上阵", "attrType": "HP", "attrValue": 10,
            "combine": "10000001:10000002:10000003", "type": "Role"},
      "2": {"name": "旧识", "desc": "与疾风同时上阵", "attrType": "DEF", "attrValue": 5,
            "combine": "10000001", "type": "Role"},
      "3": {"name": "名剑", "desc": "装备青锋剑", "attrType": "ATK", "attrValue": 10,
            "combine": "22010002:22010001", "type": "Equip"},
      "4": {"name": "雷遁", "desc": "学会雷鸣", "attrType": "MP", "attrValue": 8,
            "combine": "21010002:21010001", "type": "Skill"}
    },
    "92": {
      "1": {"name": "无名", "desc": "？", "attrType": "HP", "attrValue": 1, "combine": "7", "type": "Spirit"},
      "2": {"name": "幻影", "desc": "与无人同时上阵", "attrType": "ATK", "attrValue": 10,
            "combine": "99999999", "type": "Role"}
    }
}})";

const char* const kRoleBond = "报告队长，属下与疾风、影丸、月华神交已久，若能携手必能所向披靡。\n";
const char* const kOldFriend = "报告队长，属下与疾风神交已久，若能携手必能所向披靡。\n";
const char* const kEquipBond = "报告队长，青锋剑是属下梦寐以求之物，还请队长赐予属下。\n";
const char* const kSkillBond = "雷鸣是属下心之所向，还请队长赐予属下。\n";

class YuanPopWindowTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        putStorage("quillframe/dat/Combine.dat", tools::dattool::DatTableWriter::buildFromJson(kCombine));
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = TeamViewsTest::atlasesToLoad();
        names.push_back("ui_yuan");
        return names;
    }

    // The member page's entry: the role id and the member with its bonds in force.
    static base::Value entry(std::int32_t roleId, const char* combines)
    {
        auto member = base::make<qz::net::data::player::TeamMember>();
        member->fromObject(base::Json::parse(std::string(R"({"combines": )") + combines + "}"));
        return base::Value::object({{"role_id", roleId}, {"content", base::Value(member)}});
    }
    std::shared_ptr<YuanPopWindow> bonds(std::int32_t roleId, const char* combines)
    {
        return show(base::make<YuanPopWindow>(entry(roleId, combines)));
    }
};

TEST_F(YuanPopWindowTest, EveryBondIsListedAndTheBubbleStaysEmptyWhenAllAreInForce)
{
    const auto pop = bonds(91, R"(["1", "2", "3", "4"])");
    EXPECT_TRUE(isOpen(pop.get()));
    EXPECT_EQ(pop->titleField()->text(), "测一的羁绊");
    EXPECT_DOUBLE_EQ(pop->height(), 830 * qz::common::Constants::uiScale());
    ASSERT_TRUE(pop->bondsText() && pop->talkText() && pop->head());
    EXPECT_EQ(pop->bondsText()->text(), "三忍：与疾风、影丸、月华同时上阵，生命提高10%\n"
                                        "旧识：与疾风同时上阵，防御提高5%\n"
                                        "名剑：装备青锋剑，攻击力提高10%\n"
                                        "雷遁：学会雷鸣，查克拉提高8%\n");
    EXPECT_EQ(pop->talkText()->text(), "");
    EXPECT_EQ(pop->head()->roleId(), 91);
    EXPECT_GT(pop->bondsText()->height(), 40) << "grown to its text and 40 more";
}

TEST_F(YuanPopWindowTest, TheFirstTwoBondsNotInForceSpeakInTheRecordsOrder)
{
    const struct {
        const char* combines;
        std::string talk;
    } cases[] = {
        {"[]", std::string(kRoleBond) + kOldFriend},                  // all four wanting: the first two
        {R"(["2"])", std::string(kRoleBond) + kEquipBond},            // three wanting
        {R"([1, 2])", std::string(kEquipBond) + kSkillBond},          // keys sent as numbers count too
        {R"(["1", "2", "3"])", kSkillBond},                           // one wanting
        {R"(["01", 1.5, "x"])", std::string(kRoleBond) + kOldFriend}, // none of them a key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combines);
        const auto pop = bonds(91, c.combines);
        ASSERT_TRUE(pop->talkText());
        EXPECT_EQ(pop->talkText()->text(), c.talk);
        EXPECT_EQ(std::count(pop->bondsText()->text().begin(), pop->bondsText()->text().end(), '\n'), 4)
            << "the list shows every bond";
        closePopUps();
    }
}

TEST_F(YuanPopWindowTest, EachTypeAsksForItsPartnersAndAKeyOrTypeWithoutOneAsksNothing)
{
    const auto pop = bonds(91, "[]");
    EXPECT_EQ(pop->getYuanStr("1"), kRoleBond) << "every partner, joined";
    EXPECT_EQ(pop->getYuanStr("3"), kEquipBond) << "the first piece only";
    EXPECT_EQ(pop->getYuanStr("4"), kSkillBond) << "the first skill only";
    EXPECT_EQ(pop->getYuanStr("9"), "");
    closePopUps();
    const auto other = show(base::make<YuanPopWindow>(entry(92, R"(["2"])")));
    EXPECT_EQ(other->getYuanStr("1"), "") << "a type of no request";
}

TEST_F(YuanPopWindowTest, RecordsThatDoNotHoldCloseThePopUpDuringItsBuild)
{
    const struct {
        std::int32_t roleId;
        const char* why;
    } cases[] = {
        {10000004, "hero 10000004 has no \"Combine\" record"},
        {92, "bond 2 of hero 92 names a partner its table lacks"},
        {777, "hero 777 has no record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roleId);
        const auto pop = bonds(c.roleId, "[]");
        EXPECT_FALSE(isOpen(pop.get()));
        EXPECT_TRUE(traced(std::string("YuanPopWindow: ") + c.why + "; closed"));
    }
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
}

TEST_F(YuanPopWindowTest, MadeByNameAndClosedByItsButton)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t poolsBefore = pools.pools().size();
    const auto made = std::dynamic_pointer_cast<YuanPopWindow>(
        qz::ui::data::Screens::popUp("YuanPopWindow", base::Value::array({entry(91, R"(["1"])")})));
    ASSERT_TRUE(made);
    settle();
    step();
    EXPECT_EQ(made->talkText()->text(), std::string(kOldFriend) + kEquipBond);
    ASSERT_TRUE(made->button());
    EXPECT_EQ(made->button()->x(), qz::ui::components::PopupFrame::halved(made->width() - made->button()->width()));
    EXPECT_EQ(pools.pools().size(), poolsBefore + 1) << "its own texture pool";
    tap(*made->button());
    EXPECT_FALSE(isOpen(made.get()));
    EXPECT_EQ(pools.pools().size(), poolsBefore) << "released with the pop-up";
}

} // namespace
} // namespace ui_test
