/*
 * Derives the screen ratios from the stage size and passes on the storage folder.
 */
#include "engine/core/Constants_Welcome.h"

#include "platform/files/File.h"

namespace engine::core {

void Constants_Welcome::refreshRatioScreen()
{
    // The cast keeps the fraction: 960 over 640 is 1.5, not 1.
    RationScreenWidth = double(StageWidth) / DESIGN_STAGE_WIDTH;
    RationScreenHeight = double(StageHeight) / DESIGN_STAGE_HEIGHT;
    RationScreenMax = base::maxNum(RationScreenWidth, RationScreenHeight);
    RationScreenMin = base::minNum(RationScreenWidth, RationScreenHeight);
}

platform::File Constants_Welcome::storageDir()
{
    return platform::File::applicationStorageDirectory();
}

} // namespace engine::core
