/*
 * Keeps the player's progress through the guide as a list of "0" and "1" flags and shows the
 * overlay of the step that is due. User data starts it: init loads or creates the list, then asks
 * two screens to show their pending step. A screen answers through showStep or showStepAt, which
 * check the flags in showRow before showGuide puts up the overlay. finishOneGuide sets the flag,
 * saves, hides the overlay and runs the screen's callback. There is one overlay, one callback and
 * one hand-over timer at a time.
 */
#include "qz/ui/displays/guide/GuideManager.h"

#include "base/Ecma.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/guide/GameGuide.h"
#include "qz/ui/displays/guide/GuideSteps.h"
#include "qz/ui/displays/guide/GuideStore.h"

#include <array>
#include <optional>
#include <string_view>

namespace qz::ui::displays::guide {

namespace {

constexpr std::string_view kGuideKey = "guideInfo";

// Indexed by the step of the full sequence; the twenty-step sequence reads its last steps
// kLaterShift entries further on.
constexpr std::array<std::string_view, GuideManager::kSteps> kGuideSaids = {
    "恭喜队长成功组建队伍，队伍需要不断历练才能成长，赶紧带领队员去看一看吧。",
    "村子周围出现了一些趁火打劫的叛忍，带领队伍去消灭他们吧。",
    "恭喜队长获得胜利，队伍历练可获得队伍威望、银币和队员经验，这是提升队伍实力的主要途径。",
    "队伍要壮大自然要招收更多的队员，去看看有哪些队员想加入队伍吧。",
    "每天都会有队员想要加入队伍，重金相邀会招募到更高资质的队员。",
    "此队员潜力非常不错，只要队长用心培养，他日必成大器。",
    "队员加入了队伍，尽早让他出战吧，这样可以让队员成长的更快。",
    "点击选择该队员。",
    "点击【确定】让该队员出战。",
    "队伍实力又增加了，看看还有那些历练在等待着队长去经历吧。",
    "这次的历练对象竟然是苏墨老师，小心应付哦。",
    "一番战斗之后队长战胜了苏墨老师，真是青出于蓝而胜于蓝。",
    "好一件明晃晃的武器，是战胜老师后老师给的奖励吗？",
    "一件趁手的武器是必不可少的，去给队员装备上武器吧。",
    "队员还两手空空，快点给他一件武器吧。",
    "点击选中武器。",
    "点击【确定】给队员装备武器。",
    "感觉武器不够强力啊，点击打开武器信息",
    "点击【强化】可以查看装备强化相关信息。",
    "再点击强化就可以使用银两对装备进行强化了哦！",
    "恭喜队长强化成功。",
    "恭喜队长成功组建队伍，村子送你一份大礼包，打开背包看看吧。",
    "礼包里面有不少好东西，以后再仔细看吧，去看看还有哪些历练在等待着队长吧。",
    "继续进行历练吧，忍者世界中更多的精彩等待着队长去发掘，以后再见。",
};

// The twenty-step sequence's length, and its steps of the full sequence moved back by this much.
constexpr std::size_t kShortSteps = 20;
// Step 21 of the full sequence is step 17 of the short one.
constexpr std::int32_t kLaterShift = 4;

// Empty fields are kept, so positions stay equal to step numbers: "1,,0" gives three parts, and ""
// gives one empty part.
std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', from)) {
        parts.emplace_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

// "guideInfo" of the "config" of the stored user data, as text; "" when there is none.
std::string storedGuideText()
{
    const auto handle = common::Services::find<game::handlers::GameHandle>();
    if (!handle || !handle->data()) return {};
    const base::Value user = handle->data()->getDataByType(game::dataCenter::ClientDataType::USER_DATA);
    if (!user.has("config")) return {};
    const base::Value config = user["config"];
    if (!config.has(kGuideKey)) return {};
    const base::Value text = config[kGuideKey];
    // A null entry reads as "", which makes init start a new list.
    return text.isNullish() ? std::string() : text.toString();
}

} // namespace

GuideManager& GuideManager::getInstance()
{
    return common::Services::get<GuideManager>();
}

GuideManager::GuideManager()
{
    common::Services::admit<GuideManager>("please use GuideManager.getInstance() instead!");
}

GuideManager::~GuideManager()
{
    // The waiting callback uses this object, so it must not outlive it.
    if (handOverTimer_) platform::clearTimeout(handOverTimer_);
}

std::string_view GuideManager::guideSaid(std::int32_t index)
{
    return index >= 0 && std::size_t(index) < kGuideSaids.size() ? kGuideSaids[std::size_t(index)] : "";
}

// The first call initialises from the stored user data; later ones take the list from GuideStore
// instead, and keep the present list when the store has no text. The argument is not read.
void GuideManager::onUserData(const base::Value&)
{
    if (!_isInit) {
        init();
        return;
    }
    const std::optional<std::string> text = GuideStore::current().getValueForKey(kGuideKey);
    if (text && !text->empty()) _guideInfo = split(*text);
}

void GuideManager::init()
{
    const std::string text = storedGuideText();
    if (!text.empty()) {
        _guideInfo = split(text);
    } else {
        // A new player gets the full sequence, saved at once. The twenty-step one arises from a
        // stored text with 20 flags.
        _guideInfo.assign(kSteps, "0");
        saveGuideInfo();
    }
    // Set before the screens are asked, because isNeedGuide and showRow refuse every step until
    // then.
    _isInit = true;
    // A step pending on the main screen shows right after login.
    showGuideViewOf("BottomView", true, false);
    showGuideViewOf("FirstPage", false, true);
}

bool GuideManager::isFinished() const
{
    // The last flag alone decides. Flags are text, hence the loose comparison, in which "1" equals
    // the number 1.
    return _isInit && !_guideInfo.empty() && base::looseEquals(base::Value(_guideInfo.back()), base::Value(1));
}

// A step is due when its own flag is 0 and the one before it is 1, which keeps the steps in order.
// With "1,1,0,0" step 2 is due and step 3 is not. Step 0 has no predecessor, and a negative step
// is not due.
bool GuideManager::isNeedGuide(std::int32_t step) const
{
    if (!_isInit) return false;
    // A step past the stored list has not been done yet: its flag counts as 0.
    const auto flag = [&](std::int32_t i) -> std::optional<std::int32_t> {
        if (i < 0) return std::nullopt;
        if (std::size_t(i) >= _guideInfo.size()) return 0;
        return base::Value(_guideInfo[std::size_t(i)]).toInt();
    };
    if (step <= 0) return flag(step) == 0;
    return flag(step) == 0 && flag(step - 1) == 1;
}

void GuideManager::showGuide(std::int32_t step, double x, double y, base::Callback<void()> onFinish, double circleScale,
                             std::int32_t arrowDirection, double npcX, double npcY, bool laterText)
{
    // Comes before _shown is filled, since hideGuide resets it. It also cancels a waiting
    // hand-over, so that cannot replace the new step.
    hideGuide();
    _shown = Shown{step, x, y, circleScale, arrowDirection, npcX, npcY, laterText};
    // For a later step of the short sequence, step 17 takes the text at 17 + 4 = 21.
    const std::string said(guideSaid(laterText ? step + kLaterShift : step));
    if (const auto stage = kit::core::CurrentEngine::stage()) {
        _gameGuide = base::make<GameGuide>(said, step, x, y, circleScale, arrowDirection, npcX, npcY);
        stage->addChild(_gameGuide);
    } else {
        qz::common::Debug::qzTrace("GuideManager: no stage for the step " + std::to_string(step));
    }
    _onFinish = std::move(onFinish);
    qz::common::Debug::qzTrace("GuideManager showGuide index = " + std::to_string(step), 1);
}

bool GuideManager::showStep(std::int32_t step, const engine::display::DisplayObject* control,
                            base::Callback<void()> onFinish)
{
    return showRow(step, control, nullptr, std::move(onFinish));
}

bool GuideManager::showStepAt(std::int32_t step, double x, double y, base::Callback<void()> onFinish)
{
    const double point[] = {x, y};
    return showRow(step, nullptr, point, std::move(onFinish));
}

// Takes the step in the full sequence's numbering and returns true when it was passed on to
// showGuide. On false the flags are unchanged and onFinish is dropped, so the caller may try again
// later.
bool GuideManager::showRow(std::int32_t step, const engine::display::DisplayObject* control, const double* point,
                           base::Callback<void()> onFinish)
{
    const std::optional<GuideSteps::Step> row = GuideSteps::of(step);
    if (!row || !_isInit) return false;
    std::int32_t shown = step;
    const bool later = _guideInfo.size() == kShortSteps && step > std::int32_t(kShortSteps);
    // With 20 flags, steps up to 16 keep their number, 17 to 20 are refused, and 21 becomes 17, 22
    // becomes 18 and 23 becomes 19.
    if (_guideInfo.size() == kShortSteps && step >= std::int32_t(kShortSteps) - 3) {
        if (!later) return false; // steps 17 to 20 are not in the twenty-step sequence
        shown = step - kLaterShift;
    }
    if (!isNeedGuide(shown)) return false;
    double x = 0, y = 0;
    // A point given by the caller wins over the row's own. A row with Point::None keeps (0, 0) and
    // needs no control.
    if (point) {
        x = point[0], y = point[1];
    } else if (row->point != GuideSteps::Point::None) {
        const auto at = control ? GuideSteps::ringPoint(*row, *control) : std::nullopt;
        if (!at) {
            qz::common::Debug::qzTrace("GuideManager: the step " + std::to_string(step) +
                                       " has no control on the stage");
            return false;
        }
        x = at->first, y = at->second;
    }
    const double u = qz::common::Constants::uiScale();
    // The row's figure position is scaled to stage pixels, but -1 is passed on unscaled because
    // GameGuide compares with exactly -1 to choose the default place.
    showGuide(shown, x, y, std::move(onFinish), row->circleScale, row->arrowDirection,
              row->npcX == -1 ? -1 : row->npcX * u, row->npcY == -1 ? -1 : row->npcY * u, later);
    return true;
}

void GuideManager::finishOneGuide(std::int32_t step)
{
    // A negative step marks no flag, yet the list is still saved, the overlay hidden and the
    // callback run.
    if (step >= 0) {
        // A step past the list is written down too (the steps between stay 0), or it would be
        // asked for again at every showing.
        if (std::size_t(step) >= _guideInfo.size()) _guideInfo.resize(std::size_t(step) + 1, "0");
        _guideInfo[std::size_t(step)] = "1";
    }
    saveGuideInfo();
    hideGuide();
    // Moved out and cleared before it runs: the callback may show the next step, which stores its
    // own _onFinish, and clearing afterwards would wipe that one. The overlay is hidden earlier
    // for the same reason. alive() skips a callback whose owner is gone.
    auto action = std::move(_onFinish);
    _onFinish = nullptr;
    if (action && action.alive()) action();
}

// Leaves _onFinish in place, since finishOneGuide reads it after this call.
void GuideManager::hideGuide()
{
    _shown.reset();
    cancelHandOver();
    if (!_gameGuide) return;
    // The local pointer keeps the overlay alive until it is disposed, while the member is already
    // empty for a nested call.
    const auto overlay = std::move(_gameGuide);
    _gameGuide = nullptr;
    overlay->removeFromParent();
    overlay->dispose();
}

void GuideManager::handOver(std::string_view className)
{
    // A new hand-over replaces the waiting one. The name is copied because the view's text may be
    // gone when the timer fires.
    cancelHandOver();
    handOverTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                                 [this, name = std::string(className)] {
                                                                     // Cleared first, as showing a step runs
                                                                     // cancelHandOver, which would otherwise clear a
                                                                     // timer that has already fired.
                                                                     handOverTimer_ = 0;
                                                                     showGuideViewOf(name, true, true);
                                                                 }),
                                          HAND_OVER_MS);
}

