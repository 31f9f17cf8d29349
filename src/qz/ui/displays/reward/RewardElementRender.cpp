/*
 * Lays out one row of the reward list and handles its touches. The constructor runs updateView,
 * which builds either the header with its countdown or a prize row with claim button and item
 * icons; each part is placed from the edges of the one before, so the building order matters. A
 * touch on the button ends in onConfirmExitFun, directly or after a dialog, which leaves the
 * claim's context in RewardDataManager and then sends the request. The header also runs on a
 * timer: updateTime counts _totalTime down, and dispose has to unregister it.
 */
#include "qz/ui/displays/reward/RewardElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/displays/reward/RewardPrizeInfo.h"
#include "qz/ui/fonts/FontSize.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace qz::ui::displays::reward {

namespace {

using data::ManagerSupport;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

constexpr std::uint32_t kBrown = 0x7F4C0B;

// The claim button's skins by prize type: default, down, disabled, and the claimed picture.
struct Skins {
    std::string_view type;
    const char* up;
    const char* down;
    const char* disabled;
    const char* claimed;
};
constexpr std::array kSkins{
    Skins{"prize", "btn_get_click", "btn_get_clicked", "btn_get_disable", "btn_has_get"},
    Skins{"exchange", "btn_duihuan_click", "btn_duihuan_clicked", "btn_duihuan_disable", "btn_has_duihuan"},
};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown type;
// buildPrize then leaves the button without skins and ignores the state.
const Skins* skinsOf(std::string_view type)
{
    for (const Skins& skins : kSkins) {
        if (skins.type == type) return &skins;
    }
    return nullptr;
}

// An entry's item list: a typed list's elements or a plain array's; empty for anything else.
std::vector<base::Value> itemList(const base::Value& entry, const char* name)
{
    const base::Value list = ManagerSupport::property(entry, name);
    if (list.isArray()) return list.elements();
    // When neither shape matches, the caller gets an empty vector and places no icons from it.
    const base::Value inner = ManagerSupport::property(list, "value");
    return inner.isArray() ? inner.elements() : std::vector<base::Value>{};
}

// Sizes are cut to whole units, 37.5 becoming 37, and kept at 1 or more, so a small scale or a row
// without width still gives a valid field.
std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text)
{
    auto field =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::LITTLE_SMALL(), kBrown, false);
    field->setHAlign("left");
    return field;
}

double right(const engine::display::DisplayObject& o)
{
    return o.x() + o.width();
}
double bottom(const engine::display::DisplayObject& o)
{
    return o.y() + o.height();
}

} // namespace

RewardElementRender::RewardElementRender(base::Value data, std::shared_ptr<engine::textures::TextureAtlas> rowAtlas,
                                         std::int32_t poolId)
    : QzLayerElementRender(std::move(data)), _poolid(poolId), _startTime(std::numeric_limits<double>::quiet_NaN()),
      _lastTime(std::numeric_limits<double>::quiet_NaN()), _totalTime(std::numeric_limits<double>::quiet_NaN())
{
    // The atlas must be set before updateView, since image() takes every picture of the row from
    // it.
    atlas = std::move(rowAtlas);
    updateView();
}

RewardElementRender::~RewardElementRender() = default;

std::vector<std::string> RewardElementRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_ATLAS, LAYER_BTN};
}

std::shared_ptr<engine::display::Image> RewardElementRender::image(const char* name) const
{
    // A picture the atlas can't supply comes back null; the builders test for that and place the
    // rest of the row from fallback positions.
    auto picture = QZUtil::getImage(name, atlas, false);
    if (picture) picture->setScale(Constants::uiScale());
    return picture;
}

void RewardElementRender::updateView()
{
    _itemData.clear();
    _index = ManagerSupport::property(_data, "index").toInt();
    prizeType_ = ManagerSupport::property(_data, "prizeType").toString();
    // Makes a missing type the empty string, whatever toString gave for it, so it matches no skins
    // and no icon layout.
    if (ManagerSupport::property(_data, "prizeType").isNullish()) prizeType_.clear();
    // Index -1 marks the header entry; any other index is a prize row and is sent back to the
    // server with a claim.
    if (_index == -1) {
        buildHeader();
    } else {
        buildPrize();
    }
}

