#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <string_view>

namespace qz::ui::displays::fire {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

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
    static const std::string text = [] {
        std::string all;
        for (const std::string_view line : kHelpLines) (all += line) += "\n";
        return all;
    }();
    return text;
}

LeitaiHelpPopWindow::LeitaiHelpPopWindow(std::string title) : QZPopupWindow(true, NORMAL), _title(std::move(title))
{
    _height = Constants::StageHeight - 100 * Constants::uiScale();
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &LeitaiHelpPopWindow::faceLoadComplete));
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

LeitaiHelpPopWindow::~LeitaiHelpPopWindow() = default;

void LeitaiHelpPopWindow::construct(const base::Value& args)
{
    if (args.at(0).isString()) _title = args.at(0).asString();
}

void LeitaiHelpPopWindow::faceLoadComplete() {}

void LeitaiHelpPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(_title);
    const double s = Constants::uiScale();
    const double topBottom = _topImag ? _topImag->y() + _topImag->height() : 0;
    const double bgWidth = _bg ? _bg->width() : _width;
    const double bgHeight = _bg ? _bg->height() : _height;
    _contentText = base::make<engine::text::TextField>(
        std::int32_t(bgWidth - 80 * s), std::int32_t(bgHeight - (_topImag ? _topImag->height() : 0) - 20 * s), "",
        "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x5C442A);
    _contentText->setX((_bg ? _bg->x() : 0) + 40 * s);
    _contentText->setY(topBottom + 50 * s);
    _contentText->setHAlign("left");
    _contentText->setVAlign("top");
    _contentText->setTouchable(false);
    _contentText->setText(helpText());
    addChild(_contentText);
}

void LeitaiHelpPopWindow::returnToLastPnl()
{
    closeWindow();
}

void LeitaiHelpPopWindow::closeWindow()
{
    QZPopupWindow::closeWindow();
}

void LeitaiHelpPopWindow::dispose()
{
    QZPopupWindow::dispose();
    if (_contentText) {
        _contentText->removeFromParent(true);
        _contentText = nullptr;
    }
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::fire
