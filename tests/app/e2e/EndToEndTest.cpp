// The first whole run: the program's run in this process, headless on the stepped clock, against
// the stand-in over the content build, from fresh storage through the update, the sign-in and the
// server's login to the home page, a purchase and a pack opened, and an arena fight challenged from the arena's ranking,
// the guild and gem pages, and a recharge paid on the channel's payment sheet. Where a
// screen is not built yet, or the channel's own view would answer (its sign-in), the test does what
// it will do, through the same calls.
//
// The pictures land in the build folder's e2e/ (NN-step.png), each taken on the frame at which its
// step's condition first holds; what each shows:
//   01 the welcome screen: the title panel, the update page's bar and its state line;
//   02 the update page past the first-run unpacking (checking, or already downloading);
//   03 the update page unzipping the downloaded update;
//   04 "00", the start screen's backdrop (the channel's sign-in view is native), under the busy
//      indicator;
//   05 "00" once the advert is closed by its close button: the version line and the server list;
//   06 the game after entering the server, the welcome screen gone (the home page may already
//      show: the server's replies come within one frame's wait);
//   07 "01": the top bar, the home page's placeholder, the bottom bar; the title and main
//      backgrounds lie under the opaque placeholders;
//   08 the store "06", its first tab, the announcement board closed by its close button;
//   09 the store's item tab: the heal potion 24000001 at 10 gold first, the top bar's gold 500;
//   10 the purchase pop-up of the heal potion;
//   11 the store once the purchase was answered: the top bar's gold 490, the result naming 回血药;
//   12 the store once the result was closed by its "go on buying" button;
//   13 the bag "0105" on its first group: the new-player pack 23000001 first, 4 of them;
//   14 the pack's contents over the bag, whose row now says 3;
//   15 the bag once the contents window was closed by its OK;
//   16 "05", the arena's ranking of the stand-in's panel: rank 57 and 8 challenges, the list
//      scrolled to the player's own row;
//   17 "07", the fight page built for the arena report: its background and first column moving in;
//   18 the arena "05" under the card flip pop-up, once the report has played to its end unskipped;
//   19 "0506", the guild page's home for the stand-in's guild: "木叶", level 3, its three events;
//   20 "0507", the join-guild page with the stand-in's ranking: four guilds (its own left out);
//   21 "0506" again, built anew from a second open request;
//   22 "0517", the gem page's inlay tab for the stand-in's piece "eq-1" handed over as an equipment
//      row's inlay button hands it: the unknown gem 101, an open and a locked socket;
//   23 the gem picker over the stand-in's stone bag;
//   24 "0517" after the inlay: socket 1 holds gem 27010001;
//   25 "0517" on the merge tab over the stand-in's stone bag;
//   26 the merge pop-up "升级宝石" for the six gems 27010001;
//   27 the merge tab once the merge's reply closed the pop-up;
//   33 the store "06" again, its pay button still the first recharge's;
//   34 the recharge pop-up over it: VIP 0, 10 gold short of VIP 1, the first-recharge row with its
//      rewards (no button), the tiers;
//   35 the channel's payment sheet of the tier of 98 yuan, order standin-order-1;
//   36 the store once the charge was answered: the top bar's gold 1090 more, the VIP line at VIP 4,
//      the pay button recharged, the notice box saying the recharge succeeded, the first-recharge
//      row offering its doubled gold;
//   37 the claim's window over it: 980 gold, the top bar's gold 2070 more than before the
//      recharge, the first-recharge row offering its gift pack;
//   38 the recharge pop-up once the claim's window was closed by its OK;
//   39 the channel's payment sheet of the tier of 30 yuan, straight from its row: no upsell for a
//      player who has recharged;
//   40 the recharge pop-up once that sheet was cancelled, the first-recharge row offering its gift
//      pack;
//   41 the recharge pop-up once the pack's claim was answered: no first-recharge row, the tier of
//      98 yuan first; the pack's equipment piece and 100 training scrolls in the bag.
#include "app/ClientRun.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/core/Engine.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/API.h"
#include "qz/GameContainer.h"
#include "qz/channel/ChannelPaySheet.h"
#include "qz/common/Constants.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/common/ShellLink.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "qz/ui/displays/baoshi/GemstonePage.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "qz/ui/displays/family/FamilyContent.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyPage.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/login/ChannelButton.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/SelectetChanelPage.h"
#include "qz/ui/displays/notice/GongGaoPopWindow.h"
#include "qz/ui/displays/pk/PkListView.h"
#include "qz/ui/displays/pk/PkPage.h"
#include "qz/ui/displays/pop/BuyItemPop.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "qz/ui/displays/pop/CashShopBuyResult.h"
#include "qz/ui/displays/pop/ChongZhiPopElementRender.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "qz/ui/displays/pop/FragmentPopWindows.h"
#include "qz/ui/displays/store/StoreItemElement.h"
#include "qz/ui/displays/store/StoreItemView.h"
#include "qz/ui/displays/store/StorePage.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/displays/title/TitleBars.h"
#include "qz/welcome/VersionPage.h"
#include "support/ClientDriver.h"
#include "support/RenderFixtures.h"
#include "support/SignInSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using qz::welcome::VersionPage;
using tools::standin::RecordedRequest;

namespace {

// The fixture account of the stand-in's world (its account service takes any).
constexpr const char* kAccount = "standin-player";
// The channel's token, which its sign-in view hands the start screen.
constexpr const char* kChannelToken = "standin-channel-token";
// What the stand-in's fixtures and the channel give the client, which no trace or log may show.
constexpr const char* kSecrets[] = {"standin-game-token", "standin-session-1", "standin-sig", kChannelToken};

std::string fileText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

qz::game::handlers::GameHandle& handle()
{
    return qz::game::handlers::GameHandle::getInstance();
}

bool asked(const tools::standin::Server& server, int mod, int act)
{
    const auto all = server.requests();
    return std::any_of(all.begin(), all.end(),
                       [&](const RecordedRequest& r) { return r.moduleId == mod && r.actId == act; });
}

// The start screen on the page board, or null.
std::shared_ptr<qz::ui::displays::login::LoginPage2> loginPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2");
    return std::dynamic_pointer_cast<qz::ui::displays::login::LoginPage2>(handle().getUiFromStage(screen));
}

