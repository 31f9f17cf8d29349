#pragma once
// The adapter of the store purchase channel (1003). Until its binding to the store's purchase
// service is written it keeps every default of PlatformBase.
#include "qz/PlatformBase.h"

namespace qz {

class Platform_AppStore : public PlatformBase {};

} // namespace qz
