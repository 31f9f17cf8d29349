/*
 * Builds the headers shown in the events hubs' strips and turns touches on them into selections.
 * Each concrete constructor builds its pictures at once, so the strip can read the render size
 * straight after creation, and ends by attaching the touch listener to the tile. A tap goes out
 * through touchFun; the strip answers with setSelected, which changes the pictures but not the
 * render size. Those pictures sit in baked layers, so the strip has to flatten them again after a
 * change. Disposal runs from the derived class down to the base, which lets go of the tile.
 */
#include "qz/ui/components/HeaderCells.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::components {

using engine::display::Image;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using qz::common::mp3::MP3Player;

// ---- the shared base

HeaderCell::HeaderCell(base::Value data, AtlasPtr atlas, std::int32_t poolId)
    : _data(std::move(data)), _atlas(std::move(atlas)), _poolid(poolId)
{
}

void HeaderCell::listenToTile()
{
    if (!_bg) return;
    _bg->setTouchable(true);
    _bg->addEventListener(TouchEvent::TOUCH, Listener(this, &HeaderCell::onTouchHandler));
}

// A finger beginning on the tile replaces the remembered id, so with two fingers down only the
// later one can complete a tap. The id is forgotten at the end of the touch even when the finger
// travelled too far. From x 200, an end at 209 is a tap and one at 210 is not.
void HeaderCell::onTouchHandler(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent || !_bg) return;
    const auto touch = touchEvent->getTouch(_bg.get());
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        touchPointID = touch->id();
        _touchBeginPoint = base::Point(touch->globalX(), touch->globalY());
    } else if (touch->phase() == TouchPhase::ENDED && touch->id() == touchPointID) {
        touchPointID = -1;
        if (_touchBeginPoint && std::abs(_touchBeginPoint->x - touch->globalX()) < 10) {
            // Stopped for taps alone: a sideways drag keeps propagating to the containers above.
            touchEvent->stopPropagation();
            if (touchFun) touchFun(this);
            _touchBeginPoint.reset();
        }
    }
}

// Runs last in the derived disposals. The callback goes first so that nothing can call the strip
// from here on, and the listener is removed while _bg still points at the tile.
void HeaderCell::dispose()
{
    touchFun = nullptr;
    if (_bg) _bg->removeEventListener(TouchEvent::TOUCH, Listener(this, &HeaderCell::onTouchHandler));
    cellPictures::release(_bg);
    _atlas = nullptr;
    _data = nullptr;
    LayerElementBase::dispose();
}

// ---- the activity header

namespace {

struct Grade {
    const char* frame;
    const char* plate;
};

// Indexed by the record's colour. The frame numbers do not follow the index: colour 0 takes
// head_4, colour 3 head_1 and colour 4 head_5.
constexpr std::array<Grade, 5> kGrades = {{
    {"head_4", "qiyu_header_btnWhiteSkin"},
    {"head_3", "qiyu_header_btnGreenSkin"},
    {"head_2", "qiyu_header_btnBlueSkin"},
    {"head_1", "qiyu_header_btnZiSeSkin"},
    {"head_5", "qiyu_header_btnRedSkin"},
}};

void scaleAll(std::initializer_list<Image*> pictures, double scale)
{
    for (Image* p : pictures)
        if (p) p->setScale(scale);
}

} // namespace

QiYuCell::QiYuCell(base::Value data, AtlasPtr atlas, std::int32_t poolId)
    : HeaderCell(std::move(data), std::move(atlas), poolId)
{
    createUI();
}

std::vector<std::string> QiYuCell::makeLayerNames() const
{
    return {LAYER_BG, LAYER_ICON, LAYER_BTN, LAYER_TEXT};
}

// An Image object takes precedence; one without a texture gives null and is not looked up by name.
// Anything else is read as a texture name in the header's atlas.
std::shared_ptr<Image> QiYuCell::picture(const char* field) const
{
    const base::Value value = _data.get(field);
    if (const auto given = value.asObject<Image>()) {
        // The record keeps its own picture; the container disposes the copy with the header.
        return given->texture() ? base::make<Image>(given->texture()) : nullptr;
    }
    return cellPictures::fromAtlas(_atlas, value.toString(), false);
}

