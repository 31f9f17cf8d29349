// The slot pickers on the interface root over the content build's tables and the stand-in's bags:
// each picker opened with its hand-over as the line-up leaves it for member 1, the bag it asks for
// answered by the stand-in, lists real rows of every aptitude, worn and spare, of the slot's kind
// only, without the piece in the slot.
#include "qz/ui/GameUIFixture.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/ScreenOpener.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/SlotPickerPage.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::ui::ScreenData;
using qz::ui::displays::SlotPickerPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class SlotPickerStandInTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
    }

    // `code` opened with the hand-over `name` = `slot`, every request it sent answered by the
    // stand-in; the picker shown.
    SlotPickerPage& open(const char* code, const char* className, const char* name, const char* slot)
    {
        ScreenData d;
        d.handOvers = {{name, base::Json::parse(slot)}};
        const std::size_t from = traces.size();
        qz::ui::ScreenOpener::open(root(), code, d);
        run(10);
        namespace fs = std::filesystem;
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        for (std::size_t i = from; i < traces.size(); ++i) {
            int mod = 0, act = 0;
            if (std::sscanf(traces[i].c_str(), "sendRequest_%d_%d", &mod, &act) != 2) continue;
            const auto reply = modules.answerHttp(mod, act, "127.0.0.1", 1, nullptr);
            EXPECT_TRUE(reply.error.empty()) << reply.error;
            base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
                qz::game::GameClient::inst().client()->dispatchMessage(message);
            });
        }
        run(10);
        page = std::dynamic_pointer_cast<SlotPickerPage>(qz::ui::data::Screens::onStage(className));
        if (!page) ADD_FAILURE() << className << " is not shown";
        return *page;
    }

    struct Rows {
        std::vector<std::string> uids;
        std::set<std::int32_t> kinds, grades;
        bool worn = false, spare = false;
    };
    // The rows shown: their uids, the kinds (the id's fifth digit less one) and grades of their
    // records in `table` (the id under `idField`), and whether worn and spare pieces are among them.
    Rows shown(const char* table, const char* idField) const
    {
        Rows rows;
        const auto provider = page->list()->dataProvider();
        if (!provider) return rows;
        for (std::int32_t i = 0; i < provider->length(); ++i) {
            const base::Value row = provider->getItemAt(i);
            const std::int32_t id = row.get(idField).toInt();
            const base::Value record = qz::common::dat::DatTool::getDatObj(table, id);
            EXPECT_FALSE(record.get("name").toString().empty()) << id << " has a record with a name";
            rows.uids.push_back(row.get("uid").toString());
            rows.kinds.insert(id / 10000 % 10 - 1);
            rows.grades.insert(record.get("aptitude").toInt());
            (row.get("teamMember").toInt() >= 0 ? rows.worn : rows.spare) = true;
        }
        return rows;
    }

    std::shared_ptr<SlotPickerPage> page;
};

TEST_F(SlotPickerStandInTest, TheSkillPickerListsTheStandInsSkillsOfEveryAptitude)
{
    open("0205", "SkillSelectPage", "skillSlot",
         R"({"selectRolePos": 1, "selectSkillPos": 0, "selectSkill": {"uid": "sk-1-0", "itemid": 21010001}})");
    const Rows rows = shown("Skill", "skill_id");
    EXPECT_THAT(rows.grades, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(rows.worn && rows.spare);
    EXPECT_THAT(rows.uids, Not(Contains("sk-1-0"))) << "the slot's skill";
    EXPECT_THAT(rows.uids, Contains("sk-1-1")) << "the member's skill of another slot";
    EXPECT_THAT(rows.uids, Contains("sk-2")) << "a skill of the stand-in's world, with its record";
}

TEST_F(SlotPickerStandInTest, TheEquipmentPickerListsTheSlotsKindOfEveryAptitude)
{
    // Member 1 wears eq-1-1, eq-1-2 and eq-1-3 in the stand-in's team.
    const char* const worn[] = {"eq-1-1", "eq-1-2", "eq-1-3"};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string handOver = R"({"selectRolePos": 1, "selectEquipPos": )" + std::to_string(slot) +
                                     R"(, "selectEquip": {"uid": ")" + worn[slot] + R"("}})";
        open("0207", "EquipSelectPage", "equipSlot", handOver.c_str());
        const Rows rows = shown("ZhuangBei", "equipId");
        EXPECT_THAT(rows.kinds, ElementsAre(slot));
        EXPECT_THAT(rows.grades, ElementsAre(1, 2, 3, 4));
        EXPECT_TRUE(rows.spare);
        EXPECT_THAT(rows.uids, Not(Contains(worn[slot])));
        root().swapPage("02");
        run();
    }
    // Member 2's weapon is listed for member 1's weapon slot.
    open("0207", "EquipSelectPage", "equipSlot",
         R"({"selectRolePos": 1, "selectEquipPos": 0, "selectEquip": {"uid": "eq-1-1"}})");
    EXPECT_THAT(shown("ZhuangBei", "equipId").uids, Contains("eq-2-1"));
}

TEST_F(SlotPickerStandInTest, TheEnchantmentPickerListsEveryKindOrTheSlotsOfEveryAptitude)
{
    // The stand-in's member 1 wears fm-1-1 and fm-1-2; member 2 wears the accessory fm-2-3.
    const struct {
        int slot;
        const char* inSlot;
        std::set<std::int32_t> kinds;
        bool worn;
    } cases[] = {
        {-1, "fm-1-1", {0, 1, 2}, true}, {0, "fm-1-1", {0}, false}, {1, "fm-1-2", {1}, false}, {2, nullptr, {2}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const std::string piece = c.inSlot ? std::string(R"({"uid": ")") + c.inSlot + "\"}" : "null";
        const std::string handOver =
            R"({"selectRolePos": 1, "selectEquipPos": )" + std::to_string(c.slot) + R"(, "selectFumo": )" + piece + "}";
        open("02011107", "FumoSelectPage", "fumoSlot", handOver.c_str());
        const Rows rows = shown("Fumo", "FumoId");
        EXPECT_EQ(rows.kinds, c.kinds);
        EXPECT_THAT(rows.grades, ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(rows.worn, c.worn);
        EXPECT_TRUE(rows.spare);
        if (c.inSlot) {
            EXPECT_THAT(rows.uids, Not(Contains(c.inSlot)));
        }
        root().swapPage("02");
        run();
    }
}

} // namespace
