/*
 * Joins a fixed table of lines into one help text and hands it to the text window that shows it.
 */
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"

#include <array>
#include <string_view>
#include <utility>

namespace qz::ui::displays::fire {

namespace {

// The size is part of the type: a twentieth line does not compile until it is raised, and too
// large a size leaves empty entries.
constexpr std::array<std::string_view, 19> kHelpLines{
    "一、比赛安排",
    "1、报名时间每周五14：00-周六12：00",
    "2、周六12：00-12：30决出前八强，排名不分先后",
    "3、周六12：30-周天12：00分可观看自己比赛视频的",
    "4、周天12：00-12：30进行八强排名赛",
    "5：周天13：30后可观看八强比赛视频",
    "二、前八奖励",
    "1：擂台战前八名可以获得额外积分奖励，奖励档次参照当次活动公告",
    "2：参与奖：报名参加既获得10积分",
    "三、报名方式",
    "1、进入擂台页面，点击报名",
    "2、选择报名的英雄上阵比赛，比赛开始前可更换上阵队员",
    "3、一次只能选择一个英雄进行报名",
    "四、对战方式",
    "1、报名英雄进行随机匹配",
    "2、提取英雄四围数据，可触发技能",
    "比赛后台进行，“观看视频”可查看自己参与的比赛视频",
    "",
    "该版本为试行版将根据玩家需求进行功能和商店调整",
};

} // namespace

const std::string& LeitaiHelpPopWindow::helpText()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::string text = linesText(kHelpLines);
    return text;
}

LeitaiHelpPopWindow::LeitaiHelpPopWindow(std::string title) : TextHelpPopWindow(std::move(title), helpText(), true) {}

} // namespace qz::ui::displays::fire
