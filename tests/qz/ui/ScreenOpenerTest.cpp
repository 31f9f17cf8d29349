// The screen opener behind the program's --open and the screen pictures: a page code, a page class
// or a pop-up class opened with its data (values under data keys, hand-overs, a pop-up's
// constructor arguments); a switch the root refuses, with its notice; names that open nothing.
#include "qz/ui/GameUIFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/ScreenOpener.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::ui::ScreenData;
using qz::ui::ScreenOpener;
using ::testing::HasSubstr;

class ScreenOpenerTest : public GameUITest {};

TEST_F(ScreenOpenerTest, OpensACodeAPageClassOrAPopUpClassWithValuesUnderTheirKeys)
{
    start();
    const base::Value prizes = base::Value::object({{"warPrizeCount", 3}});
    const base::Value bag = base::Value::object({{"skills", base::Value::array()}});
    const ScreenData data =
        ScreenData::fromJson(base::Value::object({{"familyZhanLiPinOpen", prizes}, {"SkillBagData", bag}}));
    EXPECT_EQ(ScreenOpener::open(root(), "FamilyZhanLiPinPage", data).code, "0516");
    EXPECT_EQ(handle().data()->player->level, ScreenOpener::FIXTURE_LEVEL);
    EXPECT_TRUE(handle().data()->getDataByType("SkillBagData") == bag) << "stored before the switch";
    // The page of the code takes the value under its key (kept until it is built); every page of
    // the code is built now, so no placeholder writes the journal.
    run();
    std::shared_ptr<qz::ui::displays::family::chuangguan::FamilyZhanLiPinPage> page;
    for (int i = 0; i < root().pageBoard()->numChildren() && !page; ++i)
        page = std::dynamic_pointer_cast<qz::ui::displays::family::chuangguan::FamilyZhanLiPinPage>(
            root().pageBoard()->pageAt(i));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->cells());
    EXPECT_EQ(page->cells()->size(), 1u);
    // Handed to the page that declared it, as the game delivers: the top bars of the code are not
    // given it (they would say they ignore it).
    for (const auto& t : traces) EXPECT_EQ(t.find("\"familyZhanLiPinOpen\" is not among"), std::string::npos) << t;

    EXPECT_EQ(ScreenOpener::open(root(), "05").code, "05") << "no page is locked";
    const auto opened = ScreenOpener::open(root(), "LevelUpWindow");
    ASSERT_NE(opened.popUp, nullptr);
    EXPECT_TRUE(qz::ui::common::QZPopUpManager::isPopUp(opened.popUp.get()));
}

TEST_F(ScreenOpenerTest, AJsonArrayIsAPopUpsConstructorArguments)
{
    start();
    const auto opened =
        ScreenOpener::open(root(), "ChongZhiPage", ScreenData::fromJson(base::Json::parse(R"([100, 10])")));
    const auto window = std::dynamic_pointer_cast<qz::ui::displays::chongzhi::ChongZhiPage>(opened.popUp);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->count(), 100);
    EXPECT_EQ(window->zengsong(), 10);
}

TEST_F(ScreenOpenerTest, ARefusedSwitchOpensNothingAndSaysTheNotice)
{
    start();
    struct Case {
        std::int32_t level;
        const char* code;
        const char* notice;
    };
    for (const Case& c :
         {Case{30, "0506", "暂未开放，敬请期待"}, Case{4, "05", "竞技系统将在5级后开放，努力升级吧~"}}) {
        SCOPED_TRACE(c.code);
        playerAt(c.level);
        const auto opened = ScreenOpener::open(root(), c.code);
        EXPECT_TRUE(opened.refused);
        EXPECT_EQ(opened.notice, c.notice);
        EXPECT_EQ(root().nowPageIndex(), "00");
    }
    qz::common::SwitchConfig::values().openFamily = true;
    playerAt(30);
    EXPECT_FALSE(ScreenOpener::open(root(), "0506").refused);
}

TEST_F(ScreenOpenerTest, NamesThatOpenNothingSaySo)
{
    start();
    EXPECT_THROW(ScreenOpener::open(root(), "NoSuchScreen"), base::Error);
    // A code of the page codes that nothing is registered under.
    std::vector<std::string> unregistered;
    for (const std::string_view code : qz::ui::data::QzUiType::all) {
        if (!root().registry().find(code)) unregistered.emplace_back(code);
    }
    ASSERT_FALSE(unregistered.empty());
    for (const std::string& code : unregistered) {
        try {
            ScreenOpener::open(root(), code);
            ADD_FAILURE() << code << " opened";
        } catch (const base::Error& e) {
            EXPECT_THAT(e.message(), HasSubstr("page code " + code + " is declared but no page is registered"));
        }
    }
    EXPECT_THROW(
        ScreenOpener::open(root(), "0108", ScreenData::fromJson(base::Json::parse(R"({"handOver": {"x": 1}})"))),
        base::Error);
    EXPECT_THROW(ScreenData::fromJson(base::Json::parse(R"({"handOver": 1})")), base::Error);
    EXPECT_THROW(ScreenData::fromJson(base::Json::parse(R"({"args": {}})")), base::Error);
}

TEST_F(ScreenOpenerTest, AHandOverWritesTheManagersFieldsAsItsOpenerDoes)
{
    qz::ui::data::DataManagers::install();
    start();
    const base::Value row = base::Json::parse(R"({"teamMember": 1, "memberPos": 2, "uid": "e1"})");
    ScreenOpener::open(
        root(), "02010201",
        ScreenData::fromJson(base::Value::object({{"handOver", base::Value::object({{"selectEquip", row}})}})));
    const auto& equip = *handle().data()->equipData;
    EXPECT_TRUE(equip.selectEquip() == row);
    EXPECT_EQ(equip.equipOperateFromPage(), "0102");
    // Every hand-over of the table takes its value without failing.
    for (const auto& h : qz::ui::ScreenHandOvers::all()) {
        SCOPED_TRACE(std::string(h.name));
        EXPECT_NO_THROW(qz::ui::ScreenHandOvers::apply(h.name, row));
    }
}

} // namespace
