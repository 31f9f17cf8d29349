#pragma once
// The pages of a line-up until each is built: a member's awakening page (OtherTrainPage); the
// member page is TeamRoleCellRender, the substitutes page SubTeamCellRender and the titles page
// ChengHaoCellRender. Each is a page of the paged list under its real class name, made by name
// with its constructor's arguments: a labelled panel of the page's size (the label names what the
// page holds: the member's role id, the view) that writes every call it takes into the ordered log
// ("OtherTrainPage.setData [\"\", MEMBER]").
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

    // This package's table: the two pages, standing in until each is built.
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

// OtherTrainPage(): "role ID" and "selected" while marked.
class OtherTrainPagePlaceholder : public LineUpPagePlaceholderControl, public data::OtherTrainPageCalls {
public:
    void setData(std::string_view key, const base::Value& data) override;
    void setSelected(bool selected) override;
    bool selected() const { return selected_; }

protected:
    using LineUpPagePlaceholderControl::LineUpPagePlaceholderControl;

private:
    void showMember();
    base::Value member_;
    bool selected_ = false;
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
