#pragma once
// The program's command line.
//
//   --headless            no window, even where a display is available
//   --frames N            run N frames of 1/60 s on a stepped clock, then stop
//   --screenshot FILE     after the last frame, write the back buffer to FILE as PNG
//   --width N, --height N the stage size (640 x 960 unless told; 1 to 4096 a side, and no more
//                         pixels than a picture holds, so that the screenshot can be made)
//   --app-dir DIR         the application directory (read-only content)
//   --storage-dir DIR     application storage
//   --settings FILE       addresses, keys, device facts and stand-in answers (a JSON file; the
//                         program reads the settings.json beside it when this is not given)
//   --open NAME           instead of the shell: start the interface root on the content unpacked
//                         in application storage, then open the page code or screen class NAME
//   --data FILE|JSON      with --open: what the opened screen is given (qz/ui/ScreenOpener.h's
//                         ScreenData), from a file or as JSON text starting with "[" or "{"
//   --trace-file FILE     every trace line goes to FILE (made anew, written line by line) and
//                         no longer to standard error; the run's own lines stay on the console
//   --help                what this says
//
// Options take their value as the next argument or after "=" ("--frames=3").
#include <optional>
#include <string>
#include <vector>

struct ClientOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    int width = 640;
    int height = 960;
    std::string appDir;
    std::string storageDir;
    std::string settings;
    std::string open;
    std::string data;
    std::string traceFile;
    bool help = false;

    // base::ArgumentError saying what is wrong for an unknown option, a missing value, a number
    // out of range or a stage larger than a picture.
    static ClientOptions parse(const std::vector<std::string>& args);
    static const char* usage();
};