void RewardElementRender::buildHeader()
{
    const double u = Constants::uiScale();
    _bg = image("reward_list_bg");
    if (_bg) {
        // Only the width is stretched, the height keeps the UI scale. A stage of 480 at scale 1
        // gives 470 at x 5, a margin of 5 on both sides.
        _bg->setWidth(Constants::StageWidth - 10 * u);
        _bg->setX(5 * u);
        addChildToLayer(_bg, LAYER_BG);
        _renderWidth = _bg->width();
        _renderHeight = _bg->height();
    }
    _introLeftTime = image("txt_lefttime");
    if (_introLeftTime) {
        _introLeftTime->setX(40 * u);
        _introLeftTime->setY(40 * u);
        addChildToLayer(_introLeftTime, LAYER_ATLAS);
    }
    // Stand in for the caption's edges when its picture is missing, so time and description still
    // get a place.
    const double captionX = _introLeftTime ? _introLeftTime->x() : 40 * u;
    const double captionBottom = _introLeftTime ? bottom(*_introLeftTime) : 40 * u;
    _leftTime = textField(300 * u, 30 * u, "00:00:00");
    _leftTime->setX((_introLeftTime ? right(*_introLeftTime) : captionX) + 5 * u);
    _leftTime->setY(_introLeftTime ? _introLeftTime->y() : 40 * u);
    // The time goes to the button layer because its text changes while the row is shown;
    // RewardCell flattens the other layers once the pool's pictures are in.
    addChildToLayer(_leftTime, LAYER_BTN);

    _introContentBG = image("txt_intor");
    if (_introContentBG) {
        _introContentBG->setX(captionX);
        _introContentBG->setY(captionBottom + 5 * u);
        addChildToLayer(_introContentBG, LAYER_ATLAS);
    }
    _introContent = textField(_renderWidth - 30 * u, 200 * u, ManagerSupport::property(_data, "desc").toString() + " ");
    _introContent->setVAlign("top");
    _introContent->setX(captionX);
    _introContent->setY((_introContentBG ? bottom(*_introContentBG) : captionBottom) + 5 * u);
    addChildToLayer(_introContent, LAYER_ATLAS);

    const double remain = ManagerSupport::property(_data, "remainTime").toNumber();
    // A missing, non-numeric or used-up time fails this test and shows the expired text without
    // starting a timer.
    if (remain > 0) {
        // The data holds milliseconds, the countdown works in seconds: 90500 becomes 90.5.
        _totalTime = remain / 1000;
        _startTime = platform::getTimer();
        TimerManager::getInstance().add(TimerManager::Function(this, &RewardElementRender::updateTime), false, 10);
    } else {
        _leftTime->setText("已到期");
    }
}

