/*
 * Draws one row of a recharge prize list and sends the claim when its button is pressed. New data
 * is converted first, then the row is rebuilt from nothing in one of four layouts: description,
 * period, title or prize tier. The part pointers double as state, since a null means "not drawn"
 * and the size getters read them to learn which layout is present. Claims pass through a
 * one-second lock that is kept apart from the drawing, so a redraw does not open it.
 */
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale9Image.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/chongzhiyouli/PrizeTaps.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::chongzhiyouli {

namespace {

using components::PopupFrame;
using qiandao::ItemIcon;
using qz::common::Constants;
using qz::common::QZUtil;

double u()
{
    // Read at each use, so a redraw follows the scale in force at that time.
    return Constants::uiScale();
}

double stageWidth()
{
    return Constants::StageWidth;
}

constexpr std::uint32_t kOrange = 0xE87400;

std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text, double size,
                                                   std::uint32_t color, const char* hAlign, const char* vAlign)
{
    // Sizes are cut to whole pixels, so a field can be up to a pixel smaller than asked.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana", size,
                                                     color, false);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    return field;
}

// Resets the pointer as well as removing the part, because the size getters and the button handler
// test for null. A part that was never drawn is skipped.
template <class T>
void drop(std::shared_ptr<T>& part)
{
    if (!part) return;
    part->removeFromParent(true);
    part.reset();
}

} // namespace

ChongZhiYouLiListRender::ChongZhiYouLiListRender() : QzListRender(false) {}

void ChongZhiYouLiListRender::applyData()
{
    _czData = PrizeDataInfo::from(_data);
    drawView();
}

// Has to cover the parts of every layout, since a row can receive data of another type. A pointer
// left behind would make height() answer for the previous layout. The claim lock and its timer are
// left untouched.
void ChongZhiYouLiListRender::removeDisplay()
{
    drop(_bg);
    drop(_btn);
    drop(_descSp);
    for (auto& icon : _items) drop(icon);
    _items.clear();
    drop(_descTfBgImg);
    drop(_timeTxt3);
    drop(descTfBg2);
    drop(timeTxt2);
    drop(_titleTfTxt);
    drop(timeBg);
    drop(bt);
    drop(timeTxt);
    drop(et);
    drop(timeTxt22);
    buttonSkins_.clear();
}

void ChongZhiYouLiListRender::drawView()
{
    removeDisplay();
    // Without an atlas the row stays empty, and width() and height() give their fallback values.
    if (_czData.atlas) {
        // The type is tested before isShowTitle, so a "desc" or "time" row keeps its layout even
        // with the title flag set.
        if (_czData.type == "desc") {
            drawDesc();
        } else if (_czData.type == "time") {
            drawTime();
        } else if (_czData.isShowTitle) {
            drawTitle();
        } else {
            drawTier();
        }
    }
    // Comes last, when the layout has added and placed all its parts.
    flatten();
}

void ChongZhiYouLiListRender::drawDesc()
{
    const double width = stageWidth() - 60 * u();
    const double h = std::int32_t(QZUtil::getTextHeight(width, _czData.desc, fonts::FontSize::LITTLE_SMALL(), false));
    // The rectangle marks the stretchable middle, so the border keeps its thickness when the size
    // is set below.
    auto bg = QZUtil::getScale9Image("desc_tf_bg", _czData.atlas, base::Rectangle(20, 20, 570, 50));
    bg->setWidth(width);
    bg->setHeight(h + 20 * u());
    // The width is the stage less 60 units, so the value halved here is 40 units on any stage and
    // the margin stays constant. The period and tier backgrounds use the same sum.
    bg->setX(PopupFrame::halved(stageWidth() - 20 * u() - bg->width()));
    addChild(bg);
    descTfBg2 = bg;
    timeTxt2 =
        textField(bg->width() - 20 * u(), h, _czData.desc, fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, "left", "top");
    timeTxt2->setX(bg->x() + 15 * u());
    timeTxt2->setY(bg->y() + 20 * u());
    addChild(timeTxt2);
    // Replaces the provisional height with one taken from the finished field. The text starts 20
    // units down, so 40 extra units leave 20 below it: a field 60 high at scale 1 gives a
    // background of 100.
    bg->setHeight(timeTxt2->height() + 40 * u());
}

void ChongZhiYouLiListRender::drawTime()
{
    const auto& atlas = _czData.atlas;
    auto bg = QZUtil::getImage("txt_00_bg", atlas);
    bg->setWidth(stageWidth() - 60 * u());
    bg->setHeight(30 * u());
    bg->setX(PopupFrame::halved(stageWidth() - 20 * u() - bg->width()));
    addChild(bg);
    timeBg = bg;

    // The parts of this line are chained: each takes its x from the previous one's x plus width.
    // An image must therefore be scaled before its width is read, and the order of the blocks
    // matters.
    bt = QZUtil::getImage("txt_0", atlas);
    bt->setScale(u());
    bt->setX(bg->x());
    bt->setY(bg->y() + 4 * u());
    addChild(bt);

    const std::string period = _czData.beginTime + "-" + _czData.endTime;
    timeTxt = textField(300 * u(), bg->height(), period, fonts::FontSize::LITTLE_SMALL(), kOrange, "center", "center");
    timeTxt->setX(bt->x() + bt->width());
    timeTxt->setY(bt->y() - 2 * u());
    addChild(timeTxt);

    et = QZUtil::getImage("txt_00", atlas);
    et->setScale(u());
    et->setX(timeTxt->x() + timeTxt->width());
    et->setY(bt->y());
    addChild(et);

    timeTxt22 = textField(20 * u() * double(period.size()), bg->height(),
                          "累充：" + std::to_string(_czData.totalCharge) + "元宝", fonts::FontSize::LITTLE_SMALL(),
                          kOrange, "left", "center");
    timeTxt22->setX(et->x() + et->width());
    timeTxt22->setY(bt->y() - 2 * u());
    addChild(timeTxt22);
}

