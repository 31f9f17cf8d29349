// The campaign page "03" and its stage cells handed any JSON. The page stands on the stage for the
// whole run over the real data managers, the content's "ui_war" atlas and its tables. Each input is
// stored and delivered as "ChapterData" (read as the campaign record where it reads as one), every
// chapter of the strip is built from it and the cells refreshed; then the JSON as list entries
// (each element of an array, else the JSON itself) goes to a lone cell: set, expanded, its
// quick-battle state and clock shown, tapped, collapsed, set again. Nothing may crash or throw,
// and no cell's clock outlives its cell.
// Seeds (fuzz/seeds/campaign_page): the stand-in's campaign, entries of every kind, odd shapes.
#include "ContentAtlas.h"
#include "RecordingStage.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/ValidationQueue.h"
#include "kit/data/ListCollection.h"
#include "platform/Loop.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"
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

using qz::ui::displays::war::WarListCell;
using qz::ui::displays::war::WarPage;

struct Kit : fuzzsupport::RecordingStage {
    std::shared_ptr<engine::display::Sprite> game;
    std::shared_ptr<WarPage> page;

    Kit() : RecordingStage("campaign")
    {
        const auto root = storage / "quillframe";
        fuzzsupport::putContentAtlas(root, fuzzsupport::contentSources() / "atlases" / "ui_war");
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
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 40;
        handle.data()->player->vip = 6;
        handle.data()->player->tili = 30;
        page = std::dynamic_pointer_cast<WarPage>(qz::ui::data::Screens::make("WarPage"));
        if (!page) std::abort();
        handle.ui()->stageView()->addChild(page);
        for (int i = 0; i < 4; ++i) frame();
        if (!page->stageList()) std::abort(); // built
    }

    void frame()
    {
        for (int turn = 0; turn < 4; ++turn) platform::Loop::instance().runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        clock->advance(100);
    }
};

Kit& campaignKit()
{
    static Kit* made = new Kit; // kept for the run
    return *made;
}

void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
{
    if (button) button->dispatchEventWith(engine::events::Event::TRIGGERED);
}

} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return fuzzsupport::kTextEngineLeaks;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    campaignKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kit& kit = campaignKit();
    base::Value json;
    try {
        json = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    const auto timers = qz::common::TimerManager::getInstance().registrations().size();

    // The campaign: stored as the quest module stores it, delivered, every chapter built.
    const auto state = qz::ui::components::listRender::recordOf<qz::net::data::player::QuestData>(json);
    handle.data()->saveClintData("ChapterData", state ? base::Value(state) : json);
    kit.page->setData("ChapterData", json);
    const auto chapters = kit.page->chapterList()->dataProvider();
    const std::int32_t count = chapters ? std::int32_t(chapters->length()) : 0;
    for (std::int32_t i = 0; i < count && i < 4; ++i) {
        kit.page->chapterList()->setSelectedIndex(i);
        for (const auto& cell : kit.page->cells()) cell->setIsSelected(true);
        kit.page->updateAllCell();
        kit.frame();
    }

    // Entries into a lone cell of the list.
    {
        auto cell = base::make<WarListCell>();
        cell->setOwner(kit.page->stageList());
        kit.page->stageList()->addChild(cell);
        const auto enter = [&](const base::Value& entry) {
            cell->setData(entry);
            cell->setIsSelected(true);
            cell->updateSuZhan(entry.isObject() ? qz::ui::components::listRender::integer(entry, "cd") : 0, "3");
            kit.frame();
            press(cell->suzhanButton());
            press(cell->killCdButton());
            cell->refreshQuestTime();
            cell->setIsSelected(false);
            cell->setData(entry);
        };
        if (json.isArray()) {
            for (const auto& entry : json.elements()) enter(entry);
        } else {
            enter(json);
        }
        kit.page->stageList()->removeChild(cell, true);
    }
    kit::core::PopUpManager::reset();
    for (const auto& cell : kit.page->cells()) cell->setIsSelected(false);
    kit.frame();
    if (qz::common::TimerManager::getInstance().registrations().size() > timers) std::abort();
    return 0;
}
