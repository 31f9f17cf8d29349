#pragma once
// The adapter of the KY channel (1005), the channel of this build. Until its binding to the
// channel's services is written it keeps every default of PlatformBase.
#include "qz/PlatformBase.h"

namespace qz {

class Platform_KY : public PlatformBase {};

} // namespace qz
