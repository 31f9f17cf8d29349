#pragma once
// An experience card's result ("使用结果"), made by name with the server's ExpCardUseRes: the
// hero's card (the realm background for a hero with a realm) with its body view (TeamRoleView, by
// name) and its four totals, and beside it the experience gained ("+N") and the level reached.
// A hero the stored hero bag does not hold shows the experience and the level only (traced).
// A touch of its close button that ends closes it.
//
// Ownership: holds what it built; closing disposes it.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <memory>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class ExpCardUseRes;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::kuafu {

class TeamRoleAddExpResultPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit TeamRoleAddExpResultPopWindow(std::shared_ptr<net::data::player::ExpCardUseRes> data = nullptr);
    ~TeamRoleAddExpResultPopWindow() override;

    // Made by name: [res].
    void construct(const base::Value& args) override;
    void closeWindow() override;

    const std::shared_ptr<engine::display::Image>& cardBg() const { return _cardBg; }
    const std::shared_ptr<engine::display::DisplayObject>& body() const { return _body; }
    const std::shared_ptr<components::QZIconLabel>& expLabel() const { return _expLabel; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _levelLabel; }
    // hp, attack, define, mp; null without the hero.
    const std::array<std::shared_ptr<components::QZIconLabel>, 4>& attrs() const { return attrs_; }
    const std::shared_ptr<components::QZButton>& quitButton() const { return _quitBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);

    std::shared_ptr<net::data::player::ExpCardUseRes> _data;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<engine::display::DisplayObject> _body;
    std::shared_ptr<components::QZIconLabel> _expLabel;
    std::shared_ptr<components::QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _cardBg;
    std::array<std::shared_ptr<components::QZIconLabel>, 4> attrs_; // hp, attack, define, mp
};

} // namespace qz::ui::displays::kuafu
