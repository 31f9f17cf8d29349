#pragma once
// The adapter of channel 10. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_UC : public PlatformBase {};

} // namespace qz
