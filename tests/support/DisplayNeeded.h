#pragma once
// Tests that open a window. Their suites are named "...OnDisplay": the build runs them one at a
// time (windows on one display take the focus from each other), and ./test runs the suite with a
// virtual display when none is named (scripts/with-display). Without a display they skip, unless
// QZ_DISPLAY_TESTS is "required" (as scripts/with-display sets it): then that is a failure.
#include "platform/stage/NativeStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_display {

inline bool displayRequired()
{
    const char* v = std::getenv("QZ_DISPLAY_TESTS");
    return v && std::string(v) == "required";
}

} // namespace testing_display

#define QZ_NEED_DISPLAY()                                                                                              \
    do {                                                                                                               \
        if (!platform::NativeStage::displayNamed()) {                                                                  \
            if (testing_display::displayRequired()) FAIL() << "No display, though QZ_DISPLAY_TESTS is required";       \
            GTEST_SKIP() << "Skipped: no display (./test provides one; or run under scripts/with-display)";            \
        }                                                                                                              \
    } while (0)
