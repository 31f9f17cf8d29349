/*
 * Shows the state of a timed boss fight: the last result, the time until the start or the minutes
 * already run, and the buttons and boxes that act on it. Drawing needs both the atlas and the
 * go-ahead in _isCreate. A record that comes too early waits in _worldBossOpenInfo with its
 * arrival time until drawUI hands it to updateView, which chooses between countdown and running
 * fight by the record's seconds. Taps lead to requests or windows, and updateView sets the boxes'
 * ticks from the record. removeDisExceptData takes the drawing down but keeps a waiting record,
 * which dispose clears.
 */
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/pop/KouYeWindow.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/displays/qiyu/kouye/KouYeParts.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace qz::ui::displays::qiyu::kouye {

namespace {

using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;
using Key = qz::game::dataCenter::ClientDataType;

// The frame when the cell is opened alone and no hub has measured its pages, design units high.
constexpr double kAloneHeight = 700;
constexpr std::uint32_t kYellow = 0xFFFF66;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGoldText = 0xFFFFFE;
constexpr double kOpenDelayMs = 500;

void drop(std::shared_ptr<engine::display::DisplayObject> part)
{
    if (part) part->removeFromParent(true);
}

// The whole minutes of a number of seconds, its sign dropped.
std::int32_t minutesOf(std::int32_t seconds)
{
    // For a running fight the seconds come as zero or less: -150 gives 150 / 60 = 2.5, cut to 2.
    // The step through double also lets the smallest 32-bit number lose its sign without overflow.
    return std::int32_t(std::abs(double(seconds)) / 60);
}

} // namespace

KouYeCell::KouYeCell() : HubCell(false) {}

KouYeCell::~KouYeCell() = default;

void KouYeCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    if (!owner()) {
        // Opened alone, not as a page of a list: built at once, in a hub page's frame.
        _isCreate = true;
        const double height = data::QiYuDataManager::pageHeight;
        setOwnerWidth(Constants::StageWidth);
        // A height that is zero, negative, infinite or not a number counts as unmeasured and falls
        // back to 700 scaled units. Flag and frame are set before the load starts, since drawUI
        // works from them once the atlas is there.
        setOwnerHeight(std::isfinite(height) && height > 0 ? height : kAloneHeight * Constants::uiScale());
    }
    loadAtlas();
}

void KouYeCell::initUI()
{
    HubCell::initUI();
    // The drawing is done by whichever condition is met second: here when the cell was already
    // told to build, in createUIWidthData when the atlas was already loaded.
    if (_isCreate) drawUI();
}

void KouYeCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

void KouYeCell::setData(std::string_view key, const base::Value& data)
{
    if (key != Key::KOUYELAIXI_OPEN) return;
    // Takes a ready OpenInfo as it is and fills a new one from a plain object; data of another
    // kind is ignored. The timer is read now so that a record kept waiting still counts from its
    // arrival.
    auto info = data.asObject<OpenInfo>();
    if (!info && data.isObject()) {
        info = base::make<OpenInfo>();
        info->fromObject(data);
    }
    if (info) updateView(info, platform::getTimer());
}

