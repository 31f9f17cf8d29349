/*
 * Runs the finger-guessing page: asks the server for data that is not yet held, builds the title
 * and three stake rows once the atlas, the stage and the creation flag are all there, and plays
 * the effect of a round. Records arrive through setData, which redraws the rows from pairs or
 * starts an effect from a result; the effect's end opens the result window. refreshLabel_ doubles
 * as the sign that the view is built, so dropping the title is what permits the next build. The
 * countdown and the effect do not depend on the title or rows, and dispose ends both.
 */
#include "qz/ui/displays/qiyu/caiquan/CaiQuanCell.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CaiQuanProcessor.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::caiquan {

namespace {

using data::CaiQuanDataManager;
using qz::common::Constants;
namespace huodong = net::data::huodong;

constexpr double kAloneHeight = 760;
constexpr std::uint32_t kCaptionColour = 0xE79C07;
// The picture "vip4" on the third row in CaiQuanItem shows this level too, so the two have to
// change together.
constexpr std::int32_t kVipForThird = 4;

// The left edge that centres a width on the stage. The difference is cut to a whole number before
// it is halved, so the result is a whole coordinate: 439.6 becomes 439, then 219.
double centred(double width)
{
    return double(std::int32_t(Constants::StageWidth - width) >> 1);
}

// Sizes are cut to whole numbers and held at 1 or more, so a small scale cannot give a field
// without extent: 0.6 is cut to 0 and raised to 1.
std::shared_ptr<engine::text::TextField> caption(double width, double height, const std::string& text)
{
    auto field =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), text,
                                            "Verdana", fonts::FontSize::NORMAL(), kCaptionColour, false);
    field->setHAlign("left");
    field->setVAlign("top");
    return field;
}

// Pads to at least two characters and cuts nothing: 7 gives "07", 123 stays "123".
std::string twoDigits(std::int64_t value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

bool stored(std::string_view key)
{
    return !data::ManagerSupport::storedValue(key).isNullish();
}

} // namespace

CaiQuanCell::CaiQuanCell() : HubCell(false)
{
    poolId(base::Callback<void()>(this, &CaiQuanCell::onResUpdate));
}

CaiQuanCell::~CaiQuanCell() = default;

void CaiQuanCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
    const auto* manager = data::manager<CaiQuanDataManager>();
    // A missing manager counts as holding no pairs, so the request still goes out.
    if (!manager || !manager->caiQuanItemPairs()) {
        if (auto* client = data::ManagerSupport::client("requestQueryItems")) client->modCaiquan()->requestQueryItems();
    }
    if (!stored("EquipBagData")) {
        if (auto* client = data::ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
    }
    if (!stored("BagData")) {
        if (auto* client = data::ManagerSupport::client("requestOpenBag")) client->modItem()->requestOpenBag();
    }
    if (!stored("SkillBagData")) {
        if (auto* client = data::ManagerSupport::client("requestOpenBag")) client->modSkill()->requestOpenBag();
    }
}

// The creation flag and the display's readiness can come in either order, so both this method and
// createUIWidthData try the build.
void CaiQuanCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) updateView();
}

void CaiQuanCell::createUIWidthData()
{
    if (_isCreate) return;
    // Set before the readiness test, so that a call that comes too early still counts: initUI then
    // finds the flag and builds.
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) updateView();
}

