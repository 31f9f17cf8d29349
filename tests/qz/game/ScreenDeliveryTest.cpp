// Deliveries through the real bindings to placeholders on the stand-in interface root's page
// board: the binding order, the stored value each screen sees, keys bound to nobody, and a class
// replaced in the directory before init.
#include "GameFixture.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/ScreenPlaceholder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game_test {

// The hero page, built (a class named as the screen it replaces).
class DisciplePage : public ProbeScreen<'D'> {};

namespace {

using qz::game::dataCenter::ClientDataType;
using qz::game::handlers::PlaceholderJournal;
using qz::game::handlers::ScreenDirectory;
using qz::game::handlers::ScreenPlaceholder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenDeliveryTest : public GameTest {
protected:
    // A new instance of the class the directory holds under `name`, on the page board.
    static std::shared_ptr<engine::display::DisplayObject> putOnBoard(const std::string& name)
    {
        auto screen = ScreenDirectory::getInstance().classOf(name).newInstance();
        GameHandle::getInstance().ui()->stageView()->addChild(screen);
        return screen;
    }

    // The journal as "SCREEN KEY DATA (stored STORED)".
    static std::vector<std::string> journal()
    {
        std::vector<std::string> lines;
        for (const auto& d : PlaceholderJournal::entries())
            lines.push_back(std::string(d.screen) + " " + d.key + " " + d.data.toString() + " (stored " +
                            d.stored.toString() + ")");
        return lines;
    }
};

TEST_F(ScreenDeliveryTest, BoundPlaceholdersTakeTheKeyInBindingOrderSeeingTheStoredValue)
{
    GameHandle& handle = initHandle();
    // Put on the board against the binding order, with screens of other keys between.
    for (const char* name : {"QiYuPage", "RoleSelectPage", "MailPage", "TitleInfoUI", "DisciplePage", "PkPage"})
        putOnBoard(name);

    handle.sendDataToUI(ClientDataType::ROLE_BAG_DATA, base::Value("roles"));
    handle.sendDataToUI(ClientDataType::PLAYER_DATA, base::Value("player"));
    EXPECT_THAT(journal(), ElementsAre("DisciplePage RoleBagData roles (stored roles)",
                                       "RoleSelectPage RoleBagData roles (stored roles)",
                                       "TitleInfoUI playerData player (stored player)",
                                       "QiYuPage playerData player (stored player)"));
}

TEST_F(ScreenDeliveryTest, KeysBoundToNobodyAreOnlyStored)
{
    GameHandle& handle = initHandle();
    for (const std::string& name : ScreenDirectory::getInstance().names()) putOnBoard(name);

    handle.sendDataToUI(ClientDataType::USER_DATA, base::Value("user"));
    handle.sendDataToUI(ClientDataType::BAMEN_OPEN, base::Value("gates"));
    handle.sendDataToUI("0902", base::Value("shop"));
    EXPECT_THAT(journal(), IsEmpty());
    EXPECT_EQ(handle.data()->getDataByType("UserData").toString(), "user");
    EXPECT_EQ(handle.data()->getDataByType("bamenOpen").toString(), "gates");
    EXPECT_EQ(handle.data()->getDataByType("0902").toString(), "shop");
}

TEST_F(ScreenDeliveryTest, AClassReplacedBeforeInitTakesTheKeyInsteadOfItsPlaceholder)
{
    auto placeholder = ScreenDirectory::getInstance().classOf("DisciplePage").newInstance();
    ScreenDirectory::getInstance().addScreen<DisciplePage>();
    GameHandle& handle = initHandle();
    auto board = handle.ui()->stageView();
    board->addChild(placeholder);
    putOnBoard("RoleSelectPage");
    board->addChild(base::make<DisciplePage>());

    handle.sendDataToUI(ClientDataType::ROLE_BAG_DATA, base::Value("roles"));
    EXPECT_THAT(screenLog, ElementsAre("D RoleBagData roles (stored roles)"));
    EXPECT_THAT(journal(), ElementsAre("RoleSelectPage RoleBagData roles (stored roles)"));
}

TEST_F(ScreenDeliveryTest, ThePlaceholdersJournalKeepsTheLastDeliveries)
{
    auto screen =
        std::dynamic_pointer_cast<ScreenPlaceholder>(ScreenDirectory::getInstance().classOf("MailPage").newInstance());
    for (std::size_t i = 0; i < PlaceholderJournal::kLength + 5; ++i) screen->setData("MailData", base::Value(int(i)));
    const auto& entries = PlaceholderJournal::entries();
    ASSERT_EQ(entries.size(), PlaceholderJournal::kLength);
    EXPECT_EQ(entries.front().data.toString(), "5");
    EXPECT_EQ(entries.back().call, "setData");
    EXPECT_TRUE(entries.back().stored.isUndefined()); // no data centre
}

} // namespace
} // namespace game_test
