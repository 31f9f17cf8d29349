// The stamina top-up and the player state over the interface root, the real data managers and the
// stand-in's answers: a fight asked for without stamina opens the top-up, whose query (4/9) the
// stand-in answers with two bowls of five, shown with the third bowl's price; the recovery query's
// answer (3/14) opens the state, whose countdowns count the stand-in's seconds.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/pop/InfoPopWindow.h"
#include "qz/ui/displays/pop/TiLiAddPopWindow.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class PurchaseRoadTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
    }

    // The stand-in's answer to (module, action), handed to the client as it would arrive.
    void answer(int module, int action)
    {
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1);
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }
};

TEST_F(PurchaseRoadTest, TheStandInsCountsFillTheOpenTopUp)
{
    using qz::ui::displays::pop::TiLiAddPopWindow;
    handle().data()->player->tili = 0;
    handle().data()->player->vip = 6;
    auto& war = dynamic_cast<qz::ui::data::WarDataManager&>(*handle().data()->warData);
    const std::size_t from = traces.size();
    war.requestFight(1, 0, 3);
    run();
    const auto window = std::dynamic_pointer_cast<TiLiAddPopWindow>(war.tiliPop());
    ASSERT_TRUE(window && window->desc());
    EXPECT_THAT(sent(from), ElementsAre("4/9"));
    EXPECT_EQ(window->desc()->text(), "已吃0碗（最多0碗）成为VIP7,每天可以吃21碗拉面哦~");

    answer(4, 9);
    run();
    EXPECT_EQ(window->desc()->text(), "已吃2碗（最多5碗）成为VIP7,每天可以吃21碗拉面哦~");
    EXPECT_EQ(window->priceTxt()->text(), "40") << "the third bowl's price";
}

TEST_F(PurchaseRoadTest, TheStandInsRecoveryTimesCountDownOnTheState)
{
    using qz::ui::displays::pop::InfoPopWindow;
    auto& infoPop = dynamic_cast<qz::ui::data::InfoPopDataManager&>(*handle().data()->infoPopData);
    const std::size_t from = traces.size();
    infoPop.requestTiliRecoverQuery();
    EXPECT_THAT(sent(from), ElementsAre("3/14"));
    answer(3, 14);
    run();
    const auto window = std::dynamic_pointer_cast<InfoPopWindow>(infoPop.pop());
    ASSERT_TRUE(window && window->strengSubLabel());
    EXPECT_EQ(window->runningCountdowns(), 4);
    for (int i = 0; i < 10; ++i) {
        clock->advance(100);
        loop->runOnce(0);
    }
    EXPECT_EQ(window->strengSubLabel()->text(), "·下一点体力恢复：00:05:00");
    EXPECT_EQ(window->strengSubLabel2()->text(), "·全部体力恢复：01:00:00");
    EXPECT_EQ(window->breathSubLabel()->text(), "·下一点意志恢复：00:10:00");
    EXPECT_EQ(window->breathSubLabel2()->text(), "·全部意志恢复：02:00:00");
    window->closeWindow();
    EXPECT_EQ(infoPop.pop(), nullptr);
}

} // namespace
} // namespace ui_test
