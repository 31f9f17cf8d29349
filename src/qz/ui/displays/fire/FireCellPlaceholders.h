#pragma once
// The contest hub's page cells until each is built: the ring tournament (LeitaiCell) and the
// skill-fragment pages (CanJuanCell2, made with the hub's row); the gate-climbing war's
// (qiyu/XueZhanCell) and the world boss's (qiyu/kouye/KouYeCell) are built. Each is a page of the
// paged list under its real class name, standing over the interface's page placeholders of those
// names (which are no cells): a labelled panel of the page's size that writes every call it takes
// into the ordered log ("LeitaiCell.requestOpen", "CanJuanCell2.new [ENTRY]").
// The ring tournament's panel has a help button under it that opens LeitaiHelpPopWindow
// ("擂台战说明"), as the ring cell's help button does.
//
// They are the events hub's cell placeholders (qiyu/HubCellPlaceholders.h) in another colour.
//
// Ownership: owns its panel (and the help button), dropped when the list strips the cell.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::events {
class Event;
}
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::fire {

class FireCellPlaceholderControl : public qiyu::HubCellPlaceholderControl {
public:
    ~FireCellPlaceholderControl() override;

    // The ring tournament's help button; null for the others and while stripped.
    const std::shared_ptr<engine::display::DisplayObject>& helpButton() const { return help_; }

    // This package's table: the two cells, standing over the page placeholders of their names.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit FireCellPlaceholderControl(std::string_view screenName);

    void buildExtras(double width) override;
    void dropExtras() override;

private:
    void onHelp(engine::events::Event* event);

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