void GuideManager::cancelHandOver()
{
    if (handOverTimer_) platform::clearTimeout(handOverTimer_);
    handOverTimer_ = 0;
}

// Looks for the screen among the cached ones if cache is set, then on the stage if board is set.
// The screen itself decides which step to show; one that is absent or has no GuideViewCalls is
// passed over silently.
void GuideManager::showGuideViewOf(std::string_view className, bool cache, bool board)
{
    const auto handle = common::Services::find<game::handlers::GameHandle>();
    if (!handle || !handle->ui()) return;
    const auto screenClass = game::handlers::ScreenDirectory::getInstance().find(className);
    if (!screenClass) return;
    std::shared_ptr<engine::display::DisplayObject> screen = cache ? handle->cachedUi(screenClass) : nullptr;
    if (!screen && board) screen = handle->getUiFromStage(screenClass);
    if (auto* host = dynamic_cast<data::GuideViewCalls*>(screen.get())) host->showGuideView();
}

// Writes the comma-separated form that split reads back, into the store first and from there to
// the server.
void GuideManager::saveGuideInfo()
{
    std::string text;
    for (std::size_t i = 0; i < _guideInfo.size(); ++i) {
        if (i) text += ',';
        text += _guideInfo[i];
    }
    GuideStore& store = GuideStore::current();
    store.setKeyValue(kGuideKey, text);
    store.sendToServer();
}

} // namespace qz::ui::displays::guide
