#pragma once
// A row of the bottom menu's list: it shows the menu button that is its record (the list's records
// are the buttons themselves), 15 design units down. Rows are a seventh of the stage apart while a
// button is a sixth wide, so neighbours overlap a little. The row takes no touch of its own; the
// buttons carry the bar's listener.
//
// A row handed another button takes the one it showed off itself first (that button stays the
// bar's, undisposed); a button with the same page code as the one shown changes nothing.
//
// Ownership: shows the buttons; they belong to the bar, so the row's dispose leaves them alone.
#include "qz/ui/components/QzListRender.h"

#include <memory>

namespace qz::ui::components::bottomMenu {
class BtnBottomMenuItem;
}

namespace qz::ui::displays::bottom {

class ButtomListRender : public components::QzListRender {
public:
    ButtomListRender();

    void setData(const base::Value& value) override;
    using QzListRender::setData;

    // Constants::StageWidth / 7.
    double width() const override;
    // 87 design units.
    double height() const override;

    const std::shared_ptr<components::bottomMenu::BtnBottomMenuItem>& dis() const { return dis_; }

    void dispose() override;

private:
    std::shared_ptr<components::bottomMenu::BtnBottomMenuItem> dis_;
};

} // namespace qz::ui::displays::bottom
