/*
 * Builds the pop-up for one title record and runs its validity countdown. The record comes through
 * the constructor or through construct and has to be there before configUI, which lays out the
 * left column, stacks the right one and then fills in the texts from the record and the table row.
 * When validity remains, configUI registers updateTime with the shared timer, and each call lowers
 * _totalTime until stopCounting takes the callback off. dispose removes the callback and the
 * button's listener before it releases the children.
 */
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"

#include "base/Date.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qz::ui::displays::chenghao {

namespace {

using qz::common::Constants;
using qz::common::Lang;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::ui::components::cellPictures::release;

// Handed to the timer as the callback's interval in ticks: 10 ticks of 100 ms make one second.
constexpr std::int32_t kTicksPerSecond = 10;
constexpr std::uint32_t kBrown = 0x5C442A;
constexpr std::uint32_t kHeading = 0xFFFFFE;
constexpr std::uint32_t kBody = 0xEDE4D1;

// The story chapters 5 to 22 by id.
constexpr std::array<const char*, 18> kChapters = {
    Lang::CHENG_HAO_QUEST5,  Lang::CHENG_HAO_QUEST6,  Lang::CHENG_HAO_QUEST7,  Lang::CHENG_HAO_QUEST8,
    Lang::CHENG_HAO_QUEST9,  Lang::CHENG_HAO_QUEST10, Lang::CHENG_HAO_QUEST11, Lang::CHENG_HAO_QUEST12,
    Lang::CHENG_HAO_QUEST13, Lang::CHENG_HAO_QUEST14, Lang::CHENG_HAO_QUEST15, Lang::CHENG_HAO_QUEST16,
    Lang::CHENG_HAO_QUEST17, Lang::CHENG_HAO_QUEST18, Lang::CHENG_HAO_QUEST19, Lang::CHENG_HAO_QUEST20,
    Lang::CHENG_HAO_QUEST21, Lang::CHENG_HAO_QUEST22,
};

double U()
{
    return Constants::uiScale();
}

// Null and undefined become an empty string, so an absent value shows nothing. The text
// "undefined" that takeRow stores for a missing column is ordinary text here and passes through.
std::string text(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

// The number of steps a levelNeed holds.
std::size_t stepCount(const base::Value& levelNeed)
{
    // For an object with the keys "1" to "3" this gives 3. configUI uses the count as the highest
    // key it asks for, so the keys have to run from "1" without a gap.
    if (levelNeed.isObject()) return levelNeed.keys().size();
    if (levelNeed.isArray()) return levelNeed.length();
    return 0;
}

} // namespace

// The three times are NaN until a countdown is set up, and NaN fails every ordering comparison, so
// it cannot pass for time remaining.
ChengHaoInfoWindow::ChengHaoInfoWindow(std::shared_ptr<ChengHaoInfo> info)
    : QZPopupWindow(true, NORMAL), _data(std::move(info)), _startTime(base::NaN), _lastTime(base::NaN),
      _totalTime(base::NaN)
{
}

ChengHaoInfoWindow::~ChengHaoInfoWindow() = default;

// Replaces the record the constructor took. A first argument that is not a ChengHaoInfo leaves the
// window without one.
void ChengHaoInfoWindow::construct(const base::Value& args)
{
    _data = infoOf(args.at(0));
}

void ChengHaoInfoWindow::initialize()
{
    // Named before the base class initializes, so that the atlas is known by the time configUI
    // asks for it.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

// Needs _textSkin at its final width, because the field is made 10 scaled units narrower than that
// panel. The caller sets the position and adds the field to the window.
std::shared_ptr<engine::text::TextField> ChengHaoInfoWindow::getTextField(double height, std::uint32_t colour)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(_textSkin->width() - 10 * U()), std::int32_t(height),
                                                     "", "Verdana", fonts::FontSize::LITTLE_SMALL(), colour);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// Types are matched exactly and an unknown one gives an empty text. LASTHIT ignores `need`, and
// WITH_RENJIEWAR does so from 6 on.
std::string ChengHaoInfoWindow::conditionText(const std::string& type, const std::string& need)
{
    if (type == "QUEST") {
        const double chapter = base::Value(need).toNumber();
        // The array starts at chapter 5, so "7" reads entry 2. The trunc test keeps a fraction
        // such as 5.5 from being cut down to a valid index, and text that is no number becomes NaN
        // and fails the range test; both fall through to the raw requirement.
        if (chapter >= 5 && chapter <= 22 && chapter == std::trunc(chapter))
            return std::string(Lang::CHENG_HAO_PASS) + kChapters[std::size_t(chapter) - 5];
        return std::string(Lang::CHENG_HAO_PASS) + need;
    }
    if (type == "VIP") return "等级达到" + need + "级";
    if (type == "PK") return "竞技历史最高排名达到" + need + "名";
    if (type == "RENJIEWAR") return "参与忍界大战的次数达到" + need + "次";
    if (type == "WORLDBOSS") return "参与寇野来袭的次数达到" + need + "次";
    if (type == "SKILLMERGE") return "合成忍术次数达到" + need + "次";
    if (type == "FRIEND") return "好友数量达到" + need + "人";
    if (type == "WITH_RENJIEWAR") {
        // "3" is written into the text as a rank of its own, while "6" and above share one fixed
        // text for the whole group.
        if (base::Value(need).toInt() < 6) return "忍界大战排行达到" + need + "名";
        return Lang::CHENG_HAO_REN_ZHAN_RANK6_20;
    }
    if (type == "WITH_WORLDBOSS") return "寇野来袭排行达到" + need + "名";
    if (type == "LASTHIT") return Lang::CHENG_HAO_KOU_YE_LAST;
    if (type == "WORLD_WAR") return Lang::substitute(Lang::CHENG_HAO_KUA_FU_PK_RANK_TO, need);
    return "";
}

// The title's type decides on the percent sign here, not the size of the rate as in momentumText.
// A VIP rate of 0.05 at step 3 gives "+15%", and a PK rate of 20 at step 3 gives "+60".
std::string ChengHaoInfoWindow::stepMomentum(const std::string& type, double rate, double step)
{
    if (type == "VIP" || type == "WITH_RENJIEWAR" || type == "WITH_WORLDBOSS")
        return "+" + base::Value(rate * 100 * step).toString() + "%";
    return "+" + base::Value(rate * step).toString();
}

// Elements are placed from the measured position and size of earlier ones, so the blocks cannot be
// swapped freely: the icon needs the panel, the level plate needs the icon, and the hold text
// needs the plate.
void ChengHaoInfoWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(Lang::CHENG_HAO_TITLE);
    const double u = U();
    const auto atlas = getAtlas(ATLAS);
    const auto below = [](const engine::display::DisplayObject& above) { return above.y() + above.height(); };
    // Scaling happens before the caller places the image, since the widths and heights read
    // afterwards have to be the scaled ones. The text panel passes false because it gets an
    // explicit width and height instead.
    const auto image = [&](std::string_view name, bool scaled) {
        auto made = QZUtil::getImage(name, atlas, false);
        if (scaled) made->setScale(u);
        return made;
    };

