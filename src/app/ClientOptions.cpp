/*
 * Turns the command line into a ClientOptions value and holds the help text that describes the
 * same options. parse walks the arguments once, left to right, splitting off an inline "=value" or
 * taking the next argument as the value, and then checks the rules that involve two options.
 * Whatever it can't accept ends in base::ArgumentError, so a caller gets a complete set of options
 * or none. A repeated option simply overwrites the earlier value.
 */
#include "app/ClientOptions.h"

#include "base/Error.h"
#include "platform/bitmap/BitmapData.h"

#include <charconv>
#include <cstdint>

namespace {

// Both bounds are inclusive, and the option's name is passed in only for the message.
int number(const std::string& option, const std::string& text, int low, int high)
{
    int value = 0;
    // from_chars skips no spaces and takes no "+", and it stops at the first character that is not
    // a digit. Comparing end with the text's end is therefore what refuses "12x", which would
    // otherwise read as 12. Empty and overflowing text come back in ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw base::ArgumentError(option + " takes a whole number from " + std::to_string(low) + " to " +
                                  std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

} // namespace

ClientOptions ClientOptions::parse(const std::vector<std::string>& args)
{
    ClientOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first "=" splits, so "--open=a=b" gives the value "a=b". A short option is
        // never split: "-h=1" stays whole and is refused as unknown.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            // The value must be copied out before the name is cut, as the cut drops it.
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        auto flag = [&] {
            if (inlineValue) throw base::ArgumentError(name + " takes no value");
        };
        // Advances the loop's own index past the argument it takes, so a branch may call it only
        // once. The next argument is taken even if it begins with "--".
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw base::ArgumentError(name + " needs a value");
            return args[++i];
        };
        // Refuses an empty value, which the check after the loop would take for an option not
        // given.
        auto text = [&]() {
            std::string v = value();
            if (v.empty()) throw base::ArgumentError(name + " needs a value");
            return v;
        };
        if (name == "--headless") {
            flag();
            o.headless = true;
        } else if (name == "--help" || name == "-h") {
            flag();
            o.help = true;
        } else if (name == "--frames") {
            o.frames = number(name, value(), 1, 1000000);
        } else if (name == "--screenshot") {
            o.screenshot = text();
        } else if (name == "--width") {
            o.width = number(name, value(), 1, 4096);
        } else if (name == "--height") {
            o.height = number(name, value(), 1, 4096);
        } else if (name == "--app-dir") {
            o.appDir = text();
        } else if (name == "--storage-dir") {
            o.storageDir = text();
        } else if (name == "--settings") {
            o.settings = text();
        } else if (name == "--open") {
            o.open = text();
        } else if (name == "--data") {
            o.data = text();
        } else if (name == "--trace-file") {
            o.traceFile = text();
        } else {
            // Nothing has advanced i on this path, so args[i] is still the option as typed, with
            // any "=value".
            throw base::ArgumentError("unknown option \"" + args[i] + "\"");
        }
    }
    // Checked after the loop, so the two may come in either order.
    if (!o.data.empty() && o.open.empty()) throw base::ArgumentError("--data goes with --open");
    // The stage must fit one picture: its screenshot, and the picture the stage paints itself in.
    if (std::int64_t(o.width) * o.height > platform::BitmapData::kMaxPixels)
        throw base::ArgumentError("--width and --height give a stage of " + std::to_string(o.width) + " x " +
                                  std::to_string(o.height) + " pixels, more than the " +
                                  std::to_string(platform::BitmapData::kMaxPixels) + " a picture holds");
    return o;
}

const char* ClientOptions::usage()
{
    // The limits here are written out by hand and must change together with those in parse. 4096 x
    // 4096 is 16777216, one pixel too many, so both sides can't be at their maximum.
    return "usage: qzclient [options]\n"
           "  --headless            no window, even where a display is available\n"
           "  --frames N            run N frames of 1/60 s on a stepped clock, then stop (without\n"
           "                        it, a headless run ends once the start screen \"00\" has\n"
           "                        settled, a window when it is closed)\n"
           "  --screenshot FILE     after the last frame, write the back buffer to FILE as PNG\n"
           "  --width N, --height N the stage size in pixels (640 x 960 unless told; at most\n"
           "                        4096 a side and 16777215 pixels, what a screenshot holds)\n"
           "  --app-dir DIR         the application directory (read-only content)\n"
           "  --storage-dir DIR     application storage\n"
           "  --settings FILE       addresses, keys, device facts and stand-in answers (JSON;\n"
           "                        default: settings.json beside the program)\n"
           "  --open NAME           instead of the shell: the interface root on the content\n"
           "                        unpacked in storage, showing the page code or screen class\n"
           "                        NAME (30 frames unless told; scripts/screen prepares it)\n"
           "  --data FILE|JSON      with --open: what the screen is given, a file or JSON text\n"
           "                        (an array: a pop-up's constructor arguments; an object:\n"
           "                        values by data key, \"handOver\" and \"args\")\n"
           "  --trace-file FILE     the trace, every line, to FILE (made anew) instead of\n"
           "                        standard error\n"
           "  --help                this text\n";
}
