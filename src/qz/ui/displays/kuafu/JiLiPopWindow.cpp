/*
 * Shows the inspiration level and percentage of four team attributes, each with a normal and an
 * advanced button that send an encourage request to the arena processor. construct takes the
 * attribute record, initialize asks for the atlas, and configUI builds the panels, money labels,
 * rows and countdown from that record. kRows ties each row's icon, button names, record field and
 * request number together, for building, refreshing and button handling alike. Later answers come
 * in through updateView and updatePlayerData, which rewrite the existing labels. On closing, a
 * record that differs from the one the window opened with makes it query the players again.
 */
#include "qz/ui/displays/kuafu/JiLiPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qz::ui::displays::kuafu {

namespace {

using engine::events::EventDispatcher;
using net::data::arena::Attributes;
using qz::common::Constants;
using qz::common::TimerManager;

constexpr std::uint32_t kBrown = 0x5C442A;
constexpr const char* kGap = "      "; // six spaces between a row's level and its percentage

// The rows in the order of _iconLbArr: icon, normal button name, the record's field, request attr.
struct Row {
    const char* icon;
    const char* name;
    // A pointer to member, so that one routine can read whichever attribute the row stands for.
    std::optional<std::string> Attributes::*field;
    std::int32_t attr;
};
// configUI pairs these entries by position with _xue, _gong, _fang and _cha, so the two orders
// must change together.
constexpr Row kRows[] = {
    {"hp", "xue", &Attributes::hp, 1},
    {"attack", "gong", &Attributes::atk, 2},
    {"define", "fang", &Attributes::def, 3},
    {"mp", "cha", &Attributes::mp, 4},
};
// Appended to a row's normal button name to name its advanced button: "xue" becomes "xuegaoji".
// createButtonGroup builds the name and onBtnHandler compares against it.
constexpr const char* kAdvanced = "gaoji";

// A missing record and a missing field both read as empty text, which levelAndPercent turns into
// level 0 and no percentage.
std::string attributeOf(const std::shared_ptr<Attributes>& data, const Row& row)
{
    return data ? (*data.*row.field).value_or("") : "";
}

std::shared_ptr<engine::text::TextField> textField(double width, double height, const std::string& text,
                                                   std::uint32_t color, const char* hAlign)
{
    // The size is cut to whole pixels and held at 1 or more, so a tiny scale can't ask for an
    // empty field.
    auto field =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::NORMAL(), color, false);
    field->setHAlign(hAlign);
    field->setVAlign("center");
    field->setTouchable(false);
    return field;
}

// Accepts a part that was never built, and clears the pointer so that a second call finds nothing
// to remove.
template <class T>
void disposeAndClear(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace

// _data and _tmpData start as the same record, which closeWindow relies on. The clock fields stay
// NaN until configUI starts a countdown.
JiLiPopWindow::JiLiPopWindow(std::shared_ptr<Attributes> attrs)
    : QZPopupWindow(true, NORMAL), _data(attrs), _tmpData(std::move(attrs)),
      _totalTime(std::numeric_limits<double>::quiet_NaN()), _startTime(std::numeric_limits<double>::quiet_NaN())
{
}

JiLiPopWindow::~JiLiPopWindow() = default;

void JiLiPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("JiLiPopWindow", "new", args);
    // Replaces the constructor's record with the one in the first argument; _tmpData has to
    // follow, or closing would look like a change.
    _data = components::listRender::recordOf<Attributes>(args.at(0));
    _tmpData = _data;
}

// Splits "level:percent" at the first colon: "3:15" gives 3 and "15", while "3" gives 3 and an
// empty percentage.
std::pair<std::int32_t, std::string> JiLiPopWindow::levelAndPercent(const std::string& text)
{
    const auto colon = text.find(':');
    const std::string level = text.substr(0, colon);
    const std::string percent = colon == std::string::npos ? "" : text.substr(colon + 1);
    const double value = base::Value(level).toNumber(); // a text that is no number reads as 0
    // The clamp comes before the cast because converting a double outside the int32 range is
    // undefined; 2e9 still fits. Infinite and NaN values become 0.
    return {std::isfinite(value) ? std::int32_t(std::trunc(std::clamp(value, -2e9, 2e9))) : 0, percent};
}

std::string JiLiPopWindow::leftText(double seconds)
{
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(seconds > 0)) return "剩余时间0分钟";
    const auto hours = std::int64_t(std::floor(seconds / 3600));
    // Minutes within the hour: 3725 seconds are 62 whole minutes, shown as 1 hour and 2 minutes.
    const auto minutes = std::int64_t(std::floor(seconds / 60)) % 60;
    return "剩余时间" + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟";
}

