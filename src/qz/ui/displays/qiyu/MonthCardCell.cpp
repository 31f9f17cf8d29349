/*
 * Builds the widgets of two pages at once, one for buying a month card and one for collecting from
 * a card already held, and switches between them by visibility. takeRecord stores the query reply
 * in _data, and updateView then picks the page by whether the record's amount is zero. The buttons
 * share one touch listener, which leads through buttonTap to onButton, where the button touched
 * decides between a purchase, a popup and a claim. Without a record neither page is shown and taps
 * do nothing.
 */
#include "qz/ui/displays/qiyu/MonthCardCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ProgressBar.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
namespace huodong = qz::net::data::huodong;

// The bar's full length stands for 500, the same sum onButton asks for the dearer card. The tick
// labels in build() count in hundreds over fifths of the bar, so they have to change together with
// this value.
constexpr double kBarMaximum = 500;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;

} // namespace

MonthCardCell::MonthCardCell(bool touchable) : TimedRewardCell(touchable, ATLAS, "monthCardQuery", "monthCardGain") {}

MonthCardCell::~MonthCardCell() = default;

std::shared_ptr<components::QZButton> MonthCardCell::button(const char* up, const char* disabled)
{
    const double s = Constants::uiScale();
    // Each call makes a new image, so the default and down states have separate objects although
    // they show the same picture.
    auto skin = [&](const char* name) {
        auto image = QZUtil::getImage(name, _atlas, false);
        image->setScale(s);
        return image;
    };
    auto btn = base::make<components::QZButton>();
    btn->setDefaultSkin(skin(up));
    btn->setDownSkin(skin(up));
    btn->setDisabledSkin(skin(disabled));
    // Validating here gives the button its size at once; build() reads its width and height right
    // after this method returns.
    btn->validate();
    // Buttons start hidden because which of them belong on the page is known only from a record;
    // updateView shows them.
    btn->setVisible(false);
    btn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &MonthCardCell::buttonTouchHandle));
    return btn;
}

