/*
 * Shows the recruit event's page: the latest role, a progress bar, a row of chests, the time left
 * and the buttons. drawUI() builds the fixed parts once the atlas is loaded and
 * createUIWidthData() has run, and asks for the record when none is held; updateView() fills in
 * all that depends on the record. setData() takes a new record or marks a chest as claimed.
 * _timeTf also serves as the sign that the display stands: removeDisExceptData() empties it but
 * keeps _data, so the next build is filled without a request.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ProgressBar.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
namespace huodong = qz::net::data::huodong;

constexpr double kAloneHeight = 960;
constexpr double kFlattenMs = 1000;
// The consumed amount at which the bar is full. The amount goes in unscaled, so 12000 fills half
// of it.
constexpr double kBarMaximum = 24000;
constexpr std::uint32_t kWhite = 0xFFFFFE;

// Halves a free space to a whole unit, cutting the fraction first: 101.7 gives 50. When a picture
// is wider than the page the space is negative and the result goes down: -5.5 gives -3.
double half(double free)
{
    return std::floor(std::trunc(free) / 2);
}

} // namespace

// flattens_ owns the delayed flatten calls set up in updateView(), so that dispose() can let go of
// them by dropping this one object.
RecruitCell::RecruitCell(bool canTouch) : HubCell(canTouch), flattens_(base::make<base::Object>()) {}

RecruitCell::~RecruitCell() = default;

void RecruitCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    // Before the load: an atlas already loaded builds the display at once.
    frameWhenAlone(kAloneHeight);
    loadAtlas();
}

void RecruitCell::initUI()
{
    HubCell::initUI();
    // If the atlas is ready before createUIWidthData() is called, nothing is drawn here and that
    // call draws instead.
    if (_isCreate) drawUI();
}

void RecruitCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) drawUI();
}

std::shared_ptr<components::QZButton> RecruitCell::button(std::string_view skin)
{
    auto btn = base::make<components::QZButton>();
    btn->setDefaultSkin(QZUtil::getImage(skin, _atlas, false));
    // The pressed state gets an image of its own, though it shows the same picture.
    btn->setDownSkin(QZUtil::getImage(skin, _atlas, false));
    // Sizes the button now, because drawUI() reads its width right after this call to place it.
    btn->validate();
    btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RecruitCell::onclick));
    return btn;
}

void RecruitCell::drawUI()
{
    if (_timeTf) return; // the display stands
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const double h = hubPageHeight();
    _atlas = getAtlas(ATLAS);

    auto bg = QZUtil::getImage("bg", _atlas, false);
    // Scales the picture to cover the page, as the larger ratio fills both directions. A picture
    // without a size is left as it is, since the ratios would divide by zero.
    if (bg->width() > 0 && bg->height() > 0) bg->setScale(std::max(w / bg->width(), h / bg->height()));
    bg->setX(half(w - bg->width()));
    bg->setY((h - bg->height()) / 2);
    addChild(bg);

    auto title = QZUtil::getImage("title", _atlas, false);
    title->setScale(s);
    title->setX(50 * s + (w - title->width()) / 2);
    addChild(title);

    _biji = QZUtil::getImage("biji", _atlas, false);
    _biji->setScale(s);
    // The 20 inside the halving moves the picture 10 scaled units to the right of the centre: 640
    // - 600 + 20 gives 30 instead of 20.
    _biji->setX(half(w - _biji->width() + 20 * s));
    addChild(_biji);

    _timeTf = base::make<engine::text::TextField>(std::int32_t(w), std::int32_t(40 * s), "", "Verdana",
                                                  fonts::FontSize::NORMAL(), kWhite, false);
    _timeTf->setVAlign("top");
    _timeTf->setTouchable(false);
    _timeTf->setY(title->y() + title->height() - 10 * s);
    addChild(_timeTf);
    // The picture was added before the text so that it lies behind it, but its y has to wait until
    // the text is placed.
    _biji->setY(_timeTf->y());

    _progressBar = base::make<kit::controls::ProgressBar>();
    auto fill = QZUtil::getImage("bar_hp_fillskin", _atlas, false);
    auto barBg = QZUtil::getImage("bar_hp_bg", _atlas, false);
    // Both sizes are taken before the images become skins and are multiplied by the scale here,
    // because the bar is scaled as a whole later.
    const double barWidth = barBg->width() * s;
    const double fillHeight = fill->height() * s;
    _progressBar->setFillSkin(fill);
    _progressBar->setBackgroundSkin(barBg);
    _progressBar->setMinimum(0);
    _progressBar->setMaximum(kBarMaximum);
    _progressBar->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
    _progressBar->setTouchable(false);
    _progressBar->setScale(s);
    // The bar's height is used two lines below, so its layout must be done by then.
    _progressBar->validate();
    _progressBar->setX((w - barWidth) / 2);
    _progressBar->setY(h - _progressBar->height() - 150 * s);
    addChild(_progressBar);

    // Added after the bar so that it lies on top of it, and not touchable, like the bar.
    auto mask = QZUtil::getImage("bar_hp_mask", _atlas, false);
    mask->setScale(s);
    mask->setX(_progressBar->x());
    mask->setY(_progressBar->y() + 2 * s);
    mask->setTouchable(false);
    addChild(mask);

    marks_.clear();
    // Labels of 160 to 800 at each fifth of the bar. Each field is 100 wide and ends at its fifth:
    // with a bar of 500 at scale 1, the second label, 320, spans 100 to 200 from the bar's left
    // edge.
    for (int k = 1; k <= 5; ++k) {
        auto mark = base::make<engine::text::TextField>(std::int32_t(100 * s), std::max(1, std::int32_t(fillHeight)),
                                                        std::to_string(160 * k), "Verdana", fonts::FontSize::NORMAL(),
                                                        kWhite, false);
        mark->setHAlign("center");
        mark->setVAlign("top");
        mark->setTouchable(false);
        mark->setX(_progressBar->x() + barWidth * k / 5 - 100 * s);
        mark->setY(_progressBar->y());
        addChild(mark);
        marks_.push_back(mark);
    }

    _tenBtn = button("ten");
    _tenBtn->setX(QZUtil::uiscaleNum(40));
    _tenBtn->setY(h - _timeTf->height() - 320 * s);
    addChild(_tenBtn);
    _oneBtn = button("one");
    _oneBtn->setX(w - _oneBtn->width() - QZUtil::uiscaleNum(20));
    _oneBtn->setY(_tenBtn->y());
    addChild(_oneBtn);
    _helpBtn = button("btn_help");
    _helpBtn->setX(QZUtil::uiscaleNum(100));
    _helpBtn->setY(mask->y() + 60 * s);
    addChild(_helpBtn);
    _rankBtn = button("btn_rank");
    _rankBtn->setX(w - _oneBtn->width());
    _rankBtn->setY(mask->y() + 60 * s);
    addChild(_rankBtn);

    _list.clear();
    // A record kept from an earlier view, or one that came before the display, is shown at once;
    // otherwise setData() fills the page when it arrives.
    if (_data) {
        updateView();
    } else if (const auto client = data::ManagerSupport::client("requestOpenRecruitHuodong")) {
        client->modCZHuoDong()->requestOpenRecruitHuodong();
    }
}

void RecruitCell::updateView()
{
    // Callers need not check for a display: setData() also comes here after a claim.
    if (!_data || !_timeTf) return;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const double h = hubPageHeight();
    // A remain of 0 counts as no tiers, so the loops below remove all chests. A negative remain
    // keeps them, since rewards can still be claimed then.
    const std::size_t n = _data->remain != 0 ? _data->nodes.array.size() : 0;

    // The icon is made anew on every update, unlike the chests, which are reused.
    if (_RoleIcon) std::exchange(_RoleIcon, nullptr)->removeFromParent(true);
    _RoleIcon = base::make<components::ItemIcon2>(_data->latestRole, 0);
    _RoleIcon->setX(half(w - _RoleIcon->width()));
    _RoleIcon->setY(h - _RoleIcon->height() - 350 * s);
    addChild(_RoleIcon);
    _RoleIcon->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RecruitCell::onIconTouch));
    // Each update sets up its own flatten, one second later.
    platform::setTimeout(base::Callback<void()>(flattens_.get(), [this] { flatten(); }), kFlattenMs);

    _progressBar->setValue(_data->consume);

    // With no tiers there is no step to share the width by.
    if (n > 0) {
        // The page width is shared equally in whole units: 640 over 6 tiers gives 106, so the
        // third chest stands at 212 plus the margin.
        const double step = std::trunc(w / double(n));
        for (std::size_t i = 0; i < n; ++i) {
            // Chests are created only where the list is too short; the others just get the new
            // data.
            if (i >= _list.size()) {
                auto chest = base::make<GiftsCell3>(_atlas, std::int32_t(i));
                addChild(chest);
                _list.push_back(chest);
            }
            const auto& chest = _list[i];
            chest->setAmount(_data->consume);
            chest->setData(_data->nodes.array[i]);
            chest->setX(step * double(i) + 10 * s);
            chest->setY(_oneBtn->y() + _oneBtn->height() - 20 * s);
        }
    }
    // Surplus chests leave from the back, so those that stay keep the index they were made with.
    while (_list.size() > n) {
        _list.back()->removeFromParent(true);
        _list.pop_back();
    }

    const std::int32_t remain = _data->remain;
    // The sign tells the phase: a negative value is the time left for claiming after the end, so
    // -7200 is shown as "2小时".
    if (remain < 0) {
        // The size of a negative remain, kept in range for the lowest one.
        const std::int32_t left =
            remain == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -remain;
        _timeTf->setText("活动已结束，请在" + timeSwitch(left) + "内领取奖励~");
    } else if (remain == 0) {
        _timeTf->setText("活动已结束");
    } else if (remain < 60) {
        _timeTf->setText("活动将在1分钟之内结束");
    } else {
        _timeTf->setText("活动剩余" + timeSwitch(remain));
    }
}

// Parts that are zero are left out and the seconds are dropped: 93784 gives "1天2小时3分钟", and
// anything under 60 gives an empty text.
std::string RecruitCell::timeSwitch(std::int32_t seconds)
{
    const std::int32_t days = seconds / 86400;
    const std::int32_t r = seconds % 86400;
    const std::int32_t hours = r / 3600;
    const std::int32_t minutes = r % 3600 / 60;
    std::string text;
    if (days > 0) text += std::to_string(days) + "天";
    if (hours > 0) text += std::to_string(hours) + "小时";
    if (minutes > 0) text += std::to_string(minutes) + "分钟";
    return text;
}

void RecruitCell::setData(std::string_view key, const base::Value& data)
{
    // Null and false carry no record, so what is held and shown stays.
    if (data.isNullish() || (data.isBool() && !data.toBool())) return;
    if (key == "recruit_query") {
        const auto record = components::listRender::recordOf<huodong::ConsumeHuodongQueryRes>(data);
        if (!record) return;
        _data = record;
        // Without a ready display the record is only held, and drawUI() shows it later.
        if (_isCreate && inStage() && atlasLoadComplete()) updateView();
    } else if (key == "recruit_gain") {
        const auto record = components::listRender::recordOf<huodong::ConsumeHuodongGainRes>(data);
        if (!record) return;
        const auto chest =
            std::find_if(_list.begin(), _list.end(), [&](const auto& one) { return one->amount() == record->amount; });
        // Without a matching chest, for instance while the display is down, nothing changes and
        // the notice is not shown either.
        if (chest == _list.end()) return;
        (*chest)->setBtnState(1);
        updateView();
        qz::game::handlers::GameHandle::getInstance().addSystemNotice("领取成功，请到背包查看！");
    }
}

void RecruitCell::onclick(engine::events::Event* event)
{
    // One listener serves all the buttons; the target tells them apart, and a press without a
    // client is dropped.
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    auto* client = data::ManagerSupport::client("the recruit event's buttons");
    if (!client) return;
    auto& cz = *client->modCZHuoDong();
    if (_tenBtn && target == _tenBtn.get()) {
        cz.requestTenRecruit();
    } else if (_oneBtn && target == _oneBtn.get()) {
        cz.requestOneRecruit();
    } else if (_helpBtn && target == _helpBtn.get()) {
        cz.requestOpenRecruitRankPreview();
    } else if (_rankBtn && target == _rankBtn.get()) {
        cz.requestOpenRecruitRankList();
    }
}

void RecruitCell::onIconTouch(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only the end of a touch counts, so one tap opens the member's page once and not for every
    // phase.
    if (!touches || !_RoleIcon || !touches->getTouch(_RoleIcon.get(), engine::events::TouchPhase::ENDED)) return;
    const auto* icon = dynamic_cast<const components::ItemIcon2*>(touches->currentTarget());
    if (icon) openMemberInfo(icon->itemId());
}

void RecruitCell::dropChests()
{
    for (const auto& chest : _list) chest->removeFromParent(true);
    _list.clear();
}

void RecruitCell::removeDisExceptData()
{
    // The chests leave by their own handles first; the call below then takes off everything else.
    dropChests();
    removeChildren(0, -1, true);
    // With this handle empty drawUI() will build again; left set, it would return at once.
    _timeTf = nullptr;
    _biji = nullptr;
    _progressBar = nullptr;
    marks_.clear();
    _RoleIcon = nullptr;
    _tenBtn = nullptr;
    _oneBtn = nullptr;
    _helpBtn = nullptr;
    _rankBtn = nullptr;
    HubCell::removeDisExceptData();
}

void RecruitCell::dispose()
{
    // First of all, so that a flatten still waiting does not act on a display that is being taken
    // down.
    flattens_.reset();
    removeDisExceptData();
    // The record outlives a mere removal of the display and goes only here.
    _data = nullptr;
    _atlas = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::recruit