void QiYuCell::createUI()
{
    const double u = qz::common::Constants::uiScale();
    const double color = _data.get("color").toNumber();
    // The range test comes before the cast, so NaN also falls to grade 0. A fraction is cut: 2.7
    // takes grade 2, while 4.5 is above the range and takes grade 0.
    const Grade& grade = color >= 0 && color <= 4 ? kGrades[std::size_t(color)] : kGrades[0];
    _bg = cellPictures::icon(grade.frame, false);
    _btnIcon = cellPictures::fromAtlas(_atlas, grade.plate, false);
    // Scaled before measuring, because the sizes read below must already include the scale.
    scaleAll({_btnIcon.get(), _bg.get()}, u);
    const double frameWidth = _bg ? _bg->width() : 0;
    const double frameHeight = _bg ? _bg->height() : 0;
    // The frame alone sets the render size. The plate reaches 2 units past its right edge and 4
    // below it, and the strip's gap between headers has to leave room for that.
    _renderWidth = frameWidth;
    _renderHeight = frameHeight;
    if (_btnIcon) {
        _btnIcon->setX(frameWidth - _btnIcon->width() + 2 * u);
        _btnIcon->setY(frameHeight - _btnIcon->height() + 4 * u);
    }
    _icon = picture("icon");
    if (_icon) {
        _icon->setX(4 * u);
        _icon->setY(4 * u);
    }
    _text = picture("text");
    scaleAll({_text.get(), _icon.get()}, u);
    if (_text && _btnIcon) {
        _text->setX(_btnIcon->x() + 30 * u);
        _text->setY(_btnIcon->y() + (_btnIcon->height() - _text->height()) * 0.5);
    }
    // The tile is the one picture with a listener, so those lying over it must not catch the
    // touch.
    for (Image* p : {_text.get(), _icon.get(), _btnIcon.get()})
        if (p) p->setTouchable(false);
    addChildToLayer(_bg, LAYER_BG);
    addChildToLayer(_icon, LAYER_ICON);
    addChildToLayer(_btnIcon, LAYER_BTN);
    addChildToLayer(_text, LAYER_TEXT);
    listenToTile();
}

// Exact names are tested first, then "xueZhan" anywhere in the type, case-sensitively. An empty or
// unknown type gets the general background music.
std::string QiYuCell::musicOf(const std::string& type)
{
    if (type == "langhuanfudiQuery" || type == "zhaocaiQuery" || type == "tanBaoOpen") return MP3Player::MP3_PRIZE;
    if (type == "xuYuan") return MP3Player::MP3_XUYUAN;
    if (type.find("xueZhan") != std::string::npos) return MP3Player::MP3_RENZHEDAZHAN;
    if (type == "kouYeLaiXiOpen") return MP3Player::MP3_KOUYELAIXI;
    return MP3Player::MP3_BG;
}

// The scale is set from the base value, not multiplied, so repeated calls do not add up: with a UI
// scale of 1 it is 1.05 or 1. Positions stay as createUI left them.
void QiYuCell::setSelected(bool value)
{
    _selected = value;
    const double u = qz::common::Constants::uiScale();
    scaleAll({_bg.get(), _icon.get(), _text.get(), _btnIcon.get()}, value ? u + 0.05 : u);
    MP3Player::getInstance().playMp3(musicOf(_data.get("type").toString()));
}

void QiYuCell::dispose()
{
    cellPictures::release(_icon);
    cellPictures::release(_btnIcon);
    cellPictures::release(_text);
    HeaderCell::dispose();
}

// ---- the reward header

RewardHeaderCell::RewardHeaderCell(base::Value data, AtlasPtr atlas, std::int32_t poolId)
    : HeaderCell(std::move(data), std::move(atlas), poolId)
{
    createUI();
}

std::vector<std::string> RewardHeaderCell::makeLayerNames() const
{
    return {LAYER_BG, LAYER_TEXT};
}

