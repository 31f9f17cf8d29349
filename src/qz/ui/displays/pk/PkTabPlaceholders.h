#pragma once
// The arena page's tabs 1 to 3 until each is built: the prizes (PkPrizeListView), the cross-server
// arena (KuaFuPkView) and its reports (ZhanBaoView). Each is a labelled panel under its real class
// name, as wide as the stage and reaching down to the main board's bottom from where the page puts
// it, that writes every call it takes into the ordered log ("PkPrizeListView.setData [KEY, DATA]",
// "KuaFuPkView.updateChallenge {...}", "PkPrizeListView.stopTimer"). The page makes them directly,
// as it will make the built views.
//
// Ownership: owns its panel.
#include "qz/ui/displays/pk/PkTabView.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class PlaceholderPanel;
}

namespace qz::ui::displays::pk {

class PkTabPlaceholder : public PkTabView {
public:
    ~PkTabPlaceholder() override;

    std::string_view screenName() const { return screenName_; }
    std::string className() const override { return std::string(screenName_); }
    const std::shared_ptr<game::handlers::PlaceholderPanel>& panel() const { return panel_; }

    void setData(std::string_view key, const base::Value& data) override;
    void updateChallenge(const Challenge& challenge) override;
    void stopTimer() override;
    void dispose() override;

protected:
    // `screenName` lives as long as the program (a literal).
    explicit PkTabPlaceholder(std::string_view screenName);

    void initialize() override;
    void initUI() override;

private:
    std::string_view screenName_;
    std::shared_ptr<game::handlers::PlaceholderPanel> panel_;
};

// Tab 1, the arena prizes ("ArenaScore"); its countdown is stopped while the page is cached.
class PkPrizeListView final : public PkTabPlaceholder {
public:
    PkPrizeListView() : PkTabPlaceholder("PkPrizeListView") {}
};

// Tab 2, the cross-server arena ("kuaFuPkPlayer"); it shows the remaining challenges too.
class KuaFuPkView final : public PkTabPlaceholder {
public:
    KuaFuPkView() : PkTabPlaceholder("KuaFuPkView") {}
};

// Tab 3, the cross-server battle reports ("kuaFuPkZhanBao").
class ZhanBaoView final : public PkTabPlaceholder {
public:
    ZhanBaoView() : PkTabPlaceholder("ZhanBaoView") {}
};

} // namespace qz::ui::displays::pk
