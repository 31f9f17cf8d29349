#pragma once
// The new-player guide's flags: one per step, "1" once the step is done, kept as one
// comma-separated text under "guideInfo" in the per-player flags store (GuideStore). The page
// cache keeps pages only once the guide is finished.
//
// So far the guide loads its flags and tells whether it is finished; the overlay and the steps come
// with the guide's screens.
//
// A service (qz/common/Services.h): GuideManager::getInstance().
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qz::ui::displays::guide {

class GuideManager : public base::Object {
public:
    // The steps of the full sequence; a new player starts with this many "0" flags.
    static constexpr std::size_t kSteps = 24;

    static GuideManager& getInstance();
    GuideManager();

    // The user data has arrived at login (`data` is not used). The first time, the flags are
    // loaded: from "guideInfo" of the "config" of the data centre's "UserData", or, when that is
    // missing or empty, kSteps zeros, which are saved at once. Later, the store's "guideInfo"
    // replaces them when it is not empty.
    void onUserData(const base::Value& data = nullptr);

    // True once the flags are loaded and the last of them is 1.
    bool isFinished() const;
    // The number of flags; 0 before they are loaded.
    std::size_t getGuideLen() const { return _guideInfo.size(); }
    // The flags as read or written; empty before they are loaded.
    const std::vector<std::string>& guideInfo() const { return _guideInfo; }

private:
    void init();
    // Writes the flags to the store and sends them.
    void saveGuideInfo();

    std::vector<std::string> _guideInfo;
    bool _isInit = false;
};

} // namespace qz::ui::displays::guide