void MonthCardCell::build()
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const double h = hubPageHeight();
    auto image = [&](const char* name) {
        auto one = QZUtil::getImage(name, _atlas, false);
        one->setScale(s);
        return one;
    };

    auto bg = QZUtil::getImage("bg", _atlas, false);
    // The smaller ratio fits the whole picture inside the page and keeps its proportions. On a 640
    // x 700 page a 320 x 400 picture gets min(2, 1.75) = 1.75, becomes 560 x 700 and is centred
    // with 40 pixels free on either side. The test avoids dividing by the size of an empty
    // picture.
    if (bg->width() > 0 && bg->height() > 0) bg->setScale(std::min(w / bg->width(), h / bg->height()));
    bg->setX(halvedPixels(w - bg->width()));
    bg->setY(halvedPixels(h - bg->height()));
    addChild(bg);

    auto title1 = image("title1");
    auto title2 = image("title2");
    // The two title pictures meet at the middle of the page, one ending and the other starting
    // there.
    title1->setX(w / 2 - title1->width());
    title2->setX(w / 2);
    title1->setY(5 * s);
    title2->setY(5 * s);
    addChild(title1);
    addChild(title2);

    // The time line is placed first: the bar hangs from it.
    _timeTf = cellText(w, 40 * s, "月卡有效时间将在1分钟之内结束", fonts::FontSize::NORMAL(), kRed, "center");
    _timeTf->setY(title1->y() + title1->height() + 10 * s);

    _progressBar = base::make<kit::controls::ProgressBar>();
    auto fill = QZUtil::getImage("bar_hp_fillskin", _atlas, false);
    auto barBg = QZUtil::getImage("bar_hp_bg", _atlas, false);
    // The sizes are worked out from the unscaled skins times s. The skins themselves stay
    // unscaled, because the bar as a whole is scaled below and scaling both would apply s twice.
    const double barWidth = barBg->width() * s;
    const double barHeight = barBg->height() * s;
    const double fillHeight = fill->height() * s;
    _progressBar->setFillSkin(fill);
    _progressBar->setBackgroundSkin(barBg);
    _progressBar->setMinimum(0);
    _progressBar->setMaximum(kBarMaximum);
    _progressBar->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
    _progressBar->setTouchable(false);
    _progressBar->setScale(s);
    _progressBar->validate();
    _progressBar->setX(halvedPixels(w - barWidth));
    _progressBar->setY(_timeTf->y() + barHeight - 15 * s);
    addChild(_progressBar);
    auto mask = image("bar_hp_mask");
    mask->setTouchable(false);
    mask->setX(_progressBar->x());
    mask->setY(_progressBar->y() + 2 * s);
    addChild(mask);

    for (int k = 1; k <= 4; ++k) {
        auto tick =
            cellText(100 * s, fillHeight, std::to_string(100 * k), fonts::FontSize::NORMAL(), 0xFFFFFE, "center");
        // Each label is a field 100 units wide with centred text, so moving it back by 50 puts the
        // text's middle on the mark. With a bar 500 pixels wide at scale 1, "300" has its field at
        // 250 and its middle at 300.
        tick->setX(_progressBar->x() + barWidth * k / 5 - 50 * s);
        tick->setY(_progressBar->y());
        addChild(tick);
    }

    _bottomSkin1 = image("bottomBg");
    _bottomSkin2 = image("bottomBg");
    // The panels stand 5 units to either side of the page's middle, which leaves 10 units between
    // them.
    _bottomSkin1->setX(w / 2 - 5 * s - _bottomSkin1->width());
    _bottomSkin2->setX(w / 2 + 5 * s);
    for (const auto& panel : {_bottomSkin1, _bottomSkin2}) {
        panel->setY(halvedPixels(h - panel->height()) + 25 * s);
        addChild(panel);
    }
    // One measurement serves both panels, since they use the same picture at the same scale.
    const double panelW = _bottomSkin1->width();
    const double panelH = _bottomSkin1->height();

    auto strip = QZUtil::getImage("countBg_time", _atlas, false);
    // The strip is stretched to the page width, and its distance from the bottom edge grows with
    // it: a strip 320 pixels wide on a 640 page has scale 2 and ends 4 pixels above the edge.
    if (strip->width() > 0) strip->setScale(w / strip->width());
    strip->setY(h - strip->height() - 2 * strip->scaleY());
    addChild(strip);

    // The time line was made early because the bar's position depends on it, but it joins the
    // display only now, after the bar, the panels and the strip.
    addChild(_timeTf);

    _consumeAmountTf = cellText(w, panelH, "", fonts::FontSize::NORMAL(), kRed, "center");
    _consumeAmountTf->setY(_progressBar->y() + barHeight - 15 * s);
    addChild(_consumeAmountTf);

    _desc = cellText(std::max(1.0, bg->width() - 40 * s), strip->height(),
                     "1、需要充值相应的金额才能购买相应的月卡。\n2、每次只能购买其中一种。\n3、购买后需要每天登录领取，"
                     "每天0点刷新。",
                     fonts::FontSize::LITTLE_SMALL(), 0x5C442A, "left");
    _desc->setX(strip->x() + 20 * s);
    _desc->setY(strip->y() + 10 * s);
    addChild(_desc);

    _goldIcon = iconImage("icon_gold", s);
    // The icon may be missing, so each use of it is guarded. This position is provisional;
    // updateView moves the icon once the amount's text is known.
    if (_goldIcon) {
        _goldIcon->setX(_progressBar->x());
        _goldIcon->setY(_progressBar->y());
        addChild(_goldIcon);
    }

    // The fields are references to the cell's members, so what the loop assigns through a card
    // lands in the members, even though the card itself is copied. The panels have to exist before
    // the loop, as their positions are read in it.
    struct Card {
        std::shared_ptr<engine::display::Image>& panel;
        std::shared_ptr<engine::display::Image>& picture;
        std::shared_ptr<engine::text::TextField>& desc;
        std::shared_ptr<components::QZButton>& buy;
        std::shared_ptr<engine::display::Image>& gold;
        std::shared_ptr<engine::text::TextField>& value;
        const char* pictureName;
        const char* descText;
        const char* valueText;
    };
    for (Card card : {Card{_bottomSkin1, _30monthcard, _30desc, _30buyBtn, _goldIcon2, _30value, "30monthcard",
                           "每天100元宝*30天。\n价值3000元宝。", "300元宝"},
                      Card{_bottomSkin2, _50monthcard, _50desc, _50buyBtn, _goldIcon3, _50value, "50monthcard",
                           "每天170元宝*30天。\n价值5100元宝。", "500元宝"}}) {
        const double px = card.panel->x();
        const double py = card.panel->y();
        card.picture = image(card.pictureName);
        card.picture->setX(px + halvedPixels(panelW - card.picture->width()));
        card.picture->setY(py + 35 * s);
        card.picture->setVisible(false);
        addChild(card.picture);
        card.desc = cellText(std::max(1.0, panelW - 30 * s), panelH, card.descText, fonts::FontSize::LITTLE_SMALL(),
                             kBlack, "center");
        card.desc->setX(px + 20 * s);
        card.desc->setY(card.picture->y() + card.picture->height() + 10 * s);
        card.desc->setVisible(false);
        addChild(card.desc);
        card.buy = button("buy1", "buy2");
        card.buy->setX(px + halvedPixels(panelW - card.buy->width()));
        card.buy->setY(py + panelH - 85 * s - card.buy->height());
        addChild(card.buy);
        card.gold = iconImage("icon_gold", s);
        const double goldX = px + 60 * s;
        double goldY = py + panelH - 25 * s;
        // The value's text starts at the icon's right edge and shares its top. At scale 1, in a
        // panel at 0, 0 and 300 high, a 30 x 30 icon stands at 60, 245 and the text at 90, 245;
        // without an icon the text falls back to 60, 275.
        double goldRight = goldX;
        if (card.gold) {
            goldY -= card.gold->height();
            goldRight += card.gold->width();
            card.gold->setX(goldX);
            card.gold->setY(goldY);
            card.gold->setVisible(false);
            addChild(card.gold);
        }
        card.value = cellText(std::max(1.0, panelW - 30 * s), panelH, card.valueText, fonts::FontSize::LITTLE_SMALL(),
                              kBlack, "left");
        card.value->setX(goldRight);
        card.value->setY(goldY);
        card.value->setVisible(false);
        addChild(card.value);
    }
    // With the panels hidden too, a page without a record shows just the background, the titles,
    // the bar with its labels, the strip and the texts common to both pages.
    _bottomSkin1->setVisible(false);
    _bottomSkin2->setVisible(false);

    _getBtn = button("get1", "get2");
    _getBtn->setX(halvedPixels(w - _getBtn->width()));
    // The claim button gets the same 25 unit shift as the panels and so sits in the middle of
    // their area. The two do not collide, because updateView never shows both.
    _getBtn->setY(halvedPixels(h - _getBtn->height()) + 25 * s);
    addChild(_getBtn);
}

