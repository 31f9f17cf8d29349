#include "qz/ui/common/InterfaceShellLink.h"

#include "qz/common/DesignFontSize.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow2.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::common {

void InterfaceShellLink::install()
{
    const auto link = std::make_shared<InterfaceShellLink>();
    InterfaceLink::install(link);
    game::handlers::UiLink::install(link);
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

std::shared_ptr<engine::display::DisplayObject> InterfaceShellLink::openNoticePopWindow(const std::string& title,
                                                                                        const std::string& text,
                                                                                        OkAction onOk,
                                                                                        std::int32_t type)
{
    auto window = base::make<displays::pop::NoticePopWindow>(title, text, std::move(onOk), type);
    QZPopUpManager::addPopUp(window, true);
    return window;
}

std::shared_ptr<engine::display::DisplayObject> InterfaceShellLink::openNoticePopWindow2(
    const std::string& title, const std::string& text, OkAction onOk, bool sureCloseWin, std::int32_t itemId,
    std::int32_t poolId)
{
    auto window =
        base::make<displays::pop::NoticePopWindow2>(title, text, std::move(onOk), sureCloseWin, itemId, poolId);
    QZPopUpManager::addPopUp(window, true);
    return window;
}

} // namespace qz::ui::common