void CaiQuanCell::updateView()
{
    // A set refreshLabel_ means the view stands, so repeated calls add no second title.
    if (!atlasLoadComplete() || !inStage() || !_isCreate || refreshLabel_) return;
    // Has to be true before the setData call at the end, which ignores pairs while it is false.
    isUIInitialized_ = true;
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    auto titleBg = qz::common::QZUtil::getImage("title_bg", atlas);
    titleBg->setScale(s);
    titleBg->setMy(12);
    titleBg->setX(centred(titleBg->width()));
    auto title = qz::common::QZUtil::getImage("txt_title", atlas);
    title->setScale(s);
    title->setY(titleBg->y());
    title->setX(centred(title->width()));
    auto refresh = caption(s * 60, s * 40, "刷新");
    refresh->setMx(415);
    refresh->setMy(28);
    // The text is a placeholder until the next tick of the interval. After a rebuild with an
    // unchanged lastRefreshTime it shows again until that tick.
    refreshLabel_ = caption(s * 160, s * 40, "06:00:00");
    refreshLabel_->setX(refresh->x() + refresh->width());
    refreshLabel_->setY(refresh->y());
    for (const std::shared_ptr<engine::display::DisplayObject>& widget :
         {std::shared_ptr<engine::display::DisplayObject>(titleBg),
          std::shared_ptr<engine::display::DisplayObject>(title),
          std::shared_ptr<engine::display::DisplayObject>(refresh),
          std::shared_ptr<engine::display::DisplayObject>(refreshLabel_)}) {
        addChild(widget);
        allWeidgets_.push_back(widget);
    }
    const auto* manager = data::manager<CaiQuanDataManager>();
    // Pairs that came before the view was built were ignored by setData, so they are fetched from
    // the manager here. A null value, for no pairs, ends in setData's first check.
    setData("caiQuan",
            manager && manager->caiQuanItemPairs() ? base::Value(manager->caiQuanItemPairs()) : base::Value());
}

void CaiQuanCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    if (key == "caiQuan") {
        if (isUIInitialized_) takePairs(data);
    } else if (key == "caiQuanResult") {
        takeResult(data);
    }
}

void CaiQuanCell::takePairs(const base::Value& data)
{
    const auto record = components::listRender::recordOf<huodong::CaiQuanQueryResult>(data);
    if (!record) return;
    // lastRefreshTime_ starts as NaN, which equals nothing, so the first pairs start the
    // countdown. The value is used as the seconds left from this moment, not as a point in time.
    if (!(lastRefreshTime_ == record->lastRefreshTime)) {
        lastRefreshTime_ = record->lastRefreshTime;
        stopRefresh();
        startRefresh();
    }
    // The third row needs both a stake and the VIP level: VIP 5 with pair2.fromId 0 gives 2, VIP 5
    // with another fromId gives 3, and VIP 3 or a missing player gives 2 whatever the pairs hold.
    std::int32_t playable = record->pair2 && record->pair2->fromId != 0 ? 3 : 2;
    const auto* centre = data::ManagerSupport::dataCenter();
    if (!centre || !centre->player || centre->player->vip < kVipForThird) playable = 2;

    dropRows();
    if (!refreshLabel_) return; // the display is dropped: the next build draws the pairs
    const auto atlas = getAtlas(ATLAS);
    const std::shared_ptr<huodong::CaiQuanPairData> pairs[] = {record->pair0, record->pair1, record->pair2};
    for (std::int32_t i = 0; i < 3; ++i) {
        // A row is made even when it gets no pair, and i == 2 puts the VIP mark on the third row
        // whether it is filled or not.
        auto row = base::make<CaiQuanItem>(atlas, heldPool(), i == 2);
        if (i < playable) row->setData1(pairs[i], i);
        row->setMy(82 + i * 620.0 / 3);
        addChild(row);
        items_.push_back(row);
    }
}

void CaiQuanCell::takeResult(const base::Value& data)
{
    // Comes before the checks, so that a refused or unreadable result also takes the indicator
    // away.
    common::Loading::hideLoading();
    auto* manager = data::manager<CaiQuanDataManager>();
    const std::int32_t left = manager ? manager->lastCaiQuan : 0;
    const auto record = components::listRender::recordOf<huodong::CaiQuanDoResult>(data);
    if (!record || !record->success) return;
    if (record->rand < 0 || record->rand > 2) {
        qz::common::Debug::qzTrace("CaiQuanCell: no outcome " + std::to_string(record->rand));
        return;
    }
    auto* shown = stage();
    const auto container = shown ? shown->sharedAs<engine::display::DisplayObjectContainer>() : nullptr;
    // Results turned away above leave a running effect alone; from here on the new one replaces
    // it.
    clearEffect();
    // Kept for effectEnded, which is told only an index: outcome 0 stores false, 1 and 2 store
    // true.
    effectWin_ = record->rand > 0;
    effect_ = data::EffectSlot::makeSet(
        base::Value::array({base::Value::object(
            {{"effectKey", KEY_CAIQUAN}, {"data", base::Value::object({{"result", record->rand}, {"left", left}})}})}),
        container);
    if (!effect_) return;
    const auto set = effect_;
    set->setFuncOneEffectStop(skills::effects::EffectSet::StopFunction(this, &CaiQuanCell::effectEnded));
    // A strong pointer in the function would make the set keep itself alive.
    const std::weak_ptr<skills::effects::EffectSet> loading = set; // the set holds this function
    set->loadRes(skills::effects::EffectSet::ReadyFunction(this, [this, loading] {
        // Loading may finish after the set was cleared or replaced by a later result; the
        // comparison with effect_ keeps such a set from starting.
        if (const auto ready = loading.lock(); ready && effect_ == ready) ready->startByIndex(0);
    }));
}