void JiLiPopWindow::initialize()
{
    // configUI fetches this atlas by name, so it is asked for before the base class initialises.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void JiLiPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    const double bgX = (background() ? background()->x() : 0) + 20 * s;
    const double panelWidth = _width - 40 * s;

    _bg1 = qz::common::QZUtil::getImage("bg1", atlas);
    const double bg1Y = 80 * s;
    if (_bg1) {
        _bg1->setWidth(panelWidth);
        _bg1->setHeight(99 * s);
        _bg1->setX(bgX);
        _bg1->setY(bg1Y);
        _bg1->setTouchable(false);
        addChild(_bg1);
    }
    // Reckoned from the fixed panel height and not from the picture, so the layout below holds
    // even if bg1 is missing. With s = 1 it is 80 + 99 + 40 = 219.
    const double bg2Y = bg1Y + 99 * s + 40 * s;
    _bg2 = qz::common::QZUtil::getImage("bg2", atlas);
    if (_bg2) {
        _bg2->setWidth(panelWidth);
        _bg2->setHeight(410 * s);
        _bg2->setX(bgX);
        _bg2->setY(bg2Y);
        _bg2->setTouchable(false);
        addChild(_bg2);
    }

    const auto* centre = data::ManagerSupport::dataCenter();
    const auto& player = centre ? centre->player : nullptr;
    // Both labels share one line, 8 * s below the second panel, at y 637 when s is 1. Their x is
    // set afterwards because it depends on both widths.
    const auto currency = [&](const char* icon, const std::string& text) {
        auto label = base::make<components::QZIconLabel>(
            200 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5), 0x000000, "Verdana", "left");
        label->setIcon(icon);
        label->setText(text);
        label->setTouchable(false);
        label->setY(bg2Y + 410 * s + 8 * s);
        addChild(label);
        return label;
    };
    _goldLabel = currency("gold", player ? std::to_string(player->yuanbao) : "0");
    // Silver the record has not been given reads as none.
    _silverLabel =
        currency("silver", player && std::isfinite(player->yinbi) ? base::Value(player->yinbi).toString() : "0");
    // Centres the two widths together; the gap of 10 * s is added after that. On a stage 640 wide,
    // labels of 120 and 140 put gold at 190 and, with s = 1, silver at 320.
    _goldLabel->setX(std::trunc((Constants::StageWidth - _goldLabel->width() - _silverLabel->width()) / 2));
    _silverLabel->setX(_goldLabel->x() + _goldLabel->width() + 10 * s);

    const std::int32_t left = _data ? _data->left : 0;
    _shengYuTimeTf = textField(_width, 50 * s, "剩余时间" + std::to_string(left / 1000) + "分钟", 0xFFFF66, "center");
    _shengYuTimeTf->setY(_height - _shengYuTimeTf->height() - 40 * s);
    addChild(_shengYuTimeTf);

    _yun_left = qz::common::QZUtil::getImage("yun", atlas);
    _yun_right = qz::common::QZUtil::getImage("yun", atlas);
    if (_yun_left && _yun_right) {
        _yun_left->setScale(s);
        _yun_left->setX(bgX + 15 * s);
        // The negative scale mirrors the picture, so it extends to the left of its x. Its x is
        // therefore measured from the panel's right edge.
        _yun_right->setScaleX(-s);
        _yun_right->setScaleY(s);
        _yun_right->setX(bgX + panelWidth - 15 * s);
        for (const auto& cloud : {_yun_left, _yun_right}) {
            cloud->setY(bg1Y + 25 * s);
            cloud->setTouchable(false);
            addChild(cloud);
        }
    }

    _descTf = textField(panelWidth, 99 * s, "激励队伍，全部队员属性增加", 0xFFFFFE, "center");
    _descTf->setX(bgX);
    _descTf->setY(bg1Y);
    addChild(_descTf);

    // The normal inspire costs silver, the advanced one gold: the captions in the buttons' order.
    _yinbiIcon = createIconText("100万", "icon_silver");
    _yinbiIcon->setX(Constants::StageWidth / 2 - 80 * s);
    _yinbiIcon->setY(bg2Y + 30 * s);
    addChild(_yinbiIcon);
    _yuanbaoIcon = createIconText("100", "icon_gold");
    _yuanbaoIcon->setX(_yinbiIcon->x() + _yinbiIcon->width());
    _yuanbaoIcon->setY(_yinbiIcon->y());
    addChild(_yuanbaoIcon);

    // Running top of the next row; it advances by each row's real height once that row is built
    // and filled, plus a gap.
    double y = _yinbiIcon->y() + _yinbiIcon->height() + std::trunc(15 * s);
    // Pointers to the members themselves, so the loop stores each new group where button and
    // dispose look for it.
    std::shared_ptr<engine::display::Sprite>* rows[] = {&_xue, &_gong, &_fang, &_cha};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [level, percent] = levelAndPercent(attributeOf(_data, kRows[i]));
        auto& row = *rows[i];
        row = createButtonGroup(i, kRows[i].icon, "+" + std::to_string(level), percent + "%", kRows[i].name);
        row->setX(bgX + 80 * s);
        row->setY(y);
        addChild(row);
        y = row->y() + row->height() + std::trunc(15 * s);
    }

    // Without time left no timer is added. Total and start are set first because updateLeftTime
    // computes from both.
    if (left > 0) {
        _totalTime = left;
        _startTime = platform::getTimer();
        TimerManager::getInstance().add(TimerManager::Function(this, &JiLiPopWindow::updateLeftTime), false, 10);
    }
}

