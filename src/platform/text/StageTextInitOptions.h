#pragma once
// How a native text input is made: single line (the default) or multi-line, fixed for its life.
namespace platform {

class StageTextInitOptions {
public:
    explicit StageTextInitOptions(bool multiline = false) : multiline(multiline) {}

    bool multiline;
};

} // namespace platform
