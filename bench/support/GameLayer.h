#pragma once
// The game layer on a RecordingKit as the program starts it, for the benchmarks of screens that
// read the data managers: the content's `atlases` and every table in place, the screen measured
// 640 x 960 (the page area the whole screen), the screen classes registered (placeholders, the
// pop-up catalogue, the built screens), a recording interface shell, the real data managers, and
// the game handle started on a game root, with a player.
#include "tools/dattool/DatTableWriter.h"

#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "RecordingKit.h"

inline qz::game::handlers::GameHandle& startGameLayer(RecordingKit& kit, std::initializer_list<const char*> atlases)
{
    for (const char* name : atlases) kit.putContentAtlas(name);
    tools::dattool::DatTableWriter::buildFolder(std::filesystem::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                kit.contentRoot() / "dat");
    qz::common::Constants::StageWidth = 640;
    qz::common::Constants::StageHeight = 960;
    qz::common::Constants::MainBoardHeight = 960;
    qz::common::Constants::refreshRatioScreen();

    auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
    qz::ui::pages::PagePlaceholders::addTo(directory);
    qz::ui::displays::pop::PopWindows::addTo(directory);
    qz::ui::GameScreens::addTo(directory);
    qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
    qz::ui::data::DataManagers::install();
    auto game = base::make<engine::display::Sprite>();
    kit.stage->addChild(game);
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    handle.init(game, 0);
    handle.data()->player = base::make<qz::net::data::player::PlayerData>();
    return handle;
}
