#pragma once
// The secret shop page and its rows over the real data managers and the recorded interface link:
// the page's atlas of the content build, small tables naming every kind of offer, the player's
// gold, silver and items, the stand-in's shop replies handed to the game client as they arrive, and
// the shared timer ticked on the manual clock.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/events/Event.h"
#include "platform/ManualClock.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/secretshop/DarTorqDaoPage.h"
#include "qz/ui/displays/secretshop/DarTorqDaoRender.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <filesystem>

namespace ui_test {

using qz::net::data::mystery::MysteryData;
using qz::ui::displays::secretshop::DartorqdaoDataManager;
using qz::ui::displays::secretshop::DarTorqDaoPage;
using qz::ui::displays::secretshop::DarTorqDaoRender;

class SecretShopTest : public ManagerTest {
protected:
    static constexpr std::int32_t kScroll = 24000090;
    static constexpr std::int32_t kToken = 24000091;

    void SetUp() override
    {
        ManagerTest::SetUp();
        // The board above the bottom menu, as the interface root leaves it.
        qz::common::Constants::MainBoardHeight = int(qz::common::Constants::StageHeight - 100);
        putContentAtlas(tmp / "storage", DarTorqDaoPage::ATLAS);
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<DarTorqDaoPage>();
        table("Role", R"({"sections": {"Role": {"10000001": {"name": "鸣人"}}}})");
        table("FuZhu",
              R"({"entries": {"24000090": {"info": {"name": "封印卷轴"}}, "24000092": {"info": {"name": "许愿星"}}}})");
        table("ZhuangBei", R"({"entries": {"22000105": {"name": "苦无"}}})");
        table("Skill", R"({"entries": {"21010001": {"name": "螺旋丸"}}})");
        table("Stone", R"({"sections": {"items": {"27000001": {"name": "红宝石"}}}})");
        table("TuoBen", R"({"sections": {"tuoBen": {"28030001": {"name": "火遁拓本", "desc": "火遁之术的拓本。"}}}})");
        table("LiBao", R"({"entries": {
            "23000201": {"info": {"name": "新手礼包"}, "spec": {"params": {"items": [{"id": 24000092, "count": 2}], "money": {"point": 300}}}},
            "23000202": {"info": {"name": "空礼包"}, "spec": {"params": {"items": [{"id": 24000090, "count": 1}], "money": {"point": 0}}}},
            "23000203": {"info": {"name": "无参礼包"}},
            "23020001": {"info": {"name": "随机礼包"}}}})");
        start();
        data()->player = base::make<qz::net::data::player::PlayerData>();
    }

    static DartorqdaoDataManager& shop() { return *qz::ui::data::manager<DartorqdaoDataManager>(); }

    static std::shared_ptr<MysteryData> record(const std::string& json)
    {
        auto r = base::make<MysteryData>();
        EXPECT_TRUE(r->fromObject(base::Json::parse(json)));
        return r;
    }

    // The stand-in's reply to (17, action), handed to the client as it would arrive.
    static void answer(int action)
    {
        namespace fs = std::filesystem;
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(17, action, "127.0.0.1", 1, base::Json::parse("{}"));
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }

    // Holds `count` of the item (the bag's count of it).
    static void hold(std::int32_t itemId, std::int32_t count)
    {
        auto item = base::make<qz::net::data::player::ItemData>();
        item->itemid = itemId;
        item->quantity = count;
        data()->bagData->onItemUpdate(item);
    }

    // The page on the board, built (its atlas in).
    std::shared_ptr<DarTorqDaoPage> openPage()
    {
        auto page = std::dynamic_pointer_cast<DarTorqDaoPage>(onBoard("DarTorqDaoPage"));
        EXPECT_NE(page, nullptr);
        build();
        return page;
    }
    void build()
    {
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
        }
    }
    // `seconds` of the shared 100 ms timer, each tick on time.
    void wait(double seconds)
    {
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    // A row of its own on the stage, showing the offer (JSON) on the page's atlas.
    std::shared_ptr<DarTorqDaoRender> row(const std::string& offer, const std::shared_ptr<DarTorqDaoPage>& page)
    {
        auto r = base::make<DarTorqDaoRender>();
        stage->addChild(r);
        base::Value object = base::Json::parse(offer);
        object.set("atlas", base::Value(page ? page->atlas() : nullptr));
        object.set("poolid", page ? page->poolid() : 0);
        r->setData(object);
        return r;
    }
    // The lines of the recorded link since the mark that start with `prefix`.
    std::vector<std::string> lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
};

} // namespace ui_test
