#pragma once
// The named text colours (24-bit RGB) and the common font of the screens.
#include <cstdint>

namespace qz::common {

class UIConfig {
public:
    UIConfig() = delete;

    static constexpr std::uint32_t COLOR_SHEN_ZHONG = 0x43281C;
    static constexpr std::uint32_t COLOR_ZHONG = 0x5C442A;
    static constexpr std::uint32_t COLOR_LIGHT = 0xEDE4D1;
    static constexpr std::uint32_t COLOR_RED = 0xFF0000;
    static constexpr std::uint32_t COLOR_GREEN = 0x00FF00;
    static constexpr std::uint32_t COLOR_GREEN_2 = 0x228B22;
    static constexpr std::uint32_t COLOR_TUHUANG = 0x964432;
    // Not pure white: 0xFFFFFF would mean "no tint" to an image's colour.
    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFE;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;
    static constexpr std::uint32_t COLOR_HUI = 0x999999;
    static constexpr std::uint32_t COLOR_SHENLV = 0x033647;
    static constexpr std::uint32_t COLOR_ORANGE = 0xE87400;
    static constexpr std::uint32_t COLOR_PKPRIZE_DESC = 0xDBA068;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFFF66;
    static constexpr std::uint32_t COLOR_SHEN_HUANG = 0x5C3822;
    static constexpr std::uint32_t COLOR_SHEN_HEI = 0x160700;
    static constexpr std::uint32_t COLOR_JINSE = 0xFFD700;
    static constexpr std::uint32_t COLOR_BULE = 0x0000FF;
    static constexpr std::uint32_t COLOR_ZISE = 0x8A2BE2;

    static constexpr const char* COMMON_FONT = "Verdana";
};

} // namespace qz::common
