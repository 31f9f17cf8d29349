/*
 * Draws the noodle meal page and keeps it in step with the server's record. Drawing waits for both
 * the atlas and the request to build; initUI and createUIWidthData each check for the other, so
 * whichever comes second draws. drawUI lays the fixed parts once and then shows the record or asks
 * for it, while updateView rebuilds the changing parts for each new record. The effect's key and
 * place are chosen in updateView, and the effect runs only while showEffect is on.
 */
#include "qz/ui/displays/qiyu/LaMianCell.h"

#include "base/Date.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ChijiProcessor.h"
#include "qz/net/data/huodong/ChiJiRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/EventCellParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using components::cellPictures::release;
using engine::display::Image;
using qz::common::Constants;
using qz::skills::effects::EffectFactory;
using namespace eventCellParts;

// In design units; frameWhenAlone multiplies it by the interface scale.
constexpr double kHeight = 700;
constexpr std::uint32_t kTeal = 0x033647;
constexpr std::uint32_t kBrown = 0x5C442A;
constexpr const char* kSpeech = "我做的拉面味道可是一流的\r吃完恢复体力，\r到时间记得来哦~~";

} // namespace

LaMianCell::LaMianCell() : HubCell(false) {}

LaMianCell::~LaMianCell() = default;

double LaMianCell::width() const
{
    return Constants::StageWidth;
}

double LaMianCell::height() const
{
    return kHeight;
}

// The start hour belongs to the meal and the end hour does not. For 12 to 14: hour 11 gives 0,
// hour 13 gives 1 or, once eaten, 2, and hour 14 gives 3 or, once eaten, 4. Before the start
// `eaten` is ignored.
std::int32_t LaMianCell::getTimeStatus(std::int32_t hour, std::int32_t start, std::int32_t end, bool eaten)
{
    if (hour < start) return 0;
    if (hour < end) return eaten ? 2 : 1;
    return eaten ? 4 : 3;
}

std::int32_t LaMianCell::serverHour(double nowTime)
{
    // The record's time is in seconds and Date takes milliseconds.
    const double hours = base::Date(nowTime * 1000).getUTCHours();
    // Tested before the cast, because converting NaN to an integer is undefined.
    if (!std::isfinite(hours)) return 0;
    // Moves UTC to UTC+8, whatever the device's own zone: 20 hours UTC becomes 28 % 24 = 4.
    return (std::int32_t(hours) + 8) % 24;
}

std::string LaMianCell::statusText(std::int32_t status)
{
    switch (status) {
    case 0: return "\r没到时间";
    case 1: return "\r可以开吃啦";
    case 3: return "\r时间过了";
    // Covers 2 and 4, eaten during the meal and eaten with the meal now over.
    default: return "\r吃过了";
    }
}

void LaMianCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    // Comes before loadAtlas so that a lone cell is already marked for building when initUI runs.
    frameWhenAlone(kHeight);
    loadAtlas();
}

void LaMianCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    if (_isCreate) drawUI();
}

void LaMianCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

void LaMianCell::setData(std::string_view /*key*/, const base::Value& data)
{
    if (data.isNullish()) return;
    const auto reply = components::listRender::recordOf<net::data::huodong::ChiJiRes>(data);
    if (!reply) return;
    // Replaced only by a reply of the right type; anything else leaves the former record on show.
    // Before the page is drawn the record just waits for drawUI.
    _data = reply;
    if (_isCreate && bg_) updateView();
}

