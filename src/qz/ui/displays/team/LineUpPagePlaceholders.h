#pragma once
// The pages of a line-up until each is built: the titles page (ChengHaoCellRender); the member
// page is TeamRoleCellRender, the substitutes page SubTeamCellRender, a member's awakening page
// OtherTrainPage. Each is a page of the paged list under its real class name, made by name
// with its constructor's arguments: a labelled panel of the page's size (the label names what the
// page holds: the momentum and worth) that writes every call it takes into the ordered log
// ("ChengHaoCellRender.new [INFOS, ...]").
//
// Opened alone (not a page of a list), a page builds when it reaches the stage.
//
// Ownership: owns its panel, dropped when the list strips the page.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class ScreenDirectory;
class PlaceholderPanel;
} // namespace qz::game::handlers

namespace qz::ui::displays::team {

class LineUpPagePlaceholderControl : public components::QzLayerPageListRender, public data::MadeWithArguments {
public:
    ~LineUpPagePlaceholderControl() override;

    std::string_view screenName() const { return screenName_; }
    std::string className() const override { return std::string(screenName_); }
    // What the panel says after the class name.
    const std::string& state() const { return state_; }

    void construct(const base::Value& args) override;
    void setData(std::string_view key, const base::Value& data) override;
    void removeDisExceptData() override;
    void dispose() override;

    // This package's table: the pages standing in until each is built.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit LineUpPagePlaceholderControl(std::string_view screenName);

    void initialize() override;
    void initUI() override;
    void record(std::string_view call, const base::Value& args = base::Value()) const;
    // Sets what the panel says, redrawn when built.
    void show(std::string state);

private:
    void dropDisplay();

    std::string_view screenName_;
    std::string state_;
    std::shared_ptr<game::handlers::PlaceholderPanel> panel_;
};

// ChengHaoCellRender(infos, atlas, worthText, momentumText): "momentum M worth W".
class ChengHaoCellRenderPlaceholder : public LineUpPagePlaceholderControl, public data::ChengHaoCellRenderCalls {
public:
    void construct(const base::Value& args) override;
    void updateView(const base::Value& infos, const std::string& momentumText, const std::string& worthText) override;

protected:
    using LineUpPagePlaceholderControl::LineUpPagePlaceholderControl;
};

template <game::handlers::ScreenName Name, class Base>
class LineUpPagePlaceholder final : public Base {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    LineUpPagePlaceholder() : Base(Name.view()) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<LineUpPagePlaceholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<LineUpPagePlaceholder>());
        });
        return type;
    }
};

} // namespace qz::ui::displays::team
