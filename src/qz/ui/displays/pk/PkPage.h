#pragma once
// The arena page "05" (beside the top bar TitleInfoPk; cached): a tab bar over a content area that
// shows one view at a time: the ranking (PkListView), the prizes (PkPrizeListView) and, while the
// cross-server arena is open for the player's server (PkDataManager::canOpenKuaFuPk) and the
// player is at level 25 or more, the cross-server arena (KuaFuPkView) and its reports
// (ZhanBaoView). A view is made the first time its tab is chosen and kept until the page is
// disposed; the chosen tab is remembered in PkDataManager::curPageIndex, so the page opens on the
// tab last used.
//
// Keys: "AreanPanelData" to the ranking, "ArenaScore" to the prizes, "kuaFuPkPlayer" to the
// cross-server view, "kuaFuPkZhanBao" to the reports, "ArenaJinJiCount" to the ranking's and the
// cross-server view's updateChallenge; a key whose view does not exist yet is dropped (the views
// ask for their own data when made). Every key, whatever it is, hides the busy indicator.
//
// Back from the page cache it redraws the chosen tab's view from the data stored under that tab's
// key; going into the cache it stops the prizes' countdown. While the page exists its "ui_pk"
// atlas is the arena rows' (ScreenAtlases "PkPage").
//
// Ownership: owns the tab bar, the content area and the views.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Sprite;
}
namespace qz::ui::components {
class QZTitlePanel;
}

namespace qz::ui::displays::pk {

class PkTabView;

class PkPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_pk";
    static constexpr std::int32_t TAB_COUNT = 4;
    // The tabs in order: the caption in "ui_tab" and the data key of the tab's view.
    static constexpr std::array<std::string_view, TAB_COUNT> TAB_ICONS = {"txt_pk", "txt_prize", "txt_kuafu",
                                                                          "txt_zhanbao"};
    static constexpr std::array<std::string_view, TAB_COUNT> TAB_KEYS = {"AreanPanelData", "ArenaScore",
                                                                         "kuaFuPkPlayer", "kuaFuPkZhanBao"};
    // The level from which the cross-server tabs show.
    static constexpr std::int32_t KUAFU_LEVEL = 25;

    PkPage();
    ~PkPage() override;

    // Whether the page shows the cross-server tabs: the arena open for the server, level 25 or more.
    static bool showsKuaFu();

    void setData(std::string_view key, const base::Value& data) override;
    // Shows the view of the tab bar's selected tab, making it the first time.
    void tabBar_changeHandler();

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<engine::display::Sprite>& contentView() const { return _contentView; }
    // The view of tab `index` (0 to 3), null until the tab is first chosen.
    std::shared_ptr<PkTabView> view(std::int32_t index) const;

    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<PkTabView>& slot(std::int32_t index);
    static std::shared_ptr<PkTabView> makeView(std::int32_t index);

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<engine::display::Sprite> _contentView;
    std::shared_ptr<PkTabView> _pkView;
    std::shared_ptr<PkTabView> _pkPrizeView;
    std::shared_ptr<PkTabView> _kuaFuPkView;
    std::shared_ptr<PkTabView> _zhanBaoView;
};

} // namespace qz::ui::displays::pk