void LaMianCell::drawUI()
{
    // The background doubles as the sign that the fixed parts stand; removeDisExceptData clears it
    // to allow a new drawing.
    if (bg_) return;
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();
    bg_ = qz::common::QZUtil::getImage("lamian_bg", _atlas);
    coverPage(*bg_, W, P);
    addChild(bg_);

    const auto title = scaledImage(_atlas, "text_lamian");
    title->setMx(180);
    title->setMy(20);
    addChild(title);
    const auto panel = scaledImage(_atlas, "text_skin");
    // Right-aligned, 30 design units from the stage edge.
    panel->setX(W - 30 * s - panel->width());
    panel->setY(title->y() + title->height() + 10 * s);
    addChild(panel);
    const auto speech =
        textField(panel->width() - 30 * s, panel->height(), kTeal, fonts::FontSize::NORMAL(), false, "center", "top");
    speech->setText(kSpeech);
    speech->setX(panel->x() + 20 * s);
    speech->setY(panel->y() + 10 * s);
    addChild(speech);

    // A record kept from before the cell was stripped is shown again without a new query.
    if (_data) {
        updateView();
    } else {
        common::Loading::showLoading(10, "");
        if (auto* client = data::ManagerSupport::client("requestQuery")) client->modChiji()->requestQuery();
    }
}

void LaMianCell::clearViews()
{
    // Listeners come off before the views are released, so an old button or bowl cannot call back
    // into this cell.
    if (_btn) _btn->removeEventListeners(engine::events::Event::TRIGGERED);
    release(_btn);
    if (_laMian) _laMian->removeEventListeners(engine::events::TouchEvent::TOUCH);
    release(_laMian);
    // The cup is in this list too, so cup_ below is merely cleared. The button and the bowl are
    // not in it and are released above.
    for (auto& view : _clearViews) release(view);
    _clearViews.clear();
    cup_ = nullptr;
    mealTexts_.clear();
    mealPanels_.clear();
}

void LaMianCell::updateView()
{
    clearViews();
    if (!_data) return;
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();
    const std::int32_t hour = serverHour(_data->nowTime);
    const auto eaten = [this](std::size_t meal) {
        // A missing entry counts as not eaten, so a short or empty list is accepted.
        return meal < _data->eatUp.size() && _data->eatUp.array[meal].toBool();
    };
    const std::int32_t noon = getTimeStatus(hour, 12, 14, eaten(0));
    const std::int32_t evening = getTimeStatus(hour, 18, 20, eaten(1));
    createTimeDescField(noon, "正午\r（12点-14点）", true);
    createTimeDescField(evening, "黄昏\r（18点-20点）", false);
    // Ends the effect placed for the previous views before its data is replaced.
    clearEffect();

    // Status 1 means a meal can be eaten now. At hour 13 with noon uneaten the bowl and button
    // appear; at hour 15, or at 13 once eaten, the cup does.
    if (noon != 1 && evening != 1) {
        cup_ = scaledImage(_atlas, "cha");
        // Centres on a whole pixel: 640 - 201 = 439, and 439 >> 1 = 219.
        cup_->setX(std::int32_t(W - cup_->width()) >> 1);
        cup_->setY(P - 30 * s - cup_->height());
        addChild(cup_);
        _clearViews.push_back(cup_);
        _effectData =
            base::Value::object({{"effectKey", EffectFactory::KEY_Cha},
                                 {"data", base::Value::object({{"x", std::int32_t(cup_->x() - cup_->width() / 6)},
                                                               {"y", std::int32_t(cup_->y() - cup_->height())}})}});
    } else {
        _laMian = scaledImage(_atlas, "lamian_wan");
        _laMian->setX(std::int32_t(W - _laMian->width()) >> 1);
        _laMian->setY(P - 30 * s - _laMian->height());
        _laMian->setTouchable(true);
        _laMian->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &LaMianCell::onTouchLamianHandler));
        addChild(_laMian);
        _btn = common::QZCommonUI::getButton(_atlas, "lamian_btn_upSkin");
        _btn->setDisabledSkin(qz::common::QZUtil::getImage("lamian_btn_disabledSkin", _atlas));
        _btn->setX(_laMian->x() - 10 * s - _btn->width());
        _btn->setY(P - 40 * s - _btn->height());
        _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &LaMianCell::onTouchHandler));
        addChild(_btn);
        // The effect's offsets from the bowl follow this ratio rather than uiScale; at 1 the
        // effect starts 90 left of and 220 above the bowl's corner.
        const double r = Constants::RationScreenMax;
        _effectData =
            base::Value::object({{"effectKey", EffectFactory::KEY_LaMian},
                                 {"data", base::Value::object({{"x", std::int32_t(_laMian->x() - 90 * r)},
                                                               {"y", std::int32_t(_laMian->y() - 220 * r)}})}});
    }
    // Needed here because clearEffect stopped the old effect, and because showEffect may have been
    // turned on before there was any effect data.
    if (_showEffect) startEffect();
}

