/*
 * Runs the life of a timed reward cell: the order of steps is fixed here, and subclasses fill in
 * building, asking and showing. A build needs both the hub's request and the loaded atlas; initUI
 * and createUIWidthData each cover one side, so either may come first. After a build a kept record
 * is shown at once, otherwise the query goes out and its reply arrives through setData. The tier
 * row, the claim reply and the clean-up all work on the same button list.
 */
#include "qz/ui/displays/qiyu/TimedRewardCell.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;

constexpr double kAloneHeight = 960;

} // namespace

// The three names are kept as bare pointers, so the strings have to outlive the cell, as literals
// do.
TimedRewardCell::TimedRewardCell(bool touchable, const char* atlas, const char* queryKey, const char* claimKey)
    : HubCell(touchable), atlasName_(atlas), queryKey_(queryKey), claimKey_(claimKey)
{
}

TimedRewardCell::~TimedRewardCell() = default;

void TimedRewardCell::initialize()
{
    HubCell::initialize();
    addAtlas(atlasName_);
    frameWhenAlone(kAloneHeight);
    loadAtlas();
}

void TimedRewardCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) drawUI();
}

void TimedRewardCell::createUIWidthData()
{
    // The request is remembered even when the atlas is not in yet; initUI then draws.
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) drawUI();
}

void TimedRewardCell::drawUI()
{
    if (built()) return; // the display stands
    // build reads _atlas, so it has to be fetched first.
    _atlas = getAtlas(atlasName_);
    build();
    if (hasRecord()) {
        updateView();
    } else {
        requestQuery();
    }
}

void TimedRewardCell::setData(std::string_view key, const base::Value& data)
{
    qz::common::Debug::qzTrace(className() + ".setData " + std::string(key), qz::common::Debug::LOW_LEVEL);
    if (data.isNullish() || (data.isBool() && !data.toBool())) return;
    if (key == queryKey_) {
        // takeRecord stands first so that the record is kept even when nothing can be drawn yet;
        // drawUI shows it later.
        if (takeRecord(data) && _isCreate && inStage() && atlasLoadComplete() && built()) updateView();
    } else if (key == claimKey_) {
        claimed(data);
    }
}

void TimedRewardCell::claimed(const base::Value& data)
{
    const auto record = components::listRender::recordOf<net::data::huodong::ConsumeHuodongGainRes>(data);
    if (!record) return;
    const auto tier =
        std::find_if(_list.begin(), _list.end(), [&](const auto& one) { return one->amount() == record->amount; });
    if (tier == _list.end()) return;
    (*tier)->setBtnState(1);
    qz::game::handlers::GameHandle::getInstance().addSystemNotice("领取成功，请到背包查看！");
}

// With a stage width of 640, a scale of 1 and 4 buttons the gap is 640 / 4 - 100 = 60. With 8 it
// is -20, and the buttons overlap.
double TimedRewardCell::tierGap(std::size_t n) const
{
    if (n == 0) return 0;
    return std::trunc(Constants::StageWidth / double(n) - 100 * Constants::uiScale());
}

// With that gap of 60 the four buttons start at 30, 190, 350 and 510; the last ends at 610, which
// leaves 30 on both sides.
void TimedRewardCell::placeTier(GiftTierButton& button, std::size_t i, double gap)
{
    const double s = Constants::uiScale();
    button.setX(gap / 2 + (gap + 100 * s) * double(i));
    button.setY((_bottomSkin ? _bottomSkin->y() : 0) + 30 * s);
}

void TimedRewardCell::dropTiers(std::size_t keep)
{
    // Taken from the back, so that the buttons kept hold their indexes.
    while (_list.size() > keep) {
        _list.back()->removeFromParent(true);
        _list.pop_back();
    }
}

void TimedRewardCell::removeDisExceptData()
{
    dropTiers(0);
    removeChildren(0, -1, true);
    // With _timeTf null, built() is false and drawUI can build again.
    _timeTf = nullptr;
    _consumeAmountTf = nullptr;
    _bottomSkin = nullptr;
    countSkin = nullptr;
    dropDisplay();
    HubCell::removeDisExceptData();
}

void TimedRewardCell::dispose()
{
    if (countSkin) countSkin->removeFromParent(true);
    countSkin = nullptr;
    removeDisExceptData();
    // Here the record goes too, unlike in removeDisExceptData, which keeps it for the next build.
    dropRecord();
    _atlas = nullptr;
    HubCell::dispose();
}

// For 90061 the day leaves r1 = 3661, the hour leaves r2 = 61, and that gives 1 minute; as r2 is
// not below 60, the last second is not shown.
std::string TimedRewardCell::timeSwitch(std::int64_t seconds)
{
    std::string text;
    const std::int64_t days = seconds / 86400;
    if (days >= 1) text += std::to_string(days) + "天";
    const std::int64_t r1 = seconds % 86400;
    const std::int64_t hours = r1 / 3600;
    if (hours >= 1) text += std::to_string(hours) + "小时";
    const std::int64_t r2 = r1 % 3600;
    const std::int64_t minutes = r2 / 60;
    if (minutes >= 1) text += std::to_string(minutes) + "分钟";
    if (r2 < 60) text += std::to_string(r2) + "秒";
    return text;
}

// The month card has its own words at 60 seconds or more and at exactly 0; the other two lines are
// shared.
std::string TimedRewardCell::remainLine(std::int32_t remain, bool monthCard)
{
    if (remain >= 60) return (monthCard ? "月卡有效时间剩余" : "活动剩余") + timeSwitch(remain);
    if (remain > 0) return "活动将在1分钟之内结束";
    if (remain == 0) return monthCard ? "月卡已结束" : "活动已结束";
    // Widened, so that the lowest remain keeps its size.
    return "活动已结束，请在" + timeSwitch(-std::int64_t(remain)) + "内领取奖励~";
}

} // namespace qz::ui::displays::qiyu
