#pragma once
// The window kinds of a page registration. Only FULL_SCREEN changes what the interface root does
// (the page covers the screen and the bars are hidden); NORMAL is every registration's default and
// no registration uses POP_UP.
#include <cstdint>

namespace qz::ui::data {

class QzWindowType {
public:
    QzWindowType() = delete;

    static constexpr std::uint32_t NORMAL = 0;
    static constexpr std::uint32_t FULL_SCREEN = 1;
    static constexpr std::uint32_t POP_UP = 2;
};

} // namespace qz::ui::data