void KouYeCell::drawUI()
{
    if (drawn()) return;
    const auto atlas = getAtlas(ATLAS);
    const double w = _ownerWidth, h = _ownerHeight, u = Constants::uiScale();

    // The background covers the frame.
    _bgImg = QZUtil::getImage("canzhan_bg", atlas);
    // The larger ratio wins, so the image leaves no gap and overflows on the other axis: a frame
    // of 640 by 900 and an image of 320 by 600 give 2 and 1.5, hence scale 2, 1200 high and y =
    // (900 - 1200) >> 1 = -150. The 1.0 keeps an image of no size from dividing by zero.
    const double cover = std::max(w / std::max(1.0, _bgImg->width()), h / std::max(1.0, _bgImg->height()));
    _bgImg->setScale(cover);
    _bgImg->setX(std::int32_t(w - _bgImg->width()) >> 1);
    _bgImg->setY(std::int32_t(h - _bgImg->height()) >> 1);
    addChild(_bgImg);

    // The title, its caption, the level badge and the level.
    _titleImg = scaledImage(atlas, "big_title");
    _titleImg->setX(std::int32_t(w - _titleImg->width()) >> 1);
    _titleImg->setY(10 * u);
    addChild(_titleImg);
    _titleImg2 = scaledImage(atlas, "title");
    _titleImg2->setX(_titleImg->x() + _titleImg->width() + 4 * u);
    _titleImg2->setY(_titleImg->y() + (std::int32_t(_titleImg->height() - _titleImg2->height()) >> 1));
    addChild(_titleImg2);
    _jiImg = scaledImage(atlas, "ji");
    _jiImg->setX(_titleImg2->x() + _titleImg2->width() + 4 * u);
    _jiImg->setY(_titleImg->y() + (std::int32_t(_titleImg->height() - _jiImg->height()) >> 1));
    addChild(_jiImg);
    _lvTf = textField(std::max(1.0, w - _jiImg->x() - _jiImg->width()), _jiImg->height(), kYellow,
                      fonts::FontSize::NORMAL(), "left");
    if (const auto font = fonts::FontManager::labelFont()) _lvTf->setFontName(font->name());
    _lvTf->setVAlign("top");
    _lvTf->setX(_jiImg->x() + _jiImg->width() + 2 * u);
    _lvTf->setY(_jiImg->y());
    addChild(_lvTf);

    // The clock, the daily start and the countdown; the description.
    const double below = _titleImg->y() + _titleImg->height();
    _timeImg = scaledImage(atlas, "time");
    _timeImg->setX(40 * u);
    _timeImg->setY(below + 60 * u);
    addChild(_timeImg);
    _timeFight = textField(300 * u, 50 * u, kWhite, fonts::FontSize::NORMAL(), "left");
    _timeFight->setText("每天20：00开战");
    _timeFight->setX(_timeImg->x() + _timeImg->width() + 6 * u);
    _timeFight->setY(_timeImg->y() + (std::int32_t(_timeImg->height() - 50 * u) >> 1));
    addChild(_timeFight);
    // Starts 260 units into the start-time text's box and is 280 narrower than the rest of the
    // row, so 20 units stay free on the right.
    _timeTf = textField(std::max(1.0, w - _timeFight->x() - 280 * u), 50 * u, kYellow, fonts::FontSize::H2(), "left");
    _timeTf->setX(_timeFight->x() + 260 * u);
    _timeTf->setY(_timeFight->y());
    addChild(_timeTf);
    _descImg = scaledImage(atlas, "desc");
    _descImg->setX(std::int32_t(w - _descImg->width()) >> 1);
    _descImg->setY(_timeImg->y() + _timeImg->height() + 14 * u);
    addChild(_descImg);

    // The result strip, hidden until a result comes.
    _rankBgImg = scaledImage(atlas, "rank_bg");
    _rankBgImg->setX(std::int32_t(w - _rankBgImg->width()) >> 1);
    _rankBgImg->setY(_descImg->y() + _descImg->height() + 10 * u);
    _rankBgImg->setVisible(false);
    addChild(_rankBgImg);
    _zhanKuangInfo = textField(_rankBgImg->width(), _rankBgImg->height(), kYellow, fonts::FontSize::LITTLE_SMALL());
    _zhanKuangInfo->setX(_rankBgImg->x());
    _zhanKuangInfo->setY(_rankBgImg->y());
    addChild(_zhanKuangInfo);

    // The two buttons at the bottom, the minutes run above them; right under the result strip when
    // the frame reaches further down (the contest hub's pages reach the stage's bottom, under the
    // bottom menu).
    _zhanKuangBtn = skinnedButton(atlas, "btn_sczk");
    // At scale 1, a frame 900 high with buttons 80 high allows 800; a strip that ends at 600 gives
    // 664, which is taken. The 64 units hold the minutes text: it is 44 high and starts 54 above
    // the buttons, leaving 10 on either side.
    const double buttonsY =
        std::min(h - _zhanKuangBtn->height() - 20 * u, _rankBgImg->y() + _rankBgImg->height() + 64 * u);
    _zhanKuangBtn->setX(25 * u);
    _zhanKuangBtn->setY(buttonsY);
    _zhanKuangBtn->addEventListener(TouchEvent::TOUCH, Listener(this, &KouYeCell::onButtonTouch));
    addChild(_zhanKuangBtn);
    _canZhanBtn = skinnedButton(atlas, "btn_canzhan");
    _canZhanBtn->setX(w - 205 * u);
    _canZhanBtn->setY(buttonsY);
    _canZhanBtn->addEventListener(TouchEvent::TOUCH, Listener(this, &KouYeCell::onButtonTouch));
    addChild(_canZhanBtn);
    _fightTime = textField(w, 44 * u, kWhite, fonts::FontSize::H2());
    _fightTime->setY(_canZhanBtn->y() - 54 * u);
    addChild(_fightTime);

    // Which of these show depends on the record, so they stay hidden until updateView has one.
    _fightTime->setVisible(false);
    _timeTf->setVisible(false);
    _timeFight->setVisible(false);
    _canZhanBtn->setVisible(false);

    // The automatic mode, under the title.
    if (qz::common::SwitchConfig::values().openKouyeAuto) {
        const base::Value vip = pop::sectionRow("WorldBoss", "tuoguan", "vipLevel", "KouYeCell");
        if (vip.isNumber()) _vipLv = vip.toInt();
        dropBoxes();
        _check = base::make<components::LeafCheckBox>(atlas, "auto_1", "auto_2");
        _check_yuanbao = base::make<components::LeafCheckBox>(atlas, "auto_1", "auto_2");
        for (const auto& box : {_check, _check_yuanbao}) {
            box->addEventListener(TouchEvent::TOUCH, Listener(this, &KouYeCell::touchEventHandle));
            box->setY(below + 4 * u);
            addChild(box);
        }
        _check->setX(60 * u);
        _check_yuanbao->setX(_check->x() + _check->width() + 260 * u);
        goldLabel_ = base::make<components::QZIconLabel>(60, 6, kGoldText);
        goldLabel_->setIcon("gold");
        goldLabel_->setText("2");
        goldLabel_->setX(_check_yuanbao->x() + 150 * u);
        goldLabel_->setY(_check_yuanbao->y() + 20 * u);
        goldLabel_->setTouchable(false);
        addChild(goldLabel_);
    }

    // The waiting record goes in last, since updateView writes into the parts made above.
    if (_worldBossOpenInfo) updateView(_worldBossOpenInfo, waitingSince_);
}