    if (_data) {
        _itemBgSkin = image("item_bg", true);
        _itemBgSkin->setX(25 * u);
        _itemBgSkin->setY(100 * u);
        addChild(_itemBgSkin);

        _itemBgSkin2 = image("item_bg2", true);
        _itemBgSkin2->setX(55 * u);
        _itemBgSkin2->setY(_itemBgSkin->y() + 25 * u);
        addChild(_itemBgSkin2);

        _chengHaoName = image("ChengJiu_" + std::to_string(_data->id) + "_txt", true);
        _chengHaoName->setX(_itemBgSkin->x() + 10 * u);
        _chengHaoName->setY(_itemBgSkin->y() + 34 * u);

        _chengHaoIcon = image(titleIcon(_data->id, _data->iconName), true);
        _chengHaoIcon->setX(_itemBgSkin->x() + (_itemBgSkin->width() - _chengHaoIcon->width()) * 0.5);
        _chengHaoIcon->setY(_itemBgSkin->y() + (_itemBgSkin->height() - _chengHaoIcon->height()) * 0.5 - 20 * u);
        addChild(_chengHaoIcon);
        addChild(_chengHaoName);

        _levelBg = image("black_point", true);
        _levelBg->setX(_chengHaoIcon->x() - 25 * u);
        _levelBg->setY(below(*_chengHaoIcon) + 15 * u);
        addChild(_levelBg);

        const std::int32_t normal = fonts::FontSize::NORMAL();
        _plateText =
            base::make<engine::text::TextField>(std::int32_t(_levelBg->width()), std::int32_t(_levelBg->height()),
                                                std::to_string(_data->level), "Verdana", normal, kHeading);
        _plateText->setHAlign("center");
        _plateText->setVAlign("center");
        _plateText->setTouchable(false);
        _plateText->setX(_levelBg->x());
        _plateText->setY(_levelBg->y());
        addChild(_plateText);

        const double holdX = _plateText->x() + _plateText->width();
        // Takes the panel width the plate leaves over. The lower bound of 1 keeps a narrow panel
        // from giving a zero or negative field width.
        _holdField = base::make<engine::text::TextField>(
            std::max(1, std::int32_t(_itemBgSkin->width() - _plateText->x() - _plateText->width())),
            std::int32_t(45 * u), _data->owen ? Lang::CHENG_HAO_GAIN : Lang::CHENG_HAO_NOT_GAIN, "Verdana", normal,
            kBrown);
        _holdField->setHAlign("left");
        _holdField->setVAlign("center");
        _holdField->setTouchable(false);
        _holdField->setX(holdX);
        _holdField->setY(_plateText->y());
        addChild(_holdField);

        const std::int32_t labelSize = fonts::FontSize::getFontSizeFromPC(5);
        _shiqiLabel = base::make<components::QZIconLabel>(250 * u, labelSize, kBrown, "Verdana", "left");
        _shiqiLabel->setIcon("shiqi", std::string("ICON"));
        _shiqiLabel->setText("+" + text(_data->addRate));
        // Centres the label between the window's left edge and the panel's right edge. The
        // difference is cut to a whole number before it is halved, so 301 gives 150.
        _shiqiLabel->setX(std::int32_t(_itemBgSkin->x() + _itemBgSkin->width() - _shiqiLabel->width()) >> 1);
        _shiqiLabel->setY(below(*_plateText));
        addChild(_shiqiLabel);

        // The right column.
        _textSkin = image("txt_bg", false);
        _textSkin->setX(_itemBgSkin->x() + _itemBgSkin->width() + 15 * u);
        _textSkin->setY(_itemBgSkin->y() + 10 * u);
        _textSkin->setHeight(_itemBgSkin->height() - 20 * u);
        // Stretches over the rest of the window, less a margin of 30 units, and never below 1. It
        // has to be set before the first call of `next`, whose fields take their width from it.
        _textSkin->setWidth(std::max(1.0, _width - _textSkin->x() - 30 * u));
        addChild(_textSkin);

        const double x = _textSkin->x() + 9 * u;
        double y = _textSkin->y() + 10 * u;
        // Makes one field and moves y to its bottom edge, so the order of the calls is the order
        // from top to bottom and a changed height shifts everything after it. It overrides the top
        // alignment of getTextField: headings sit at the bottom of their box, close to the text
        // they introduce.
        const auto next = [&](std::shared_ptr<engine::text::TextField>& field, double height, std::uint32_t colour,
                              std::string_view vAlign) {
            field = getTextField(height, colour);
            field->setVAlign(vAlign);
            field->setX(x);
            field->setY(y);
            addChild(field);
            y = below(*field);
        };
        next(_headingA, 45 * u, kHeading, "bottom");
        next(_content1, 70 * u, kBody, "top");
        next(_headingB, 45 * u, kHeading, "bottom");
        next(_condition, 80 * u, kBody, "top");
        next(_headingD, 45 * u, kHeading, "bottom");
        _stepLabel = base::make<components::QZIconLabel>(_textSkin->width(), labelSize, kBrown, "Verdana", "left");
        _stepLabel->setIcon("shiqi", std::string("ICON"));
        _stepLabel->setX(x);
        _stepLabel->setY(y);
        addChild(_stepLabel);
        // The label does not go through `next`, so y is moved past it by hand, with a gap of 10
        // units before the next heading.
        y = below(*_stepLabel) + 10 * u;
        next(_headingE, 45 * u, kHeading, "bottom");
        next(_description, 200 * u, kBody, "top");

        // The sections.
        const bool permanent = text(_data->isTimeLimit) == "0";
        // Only the text "0" means permanent. A missing column, stored as "undefined", therefore
        // counts as time-limited.
        if (permanent) {
            _headingA->setText(Lang::CHENG_HAO_PERIOD);
            _content1->setText(Lang::CHENG_HAO_FOREVER);
            _headingB->setText(Lang::CHENG_HAO_UPGRADE_CONDITION);
            _headingD->setText(Lang::CHENG_HAO_UPGRADE_VIGOUR);
        } else {
            // Both values stay NaN until a state is taken, and NaN fails both tests, so the
            // heading and its text then remain empty. The zeros are a placeholder until the first
            // countdown step writes the real time.
            if (_data->left > 0) {
                _headingA->setText(Lang::CHENG_HAO_PERIOD);
                _content1->setText("00:00:00");
            } else if (_data->lastUpdateTime > 0) {
                _headingA->setText(Lang::CHENG_HAO_GAIN_TIME);
                _content1->setText(common::DateUtil::formatDateTime(base::Date(_data->lastUpdateTime), "YYYY/M/D H:N"));
            }
            _headingB->setText(Lang::CHENG_HAO_GAIN_CONDITION);
            _headingD->setText(Lang::CHENG_HAO_GAIN_VIGOUR);
        }
        _headingE->setText(Lang::CHENG_HAO_SHOW);

        // The step shown and its momentum.
        const std::size_t steps = stepCount(_data->levelNeed);
        // With 3 steps, level 0 gives 1, level 2 gives 3 and level 3 stays at 3. A negative level
        // is raised to 0 first, because the unsigned cast would turn it into a huge number.
        const std::size_t idx = std::min<std::size_t>(std::size_t(std::max(0, _data->level)) + 1, steps);
        const std::string need = text(_data->levelNeed.get(std::to_string(idx)));
        auto* team = data::manager<data::TeamDataManager>();
        // The table is loaded before its row is asked for. The rate has to come from that row, as
        // the record's addRate may already be multiplied by the level and carry a percent sign.
        if (team) team->loadChengHao();
        const base::Value row = team ? team->getOneChengHaoInfoByID(_data->id) : base::Value(nullptr);
        const double rate = row.isNullish() ? 0 : row.get("addRate").toNumber();
        const std::string type = text(_data->type);
        _stepLabel->setText(stepMomentum(type, rate, double(idx)));
        _condition->setText(conditionText(type, need));
        if (!text(_data->desc).empty()) _description->setText(text(_data->desc));
        // At the top level idx repeats the last step, so its condition, set just above, is
        // overwritten here; this line has to stay after it. Without steps, level 0 matches as
        // well.
        if (permanent && std::size_t(std::max(0, _data->level)) == steps) _condition->setText("成就已达到最高等级");

        // `left` is in milliseconds and _totalTime in seconds, so 90000 becomes 90. _startTime is
        // set before the callback is registered, because the first step measures from it.
        if (_data->left > 0) {
            _totalTime = _data->left / 1000;
            _startTime = platform::getTimer();
            TimerManager::getInstance().add(TimerManager::Function(this, &ChengHaoInfoWindow::updateTime), false,
                                            kTicksPerSecond);
        }

        _cloud1 = image("cloud_1", true);
        _cloud1->setX(_itemBgSkin->x());
        _cloud1->setY(_itemBgSkin->y());
        addChild(_cloud1);
        _cloud2 = image("cloud_2", true);
        _cloud2->setX(_itemBgSkin->x() + _itemBgSkin->width() - _cloud2->width());
        _cloud2->setY(_itemBgSkin->y() + _itemBgSkin->height() - _cloud2->height());
        addChild(_cloud2);
    }

