#pragma once
// The measured stage size and the screen ratios against the 640 x 960 design screen. The
// application's root object writes StageWidth and StageHeight at start-up and on every resize and
// then calls refreshRatioScreen(); the design-unit accessors of display objects read the ratios
// on every access. It lives in the engine layer so that the engine and the shell both reach it;
// the shell's content lookup, which depends on the shell's own settings, is its game-layer
// companion qz::welcome::Constants_WelcomeFiles.
#include "base/Numbers.h"

#include <cstdint>

namespace platform {
class File;
}

namespace engine::core {

class Constants_Welcome {
public:
    Constants_Welcome() = delete;

    static constexpr std::int32_t DESIGN_STAGE_WIDTH = 640;
    static constexpr std::int32_t DESIGN_STAGE_HEIGHT = 960;

    // The native stage size in pixels.
    static inline std::int32_t StageWidth = 0;
    static inline std::int32_t StageHeight = 0;

    // Device pixels per design unit; not a number until the first refreshRatioScreen().
    static inline double RationScreenWidth = base::NaN;
    static inline double RationScreenHeight = base::NaN;
    static inline double RationScreenMax = base::NaN;
    static inline double RationScreenMin = base::NaN;

    // The smaller ratio.
    static double uiScale() { return RationScreenMin; }

    // Recomputes the four ratios from StageWidth and StageHeight.
    static void refreshRatioScreen();

    // The application's private storage folder (IllegalOperationError before it is set).
    static platform::File storageDir();
};

} // namespace engine::core
