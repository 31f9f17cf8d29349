#pragma once
// A screen as the game handle delivers data to it: whether it counts as shown, and the data hook.
// The interface's screen base control implements it; the handle calls it on the screens bound to a
// data key (GameHandle::registerUiWithData) that are shown when data arrives under that key.
//
// An object that implements it is also a display object (a page on the interface root's page
// board, or a single instance from GameHandle::getUiFromCache); the handle finds it as one and
// asks it for this interface.
#include "base/Value.h"

#include <string_view>

namespace qz::game::handlers {

class DataScreen {
public:
    virtual ~DataScreen() = default;

    // True while the screen counts as shown (set when it is added to the stage, cleared when it
    // leaves it).
    virtual bool inStage() const = 0;
    // Takes `data`, delivered under `key`; the data centre already holds it under that key.
    virtual void setData(std::string_view key, const base::Value& data) = 0;
};

} // namespace qz::game::handlers