    // Made outside the record's branch, so that a window without a record can still be closed.
    _okBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _okBtn->addEventListener(engine::events::Event::TRIGGERED,
                             Listener(this, &ChengHaoInfoWindow::onTouchRightBtnHandler));
    _okBtn->setX((std::int32_t(_width - 215 * u) >> 1) - 15 * u);
    _okBtn->setY(_height - 115 * u);
}

void ChengHaoInfoWindow::updateTime()
{
    const double now = platform::getTimer();
    _lastTime = now;
    // With 90 s left and 2040 ms elapsed, 88 s remain. If no countdown was set up, the second
    // argument is NaN and std::max returns its first, so the result is 0.
    _totalTime = std::max(0.0, _totalTime - std::trunc((now - _startTime) / 1000));
    // Moved on so that the next step does not take the same seconds off again.
    _startTime = now;
    if (_data) _data->left = _totalTime * 1000;
    if (_content1) _content1->setText(QZUtil::getFormatTime(std::int32_t(_totalTime)));
    // Tested after the text is written, so the final zero is shown before the callback goes.
    if (!(_totalTime > 0)) stopCounting();
}

// Asks the timer instead of keeping a flag, so the answer cannot drift from what is registered.
// The const_cast serves only to build the lookup key, which has to name the same object and method
// as the registration.
bool ChengHaoInfoWindow::counting() const
{
    auto* self = const_cast<ChengHaoInfoWindow*>(this);
    return TimerManager::getInstance().isExist(TimerManager::Function(self, &ChengHaoInfoWindow::updateTime)) !=
           nullptr;
}

// dispose calls this whether or not a countdown ran, and again after one that has already ended,
// so the callback may no longer be registered.
void ChengHaoInfoWindow::stopCounting()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &ChengHaoInfoWindow::updateTime));
}

void ChengHaoInfoWindow::onTouchRightBtnHandler(engine::events::Event*)
{
    closeWindow();
}

void ChengHaoInfoWindow::dispose()
{
    // Goes first, because a tick arriving after the release would work on a window already taken
    // apart.
    stopCounting();
    // The button is missing when the window is disposed of before configUI has run.
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &ChengHaoInfoWindow::onTouchRightBtnHandler));
    }
    release(_content1);
    release(_itemBgSkin);
    release(_itemBgSkin2);
    release(_chengHaoName);
    release(_chengHaoIcon);
    release(_textSkin);
    release(_shiqiLabel);
    release(_cloud1);
    release(_cloud2);
    release(_okBtn);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::chenghao
