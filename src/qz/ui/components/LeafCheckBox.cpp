/*
 * Builds a check box and a radio point out of atlas images and shows their state by adding and
 * removing child images. The members keep an image alive while it is off the display list, so
 * shown() asks its parent whether it is on display. The check box defers its tick: setSelected
 * raises a flag and draw adds or removes the image. The radio point has no draw step and changes
 * its children at once.
 */
#include "qz/ui/components/LeafCheckBox.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"

#include <cstdint>
#include <utility>

namespace qz::ui::components {

using qz::common::Constants;
using ImagePtr = std::shared_ptr<engine::display::Image>;

namespace {

// The atlas's image of `name`, scaled to the screen; null when the atlas or the image is missing.
ImagePtr imageOf(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name, bool touchable)
{
    if (!atlas) return nullptr;
    auto image = qz::common::QZUtil::findImage(name, atlas, touchable);
    if (image) image->setScale(Constants::uiScale());
    return image;
}

// False for a null image, so a caller may dereference the image right after a true result.
bool shown(const ImagePtr& image, const engine::display::DisplayObjectContainer* in)
{
    return image && image->parent() == in;
}

// Takes the member itself, not a copy, so it is null afterwards and a second drop does nothing.
void drop(ImagePtr& image)
{
    if (!image) return;
    image->removeFromParent(true);
    image.reset();
}

} // namespace

// ---- LeafCheckBox

LeafCheckBox::LeafCheckBox(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string upSkin,
                           std::string selectedSkin)
    : _atlas(std::move(atlas)), _upSkin(std::move(upSkin)), _selectedSkin(std::move(selectedSkin))
{
}

void LeafCheckBox::initialize()
{
    QZKitControl::initialize();
    _bg = imageOf(_atlas, _upSkin, true);
    if (_bg) addChildAt(_bg, 0);
    _thumb = imageOf(_atlas, _selectedSkin, true);
    if (_thumb && _bg) {
        // The difference is cut to an integer and then halved: a box 80 wide and a tick 51 wide
        // give 29 >> 1 = 14. The tick is only placed here; draw adds it.
        _thumb->setX(std::int32_t(_bg->width() - _thumb->width()) >> 1);
        _thumb->setY(std::int32_t(_bg->height() - _thumb->height()) >> 1);
    }
    // Made even while the box is enabled, so that setDisabeld(true) has it ready later.
    _disabeld = imageOf(_atlas, "disabled", false);
    if (_disabeld && _disable) addChild(_disabeld);
    // The box leaves the display list but stays in _bg, because placeLabel and height still
    // measure it.
    if (_disable && _bg) _bg->removeFromParent();
    if (_label && !shown(_label, this)) {
        placeLabel();
        addChild(_label);
    }
}

void LeafCheckBox::placeLabel()
{
    // Without a box the label starts 10 units from the left edge and is centred on y = 0.
    const double x = _bg ? _bg->x() + _bg->width() : 0;
    const double h = _bg ? _bg->height() : 0;
    _label->setX(x + 10 * Constants::uiScale());
    _label->setY(std::int32_t(h - _label->height()) >> 1);
}

void LeafCheckBox::setSelected(bool value)
{
    if (value == _selected) return;
    _selected = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void LeafCheckBox::setDisabeld(bool value)
{
    _disable = value;
    if (value) {
        if (shown(_bg, this)) _bg->removeFromParent();
        if (shown(_thumb, this)) _thumb->removeFromParent();
        if (_disabeld) addChild(_disabeld);
    } else {
        if (shown(_disabeld, this)) _disabeld->removeFromParent();
        if (_bg) {
            // Taken off first, so that the tick's index is the one the box goes back in under.
            if (shown(_bg, this)) _bg->removeFromParent();
            // With a label at 0 and the tick at 1 once the box is off, the box goes in at 1 and
            // pushes the tick to 2. With no tick on display it goes in last.
            const std::int32_t under = shown(_thumb, this) ? getChildIndex(_thumb.get()) : numChildren();
            addChildAt(_bg, under);
        }
        // Disabling took the tick off, and draw ignores selection changes while disabled, so the
        // flag is raised again to bring the tick into line with _selected.
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void LeafCheckBox::setLabel(std::shared_ptr<engine::display::Image> value)
{
    drop(_label);
    _label = std::move(value);
    // Before the stage is reached there is no box to measure, so the label waits for initialize.
    if (_label && inStage()) {
        placeLabel();
        addChild(_label);
    }
}

double LeafCheckBox::height() const
{
    return _bg ? _bg->height() : 80 * Constants::uiScale();
}

void LeafCheckBox::draw()
{
    if (!isInvalid(INVALIDATION_FLAG_SELECTED) || _disable || !_thumb) return;
    if (_selected && !shown(_thumb, this)) addChild(_thumb);
    if (!_selected && shown(_thumb, this)) _thumb->removeFromParent();
}

void LeafCheckBox::dispose()
{
    drop(_bg);
    drop(_thumb);
    drop(_label);
    drop(_disabeld);
    _atlas.reset();
    QZKitControl::dispose();
}

// ---- PointRadioBox

PointRadioBox::PointRadioBox(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void PointRadioBox::initialize()
{
    QZKitControl::initialize();
    _bg = imageOf(_atlas, "radio_0", true);
    if (_bg) addChildAt(_bg, 0);
    _thumb = imageOf(_atlas, "radio_1", true);
    if (_label && !shown(_label, this)) {
        placeLabel();
        addChild(_label);
    }
    // Added after the point so that it covers it. This also shows a selection made before the
    // images existed, when setSelected could only store the value.
    if (_selected && _thumb) addChild(_thumb);
}

void PointRadioBox::placeLabel()
{
    const double u = Constants::uiScale();
    const double x = _bg ? _bg->x() + _bg->width() : 0;
    const double h = _bg ? _bg->height() : 0;
    _label->setX(x + 10 * u);
    // Sets the label's bottom 10 units above the point's bottom: at scale 1, a point 60 high and a
    // label 30 high give y = 20.
    _label->setY(h - _label->height() - 10 * u);
}

void PointRadioBox::setSelected(bool value)
{
    if (value == _selected) return;
    _selected = value;
    if (_selected && _thumb && !shown(_thumb, this)) addChild(_thumb);
    if (!_selected && shown(_thumb, this)) _thumb->removeFromParent();
}

void PointRadioBox::setLabel(std::shared_ptr<engine::display::Image> value)
{
    drop(_label);
    _label = std::move(value);
    if (_label && inStage()) {
        placeLabel();
        addChild(_label);
    }
}

double PointRadioBox::height() const
{
    return _bg ? _bg->height() : 0;
}

void PointRadioBox::dispose()
{
    drop(_bg);
    drop(_thumb);
    drop(_label);
    _atlas.reset();
    QZKitControl::dispose();
}

} // namespace qz::ui::components
