/*
 * Shows four figures of a role record as icon labels and, beside them, a coloured preview of
 * changes. _data holds the base record; initialize and refreshBasData write its figures to the
 * labels, while setData shows base plus change and leaves _data as it is. The change texts are
 * made on first need and reused. The labels are made together, so a null _attack stands for "not
 * built" or "disposed" throughout.
 */
#include "qz/ui/components/AttrIconLabelList.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::components {

using qz::common::Constants;
using qz::ui::fonts::FontManager;
using qz::ui::fonts::FontSize;

namespace {

std::string figure(const base::Value& record, const char* field)
{
    return record.get(field).toString();
}

} // namespace

AttrIconLabelList::AttrIconLabelList(base::Value data) : _data(std::move(data)) {}

void AttrIconLabelList::initialize()
{
    const double u = Constants::uiScale();
    const struct {
        // A reference to the member pointer, so the assignment in the loop below fills _hp,
        // _attack, _define and _mp themselves.
        std::shared_ptr<QZIconLabel>& label;
        const char* icon;
        const char* field;
        double my;
    } rows[] = {
        {_hp, "hp", "hp", 0}, {_attack, "attack", "atk", 45}, {_define, "define", "def", 90}, {_mp, "mp", "mp", 132}};
    for (const auto& row : rows) {
        row.label = base::make<QZIconLabel>(150 * u, FontSize::LITTLE_SMALL(), 0xFFFFFF,
                                            FontManager::labelFont()->name(), "left");
        row.label->setIcon(row.icon, std::string("ICON"));
        row.label->setText(figure(_data, row.field));
        row.label->setMy(row.my);
        addChild(row.label);
    }
}

void AttrIconLabelList::refreshBasData(const base::Value& data)
{
    // A null or undefined record is ignored and the last one stays, in _data and on screen.
    if (data.isNullish()) return;
    _data = data;
    if (!_attack) return; // not built yet: the labels take the new record when they are made
    _attack->setText(figure(data, "atk"));
    _define->setText(figure(data, "def"));
    _hp->setText(figure(data, "hp"));
    _mp->setText(figure(data, "mp"));
}

void AttrIconLabelList::setData(const std::shared_ptr<const qz::net::data::player::RoleAttr>& attr)
{
    // Changes that arrive before the labels exist are dropped, not kept for later.
    if (!attr || !_attack) return;
    showChange(_attack, _atkAdd, "atk", attr->atk);
    showChange(_define, _defAdd, "def", attr->def);
    showChange(_hp, _hpAdd, "hp", attr->hp);
    showChange(_mp, _mpAdd, "mp", attr->mp);
}

void AttrIconLabelList::showChange(const std::shared_ptr<QZIconLabel>& label,
                                   std::shared_ptr<engine::text::TextField>& add, const char* field,
                                   std::int32_t change)
{
    // No change empties the text but keeps the field for the next change.
    if (change == 0) {
        if (add) add->setText("");
        return;
    }
    // Counts from the record, not from the label's text, so repeated calls do not add up. With atk
    // 120, a change of 15 shows 135 and a green "+15"; a following change of -8 shows 112 and a
    // red "-8".
    label->setText(base::Value(_data.get(field).toNumber() + change).toString());
    if (!add) {
        add = getAttText(change, label->y());
    } else {
        add->setColor(change < 1 ? 0xFF0000 : 0x00FF00);
        // Only the plus is added by hand; to_string writes the minus of a negative change itself.
        add->setText((change > 0 ? "+" : "") + std::to_string(change));
    }
}

std::shared_ptr<engine::text::TextField> AttrIconLabelList::getAttText(std::int32_t value, double y)
{
    const double u = Constants::uiScale();
    auto text = base::make<engine::text::TextField>(std::int32_t(100 * u), std::int32_t(30 * u), "", "Verdana");
    text->setVAlign("top");
    text->setHAlign("left");
    text->setFontSize(FontSize::LITTLE_SMALL());
    text->setFontName(FontManager::labelFont()->name());
    text->setBold(true);
    text->setColor(value < 1 ? 0xFF0000 : 0x00FF00);
    text->setText((value > 0 ? "+" : "") + std::to_string(value));
    text->setX(100 * u);
    // `y` is the label's own y, so the text stays in the row of its figure, 5 scaled units lower.
    text->setY(y + 5 * u);
    addChild(text);
    return text;
}

void AttrIconLabelList::dispose()
{
    for (auto* label : {&_attack, &_define, &_hp, &_mp}) {
        if (*label) (*label)->removeFromParent(true);
        // Leaves null behind, so a later refreshBasData just stores its record and setData returns
        // at once.
        label->reset();
    }
    for (auto* add : {&_hpAdd, &_mpAdd, &_atkAdd, &_defAdd}) {
        if (*add) (*add)->removeFromParent(true);
        add->reset();
    }
    KitControl::dispose();
}

} // namespace qz::ui::components
