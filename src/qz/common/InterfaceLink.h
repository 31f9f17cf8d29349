#pragma once
// What the common services and the network client use of the interface shell: font sizes and the
// one busy indicator. The interface shell installs its own link; until then the default computes
// font sizes the shell's way (DesignFontSize: the pixel size of a desktop point size is the
// whole-number part of (size x 326) x (1 / 72) x Constants::uiScale(), and the normal size is that
// of 6 points, kept once the screen is measured) and stands in for the busy indicator by
// remembering whether it is shown (nothing is drawn and it never times out).
#include <cstdint>
#include <memory>
#include <string>

namespace qz::common {

class InterfaceLink {
public:
    virtual ~InterfaceLink() = default;

    virtual std::int32_t getFontSizeFromPC(double size) = 0;
    // The default size of the text-measuring utilities.
    virtual std::int32_t normalFontSize() = 0;

    // Shows the busy indicator with `text`, or only changes its text when it is already shown.
    // `ticks` (of the shared 100 ms timer) paces its time-out check.
    virtual void showLoading(std::int32_t ticks = 10, const std::string& text = {}) = 0;
    // Takes the busy indicator away; harmless when it is not shown.
    virtual void hideLoading() = 0;
    virtual bool isLoading() const = 0;

    static InterfaceLink& current();
    // Installs `link` in the services registry; null puts back a fresh default.
    static void install(std::shared_ptr<InterfaceLink> link);
};

} // namespace qz::common
