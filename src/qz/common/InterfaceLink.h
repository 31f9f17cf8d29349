#pragma once
// What the common services use of the interface shell: font sizes. The interface shell installs
// its own link; until then the default computes them the shell's way: the pixel size of a desktop
// point size is the whole-number part of size x 326 / 72 x Constants::uiScale(), and the normal
// size is that of 6 points, computed on first use and kept.
#include <cstdint>
#include <memory>

namespace qz::common {

class InterfaceLink {
public:
    virtual ~InterfaceLink() = default;

    virtual std::int32_t getFontSizeFromPC(double size) = 0;
    // The default size of the text-measuring utilities.
    virtual std::int32_t normalFontSize() = 0;

    static InterfaceLink& current();
    // Installs `link`; null puts back a fresh default.
    static void install(std::shared_ptr<InterfaceLink> link);
};

} // namespace qz::common
