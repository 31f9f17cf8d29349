/*
 * Supplies the fixed rules text and hands it, with the opener's title, to the base pop-up.
 */
#include "qz/ui/displays/qiyu/RealmHelpPopWindow.h"

#include <utility>

namespace qz::ui::displays::qiyu {

const std::string& RealmHelpPopWindow::rulesText()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string text =
        "一、使用S级、A级魂魄可增加境界养成进度，进度涨满后队员可提升一项基本属性。\n"
        "二、每项基本属性根据仙人境界等级不同，可养成的上限不同，达到养成上限后该项属性无法继续提升，所有属性达到养成上"
        "限后仙人"
        "境界无法继续修炼！\n"
        "三、仙人境界养成部分不可通过修炼卷轴调整\n"
        "四、传承时，传承弟子的仙人境界养成部分将转化为境界精华。其他弟子可以使用其增加境界养成进度！";
    return text;
}

RealmHelpPopWindow::RealmHelpPopWindow(std::string title) : TextHelpPopWindow(std::move(title), rulesText(), false) {}

} // namespace qz::ui::displays::qiyu
