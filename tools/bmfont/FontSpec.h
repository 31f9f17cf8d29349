#pragma once
// The readable source of one bitmap font, a JSON file:
//   {
//     "face": "CommonFont",                                   the font's name (required)
//     "font": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", the outline font (required)
//     "index": 0,                    the face within a collection (optional, 0)
//     "size": 24,                    pixel size (required)
//     "smooth": true,                greyscale coverage (optional, true); false: one bit
//     "ascii": true,                 holds U+0020 to U+007E (optional, false)
//     "chars": "0123456789+-",       further characters (optional)
//     "encoding": "dxt5" | "bgra"    the sheet's CTF encoding (optional, "dxt5")
//   }
// Character files add to the set: every character of their UTF-8 text but line breaks. Unknown
// fields, wrong types, text that is not UTF-8 and characters outside U+0020 to U+FFFF (the engine
// lays text out by UTF-16 unit) are errors naming the file.
#include "BitmapFontBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace bmfont {

struct FontSpec {
    FontOptions options;
    bool bgra = false;

    // `charTexts` are (file name, text) pairs. tools::ToolError naming the file at fault.
    static FontSpec parse(const std::string& source, const std::string& json,
                          const std::vector<std::pair<std::string, std::string>>& charTexts);
};

} // namespace bmfont
