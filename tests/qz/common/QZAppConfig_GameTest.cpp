/*
 * Checks where the game's configuration is read from and how long the result lasts. The JSON file
 * is parsed by the first getter that needs it; a failure throws and leaves nothing kept, while a
 * good read answers later calls.
 */
#include "qz/common/QZAppConfig_Game.h"

#include "base/Error.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

using qz::common::QZAppConfig_Game;

namespace {

using QZAppConfig_GameTest = CommonServicesTest;

TEST_F(QZAppConfig_GameTest, KeysReadAsTextAndMissingOnesAsNone)
{
    putApp("QZCONFIG.json", R"({"cid":1005,"other":""})");
    // This storage copy differs in both keys, so reading it by mistake would show.
    putStorage("QZCONFIG.json", R"({"cid":"from storage","iosupdateurl":"x"})");
    auto& config = QZAppConfig_Game::getInstance();
    EXPECT_EQ(config.cid(), "1005");
    EXPECT_FALSE(config.iosupdateurl()) << "read from the application directory only";
}

TEST_F(QZAppConfig_GameTest, AFailedReadReachesTheCallerAndIsTriedAgain)
{
    auto& config = QZAppConfig_Game::getInstance();
    EXPECT_THROW(config.cid(), base::IOError);
    putApp("QZCONFIG.json", "{not json");
    EXPECT_THROW(config.cid(), base::Error);
    putApp("QZCONFIG.json", R"({"iosupdateurl":"https://127.0.0.1/store"})");
    EXPECT_EQ(config.iosupdateurl(), "https://127.0.0.1/store");
    // Kept for the run once read.
    putApp("QZCONFIG.json", R"({"iosupdateurl":"changed"})");
    EXPECT_EQ(config.iosupdateurl(), "https://127.0.0.1/store");
}

} // namespace
