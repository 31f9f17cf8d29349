#pragma once
// One run of the client: the roots and the settings file (none named: the settings keep their
// defaults), the shell's live values (qz::ShellConfigLink, for the length of the run), the backend
// (a window where a display is available and SDL can open one, unless --headless; the headless EGL
// surface otherwise), the audio device in a window, the clock (real in a window, stepped 1/60 s a
// frame with --frames and headless), the loop, and the screenshot after the last frame.
//
// The root object (qz::velmirVazuRero) starts the display engine with the game's root container on
// the loop turn after it is made. Stepped frames (headless, or --frames) each first wait up to
// 50 ms of real time while an HTTP transfer (one that showed a sign of life within the last second),
// a file copy or a posted task is under way. A headless run without --frames ends once the
// interface root shows the login page "00" and the page has settled: 60 frames in a row with no
// loading indicator, HTTP transfer, file copy or posted task, or 1,200 frames after it showed,
// whichever comes first (status 0); or when the shell stops at a failure or the forced-update
// dialog (status 1; one more frame draws its text for the screenshot); all within
// kMaxHeadlessFrames. Counted frames run that many; a window without --frames runs until it is
// closed or the game is left (the back key's confirmation). The state lines of the update page
// are said on `out` as they come; the trace goes to --trace-file when it is given (a file that
// cannot be made fails the run), to the trace sink there was before otherwise.
//
// Every road ends the same way: the pages the game handle keeps and everything on the stage are
// disposed while the engine and the game layer's services stand, then the engine is disposed, then
// the services are reset; a step that fails is traced ("qzclient: ending ...") and the others run.
//
// A test may hold a stepped run in its own hand (`FrameWatcher`): it is told after every stepped
// frame, with the stage, and the run ends when it answers false (however many frames that takes:
// the watcher keeps its own budgets), not at the login page; the run's end is then the same as at
// the login page.
#include <functional>
#include <iosfwd>
#include <string_view>

struct ClientOptions;

namespace platform {
class NativeStage;
}

class ClientRun {
public:
    // The frames a stepped run of the shell may take at most: enough for the update's downloads
    // to stall and be retried as often as the update page retries them.
    static const int kMaxHeadlessFrames;

    // True to go on with the next frame.
    using FrameWatcher = std::function<bool(platform::NativeStage& stage)>;

    // Says what it does on `out` and what went wrong on `err`. Returns the exit status: 0, or 1
    // when the run could not do what was asked (no GPU context, bad settings, the shell
    // stopped at a failure or did not reach the login page, no screenshot).
    // Whether the game root's interface root shows the page `code` now: the current page, with a
    // visible page of that code on its page board.
    static bool shows(std::string_view code);

    // A watcher is for stepped runs (headless, or --frames) without --open.
    static int run(const ClientOptions& options, std::ostream& out, std::ostream& err,
                   const FrameWatcher& watcher = {});
};