void KouYeCell::updateView(const std::shared_ptr<OpenInfo>& info, double arrivedMs)
{
    if (!atlasLoadComplete() || !drawn()) {
        // Shown when the cell is drawn, the countdown from this arrival.
        if (info) {
            _worldBossOpenInfo = info;
            waitingSince_ = arrivedMs;
        }
        return;
    }
    if (info) {
        if (_check && _check_yuanbao) {
            // A tuoguan of 1 ticks the first box, 2 the second and any other value neither, so a
            // record never ticks both together.
            _check->setSelected(info->tuoguan == 1);
            _check_yuanbao->setSelected(info->tuoguan == 2);
        }
        const std::string top3 = info->top3Name.value_or("");
        if (!top3.empty()) {
            _rankBgImg->setVisible(true);
            const std::int32_t minutes = std::int32_t(std::floor(info->totalSec / 60.0));
            const std::string lastHit = info->lastHitName.value_or("");
            _zhanKuangInfo->setText(
                lastHit.empty()
                    ? qz::common::Lang::substitute("前三名是：{0}。\r开战{1}分钟后，寇野撤退了.", top3, minutes)
                    : qz::common::Lang::substitute("前三名是：{0}。\n开战{1}分钟后被{2}击杀", top3, minutes, lastHit));
        }
        _lvTf->setText(std::to_string(info->bossLevel));
        _fightTime->setVisible(false);
        _timeTf->setVisible(false);
        _timeFight->setVisible(false);
        // 0 or less means the fight has begun, and its size is the time run: -150 shows 2 minutes
        // and the join button. A positive value is the wait: 90 hides the button and starts a
        // countdown of 90 seconds.
        if (info->sec < 1) {
            // Running: the countdown of an earlier record has nothing left to show.
            if (currentCountdown()) currentCountdown()->stop();
            _canZhanBtn->setVisible(true);
            _fightTime->setVisible(true);
            _fightTime->setText(qz::common::Lang::substitute("已开战{0}分钟", minutesOf(info->sec)));
        } else {
            _canZhanBtn->setVisible(false);
            _timeTf->setVisible(true);
            _timeTf->setText("00:00:00");
            _timeFight->setVisible(true);
            countdown(CellCountdown::kWorldBoss, CellCountdown::Step(this, &KouYeCell::updateTime))
                .start(info->sec, arrivedMs);
        }
    }
    // Used up once shown, so a later drawUI does not replay it.
    _worldBossOpenInfo = nullptr;
}

// Called by the countdown with the seconds left. At 0 or below it opens the fight on its own,
// showing the join button without waiting for a new record.
void KouYeCell::updateTime(std::int32_t left)
{
    if (!_timeTf) return;
    if (left > 0) {
        _timeTf->setText(QZUtil::getFormatTime(left));
        return;
    }
    _timeTf->setText("已开战");
    if (_canZhanBtn) _canZhanBtn->setVisible(true);
}

void KouYeCell::requestOpen()
{
    // Each call restarts the wait, so calls at 0 and 300 ms send one request, at 800 ms.
    platform::clearTimeout(openTimer_);
    openTimer_ = platform::setTimeout(base::Callback<void()>(this, &KouYeCell::requestOpenwd), kOpenDelayMs);
}

void KouYeCell::requestOpenwd()
{
    // The timer has fired, so its id is forgotten and a later clearTimeout has nothing stale to
    // cancel.
    openTimer_ = 0;
    if (auto* client = data::ManagerSupport::client("requestOpen")) client->modWorldBoss()->requestOpen();
}

