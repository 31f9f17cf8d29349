#pragma once
// The adapter of channel 6. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_Duoku : public PlatformBase {};

} // namespace qz
