#pragma once
// The new-player guide: its flags, one per step, "1" once the step is done, kept as one
// comma-separated text under "guideInfo" in the per-player flags store (GuideStore); its 24
// texts; and the one overlay on screen (GameGuide, on top of the stage). The page cache keeps
// pages only once the guide is finished.
//
// A host screen names the step of the full sequence with its control (showStep); the row of
// GuideSteps gives the ring's place, scale and arrow and the figure's place. With 20 flags the
// twenty-step sequence runs: steps 17 to 20 show nothing, steps 21 to 23 show as 17 to 19 with the
// texts of 21 to 23. A finishing action that leads to another screen's step hands over to it
// (handOver): 200 ms later that screen's showGuideView runs (GuideViewCalls); one hand-over waits
// at a time, and hiding the guide drops it.
//
// A service (qz/common/Services.h): GuideManager::getInstance(). Holds the overlay and the pending
// hand-over's timer, both ended by hideGuide.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::displays::guide {

class GameGuide;

class GuideManager : public base::Object {
public:
    // The steps of the full sequence; a new player starts with this many "0" flags.
    static constexpr std::size_t kSteps = 24;

    // The hand-over's delay, milliseconds on the loop clock.
    static constexpr std::int32_t HAND_OVER_MS = 200;

    static GuideManager& getInstance();
    GuideManager();
    ~GuideManager() override;

    // The text of each step.
    static std::string_view guideSaid(std::int32_t index);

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
    // its flag is 0 and the previous step's is 1. A flag past the list counts as 0.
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
    // Hides the step shown, then shows `step`: the overlay with the step's text (with `laterText`
    // the text of step + 4) on top of the kit's stage (none without a stage, traced), and keeps
    // `onFinish` for its completion. Traces "GuideManager showGuide index = STEP".
    void showGuide(std::int32_t step, double x, double y, base::Callback<void()> onFinish, double circleScale = 0.5,
                   std::int32_t arrowDirection = 1, double npcX = -1, double npcY = -1, bool laterText = false);
    // The host's call: `step` of the full sequence, shown when the guide needs it (in the
    // twenty-step sequence as said above) with its row's arguments, the ring on `control` (its
    // stage bounds; none for the closing speech). False when nothing was shown: not needed, a step
    // outside 0-23, or a ringed step without a control on the stage (traced).
    bool showStep(std::int32_t step, const engine::display::DisplayObject* control, base::Callback<void()> onFinish);
    // The same with the ring's stage point given (a picker's first row places its own).
    bool showStepAt(std::int32_t step, double x, double y, base::Callback<void()> onFinish);
    // The step is done: its flag becomes 1 (a step past the list lengthens it with zeros) and is
    // saved, the step is hidden and its finishing action runs once.
    void finishOneGuide(std::int32_t step);
    // Removes and disposes the overlay and drops a pending hand-over.
    void hideGuide();
    const std::optional<Shown>& shown() const { return _shown; }
    // The overlay on screen; null when none.
    const std::shared_ptr<GameGuide>& gameGuide() const { return _gameGuide; }

    // In HAND_OVER_MS, showGuideView on the screen class `className`: its cached instance, else the
    // one on the page board (none: nothing). Replaces a hand-over still waiting.
    void handOver(std::string_view className);
    bool handOverPending() const { return handOverTimer_ != 0; }

private:
    void init();
    // Writes the flags to the store and sends them.
    void saveGuideInfo();
    bool showRow(std::int32_t step, const engine::display::DisplayObject* control, const double* point,
                 base::Callback<void()> onFinish);
    // showGuideView on the class's cached instance (`cache`) or, failing that, its instance on the
    // page board (`board`).
    static void showGuideViewOf(std::string_view className, bool cache, bool board);
    void cancelHandOver();

    std::vector<std::string> _guideInfo;
    bool _isInit = false;
    std::optional<Shown> _shown;
    base::Callback<void()> _onFinish;
    std::shared_ptr<GameGuide> _gameGuide;
    std::uint32_t handOverTimer_ = 0;
};

} // namespace qz::ui::displays::guide
