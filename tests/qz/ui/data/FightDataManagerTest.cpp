// The fight data manager as the fight listener writes it and the robbery result and loot cell read
// it: a fixture report from the server, the replay flag and the one lottery list.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/game/mod/ModFight.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/data/FightDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

namespace fight = qz::net::data::fight;

class FightDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }
    static qz::ui::data::FightDataManager& fights()
    {
        return dynamic_cast<qz::ui::data::FightDataManager&>(*data()->fightData);
    }
};

TEST_F(FightDataManagerTest, FieldsAsTheListenerWritesAndTheScreensReadThem)
{
    // Before the first report.
    EXPECT_EQ(fights().fightPeportData(), nullptr);
    EXPECT_FALSE(fights().replay());
    const base::Value cards = fights().lottery();
    ASSERT_EQ(cards.length(), 3U);

    // The robbery result writes its cards in place and asks for the replay.
    cards.set(1, base::Value::object({{"id", 7}, {"name", "a"}, {"isselect", true}}));
    fights().setReplay(true);

    // A report from the server: the listener stores it and clears the flag.
    auto report = base::make<fight::FightReport>();
    report->type = fight::FightReport::TYPE_SKILL_ROBBERY;
    qz::game::mod::ModFight listener;
    listener.onFight(report);

    struct Row {
        const char* field;
        bool holds;
    };
    for (const Row& row : {Row{"report is the server's", fights().fightPeportData() == report},
                           Row{"replay cleared", !fights().replay()},
                           Row{"same lottery list", fights().lottery().get(1).get("id").toInt() == 7},
                           Row{"lottery length kept", fights().lottery().length() == 3}}) {
        EXPECT_TRUE(row.holds) << row.field;
    }
}

} // namespace
} // namespace ui_test
