// The new-player guide's flags as far as the page cache needs them: loaded once from the stored
// user data (or started for a new player and saved at once), replaced from the per-player store
// afterwards, and finished when the last flag is 1.
#include "support/CommonServicesFixture.h"

#include "engine/display/Sprite.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using qz::game::handlers::GameHandle;
using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::guide::GuideStore;
using ::testing::ElementsAre;

// The per-player store as the guide reaches it, writing down what is saved and sent.
class RecordingStore : public GuideStore {
public:
    // An absent key gives nullopt, while a key stored as "" gives an empty string. The guide has
    // to take both as having no flags, and a test below tries each form.
    std::optional<std::string> getValueForKey(std::string_view key) override
    {
        // The map looks up by std::string, so the view is copied into one first.
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void setKeyValue(std::string_view key, const std::string& value) override { values[std::string(key)] = value; }
    // Appends a copy of the whole map, so an entry of sent keeps the values of its moment whatever
    // is set later.
    void sendToServer() override { sent.push_back(values); }

    std::map<std::string, std::string> values;
    std::vector<std::map<std::string, std::string>> sent;
};

class GuideFlagsTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        // The store and the UI link go in before a test first touches the guide, so that what it
        // saves, sends or shows lands in this test's recorders. The fixture keeps its own pointer
        // to read them back.
        store = std::make_shared<RecordingStore>();
        GuideStore::install(store);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        GameHandle::getInstance().init(base::make<engine::display::Sprite>(), 0);
    }

    // Only puts the config where the guide reads it. The flags do not change until the test calls
    // onUserData().
    static void storeUserData(base::Value config)
    {
        GameHandle::getInstance().data()->saveClintData("UserData", base::Value::object({{"config", config}}));
    }

    static GuideManager& guide() { return GuideManager::getInstance(); }

    std::shared_ptr<RecordingStore> store;
};

