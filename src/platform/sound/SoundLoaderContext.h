#pragma once
// How a sound is streamed: the milliseconds of data to hold before playing starts, and whether a
// policy file is asked for. Files under the roots arrive whole, so neither changes how they play;
// both are kept for the caller to read back.
namespace platform {

struct SoundLoaderContext {
    double bufferTime = 1000;
    bool checkPolicyFile = false;

    SoundLoaderContext() = default;
    SoundLoaderContext(double bufferTime, bool checkPolicyFile) : bufferTime(bufferTime), checkPolicyFile(checkPolicyFile) {}
};

} // namespace platform
