#pragma once
// The contest hub's page cells until each is built: the ring tournament (LeitaiCell), the world
// boss (KouYeCell), the gate-climbing war (XueZhanCell) and the skill-fragment pages
// (CanJuanCell2, made with the hub's row). Each is a page of the paged list under its real class
// name, standing over the interface's page placeholders of those names (which are no cells): a
// labelled panel of the page's size that writes every call it takes into the ordered log
// ("LeitaiCell.requestOpen", "XueZhanCell.setData [KEY, DATA]", "CanJuanCell2.new [ENTRY]").
// The ring tournament's panel has a help button under it that opens LeitaiHelpPopWindow
// ("擂台战说明"), as the ring cell's help button does.
//
// Opened alone (not a page of a list), a cell builds when it reaches the stage.
//
// Ownership: owns its panel (and the help button), dropped when the list strips the cell.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::events {
class Event;
}
namespace qz::game::handlers {
class ScreenDirectory;
class PlaceholderPanel;
} // namespace qz::game::handlers

namespace qz::ui::displays::fire {

class FireCellPlaceholderControl : public components::QzLayerPageListRender,
                                   public data::FireCellCalls,
                                   public data::MadeWithArguments {
public:
    ~FireCellPlaceholderControl() override;

    std::string_view screenName() const { return screenName_; }
    std::string className() const override { return std::string(screenName_); }
    // The row it was made or last updated with (undefined when none).
    const base::Value& entry() const { return entry_; }
    // The ring tournament's help button; null for the others and while stripped.
    const std::shared_ptr<engine::display::DisplayObject>& helpButton() const { return help_; }

    void construct(const base::Value& args) override;
    void setData(std::string_view key, const base::Value& data) override;
    void requestOpen() override;
    void updateData(const base::Value& entry) override;
    void addToCache() override;
    void resetCacheView() override;
    void removeDisExceptData() override;
    void dispose() override;

    // This package's table: the four cells, standing over the page placeholders of their names.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit FireCellPlaceholderControl(std::string_view screenName);

    void initialize() override;
    void initUI() override;

private:
    void record(std::string_view call, const base::Value& args = base::Value()) const;
    void onHelp(engine::events::Event* event);
    void dropDisplay();

    std::string_view screenName_;
    base::Value entry_;
    std::shared_ptr<game::handlers::PlaceholderPanel> panel_;
    std::shared_ptr<engine::display::DisplayObject> help_;
};

template <game::handlers::ScreenName Name>
class FireCellPlaceholder final : public FireCellPlaceholderControl {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    FireCellPlaceholder() : FireCellPlaceholderControl(Name.view()) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<FireCellPlaceholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<FireCellPlaceholder>());
        });
        return type;
    }
};

} // namespace qz::ui::displays::fire