void MonthCardCell::updateView()
{
    if (!_data || !built()) return;
    // A non-zero amount means that a card is held, so the claim button takes the place of both
    // offers.
    const bool held = _data->amount != 0;
    showBuyPage(!held);
    showGainPage(held);
    _progressBar->setValue(_data->consume);
    _consumeAmountTf->setText("当月期间累计充值：" + std::to_string(_data->consume));
    // The position uses the measured width of the text, so the text has to be set first.
    if (_goldIcon)
        _goldIcon->setX(_consumeAmountTf->x() + _consumeAmountTf->textBounds().width + 10 * Constants::uiScale());
    // This replaces the placeholder written in build(), which stays in view until the first record
    // is shown.
    _timeTf->setText(remainLine(_data->remain, true));
}

void MonthCardCell::showBuyPage(bool shown)
{
    // The null tests matter even on a finished page, since the two gold icons are optional.
    for (const auto& image : {_bottomSkin1, _bottomSkin2, _30monthcard, _50monthcard, _goldIcon2, _goldIcon3})
        if (image) image->setVisible(shown);
    for (const auto& text : {_30desc, _50desc, _30value, _50value})
        if (text) text->setVisible(shown);
    for (const auto& btn : {_30buyBtn, _50buyBtn})
        if (btn) btn->setVisible(shown);
}

