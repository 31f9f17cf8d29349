#pragma once
// The new-player guide's flags under the game handle, as a player's would be stored: every step
// before `step` done and `step` still to do (the data centre's "UserData" config, the flags store
// and the guide manager told); `count` flags, 24 for the full sequence, 20 for the short one.
#include "base/Value.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <cstddef>
#include <string>

namespace ui_test {

inline void guideAt(std::size_t step, std::size_t count = 24)
{
    std::string flags;
    for (std::size_t i = 0; i < count; ++i) flags += std::string(i ? "," : "") + (i < step ? "1" : "0");
    qz::game::handlers::GameHandle::getInstance().data()->saveClintData(
        "UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", flags}})}}));
    qz::ui::displays::guide::GuideStore::current().setKeyValue("guideInfo", flags);
    qz::ui::displays::guide::GuideManager::getInstance().onUserData();
}

} // namespace ui_test
