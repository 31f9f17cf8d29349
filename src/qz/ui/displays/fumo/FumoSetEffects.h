#pragma once
// An enchantment set's effects as the detail pop-ups show them (the enchantment panel's effects
// area and the equipment detail pop-up's set panel), stacked downward from a panel's top-left
// corner, every length in design units times Constants::uiScale() (s):
//
//   heading                      200 s wide (or as given), at the panel's x + 10 s, its y + 6 s
//   the set's name               200 s, centred on the stage, 5 s below
//   NAME-武器  NAME-衣服  NAME-饰品  200 s each, 2 s below: left at x + 40 s, centred on the stage,
//                                right-aligned 40 s inside the stage's right edge less the panel's x
//   2件效果『等级L』              300 s, at x + 40 s, 7 s below the pieces
//   the two-piece bonus line     600 s, at x + 10 s, 2 s below
//   3件效果『等级L』              300 s, at x + 40 s, 11 s below the two-piece line
//   the three-piece bonus line   600 s, at x + 10 s, 2 s below
//
// Every text is "Verdana" at FontSize::NORMAL, 37 s high, top-aligned and untouchable, in the
// colour the caller gives it. The bonus lines are FumoInfoPanel::bonusLine of the set's
// "FumoCombine2" (rows 0 and 1 flat, row 2 in percent) and "FumoCombine3" (rows 0 to 2, row 3)
// records; a set without its record, or a piece without a set id, gets an empty line, traced
// under the asker's name.
//
//   for (const auto& text : fumo::setEffectTexts(panel->x(), panel->y(), effects, "FumoInfoPanel")) addChild(text);
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::fumo {

struct SetEffects {
    // The display text of an attribute code in the bonus lines.
    using TypeName = std::string (*)(std::string_view code);

    std::string heading;
    // The heading's width in design units.
    double headingWidth = 200;
    // The set's name (setNameOf).
    std::string setName;
    // The set's record id (FumoInfoPanel::comboId); none for a piece of no set.
    std::optional<std::int32_t> combo;
    std::int32_t twoLevel = 1;
    std::int32_t threeLevel = 1;
    std::uint32_t headingColor = 0;
    std::uint32_t nameColor = 0;
    // The weapon, clothes and jewel pieces.
    std::array<std::uint32_t, 3> pieceColors{};
    std::uint32_t twoColor = 0;
    std::uint32_t threeColor = 0;
    TypeName typeName = nullptr;
};

// The set's name: the first two characters of an enchantment record's name ("" without one).
std::string setNameOf(const base::Value& record);

// The texts, placed for a panel at (left, top) and not added to anything, in order: heading, set
// name, the three pieces, the two-piece title and line, the three-piece title and line.
std::vector<std::shared_ptr<engine::text::TextField>> setEffectTexts(double left, double top, const SetEffects& effects,
                                                                     std::string_view asker);

} // namespace qz::ui::displays::fumo
