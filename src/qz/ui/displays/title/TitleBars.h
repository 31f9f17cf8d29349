#pragma once
// The top bars over the pages of the main screen: the strip with the player's team and counters
// that the interface root shows beside a page (the page registry names the bar of each code).
//
//   TitleInfoUI   the info block (experience, level badge, team name, VIP) and gold, silver,
//                 stamina and will; silver in "万" from 10000 and in "亿" from 100000000;
//   TitleInfoPk   (a UIWindow) the info block, the line-up count of the stored "teamRes" and will;
//   TitleInfoUI2  team name, level, gold and silver, never abbreviated;
//   TitleInfoUI3  gold and silver, silver in "万" above 1000000.
//
// What tells them apart is one table (TitleBarKind, a row each in TitleBars.cpp): the info block,
// the separator, the counters with their icons, first texts and places, the refresh guard, the
// silver rule and whether the bar draws flattened. Every bar loads "ui_title", builds when it has
// loaded, fills itself from the data centre's "playerData" then and each time it comes back to the
// stage, and takes the "playerData" deliveries. A touch that ends on a bar hands the bar's atlas
// to the stamina recovery query and asks it (InfoPopDataManager).
//
// Refresh guard: TitleInfoUI, TitleInfoUI2 and TitleInfoUI3 keep every record and show it only
// while on the stage; TitleInfoPk ignores a record while it is not built and on the stage.
//
// Ownership: each bar owns its counters, info block and texts.
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::player {
class PlayerData;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::title {

class BaseInfoView;

struct TitleBarKind {
    enum class Slot { Gold, Silver, Strength, Breath, Zhen, Level, Count };
    enum class Line { None, Static, Picture }; // none; static image at my 150; picture at my 100
    enum class Guard { Stored, Shown };
    enum class Silver { None, Tiered, Plain, Wan };
    struct Counter {
        Slot slot;
        const char* icon;
        const char* first; // null: no first text
        double width;      // the text's width, design units times uiScale (pixels when `pixels`)
        bool pixels;       // the width and x are stage pixels, x times uiScale
        bool fromCentre;   // x counts from the stage's centre less numberDPITrans(60) pixels
        double mx, my;     // design units (x: see `pixels`)
    };
    bool infoBlock;
    bool nameText;
    Line line;
    bool littleSmall; // the counters' font: FontSize::LITTLE_SMALL, else NORMAL
    std::span<const Counter> counters;
    Guard guard;
    Silver silver;
    bool flatten;

    static const TitleBarKind UI, PK, UI2, UI3;

    // The silver text under `rule`.
    static std::string silverText(Silver rule, double yinbi);
};

template <class Base>
class TitleBar : public Base {
public:
    static constexpr const char* ATLAS = "ui_title";

    const TitleBarKind& kind() const { return kind_; }
    // The counter of the slot; null when the bar has none (or is not built).
    const std::shared_ptr<components::QZIconLabel>& label(TitleBarKind::Slot slot) const
    {
        return labels_[std::size_t(slot)];
    }
    const std::shared_ptr<BaseInfoView>& infoView() const { return _infoView; }
    // TitleInfoUI2's team name.
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    // The last record kept.
    const std::shared_ptr<net::data::player::PlayerData>& data() const { return _data; }

    // A touch that ended on the bar: the stamina recovery query with the bar's atlas.
    void onTouch(engine::events::Event* event);
    // Back on the stage: fills from the data centre's store.
    void reAddToStage() override;
    void dispose() override;

protected:
    template <class... Args>
    explicit TitleBar(const TitleBarKind& kind, Args&&... args);

    void initialize() override;
    void initUI() override;
    // "playerData": the record under the bar's guard.
    void showPlayer(std::shared_ptr<net::data::player::PlayerData> record);

private:
    void fillFromStore();

    const TitleBarKind& kind_;
    std::shared_ptr<BaseInfoView> _infoView;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::array<std::shared_ptr<components::QZIconLabel>, std::size_t(TitleBarKind::Slot::Count)> labels_;
    std::shared_ptr<net::data::player::PlayerData> _data;
};

extern template class TitleBar<components::QZKitControl>;
extern template class TitleBar<UIWindow>;

class TitleInfoUI : public TitleBar<components::QZKitControl> {
public:
    TitleInfoUI();
};

class TitleInfoPk : public TitleBar<UIWindow> {
public:
    explicit TitleInfoPk(std::int32_t type = UIWindow::NORMAL);
};

class TitleInfoUI2 : public TitleBar<components::QZKitControl> {
public:
    TitleInfoUI2();
};

class TitleInfoUI3 : public TitleBar<components::QZKitControl> {
public:
    TitleInfoUI3();
};

} // namespace qz::ui::displays::title
