#include "qz/ui/ScreenOpener.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <algorithm>

namespace qz::ui {

namespace {

// Each value handed to the opened screens that declared its key, as the game handle delivers to the
// screens bound to it; a key none of them declared goes to every one of them (a screen may take
// any key, as the fight page takes its report under ""), and those that do not take it trace it.
void hand(const std::vector<engine::display::DisplayObject*>& screens, const ScreenData& data)
{
    for (const auto& [key, value] : data.keys) {
        std::vector<game::handlers::DataScreen*> declared, others;
        for (auto* screen : screens) {
            auto* target = dynamic_cast<game::handlers::DataScreen*>(screen);
            if (!target) continue;
            const auto* control = dynamic_cast<const components::QZKitControl*>(screen);
            (control && control->takesData(key) ? declared : others).push_back(target);
        }
        for (auto* target : declared.empty() ? others : declared) target->setData(key, value);
    }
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

bool declaredCode(std::string_view name)
{
    return std::find(data::QzUiType::all.begin(), data::QzUiType::all.end(), name) != data::QzUiType::all.end();
}

// The text of the newest system notice on the stage added after the first `before` children.
std::string noticeSince(std::int32_t before)
{
    const auto stage = kit::core::CurrentEngine::stage();
    for (std::int32_t i = stage ? stage->numChildren() - 1 : -1; i >= before; --i) {
        const auto notice = std::dynamic_pointer_cast<displays::title::SystemNoticeView>(stage->getChildAt(i));
        if (notice && notice->text()) return notice->text()->text();
    }
    return {};
}

} // namespace

ScreenData ScreenData::fromJson(const base::Value& json)
{
    ScreenData data;
    if (json.isUndefined()) return data;
    if (json.isArray()) {
        data.args = json;
        return data;
    }
    if (!json.isObject()) {
        data.keys.emplace_back("", json);
        return data;
    }
    for (const auto& [name, value] : json.entries()) {
        if (name == "handOver") {
            if (!value.isObject()) throw base::Error("\"handOver\" is an object of hand-over names and values");
            for (auto& handOver : value.entries()) data.handOvers.push_back(std::move(handOver));
        } else if (name == "args") {
            if (!value.isArray()) throw base::Error("\"args\" is an array of constructor arguments");
            data.args = value;
        } else {
            data.keys.emplace_back(name, value);
        }
    }
    return data;
}

ScreenOpener::Opened ScreenOpener::open(GameUI& root, std::string_view name, const ScreenData& data)
{
    const auto centre = game::handlers::GameHandle::getInstance().data();
    if (centre && !centre->player) {
        auto player = base::make<net::data::player::PlayerData>();
        player->level = FIXTURE_LEVEL;
        centre->player = std::move(player);
    }
    Opened opened;
    opened.code = root.registry().find(name) ? std::string(name) : codeOfClass(root, name);
    const auto screenClass = opened.code.empty() ? game::handlers::ScreenDirectory::getInstance().find(name) : nullptr;
    if (opened.code.empty() && !screenClass) {
        if (declaredCode(name)) {
            throw base::Error("page code " + std::string(name) + " is declared but no page is registered under it");
        }
        throw base::Error("no page code or screen class is named " + std::string(name));
    }
    for (const auto& [handOver, value] : data.handOvers) ScreenHandOvers::apply(handOver, value);
    if (centre) {
        for (const auto& [key, value] : data.keys) {
            if (!key.empty()) centre->saveClintData(key, value);
        }
    }
    if (!opened.code.empty()) {
        const auto stage = kit::core::CurrentEngine::stage();
        const std::int32_t before = stage ? stage->numChildren() : 0;
        root.swapPage(opened.code);
        if (root.nowPageIndex() != opened.code) {
            opened.refused = true;
            opened.notice = noticeSince(before);
            return opened;
        }
        const auto& board = *root.pageBoard();
        std::vector<engine::display::DisplayObject*> pages;
        for (std::int32_t i = 0; i < board.numChildren(); ++i) {
            const auto page = board.pageAt(i);
            if (page && page->pageType == opened.code) pages.push_back(page.get());
        }
        hand(pages, data);
        return opened;
    }
    opened.popUp = data::Screens::make(name, data.args);
    if (!opened.popUp) throw base::Error("the screen class " + std::string(name) + " made nothing");
    hand({opened.popUp.get()}, data);
    common::QZPopUpManager::addPopUp(opened.popUp, true);
    // The pop-up frame hides the busy indicator the pop-up manager shows at the end of its build;
    // the openers of every other screen shown as a pop-up hide it themselves.
    if (!dynamic_cast<const components::QZPopupWindow*>(opened.popUp.get())) common::Loading::hideLoading();
    return opened;
}

} // namespace qz::ui
