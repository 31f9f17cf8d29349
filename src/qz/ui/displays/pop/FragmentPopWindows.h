#pragma once
// The robbery results that the scroll-fragment data manager queues by name with arguments: the
// card deal of a won fight (CanJuanSuccessPopWindow2.h), and, while the card flip is off, the
// success (CanJuanSuccessPopWindow.h) and the failure (CanJuanFailPopWindow.h).
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"