void LaMianCell::createTimeDescField(std::int32_t status, const std::string& label, bool first)
{
    if (!_atlas) return;
    const double s = Constants::uiScale(), W = Constants::StageWidth;
    // 3 and 4 are the statuses after the end hour; they get the other panel skin and brown text.
    const bool over = status >= 3;
    const char* panelName = over ? "lamian_cellSkin1" : "lamian_cellSkin2";
    const auto panel = scaledImage(_atlas, panelName);
    if (first)
        panel->setMx(55);
    else
        panel->setX(W - 55 * s - panel->width());
    panel->setMy(240);
    const auto text = textField(panel->width() - 20 * s, panel->height() - 20 * s, over ? kBrown : kTeal,
                                fonts::FontSize::NORMAL(), false, "center", "center");
    text->setText(label + statusText(status));
    text->setX(panel->x() + 5 * s);
    text->setY(panel->y() + 5 * s);
    // The panel goes in first so that the text lies above it.
    addChild(panel);
    addChild(text);
    _clearViews.push_back(text);
    _clearViews.push_back(panel);
    // updateView calls for noon and then evening, so entry 0 of both lists is noon and entry 1
    // evening.
    mealTexts_.push_back(label + statusText(status));
    mealPanels_.push_back(panelName);
}

std::shared_ptr<Image> LaMianCell::cup() const
{
    return cup_;
}

void LaMianCell::setShowEffect(bool value)
{
    // Repeating the same value does not restart a running effect.
    if (value == _showEffect) return;
    _showEffect = value;
    if (value)
        startEffect();
    else
        clearEffect();
}

void LaMianCell::startEffect()
{
    clearEffect();
    // There is no effect data before the first updateView or after stripping; updateView starts
    // the effect later if it is still wanted.
    if (!_effectData.isObject()) return;
    _effectSet = data::EffectSlot::makeSet(base::Value::array({_effectData}), sharedAs<LaMianCell>());
    // Playing starts in effectloadok, once the resources are ready.
    if (_effectSet) _effectSet->loadRes(skills::effects::EffectSet::ReadyFunction(this, &LaMianCell::effectloadok));
}

void LaMianCell::effectloadok()
{
    // The effect may have been turned off or cleared while its resources were loading.
    if (_showEffect && _effectSet) _effectSet->startByIndex(0);
}

void LaMianCell::clearEffect()
{
    if (!_effectSet) return;
    // The member is emptied before clear() runs, so a call back into clearEffect finds nothing
    // left to clear.
    const auto set = std::exchange(_effectSet, nullptr);
    set->clear();
}

void LaMianCell::onTouchLamianHandler(engine::events::Event* event)
{
    const auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only the end of a touch on the bowl counts, so one tap sends one request. The null event is
    // fine because onTouchHandler does not read it.
    if (touch && _laMian && qz::common::QZUtil::isTouchEnd(_laMian.get(), *touch)) onTouchHandler(nullptr);
}

void LaMianCell::onTouchHandler(engine::events::Event* /*event*/)
{
    // Sends the request and changes nothing on the page; the views follow when a new record
    // arrives through setData.
    if (auto* client = data::ManagerSupport::client("requestEat")) client->modChiji()->requestEat();
}

void LaMianCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    // The effect and the listeners are ended before removeChildren disposes the remaining
    // children. The record and the atlas are kept, which lets the page be drawn again.
    clearEffect();
    _effectData = base::Value();
    clearViews();
    bg_ = nullptr;
    removeChildren(0, -1, true);
}

void LaMianCell::dispose()
{
    // Strips the display while the record and atlas are still held, then lets them go before the
    // base class ends.
    removeDisExceptData();
    _data = nullptr;
    _atlas = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
