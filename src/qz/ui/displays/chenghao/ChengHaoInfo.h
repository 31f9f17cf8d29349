#pragma once
// The display record of one title: the "ChengJiu" row joined with the team's state of it (a
// ChengJiuInfo), as the title list panel, its information window and the upgrade notice show it.
// TeamDataManager::getChengHaoInfo builds the list's records; the upgrade notice builds its own.
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::ui::displays::chenghao {

class ChengHaoInfo : public base::Object {
public:
    std::int32_t id = 0;
    // The level the team holds; 0 when it does not hold the title.
    std::int32_t level = 0;
    base::Value desc = nullptr;
    bool available = false;
    // The team holds the title (a state exists).
    bool owen = false;
    base::Value iconName = nullptr;
    base::Value chenghaoName = nullptr;
    // The momentum text of the current level; the table's rate as text for a title not held.
    base::Value addRate = nullptr;
    std::int32_t lastLevel = 0;
    base::Value type = nullptr;
    std::int32_t baseId = 0;
    base::Value levelNeed = nullptr;
    double lastUpdateTime = base::NaN;
    // Remaining validity in milliseconds; the information window's countdown keeps it current.
    double left = base::NaN;
    base::Value isTimeLimit = nullptr;

    // The row's fields (name, icon, desc, needType, isTimeLimit, baseId, levelNeed), each a
    // missing one as "undefined" text, as rows convert.
    void takeRow(const base::Value& row);
    // The state's level, available, lastLevel, lastUpdateTime and left.
    void takeState(const base::Value& state);
};

using ChengHaoInfoPtr = std::shared_ptr<ChengHaoInfo>;

// The momentum a title gives at `level` for the rate text `rateText`: a rate below 1 is a fraction
// shown as a percentage ("15%" for 0.05 at 3); any other (or no number) is the plain product.
std::string momentumText(const base::Value& rateText, double level);

// The sub-texture that stands for a title: the two shared icons of the time-limited families
// (1002-1006 and 1007-1010) or the title's own.
std::string titleIcon(std::int32_t id, const base::Value& iconName);

// The record a list element holds; null for anything else.
ChengHaoInfoPtr infoOf(const base::Value& element);

} // namespace qz::ui::displays::chenghao
