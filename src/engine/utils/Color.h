/*
 * Keeps each channel in a fixed byte of one 32-bit word, alpha highest and blue lowest. The
 * packers shift channels up into place and the getters shift down and mask, so channels from 0 to
 * 255 come back unchanged after a round trip.
 */
#pragma once
// Packing and unpacking of 0xAARRGGBB colours, and sixteen named colours. Holds only class-wide
// members and cannot be made.
#include <cstdint>

namespace engine::utils {

class Color {
public:
    Color() = delete;

    // The named colours leave the top byte 0, so getAlpha(WHITE) is 0; an opaque white is
    // argb(255, 255, 255, 255), or 0xFFFFFFFF.
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t SILVER = 0xC0C0C0;
    static constexpr std::uint32_t GRAY = 0x808080;
    static constexpr std::uint32_t BLACK = 0x000000;
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t MAROON = 0x800000;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t OLIVE = 0x808000;
    static constexpr std::uint32_t LIME = 0x00FF00;
    static constexpr std::uint32_t GREEN = 0x008000;
    static constexpr std::uint32_t AQUA = 0x00FFFF;
    static constexpr std::uint32_t TEAL = 0x008080;
    static constexpr std::uint32_t BLUE = 0x0000FF;
    static constexpr std::uint32_t NAVY = 0x000080;
    static constexpr std::uint32_t FUCHSIA = 0xFF00FF;
    static constexpr std::uint32_t PURPLE = 0x800080;

    // Channels are not masked: out-of-range values spill into their neighbours, as with 32-bit
    // integer shifts.
    static constexpr std::uint32_t argb(std::int32_t alpha, std::int32_t red, std::int32_t green, std::int32_t blue)
    {
        // The casts come before the shifts so that an alpha of 128 or more moves through unsigned
        // bits; argb(255, 128, 0, 64) gives 0xFF800040.
        return std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue);
    }
    static constexpr std::uint32_t rgb(std::int32_t red, std::int32_t green, std::int32_t blue)
    {
        // With channels in range the alpha byte stays 0: rgb(255, 128, 0) is 0x00FF8000.
        return std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | std::uint32_t(blue);
    }

    static constexpr std::int32_t getAlpha(std::uint32_t color) { return std::int32_t((color >> 24) & 0xFF); }
    static constexpr std::int32_t getRed(std::uint32_t color) { return std::int32_t((color >> 16) & 0xFF); }
    static constexpr std::int32_t getGreen(std::uint32_t color) { return std::int32_t((color >> 8) & 0xFF); }
    static constexpr std::int32_t getBlue(std::uint32_t color) { return std::int32_t(color & 0xFF); }
};

} // namespace engine::utils
