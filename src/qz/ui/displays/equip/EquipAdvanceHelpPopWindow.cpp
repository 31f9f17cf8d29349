/*
 * Joins three fixed paragraphs into one help text and hands it, with the caller's title, to the
 * base pop-up's constructor.
 */
#include "qz/ui/displays/equip/EquipAdvanceHelpPopWindow.h"

#include <array>
#include <string_view>
#include <utility>

namespace qz::ui::displays::equip {

namespace {

constexpr std::array<std::string_view, 3> kParagraphs{
    "一、装备进阶可以将C级普通装备进阶为B级优秀装备，B级优秀装备进阶到A级精良装备，A级精良装备进阶到S级史诗装备。",
    "二、进阶后装备等级降为1级，原装备精练、重铸属性归零，返还相应的材料。",
    "三、每次装备进阶将提升装备基础值及成长值，当到达第五次时装备将进阶为下一等级，S级装备不可进阶。",
};

} // namespace

const std::string& EquipAdvanceHelpPopWindow::helpText()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string text = linesText(kParagraphs);
    return text;
}

EquipAdvanceHelpPopWindow::EquipAdvanceHelpPopWindow(std::string title)
    : TextHelpPopWindow(std::move(title), helpText(), false)
{
}

} // namespace qz::ui::displays::equip