void CaiQuanCell::effectEnded(std::int32_t)
{
    // Emptied before stop and clear, so a repeated report opens no second window.
    const auto set = std::exchange(effect_, nullptr);
    if (!set) return; // its clear reports the end again
    set->stop(0);
    set->clear();
    common::QZPopUpManager::addPopUp(base::make<CaiQuanResultWindow>(effectWin_, heldPool()), true);
}

void CaiQuanCell::clearEffect()
{
    if (const auto set = std::exchange(effect_, nullptr)) {
        // Taken off before clear, so a set given up for a new result or at dispose reports no end
        // to this cell.
        set->setFuncOneEffectStop(nullptr);
        set->clear();
    }
}

// The callback given to poolId in the constructor. The result window is included because
// effectEnded hands it the same pool.
void CaiQuanCell::onResUpdate()
{
    for (const auto& row : items_) {
        if (row) row->flatten();
    }
    const auto window =
        common::QZPopUpManager::getPopUpByClassName(common::QZPopUpManager::PopUpClass::of<CaiQuanResultWindow>());
    if (const auto result = std::dynamic_pointer_cast<CaiQuanResultWindow>(window)) result->flatten();
}

// Call stopRefresh first, as takePairs does: the handle of a running interval would be overwritten
// here and could no longer be cleared.
void CaiQuanCell::startRefresh()
{
    refreshStartTimer_ = platform::getTimer();
    refreshHandle_ = platform::setInterval(base::Callback<void()>(this, &CaiQuanCell::updateTime), INTERVAL_MS);
}

void CaiQuanCell::stopRefresh()
{
    // Handle 0 stands for no interval, so a second call does nothing.
    if (refreshHandle_ != 0) platform::clearInterval(std::exchange(refreshHandle_, 0));
}

// Takes whole hours, then whole minutes, and cuts the rest to seconds: 3725 seconds after 1500 ms
// leave 3723.5, which gives 1 hour, 2 minutes and 3.5 seconds, so "01:02:03".
std::string CaiQuanCell::countdownText(double seconds, std::int32_t elapsedMs)
{
    double remaining = seconds - elapsedMs / 1000.0;
    // Written as a negation so that NaN, the value before the first pairs, also becomes 0.
    if (!(remaining > 0)) remaining = 0;
    const auto hours = std::int64_t(remaining / 3600);
    remaining -= double(hours) * 3600;
    const auto minutes = std::int64_t(remaining / 60);
    remaining -= double(minutes) * 60;
    const auto secs = std::int64_t(remaining);
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
}

void CaiQuanCell::updateTime()
{
    // The interval runs on while there is no label. No time is lost by skipping, since the text is
    // worked out from the clock and not counted down.
    if (!refreshLabel_) return;
    refreshLabel_->setText(countdownText(lastRefreshTime_, platform::getTimer() - refreshStartTimer_));
}

void CaiQuanCell::dropRows()
{
    for (const auto& row : std::exchange(items_, {})) {
        if (row) row->removeFromParent(true);
    }
}

void CaiQuanCell::dropTitle()
{
    for (const auto& widget : std::exchange(allWeidgets_, {})) {
        if (widget) widget->removeFromParent(true);
    }
    // Without this reset updateView would take the view for built and return at once.
    refreshLabel_.reset();
}

void CaiQuanCell::removeDisExceptData()
{
    dropRows();
    dropTitle();
    HubCell::removeDisExceptData();
}

void CaiQuanCell::dispose()
{
    // The interval and the effect hold callbacks into this cell, so they end before the display
    // and the base class are taken down.
    stopRefresh();
    clearEffect();
    dropRows();
    dropTitle();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::caiquan