void MonthCardCell::showGainPage(bool shown)
{
    if (!_getBtn) return;
    _getBtn->setVisible(shown);
    // A record whose value is set leaves the button visible but disabled.
    if (_data) _getBtn->setIsEnabled(!_data->value);
}

void MonthCardCell::buttonTouchHandle(engine::events::Event* event)
{
    if (buttonTap(event)) {
        event->stopPropagation();
        onButton(event);
    }
}

void MonthCardCell::onButton(engine::events::Event* event)
{
    // The current target is the button that carries the listener, whichever of its inner images
    // was touched, so it can be compared with the members directly.
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!_data || !target) return;
    auto buy = [&](std::int32_t card, std::int32_t threshold) {
        // Meeting the sum exactly is enough to buy. With 220 recharged, the 30 card asks for 300,
        // so the popup gets the record, 30 and the missing 80. The subtraction is done in 64 bits.
        // When the sum is met but there is no client, nothing is sent and no popup opens.
        if (_data->consume >= threshold) {
            if (const auto client = data::ManagerSupport::client("requestBuyMonthCardHuodong"))
                client->modCZHuoDong()->requestBuyMonthCardHuodong(card);
            return;
        }
        data::Screens::popUp("MonthCardPopWindow",
                             base::Value::array({base::Value(_data), card, std::int64_t(threshold) - _data->consume}));
    };
    if (_30buyBtn && target == _30buyBtn.get()) {
        buy(30, 300);
    } else if (_50buyBtn && target == _50buyBtn.get()) {
        buy(50, 500);
    } else if (_getBtn && target == _getBtn.get()) {
        // The claim passes back the record's amount, the same field whose non-zero value brought
        // this button up.
        if (const auto client = data::ManagerSupport::client("requestGainMonthCardPrize"))
            client->modCZHuoDong()->requestGainMonthCardPrize(_data->amount);
    }
}

void MonthCardCell::requestQuery()
{
    if (const auto client = data::ManagerSupport::client("requestOpenMonthCardHuodong"))
        client->modCZHuoDong()->requestOpenMonthCardHuodong();
}

bool MonthCardCell::takeRecord(const base::Value& data)
{
    const auto record = components::listRender::recordOf<huodong::MonthCardHuodongQueryRes>(data);
    // Data of another kind is refused and the record held so far stays in place.
    if (!record) return false;
    _data = record;
    return true;
}

void MonthCardCell::claimed(const base::Value& data)
{
    const auto record = components::listRender::recordOf<huodong::MonthCardHuodongGainRes>(data);
    // A reply with amount 0 is passed over: the button keeps its state and no notice appears.
    if (!record || record->amount == 0) return;
    // The reply can come when the display has been dropped, hence the test; the notice is given
    // either way.
    if (_getBtn) _getBtn->setIsEnabled(false);
    qz::game::handlers::GameHandle::getInstance().addSystemNotice("领取成功！");
}

void MonthCardCell::dropRecord()
{
    // From here on updateView and onButton return early until takeRecord stores a new record.
    _data = nullptr;
}

void MonthCardCell::dropDisplay()
{
    // This only lets go of the pointers and removes nothing from the display. The background,
    // titles, mask and tick labels have no member here, as build() keeps them just as children.
    _progressBar = nullptr;
    _goldIcon = _bottomSkin1 = _bottomSkin2 = _30monthcard = _50monthcard = _goldIcon2 = _goldIcon3 = nullptr;
    _desc = _30desc = _50desc = _30value = _50value = nullptr;
    _30buyBtn = _50buyBtn = _getBtn = nullptr;
}

} // namespace qz::ui::displays::qiyu