// The fight page on the page board, or null.
std::shared_ptr<qz::ui::displays::fight::FightPage> fightPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("FightPage");
    return std::dynamic_pointer_cast<qz::ui::displays::fight::FightPage>(handle().getUiFromStage(screen));
}

// The arena page's ranking on the page board, or null.
std::shared_ptr<qz::ui::displays::pk::PkListView> arenaRanking()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("PkPage");
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::pk::PkPage>(handle().getUiFromStage(screen));
    return page ? std::dynamic_pointer_cast<qz::ui::displays::pk::PkListView>(page->view(0)) : nullptr;
}

// The index of the ranking's first challenge target; -1 when there is none.
std::int32_t arenaTargetIndex()
{
    const auto ranking = arenaRanking();
    const auto rows = ranking && ranking->list() ? ranking->list()->dataProvider() : nullptr;
    for (std::int32_t i = 0; rows && i < rows->length(); ++i) {
        if (rows->getItemAt(i).get("type").toString() == "attack") return i;
    }
    return -1;
}

// The ranking's first challenge target as drawn, once its button lies wholly in the list's view;
// null until then.
std::shared_ptr<qz::ui::components::QZButton> arenaTargetButton()
{
    const std::int32_t index = arenaTargetIndex();
    if (index < 0) return nullptr;
    const auto& list = arenaRanking()->list();
    const base::Value target = list->dataProvider()->getItemAt(index);
    const auto view = list->getBounds(list->stage());
    for (std::int32_t c = 0; list->getRenderByIndex(c); ++c) {
        const auto row =
            std::dynamic_pointer_cast<qz::ui::components::listRender::PkListRender>(list->getRenderByIndex(c));
        if (!row || !row->btn() || row->data().get("type") != target.get("type") ||
            row->data().get("playerid") != target.get("playerid"))
            continue;
        const auto b = row->btn()->getBounds(list->stage());
        const bool inView = b.y >= view.y && b.y + b.height <= view.y + view.height;
        return inView ? row->btn() : nullptr;
    }
    return nullptr;
}

// The guild page on the page board, or null.
std::shared_ptr<qz::ui::displays::family::FamilyPage> guildPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("FamilyPage");
    return std::dynamic_pointer_cast<qz::ui::displays::family::FamilyPage>(handle().getUiFromStage(screen));
}

std::shared_ptr<qz::ui::displays::family::FamilyJoinPage> joinPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("FamilyJoinPage");
    return std::dynamic_pointer_cast<qz::ui::displays::family::FamilyJoinPage>(handle().getUiFromStage(screen));
}

// The gem page on the page board, or null.
std::shared_ptr<qz::ui::displays::baoshi::GemstonePage> gemPage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("GemstonePage");
    return std::dynamic_pointer_cast<qz::ui::displays::baoshi::GemstonePage>(handle().getUiFromStage(screen));
}

// The row of `index` of the gem page's shown panel, of the panel's kind, or null.
template <class Panel, class Row>
std::shared_ptr<Row> gemPanelRow(int index)
{
    const auto page = gemPage();
    const auto panel = page ? std::dynamic_pointer_cast<Panel>(page->currentView()) : nullptr;
    if (!panel || !panel->list()) return nullptr;
    std::vector<std::shared_ptr<engine::display::DisplayObjectContainer>> todo{panel->list()};
    while (!todo.empty()) {
        const auto in = todo.back();
        todo.pop_back();
        for (int i = 0; i < in->numChildren(); ++i) {
            const auto child = in->getChildAt(i);
            if (auto row = std::dynamic_pointer_cast<Row>(child)) {
                if (row->index() == index) return row;
            } else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
                todo.push_back(inner);
            }
        }
    }
    return nullptr;
}

// The socket row of `index` on the inlay tab, or null.
std::shared_ptr<qz::ui::displays::baoshi::GemstoneXiangQianRender> gemRow(int index)
{
    return gemPanelRow<qz::ui::displays::baoshi::GemstoneXiangQianPanel,
                       qz::ui::displays::baoshi::GemstoneXiangQianRender>(index);
}

// The merge row of `index` on the merge tab, or null.
std::shared_ptr<qz::ui::displays::baoshi::GemstoneLevelUpRender> mergeRow(int index)
{
    return gemPanelRow<qz::ui::displays::baoshi::GemLevelUpPanel, qz::ui::displays::baoshi::GemstoneLevelUpRender>(
        index);
}

// The open merge pop-up, or null.
std::shared_ptr<qz::ui::displays::baoshi::GemstoneLevelUpPopWindow> mergePop()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::baoshi::GemstoneLevelUpPopWindow>(shown))
            return window;
    }
    return nullptr;
}

// The open card flip of a won fight, or null.
std::shared_ptr<qz::ui::displays::pop::CanJuanSuccessPopWindow2> cardDeal()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::pop::CanJuanSuccessPopWindow2>(shown))
            return window;
    }
    return nullptr;
}

// The open gem picker, or null.
std::shared_ptr<qz::ui::displays::baoshi::GemstoneSelectPopWindow> gemPicker()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::baoshi::GemstoneSelectPopWindow>(shown))
            return window;
    }
    return nullptr;
}

// The store page on the page board, or null.
std::shared_ptr<qz::ui::displays::store::StorePage> storePage()
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("StorePage");
    return std::dynamic_pointer_cast<qz::ui::displays::store::StorePage>(handle().getUiFromStage(screen));
}

// The row of `index` of a layered list, of its kind, or null.
template <class Row>
std::shared_ptr<Row> listRow(const std::shared_ptr<qz::ui::common::layerScrollController::LayerScrollContainer>& list,
                             std::int32_t index)
{
    if (!list || index >= list->numElements()) return nullptr;
    return std::dynamic_pointer_cast<Row>(list->getElementAt(index));
}

// The row of `index` of the store's item tab, or null.
std::shared_ptr<qz::ui::displays::store::StoreItemElement> storeRow(std::int32_t index)
{
    const auto page = storePage();
    const auto view = page ? page->daojuView() : nullptr;
    return view ? listRow<qz::ui::displays::store::StoreItemElement>(view->list(), index) : nullptr;
}