void KouYeCell::onTouch(TouchEvent* event)
{
    if (!event || !event->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    auto* target = event->currentTarget();
    if (_check && target == _check.get())
        onBox(*_check);
    else if (_check_yuanbao && target == _check_yuanbao.get())
        onBox(*_check_yuanbao);
}

// Leads to one of three windows and sends nothing itself; the request waits for the player's
// answer. A ticked box, whichever of the two, asks about cancelling, so the VIP level is checked
// just for switching on.
void KouYeCell::onBox(components::LeafCheckBox& box)
{
    auto& handle = game::handlers::GameHandle::getInstance();
    if (box.selected()) {
        handle.addPopNoticeWindow("提示", "是否确认取消自动托管？",
                                  base::Callback<void()>(this, &KouYeCell::onAutoCacleHand), 0);
        return;
    }
    const auto* centre = data::ManagerSupport::dataCenter();
    // No player record counts as VIP 0. With _vipLv at 3, a VIP 2 gets the notice and a VIP 3 the
    // window.
    const std::int32_t vip = centre && centre->player ? centre->player->vip : 0;
    if (vip < _vipLv) {
        handle.addPopNoticeWindow("提示", qz::common::Lang::substitute("VIP{0}才能托管哦", _vipLv), nullptr, 999);
        return;
    }
    const bool paid = &box == _check_yuanbao.get();
    auto window = base::make<pop::KouYeWindow>(
        false, 0, base::Callback<void()>(this, paid ? &KouYeCell::onYuanBaoAutoSureHand : &KouYeCell::onAutoSureHand));
    common::QZPopUpManager::addPopUp(window, true);
}

void KouYeCell::onButtonTouch(engine::events::Event* event)
{
    if (!buttonTap(event)) return;
    auto* target = event->currentTarget();
    if (_zhanKuangBtn && target == _zhanKuangBtn.get()) {
        common::Loading::showLoading(10, "");
        if (auto* client = data::ManagerSupport::client("requestShowPaihang"))
            client->modWorldBoss()->requestShowPaihang();
    } else if (_canZhanBtn && target == _canZhanBtn.get()) {
        common::Loading::showLoading(10, "");
        data::ManagerSupport::swapPage("0502");
    }
}

void KouYeCell::onAutoSureHand()
{
    requestTuoguan("apply");
}

void KouYeCell::onYuanBaoAutoSureHand()
{
    requestTuoguan("apply_yuanbao");
}

void KouYeCell::onAutoCacleHand()
{
    requestTuoguan("cancel");
}

void KouYeCell::requestTuoguan(const char* type)
{
    if (auto* client = data::ManagerSupport::client("requestTuoguan"))
        client->modWorldBoss()->requestTuoguan(std::string(type));
}

void KouYeCell::dropBoxes()
{
    // Pointers to the members let exchange clear the members themselves; the listener comes off
    // while the box is still held.
    for (auto* box : {&_check, &_check_yuanbao}) {
        if (!*box) continue;
        (*box)->removeEventListener(TouchEvent::TOUCH, Listener(this, &KouYeCell::touchEventHandle));
        drop(std::exchange(*box, nullptr));
    }
}

void KouYeCell::removeDisExceptData()
{
    // Each pointer is cleared as its part goes, which is what the null checks in updateTime and
    // the touch handlers rely on.
    for (auto* part : {&_fightTime, &_lvTf, &_timeTf, &_zhanKuangInfo, &_timeFight})
        drop(std::exchange(*part, nullptr));
    for (auto* part : {&_titleImg, &_titleImg2, &_jiImg, &_timeImg, &_descImg, &_bgImg, &_rankBgImg})
        drop(std::exchange(*part, nullptr));
    for (auto* part : {&_zhanKuangBtn, &_canZhanBtn}) {
        if (*part) (*part)->removeEventListener(TouchEvent::TOUCH, Listener(this, &KouYeCell::onButtonTouch));
        drop(std::exchange(*part, nullptr));
    }
    // The boxes and the gold label go with the other children.
    dropBoxes();
    drop(std::exchange(goldLabel_, nullptr));
    // Clears out children that no member points to; an end index of -1 means up to the last child.
    removeChildren(0, -1, true);
    HubCell::removeDisExceptData(); // and the countdown
}

void KouYeCell::dispose()
{
    // Cancelled first, so requestOpenwd is not called on a disposed cell; the id becomes 0 for a
    // second dispose.
    platform::clearTimeout(std::exchange(openTimer_, 0));
    removeDisExceptData();
    _worldBossOpenInfo = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::kouye
