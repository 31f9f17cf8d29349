#pragma once
// Two small selection marks drawn from a screen's atlas, both scaled to the screen. Neither reacts
// to touches by itself: the row or screen that holds one sets `selected` when it is tapped.
//
// LeafCheckBox: a box ("select") with a tick ("selected") centred on it, an optional label image
// to its right and, when the atlas has a "disabled" image, a disabled look that replaces box and
// tick. Selection set while disabled shows once the box is enabled again.
// PointRadioBox: an empty point ("radio_0") that a filled one ("radio_1") covers while selected,
// with an optional label image to its right.
//
// The images are made when the control first joins the stage; `selected` and the label may be set
// before. Images the atlas lacks are skipped (a null atlas makes none). A replaced label is
// disposed.
//
// Ownership: owns its images.
#include "qz/ui/components/QZKitControl.h"

#include <memory>
#include <string>

namespace engine::display {
class Image;
}

namespace qz::ui::components {

class LeafCheckBox : public QZKitControl {
public:
    explicit LeafCheckBox(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string upSkin = "select",
                          std::string selectedSkin = "selected");

    bool selected() const { return _selected; }
    void setSelected(bool value);
    void setDisabeld(bool value);
    void setLabel(std::shared_ptr<engine::display::Image> value);
    // The box's height; 80 design units before the box exists.
    double height() const override;

    const std::shared_ptr<engine::display::Image>& box() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& tick() const { return _thumb; }
    const std::shared_ptr<engine::display::Image>& disabledLook() const { return _disabeld; }
    const std::shared_ptr<engine::display::Image>& label() const { return _label; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void placeLabel();

    bool _selected = false;
    bool _disable = false;
    std::shared_ptr<engine::display::Image> _bg, _thumb, _disabeld, _label;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::string _upSkin;
    std::string _selectedSkin;
};

class PointRadioBox : public QZKitControl {
public:
    explicit PointRadioBox(std::shared_ptr<engine::textures::TextureAtlas> atlas);

    bool selected() const { return _selected; }
    void setSelected(bool value);
    void setLabel(std::shared_ptr<engine::display::Image> value);
    // The empty point's height; 0 before it exists.
    double height() const override;

    const std::shared_ptr<engine::display::Image>& point() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& filled() const { return _thumb; }
    const std::shared_ptr<engine::display::Image>& label() const { return _label; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void placeLabel();

    bool _selected = false;
    std::shared_ptr<engine::display::Image> _bg, _thumb, _label;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

} // namespace qz::ui::components
