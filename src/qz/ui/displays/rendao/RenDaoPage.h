#pragma once
// The ninja-way page "0503" (below the top bar TitleInfoUI2, "忍道", from level 19): a tab bar of
// three tabs (practice, essence, items) and, at the right end of its row, the change button, which
// leaves for the team page's ninja-way view ("02", TeamDataManager::curTeamView 1). One panel shows
// at a time below them, 2 u under the button: XiuXiPanel (given the truncated half of the height
// left below the button), JingQiPanel or RenDaoPanel. A panel is made anew on every tab change and
// disposed on the next; the tab chosen is kept in RenDaoManager::tabSelect, so the page opens on the
// tab last shown (the practice tab the first time).
//
// Keys: "openRenDaoPage", "xiuXiRenDaoSuccess" and "xiuXiRenDaoTenSuccess" go to the practice
// panel, "requestJingQiRenDaoPage" and "duihuanJingQiSuccess" to the essence panel, each only while
// that panel is shown; otherwise the page drops them (the data centre keeps them).
//
// Ownership: owns the tab bar, the change button and the panel shown.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace qz::ui::components {
class QZButton;
class QZKitControl;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class RenDaoPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_rendao_page";
    // The tab captions (of the tab bar's atlas), in tab order.
    static constexpr std::array<std::string_view, 3> TAB_ICONS = {"txt_xiuxi", "txt_jingqi", "txt_rendao"};

    RenDaoPage();
    ~RenDaoPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    // Disposes the panel shown and shows the one of the tab bar's selected tab.
    void tabBar_changeHandler();
    // The change button's handler: the team page's ninja-way view.
    void huanRenDaoHanlder();

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QZButton>& changeButton() const { return _huanRenDaoBtn; }
    const std::shared_ptr<components::QZKitControl>& currentView() const { return _currentView; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QZButton> _huanRenDaoBtn;
    std::shared_ptr<components::QZKitControl> _currentView;
};

} // namespace qz::ui::displays::rendao