// The open purchase pop-up, or null.
std::shared_ptr<qz::ui::displays::pop::BuyItemPop> buyPop()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::pop::BuyItemPop>(shown)) return window;
    }
    return nullptr;
}

// The open purchase result, or null.
std::shared_ptr<qz::ui::displays::pop::CashShopBuyResult> boughtPop()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::pop::CashShopBuyResult>(shown)) return window;
    }
    return nullptr;
}

// The row of `index` of the bag page's group shown while its list holds it, or null.
std::shared_ptr<qz::ui::displays::bag::BagItemRender> bagRow(std::int32_t index)
{
    const auto screen = qz::game::handlers::ScreenDirectory::getInstance().find("BagPanel");
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::bag::BagPanel>(handle().getUiFromStage(screen));
    return page && page->list()
               ? std::dynamic_pointer_cast<qz::ui::displays::bag::BagItemRender>(page->list()->rowAt(index))
               : nullptr;
}

// The first display object of its kind on the stage of `onStage` that `wanted` takes, or null.
template <class T, class Wanted>
std::shared_ptr<T> findOnStage(const engine::display::DisplayObject& onStage, const Wanted& wanted)
{
    const auto* stage = onStage.stage();
    if (!stage) return nullptr;
    std::vector<const engine::display::DisplayObjectContainer*> todo{stage};
    while (!todo.empty()) {
        const auto* in = todo.back();
        todo.pop_back();
        for (int i = 0; i < in->numChildren(); ++i) {
            const auto child = in->getChildAt(i);
            if (const auto found = std::dynamic_pointer_cast<T>(child); found && wanted(*found)) return found;
            if (const auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child))
                todo.push_back(inner.get());
        }
    }
    return nullptr;
}

// The gold the top bar on the stage shows; "" without a bar.
std::string goldShown(const engine::display::DisplayObject& onStage)
{
    using qz::ui::displays::title::TitleBarKind;
    using qz::ui::displays::title::TitleInfoUI;
    const auto bar = findOnStage<TitleInfoUI>(
        onStage, [](const TitleInfoUI& b) { return b.label(TitleBarKind::Slot::Gold) != nullptr; });
    return bar ? bar->label(TitleBarKind::Slot::Gold)->text() : "";
}

// Whether the notice box on the stage of `onStage` says `text`.
bool noticeShown(const engine::display::DisplayObject& onStage, const std::string& text)
{
    using qz::ui::displays::title::SystemNoticeView;
    return findOnStage<SystemNoticeView>(onStage, [&](const SystemNoticeView& box) { return box.msg() == text; }) !=
           nullptr;
}

// The open recharge pop-up, or null.
std::shared_ptr<qz::ui::displays::pop::ChongZhiPopWindow> rechargePop()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<qz::ui::displays::pop::ChongZhiPopWindow>(shown)) return window;
    }
    return nullptr;
}

// The recharge pop-up's row of the tier of `value` yuan, or null.
std::shared_ptr<qz::ui::displays::pop::ChongZhiPopElementRender> rechargeTier(std::int32_t value)
{
    const auto window = rechargePop();
    for (std::int32_t i = 0; window && window->list() && i < window->list()->numElements(); ++i) {
        const auto row = listRow<qz::ui::displays::pop::ChongZhiPopElementRender>(window->list(), i);
        if (row && row->data().get("type").toString() == "chongzhi" && row->data().get("value").toInt() == value)
            return row;
    }
    return nullptr;
}

// The recharge pop-up's first-recharge row ("first", "getyuanbao" or "getlibao"), or null.
std::shared_ptr<qz::ui::displays::pop::ChongZhiPopElementRender> rechargeHead()
{
    const auto window = rechargePop();
    if (!window || !window->list() || window->list()->numElements() == 0) return nullptr;
    const auto row = listRow<qz::ui::displays::pop::ChongZhiPopElementRender>(window->list(), 0);
    return row && row->data().get("type").toString() != "chongzhi" ? row : nullptr;
}

// The type of the recharge pop-up's first-recharge row; "" without one.
std::string rechargeHeadType()
{
    const auto row = rechargeHead();
    return row ? row->data().get("type").toString() : "";
}

// The last request of (mod, act), or null.
std::optional<RecordedRequest> lastRequest(const tools::standin::Server& server, int mod, int act)
{
    const auto all = server.requests();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->moduleId == mod && it->actId == act) return *it;
    return std::nullopt;
}

// A still tap on the middle of the part, through the engine's touches.
void tap(const engine::display::DisplayObject& part)
{
    e2e::ClientDriver::tapMiddle(part);
}

} // namespace

