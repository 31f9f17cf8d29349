/*
 * Stacks the pictures of one game object into a cell: background, front, icon and overlays, then a
 * caption and a count badge on request. setData reads a record whose entries may be ready images,
 * textures or atlas names, and adds the layers in drawing order. The background also gives the
 * cell its size, from which setText and setCount place their parts, so it should be there before
 * they are called. setData, setText and setCount flatten the cell once their changes are made.
 */
#include "qz/ui/components/QZCell.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::components {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

// Design units in pixels.
double units(double n)
{
    return n * Constants::uiScale();
}

// The image of the record's entry: the one given, or the named one of the atlas (none when the
// atlas is not loaded or lacks the name).
QZCell::ImagePtr imageOf(const std::variant<std::monostate, QZCell::ImagePtr, std::string>& entry,
                         const QZUtil::AtlasArg& atlas)
{
    // A ready image is returned as it is, even when null; only a name leads to an atlas search.
    if (const auto* image = std::get_if<QZCell::ImagePtr>(&entry)) return *image;
    const auto* name = std::get_if<std::string>(&entry);
    if (!name || name->empty()) return nullptr;
    // The atlas argument may hold an atlas or a name. A null atlas ends here, before the search.
    if (const auto* loaded = std::get_if<std::shared_ptr<engine::textures::TextureAtlas>>(&atlas); loaded && !*loaded) {
        return nullptr;
    }
    return QZUtil::findImage(*name, atlas, false);
}

} // namespace

QZCell::QZCell() = default;

QZCell::ImagePtr QZCell::layerImage(const std::variant<std::monostate, ImagePtr, std::string>& entry, bool front)
{
    // The front is looked up in the atlas known by the name "ICON", the background in the shared
    // icon atlas object.
    if (front) return imageOf(entry, std::string("ICON"));
    return imageOf(entry, qz::common::GameUIAtlases::inst().atlas_icon);
}

QZCell::DisplayObjectPtr QZCell::layerPicture(
    const std::variant<std::monostate, DisplayObjectPtr, std::shared_ptr<engine::textures::Texture>>& entry)
{
    if (const auto* object = std::get_if<DisplayObjectPtr>(&entry)) return *object;
    if (const auto* texture = std::get_if<std::shared_ptr<engine::textures::Texture>>(&entry); texture && *texture) {
        // A texture gets a new image on each call, while a given display object is used itself.
        return base::make<engine::display::Image>(*texture);
    }
    return nullptr;
}

void QZCell::setData(std::shared_ptr<const Layers> record)
{
    // Compares pointers, so changes made inside the record already held are not noticed; pass a
    // new record to show them.
    if (record == _data) return;
    _data = record;
    // A null record is only remembered: the pictures on display stay.
    if (!record) return;
    const double u = Constants::uiScale();

    if (auto bg = layerImage(record->bg, false)) {
        _bg = std::move(bg);
        _bg->setScale(u);
        addChild(_bg);
    }
    if (auto front = layerImage(record->front, true)) {
        _front = std::move(front);
        _front->setScale(u);
        _front->setX(units(4));
        _front->setY(units(4));
        addChild(_front);
    }
    DisplayObjectPtr icon = layerPicture(record->icon);
    // Tells an icon of this record from one kept from an earlier record. The two keying overlays
    // accept either, but the mask needs an icon that came with its own record.
    const bool givesIcon = icon != nullptr;
    if (givesIcon) {
        _icon = std::move(icon);
        _icon->setScale(u);
        _icon->setX(units(4));
        _icon->setY(units(4));
        _icon->setTouchable(false);
        addChild(_icon);
    }
    if (record->keyingMask && _icon) {
        record->keyingMask->setScale(u);
        record->keyingMask->setX(units(-2));
        record->keyingMask->setY(units(4));
        addChild(record->keyingMask);
    }
    if (record->keyingType && _icon) {
        record->keyingType->setScale(u);
        // Follows the icon's position, so it lines up with the icon's top left corner.
        record->keyingType->setY(_icon->y());
        record->keyingType->setX(_icon->x());
        addChild(record->keyingType);
    }
    if (record->mask && givesIcon) {
        record->mask->setScale(u);
        record->mask->setX(units(4));
        record->mask->setY(units(4));
        addChild(record->mask);
    }
    flatten();
}

