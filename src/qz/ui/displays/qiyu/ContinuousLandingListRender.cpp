/*
 * Fills one row of a list and turns taps on it into a claim or a prize popup. applyData is the
 * entry: it takes the atlas from the row, has createUI build the fixed pieces once, then swaps the
 * prize icons, the day number and the button state for each new row object. The order matters,
 * since createUI needs the atlas and the later steps place or fill what createUI made. The button
 * and the icons report touches to one listener, and onTouch tells them apart by the event's
 * current target.
 */
#include "qz/ui/displays/qiyu/ContinuousLandingListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using components::listRender::integer;
using qz::common::Constants;
using qz::ui::fonts::FontSize;

// Positions and sizes below are written in design units; multiplied by this factor they become
// pixels.
double u()
{
    return Constants::uiScale();
}

std::shared_ptr<engine::text::TextField> label(double width, double height, std::string_view value, std::uint32_t color,
                                               bool bold)
{
    // The casts cut the size to whole pixels, so 40 units at a scale of 1.28 (51.2) give a field
    // 51 high.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana",
                                                     FontSize::NORMAL(), color, bold);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

ContinuousLandingListRender::ContinuousLandingListRender() : QzListRender(false) {}

ContinuousLandingListRender::~ContinuousLandingListRender() = default;

double ContinuousLandingListRender::height() const
{
    // Until the plate exists the row reports 194 units, so a list that asks early still gets a
    // usable height.
    return _bg ? _bg->height() : 194 * u();
}

void ContinuousLandingListRender::applyData()
{
    // shown_ is set before the object check, so a null row after row A is remembered while A's
    // pieces stay; A given again then counts as new and is rebuilt.
    if (_data == shown_) return;
    shown_ = _data;
    if (!_data.isObject()) return;
    ++builds_;
    // A row without an atlas keeps the one from an earlier row.
    if (const auto atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>()) _atlas = atlas;
    removeItemIcon();
    createUI();
    setItems(_data.get("items"));
    _dayTf->setText(data::ManagerSupport::property(_data, "day").toString());
    updateBtnState(_data);
    flatten();
}

void ContinuousLandingListRender::createUI()
{
    // The flag is set only past the atlas check, so a call made before an atlas is known can be
    // repeated later with effect.
    if (_uiCreated || !_atlas) return;
    _uiCreated = true;
    const double s = u();
    _bg = qz::common::QZUtil::getImage("listItemBg", _atlas);
    _bg->setWidth(Constants::StageWidth - 20 * s);
    _bg->setScaleY(s);
    // The gap is truncated before it is halved, so x can end in .5: a gap of 20 pixels gives 10,
    // one of 21 gives 10.5.
    _bg->setX(std::trunc(Constants::StageWidth - _bg->width()) / 2);
    addChild(_bg);

    // The run of spaces leaves room for the number, which _dayTf draws over it in white. Changing
    // this text or its font moves the gap, and _dayTf's x has to follow.
    auto day = label(200 * s, 40 * s, "连续登录      天", 0x16B7FF, false);
    day->setHAlign("left");
    day->setX(_bg->x() + 10 * s);
    day->setY(5 * s);
    addChild(day);
    _dayTf = label(100 * s, 40 * s, "", 0xFFFFFF, true);
    _dayTf->setX(100 * s);
    _dayTf->setY(day->y());
    addChild(_dayTf);

    _btn = components::listRender::pageButton(_atlas, "get1", "get2", "get3");
    // Puts the button's right edge 10 units inside the plate's right edge; the next line centres
    // it vertically on the plate.
    _btn->setX(_bg->x() + _bg->width() - 10 * s - _btn->width());
    _btn->setY(_bg->y() + std::trunc(_bg->height() - _btn->height()) / 2);
    _btn->setVisible(false);
    _btn->addEventListener(engine::events::TouchEvent::TOUCH,
                           Listener(this, &ContinuousLandingListRender::touchEventHandle));
    addChild(_btn);
    _hasGetted = qz::common::QZUtil::getImage("getted", _atlas);
    _hasGetted->setScale(s);
    // The mark takes the button's place, which works because updateBtnState shows just one of the
    // two.
    _hasGetted->setX(_btn->x());
    _hasGetted->setY(_btn->y());
    _hasGetted->setVisible(false);
    addChild(_hasGetted);
}