void RewardElementRender::buildPrize()
{
    const double u = Constants::uiScale();
    _bg = image("reward_content_bg");
    if (_bg) {
        _bg->setWidth(Constants::StageWidth - 10 * u);
        _bg->setX(5 * u);
        addChildToLayer(_bg, LAYER_BG);
        _renderWidth = _bg->width();
        _renderHeight = _bg->height();
    }
    _intro =
        textField(Constants::StageWidth - 30 * u, 30 * u, ManagerSupport::property(_data, "desc").toString() + " ");
    _intro->setX(30 * u);
    _intro->setY(25 * u);
    addChildToLayer(_intro, LAYER_ATLAS);

    _getBtn = base::make<components::QZButton>();
    if (const Skins* skins = skinsOf(prizeType_)) {
        _getBtn->setDefaultSkin(QZUtil::getImage(skins->up, atlas, false));
        _getBtn->setDownSkin(QZUtil::getImage(skins->down, atlas, false));
        _getBtn->setDisabledSkin(QZUtil::getImage(skins->disabled, atlas, false));
        // Keeps the name of the skin in force, which the state cases below replace.
        buttonSkin_ = skins->up;
        switch (ManagerSupport::property(_data, "state").toInt()) {
        case 0:
            _getBtn->setIsEnabled(false);
            buttonSkin_ = skins->disabled;
            break;
        case 2:
            // A claimed button is also disabled, so the claimed picture has to take the place of
            // the disabled skin.
            _getBtn->setDisabledSkin(QZUtil::getImage(skins->claimed, atlas, false));
            _getBtn->setIcon(QZUtil::getImage(skins->claimed, atlas, false));
            _getBtn->setIsEnabled(false);
            buttonSkin_ = skins->claimed;
            break;
        default: break; // 1 and any other state: enabled
        }
    }
    // The width must be known before the button is aligned to the right edge: with the background
    // ending at 475, a button 100 wide and scale 1, x is 365.
    _getBtn->validateSize();
    _getBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                              Listener(this, &QzLayerElementRender::qzTouchEventHandle));
    _getBtn->setX((_bg ? right(*_bg) : Constants::StageWidth) - _getBtn->width() - 10 * u);
    _getBtn->setY(bottom(*_intro) + 25 * u);
    addChildToLayer(_getBtn, LAYER_BTN);

    const std::int32_t claims = ManagerSupport::property(_data, "canGainNum").toInt();
    // A single claim needs no count. Three give "可领3次" for a prize and "可兑换3次" otherwise.
    if (claims > 1) {
        const std::string text = (prizeType_ == "prize" ? "可领" : "可兑换") + std::to_string(claims) + "次";
        _canGainCount = textField(100 * u, 50 * u, text);
        _canGainCount->setX(_getBtn->x());
        _canGainCount->setY(bottom(*_getBtn) + 5 * u);
        addChildToLayer(_canGainCount, LAYER_BTN);
    }

    if (prizeType_ == "prize") {
        const std::vector<base::Value> prizes = itemList(_data, "prize");
        // The whole list is kept for the claim, even when there are more than three prizes and no
        // icons are placed.
        _prizeArr = base::Value::array(prizes);
        if (prizes.size() <= 3) placeIcons({}, prizes, "icon_add");
    } else if (prizeType_ == "exchange") {
        const std::vector<base::Value> prizes = itemList(_data, "prize");
        const std::vector<base::Value> costs = itemList(_data, "cost");
        _prizeArr = base::Value::array(prizes);
        _costArr = base::Value::array(costs);
        // Only one-to-one, many-to-one and one-to-many exchanges have a layout; two costs for two
        // prizes draw no icons. placeIcons relies on this test when it indexes its lists.
        if (!prizes.empty() && !costs.empty() && (prizes.size() == 1 || costs.size() == 1))
            placeIcons(costs, prizes, "icon_equals");
    }
}

