#pragma once
// MP3 files for the sound tests are made at test time by the tone tool (tools/tone), which needs
// the `lame` encoder: tests that need one skip, saying why, when lame is not installed
// (scripts/setup installs it).
#include "tools/common/ToolFiles.h"
#include "tools/tone/ToneEncoder.h"

#include <gtest/gtest.h>

#define QZ_SKIP_WITHOUT_LAME()                                                                                  \
    do {                                                                                                         \
        if (!::tone::ToneEncoder::lameAvailable())                                                               \
            GTEST_SKIP() << "the MP3 encoder `lame` is not installed (scripts/setup installs it); no MP3 to play"; \
    } while (false)
