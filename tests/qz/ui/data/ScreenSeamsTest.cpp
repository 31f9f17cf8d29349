// What the screens reach the data managers and the windows through: the one typed accessor to a
// manager's own operations and the one closing every window implements; and how the interface
// shell's link reaches a built screen in place of its placeholder, and opens a pop-up new to it.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_test {
namespace {

using kit::core::PopUpManager;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::Screens;
namespace data = qz::ui::data;

class ScreenSeamsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
    }
};

// The login page, the store page and a pop-up as built screens would stand: classes of their own,
// under the names the callers know, taking the same calls as the placeholders.
namespace built {

class LoginPage2 : public qz::ui::pages::PagePlaceholderControl, public data::LoginPage2Calls {
public:
    LoginPage2() : PagePlaceholderControl("LoginPage2") {}
    void showChanelView(const base::Value& reply) override { lists.push_back(reply); }
    std::vector<base::Value> lists;
};

class StorePage : public qz::ui::pages::PagePlaceholderControl, public data::StorePageCalls {
public:
    StorePage() : PagePlaceholderControl("StorePage") {}
    void refreshFirstPay() override { ++refreshes; }
    int refreshes = 0;
};

class SalePop : public qz::ui::displays::pop::LeastPopWindow, public data::MadeWithArguments {
public:
    SalePop() : LeastPopWindow("SalePop", "", {}) {}
    void construct(const base::Value& args) override { setArguments({textIn(args.at(0))}); }
};

} // namespace built

TEST_F(ScreenSeamsTest, AScreenReachesAManagerOfItsClassOnlyWhereItStands)
{
    EXPECT_EQ(data::manager<data::RoleDataManger>(), nullptr) << "no data centre yet";
    // The hero manager's maker taken away: its stub stands in the field.
    qz::game::dataCenter::managers::DataManagerFactory<qz::game::dataCenter::managers::IRoleDataManger>::install({});
    start();
    EXPECT_EQ(data::manager<data::RoleDataManger>(), nullptr) << "a stub is not the manager";
    EXPECT_EQ(data::manager<data::TeamDataManager>(), &team());
    EXPECT_EQ(data::manager<data::BagDataManager>(), &bag());
    EXPECT_EQ(data::manager<data::XueZhanDataManager>(),
              dynamic_cast<data::XueZhanDataManager*>(data()->xueZhanData.get()));
    EXPECT_NE(data::manager<data::XueZhanDataManager>(), nullptr);
}

TEST_F(ScreenSeamsTest, EveryWindowClosesThroughTheOneClosing)
{
    start();
    auto notice = base::make<qz::ui::displays::pop::NoticePopWindow>("提示", "文本");
    QZPopUpManager::addPopUp(notice, true);
    auto alert = base::make<qz::ui::components::Alert>("文本", nullptr);
    QZPopUpManager::addPopUp(alert, true);
    settle();
    ASSERT_TRUE(PopUpManager::isPopUp(notice.get()));
    ASSERT_TRUE(PopUpManager::isPopUp(alert.get()));
    EXPECT_TRUE(Screens::close(notice));
    EXPECT_TRUE(Screens::close(alert));
    EXPECT_FALSE(PopUpManager::isPopUp(notice.get()));
    EXPECT_FALSE(PopUpManager::isPopUp(alert.get()));
    EXPECT_FALSE(Screens::close(base::make<engine::display::Sprite>())) << "no window";
    EXPECT_FALSE(Screens::close(nullptr));
}

TEST_F(ScreenSeamsTest, TheShellsLinkReachesBuiltScreensAndOpensANewPopUpByItsLineAlone)
{
    auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
    directory.addScreen<built::LoginPage2>();
    directory.addScreen<built::StorePage>();
    directory.addScreen<built::SalePop>();
    start();
    qz::ui::common::InterfaceShellLink::install();
    auto& link = qz::game::handlers::UiLink::current();

    const base::Value reply = base::Value::object({{"last_login", 1}});
    EXPECT_FALSE(link.showChanelView(reply)) << "no login page on the board";
    const auto login = std::dynamic_pointer_cast<built::LoginPage2>(onBoard("LoginPage2"));
    ASSERT_TRUE(login);
    EXPECT_TRUE(link.showChanelView(reply));
    ASSERT_EQ(login->lists.size(), 1U);
    EXPECT_EQ(login->lists[0].identity(), reply.identity());

    const auto store = std::dynamic_pointer_cast<built::StorePage>(Screens::make("StorePage"));
    ASSERT_TRUE(store);
    link.refreshStoreFirstPay(store);
    link.refreshStoreFirstPay(login); // not the store: passed over
    EXPECT_EQ(store->refreshes, 1);

    using Show = qz::game::handlers::PopUp::Show;
    const auto sale = std::dynamic_pointer_cast<built::SalePop>(
        link.openPopUp({"SalePop", Show::Modal}, base::Value::array({"半价"})));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->lines(), (std::vector<std::string>{"SalePop", "半价"}));
    EXPECT_TRUE(QZPopUpManager::overlayOf(sale.get())) << "shown modal";
}

} // namespace
} // namespace ui_test
