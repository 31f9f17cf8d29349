/*
 * Shows a percentage of one atlas picture by moving the edge of a clipping rectangle. The setters
 * store and invalidate; draw mirrors the picture on a layout change and recomputes the rectangle
 * on either kind of change. Without a picture the item stays empty and its rectangle has no size.
 */
#include "qz/skills/biping/XueTiaoItem.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"

namespace qz::skills::biping {

XueTiaoItem::XueTiaoItem(std::string type, std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _type(std::move(type)), _atlas(std::move(atlas))
{
    setTouchable(false);
}

XueTiaoItem::~XueTiaoItem() = default;

void XueTiaoItem::setValue(std::int32_t value)
{
    if (value == _value) return;
    _value = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

void XueTiaoItem::setReverse(bool value)
{
    if (value == _reverse) return;
    _reverse = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void XueTiaoItem::initialize()
{
    const auto texture = _atlas ? _atlas->getTexture(_type) : nullptr;
    if (!texture) {
        qz::common::Debug::qzTrace("XueTiaoItem: no bar picture " + _type);
        return;
    }
    _image = ::base::make<engine::display::Image>(texture);
    addChild(_image);
    // A picture 20 high then spans -10 to 10 around the origin.
    _image->setY(-texture->height() * 0.5);
}

void XueTiaoItem::draw()
{
    if (isInvalid(INVALIDATION_FLAG_LAYOUT)) {
        if (_image) _image->setScaleX(_reverse ? -1 : 1);
        // The rectangle lies on the bar's side of the origin, so a flip moves it even when the
        // value stands.
        setclipData();
    }
    if (isInvalid(INVALIDATION_FLAG_DATA)) setclipData();
}

void XueTiaoItem::setclipData()
{
    const auto texture = _image ? _image->texture() : nullptr;
    const double tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
    const double s = qz::common::Constants::RationScreenMin;
    // A picture 200 wide at scale 1.5 with value 40 gives 120: the rectangle spans 0 to 120, or
    // -120 to 0 when reversed.
    const double width = tw * s * _value * 0.01;
    setClipRect(::base::Rectangle(_reverse ? -width : 0, -th * 0.5 * s, width, th * s));
}

void XueTiaoItem::dispose()
{
    if (_image) {
        _image->removeFromParent(false);
        _image->dispose();
        _image.reset();
    }
    _atlas.reset();
    KitControl::dispose();
}

} // namespace qz::skills::biping
