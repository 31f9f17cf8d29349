#pragma once
// The push button of every screen: the kit's button with skins scaled to the screen as they are
// given, one line of text in a fixed style over the skins, an icon (a plain picture centred over
// the default skin, or a game-object cell at a fixed place), the click sound "btnclick" on every
// press, and the down skin shown as the default skin while the button is selected.
//
//   auto ok = base::make<QZButton>();
//   ok->setDefaultSkin(QZUtil::getImage("btn_upSkin2", atlas));   // skins in design size
//   ok->setDownSkin(QZUtil::getImage("btn_upSkin2_down", atlas));
//   ok->setText("确定");                                           // after the skins
//   ok->addEventListener(Event::TRIGGERED, Listener(this, &Window::onOk));
//
// Size: width() and height() are the default skin's (else the down skin's) size times the
// button's own scale, 0 without either; they replace the measured size for every caller.
//
// Ownership: disposes its default, down and put-aside skins, its icon and its text field, each
// once, with itself; the base disposes the rest.
#include "kit/controls/Button.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {

class QZButton : public kit::controls::Button {
public:
    QZButton();

    // Plays "btnclick" on each change into "down" while set.
    bool hasSound = true;

    // "Invalid state: NAME." (ArgumentError) for a name that stateNames lacks; nothing changes.
    void setCurrentState(std::string_view value) override;
    // The selected look: selecting puts the default skin aside and shows the down skin as the
    // default; deselecting brings the skin put aside back.
    void setIsSelected(bool value) override;

    // These six scale what they are given to Constants::uiScale().
    void setDefaultSkin(DisplayObjectPtr value) override;
    void setDownSkin(DisplayObjectPtr value) override;
    void setDisabledSkin(DisplayObjectPtr value) override;
    void setSelectedUpSkin(DisplayObjectPtr value) override;
    void setSelectedDownSkin(DisplayObjectPtr value) override;
    void setSelectedHoverSkin(DisplayObjectPtr value) override;

    // The first call makes a text field of the button's size at that moment (so the skins come
    // first), "Verdana" at FontSize::H2(), 0x5C442A, bold, centred both ways, on top; later calls
    // only change its text.
    void setText(std::string_view value);
    const std::shared_ptr<engine::text::TextField>& textField() const { return _txt; }

    // The icon: the old one leaves the button undisposed. Null stops there, and the old reference
    // stays (icon() still gives it and dispose still disposes it). A cell goes to design units
    // (5, 5) and, at the next draw, (-2, -2); any other icon is scaled to uiScale and, while
    // isIconPadding, centred on the default skin at each skin redraw.
    const DisplayObjectPtr& icon() const { return _icon; }
    void setIcon(DisplayObjectPtr value);
    // Takes effect at the next skin redraw.
    void setIsIconPadding(bool value) { _isIconPadding = value; }

    double width() const override;
    double height() const override;
    // Sets the explicit size to the default skin's size, when there is one.
    void validateSize();

    void dispose() override;

protected:
    void draw() override;

    bool _isIconPadding = true;
    DisplayObjectPtr _icon;
    DisplayObjectPtr _tempSkin;
    std::shared_ptr<engine::text::TextField> _txt;
};

} // namespace qz::ui::components