// The selection edge gives the header its render size even while hidden, and the tile is centred
// in it. With an edge 100 wide and a tile 105 wide, -5 is halved to -3, so the tile sticks out 3
// pixels on the left.
void RewardHeaderCell::createUI()
{
    const double u = qz::common::Constants::uiScale();
    _bg = cellPictures::fromAtlas(_atlas, "giftbaglist", false);
    _edge = cellPictures::fromAtlas(_atlas, "icon_head_edge", false);
    scaleAll({_bg.get(), _edge.get()}, u);
    if (_edge) _edge->setVisible(false);
    const double edgeWidth = _edge ? _edge->width() : 0;
    const double edgeHeight = _edge ? _edge->height() : 0;
    double tileX = 0, tileY = 0, tileWidth = 0, tileHeight = 0;
    if (_bg) {
        tileWidth = _bg->width();
        tileHeight = _bg->height();
        // Whole pixels, halved toward minus infinity.
        tileX = double(std::int32_t(edgeWidth - tileWidth) >> 1);
        tileY = double(std::int32_t(edgeHeight - tileHeight) >> 1);
        _bg->setX(tileX);
        _bg->setY(tileY);
    }
    _renderWidth = edgeWidth;
    _renderHeight = edgeHeight;

    const base::Value title = _data.get("title");
    const std::string caption = title.isNullish() ? " " : title.toString();
    // A field of no size cannot be drawn: a header without its tile keeps a caption-wide field.
    const auto textWidth = std::max<std::int32_t>(1, std::int32_t(tileWidth));
    const auto textHeight = std::max<std::int32_t>(1, std::int32_t(30 * u));
    _text = base::make<engine::text::TextField>(textWidth, textHeight, caption, "Verdana",
                                                fonts::FontSize::LITTLE_SMALL(), 0xFFFFFFFF, false);
    _text->setVAlign("bottom");
    _text->setHAlign("center");
    _text->setX(tileX);
    // Puts the caption's foot on the tile's foot, so it covers the lowest 30 units of the tile.
    _text->setY(tileY + tileHeight - _text->height());
    _text->setTouchable(false);

    const base::Value prizes = _data.get("prizeNum");
    // Null and 0 are skipped here and make no badge.
    if (prizes.toBool()) showMessegeTip(prizes.toInt());

    addChildToLayer(_bg, LAYER_BG);
    addChildToLayer(_edge, LAYER_BG);
    addChildToLayer(_text, LAYER_TEXT);
    listenToTile();
}

// Counts 1 and 2 use the fixed plates "bg_point" and "bg_point2". From 3 up, one sliced plate is
// stretched by 20 units per prize, so a count of 5 gives 100 units.
void RewardHeaderCell::showMessegeTip(std::int32_t count)
{
    hideMessegeTip(false);
    const double u = qz::common::Constants::uiScale();
    const std::int32_t n = std::min(count, 3);
    std::shared_ptr<engine::display::DisplayObject> plate;
    if (n == 3) {
        const auto& atlas = qz::common::GameUIAtlases::inst().atlas_icon;
        if (atlas && atlas->hasTexture("bg_point3")) {
            auto slices = qz::common::QZUtil::getScale3Image("bg_point3", atlas, 5, 20, "horizontal");
            slices->setWidth(20 * u * count);
            slices->setHeight(30 * u);
            // Its pieces are made now: the layer that receives the badge draws from a baked batch.
            slices->validate();
            plate = slices;
        }
    } else {
        plate = cellPictures::icon(n == 1 ? std::string("bg_point") : "bg_point" + std::to_string(n), false);
        if (plate) plate->setScaleX(u);
    }
    // A count the atlas has no badge for (a negative one) shows none.
    if (!plate) return;
    plate->setHeight(30 * u);
    // The field is 60 units wider than the plate and starts 30 to its left, which keeps both on
    // the same middle: a plate of 20 gets a field from -30 to 50, centred at 10.
    auto number = base::make<engine::text::TextField>(
        std::max<std::int32_t>(1, std::int32_t(plate->width() + 60 * u)),
        std::max<std::int32_t>(1, std::int32_t(plate->height())), std::to_string(count),
        fonts::FontManager::labelFont() ? fonts::FontManager::labelFont()->name() : std::string("Verdana"),
        fonts::FontSize::LITTLE_SMALL(), 0xFFFFFF, false);
    number->setX(plate->x() - 30 * u);
    number->setY(plate->y());
    number->setTouchable(false);
    _messegeTip = base::make<engine::display::Sprite>();
    _messegeTip->addChild(plate);
    _messegeTip->addChild(number);
    _messegeTip->setX(80 * u);
    _messegeTip->setY(10 * u);
    _messegeTip->setTouchable(false);
    addChildToLayer(_messegeTip, LAYER_TEXT);
}

// Also runs with no badge present, since showMessegeTip calls it before every new one, the first
// included.
void RewardHeaderCell::hideMessegeTip(bool)
{
    cellPictures::release(_messegeTip);
}

// The edge's new visibility appears once the strip flattens its layers, which setSelecetedItem
// does at its end.
void RewardHeaderCell::setSelected(bool value)
{
    _selected = value;
    if (_edge) _edge->setVisible(value);
}

void RewardHeaderCell::dispose()
{
    cellPictures::release(_edge);
    cellPictures::release(_text);
    hideMessegeTip(false);
    HeaderCell::dispose();
}

} // namespace qz::ui::components
