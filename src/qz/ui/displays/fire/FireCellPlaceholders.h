#pragma once
// The contest hub's page cells stood here until each was built: the ring tournament's
// (qiyu/leitai/LeitaiCell), the gate-climbing war's (qiyu/XueZhanCell), the world boss's
// (qiyu/kouye/KouYeCell) and the skill-fragment pages (qiyu/CanJuanCell2) now are. The placeholder
// is a page of the paged list under any class name: a labelled panel of the page's size that writes
// every call it takes into the ordered log ("NAME.requestOpen", "NAME.setData [KEY, DATA]",
// "NAME.new [ENTRY]"). Tests make one
// under any name as a recording page.
//
// They are the events hub's cell placeholders (qiyu/HubCellPlaceholders.h) in another colour.
//
// Ownership: owns its panel, dropped when the list strips the cell.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"

#include <memory>
#include <string>
#include <string_view>

namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::fire {

class FireCellPlaceholderControl : public qiyu::HubCellPlaceholderControl {
public:
    ~FireCellPlaceholderControl() override;

    // This package's table: the cells not yet built, standing over the page placeholders of their
    // names.
    static void addTo(game::handlers::ScreenDirectory& directory);

protected:
    // `screenName` lives as long as the program (the template argument).
    explicit FireCellPlaceholderControl(std::string_view screenName);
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
