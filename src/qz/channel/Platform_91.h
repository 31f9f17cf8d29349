#pragma once
// The adapter of channel 1 (also made for the test id 999). It keeps every default of PlatformBase;
// the channel's SDK has no binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_91 : public PlatformBase {};

} // namespace qz
