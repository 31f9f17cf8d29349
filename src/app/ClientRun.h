#pragma once
// One run of the client: the roots and the settings file (none named: the settings keep their
// defaults), the shell's live values (qz::ShellConfigLink, for the length of the run), the backend
// (a window where a display is available and SDL can open one, unless --headless; the headless EGL
// surface otherwise), the audio device in a window, the clock (real in a window, stepped 1/60 s a
// frame with --frames and headless), the loop, and the screenshot after the last frame.
//
// The display engine runs the DemoScene until the game's shell exists; headless runs tap its disc
// once, after frame 30. Headless runs without --frames stop after 60 frames; a window runs until
// it is closed.
#include <iosfwd>

struct ClientOptions;

class ClientRun {
public:
    static constexpr int kDefaultHeadlessFrames = 60;

    // Says what it does on `out` and what went wrong on `err`. Returns the exit status: 0, or 1
    // when the run could not do what was asked (no GPU context, bad settings, no screenshot).
    static int run(const ClientOptions& options, std::ostream& out, std::ostream& err);
};