// Swaps a background that the caller holds by its own reference. When nothing is held the new
// frame is ignored. A null frame just removes the old one, and the cell then has no size if that
// was its background.
void QZCell::replaceBackground(ImagePtr& held, ImagePtr frame)
{
    if (!held) return;
    // Compared before held is overwritten, because afterwards the old background could no longer
    // be recognised.
    if (_bg == held) _bg.reset();
    held->removeFromParent(true);
    held = std::move(frame);
    if (!held) return;
    held->setScale(Constants::uiScale());
    addChildAt(held, 0);
    _bg = held;
    flatten();
}

void QZCell::showCaption(std::string_view value, double width, double height)
{
    // Later calls change only the words; the width and height given then have no effect.
    // Flattening is left to the caller.
    if (_text) {
        _text->setText(value);
        return;
    }
    _text =
        base::make<engine::text::TextField>(std::int32_t(units(width)), std::int32_t(units(height)), value, "Verdana");
    _text->setFontSize(fonts::FontSize::LITTLE_SMALL());
    _text->setBold(true);
    _text->setColor(color_);
    _text->setTouchable(false);
    _text->setVAlign("top");
    addChild(_text);
}

void QZCell::setText(std::string_view value)
{
    showCaption(value, 150, 60);
    // A caption wider than the cell hangs over on both sides: a cell 100 wide and a text 150 wide
    // give x = -25.
    _text->setX((width() - _text->width()) * 0.5);
    _text->setY(height() + QZUtil::numberDPITrans(4));
    flatten();
}

void QZCell::setCount(std::int32_t n)
{
    // Silver is counted in units of 10000, rounded down, so 125000 shows as "12万". The type comes
    // from the record, so setData has to run first; without a record the plain number is shown.
    const bool silver = _data && _data->type == qz::common::enums::ItemType::YinBi();
    const std::string label = silver ? std::to_string(std::int64_t(std::floor(n / 10000.0))) + "万" : std::to_string(n);
    const double w = QZUtil::getTextWidth(label, fonts::FontSize::LITTLE_SMALL(), false);
    if (!_numBg) _numBg = cellPictures::countBadge(base::Rectangle{10, 10, 15, 10});
    // Without its badge the count keeps the badge's place.
    const double badgeWidth = w + units(5);
    // Aligns the badge with the cell's right edge: at scale 1, a text 30 wide makes a badge of 35,
    // which starts at 65 in a cell 100 wide.
    const double badgeX = width() - badgeWidth;
    if (_numBg) {
        _numBg->setWidth(badgeWidth);
        _numBg->setHeight(units(30));
        _numBg->setX(badgeX);
        addChild(_numBg);
    }
    if (!_numTxt) {
        // The field is made 60 units wider than the badge and starts 30 units left of it. For a
        // badge of 35 at x = 65 it is 95 wide from x = 35, and both have their centre at 82.5.
        _numTxt = base::make<engine::text::TextField>(std::int32_t(badgeWidth + units(60)), std::int32_t(units(30)), "",
                                                      "Verdana", fonts::FontSize::LITTLE_SMALL(), 0, false);
    }
    _numTxt->setText(label);
    _numTxt->setX(badgeX - units(30));
    _numTxt->setY(_numBg ? _numBg->y() : 0);
    _numTxt->setHAlign("center");
    _numTxt->setColor(0xFFFFFE);
    // Added after the badge, so that the number is drawn over it.
    addChild(_numTxt);
    flatten();
}

double QZCell::width() const
{
    // Only the background counts: the caption and other layers do not widen the cell, and without
    // a background both sizes are 0.
    return _bg ? _bg->width() : 0;
}

double QZCell::height() const
{
    return _bg ? _bg->height() : 0;
}

void QZCell::dispose()
{
    // Generic because the layers have different pointer types. It empties the member it is given,
    // so a second dispose passes over it.
    const auto release = [](auto& layer) {
        if (!layer) return;
        layer->removeFromParent(true);
        layer.reset();
    };
    release(_bg);
    release(_icon);
    release(_front);
    release(_text);
    release(_numBg);
    release(_numTxt);
    _data.reset();
    KitControl::dispose();
}

} // namespace qz::ui::components