void ChongZhiYouLiListRender::drawTitle()
{
    _descTfBgImg = QZUtil::getImage("sm_tf_bg", _czData.atlas);
    _descTfBgImg->setScale(u());
    _descTfBgImg->setX(PopupFrame::halved(stageWidth() - 464 * u()));
    _descTfBgImg->setY(0);
    addChild(_descTfBgImg);
    // Takes its size from the strip, which is why the strip is scaled first.
    _titleTfTxt = textField(_descTfBgImg->width(), _descTfBgImg->height(),
                            _czData.isTotal ? "累计充值奖励，宝物多多哦！" : "额度充值奖励，宝物多多哦！",
                            fonts::FontSize::NORMAL(), kOrange, "center", "center");
    _titleTfTxt->setX(_descTfBgImg->x());
    _titleTfTxt->setY(_descTfBgImg->y() - 5 * u());
    addChild(_titleTfTxt);
}

void ChongZhiYouLiListRender::drawTier()
{
    _bg = QZUtil::getImage("cell_bg", _czData.atlas);
    _bg->setWidth(stageWidth() - 60 * u());
    _bg->setHeight(200 * u());
    _bg->setX(PopupFrame::halved(stageWidth() - 20 * u() - _bg->width()));
    addChild(_bg);

    _descSp = getCzDesc();
    // The line's width is known only after getCzDesc() has placed its pieces, so it is positioned
    // here and not there.
    _descSp->setX(PopupFrame::halved(_bg->x() + _bg->width() - _descSp->width()));
    _descSp->setMy(25);
    addChild(_descSp);

    _btn = base::make<components::QZButton>();
    // Needs _btn to exist, and chooses its skins and enabled state from the row's data.
    setButtonState();
    _btn->setX(_bg->x() + _bg->width() - 137 * u());
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiYouLiListRender::onLingQu));
    addChild(_btn);
    // Only tiers that are not cumulative can be claimed several times, so only they show how many
    // claims are left.
    if (!_czData.isTotal) {
        _timeTxt3 = textField(200 * u(), 35 * u(), "可领：" + std::to_string(_czData.isLingJiang) + "次",
                              fonts::FontSize::LITTLE_SMALL(), kOrange, "left", "center");
        _timeTxt3->setX(_btn->x());
        addChild(_timeTxt3);
    }
    _btn->setY(PopupFrame::halved(_bg->height() - 68 * u()));
    // Hangs 68 units below the button's top, so the button's y must be set first.
    if (_timeTxt3) _timeTxt3->setY(_btn->y() + 68 * u());

    std::int32_t i = 0;
    // Taken by reference because the ids are rewritten in the stored data, not just for drawing.
    for (auto& prize : _czData.items) {
        // Currency prizes are drawn by a fixed icon id that replaces the one they came with.
        if (prize.type == "yinBi") prize.id = ItemIcon::TYPE_YINBI;
        if (prize.type == "yuanBao") prize.id = ItemIcon::TYPE_YUANBAO;
        // Keeps the raw record's id equal to the one the icon uses; a record that is not an object
        // is left alone.
        if (prize.record.isObject()) prize.record.set("id", prize.id);
        auto icon = base::make<ItemIcon>(prize.id, _czData.poolid, _czData.atlas, nullptr, 0);
        addChild(icon);
        _items.push_back(icon);
        if (prize.count >= 1) icon->drawNumbg(prize.count);
        icon->setScale(0.9);
        // Icons sit 107 units apart, starting 20 units inside the background: the third, with i =
        // 2, begins at 20 + 214 = 234 units.
        icon->setX(_bg->x() + 20 * u() + i * 107 * u());
        icon->setY(_bg->y() + 55 * u());
        icon->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &ChongZhiYouLiListRender::touchEventHandle));
        ++i;
    }
}

