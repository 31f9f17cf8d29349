#include "qz/ui/ScreenOpener.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"

namespace qz::ui {

namespace {

void hand(engine::display::DisplayObject& screen, const base::Value& data)
{
    if (data.isUndefined()) return;
    if (auto* target = dynamic_cast<game::handlers::DataScreen*>(&screen)) target->setData("", data);
}

// The first code whose registrations list the class named `name`, or "".
std::string codeOfClass(const GameUI& root, std::string_view name)
{
    const data::UiTypeRegistry& registry = root.registry();
    for (const std::string& code : registry.codes()) {
        for (const data::UiTypeData& d : *registry.find(code)) {
            if (d.cla.name() == name) return code;
        }
    }
    return {};
}

} // namespace

ScreenOpener::Opened ScreenOpener::open(GameUI& root, std::string_view name, const base::Value& data)
{
    if (const auto centre = game::handlers::GameHandle::getInstance().data(); centre && !centre->player) {
        auto player = base::make<net::data::player::PlayerData>();
        player->level = FIXTURE_LEVEL;
        centre->player = std::move(player);
    }
    Opened opened;
    opened.code = root.registry().find(name) ? std::string(name) : codeOfClass(root, name);
    if (!opened.code.empty()) {
        root.swapPage(opened.code);
        const auto& board = *root.pageBoard();
        for (std::int32_t i = 0; i < board.numChildren(); ++i) {
            const auto page = board.pageAt(i);
            if (page && page->pageType == opened.code) hand(*page, data);
        }
        return opened;
    }
    const auto screenClass = game::handlers::ScreenDirectory::getInstance().find(name);
    opened.popUp = screenClass ? screenClass.newInstance() : nullptr;
    if (!opened.popUp) throw base::Error("no page code or screen class is named " + std::string(name));
    hand(*opened.popUp, data);
    common::QZPopUpManager::addPopUp(opened.popUp, true);
    return opened;
}

} // namespace qz::ui
