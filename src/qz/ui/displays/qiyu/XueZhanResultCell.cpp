/*
 * Shows the outcome of a finished run and leads the player back to the war when it closes. The
 * record comes in through the constructor or construct, and configUI reads it once while making
 * the parts, so it has to be in place by then. updateDisplayList places the button from the
 * window's size and runs again whenever the layout does. Both ways out end in closeWindow, which a
 * flag limits to one pass, and dispose undoes the listener that configUI added.
 */
#include "qz/ui/displays/qiyu/XueZhanResultCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/XueZhanView.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleResult;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kGrey = 0x333333;

} // namespace

XueZhanResultCell::XueZhanResultCell() : XueZhanResultCell(nullptr) {}

// A null result is allowed: configUI then shows 0 gates and 0 stars.
XueZhanResultCell::XueZhanResultCell(std::shared_ptr<BattleResult> result)
    : QZPopupWindow(true, NORMAL), _data(std::move(result))
{
}

XueZhanResultCell::~XueZhanResultCell() = default;

// Replaces the record the constructor was given, so it must run before configUI to have an effect
// on the texts.
void XueZhanResultCell::construct(const base::Value& args)
{
    data::recordScreenCall("XueZhanResultCell", "new", args);
    _data = components::listRender::recordOf<BattleResult>(args.at(0));
}

void XueZhanResultCell::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    const std::int32_t gate = _data ? _data->gate : 0;
    const std::int32_t star = _data ? _data->star : 0;
    setTitle("忍战结束");

    resultLine_ = XueZhanView::text(_width, QZUtil::numberDPITransPC(30),
                                    "本次战斗结束，您的队员们闯过了" + std::to_string(gate) + "关",
                                    fonts::FontSize::NORMAL(), kGrey, false, "center");
    resultLine_->setMy(100);
    addChild(resultLine_);

    // At least as wide as its text, which the given width wraps where the stage is large.
    const std::string starsLabel = "累计得勾玉：";
    const double labelWidth = std::max(QZUtil::numberDPITransPC(50),
                                       QZUtil::getTextWidth(starsLabel, std::int32_t(fonts::FontSize::H2()), false));
    const auto label =
        XueZhanView::text(labelWidth, QZUtil::numberDPITransPC(30), starsLabel, fonts::FontSize::H2(), kGrey, false);
    label->setMx(100);
    // The rows hang from one another: this label from the result line's bottom, the star and count
    // from the label's top, the tip 60 units below that top. Moving the first line moves them all.
    label->setY(resultLine_->y() + resultLine_->height() + 15 * u);
    addChild(label);

    // Where the count starts. With the label ending at 300 and a ratio of 1 this is 290; a star 40
    // wide then pushes the count to 330. Without the icon atlas the count stays at 290, beside the
    // label.
    double countX = label->x() + label->width() - 10 * Constants::RationScreenWidth;
    if (const auto& icons = GameUI::atlas_icon()) {
        const auto mark = QZUtil::getImage("star", icons, false);
        mark->setScale(u);
        mark->setX(countX);
        mark->setY(label->y() + 5 * Constants::RationScreenHeight);
        addChild(mark);
        countX = mark->x() + mark->width();
    }

    const auto font = fonts::FontManager::labelFont();
    starCount_ =
        XueZhanView::text(QZUtil::numberDPITransPC(70), QZUtil::numberDPITransPC(40), std::to_string(star),
                          fonts::FontSize::H1(), 0xFFFFFF, true, "left", "top", font ? font->name() : "Verdana");
    starCount_->setX(countX);
    starCount_->setY(label->y());
    addChild(starCount_);

    const auto tip = XueZhanView::text(_width - 50 * Constants::RationScreenWidth, QZUtil::numberDPITransPC(60),
                                       "提示：明天再来战斗就会获得提前加成属性\r的奖励，以您今日最佳成绩为准",
                                       fonts::FontSize::NORMAL(), kGrey, false, "center");
    tip->setMx(25);
    tip->setY(label->y() + 60 * u);
    addChild(tip);

    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XueZhanResultCell::onTouchOkHandler));
    // Needed to place the button: a layout pass made before the button existed stopped at the
    // check in updateDisplayList.
    updateDisplayList();
}

void XueZhanResultCell::updateDisplayList()
{
    QZPopupWindow::updateDisplayList();
    // Lets a layout pass that comes before the button is made, or after dispose has dropped it, do
    // the base's part alone.
    if (!_okBtn) return;
    _okBtn->setX((_width - _okBtn->width()) / 2);
    _okBtn->setY(_height - _okBtn->height() - 30 * Constants::uiScale());
}

void XueZhanResultCell::onTouchOkHandler(engine::events::Event*)
{
    closeWindow();
}

// The flag is set before the page is swapped, so a second call, even one arriving during the swap,
// returns at once. It is not reset, so a window closes once in its life.
void XueZhanResultCell::closeWindow()
{
    if (closing_) return;
    closing_ = true;
    const auto self = sharedAs<XueZhanResultCell>(); // the close disposes it
    data::ManagerSupport::swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
    XueZhanView::requestOpenUnderIndicator();
    QZPopupWindow::closeWindow();
}

// The listener is removed with the same object and method it was added with. The button's member
// is emptied before the button is removed, so a repeated call skips the block; the two text fields
// are only let go of.
void XueZhanResultCell::dispose()
{
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &XueZhanResultCell::onTouchOkHandler));
        std::exchange(_okBtn, nullptr)->removeFromParent(true);
    }
    resultLine_ = nullptr;
    starCount_ = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
