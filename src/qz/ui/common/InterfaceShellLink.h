#pragma once
// The interface shell's side of qz::common::InterfaceLink: font sizes from FontSize (one
// computation and one set of kept sizes for the interface and the code below it) and the real
// busy indicator, Loading. The program installs it at start-up:
//
//   qz::ui::common::InterfaceShellLink::install();
#include "qz/common/InterfaceLink.h"

namespace qz::ui::common {

class InterfaceShellLink final : public qz::common::InterfaceLink {
public:
    // Installs a new link in the services registry.
    static void install();

    std::int32_t getFontSizeFromPC(double size) override;
    // FontSize::NORMAL().
    std::int32_t normalFontSize() override;

    void showLoading(std::int32_t ticks, const std::string& text) override;
    void hideLoading() override;
    bool isLoading() const override;
};

} // namespace qz::ui::common
