/*
 * Builds the text fields that describe an enchantment set and places them from top to bottom.
 * Later fields read the position and height of earlier ones, so the order of the blocks matters.
 * The bonus lines come from the data tables, while names, levels and colours come from the
 * caller's SetEffects.
 */
#include "qz/ui/displays/fumo/FumoSetEffects.h"

#include "base/Utf16.h"
#include "base/Value.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/dat/DatType.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/displays/fumo/FumoInfoPanel.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::fumo {

namespace {

using qz::common::Constants;
using TextPtr = std::shared_ptr<engine::text::TextField>;

TextPtr effectText(std::string_view text, double width, std::string_view align, std::uint32_t color)
{
    // Sizes are cut to whole pixels after scaling: at a scale of 1.5 the height 37 gives 55, not
    // 55.5.
    const double u = Constants::uiScale();
    auto field = base::make<engine::text::TextField>(std::int32_t(width * u), std::int32_t(37 * u), text, "Verdana",
                                                     fonts::FontSize::NORMAL(), color);
    field->setHAlign(align);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

// A name that is missing or not a string counts as empty, and a shorter name comes back whole.
std::string setNameOf(const base::Value& record)
{
    return base::utf16::substr(record.get("name").isString() ? record.get("name").toString() : "", 0, 2);
}

std::vector<TextPtr> setEffectTexts(double left, double top, const SetEffects& effects, std::string_view asker)
{
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    std::vector<TextPtr> texts;
    // Stores each field as it is made, so the order of the add calls is the order of the returned
    // list.
    const auto add = [&](std::string_view text, double width, std::string_view align, std::uint32_t color) {
        texts.push_back(effectText(text, width, align, color));
        return texts.back();
    };
    // The field above must already have its y. At scale 2 a field at y 100, 74 high, with a gap of
    // 5 puts the next one at 184.
    const auto below = [u](const TextPtr& above, double gap) { return above->y() + above->height() + gap * u; };
    const auto centred = [W](const TextPtr& field) { field->setX(components::PopupFrame::halved(W - field->width())); };

    const auto heading = add(effects.heading, effects.headingWidth, "left", effects.headingColor);
    heading->setX(left + 10 * u);
    heading->setY(top + 6 * u);

    const auto name = add(effects.setName, 200, "center", effects.nameColor);
    centred(name);
    name->setY(below(heading, 5));

    const auto weapon = add(effects.setName + "-武器", 200, "left", effects.pieceColors[0]);
    weapon->setX(left + 40 * u);
    weapon->setY(below(name, 2));
    const auto clothes = add(effects.setName + "-衣服", 200, "center", effects.pieceColors[1]);
    centred(clothes);
    clothes->setY(weapon->y());
    const auto jewel = add(effects.setName + "-饰品", 200, "right", effects.pieceColors[2]);
    // Mirrors the weapon's indent: with W 640, scale 1, left 20 and a width of 200, x is 380 and
    // the field ends 60 before the stage edge, just as the weapon starts at 60.
    jewel->setX(W - jewel->width() - 40 * u - left);
    jewel->setY(weapon->y());

    // A missing set id skips the lookup and ends like a missing record. The empty line still
    // becomes a field of full height, so the texts below keep their places.
    const auto setLine = [&](const char* table, std::int32_t last, std::int32_t level) {
        const base::Value set =
            effects.combo ? qz::common::dat::DatTool::getDatObj(table, *effects.combo) : base::Value();
        if (!set.isObject() && !set.isArray()) {
            qz::common::Debug::qzTrace(std::string(asker) + ": no \"" + table + "\" record of " +
                                       (effects.combo ? std::to_string(*effects.combo) : std::string("the piece")));
            return std::string();
        }
        return FumoInfoPanel::bonusLine(set, last, level, effects.typeName);
    };

    const auto twoTitle = add("2件效果『等级" + std::to_string(effects.twoLevel) + "』", 300, "left", effects.twoColor);
    twoTitle->setX(left + 40 * u);
    twoTitle->setY(below(weapon, 7));
    const auto two =
        add(setLine(qz::common::dat::DatType::FumoCombine2, 2, effects.twoLevel), 600, "left", effects.twoColor);
    two->setX(left + 10 * u);
    two->setY(below(twoTitle, 2));

    const auto threeTitle =
        add("3件效果『等级" + std::to_string(effects.threeLevel) + "』", 300, "left", effects.threeColor);
    threeTitle->setX(left + 40 * u);
    threeTitle->setY(below(two, 11));
    const auto three =
        add(setLine(qz::common::dat::DatType::FumoCombine3, 3, effects.threeLevel), 600, "left", effects.threeColor);
    three->setX(left + 10 * u);
    three->setY(below(threeTitle, 2));
    return texts;
}

} // namespace qz::ui::displays::fumo