// The icon layouts, one table: `left` the given items (none for a "prize"), `right` the received.
void RewardElementRender::placeIcons(const std::vector<base::Value>& left, const std::vector<base::Value>& right,
                                     const char* between)
{
    const double u = Constants::uiScale();
    const double x0 = _intro->x();
    const double y = bottom(*_intro) + 5 * u;
    std::vector<std::shared_ptr<components::ItemIcon2>> row;
    // Icons enter row in the order they are added, from left to right, which is the order the
    // signs are matched against below.
    const auto add = [&](const base::Value& item) {
        auto icon = makeIcon(item);
        icon->setY(y);
        row.push_back(icon);
        return icon;
    };
    // Leaves a gap of 60 units after an icon, in which placeSign centres the sign.
    const auto nextTo = [u](const components::ItemIcon2& a) { return a.x() + a.width() + 60 * u; };

    std::vector<const char*> signs;
    if (left.empty()) { // "prize"
        if (right.size() == 1) {
            auto a = add(right[0]);
            // With x0 30, an icon 80 wide and scale 1, a single prize sits at 160.
            a->setX(x0 + a->width() + 50 * u);
        } else if (right.size() == 2) {
            auto a = add(right[0]);
            a->setX(x0 + 50 * u);
            auto b = add(right[1]);
            // Takes the second icon's own width for the first one's, so it expects equal widths.
            // With x0 30, width 80 and scale 1 the pair sits at 80 and 260, 100 apart.
            b->setX(x0 + b->width() + 150 * u);
            signs = {"icon_add"};
        } else if (right.size() == 3) {
            auto a = add(right[0]);
            a->setX(x0);
            auto b = add(right[1]);
            b->setX(nextTo(*a));
            auto c = add(right[2]);
            // With x0 30, width 80 and scale 1 the three icons sit at 30, 170 and 310.
            c->setX(nextTo(*b));
            signs = {"icon_add", "icon_add"};
        }
    } else if (left.size() == 1 && right.size() == 1) {
        auto a = add(left[0]);
        a->setX(x0 + 50 * u);
        auto b = add(right[0]);
        b->setX(x0 + b->width() + 150 * u);
        signs = {between};
    } else if (right.size() == 1) { // two given (of two or more), one received
        // Here left has at least two items, as the empty and single cases are handled above. A
        // third cost or more is not drawn, though _costArr keeps it.
        auto a = add(left[0]);
        a->setX(x0);
        auto b = add(left[1]);
        b->setX(nextTo(*a));
        auto c = add(right[0]);
        c->setX(nextTo(*b));
        signs = {"icon_add", between};
    } else { // one given, two received (of two or more)
        auto a = add(left[0]);
        a->setX(x0);
        // The caller's test leaves exactly one cost and at least two prizes for this branch, so
        // right[1] exists.
        auto b = add(right[0]);
        b->setX(nextTo(*a));
        auto c = add(right[1]);
        c->setX(nextTo(*b));
        signs = {between, "icon_add"};
    }
    // Sign i goes between icons i and i + 1; the second condition keeps that pair inside row.
    for (std::size_t i = 0; i < signs.size() && i + 1 < row.size(); ++i) placeSign(signs[i], *row[i], *row[i + 1]);
}

std::shared_ptr<components::ItemIcon2> RewardElementRender::makeIcon(const base::Value& item)
{
    auto icon = base::make<components::ItemIcon2>(ManagerSupport::property(item, "itemId").toInt(), _poolid);
    // The key is a raw pointer, kept valid by the shared pointer that icons_ stores below; the two
    // are therefore cleared together in dispose.
    _itemData[icon.get()] = item;
    icon->setTextColor(kBrown);
    const base::Value extra = ManagerSupport::property(item, "extra");
    // A name carried by the entry itself wins over the item's own name, which may be absent and
    // then gives an empty text.
    if (extra.isObject() && !ManagerSupport::property(extra, "name").isNullish()) {
        icon->setText(ManagerSupport::property(extra, "name").toString());
    } else {
        icon->setText(icon->itemName().value_or(""));
    }
    const double num = ManagerSupport::property(item, "num").toNumber();
    // Zero is drawn too; a negative or non-numeric amount draws no number.
    if (num >= 0) icon->drawNumbg(std::int32_t(num));
    icon->addEventListener(engine::events::TouchEvent::TOUCH,
                           Listener(this, &QzLayerElementRender::qzTouchEventHandle));
    addChildToLayer(icon, LAYER_ATLAS);
    icons_.push_back(icon);
    return icon;
}

void RewardElementRender::placeSign(const char* name, const components::ItemIcon2& a, const components::ItemIcon2& b)
{
    auto sign = image(name);
    // The name is recorded before the null test, so signs_ lists the intended signs even when a
    // picture is missing.
    signs_.emplace_back(name);
    if (!sign) return;
    // Splits what the sign leaves of the gap evenly: icons at 30 and 170, 80 wide, and a sign of
    // 20 give 130, with 20 free on both sides.
    sign->setX(a.x() + a.width() + (b.x() - a.x() - a.width() - sign->width()) / 2);
    sign->setY(b.y() + (b.height() - sign->height()) / 2 + 5 * Constants::uiScale());
    addChildToLayer(sign, LAYER_ATLAS);
}

