/*
 * Supplies the fixed rule text and hands it, with the opener's title, to the general text pop-up,
 * which does the rest.
 */
#include "qz/ui/displays/qiyu/bamen/BaMenHelpPopWindow.h"

#include <utility>

namespace qz::ui::displays::qiyu::bamen {

const std::string& BaMenHelpPopWindow::rulesText()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::string text =
        "一、队长可以通过奇遇-八门修炼来获取修炼点，修炼点用来开启八门。\n"
        "二、每天可以修炼4次，次日0点重置修炼次数！当日修炼次数没有用完，不会累积到次日！\n"
        "三、关于继续修炼的说明\n"
        "    1.点击修炼之后获取修炼点，可以点击继续修炼，有一定概率使当前获取修炼点翻倍，失败则返还当前1.2倍修炼点！\n"
        "    2.若队长拥有兵粮丸道具，则可以使用兵粮丸修炼，修炼点必定翻倍！\n"
        "    3.每次修炼最多可以继续修炼4次（使用兵粮丸也算一次继续修炼）。\n"
        "    4.若队长不想继续修炼，点击休息即可获取当前修炼点，本次修炼结束！\n"
        "四、绳锯木断，水滴石穿。每日坚持修炼，方可开八门！战渊轮！";
    return text;
}

BaMenHelpPopWindow::BaMenHelpPopWindow(std::string title) : TextHelpPopWindow(std::move(title), rulesText(), false) {}

} // namespace qz::ui::displays::qiyu::bamen
