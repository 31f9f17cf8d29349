// The per-player flags store: what it answers before the login, when inert, and once the login's
// per-player data has arrived through the player listener and the interface shell; the whole set
// saved with the player module's action 7; and the new-player guide reading and saving through it.
#include "qz/game/GameClientFixture.h"

#include "base/Json.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <gmock/gmock.h>

#include <optional>

namespace game_test {
namespace {

using qz::ui::common::DataPersistenceServer;
using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::guide::GuideStore;
using ::testing::ElementsAre;

class DataPersistenceServerTest : public GameClientTest {
protected:
    void SetUp() override
    {
        GameClientTest::SetUp();
        DataPersistenceServer::install();
    }

    // The player module's per-player data reply, through the network client, with the interface
    // shell's side of the link in place.
    void userData(const char* json)
    {
        qz::game::handlers::UiLink::install(std::make_shared<qz::ui::common::InterfaceShellLink>());
        client().init("127.0.0.1", 8000);
        client().client()->dispatchMessage(
            base::Value::object({{"mod", 3}, {"act", 6}, {"data", base::Json::parse(json)}}));
    }

    // The flags the stand-in received with each save (action 7), as compact JSON.
    std::vector<std::string> saved()
    {
        EXPECT_TRUE(settle());
        std::vector<std::string> sets;
        for (const auto& r : asked(*server, 3, 7)) sets.push_back(base::Json::stringify(r.data).value_or("?"));
        return sets;
    }
};

TEST_F(DataPersistenceServerTest, BeforeTheLoginAndWhenInert)
{
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), std::nullopt);
    DataPersistenceServer::setKeyValue("isXiuLian", "true");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::optional<std::string>("true"));
    DataPersistenceServer::sendToServer(); // no network client yet
    EXPECT_TRUE(traced("DataPersistenceServer: no game server to send the flags to"));

    DataPersistenceServer::onInit(nullptr);
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::optional<std::string>(""));
    DataPersistenceServer::setKeyValue("isXiuLian", "true");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::optional<std::string>(""));
    EXPECT_TRUE(DataPersistenceServer::data().isNull());

    DataPersistenceServer::onInit(7); // not an object: keeps nothing
    DataPersistenceServer::setKeyValue("isXiuLian", "true");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::nullopt);
}

TEST_F(DataPersistenceServerTest, TheLoginsFlagsAreKeptAndSavedWhole)
{
    userData(R"({"config":{"guideInfo":"1,0","x":"y"}})");
    const base::Value stored =
        GameHandle::getInstance().data()->getDataByType(qz::game::dataCenter::ClientDataType::USER_DATA);
    EXPECT_EQ(base::Json::stringify(stored).value_or("?"), R"({"config":{"guideInfo":"1,0","x":"y"}})");
    // The store holds the reply's own object.
    EXPECT_EQ(DataPersistenceServer::data().identity(), stored["config"].identity());
    EXPECT_THAT(GuideManager::getInstance().guideInfo(), ElementsAre("1", "0"));
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isGetSoulBefore"), std::nullopt);

    DataPersistenceServer::setKeyValue("isGetSoulBefore", "true");
    DataPersistenceServer::sendToServer();
    EXPECT_THAT(saved(), ElementsAre(R"({"guideInfo":"1,0","x":"y","isGetSoulBefore":"true"})"));

    // The guide saves through the store too.
    GuideStore::current().setKeyValue("guideInfo", "1,1");
    GuideStore::current().sendToServer();
    EXPECT_THAT(saved(), ElementsAre(R"({"guideInfo":"1,0","x":"y","isGetSoulBefore":"true"})",
                                     R"({"guideInfo":"1,1","x":"y","isGetSoulBefore":"true"})"));
}

TEST_F(DataPersistenceServerTest, AReplyWithoutConfigLeavesTheStoreAndTheGuideAlone)
{
    DataPersistenceServer::setKeyValue("isXiuLian", "true");
    userData(R"({"other":1})");
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::optional<std::string>("true"));
    EXPECT_EQ(GuideManager::getInstance().getGuideLen(), 0u);
}

} // namespace
} // namespace game_test
