/*
 * Builds a chat row's two texts from a stored line, which may be a typed MessageChat or a plain
 * object. initUI reads name, message and VIP level from either form, lays out the sender, then
 * passes the message through cutMessage and places the result below. The row height is fixed in
 * the constructor, so a list can space rows without measuring their text.
 */
#include "qz/ui/displays/chat/ChatElementRender.h"

#include "base/Rectangle.h"
#include "base/Utf16.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cstdint>

namespace qz::ui::displays::chat {

namespace {

using net::data::message::MessageChat;
using qz::common::Constants;

bool isHighSurrogate(char16_t unit)
{
    // This range is the first half of a UTF-16 pair; left at the end of a cut it would have no
    // second half.
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// A bold, top-left "Verdana" text of the normal size, at least one pixel each way.
std::shared_ptr<engine::text::TextField> text(const std::string& value, double width, double height,
                                              std::uint32_t color)
{
    auto field = base::make<engine::text::TextField>(std::max<std::int32_t>(1, std::int32_t(width)),
                                                     std::max<std::int32_t>(1, std::int32_t(height)), value, "Verdana",
                                                     fonts::FontSize::NORMAL(), color, true);
    field->setVAlign("top");
    field->setHAlign("left");
    return field;
}

} // namespace

ChatElementRender::ChatElementRender(base::Value entry) : QzLayerElementRender(std::move(entry))
{
    _renderHeight = 100 * Constants::uiScale();
}

std::vector<std::string> ChatElementRender::makeLayerNames() const
{
    return {LAYER_TEXT};
}

std::string ChatElementRender::senderText(const std::string& name, std::int32_t vip)
{
    return name + (vip > 0 ? "(VIP" + std::to_string(vip) + ")" : "") + "：";
}

std::string ChatElementRender::cutMessage(const std::string& message)
{
    std::u16string units = base::utf16::fromUtf8(message);
    // 60 units pass unchanged, while 61 are cut to 59. If unit 58, the last one kept, opens a
    // pair, only 58 stay.
    if (std::int32_t(units.size()) <= MAX_CHARS) return message;
    std::size_t cut = CUT_CHARS;
    if (isHighSurrogate(units[cut - 1])) --cut; // the pair goes whole
    units.resize(cut);
    return base::utf16::toUtf8(units);
}

void ChatElementRender::initUI()
{
    const double s = Constants::uiScale();
    const base::Value content = _data.get("content");
    const auto record = content.asObject<MessageChat>();
    std::string name;
    std::string message;
    std::int32_t vip = 0;
    if (record) {
        name = record->name.value_or("");
        message = record->message.value_or("");
        vip = record->vip;
    } else if (content.isObject()) { // a plain line
        // Each field is type-checked, so a missing or mistyped one falls back to an empty text or
        // VIP 0.
        name = content.get("name").isString() ? content.get("name").toString() : "";
        message = content.get("message").isString() ? content.get("message").toString() : "";
        vip = content.get("vip").isNumber() ? content.get("vip").toInt() : 0;
    }

    _txtName = text(senderText(name, vip), Constants::StageWidth, 25 * s, 0x5C442A);
    _txtName->setMx(10);
    // Measured while the field still spans the stage, so a long name gets the full width; only
    // then does the field shrink to the text, with 100 * s to spare.
    const base::Rectangle nameBounds = _txtName->textBounds();
    _txtName->setWidth(nameBounds.width + 100 * s);
    _txtName->setHeight(nameBounds.height);
    addChildToLayer(_txtName, LAYER_TEXT);

    const std::string shown = cutMessage(message);
    // On the next rebuild the stored text has at most 59 units, so this branch is not taken again
    // for it.
    if (shown != message) { // the stored line keeps the cut
        if (record) {
            record->message = shown;
        } else {
            content.set("message", shown);
        }
    }
    // The name must already be placed, since its x sets the width left for the message.
    _txtContent = text(shown, Constants::StageWidth - 4 * _txtName->x(), 40 * s, 0x000000);
    _txtContent->setMx(20);
    _txtContent->setY(30 * s);
    // The field follows its text, but _renderHeight does not, so row spacing stays the same.
    _txtContent->setHeight(_txtContent->textBounds().height + 50 * s);
    addChildToLayer(_txtContent, LAYER_TEXT);
}

} // namespace qz::ui::displays::chat
