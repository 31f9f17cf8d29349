#pragma once
// Helpers of the text engine's tests: fields with one format, and where a bitmap has ink.
#include "platform/bitmap/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <optional>
#include <string>

namespace texttest {

// The format the display engine gives its labels: the game's font, a size, a colour, an alignment.
inline platform::TextFormat label(double size = 12, const std::string& align = "left", uint32_t color = 0)
{
    return platform::TextFormat("Verdana", size, color, false, false, false, std::string(), std::string(), align);
}

inline void fill(platform::TextField& f, const std::string& text, const platform::TextFormat& format,
                 double width = 200, double height = 100, bool wordWrap = false)
{
    f.setDefaultTextFormat(format);
    f.setWidth(width);
    f.setHeight(height);
    f.setWordWrap(wordWrap);
    f.setText(text);
}

// The smallest rectangle holding every pixel whose alpha is above `threshold`; nullopt when none.
struct Box {
    int left, top, right, bottom; // right and bottom exclusive
};

inline std::optional<Box> inkBox(const platform::BitmapData& b, uint32_t threshold = 0)
{
    Box box{b.width(), b.height(), 0, 0};
    bool any = false;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if ((b.getPixel32(x, y) >> 24) > threshold) {
                any = true;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    if (!any)
        return std::nullopt;
    return box;
}

} // namespace texttest
