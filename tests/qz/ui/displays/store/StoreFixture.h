#pragma once
// The store page and its views over the real data managers and the recorded interface link: the
// page's atlases of the content build, small store tables (items with and without a discount, a
// gem, VIP gift packs of levels 1 to 7), the stand-in's replies handed to the game client as they
// arrive, taps through a touch processor and the shared timer on the manual clock.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/events/Event.h"
#include "kit/core/PopUpManager.h"
#include "platform/ManualClock.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/store/GetPartnerCell.h"
#include "qz/ui/displays/store/GetPartnerView.h"
#include "qz/ui/displays/store/StoreItemElement.h"
#include "qz/ui/displays/store/StoreItemView.h"
#include "qz/ui/displays/store/StorePage.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using qz::ui::displays::store::GetPartnerCell;
using qz::ui::displays::store::GetPartnerView;
using qz::ui::displays::store::StoreItemElement;
using qz::ui::displays::store::StoreItemView;
using qz::ui::displays::store::StorePage;

class StoreTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // The board above the bottom menu, as the interface root leaves it.
        qz::common::Constants::MainBoardHeight = int(qz::common::Constants::StageHeight - 100);
        for (const char* atlas : {StorePage::ATLAS, "ui_tab", "ui_buy_pop", "ui_chongzhi", "ui_icon"})
            putContentAtlas(tmp / "storage", atlas);
        icons = onStage("atlases", {"ui_icon"});
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<StorePage>();
        table("Role", R"({"sections": {"Role": {"10000001": {"name": "鸣人"}}}})");
        table("FuZhu", R"({"entries": {"24000001": {"info": {"name": "回血药", "desc": "恢复生命。"}},
                                        "24000002": {"info": {"name": "体力药", "desc": "恢复体力。"}}}})");
        table("Stone", R"({"sections": {"items": {"27000001": {"name": "红宝石", "desc": "镶嵌增加攻击。"}}}})");
        std::string packs, offers;
        for (int vip = 1; vip <= 7; ++vip) {
            const std::string id = std::to_string(23010000 + vip), n = std::to_string(vip);
            packs +=
                (vip > 1 ? "," : "") +
                ("\"" + id + "\": {\"info\": {\"name\": \"VIP" + n + "礼包\", \"reqVip\": " + n +
                 "}, \"spec\": {\"params\": " + "{\"items\": [{\"id\": 24000001, \"count\": 2}, {\"id\": 24000002, " +
                 "\"count\": 1}], \"money\": {\"point\": 50, \"cash\": 20}}}}");
            offers += (vip > 1 ? "," : "") +
                      ("\"" + std::to_string(vip - 1) + "\": {\"sn\": " + std::to_string(100 + vip) +
                       ", \"itemid\": " + id + ", \"onsale\": 1, \"origPrice\": " + std::to_string(100 * vip) + "}");
        }
        table("LiBao", "{\"entries\": {" + packs + "}}");
        table("CashItems", R"({"sections": {"daoju": {
            "0": {"sn": 1, "itemid": 24000001, "onsale": 1, "origPrice": 100, "discountPrice": 80},
            "1": {"sn": 2, "itemid": 24000002, "onsale": 1, "origPrice": 30},
            "2": {"sn": 3, "itemid": 27000001, "onsale": 1, "origPrice": 50, "discountPrice": ""}},
            "libao": {)" + offers +
                               "}}}");
        qz::common::SwitchConfig::values().openBaoShi = true;
        start();
        data()->player = base::make<qz::net::data::player::PlayerData>();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        if (processor) processor->dispose();
        processor.reset();
        qz::common::GameUIAtlases::inst().atlas_icon = nullptr;
        icons.reset();
        ManagerTest::TearDown();
    }

    // The stand-in's reply to (module, action), handed to the client as it would arrive.
    static void answer(int module, int action, const char* request = "{}")
    {
        namespace fs = std::filesystem;
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1, base::Json::parse(request));
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }

    // The store page on the board, built, its tab bar reported.
    std::shared_ptr<StorePage> openPage()
    {
        auto page = std::dynamic_pointer_cast<StorePage>(onBoard("StorePage"));
        EXPECT_NE(page, nullptr);
        build();
        return page;
    }
    void build()
    {
        for (int i = 0; i < 4; ++i) {
            settle();
            frame();
        }
    }
    void selectTab(StorePage& page, int index)
    {
        page.tabBg()->setSelectIndex(index);
        build();
    }
    // `seconds` of the shared 100 ms timer, each tick on time.
    void wait(double seconds)
    {
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A still tap on the middle of `target` as a player makes it: a frame passes first, and the
    // busy indicator of the requests sent goes as their replies would hide it (it takes every
    // touch, and no reply comes here unless the test answers).
    void tap(const engine::display::DisplayObject& target)
    {
        qz::ui::common::Loading::hideLoading();
        frame();
        const auto bounds = target.getBounds(stage.get());
        step("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        step("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // The lines of the ordered log since the mark that start with `prefix`.
    std::vector<std::string> lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    static std::size_t openPopUps() { return kit::core::PopUpManager::popUps().size(); }

    std::shared_ptr<engine::core::TouchProcessor> processor;
    std::shared_ptr<Probe> icons;
};

} // namespace ui_test