std::shared_ptr<engine::display::Sprite> JiLiPopWindow::createButtonGroup(std::size_t index, const std::string& icon,
                                                                          const std::string& levelText,
                                                                          const std::string& percentText,
                                                                          const std::string& name)
{
    const double s = Constants::uiScale();
    auto group = base::make<engine::display::Sprite>();
    auto label = base::make<components::QZIconLabel>(200 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5),
                                                     kBrown, "Verdana", "left");
    label->setIcon(icon);
    label->setText(levelText + kGap + percentText);
    label->setTouchable(false);
    label->setY(15 * s);
    group->addChild(label);
    // Kept by row index so that updateView can rewrite the text without rebuilding the row.
    _iconLbArr[index] = label;

    const auto atlas = getAtlas(ATLAS);
    auto normal = common::QZCommonUI::getButton(atlas, "btn_jili_click", "btn_jili_clicked");
    // The name is the button's only link to its row: onBtnHandler and button both find it by this
    // text.
    normal->setName(name);
    normal->setX(label->x() + 170 * s);
    auto advanced = common::QZCommonUI::getButton(atlas, "btn_gaojijili_click", "btn_gaojijili_clicked");
    advanced->setName(name + kAdvanced);
    advanced->setX(normal->x() + normal->width() + 10 * s);
    for (const auto& button : {normal, advanced}) {
        button->setHeight(56 * s);
        button->addEventListener(engine::events::TouchEvent::TOUCH,
                                 EventDispatcher::Listener(this, &JiLiPopWindow::onBtnHandler));
        group->addChild(button);
    }
    return group;
}

// The text is right-aligned in its box so that it ends against the icon, whatever its length. If
// the picture is missing, the caption keeps just the text.
std::shared_ptr<engine::display::Sprite> JiLiPopWindow::createIconText(const std::string& text, const std::string& icon)
{
    const double s = Constants::uiScale();
    auto caption = base::make<engine::display::Sprite>();
    auto field = textField(100 * s, 45 * s, text, kBrown, "right");
    caption->addChild(field);
    if (auto picture = qz::common::QZUtil::getImage(icon, GameUI::atlas_icon())) {
        picture->setScale(s);
        picture->setX(field->x() + field->width());
        picture->setTouchable(false);
        caption->addChild(picture);
    }
    caption->setTouchable(false);
    return caption;
}

std::shared_ptr<components::QZButton> JiLiPopWindow::button(std::string_view name) const
{
    for (const auto* row : {&_xue, &_gong, &_fang, &_cha}) {
        // A row that isn't built yet is skipped, and the cast passes over the label that shares
        // the group with the buttons.
        for (std::int32_t i = 0; *row && i < (*row)->numChildren(); ++i) {
            auto found = std::dynamic_pointer_cast<components::QZButton>((*row)->getChildAt(i));
            if (found && found->name() == name) return found;
        }
    }
    return nullptr;
}

void JiLiPopWindow::updateView(const base::Value& attrs)
{
    // Only _data moves on; _tmpData keeps the opening record, and that difference is what
    // closeWindow tests.
    _data = components::listRender::recordOf<Attributes>(attrs);
    for (std::size_t i = 0; i < 4; ++i) {
        // Before configUI there are no labels to write. The update isn't lost, since configUI
        // reads _data when it builds the rows.
        if (!_iconLbArr[i]) continue;
        const auto [level, percent] = levelAndPercent(attributeOf(_data, kRows[i]));
        _iconLbArr[i]->setText("+" + std::to_string(level) + kGap + percent + "%");
    }
}

