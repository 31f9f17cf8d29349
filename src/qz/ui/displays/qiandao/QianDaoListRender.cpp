/*
 * Turns the day record the list hands over into a row of background, prize icons and one state
 * button. A new record enters through applyData, which parses it, drops the old button and icons
 * and builds their successors, while the background is made once and kept. A touch on the button
 * ends in onLingQu, which checks the state parsed last, so drawing and claiming work from the same
 * _tdata.
 */
#include "qz/ui/displays/qiandao/QianDaoListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/displays/qiandao/ItemIcon.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"

namespace qz::ui::displays::qiandao {

namespace {

using qz::common::Constants;

double u()
{
    return Constants::uiScale();
}

} // namespace

QianDaoListRender::QianDaoListRender() : QzListRender(false) {}

void QianDaoListRender::applyData()
{
    if (_data == shown_) return;
    shown_ = _data;
    _tdata = QianDayData::from(_data);
    // A record without an atlas leaves the last one in use, so the row can still draw its button
    // and icons.
    if (_tdata.atlas) _atlas = _tdata.atlas;

    if (_btnImg) {
        _btnImg->removeFromParent(true);
        _btnImg.reset();
    }
    removeItemIcon();

    if (!_bg && _atlas) {
        _bg = qz::common::QZUtil::getImage("itemcell_bg", _atlas);
        _bg->setWidth(Constants::StageWidth - 60 * u());
        _bg->setHeight(140 * u());
        _bg->setX(20 * u());
        addChild(_bg);
    }
    setItems(_tdata.items);

    const auto name = getbtnImg();
    if (!name) {
        qz::common::Debug::qzTrace("QianDaoListRender: no button for the day state " +
                                   std::to_string(_tdata.isQianDao));
    } else if (_atlas) {
        _btnImg = qz::common::QZUtil::getImage(*name, _atlas, true);
        _btnImg->setScale(u());
        const double bgX = _bg ? _bg->x() : 0;
        const double bgW = _bg ? _bg->width() : 0;
        const double bgH = _bg ? _bg->height() : 0;
        _btnImg->setX(bgX + bgW - 125 * u());
        _btnImg->setY(components::PopupFrame::halved(bgH - _btnImg->height()));
        _btnImg->addEventListener("touch", Listener(this, &QianDaoListRender::onLingQu));
        // Moves an unclaimed day's button 30 units further left: with the background at 20 units,
        // "lingqu" starts at the stage width - 165 units, the day buttons at the stage width -
        // 195.
        if (_tdata.isQianDao != QianDayData::CLAIMED) _btnImg->setX(bgW - 135 * u());
        addChild(_btnImg);
    }
    flatten();
}

void QianDaoListRender::setItems(const base::Value& items)
{
    removeItemIcon();
    const double bgX = _bg ? _bg->x() : 20 * u();
    std::int32_t i = 0;
    // The position counts drawn prizes only, so an entry that is no object leaves no gap. The
    // third icon stands at 20 + 214 + 13 = 247 units.
    items.forEachElement([&](const base::Value& prize) {
        if (!prize.isObject()) return;
        const base::Value idValue = prize.get("itemid");
        const base::Value countValue = prize.get("count");
        std::int32_t id = idValue.isNumber() ? idValue.toInt() : 0;
        if (id == -1) id = ItemIcon::TYPE_YUANBAO;
        // The amount goes to the badge alone; with a count of 0 a yuanbao prize shows its little
        // cell whatever the amount.
        auto icon = base::make<ItemIcon>(id, _tdata.poolid, _atlas, nullptr, 0);
        const std::int32_t count = countValue.isNumber() ? countValue.toInt() : 0;
        if (count > 0) icon->drawNumbg(count);
        icon->setX(bgX + 107 * u() * i + 13 * u());
        icon->setY(15 * u());
        addChild(icon);
        _items.push_back(icon);
        ++i;
    });
}

std::optional<std::string> QianDaoListRender::getbtnImg() const
{
    // Widened to 64 bits before adding, so the largest day cannot overflow. Day 0 gives
    // "btn_1_day".
    const std::string day = std::to_string(std::int64_t(_tdata.day) + 1);
    switch (_tdata.isQianDao) {
    case QianDayData::NOT_YET: return "btn_" + day + "_day_disable";
    case QianDayData::CLAIMABLE: return "btn_" + day + "_day";
    case QianDayData::CLAIMED: return std::string("lingqu");
    default: return std::nullopt;
    }
}

void QianDaoListRender::onLingQu(engine::events::Event*)
{
    if (_tdata.isQianDao != QianDayData::CLAIMABLE || sended()) return;
    // Marked before the request goes out, because one tap can raise several touch events and the
    // later ones must find sended() true.
    sendedDay_ = _tdata.day;
    auto* signIn = data::manager<data::QianDaoManager>();
    if (!signIn) return;
    // The request counts days from 1, the record from 0.
    signIn->requestQianDao(static_cast<std::uint32_t>(_tdata.day + 1));
    if (const auto window = std::dynamic_pointer_cast<QianDaoPopWindow>(signIn->pop())) window->claimSent();
}

void QianDaoListRender::removeItemIcon()
{
    for (auto& icon : _items) icon->removeFromParent(true);
    _items.clear();
}

double QianDaoListRender::width() const
{
    return 570 * u();
}

double QianDaoListRender::height() const
{
    return 140 * u();
}

void QianDaoListRender::dispose()
{
    if (_bg) {
        _bg->removeFromParent(true);
        _bg.reset();
    }
    if (_btnImg) {
        _btnImg->removeFromParent(true);
        _btnImg.reset();
    }
    removeItemIcon();
    _data = nullptr;
    shown_ = nullptr;
    _atlas.reset();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiandao
