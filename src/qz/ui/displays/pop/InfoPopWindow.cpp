/*
 * Shows the player's account, level, currencies and recovery times, with up to four countdowns
 * running while the window is open. The figures come from the player record in the data centre,
 * the countdown seconds from the value handed over at creation. configUI builds the rows from top
 * to bottom, updateView fills them in, and stareTime then registers a timer function for each
 * countdown that has time left. Those functions all end in tick, which picks the countdown, label
 * and text field by one shared index. The timer functions point at this window, so both
 * closeWindow and dispose unregister them.
 */
#include "qz/ui/displays/pop/InfoPopWindow.h"

#include "base/Ecma.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;

namespace {

constexpr std::int32_t kTicksPerSecond = 10;
// The index order here is shared with kSeconds, the function lists in stareTime and tick, and the
// text fields in tick. Each next-point entry must stand directly before its full-recovery entry,
// as tick looks at which + 1. Reorder them all together.
constexpr const char* kLabels[] = {"·下一点体力恢复：", "·全部体力恢复：", "·下一点意志恢复：", "·全部意志恢复："};
constexpr const char* kSeconds[] = {"nextTiliInc", "tiliFullSec", "nextYizhiInc", "YizhiFullSec"};

// A value that is not a finite number, such as an absent limit, is shown as "0" instead of "NaN".
std::string numberText(double value)
{
    return std::isfinite(value) ? base::numberToString(value) : "0";
}

// The account id with all but its last four characters hidden; an id of four or fewer is hidden
// whole, none shows nothing.
std::string maskedAccountId(const std::optional<std::string>& id)
{
    if (!id || id->empty()) return "";
    std::size_t from = id->size();
    // Steps back over four characters, not four bytes: the inner loop skips UTF-8 continuation
    // bytes (top bits 10), so the cut never splits a character. "abc12345" stops at index 4 and
    // gives "****2345"; "ab12" reaches index 0 and gives just "****". The number of stars is fixed
    // and does not reveal the id's length.
    for (int kept = 0; kept < 4 && from > 0; ++kept) {
        --from;
        while (from > 0 && (static_cast<unsigned char>((*id)[from]) & 0xC0) == 0x80) --from;
    }
    return from == 0 ? "****" : "****" + id->substr(from);
}

} // namespace

InfoPopWindow::InfoPopWindow(std::shared_ptr<engine::textures::TextureAtlas> atlas, base::Value res)
    : QZPopupWindow(true, NORMAL), _vipatlas(std::move(atlas)), _timeData(std::move(res))
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN marks a countdown that was never loaded. Every ordering comparison with it is false, so
    // tests such as time > 0 treat it as not running.
    _countdowns.fill(Countdown{nan, nan, nan});
    _height = 810 * Constants::uiScale();
}

InfoPopWindow::~InfoPopWindow() = default;

// Takes [atlas, time data]. The recorded call notes only whether an atlas was given, but carries
// the time data itself.
void InfoPopWindow::construct(const base::Value& args)
{
    _vipatlas = args.at(0).asObject<engine::textures::TextureAtlas>();
    _timeData = args.at(1);
    data::recordScreenCall("InfoPopWindow", "new",
                           base::Value::array({_vipatlas ? base::Value("atlas") : base::Value(nullptr), _timeData}));
}

void InfoPopWindow::initialize()
{
    // Registered ahead of the base class's initialization, so that configUI can fetch the
    // background from it.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void InfoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("基础信息");

    _bg = QZUtil::getImage("info_bg", getAtlas(ATLAS));
    _bg->setWidth(_width - 10 * s);
    _bg->setHeight(650 * s);
    _bg->setX(halved(_width - _bg->width()));
    _bg->setY(60 * s);
    addChild(_bg);

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->setX(halved(_width - 215 * s) - 15 * s);
    _btnOk->setY(_height - 107 * s);
    // Listens for raw touches instead of TRIGGERED, which is why onTrigger has to pick out the
    // touch phase itself.
    _btnOk->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &InfoPopWindow::onTrigger));

    const auto* centre = data::ManagerSupport::dataCenter();
    _data = centre ? centre->player : nullptr;
    // Without a player record the window stops at title, background and OK button, and can still
    // be closed. No timers start, and updateView and stareTime are not reached, so updateView may
    // use _data and the rows unchecked.
    if (!_data) return;

    // Width and height are given in design units and scaled here. The caller sets the position.
    const auto line = [&](double width, double height, std::int32_t size, std::string_view text) {
        auto field = base::make<engine::text::TextField>(std::int32_t(width * s), std::int32_t(height * s), text,
                                                         "Verdana", size, 0x000000, false);
        field->setHAlign("left");
        field->setTouchable(false);
        addChild(field);
        return field;
    };
    // Unlike the sizes in line, y is already scaled, because it comes from the measured bottom of
    // the row above. The text is a placeholder that updateView replaces.
    const auto iconRow = [&](const char* icon, const char* text, double y) {
        auto label = base::make<components::QZIconLabel>(300 * s, fonts::FontSize::getFontSizeFromPC(5), 0x000000,
                                                         "Verdana", "left");
        label->setIcon(icon);
        label->setIconPaddingX(15);
        label->setText(text);
        // The padding moves only the icon, which would then cover the line's first character: the
        // text keeps the label's gap of 5 after the moved icon.
        if (const auto& mark = label->icon()) label->textField()->setX(mark->x() + mark->width() + 5);
        label->setX(65 * s);
        label->setY(y);
        label->setTouchable(false);
        addChild(label);
        return label;
    };
    // The bottom edge of a part. It is only right once that part has its position and height, so
    // the rows have to be created in the order they appear.
    const auto below = [](const engine::display::DisplayObject& above) { return above.y() + above.height(); };

    const std::int32_t normal = fonts::FontSize::NORMAL();
    _teamNameLabel = line(300, 60, normal, "队伍名：" + _data->name.value_or(""));
    _teamNameLabel->setVAlign("center");
    _teamNameLabel->setAutoScale(true);
    _teamNameLabel->setX(60 * s);
    _teamNameLabel->setY(80 * s);
    // The account id as the account service gave it, which also signs the account requests: only
    // its last four characters are shown (enough to tell one's accounts apart), never traced.
    _teamIdLabel = line(300, 60, normal, "ID：" + maskedAccountId(common::ShellLink::current().accountSession()));
    _teamIdLabel->setVAlign("center");
    _teamIdLabel->setAutoScale(true);
    _teamIdLabel->setX(60 * s);
    _teamIdLabel->setY(below(*_teamNameLabel));
    // Comes after the team name is placed, since the badge is put at that label's right edge.
    showvip(_data->vip);

    const double gap = 30 * s;
    _levelLabel = iconRow("level", "0", below(*_teamIdLabel));
    _fightplayerLabel = iconRow("zhen", "0", below(*_levelLabel) + gap);
    _goldLabel = iconRow("gold", "0", below(*_fightplayerLabel) + gap);
    _silverLabel = iconRow("silver", "0", below(*_goldLabel) + gap);
    _strengthLabel = iconRow("strength", "0/30", below(*_silverLabel) + gap);

    const std::int32_t small = fonts::FontSize::getFontSizeFromPC(4);
    const auto countdownLine = [&](Which which, double y) {
        // Starts at "00:00:00", which stays on screen for a countdown that stareTime does not
        // start.
        auto field = line(300, 30, small, std::string(kLabels[which]) + "00:00:00");
        field->setVAlign("top");
        field->setX(105 * s);
        field->setY(y);
        return field;
    };
    _strengSubLabel = countdownLine(NEXT_TILI, below(*_strengthLabel) + 20 * s);
    _strengSubLabel2 = countdownLine(FULL_TILI, below(*_strengSubLabel));
    _breathLabel = iconRow("breath", "0/12", below(*_strengSubLabel2) + gap);
    _breathSubLabel = countdownLine(NEXT_BREATH, below(*_breathLabel) + 20 * s);
    _breathSubLabel2 = countdownLine(FULL_BREATH, below(*_breathSubLabel));

    // Needed before updateView, which reads the upper limits of strength and will from it.
    _limit = centre->playerDat;
    updateView();
    stareTime();
}

// Drops the old badge first, so it can be called again with a new level. Level 3 uses the image
// "icon_vip3"; level 0 or a window without the atlas shows none.
void InfoPopWindow::showvip(std::int32_t vip)
{
    if (_vipImage) {
        _vipImage->removeFromParent(true);
        _vipImage.reset();
    }
    if (vip == 0 || !_vipatlas) return;
    _vipImage = QZUtil::getImage("icon_vip" + std::to_string(vip), _vipatlas);
    _vipImage->setScale(Constants::uiScale());
    _vipImage->setX(_teamNameLabel->x() + _teamNameLabel->width());
    _vipImage->setY(_teamNameLabel->y());
    addChild(_vipImage);
}

void InfoPopWindow::updateView()
{
    const auto cap = [this](const char* name) {
        return numberText(data::ManagerSupport::property(_limit, name).toNumber());
    };
    _strengthLabel->setText("体力：" + std::to_string(_data->tili) + "/" + cap("max_tili"));
    _breathLabel->setText("意志：" + std::to_string(_data->yuanqi) + "/" + cap("max_yuanqi"));
    _goldLabel->setText("元宝：" + std::to_string(_data->yuanbao));
    _silverLabel->setText("银币：" + numberText(_data->yinbi));
    _levelLabel->setText("等级：" + std::to_string(_data->level));
    const auto team =
        data::ManagerSupport::stored<net::data::player::TeamRes>(game::dataCenter::ClientDataType::TEAM_RES);
    // Until a team reply is stored, the row keeps the bare "0" it was built with.
    if (team && team->team) _fightplayerLabel->setText("上阵队员：" + std::to_string(team->team->members.size()));
}

void InfoPopWindow::stareTime()
{
    const TimerManager::Function ticks[] = {
        TimerManager::Function(this, &InfoPopWindow::updateNextStrengTime),
        TimerManager::Function(this, &InfoPopWindow::updateFullStrengTime),
        TimerManager::Function(this, &InfoPopWindow::updateNextBreathTime),
        TimerManager::Function(this, &InfoPopWindow::updateFullBreathTime),
    };
    for (std::size_t i = 0; i < _countdowns.size(); ++i) {
        Countdown& countdown = _countdowns[i];
        countdown.time = data::ManagerSupport::property(_timeData, kSeconds[i]).toNumber();
        // Written as a negated test so that NaN is skipped too: an absent or non-numeric field
        // starts no timer, just like 0.
        if (!(countdown.time > 0)) continue;
        TimerManager::getInstance().add(ticks[i], true, kTicksPerSecond);
        // The moment from which the first tick measures its elapsed time.
        countdown.startTime = platform::getTimer();
    }
}

// The timer manager is given an object and a method, with no room for an index. Each countdown
// therefore has its own method, which lets it be added, looked up and removed apart from the
// others.
void InfoPopWindow::updateNextStrengTime()
{
    tick(NEXT_TILI);
}

void InfoPopWindow::updateFullStrengTime()
{
    tick(FULL_TILI);
}

void InfoPopWindow::updateNextBreathTime()
{
    tick(NEXT_BREATH);
}

void InfoPopWindow::updateFullBreathTime()
{
    tick(FULL_BREATH);
}

// Shows the remaining time and then takes off the seconds since the last tick, so the text is
// written before the subtraction. A full-recovery time of 3 with one second per tick shows 3, 2, 1
// and 0; the tick that finds 0 unregisters itself but still writes that last text.
void InfoPopWindow::tick(Which which)
{
    Countdown& countdown = _countdowns[which];
    const bool next = which == NEXT_TILI || which == NEXT_BREATH;
    if (countdown.time <= 0) {
        // A finished next-point countdown starts over with POINT_SECONDS as long as its
        // full-recovery partner, the next entry, has time left. A full-recovery countdown has no
        // partner, gets 0 here and so ends.
        const double full = next ? _countdowns[which + 1].time : 0;
        if (full > 0) {
            countdown.time = POINT_SECONDS;
        } else {
            static constexpr void (InfoPopWindow::*kTicks[])() = {
                &InfoPopWindow::updateNextStrengTime, &InfoPopWindow::updateFullStrengTime,
                &InfoPopWindow::updateNextBreathTime, &InfoPopWindow::updateFullBreathTime};
            TimerManager::getInstance().remove(TimerManager::Function(this, kTicks[which]));
        }
    }
    countdown.endTime = platform::getTimer();
    // Measured by the clock, not by counting calls, so a long pause between ticks is made up in
    // one step: 5400 ms takes off 5 seconds.
    const double elapsed = std::trunc((countdown.endTime - countdown.startTime) / 1000);
    countdown.startTime = countdown.endTime;
    const std::shared_ptr<engine::text::TextField>* lines[] = {&_strengSubLabel, &_strengSubLabel2, &_breathSubLabel,
                                                               &_breathSubLabel2};
    if (const auto& field = *lines[which]) {
        field->setText(std::string(kLabels[which]) + QZUtil::getFormatTime(std::int32_t(countdown.time)));
    }
    countdown.time -= elapsed;
}

// Asks the timer manager instead of keeping a count, so countdowns that ended by themselves are
// left out. The const_cast is there because the functions are registered with a non-const object;
// nothing is changed through it.
std::int32_t InfoPopWindow::runningCountdowns() const
{
    auto* self = const_cast<InfoPopWindow*>(this);
    std::int32_t running = 0;
    for (const auto& registered : {TimerManager::Function(self, &InfoPopWindow::updateNextStrengTime),
                                   TimerManager::Function(self, &InfoPopWindow::updateFullStrengTime),
                                   TimerManager::Function(self, &InfoPopWindow::updateNextBreathTime),
                                   TimerManager::Function(self, &InfoPopWindow::updateFullBreathTime)}) {
        if (TimerManager::getInstance().isExist(registered)) ++running;
    }
    return running;
}

// Removes all four without asking which are running, since stareTime may have skipped some and
// tick may have removed others. On a normal close it can run twice, from closeWindow and again
// from dispose.
void InfoPopWindow::stopTicks()
{
    auto& timers = TimerManager::getInstance();
    timers.remove(TimerManager::Function(this, &InfoPopWindow::updateNextStrengTime));
    timers.remove(TimerManager::Function(this, &InfoPopWindow::updateFullStrengTime));
    timers.remove(TimerManager::Function(this, &InfoPopWindow::updateNextBreathTime));
    timers.remove(TimerManager::Function(this, &InfoPopWindow::updateFullBreathTime));
}

void InfoPopWindow::onTrigger(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* onStage = stage();
    // Acts when the finger is lifted, not when it goes down. A window that is off the stage has
    // nothing to look the touch up against and ignores the event.
    if (!touches || !onStage || !touches->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    closeWindow();
}

void InfoPopWindow::closeWindow()
{
    const auto self = sharedAs<InfoPopWindow>(); // closing disposes it
    stopTicks();
    _data.reset();
    QZPopupWindow::closeWindow();
}

void InfoPopWindow::dispose()
{
    // Also here: the disconnect pop-up closes every pop-up without its closeWindow.
    stopTicks();
    // The button is absent if the window is disposed before configUI ran. Its listener is taken
    // off here, while the button itself is removed further down.
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &InfoPopWindow::onTrigger));
    }
    // These loops work on pointers to the members, so each reset empties the member and a repeated
    // dispose finds nothing left to remove. The badge is often absent, hence the check on each
    // part.
    for (auto* part : {&_vipImage, &_bg}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    for (auto* row : {&_strengthLabel, &_breathLabel, &_silverLabel, &_goldLabel, &_fightplayerLabel, &_levelLabel}) {
        if (*row) (*row)->removeFromParent(true);
        row->reset();
    }
    for (auto* field :
         {&_teamNameLabel, &_teamIdLabel, &_strengSubLabel, &_strengSubLabel2, &_breathSubLabel, &_breathSubLabel2}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    if (_btnOk) _btnOk->removeFromParent(true);
    _btnOk.reset();
    _data.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
