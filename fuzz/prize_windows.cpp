// The daily sign-in window and the recharge rebate window handed any JSON through their data
// managers, over the real managers and the content's atlases and tables: the JSON as the sign-in
// state (3/15; an array stands for the day states) opens the window, every row's claim is tapped
// and the JSON as the claim's result (3/16) refreshes it; then the JSON as the rebate reply (28/1;
// a reply that does not read as one carries the JSON as its description and claim states) opens
// the rebate window, every tier's claim is tapped and the JSON as the claim reply (28/2) rebuilds
// it. Both windows are closed; nothing may crash or throw.
// Seeds (fuzz/seeds/prize_windows): the stand-in's state and rebate reply, nulls, wrong kinds.
#include "ContentAtlas.h"
#include "RecordingStage.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/Loop.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/qiandao/QianDaoListRender.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "tools/dattool/DatTableWriter.h"
#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/AtlasManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

namespace player = qz::net::data::player;
namespace cz = qz::net::data::huodong::cz;

struct Kit : fuzzsupport::RecordingStage {
    std::shared_ptr<engine::display::Sprite> game;

    Kit() : RecordingStage("prizes")
    {
        const auto root = storage / "quillframe";
        for (const char* name : {"ui_popupwindow", "ui_qiandao", "ui_xianshidajiang", "ui_bag", "ui_item_info"}) {
            fuzzsupport::putContentAtlas(root, fuzzsupport::contentSources() / "atlases" / name);
        }
        tools::dattool::DatTableWriter::buildFolder(fuzzsupport::contentSources() / "tables", root / "dat");
        qz::common::Services::reset();
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::MainBoardHeight = 960;
        qz::common::Constants::refreshRatioScreen();
        kit::core::CurrentEngine::use(stage, juggler);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::displays::pop::PopWindows::addTo(directory);
        qz::ui::GameScreens::addTo(directory);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<player::PlayerData>();
        handle.data()->player->level = 20;
    }

    void frame()
    {
        for (int turn = 0; turn < 4; ++turn) platform::Loop::instance().runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        clock->advance(100);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }
};

Kit& prizeKit()
{
    static Kit* made = new Kit; // kept for the run
    return *made;
}

// Every row of the list that exists, as R.
template <class R, class F>
void eachRow(const std::shared_ptr<qz::ui::components::QzList>& list, F&& f)
{
    if (!list) return;
    list->validate();
    for (std::int32_t i = 0; i < 64; ++i) {
        const auto row = std::dynamic_pointer_cast<R>(list->getRenderByIndex(i));
        if (!row) break;
        f(*row);
    }
}

// The JSON read as a record of R; else a record of R read from `fallback`.
template <class R>
std::shared_ptr<R> recordOf(const base::Value& json, const base::Value& fallback)
{
    auto record = base::make<R>();
    if (json.isObject() && record->fromObject(json)) return record;
    record = base::make<R>();
    return record->fromObject(fallback) ? record : nullptr;
}

void signIn(Kit& kit, const base::Value& json)
{
    auto* manager = qz::ui::data::manager<qz::ui::data::QianDaoManager>();
    if (!manager) std::abort();
    manager->onQianDaoResult(recordOf<player::DailyLoginRes>(json, base::Value::object({{"loginStat", json}})));
    kit.frames(6);
    const auto window = std::dynamic_pointer_cast<qz::ui::displays::qiandao::QianDaoPopWindow>(manager->pop());
    if (window) {
        eachRow<qz::ui::displays::qiandao::QianDaoListRender>(window->list(), [](auto& row) { row.onLingQu(nullptr); });
    }
    manager->onLoginGainRes(recordOf<player::LoginGainRes>(json, base::Value::object({{"day", 2}, {"status", 2}})));
    kit.frames(4);
    qz::ui::data::Screens::close(manager->pop());
    kit.frames(2);
}

void rebate(Kit& kit, const base::Value& json)
{
    auto* manager = qz::ui::data::manager<qz::ui::data::CzylDataManager>();
    if (!manager) std::abort();
    manager->setRes(recordOf<cz::CzHuodongQueryRes>(
        json, base::Value::object({{"huoDongId", 1}, {"resource", json}, {"resultGainInfo", json}})));
    manager->openCZYLWindow();
    kit.frames(6);
    if (const auto window =
            std::dynamic_pointer_cast<qz::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>(manager->pop())) {
        eachRow<qz::ui::displays::chongzhiyouli::ChongZhiYouLiListRender>(window->list(),
                                                                          [](auto& row) { row.onLingQu(nullptr); });
    }
    manager->receiveCZYLGainResult(recordOf<cz::CzHuodongGainRes>(json, base::Value::object({{"success", true}})));
    kit.frames(4);
    manager->removePop();
    kit.frames(2);
}

} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return fuzzsupport::kTextEngineLeaks;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    prizeKit();
    // The services (the busy indicator among them) go before the engine they reach at exit.
    std::atexit([] { qz::common::Services::reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kit& kit = prizeKit();
    base::Value json;
    try {
        json = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    signIn(kit, json);
    rebate(kit, json);
    kit::core::PopUpManager::reset();
    kit.frames(2);
    return 0;
}