bool RewardElementRender::counting() const
{
    // The timer is looked up by an equal object and method pair, which needs a non-const pointer;
    // nothing is changed through it.
    auto* self = const_cast<RewardElementRender*>(this);
    return TimerManager::getInstance().isExist(TimerManager::Function(self, &RewardElementRender::updateTime)) !=
           nullptr;
}

void RewardElementRender::updateTime()
{
    if (disposed_) return;
    _lastTime = platform::getTimer();
    const double passed = std::trunc((_lastTime - _startTime) / 1000);
    _startTime = _lastTime;
    _totalTime -= passed;
    // Written back in milliseconds, the unit buildHeader reads.
    if (_data.isObject()) _data.set("remainTime", _totalTime * 1000);
    if (!_leftTime) return;
    if (_totalTime <= 0) {
        // The countdown unregisters itself on reaching zero, after which counting() is false.
        TimerManager::getInstance().remove(TimerManager::Function(this, &RewardElementRender::updateTime));
        _leftTime->setText("已到期");
        return;
    }
    _leftTime->setText(QZUtil::getFormatTimeCn(std::int32_t(_totalTime)));
}

void RewardElementRender::onTouch(engine::events::TouchEvent* event)
{
    if (!event || disposed_) return;
    // Compares the object the listener sits on, not the innermost one touched, so a touch on a
    // part inside a button or icon still counts for the whole.
    const auto* target = event->currentTarget();
    if (_getBtn && target == _getBtn.get()) {
        // Stopped before the enabled test, so a disabled button swallows the touch as well.
        event->stopPropagation();
        if (!_getBtn->isEnabled()) return;
        if (prizeType_ == "exchange") {
            // An exchange gives up items, so it asks first; the request goes out only from the
            // dialog's callback.
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(
                "提示", "您是否确定进行兑换？", base::Callback<void()>(this, [this] { onConfirmExitFun(); }), 0);
        } else {
            onConfirmExitFun();
        }
        return;
    }
    for (const auto& icon : icons_) {
        if (target != icon.get()) continue;
        const auto found = _itemData.find(icon.get());
        const base::Value item = found != _itemData.end() ? found->second : base::Value();
        if (showPrizeInfo(icon->itemId(), icon->count(), item, _poolid)) {
            // Once the info is shown, the list must not keep scrolling under it from the same
            // touch.
            if (const auto container = layerScrollContainer()) container->stopScrolling();
        }
        return;
    }
}

void RewardElementRender::onConfirmExitFun()
{
    // The dialog can be answered after the row is gone.
    if (disposed_) return;
    common::Loading::showLoading(10, "");
    if (auto* handle = data::manager<data::RewardDataManager>()) {
        // Stored before the request is sent, so it is in place when the answer arrives. RewardCell
        // reads scrollPos on "reward_update" to bring the rebuilt list back to this position.
        handle->prizeArr = _prizeArr;
        if (const auto container = layerScrollContainer()) handle->scrollPos = container->verticalScrollPosition();
        handle->elementIndex = _index;
    }
    if (auto* client = ManagerSupport::client("requestLTGain")) client->modLTHuodong()->requestLTGain(_id, _index);
}

void RewardElementRender::dispose()
{
    if (disposed_) return;
    // Set before the teardown, so a timer tick, touch or second dispose during it returns at once.
    disposed_ = true;
    QzLayerElementRender::dispose();
    // Called for every row, though only a header with time left ever registered; the timer would
    // otherwise keep calling into a destroyed object.
    TimerManager::getInstance().remove(TimerManager::Function(this, &RewardElementRender::updateTime));
    const auto drop = [](auto& object) {
        // Empties the member first, then removes and disposes the object, and skips parts this
        // kind of row never built.
        if (object) std::exchange(object, nullptr)->removeFromParent(true);
    };
    drop(_bg);
    drop(_intro);
    drop(_getBtn);
    drop(_canGainCount);
    drop(_introLeftTime);
    drop(_introContentBG);
    drop(_leftTime);
    drop(_introContent);
    _itemData.clear();
    icons_.clear();
    _poolid = 0;
    atlas = nullptr;
}

} // namespace qz::ui::displays::reward