TEST(EndToEnd, FromFreshStorageThroughTheSignInToTheHomePageAndAFight)
{
    e2e::ClientWorld world(QZ_CONTENT_DIR);
    world.startServer();
    tools::standin::Server& server = world.server();
    e2e::ClientDriver driver(fs::path(QZ_CONTENT_DIR).parent_path() / "e2e");
    // Only the steps' pictures are drawn: the frames between them only play (the fight's 2,500).
    driver.drawOnlyPictures(true);
    auto said = [&](const char* state) { return driver.traced("[VersionPage] " + std::string(state)); };
    const auto main = [] { return qz::API::main(); };

    base::Value serverList;
    std::vector<e2e::Step> steps;
    steps.push_back({"start-up",
                     {},
                     [&] { return said(VersionPage::TEXT_START); },
                     [&] {
                         ASSERT_TRUE(main());
                         EXPECT_TRUE(main()->welcomeSprite());
                         EXPECT_FALSE(main()->gameSprite());
                     },
                     300});
    steps.push_back({"unpacking",
                     {},
                     [&] { return said(VersionPage::TEXT_CHECKING); },
                     [&] {
                         EXPECT_TRUE(said(VersionPage::TEXT_COPYING));
                         EXPECT_TRUE(said(VersionPage::TEXT_UNPACKING));
                         EXPECT_TRUE(fs::exists(world.storageDir() / "quillframe" / "QZMainContent.pak"));
                     },
                     1800});
    steps.push_back({"update",
                     {},
                     [&] { return said(VersionPage::TEXT_UNZIPPING); },
                     [&] { EXPECT_FALSE(server.requestsTo("/static/version.json").empty()); },
                     1800});
    // The game configuration is asked for as the data centre starts, and the device token is
    // posted at start-up: both before the sign-in, both answered (their ends are traced).
    steps.push_back({"login-page",
                     {},
                     [&] {
                         return ClientRun::shows("00") && driver.traced("DataCenter: the game configuration arrived") &&
                                driver.traced("push/push.php: the device token was posted");
                     },
                     [&] {
                         EXPECT_TRUE(main()->welcomeSprite()) << "the welcome screen stays under the game";
                         EXPECT_TRUE(main()->gameSprite());
                         // The update is in place: the local version file is the server's (it is
                         // replaced last).
                         std::string published =
                             fileText(fs::path(QZ_CONTENT_DIR) / "standin" / "static" / "version.json");
                         for (std::size_t at; (at = published.find("${BASE}")) != std::string::npos;)
                             published.replace(at, 7, server.baseUrl());
                         const std::string local = fileText(world.storageDir() / "version.json");
                         ASSERT_FALSE(local.empty());
                         EXPECT_EQ(*base::Json::stringify(base::Json::parse(local)),
                                   *base::Json::stringify(base::Json::parse(published)));
                     },
                     1800});
    // The channel's sign-in: its view answers "loginCallBack" with the channel's token, which the
    // start screen posts (an empty text and the token) to the account service. The advert comes
    // first, closed as the player would, with its close button. The account name is the one
    // remembered on the device. Then the list's button of server 1, tapped: the server's values into
    // Constants, then enter the game and record the server as the last one.
    e2e::SignIn road;
    road.account = kAccount;
    road.channelToken = kChannelToken;
    bool advertSeen = false;
    road.advertShown = [&](const qz::ui::displays::ADPopWindow& advert) {
        advertSeen = true;
        EXPECT_EQ(advert.image().substr(0, advert.image().find("?v=")), server.baseUrl() + "static/standin/advert.png");
    };
    road.serverListShown = [&] {
        EXPECT_TRUE(advertSeen);
        const auto panel = loginPage()->channelPanel();
        serverList = panel->channelData();
        EXPECT_EQ(serverList["servers"]["1"]["name"].toString(), "本地一服");
        EXPECT_FALSE(loginPage()->loginBtn()) << "no form on the channel's flag";
    };
    road.entered = [&] { return asked(server, 2, 2) && !main()->welcomeSprite(); };
    road.enteredChecks = [] { EXPECT_EQ(qz::common::Constants::Config_Channel, 1); };
    for (auto& step : e2e::channelSignIn(std::move(road))) steps.push_back(std::move(step));
    steps.push_back({"home",
                     {},
                     [&] {
                         const auto& data = handle().data();
                         return ClientRun::shows("01") && handle().ui()->barsShown() && data && data->player &&
                                !data->getDataByType("playerData").isUndefined() &&
                                !data->getDataByType("teamRes").isUndefined() && asked(server, 3, 3) &&
                                asked(server, 3, 6) && asked(server, 7, 1);
                     },
                     [&] {
                         EXPECT_EQ(handle().data()->player->name.value_or(""), "林风");
                         EXPECT_EQ(handle().data()->player->level, 40);
                         using qz::net::data::player::TeamRes;
                         const auto team = handle().data()->getDataByType("teamRes").asObject<TeamRes>();
                         ASSERT_TRUE(team);
                         const base::Value members = team->toValue()["team"]["members"];
                         ASSERT_EQ(members.length(), 3u);
                         EXPECT_EQ(members[0]["role"]["role_id"].toInt(), 1001);
                         EXPECT_EQ(members[1]["skills"].length(), 4u) << "the fourth slot held";
                         EXPECT_EQ(members[2]["spirits"].length(), 8u) << "every ninja-way position held";
                     },
                     900});
    // A purchase by taps: the store's item tab, the first row's buy button (the heal potion at 10
    // gold) and the pop-up's buy button. The stand-in's answer costs the price, and the top bar
    // shows the gold less it.
    // The announcement board that entering the game opened is closed first with its close button,
    // as the player would.
    const void* boardTapped = nullptr;
    const auto boardClosed = [&] {
        using qz::ui::common::QZPopUpManager;
        using qz::ui::displays::notice::GongGaoPopWindow;
        const auto board = std::dynamic_pointer_cast<GongGaoPopWindow>(
            QZPopUpManager::getPopUpByClassName(QZPopUpManager::PopUpClass::of<GongGaoPopWindow>()));
        if (!board) return true;
        if (boardTapped != board.get() && board->closeButton() && board->closeButton()->stage()) {
            boardTapped = board.get();
            tap(*board->closeButton());
        }
        return false;
    };
    steps.push_back({"store",
                     [] { handle().ui()->swapPage("06"); },
                     [&] { return boardClosed() && ClientRun::shows("06") && storePage() && storePage()->tabBg(); },
                     {},
                     600});
    steps.push_back({"store-items", [] { tap(*storePage()->tabBg()->btns().at(1)); },
                     [] { return storeRow(0) && storeRow(0)->btn() && storeRow(0)->btn()->stage(); },
                     [] {
                         EXPECT_EQ(storeRow(0)->data()["itemData"]["itemid"].toInt(), 24000001);
                         EXPECT_EQ(handle().data()->player->yuanbao, 500);
                         EXPECT_EQ(goldShown(*storeRow(0)->btn()), "500");
                     },
                     600});
    steps.push_back({"buy-pop",
                     [] { tap(*storeRow(0)->btn()); },
                     [] { return buyPop() && buyPop()->buyButton() && buyPop()->buyButton()->stage(); },
                     {},
                     600});
    // The step ends once the stand-in's answer is in (the request answered, its result shown, the
    // top bar following the gold the answer left); a purchase the stand-in did not charge fails
    // at once, naming the counters, instead of waiting out the step.
    const auto gold = [] { return handle().data()->player->yuanbao; };
    steps.push_back({"bought", [] { tap(*buyPop()->buyButton()); },
                     [&] {
                         return lastRequest(server, 17, 3) && storePage() && boughtPop() && boughtPop()->goonButton() &&
                                boughtPop()->goonButton()->stage() &&
                                (gold() == 500 || goldShown(*storePage()) == std::to_string(gold()));
                     },
                     [&] {
                         const auto bought = lastRequest(server, 17, 3);
                         EXPECT_EQ(bought->data.get("sn").toInt(), 1);
                         EXPECT_EQ(bought->data.get("count").toInt(), 1);
                         EXPECT_EQ(gold(), 490)
                             << "the player's gold after the purchase of 10 from 500 (the stand-in's "
                                "answer sets it); the top bar shows "
                             << goldShown(*storePage());
                         EXPECT_EQ(goldShown(*storePage()), "490") << "the top bar's gold; the player's is " << gold();
                         const std::string said = boughtPop()->text()->text();
                         EXPECT_NE(said.find("回血药"), std::string::npos) << said;
                     },
                     600});
    // The result closed by its "go on buying" button.
    steps.push_back({"bought-closed", [&] { tap(*boughtPop()->goonButton()); }, [&] { return !boughtPop(); }, {}, 600});
    // A pack opened by its row's button on the bag's first group: the new-player pack, 4 of them
    // first; the stand-in's answer takes one, and the row shows 3.
    steps.push_back(
        {"bag", [] { handle().ui()->swapPage("0105"); },
         [] { return ClientRun::shows("0105") && bagRow(0) && bagRow(0)->btn() && bagRow(0)->btn()->stage(); },
         [] {
             EXPECT_EQ(bagRow(0)->item()->itemid, 23000001);
             EXPECT_EQ(bagRow(0)->tfNum()->text(), "数量：4");
         },
         600});
    steps.push_back({"pack-opened", [] { tap(*bagRow(0)->btn()); },
                     [&] { return lastRequest(server, 7, 2) && bagRow(0) && bagRow(0)->tfNum()->text() == "数量：3"; },
                     [&] {
                         EXPECT_EQ(lastRequest(server, 7, 2)->data.get("itemid").toInt(), 23000001);
                         EXPECT_EQ(handle().data()->player->yinbi, 25000) << "the pack's 5000 silver";
                     },
                     600});
    using qz::ui::displays::bag::LiBaoInfoWindow;
    const auto contents = [] {
        for (const auto& shown : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<LiBaoInfoWindow>(shown)) return window;
        return std::shared_ptr<LiBaoInfoWindow>();
    };
    steps.push_back({"contents-closed",
                     [&] {
                         ASSERT_TRUE(contents());
                         tap(*contents()->okButton());
                     },
                     [&] { return !contents(); },
                     {},
                     600});

    // The arena "05" on the stand-in's panel (13/1).
    steps.push_back({"arena", [] { handle().ui()->swapPage("05"); },
                     [&] {
                         const auto ranking = arenaRanking();
                         return ClientRun::shows("05") && ranking && ranking->list() &&
                                ranking->list()->dataProvider() && ranking->list()->dataProvider()->length() > 0;
                     },
                     [&] {
                         EXPECT_EQ(arenaRanking()->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：8");
                         EXPECT_TRUE(asked(server, 13, 1));
                     },
                     600});
    // The challenge of the ranking's first target (player 10041 on server 1), scrolled into view and
    // tapped on its button; the stand-in's player has no will, with which the row would ask for a
    // cup instead.
    bool challenged = false;
    steps.push_back({"fight",
                     [] {
                         handle().data()->player->yuanqi = 1;
                         ASSERT_GE(arenaTargetIndex(), 0);
                         arenaRanking()->list()->scrollToDisplayIndex(arenaTargetIndex());
                     },
                     [&] {
                         if (!challenged) {
                             if (const auto button = arenaTargetButton()) {
                                 challenged = true;
                                 tap(*button);
                             }
                             return false;
                         }
                         const auto fight = fightPage();
                         return ClientRun::shows("07") && fight && fight->fightReport() && fight->isCreated();
                     },
                     [&] {
                         using qz::net::data::fight::FightReport;
                         const auto report = fightPage()->fightReport();
                         ASSERT_TRUE(report);
                         EXPECT_EQ(report, handle().data()->fightData->fightPeportData());
                         const base::Value shown = report->toValue();
                         EXPECT_EQ(shown["type"].toInt(), 2) << "the arena's kind";
                         EXPECT_EQ(shown["rounds"].length(), 3u);
                         const auto requests = server.requests();
                         const auto fought =
                             std::find_if(requests.begin(), requests.end(),
                                          [](const RecordedRequest& r) { return r.moduleId == 13 && r.actId == 3; });
                         ASSERT_NE(fought, requests.end());
                         EXPECT_EQ(fought->data.get("serverid").toInt(), 1);
                         EXPECT_EQ(fought->data.get("playerid").toInt(), 10041);
                         EXPECT_FALSE(asked(server, 13, 8)) << "no cup asked for";
                         // The fight against the opponent challenged, 鸣人, whose team the report
                         // names in every round.
                         for (const auto& round : shown["rounds"].elements())
                             EXPECT_EQ(round["team2"]["name"].toString(), "鸣人");
                     },
                     600});
    // The report played to its end on the fight page, unskipped: an arena win with the card flip
    // switch on goes back to the arena "05" under the card flip pop-up.
    steps.push_back({"fight-end",
                     [] {},
                     [] {
                         using qz::ui::common::QZPopUpManager;
                         return ClientRun::shows("05") &&
                                QZPopUpManager::getPopUpByClassName(
                                    QZPopUpManager::PopUpClass::of<qz::ui::displays::pop::CanJuanSuccessPopWindow2>());
                     },
                     {},
                     6000});
    // The card flip as a player meets it: the winner against the opponent challenged, a tap on the
    // first card deals, and its confirm closes the pop-up over the arena.
    steps.push_back(
        {"card-dealt",
         [] {
             ASSERT_TRUE(cardDeal()->nameLeft() && cardDeal()->nameRight());
             EXPECT_EQ(cardDeal()->nameLeft()->text(), "林风");
             EXPECT_EQ(cardDeal()->nameRight()->text(), "鸣人");
             tap(*cardDeal()->cells().at(0));
         },
         [] { return cardDeal() && cardDeal()->cells().at(0)->faceShown() && cardDeal()->okButton()->isEnabled(); },
         {},
         600});
    steps.push_back({"card-closed",
                     [] { tap(*cardDeal()->okButton()); },
                     [] { return !cardDeal() && ClientRun::shows("05"); },
                     {},
                     600});
    // The guild: its home from the stand-in's open reply, the join page, and back.
    const auto guildHome = [] {
        const auto page = guildPage();
        return ClientRun::shows("0506") && page && page->familyContent();
    };
    std::size_t openRequests = 0;
    steps.push_back({"guild", [] { handle().ui()->swapPage("0506"); }, guildHome,
                     [&] {
                         const auto& home = *guildPage()->familyContent();
                         EXPECT_EQ(home.familyNameTf()->text(), "木叶");
                         EXPECT_EQ(home.familyLevelTf()->text(), "3");
                         const std::string feed = home.familyDynamicInfo()->text();
                         EXPECT_EQ(std::count(feed.begin(), feed.end(), '\n'), 3) << feed;
                         openRequests = server.requests().size();
                     },
                     600});
    steps.push_back({"join", [] { handle().ui()->swapPage("0507"); },
                     [] {
                         const auto page = joinPage();
                         return ClientRun::shows("0507") && page && !page->cells().empty();
                     },
                     [] {
                         const auto& cells = joinPage()->cells();
                         ASSERT_EQ(cells.size(), 4u);
                         EXPECT_EQ(cells[0]->infoArr()[1]->text(), "砂隐");
                         EXPECT_EQ(cells[0]->shenQingStatsTf()->text(), "已申请");
                     },
                     300});
    steps.push_back(
        {"guild-again", [] { handle().ui()->swapPage("0506"); }, guildHome,
         [&] {
             const auto requests = server.requests();
             EXPECT_TRUE(std::any_of(requests.begin() + long(std::min(openRequests, requests.size())), requests.end(),
                                     [](const RecordedRequest& r) { return r.moduleId == 34 && r.actId == 1; }))
                 << "asked again on the way back";
         },
         600});

    // The gems: the piece as an equipment row's inlay button hands it over, the picker over the
    // stand-in's stone bag, the inlay and the stone bag asked for again.
    std::size_t inlayFrom = 0;
    steps.push_back({"gems",
                     [] {
                         qz::ui::ScreenHandOvers::apply(
                             "selectEquip.xiangQian",
                             base::Json::parse(R"({"equip_id": 22000301, "name": "青锋剑", "apt": 2, "uid": "eq-1",
                                                   "level": 12, "attr": 120, "attrType": "attack+", "teamMember": 0,
                                                   "stones": [101, 0, 0]})"));
                         handle().ui()->swapPage("0517");
                     },
                     [&] { return ClientRun::shows("0517") && gemRow(1) && asked(server, 5, 11); },
                     [] { EXPECT_EQ(gemRow(1)->data().get("itemid").toInt(), 0); }, 600});
    steps.push_back({"gem-picker", [] { tap(*gemRow(1)->button()); },
                     [] {
                         return gemPicker() && gemPicker()->list() && gemPicker()->list()->dataProvider() &&
                                gemPicker()->list()->dataProvider()->length() > 0 &&
                                gemPicker()->list()->getRenderByIndex(0);
                     },
                     [&] { inlayFrom = server.requests().size(); }, 600});
    steps.push_back({"gem-picked",
                     [] { tap(*gemPicker()->list()->getRenderByIndex(0)); },
                     [] { return gemPicker() && gemPicker()->list()->selectedIndex() == 0; },
                     {},
                     600});
    steps.push_back({"gem-inlaid", [] { tap(*gemPicker()->okButton()); },
                     [] { return gemRow(1) && gemRow(1)->data().get("itemid").toInt() == 27010001; },
                     [&] {
                         const auto requests = server.requests();
                         const auto from = requests.begin() + long(std::min(inlayFrom, requests.size()));
                         const auto inlay = std::find_if(from, requests.end(), [](const RecordedRequest& r) {
                             return r.moduleId == 5 && r.actId == 13;
                         });
                         ASSERT_NE(inlay, requests.end());
                         EXPECT_TRUE(std::any_of(inlay, requests.end(), [](const RecordedRequest& r) {
                             return r.moduleId == 5 && r.actId == 11;
                         })) << "the stone bag asked for after the inlay";
                     },
                     600});

    // The merge: the merge tab over the stand-in's bag, two pluses and confirm for the six gems
    // 27010001; the stand-in's merge reply closes the pop-up, and the bag is asked for again.
    std::size_t mergeFrom = 0;
    steps.push_back({"gem-merge-tab",
                     [&] {
                         mergeFrom = server.requests().size();
                         tap(*gemPage()->titlePanel()->btns().at(1));
                     },
                     [] { return mergeRow(0) && mergeRow(0)->button(); },
                     [] { EXPECT_EQ(mergeRow(0)->data().get("itemid").toInt(), 27010001); }, 600});
    steps.push_back({"gem-merge-pop",
                     [] { tap(*mergeRow(0)->button()); },
                     [] { return mergePop() && mergePop()->plusButton(); },
                     {},
                     600});
    // Two taps on the plus, a step each: the touches of a tap are taken over the frames after it.
    for (int i = 1; i <= 2; ++i) {
        const auto before = std::make_shared<int>(0);
        steps.push_back({"gem-plus-" + std::to_string(i),
                         [before] {
                             *before = mergePop()->count();
                             tap(*mergePop()->plusButton());
                         },
                         [before] { return mergePop() && mergePop()->count() > *before; },
                         [i] {
                             if (i == 2) {
                                 EXPECT_EQ(mergePop()->count(), 6);
                             }
                         },
                         600});
    }
    steps.push_back({"gem-merged", [] { tap(*mergePop()->okButton()); },
                     [&] {
                         // Closed by the reply, and the bag asked for after the merge.
                         const auto requests = server.requests();
                         const auto from = requests.begin() + long(std::min(mergeFrom, requests.size()));
                         const auto merge = std::find_if(from, requests.end(), [](const RecordedRequest& r) {
                             return r.moduleId == 5 && r.actId == 12;
                         });
                         return !mergePop() && merge != requests.end() &&
                                std::any_of(merge, requests.end(),
                                            [](const RecordedRequest& r) { return r.moduleId == 5 && r.actId == 11; });
                     },
                     [] { EXPECT_TRUE(mergeRow(0)); }, 600});

    // A recharge by taps, long after the start screen went with the sign-in: the store's pay
    // button opens the recharge pop-up, the tier of 98 yuan starts the channel's payment, whose
    // stand-in shows its sheet for the order, and the sheet's pay button pays. The channel's pay
    // callback asks the game server for the charge of that order (3/10), which the stand-in
    // credits: the tier's 980 gold and 110 more, and as much to the total recharged, VIP 4 at 1000.
    steps.push_back({"recharge-store", [] { handle().ui()->swapPage("06"); },
                     [] { return ClientRun::shows("06") && storePage() && storePage()->payBtn()->stage(); },
                     [] {
                         EXPECT_STREQ(storePage()->paySkin(), "first_pay") << "not recharged yet";
                         EXPECT_EQ(handle().data()->player->vip, 0);
                     },
                     600});
    steps.push_back({"recharge-pop", [] { tap(*storePage()->payBtn()); },
                     [] { return rechargeTier(98) && rechargeTier(98)->button()->stage(); },
                     [] {
                         EXPECT_EQ(rechargePop()->descText()->text(),
                                   "充值额度越高，越实惠！\n您是VIP0再充10元宝可享受VIP1特权");
                         EXPECT_EQ(rechargeHeadType(), "first") << "never recharged: the first recharge's rewards";
                         EXPECT_FALSE(rechargeHead()->button());
                     },
                     600});
    const auto goldBefore = std::make_shared<std::int32_t>(0);
    steps.push_back({"pay-sheet",
                     [goldBefore] {
                         *goldBefore = handle().data()->player->yuanbao;
                         tap(*rechargeTier(98)->button());
                     },
                     [] {
                         const auto sheet = qz::ChannelPaySheet::shown();
                         return sheet && sheet->payButton() && sheet->payButton()->stage();
                     },
                     [] {
                         const auto sheet = qz::ChannelPaySheet::shown();
                         EXPECT_EQ(sheet->amountText()->text(), "金额：98元");
                         EXPECT_EQ(sheet->orderText()->text(), "订单号：standin-order-1");
                     },
                     600});
    constexpr const char* kRecharged = "充值成功，若到账延迟，您多体谅噢~";
    steps.push_back(
        {"paid", [] { tap(*qz::ChannelPaySheet::shown()->payButton()); },
         [&, goldBefore] {
             return lastRequest(server, 3, 10) && storePage() && !qz::ChannelPaySheet::shown() &&
                    handle().data()->player->yuanbao != *goldBefore &&
                    goldShown(*storePage()) == std::to_string(handle().data()->player->yuanbao) &&
                    noticeShown(*storePage(), kRecharged) && rechargeHeadType() == "getyuanbao" &&
                    rechargeHead()->button() && rechargeHead()->button()->stage();
         },
         [&, goldBefore] {
             const auto charge = lastRequest(server, 3, 10);
             EXPECT_EQ(charge->data.get("cooOrderSerial").toString(), "standin-order-1") << "the order just paid";
             const auto& player = *handle().data()->player;
             EXPECT_EQ(player.yuanbao, *goldBefore + 1090);
             EXPECT_EQ(player.vip, 4);
             EXPECT_EQ(player.yuanbao_charge, 1090);
             EXPECT_EQ(player.vip_levelup_need, 910);
             ASSERT_TRUE(rechargePop());
             EXPECT_EQ(rechargePop()->descText()->text(), "充值额度越高，越实惠！\n您是VIP4再充910元宝可享受VIP5特权");
             EXPECT_STREQ(storePage()->paySkin(), "qz_ui_btn_store_payskin") << "recharged";
         },
         600});
    // The first recharge's gold doubled: the first-recharge row's claim (3/12) gives the tier's 980
    // gold once more, 2 x 980 + 110 = 2070 for the 98 yuan, as the upsell promises; its window
    // shows the gold as the pack's contents window showed the pack's.
    steps.push_back({"first-claimed", [] { tap(*rechargeHead()->button()); },
                     [&, goldBefore] {
                         return lastRequest(server, 3, 12) && contents() && storePage() &&
                                handle().data()->player->yuanbao == *goldBefore + 2070 &&
                                goldShown(*storePage()) == std::to_string(*goldBefore + 2070) &&
                                rechargeHeadType() == "getlibao";
                     },
                     [&] {
                         const base::Value items = contents()->items();
                         ASSERT_EQ(items.length(), 1u);
                         const auto gold = items[std::size_t(0)].asObject<qz::net::data::player::ItemData>();
                         ASSERT_TRUE(gold);
                         EXPECT_EQ(gold->itemid, -1) << "gold";
                         EXPECT_EQ(gold->quantity, 980);
                         EXPECT_EQ(handle().data()->player->yuanbao_charge, 1090) << "the doubling is no recharge";
                     },
                     600});
    // Recharged, the player is offered no upsell: a tier below the largest goes straight to the
    // channel's payment.
    steps.push_back({"claim-closed",
                     [&] { tap(*contents()->okButton()); },
                     [&] { return !contents() && rechargeTier(30) && rechargeTier(30)->button()->stage(); },
                     {},
                     600});
    steps.push_back(
        {"second-sheet", [] { tap(*rechargeTier(30)->button()); },
         [] {
             const auto sheet = qz::ChannelPaySheet::shown();
             return sheet && sheet->cancelButton() && sheet->cancelButton()->stage();
         },
         [] {
             EXPECT_EQ(qz::ChannelPaySheet::shown()->amountText()->text(), "金额：30元");
             for (const auto& shown : kit::core::PopUpManager::popUps())
                 EXPECT_FALSE(std::dynamic_pointer_cast<qz::ui::displays::pop::FirstChongZhiMoreWindow>(shown))
                     << "no upsell once recharged";
         },
         600});
    steps.push_back({"second-cancelled", [] { tap(*qz::ChannelPaySheet::shown()->cancelButton()); },
                     [] { return !qz::ChannelPaySheet::shown() && rechargePop(); },
                     [] {
                         ASSERT_EQ(rechargeHeadType(), "getlibao");
                         std::vector<std::int32_t> ids;
                         rechargeHead()->data().get("items").forEachElement(
                             [&](const base::Value& item) { ids.push_back(item.get("itemid").toInt()); });
                         EXPECT_EQ(ids, (std::vector<std::int32_t>{-2, 25070001, 22000301}))
                             << "the silver and the pack's scrolls and piece";
                     },
                     600});
    // The first recharge's gift pack: its claim (3/13) puts the pack's items into the bag, and the
    // state pushed after it has both rewards claimed, so the pop-up's list starts with its tiers.
    const auto scrollsBefore = std::make_shared<std::int32_t>(0);
    const auto bagCount = [](std::int32_t itemid) { return handle().data()->bagData->getItemCount(itemid); };
    steps.push_back({"pack-claimed",
                     [bagCount, scrollsBefore] {
                         *scrollsBefore = bagCount(25070001);
                         tap(*rechargeHead()->button());
                     },
                     [&, bagCount, held = 0]() mutable {
                         const bool claimed = lastRequest(server, 3, 13) && rechargePop() &&
                                              rechargeHeadType().empty() && rechargeTier(98) &&
                                              rechargeTier(98)->button()->stage() && bagCount(22000301) == 1;
                         // The list rebuilt by the pushed state is drawn whole a frame after it is built.
                         held = claimed ? held + 1 : 0;
                         return held > 1;
                     },
                     [&, bagCount, scrollsBefore] {
                         const auto first =
                             listRow<qz::ui::displays::pop::ChongZhiPopElementRender>(rechargePop()->list(), 0);
                         EXPECT_EQ(first, rechargeTier(98)) << "the largest tier heads the list";
                         EXPECT_EQ(bagCount(25070001), *scrollsBefore + 100);
                         EXPECT_FALSE(contents()) << "the pack's claim opens no window of its own";
                     },
                     600});

    e2e::resetPeakResident(); // the run's own peak, whatever ran before it in the program
    const e2e::Outcome run = driver.run(world, steps);
    const long peak = e2e::peakResidentKiB();
    if (run.err.find("no GPU context") != std::string::npos && !testing_render::gpuRequired())
        GTEST_SKIP() << "Skipped: " << run.err;
    ASSERT_EQ(run.stall, "") << run.out << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.ended.size(), steps.size());

    const e2e::StepEnd& home = run.ended[6];
    std::printf("e2e: peak resident memory %ld KiB; \"01\" complete after %ld frames, %.0f ms\n", peak, home.frame,
                home.ms);
    const e2e::StepEnd& fought = run.ended[16];
    const e2e::StepEnd& ended = run.ended[17];
    std::printf("e2e: the arena fight played to its ending in %ld frames, %.0f ms\n", ended.frame - fought.frame,
                ended.ms - fought.ms);

    // What the stand-in was asked, in order (requests on separate connections that no reply
    // orders may arrive either way, and are looked for apart).
    const std::vector<RecordedRequest> requests = server.requests();
    using e2e::cmd;
    using e2e::indexOf;
    using e2e::path;
    const long entrance = indexOf(requests, path("/cdn/entrance/1005.html"));
    const long version = indexOf(requests, path("/static/version.json"));
    const long auth = indexOf(requests, path("/account/auth.php"));
    const long list = indexOf(requests, path("/account/server_status2.php"));
    const long login = indexOf(requests, cmd(2, 2));
    const long player = indexOf(requests, cmd(3, 3));
    const long flags = indexOf(requests, cmd(3, 6));
    const long config = indexOf(requests, path("/static/GAMECONFIG.json"));
    EXPECT_GE(entrance, 0);
    EXPECT_LT(entrance, version);
    EXPECT_LT(version, auth);
    EXPECT_LT(config, auth);
    EXPECT_GE(config, 0);
    EXPECT_LT(auth, list);
    EXPECT_LT(list, login);
    EXPECT_LT(login, player);
    EXPECT_LT(login, flags);
    EXPECT_EQ(server.requestsTo("/static/GAMECONFIG.json").size(), 1u);
    for (const char* also : {"/account/recent_login.php", "/push/push.php"})
        EXPECT_GE(indexOf(requests, path(also)), 0) << also;
    EXPECT_GT(indexOf(requests, cmd(7, 1)), login) << "the bag, asked for after the team";
    // The rebate activity is asked for once the line-up has loaded, without its description.
    const long rebate = indexOf(requests, cmd(28, 1));
    EXPECT_GT(rebate, login);
    if (rebate >= 0) {
        EXPECT_EQ(requests[std::size_t(rebate)].data.get("isQueryResource"), base::Value(false));
    }
    // The announcements after the server list, the client notices on entering the game.
    EXPECT_GT(indexOf(requests, path("/account/gonggao.php")), list);
    EXPECT_GT(indexOf(requests, path("/static/notice.json")), auth);

    const RecordedRequest& signIn = requests[std::size_t(auth)];
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.formFields, (tools::standin::Fields{{"param1", ""}, {"param2", kChannelToken}}));
    const RecordedRequest& enter = requests[std::size_t(login)];
    EXPECT_EQ(enter.data["server_id"].toInt(), 1);
    EXPECT_EQ(enter.data["session"].toString(), "standin-session-1");
    EXPECT_EQ(enter.data["account"].toString(), kAccount);
    const RecordedRequest recent = server.requestsTo("/account/recent_login.php").front();
    EXPECT_EQ(recent.formFields, (tools::standin::Fields{{"openid", "standin-session-1"}, {"server_id", "1"}}));

    // Every request's module and action shows in the client's trace and the stand-in's log; no
    // secret shows in either.
    const std::vector<std::string> log = world.serverLog();
    auto holds = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    for (const RecordedRequest& r : requests) {
        if (r.moduleId < 0) continue;
        const std::string m = std::to_string(r.moduleId), a = std::to_string(r.actId);
        EXPECT_TRUE(holds(run.trace, "sendRequest_" + m + "_" + a + ": ")) << m << "/" << a;
        EXPECT_TRUE(holds(log, "module " + m + " action " + a + " ->")) << m << "/" << a;
    }
    EXPECT_EQ(e2e::secretsShown(run, log, {std::begin(kSecrets), std::end(kSecrets)}), std::vector<std::string>{});
    world.stopServer();
}