void JiLiPopWindow::updatePlayerData(const base::Value& update)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    if (update.isNullish() || !centre || !centre->player) return;
    // Key "4" carries gold and "5" silver; other keys are ignored. The value goes straight into
    // the label, and the player record isn't touched here.
    const auto apply = [&](const std::string& key, const base::Value& value) {
        if (key == "5" && _silverLabel) _silverLabel->setText(value.toString());
        if (key == "4" && _goldLabel) _goldLabel->setText(value.toString());
    };
    if (update.isArray()) {
        // In an array the index plays the part of the key, so element 4 is gold and element 5
        // silver, just as in an object with those keys.
        for (std::size_t i = 0; i < update.length(); ++i) apply(std::to_string(i), update.at(i));
    } else if (update.isObject()) {
        for (const auto& [key, value] : update.entries()) apply(key, value);
    }
}

void JiLiPopWindow::updateLeftTime()
{
    const double now = platform::getTimer();
    // The timer counts milliseconds, so a call 2500 ms after the last one gives 2 whole seconds,
    // and a remaining 100 becomes 98.
    const double elapsed = std::trunc((now - _startTime) / 1000);
    // Moved on at each call, so that the next one subtracts only the time since this one.
    _startTime = now;
    _totalTime -= elapsed;
    // Also true for NaN. The zero text is written first, then the countdown takes itself off the
    // timer.
    if (!(_totalTime > 0)) {
        if (_shengYuTimeTf) _shengYuTimeTf->setText(leftText(0));
        stopCountdown();
        return;
    }
    if (_shengYuTimeTf) _shengYuTimeTf->setText(leftText(_totalTime));
}

void JiLiPopWindow::onBtnHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts on the end of a touch only, so pressing and moving send nothing.
    if (!touches || !touches->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    // The current target is the button the listener was added to, even when the touch landed on
    // something inside it.
    const auto* target = dynamic_cast<const components::QZButton*>(event->currentTarget());
    if (!target) return;
    const std::string name = target->name();
    for (const Row& row : kRows) {
        const bool advanced = name == std::string(row.name) + kAdvanced;
        if (name != row.name && !advanced) continue;
        // Read from _data at the moment of the press, so the latest answer decides. A level above
        // MAX_LEVEL gets the notice and sends no request.
        if (levelAndPercent(attributeOf(_data, row)).first > MAX_LEVEL) {
            game::handlers::GameHandle::getInstance().addSystemNotice("已达到最高激励效果了！");
            return;
        }
        // The second argument is 1 for the advanced kind and 0 for the normal one: "gonggaoji"
        // sends attribute 2 with 1. Without a client the press does nothing.
        if (const auto client = data::ManagerSupport::client("requestEncourage"))
            client->modArena()->requestEncourage(row.attr, advanced ? 1 : 0);
        return;
    }
}

void JiLiPopWindow::stopCountdown()
{
    // Removal names the same object and method that configUI passed to add, so a change to one
    // must be made in the other.
    TimerManager::getInstance().remove(TimerManager::Function(this, &JiLiPopWindow::updateLeftTime));
}

void JiLiPopWindow::closeWindow()
{
    const auto self = sharedAs<JiLiPopWindow>(); // closing disposes it
    // A status answer while it was open may have changed the inspiration: the players anew.
    if (_data != _tmpData) {
        if (const auto client = data::ManagerSupport::client("requestQueryWorldPlayers"))
            client->modArena()->requestQueryWorldPlayers();
    }
    QZPopupWindow::closeWindow();
}

void JiLiPopWindow::dispose()
{
    // Here rather than in closeWindow only: a window removed by another road stops ticking too.
    stopCountdown();
    // The labels are children of the row groups, so they are taken out before the rows themselves
    // go.
    for (auto& label : _iconLbArr) disposeAndClear(label);
    disposeAndClear(_goldLabel);
    disposeAndClear(_silverLabel);
    for (auto* row : {&_xue, &_gong, &_fang, &_cha}) disposeAndClear(*row);
    disposeAndClear(_yinbiIcon);
    disposeAndClear(_yuanbaoIcon);
    disposeAndClear(_descTf);
    disposeAndClear(_yun_left);
    disposeAndClear(_yun_right);
    disposeAndClear(_bg1);
    disposeAndClear(_bg2);
    disposeAndClear(_shengYuTimeTf);
    _tmpData = nullptr;
    _data = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::kuafu
