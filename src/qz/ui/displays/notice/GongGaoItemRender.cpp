/*
 * Builds one announcement card in a single pass from a loosely typed record: the texts are read,
 * measured and stacked first, and only then is the background stretched to enclose them. The whole
 * layout happens during construction, so another record or list width needs a new card. Background
 * and texts go on two separate named layers, and the height worked out here is what the list uses
 * to place the next card.
 */
#include "qz/ui/displays/notice/GongGaoItemRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>

namespace qz::ui::displays::notice {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

std::string textOf(const base::Value& item, const char* name)
{
    // This early return means fields are looked up on objects only; an entry of another kind gives
    // an empty title and an empty text.
    if (!item.isObject()) return {};
    const base::Value field = item.get(name);
    if (field.isString() || field.isNumber() || field.isBool()) return field.toString();
    return {};
}

// A text field of the measured height of `text` at `width`, untouchable, top-aligned.
std::shared_ptr<engine::text::TextField> textField(double width, const std::string& text, std::int32_t size,
                                                   std::uint32_t color, const char* hAlign)
{
    // The height is measured with the same text, size and final flag as the field gets; change one
    // call without the other and the field no longer fits its text.
    auto field = base::make<engine::text::TextField>(std::int32_t(width),
                                                     std::int32_t(QZUtil::getTextHeight(width, text, size, false)),
                                                     text, "Verdana", size, color, false);
    field->setHAlign(hAlign);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

GongGaoItemRender::GongGaoItemRender(base::Value item, std::shared_ptr<engine::textures::TextureAtlas> atlas,
                                     double listWidth)
    : _atlas(std::move(atlas)), _itemobj(std::move(item))
{
    createUI(listWidth);
}

GongGaoItemRender::~GongGaoItemRender() = default;

std::string GongGaoItemRender::itemTitle() const
{
    return textOf(_itemobj, "title");
}

std::string GongGaoItemRender::itemContent() const
{
    return textOf(_itemobj, "content");
}

std::vector<std::string> GongGaoItemRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_TEXT};
}

void GongGaoItemRender::createUI(double listWidth)
{
    const double u = Constants::uiScale();
    _bg = QZUtil::getImage("bg", _atlas);
    _bg->setScaleY(u);
    // The board's list is 550 units wide: a card of 567 would lose its right border to the list's
    // clip, so it is no wider than its list.
    _bg->setWidth(listWidth > 0 ? std::min(567 * u, listWidth) : 567 * u);
    _renderWidth = Constants::StageWidth - 60 * u;
    // Read back after the cap above, so the texts follow the real card: at a scale of 1 in a 550
    // wide list the card is 550 and the texts 490 wide.
    const double w = _bg->width() - 60 * u;

    _tfName = textField(w, itemTitle(), fonts::FontSize::H2(), 0x4D2E18, "center");
    _tfName->setX(30 * u);
    _tfName->setY(20 * u);
    _tfContent = textField(w, itemContent(), fonts::FontSize::NORMAL(), 0x824700, "left");
    _tfContent->setX(30 * u);
    _tfContent->setY(_tfName->y() + _tfName->height() + 10 * u);

    // Set last because it needs both text heights. At a scale of 1, a title 40 high and a text 200
    // high give a card of 340: the text runs from 70 to 270, leaving 70 below it.
    _bg->setHeight(_tfName->height() + _tfContent->height() + 100 * u);
    _renderHeight = _bg->height();
    addChildToLayer(_bg, LAYER_BG);
    addChildToLayer(_tfName, LAYER_TEXT);
    addChildToLayer(_tfContent, LAYER_TEXT);
}

void GongGaoItemRender::dispose()
{
    components::cellPictures::release(_tfName);
    components::cellPictures::release(_tfContent);
    components::cellPictures::release(_bg);
    _atlas.reset();
    _itemobj = nullptr;
    LayerElementBase::dispose();
}

} // namespace qz::ui::displays::notice
