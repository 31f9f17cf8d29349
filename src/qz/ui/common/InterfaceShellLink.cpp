#include "qz/ui/common/InterfaceShellLink.h"

#include "qz/common/DesignFontSize.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::common {

void InterfaceShellLink::install()
{
    InterfaceLink::install(std::make_shared<InterfaceShellLink>());
}

std::int32_t InterfaceShellLink::getFontSizeFromPC(double size)
{
    return qz::common::DesignFontSize::getFontSizeFromPC(size);
}

std::int32_t InterfaceShellLink::normalFontSize()
{
    return fonts::FontSize::NORMAL();
}

void InterfaceShellLink::showLoading(std::int32_t ticks, const std::string& text)
{
    Loading::showLoading(ticks, text);
}

void InterfaceShellLink::hideLoading()
{
    Loading::hideLoading();
}

bool InterfaceShellLink::isLoading() const
{
    return Loading::isLoading();
}

} // namespace qz::ui::common
