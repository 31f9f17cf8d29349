/*
 * Lays out a confirmation window with a text, two buttons and, for an item id above 100, a picture
 * with a count badge. The values come from the constructor or from construct(), and configUI()
 * reads them while building, so they have to be set before it runs. The badge is thrown away and
 * rebuilt whenever the count is redrawn, and it takes its place from the picture. Both buttons
 * report to one handler, which tells them apart by the event's current target.
 */
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"

#include "base/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/subTeam/SubTeamParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::subTeam {

namespace {

using parts::drop;
using parts::textOf;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

// Ids up to this one are no item.
constexpr std::int32_t kLastNonItem = 100;

double S()
{
    return Constants::uiScale();
}

// Gives 0 when the data centre or its bag manager is absent, so the badge still gets a number to
// show.
std::int32_t owned(std::int32_t itemId)
{
    auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(itemId) : 0;
}

} // namespace

NoticePopWindow2::NoticePopWindow2(const std::string& title, const std::string& text, OkAction onOk, bool sureCloseWin,
                                   std::int32_t itemId, std::int32_t poolId)
    : QZPopupWindow(true, NORMAL), _sureCloseWin(sureCloseWin), _itemid(itemId), _poolid(poolId), _titleStr(title),
      _descStr(text), _onOkFun(std::move(onOk))
{
    _height = 430 * S();
}

NoticePopWindow2::~NoticePopWindow2() = default;

void NoticePopWindow2::construct(const base::Value& args)
{
    const base::Value ok = args.at(2);
    const base::Value close = args.at(3);
    _titleStr = textOf(args.at(0));
    _descStr = textOf(args.at(1));
    _onOkFun = ok.isFunction() ? ok.asCallback<void()>() : OkAction();
    _sureCloseWin = close.isUndefined() || close.toBool();
    // A left-out item id converts to 0, which shows no picture. The pool needs its own length test
    // because its default is -1, not 0.
    _itemid = args.at(4).toInt();
    _poolid = args.length() > 5 ? args.at(5).toInt() : -1;
}

std::string NoticePopWindow2::countText(std::int32_t count)
{
    // Integer division drops the remainder: 9999 stays "9999", 10000 gives "1万" and 19999 still
    // gives "1万". A negative count takes the plain branch below.
    if (count / 10000 >= 1) return std::to_string(count / 10000) + "万";
    return std::to_string(count);
}

void NoticePopWindow2::configUI()
{
    QZPopupWindow::configUI();
    setTitle(_titleStr);
    const double s = S();
    const double width = _width;
    const double height = _height;

    // At scale 1 the text covers y 80 to 160, so the picture placed from its lower edge plus 10
    // starts at 170 of the window's 430.
    _desc =
        base::make<engine::text::TextField>(std::int32_t(width - 90 * s), std::int32_t(80 * s), _descStr, "Verdana");
    _desc->setColor(0x5C442A);
    _desc->setFontSize(QZUtil::getFontDPI(7));
    _desc->setBold(true);
    _desc->setVAlign("top");
    _desc->setX(45 * s);
    _desc->setY(80 * s);
    _desc->setTouchable(false);
    addChild(_desc);

    // With an id of 100 or less, including the default 0, _itemIcon stays null, and that null is
    // what makes drawNumbg() and updateNum() do nothing.
    if (_itemid > kLastNonItem) {
        _itemIcon = parts::itemIcon(_itemid, _poolid);
        // The difference is cut to a whole number before it is halved, so the picture sits on a
        // whole coordinate: 600 minus 101 is 499, which gives 249.
        _itemIcon->setX(std::int32_t(width - _itemIcon->width()) >> 1);
        _itemIcon->setY(_desc->y() + _desc->height() + 10 * s);
        _itemIcon->setTouchable(false);
        addChild(_itemIcon);
        drawNumbg(owned(_itemid));
    }

    _btnExit = createButton("text_cancel", "btn_upSkin1", "btn_upSkin1_down");
    _btnExit->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &NoticePopWindow2::onTrigger));
    _btnExit->setX(width - _btnExit->width() - 40 * s);
    _btnExit->setY(height - _btnExit->height() - 30 * s);

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &NoticePopWindow2::onTrigger));
    _btnOk->setX(40 * s);
    _btnOk->setY(height - _btnOk->height() - 30 * s);
}

void NoticePopWindow2::drawNumbg(std::int32_t count)
{
    if (!_itemIcon) return;
    const double s = S();
    const std::string text = countText(count);
    const auto size = std::int32_t(FontSize::LITTLE_SMALL());
    // The old background goes first because its width depends on the text and a new one is
    // measured for each count. The background is added before the number so that the number is
    // drawn over it.
    drop(_numBg);
    _numBg = QZUtil::getScale9Image("bg_point", qz::common::GameUIAtlases::inst().atlas_icon,
                                    base::Rectangle{10, 10, 15, 10});
    _numBg->setWidth(QZUtil::getTextWidth(text, size, false) + 5 * s);
    _numBg->setHeight(30 * s);
    // Subtracting the badge's own width pins its right edge 105 units from the picture's left, so
    // a longer count grows to the left. The bottom edge stays 8 units above the picture's bottom.
    _numBg->setX(_itemIcon->x() + 105 * s - _numBg->width());
    _numBg->setY(_itemIcon->y() + _itemIcon->height() - _numBg->height() - 8 * s);
    _numBg->setTouchable(false);
    addChild(_numBg);

    drop(_numtf);
    _numtf = base::make<engine::text::TextField>(std::int32_t(_numBg->width()), std::int32_t(_numBg->height()), text,
                                                 "Verdana", FontSize::LITTLE_SMALL(), 0xFFFFFE, false);
    _numtf->setHAlign("center");
    _numtf->setVAlign("center");
    _numtf->setX(_numBg->x());
    _numtf->setY(_numBg->y());
    _numtf->setTouchable(false);
    addChild(_numtf);
}

void NoticePopWindow2::updateNum()
{
    // The badge stands on the item's picture: without one there is nothing to redraw.
    if (!_itemIcon) return;
    drawNumbg(owned(_itemid));
}

void NoticePopWindow2::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<NoticePopWindow2>(); // the action or the closing may release it
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (target == _btnExit.get()) {
        closeWindow();
    } else if (target == _btnOk.get()) {
        if (_onOkFun) _onOkFun();
        // The action may have closed the window itself. Without the disposed() test a second close
        // would follow and popDelay() would be called twice.
        if (_sureCloseWin && !disposed()) closeWindow();
    }
}

// Can run more than once: closeWindow() calls it before the window is removed and dispose() calls
// it again.
void NoticePopWindow2::dropItem()
{
    drop(_numBg);
    drop(_numtf);
    drop(_itemIcon);
}

void NoticePopWindow2::closeWindow()
{
    const auto self = sharedAs<NoticePopWindow2>(); // alive until the end of the close
    // The leave-the-game question is recognised by its exact wording, so a caller has to pass
    // QUIT_TEXT unchanged for the delayed pop-ups to be held back.
    const bool quitting = _descStr == QUIT_TEXT;
    dropItem();
    kit::core::PopUpManager::removePopUp(self, true);
    if (!quitting) common::QZPopUpManager::popDelay();
}

void NoticePopWindow2::dispose()
{
    _onOkFun = nullptr;
    dropItem();
    for (auto* button : {&_btnExit, &_btnOk}) {
        // Both buttons are null when the window is disposed before configUI() has built them.
        if (!*button) continue;
        (*button)->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &NoticePopWindow2::onTrigger));
        drop(*button);
    }
    drop(_desc);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::subTeam
