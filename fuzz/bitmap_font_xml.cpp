// Bitmap-font XML as the fonts read it: any text is either refused whole with ArgumentError or
// read into a font whose glyphs can lay text out. The layout runs with shrinking on, in a box
// taken from the input (zero and odd sizes included), so it must end whatever the font's metrics.
#include "base/Error.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/CharLocation.h"
#include "engine/textures/ConcreteTexture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    // The first three bytes pick the texture's scale and the layout box.
    const double scale = 0.5 + data[0] % 4;
    const double width = data[1] == 255 ? NAN : data[1];
    const double height = data[2] == 255 ? NAN : data[2] % 64;
    auto texture = base::make<engine::textures::ConcreteTexture>(nullptr, "bgra", 256, 256, false, true, false, scale);
    const std::string_view xml(reinterpret_cast<const char*>(data + 3), size - 3);
    try {
        engine::text::BitmapFont font(texture, xml);
        static constexpr const char* kAligns[] = {"left", "center", "right"};
        const auto& placed = font.arrangeChars(width, height, "Ab c\nd 12\tWWW x", engine::text::BitmapFont::NATIVE_SIZE,
                                               kAligns[data[1] % 3], "bottom", true, true);
        for (const auto& location : placed) {
            if (!location->bitmapChar) __builtin_trap();
            if (!(location->bitmapChar->width() > 0 && location->bitmapChar->height() > 0)) __builtin_trap();
        }
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
