#pragma once
// The new-player guide's flags: one per step, "1" once the step is done, kept as one
// comma-separated text under "guideInfo" in the per-player flags store (GuideStore). The page
// cache keeps pages only once the guide is finished.
//
// So far the guide loads its flags, tells whether it is finished and which step is needed, and
// keeps the step a screen shows (where and how) with its finishing action; the overlay itself comes
// with the guide's screens, which complete a step with finishOneGuide.
//
// A service (qz/common/Services.h): GuideManager::getInstance().
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // A new leader was created: the flags are loaded again, as the first time.
    void onCreatePlayerSuccess() { init(); }

    // True once the flags are loaded and the last of them is 1.
    bool isFinished() const;
    // The number of flags; 0 before they are loaded.
    std::size_t getGuideLen() const { return _guideInfo.size(); }
    // The flags as read or written; empty before they are loaded.
    const std::vector<std::string>& guideInfo() const { return _guideInfo; }

    // False before the flags are loaded; step 0 or below while its flag is 0; a later step while
    // its flag is 0 and the previous step's is 1.
    bool isNeedGuide(std::int32_t step) const;
    // What a screen asked to show: the step, the ring's stage point, its scale and arrow, the
    // figure's place (-1: its default) and whether the later text is used.
    struct Shown {
        std::int32_t step;
        double x, y, circleScale;
        std::int32_t arrowDirection;
        double npcX, npcY;
        bool laterText;
    };
    // Hides the step shown, then shows `step` and keeps `onFinish` for its completion.
    void showGuide(std::int32_t step, double x, double y, base::Callback<void()> onFinish, double circleScale = 0.5,
                   std::int32_t arrowDirection = 1, double npcX = -1, double npcY = -1, bool laterText = false);
    // The step is done: its flag becomes 1 and is saved, the step is hidden and its finishing action
    // runs once.
    void finishOneGuide(std::int32_t step);
    void hideGuide() { _shown.reset(); }
    const std::optional<Shown>& shown() const { return _shown; }

private:
    void init();
    // Writes the flags to the store and sends them.
    void saveGuideInfo();

    std::vector<std::string> _guideInfo;
    bool _isInit = false;
    std::optional<Shown> _shown;
    base::Callback<void()> _onFinish;
};

} // namespace qz::ui::displays::guide