TEST_F(GuideFlagsTest, ANewPlayerStartsWithTwentyFourStepsSavedAtOnce)
{
    // Before the first load the list is empty, and an empty list does not count as finished.
    EXPECT_FALSE(guide().isFinished());
    EXPECT_EQ(guide().getGuideLen(), 0u);
    for (const base::Value& config : {base::Value::object(), base::Value::object({{"guideInfo", ""}}),
                                      base::Value::object({{"guideInfo", nullptr}})}) {
        SCOPED_TRACE(config.toString());
        // Dropping the service makes guide() start with a new manager. A kept one would take the
        // next onUserData() as a later load and turn to the store, which still holds the flags of
        // the previous pass.
        qz::common::Services::remove<GuideManager>();
        store->sent.clear();
        storeUserData(config);
        guide().onUserData();
        EXPECT_EQ(guide().getGuideLen(), 24u);
        EXPECT_FALSE(guide().isFinished());
        ASSERT_EQ(store->sent.size(), 1u);
        EXPECT_EQ(store->sent[0]["guideInfo"], "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    }
}

TEST_F(GuideFlagsTest, TheGuideIsFinishedWhenItsLastFlagIsOne)
{
    struct Case {
        base::Value stored;
        std::size_t length;
        bool finished;
    };
    // Only the last flag decides, so "0,0,1" is finished and "1,1,0" is not. The flag is not
    // compared as exact text: " 1" counts as 1. A trailing comma adds an empty flag, so "1," has
    // length 2 and is unfinished, and a stored number 1 reads like the text "1".
    for (const Case& c : {Case{"1,1,1", 3, true}, Case{"0,0,1", 3, true}, Case{"1,1,0", 3, false},
                          Case{"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0", 20, false}, Case{"1", 1, true},
                          Case{" 1", 1, true}, Case{"1,", 2, false}, Case{"1,2", 2, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.stored.toString());
        qz::common::Services::remove<GuideManager>();
        storeUserData(base::Value::object({{"guideInfo", c.stored}}));
        guide().onUserData();
        EXPECT_EQ(guide().getGuideLen(), c.length);
        EXPECT_EQ(guide().isFinished(), c.finished);
    }
    // The loop does not clear sent, so this one check covers all the cases above.
    EXPECT_TRUE(store->sent.empty()) << "stored flags are not saved again";
}

TEST_F(GuideFlagsTest, LaterUserDataTakesTheStoresFlagsWhenThereAreAny)
{
    storeUserData(base::Value::object({{"guideInfo", "1,0"}}));
    guide().onUserData();
    EXPECT_THAT(guide().guideInfo(), ElementsAre("1", "0"));

    // First the key is absent, then it is present but empty. Neither may wipe the flags of the
    // first load.
    store->values.clear();
    guide().onUserData();
    store->values["guideInfo"] = "";
    guide().onUserData();
    EXPECT_THAT(guide().guideInfo(), ElementsAre("1", "0"));

    // The store's text replaces the whole list, not flag by flag, so the length goes from 2 to 3.
    store->values["guideInfo"] = "1,1,1";
    guide().onUserData();
    EXPECT_THAT(guide().guideInfo(), ElementsAre("1", "1", "1"));
    EXPECT_TRUE(guide().isFinished());
}

using GuideStoreTest = CommonServicesTest;

TEST_F(GuideStoreTest, UntilTheFlagsStoreIsInstalledTheGuideKeepsItsFlagsInMemory)
{
    // This fixture installs no store and no user data, so the load starts the 24-step list and the
    // default GuideStore has to hold it.
    GuideManager::getInstance().onUserData();
    EXPECT_EQ(GuideStore::current().getValueForKey("guideInfo"),
              std::optional<std::string>("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(GuideStore::current().getValueForKey("isXiuLian"), std::nullopt);
}

} // namespace

namespace {

TEST_F(GuideFlagsTest, AStepIsNeededOnlyWhenItsFlagIs0AndThePreviousOneIs1)
{
    EXPECT_FALSE(guide().isNeedGuide(0)) << "before the flags are loaded";
    storeUserData(base::Value::object({{"guideInfo", "1,1,0,0,1"}}));
    guide().onUserData();
    // Past the list a flag counts as 0: step 5 follows the finished step 4, step 6 does not.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, false}, {1, false}, {2, true},
                                          {3, false},  {4, false}, {5, true},  {6, false}};
    // With 1,1,0,0,1, step 2 has flag 0 after a 1 and is needed. Step 3 also has flag 0, but step
    // 2 before it is not done. Step 4 is done already.
    for (const auto& [step, needed] : cases) EXPECT_EQ(guide().isNeedGuide(step), needed) << "step " << step;
}

TEST_F(GuideFlagsTest, AStepPastTheListIsWrittenDownWhenFinished)
{
    storeUserData(base::Value::object({{"guideInfo", "1,1"}}));
    guide().onUserData();
    ASSERT_TRUE(guide().isNeedGuide(2));
    guide().finishOneGuide(2);
    EXPECT_FALSE(guide().isNeedGuide(2)) << "not asked for again";
    EXPECT_TRUE(guide().isNeedGuide(3));
    // The list is 1,1,1 here, so writing index 5 has to fill indexes 3 and 4 with 0 first. Filling
    // them with 1 would skip two steps the player never did.
    guide().finishOneGuide(5);
    EXPECT_EQ(store->values["guideInfo"], "1,1,1,0,0,1") << "the steps between stay to do";
    EXPECT_TRUE(guide().isNeedGuide(3));
    EXPECT_FALSE(guide().isNeedGuide(4)) << "its predecessor is not done";
    EXPECT_TRUE(guide().isNeedGuide(6)) << "past the list again, after a finished step";
}

TEST_F(GuideFlagsTest, FinishingAStepSavesItHidesItAndRunsItsActionOnce)
{
    storeUserData(base::Value::object({{"guideInfo", "1,1,0,0"}}));
    guide().onUserData();
    int done = 0;
    guide().showGuide(
        2, 10, 20, [&] { ++done; }, 0.4, 2);
    // Asserted rather than expected, because the next lines dereference shown().
    ASSERT_TRUE(guide().shown());
    EXPECT_EQ(guide().shown()->step, 2);
    EXPECT_DOUBLE_EQ(guide().shown()->npcX, -1);
    guide().finishOneGuide(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(guide().shown());
    EXPECT_EQ(store->values["guideInfo"], "1,1,1,0");
    EXPECT_TRUE(guide().isNeedGuide(3));
    // No showGuide() came before this step, so an action left over from step 2 would run here and
    // raise done to 2.
    guide().finishOneGuide(3);
    EXPECT_EQ(done, 1) << "the action ran once";
}

} // namespace