// A cumulative tier is claimable only when isLingJiang is exactly 1. Any other tier needs the
// charged total to reach ybCount and at least one claim left. With ybCount 500, a total of 300 and
// 2 claims shows "btn_lingqu_enable", while a total of 500 and 0 claims shows
// "btn_lingqu_disabled". Despite its name, "btn_lingqu_enable" is a skin for a button that cannot
// be pressed.
void ChongZhiYouLiListRender::setButtonState()
{
    const std::int32_t claims = _czData.isLingJiang;
    bool enabled = false;
    std::string disabled;
    if (_czData.isTotal) {
        enabled = claims == 1;
        if (claims == 0)
            disabled = "btn_lingqu_enable";
        else if (claims != 1)
            disabled = "btn_lingqu_disabled";
    } else if (_czData.totalCharge >= _czData.ybCount) {
        enabled = claims >= 1;
        if (!enabled) disabled = "btn_lingqu_disabled";
    } else {
        disabled = "btn_lingqu_enable";
    }
    const auto& atlas = _czData.atlas;
    if (enabled) {
        _btn->setDefaultSkin(QZUtil::getImage("btn_lingqu_click", atlas, false));
        _btn->setDownSkin(QZUtil::getImage("btn_lingqu_clicked", atlas, false));
        buttonSkins_ = {"btn_lingqu_click", "btn_lingqu_clicked", ""};
    } else {
        // Every path that leaves enabled false, with one of the two skins named, ends here, so the
        // name is never empty.
        _btn->setDisabledSkin(QZUtil::getImage(disabled, atlas, false));
        // The order is default, down, disabled; an empty name means that skin was not set.
        buttonSkins_ = {"", "", disabled};
    }
    _btn->setIsEnabled(enabled);
}

std::shared_ptr<engine::display::Sprite> ChongZhiYouLiListRender::getCzDesc()
{
    auto line = base::make<engine::display::Sprite>();
    const auto label = QZUtil::getImage(_czData.isTotal ? "txt_1" : "txt_11", _czData.atlas);
    label->setScale(u());
    line->addChild(label);
    const std::string amount = std::to_string(_czData.ybCount);
    // The field allows 20 units per digit, so "500" gets 60 units, and the closing image is then
    // placed at its right edge.
    auto number =
        base::make<engine::text::TextField>(std::int32_t(20 * u() * double(amount.size())), std::int32_t(45 * u()),
                                            amount, "Verdana", fonts::FontSize::NORMAL(), 0xFF0000, false);
    number->setX(label->width());
    number->setY(label->y() - 10 * u());
    line->addChild(number);
    const auto tail = QZUtil::getImage("txt_2", _czData.atlas);
    tail->setScale(u());
    tail->setX(number->x() + number->width());
    line->addChild(tail);
    return line;
}

void ChongZhiYouLiListRender::onLingQu(engine::events::Event* event)
{
    // A null event passes as a press of the button; an event from any other target is ignored.
    if (!_btn || !_btn->isEnabled() || (event && event->currentTarget() != _btn.get())) return;
    // A press while the lock is closed is dropped, not queued.
    if (_czData.isLingJiang <= 0 || sended_) return;
    sended_ = true;
    common::Loading::showLoading(10, "");
    if (auto* czyl = data::manager<data::CzylDataManager>()) {
        // Stored ahead of the request so that the prizes are in place however soon the answer
        // comes.
        czyl->currItems = _czData.itemsRecord;
        czyl->requestCZYLGains(_czData.index, _czData.type, _czData.huoDongId);
    }
    stopSendedTimer();
    // The lock opens by time and not by the server's answer: after a claim at 0 ms, a press at 400
    // ms does nothing and one after 1000 ms can send again.
    sendedTimer_ = platform::setTimeout(base::Callback<void()>(this, &ChongZhiYouLiListRender::sendedTrue), 1000);
}

void ChongZhiYouLiListRender::sendedTrue()
{
    // The timer has fired, so its id must not be cleared later by stopSendedTimer().
    sendedTimer_ = 0;
    sended_ = false;
}

void ChongZhiYouLiListRender::stopSendedTimer()
{
    if (sendedTimer_ == 0) return;
    platform::clearTimeout(sendedTimer_);
    sendedTimer_ = 0;
}

void ChongZhiYouLiListRender::onTouch(engine::events::TouchEvent* event)
{
    // currentTarget is the icon the listener was added to, even when the touch landed on one of
    // its children. A null event or another kind of target opens nothing.
    auto* icon = event ? dynamic_cast<ItemIcon*>(event->currentTarget()) : nullptr;
    if (!icon) return;
    prizeTaps::openPrize(icon->itemid(), _czData.poolid);
}

double ChongZhiYouLiListRender::width() const
{
    // Only a tier row has _bg. The fallback is the same width the other backgrounds use, so a
    // title row also reports the full row width and not that of its strip.
    return _bg ? _bg->width() : stageWidth() - 60 * u();
}

double ChongZhiYouLiListRender::height() const
{
    // removeDisplay() runs before each drawing, so at most one of these backgrounds exists and the
    // order of the tests does not matter. The last value equals a tier's height and serves a row
    // with nothing drawn.
    if (descTfBg2) return descTfBg2->height();
    if (timeBg) return timeBg->height();
    if (_bg) return _bg->height();
    if (_descTfBgImg) return _descTfBgImg->height();
    return 200 * u();
}

void ChongZhiYouLiListRender::dispose()
{
    // Stopped first, so the timer cannot call back into a row that has been torn down.
    stopSendedTimer();
    removeDisplay();
    _czData = PrizeDataInfo();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::chongzhiyouli