void ContinuousLandingListRender::setItems(const base::Value& items)
{
    // Coming from applyData the list is already empty and this does nothing; it keeps setItems
    // from doubling the icons whoever calls it.
    removeItemIcon();
    const double s = u();
    const double bgX = _bg ? _bg->x() : 0;
    const double bgHeight = _bg ? _bg->height() : height();
    const std::int32_t poolId = integer(_data, "poolId");
    std::int32_t i = 0;
    items.forEachElement([&](const base::Value& prize) {
        const std::string type = data::ManagerSupport::property(prize, "type").toString();
        const std::int32_t id = type == "yinBi" ? -2 : type == "yuanBao" ? -1 : integer(prize, "id");
        auto icon = base::make<components::ItemIcon2>(id, poolId);
        if (const std::int32_t count = integer(prize, "count"); count > 0) icon->drawNumbg(count);
        icon->setTextColor(0xFFFFFE);
        icon->setText(icon->itemName().value_or(""));
        // Icons stand 120 units apart from 10 units inside the plate: at scale 1 with the plate at
        // x 10 they land at 20, 140 and 260.
        icon->setX(bgX + 10 * s + 120 * s * i);
        // Counts an icon with its name as 110 units high, so on a plate of 194 at scale 1 it
        // starts at 42.
        icon->setY((bgHeight - 110 * s) / 2);
        icon->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &ContinuousLandingListRender::touchEventHandle));
        addChild(icon);
        // Kept so that onTouch can recognise the icon and removeItemIcon can take it off again.
        _items.push_back(icon);
        ++i;
    });
}

void ContinuousLandingListRender::removeItemIcon()
{
    for (auto& icon : _items) icon->removeFromParent(true);
    _items.clear();
}

void ContinuousLandingListRender::updateBtnState(const base::Value& row)
{
    if (!_btn) return;
    const base::Value state = data::ManagerSupport::property(row, "gainState");
    // Claimed is whatever differs from both 0 and 1, so a state of 2 also hides the button and
    // shows the mark.
    const bool claimed = !(state == base::Value(0) || state == base::Value(1));
    _btn->setVisible(!claimed);
    _btn->setIsEnabled(state == base::Value(1));
    _btn->setTouchable(state == base::Value(1));
    _hasGetted->setVisible(claimed);
}

void ContinuousLandingListRender::onTouch(engine::events::TouchEvent* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (_btn && target == _btn.get()) {
        if (!_btn->isEnabled()) return;
        const base::Value id = data::ManagerSupport::property(_data, "huoDongId");
        // Handed over before the request goes out, so the prizes are in place whenever the reply
        // arrives.
        if (auto* handler = data::manager<data::QiYuDataManager>()) handler->loginGains = _data.get("items");
        if (const auto client = data::ManagerSupport::client("requestGainForContinuousLogin")) {
            // A missing event id is passed as an empty optional, not as the text of a null value.
            client->modFudi()->requestGainForContinuousLogin(id.isNullish() ? std::optional<std::string>()
                                                                            : std::optional<std::string>(id.toString()),
                                                             integer(_data, "day"));
        }
        return;
    }
    for (const auto& icon : _items) {
        if (target == icon.get()) return openPrizeIcon(*icon);
    }
}

void ContinuousLandingListRender::dispose()
{
    removeItemIcon();
    // Each member is emptied before its piece is removed, so anything that calls back into the row
    // meanwhile sees null; height() then gives its fallback.
    for (auto* part : {&_bg, &_hasGetted}) {
        if (*part) std::exchange(*part, nullptr)->removeFromParent(true);
    }
    if (_dayTf) std::exchange(_dayTf, nullptr)->removeFromParent(true);
    if (_btn) std::exchange(_btn, nullptr)->removeFromParent(true);
    _atlas = nullptr;
    shown_ = nullptr;
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu
