/*
 * Draws the training page, sends its requests and turns each train record into one of two views,
 * idle or running. setData keeps the record and, once the background exists, updateView either
 * shows the view at once or plays an animation whose end calls the same view method; both views
 * finish in updateCommon. The flag _isQuery picks between these paths: requestOpenwd sets it, and
 * the train, rest, continue and certain-double buttons clear it. _bgImg doubles as the sign that
 * the display is built, so drawUI, setData and the view methods test it.
 */
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"

#include "base/Object.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenHelpPopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu::bamen {

namespace {

using components::QZButton;
using components::QZIconLabel;
using engine::text::TextField;
using net::data::train::TrainInfoData;
using qz::common::Constants;
using qz::common::QZUtil;
using skills::effects::EffectFactory;

constexpr double kAloneHeight = 860;
constexpr std::uint32_t kWhite = 0xFFFFFE;
constexpr std::uint32_t kPrice = 0xFF0000;
// QZIconLabel's code for FontSize::LITTLE_SMALL.
constexpr std::int32_t kLabelFont = 6;

// Keys of the replies that may redraw the page. setData stores a usable record under any key but
// calls updateView just for these.
constexpr std::array<std::string_view, 4> kTrainKeys{"timeroom_query_train", "timeroom_train", "timeroom_continue",
                                                     "timeroom_add_times"};

// Sizes are cut to whole units, so 61.9 becomes 61. The field takes no touches because some of
// these texts overlap the buttons and would otherwise catch their taps.
std::shared_ptr<TextField> text(double width, double height, std::string_view value, double fontSize, bool bold,
                                std::string_view hAlign, double alpha = 1)
{
    auto field =
        base::make<TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana", fontSize, kWhite, bold);
    field->setHAlign(hAlign);
    field->setVAlign("top");
    field->setTouchable(false);
    field->setAlpha(alpha);
    return field;
}

// `width` in design units.
std::shared_ptr<QZIconLabel> label(double width, std::uint32_t colour, double paddingX, double paddingY,
                                   std::string_view icon, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    // The design width is scaled here, so callers pass it unscaled, while the paddings arrive
    // already scaled: 150 at a scale of 2 makes a label 300 wide.
    auto made = base::make<QZIconLabel>(width * Constants::uiScale(), kLabelFont, colour);
    made->setIconPaddingX(paddingX);
    // A paddingY of 0 means "leave the label's own setting alone"; the setter is not called with
    // 0.
    if (paddingY != 0) made->setIconPaddingY(paddingY);
    made->setIcon(icon, atlas);
    made->setTouchable(false);
    return made;
}

// Record "train" of table "Train": times, gain and the price rows "1" to "4".
base::Value trainRecord()
{
    return qz::common::dat::DatTool::getDatObj("Train", "train");
}

// A record without trainInfo reads as a default-made one, so callers need no null test. The result
// refers into the record and must not be kept after the record is replaced.
const TrainInfoData& infoOf(const net::data::train::TrainData& record)
{
    static const TrainInfoData none;
    return record.trainInfo ? *record.trainInfo : none;
}

// Counts 0 when the data centre or its bag is not there yet, so the stock row can be drawn before
// either exists.
std::int32_t itemCount(std::int32_t itemId)
{
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->bagData ? centre->bagData->getItemCount(itemId) : 0;
}

} // namespace

// timers_ is a bare object whose only use is its lifetime: the delayed calls are tied to it and
// lapse once it is reset.
BaMenCell::BaMenCell() : HubCell(false), timers_(base::make<base::Object>()) {}

BaMenCell::~BaMenCell() = default;

void BaMenCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    addAtlas(ATLAS2);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

void BaMenCell::initUI()
{
    HubCell::initUI();
    // Drawing needs both the loaded atlases and the wish to be shown, which may come in either
    // order. If createUIWidthData has not run yet, nothing is drawn here and that method draws
    // later.
    if (_isCreate) drawUI();
}

void BaMenCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) drawUI();
}

void BaMenCell::requestOpen()
{
    // One query per call: a later call adds its own.
    if (timers_)
        platform::setTimeout(base::Callback<void()>(timers_.get(), [this] { requestOpenwd(); }), QUERY_DELAY_MS);
}

// The flag stays true until a train or continue request clears it, so records arriving in between
// are shown without an animation. It is set even when no client is found.
void BaMenCell::requestOpenwd()
{
    _isQuery = true;
    if (auto* client = data::ManagerSupport::client("requestQueryTrain")) client->modTrain()->requestQueryTrain();
}

void BaMenCell::setData(std::string_view key, const base::Value& data)
{
    // Data that yields no train record leaves the last one in place; with a matching key the view
    // is then refreshed from that older record.
    if (auto record = components::listRender::recordOf<net::data::train::TrainData>(data)) _data = std::move(record);
    if (_bgImg && std::find(kTrainKeys.begin(), kTrainKeys.end(), key) != kTrainKeys.end()) updateView();
}

// Validates at once so that drawUI can read the button's width and height for the layout straight
// after the call.
std::shared_ptr<QZButton> BaMenCell::button(std::string_view up, std::string_view down)
{
    auto btn = base::make<QZButton>();
    btn->setDefaultSkin(QZUtil::getImage(up, _atlas, false));
    btn->setDownSkin(QZUtil::getImage(down, _atlas, false));
    btn->validate();
    return btn;
}

// Makes a set holding a single effect, which is why the players start index 0. Returns null when
// no set can be made; playLiangong and playShougong then go straight to the view the effect would
// have ended in.
std::shared_ptr<skills::effects::EffectSet> BaMenCell::effectIn(std::int32_t key,
                                                                const std::shared_ptr<engine::display::Sprite>& sprite,
                                                                void (BaMenCell::*ended)(std::int32_t))
{
    auto set = data::EffectSlot::makeSet(
        base::Value::array({base::Value::object({{"effectKey", key}, {"data", nullptr}})}), sprite);
    if (!set) return nullptr;
    set->setFuncOneEffectStop(skills::effects::EffectSet::StopFunction(this, ended));
    // The ready callback is empty because loading must not start the effect: a later train reply
    // starts it through startByIndex.
    set->loadRes(skills::effects::EffectSet::ReadyFunction(this, [] {}));
    return set;
}

// Builds the page in paint order, a later child lying above an earlier one. Two factors are in
// use: u is the interface scale, r is the page height over the unscaled background height. Several
// parts are placed from the size or position of earlier ones, so moving a block can break the
// layout of those after it.
void BaMenCell::drawUI()
{
    if (_bgImg) return; // the display stands
    const double W = Constants::StageWidth;
    const double P = hubPageHeight();
    const double u = Constants::uiScale();
    _atlas = getAtlas(ATLAS);
    _atlas2 = getAtlas(ATLAS2);

    _bgImg = QZUtil::getImage("bg", _atlas, false);
    const double bgW = _bgImg->width(), bgH = _bgImg->height();
    // Taken before the image is scaled: a page of 860 and an image 430 high give 2. An image
    // without height gives 1 instead of a division by zero.
    const double r = bgH > 0 ? P / bgH : 1;
    // The larger ratio makes the image cover the page in both directions, with the excess cut
    // evenly by the centring below. For a 640 by 860 page and a 320 by 860 image the ratios are 2
    // and 1, so the image becomes 640 by 1720 and its y is -430.
    if (bgW > 0 && bgH > 0) _bgImg->setScale(std::max(W / bgW, P / bgH));
    _bgImg->setX((W - _bgImg->width()) / 2);
    _bgImg->setY((P - _bgImg->height()) / 2);
    addChild(_bgImg);

    _xiulianTitle = QZUtil::getImage("bencixiulian", _atlas, false);
    _xiulianTitle->setScale(u);
    _xiulianTitle->setX(20 * u);
    _xiulianTitle->setY(50 * u);
    addChild(_xiulianTitle);
    const double titleBottom = _xiulianTitle->y() + _xiulianTitle->height();
    _gain = text(r * 50, r * 40, "0", fonts::FontSize::NORMAL(), true, "center");
    _gain->setX(_xiulianTitle->x() - 8 * r);
    _gain->setY(titleBottom - 5 * u);
    addChild(_gain);

    _xiulianDesc = QZUtil::getImage("dan_middle_img", _atlas, false);
    _xiulianDesc->setScale(u);
    _xiulianDesc->setX((W - _xiulianDesc->width()) / 2);
    _xiulianDesc->setY(titleBottom + 20 * u);
    addChild(_xiulianDesc);

    _trainBtn = button("btn_xiulian_click", "btn_xiulian_clicked");
    _trainBtn->setX((W - _trainBtn->width()) / 2);
    // Against the lower edge of the visible background.
    const double b = _bgImg->height() > P ? (_bgImg->height() - P) / 2 + P : _bgImg->height();
    // With that 1720 high background, b is 430 + 860 = 1290, and adding the y of -430 gives 860,
    // the page's lower edge. The button's height and the margin are then taken off.
    _trainBtn->setY(_bgImg->y() + b - _trainBtn->height() - 80 * u);
    addChild(_trainBtn);

    _multiplesTxt = text(_trainBtn->width(), r * 40, "可能翻倍", fonts::FontSize::LITTLE_SMALL(), true, "right");
    // Whatever the text's width, its right edge lands 20 * u inside the button's right edge, and
    // the right alignment puts the words there.
    _multiplesTxt->setX(_trainBtn->x() + _trainBtn->width() - 20 * u - _multiplesTxt->width());
    _multiplesTxt->setY(_trainBtn->y() + 20 * u - _multiplesTxt->height());
    addChild(_multiplesTxt);

    _mayTrainBtn = button("btn_continue_click", "btn_continue_clicked");
    // A starting place over the train button; effectLiangongStop spreads the buttons of a run over
    // the width when it shows them.
    _mayTrainBtn->setX((W - _mayTrainBtn->width()) / 2);
    _mayTrainBtn->setY(_trainBtn->y());
    addChild(_mayTrainBtn);

    _stopTrainBtn = button("end", "end");
    _stopTrainBtn->setX(20 * u);
    _stopTrainBtn->setY(_mayTrainBtn->y());
    addChild(_stopTrainBtn);

    _bijiImg = QZUtil::getImage("biji", _atlas, false);
    _bijiImg->setScale(u);
    _bijiImg->setX(0);
    _bijiImg->setY(_stopTrainBtn->y() + _stopTrainBtn->height() + 2 * u);
    addChild(_bijiImg);

    // Comes after the stop button is placed, because the stock row hangs from that button's lower
    // edge.
    createItem();

    _btnHelp = base::make<QZButton>();
    _btnHelp->setDefaultSkin(QZUtil::getImage("help_btn", _atlas2, false));
    _btnHelp->setDownSkin(QZUtil::getImage("help_btn", _atlas2, false));
    _btnHelp->validate();
    _teamBtn = common::QZCommonUI::getButton(_atlas2, "back_btn", "back_btn_down");
    _teamBtn->validate();
    _teamBtn->setX(W - _teamBtn->width());
    _teamBtn->setY(_xiulianTitle->y());
    addChild(_teamBtn);
    // Centred under the team button, so that button has to be validated and placed first.
    _btnHelp->setX(_teamBtn->x() + (_teamBtn->width() - _btnHelp->width()) / 2);
    _btnHelp->setY(titleBottom);
    addChild(_btnHelp);

    _leftTime = text(r * 300, r * 40, "练功次数:", fonts::FontSize::LITTLE_SMALL(), false, "center", 0.9);
    _leftTime->setX(_trainBtn->x() + (_trainBtn->width() - _leftTime->width()) / 2);
    _leftTime->setY(_trainBtn->y() + _trainBtn->height() - 20 * u);
    addChild(_leftTime);

    _probYuan = label(150, kPrice, 10 * u, 5 * r, "gold", _atlas);
    addChild(_probYuan);

    _mustTrainBtn = button("bingliangwan", "bingliangwan");
    _mustTrainBtn->setX(W - _mustTrainBtn->width() - 20 * u);
    _mustTrainBtn->setY(_stopTrainBtn->y() + 20 * u);
    addChild(_mustTrainBtn);

    _doubleTxt = text(r * 150, r * 40, "必定翻倍", fonts::FontSize::LITTLE_SMALL(), true, "left", 0.9);
    _doubleTxt->setX(_mustTrainBtn->x() + 10 * u);
    _doubleTxt->setY(_mustTrainBtn->y() + 5 * u - _doubleTxt->height());
    addChild(_doubleTxt);

    _mustYuan = label(100, kPrice, 10 * u, 5 * u, "gold", _atlas);
    addChild(_mustYuan);
    _mustItem = label(100, kPrice, 10 * u, 0, "xinnian", _atlas);
    addChild(_mustItem);

    // These parts belong to a run in progress and stay hidden until effectLiangongStop shows them.
    for (const auto* part : {&_multiplesTxt, &_doubleTxt}) (*part)->setVisible(false);
    for (const auto* part : {&_mayTrainBtn, &_mustTrainBtn}) (*part)->setVisible(false);
    for (const auto* part : {&_probYuan, &_mustYuan, &_mustItem}) (*part)->setVisible(false);

    // The sprites are added after the other children, so both animations play above the page.
    _liangongSP = base::make<engine::display::Sprite>();
    addChild(_liangongSP);
    _liangongEffect = effectIn(EffectFactory::KEY_LIANGONG, _liangongSP, &BaMenCell::effectLiangongStop);
    _shougongSP = base::make<engine::display::Sprite>();
    addChild(_shougongSP);
    _shougongEffect = effectIn(EffectFactory::KEY_SHOUGONG, _shougongSP, &BaMenCell::effectShougongStop);

    // Read before any view method can run, since the views and updateCommon use both numbers
    // without fetching them again.
    const base::Value train = trainRecord();
    _allTimes = train.get("times").toInt();
    _gainNum = train.get("gain").toInt();
    _gain->setText("0");
    // A record kept from earlier fills in just the count of runs left here; the buttons and prices
    // follow with the next train reply through updateView.
    if (_data) {
        _leftTime->setText("剩余修炼次数: " + std::to_string(infoOf(*_data).lastTimes) + "/" +
                           std::to_string(_allTimes));
    }

    // removeDisExceptData takes the same listener off the same buttons, so a button added to one
    // list belongs in the other too.
    for (const auto* btn : {&_trainBtn, &_mayTrainBtn, &_stopTrainBtn, &_mustTrainBtn, &_btnHelp, &_teamBtn})
        (*btn)->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &BaMenCell::onButtonTouch));
}

void BaMenCell::createItem()
{
    const double u = Constants::uiScale();
    _txtNow = text(60 * u, 40 * u, "现有", fonts::FontSize::LITTLE_SMALL(), true, "left", 0.9);
    _txtNow->setX(5 * u);
    _txtNow->setY(_stopTrainBtn->y() + _stopTrainBtn->height() + 5 * u);
    addChild(_txtNow);

    _gongli = label(150, kWhite, 10 * u, 0, "gongli", _atlas);
    // Measured from the drawn words rather than the 60 * u wide field, so the label follows the
    // text closely.
    _gongli->setX(_txtNow->x() + _txtNow->textBounds().width + 5 * u);
    _gongli->setY(_txtNow->y() - 5 * u);
    addChild(_gongli);
    _xinnian = label(100, kWhite, 10 * u, 0, "xinnian", _atlas);
    _xinnian->setX(_gongli->x() + _gongli->width() + 5 * u);
    _xinnian->setY(_gongli->y() + 5 * u);
    addChild(_xinnian);
    _yuan = label(150, kWhite, 10 * u, 5 * u, "gold", _atlas);
    // No y is set here: updateNum, called below, gives it and also redoes the x positions.
    _yuan->setX(_xinnian->x() + _xinnian->width());
    addChild(_yuan);
    updateNum();
}

// Refreshes the three stock labels and closes the row up. Texts are set before positions because
// each label starts where the one before it ends. Does nothing until createItem has made the
// labels.
void BaMenCell::updateNum()
{
    if (!_gongli) return;
    const double u = Constants::uiScale();
    const auto* centre = data::ManagerSupport::dataCenter();
    const std::int32_t items = itemCount(XINNIAN_ITEM);
    _gongli->setText(std::to_string(itemCount(GONGLI_ITEM)));
    _xinnian->setText(std::to_string(items));
    _yuan->setText(std::to_string(centre && centre->player ? centre->player->yuanbao : 0));
    _xinnian->setVisible(items != 0);
    // With u at 1 and _gongli at 100 and 80 wide, the next label starts at 185. If _xinnian is
    // shown and 60 wide, _yuan goes to 250; if no items are held, _yuan takes 185 itself.
    if (items != 0) {
        _xinnian->setX(_gongli->x() + _gongli->width() + 5 * u);
        _xinnian->setY(_txtNow->y());
        _yuan->setX(_xinnian->x() + _xinnian->width() + 5 * u);
    } else {
        _yuan->setX(_gongli->x() + _gongli->width() + 5 * u);
    }
    _yuan->setY(_txtNow->y() + 2 * u);
}

void BaMenCell::updateView()
{
    if (!_data) return;
    // A doubleNum of 0, or a record without trainInfo, counts as no run in progress.
    const bool running = infoOf(*_data).doubleNum >= 1;
    if (_isQuery) {
        running ? effectLiangongStop(0) : effectShougongStop(0);
    } else {
        running ? playLiangong() : playShougong();
    }
}

// The view changes when the effect reports its end, not when it starts. Without an effect the end
// handler is called directly, so the reply still reaches the page.
void BaMenCell::playLiangong()
{
    if (_liangongEffect) {
        _liangongEffect->startByIndex(0);
    } else {
        effectLiangongStop(0);
    }
}

void BaMenCell::playShougong()
{
    if (_shougongEffect) {
        _shougongEffect->startByIndex(0);
    } else {
        effectShougongStop(0);
    }
}

void BaMenCell::effectShougongStop(std::int32_t /*index*/)
{
    if (!_bgImg || !_data) return; // a late end of a display gone
    // With no run in progress the title shows the table's base gain, not a multiplied one.
    _gain->setText(std::to_string(_gainNum));
    for (const auto* btn : {&_stopTrainBtn, &_mayTrainBtn, &_mustTrainBtn}) (*btn)->setVisible(false);
    _multiplesTxt->setVisible(false);
    _doubleTxt->setVisible(false);
    for (const auto* price : {&_probYuan, &_mustYuan, &_mustItem}) (*price)->setVisible(false);
    _trainBtn->setVisible(true);
    updateCommon();
}

void BaMenCell::effectLiangongStop(std::int32_t /*index*/)
{
    if (!_bgImg || !_data) return; // a late end of a display gone
    const double W = Constants::StageWidth;
    const double u = Constants::uiScale();
    const TrainInfoData& info = infoOf(*_data);
    // doubleNum counts in tenths: a base gain of 15 with doubleNum 15 gives 22.5, shown as 22.
    // Multiplying as double keeps the product from overflowing 32 bits.
    _gain->setText(std::to_string(std::int64_t(std::floor(double(_gainNum) * info.doubleNum / 10))));

    // doubleTimes 0 to 3 picks price rows "1" to "4", so 2 reads row "3". Outside that range, or
    // when the row is absent, the price labels keep the text and visibility they had.
    if (info.doubleTimes >= 0 && info.doubleTimes <= 3) {
        const base::Value row = trainRecord().get(std::to_string(info.doubleTimes + 1));
        if (row.isObject()) {
            _probYuan->setText(row.get("YuanbaoProb").toString());
            _mustYuan->setText(row.get("YuanbaoMust").toString());
            _mustItem->setText(row.get("ItemNum").toString());
            for (const auto* price : {&_probYuan, &_mustYuan, &_mustItem}) (*price)->setVisible(true);
        } else {
            qz::common::Debug::qzTrace("BaMenCell: no price row " + std::to_string(info.doubleTimes + 1) +
                                       " in Train/train");
        }
    }

    _multiplesTxt->setVisible(true);
    for (const auto* btn : {&_stopTrainBtn, &_mayTrainBtn, &_mustTrainBtn}) (*btn)->setVisible(true);
    _doubleTxt->setVisible(true);
    _trainBtn->setVisible(false);

    // Four equal gaps surround three buttons. With a width of 640 and buttons of 100 each the gap
    // is 85, putting them at 85, 270 and 455 and leaving 85 at the right. Truncating keeps the gap
    // whole.
    const double gap = std::trunc((W - _stopTrainBtn->width() - _mayTrainBtn->width() - _mustTrainBtn->width()) / 4);
    _stopTrainBtn->setX(gap);
    _mayTrainBtn->setX(_stopTrainBtn->x() + _stopTrainBtn->width() + gap);
    _mustTrainBtn->setX(_mayTrainBtn->x() + _mayTrainBtn->width() + gap);

    // The train button is hidden by now but keeps its place, which still serves as the anchor.
    _probYuan->setX(_trainBtn->x() + 30 * u);
    _probYuan->setY(_multiplesTxt->y() - 5 * u);
    const double mustBottom = _mustTrainBtn->y() + _mustTrainBtn->height();
    _mustYuan->setX(_mustTrainBtn->x() - 20 * u);
    _mustYuan->setY(mustBottom);
    // Starts where _mustYuan ends, so the price texts are set before this step.
    _mustItem->setX(_mustYuan->x() + _mustYuan->width());
    _mustItem->setY(mustBottom - 5 * u);
    updateCommon();
}

// Last step of both views. It reads _data and the labels without a test, so a caller must first
// make sure that the record and the display exist, as both views do.
void BaMenCell::updateCommon()
{
    const TrainInfoData& info = infoOf(*_data);
    _leftTime->setText("剩余练功次数: " + std::to_string(info.lastTimes) + "/" + std::to_string(_allTimes));
    updateNum();
    const std::int32_t n = info.doubleNum;
    // -1 means no record has been shown yet. After that just a change counts: 10 to 15 announces a
    // multiplied gain, 15 to 0 the end with the total gained, while 0 to 10 or 15 to 15 says
    // nothing.
    if (_oldTimes != -1 && n != _oldTimes) {
        auto& handle = game::handlers::GameHandle::getInstance();
        const std::string gained = std::to_string(_data->gain);
        if (n == 0) {
            handle.addSystemNotice(_data->double_ == 15 ? "队长，练功切忌操之过急,请稍作调整,共获得" + gained + "修炼点"
                                                        : "恭喜队长，练功结束，共获得" + gained + "修炼点");
        } else if (n > 10) {
            handle.addSystemNotice(_data->double_ < 30 ? "恭喜队长,本次练功所得翻倍"
                                                       : "恭喜队长,本次练功获得3倍修炼点!!!");
        }
    }
    // Stored after the comparison above, and left alone when the display is dropped, so a rebuilt
    // page does not repeat a notice for the same value.
    _oldTimes = n;
    if (timers_)
        platform::setTimeout(base::Callback<void()>(timers_.get(), [this] { enableStopBtn(); }), STOP_ENABLE_MS);
}

void BaMenCell::enableStopBtn()
{
    // The button can be gone by now: dropping the display leaves timers_ alive, so this delay
    // still fires.
    if (_stopTrainBtn) _stopTrainBtn->setIsEnabled(true);
}

void BaMenCell::onButtonTouch(engine::events::Event* event)
{
    if (!buttonTap(event)) return;
    // The listener hangs on the button itself, so currentTarget is the button even when the touch
    // landed on its skin image.
    const auto* target = event->currentTarget();
    if (!target) return;
    const auto continueWith = [this](std::int32_t type) {
        // Cleared before the request goes out, so that its reply plays an animation instead of
        // being shown at once.
        _isQuery = false;
        if (auto* client = data::ManagerSupport::client("requestContinueTrain"))
            client->modTrain()->requestContinueTrain(type);
    };
    if (_teamBtn && target == _teamBtn.get()) {
        data::ManagerSupport::swapPage("02");
        if (auto* team = data::manager<data::TeamDataManager>()) {
            // switchTeamView takes no argument, so the wanted view has to be stored first.
            team->curTeamView = data::TeamDataManager::VIEW_TYPE_JUE_XING;
            team->switchTeamView();
        }
    } else if (_trainBtn && target == _trainBtn.get()) {
        _isQuery = false;
        if (auto* client = data::ManagerSupport::client("requestTrain")) client->modTrain()->requestTrain();
    } else if (_stopTrainBtn && target == _stopTrainBtn.get()) {
        // Disabled before the request is sent, so a quick second tap cannot send another one.
        _stopTrainBtn->setIsEnabled(false);
        continueWith(0);
    } else if (_mayTrainBtn && target == _mayTrainBtn.get()) {
        continueWith(1);
    } else if (_mustTrainBtn && target == _mustTrainBtn.get()) {
        continueWith(2);
    } else if (_btnHelp && target == _btnHelp.get()) {
        common::Loading::showLoading(10, "");
        common::QZPopUpManager::addPopUp(base::make<BaMenHelpPopWindow>(BaMenHelpPopWindow::TITLE), true);
    }
}

void BaMenCell::dropEffects()
{
    // Detached first: the end a clear reports would run a view update on the display going away.
    for (auto* set : {&_liangongEffect, &_shougongEffect}) {
        // The member is emptied before the clear, so code run during it finds no effect, and a
        // second call has nothing left to do.
        if (const auto held = std::exchange(*set, nullptr)) {
            held->setFuncOneEffectStop(nullptr);
            held->clear();
        }
    }
}

// Takes the display down but keeps _data, _oldTimes and _isQuery for the next build. The effects
// go before the sprites they play in. The tests for null let it run when nothing was drawn.
void BaMenCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    dropEffects();
    for (const auto* btn : {&_trainBtn, &_mayTrainBtn, &_stopTrainBtn, &_mustTrainBtn, &_btnHelp, &_teamBtn}) {
        if (*btn)
            (*btn)->removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &BaMenCell::onButtonTouch));
    }
    using components::cellPictures::release;
    release(_liangongSP);
    release(_shougongSP);
    // Once _bgImg is empty, setData just stores records, late effect ends return early and drawUI
    // may build again.
    release(_bgImg);
    release(_xiulianTitle);
    release(_xiulianDesc);
    release(_bijiImg);
    release(_gongli);
    release(_xinnian);
    release(_yuan);
    release(_probYuan);
    release(_mustYuan);
    release(_mustItem);
    release(_trainBtn);
    release(_mayTrainBtn);
    release(_stopTrainBtn);
    release(_mustTrainBtn);
    release(_btnHelp);
    release(_teamBtn);
    release(_gain);
    release(_multiplesTxt);
    release(_txtNow);
    release(_doubleTxt);
    release(_leftTime);
    _atlas = nullptr;
    _atlas2 = nullptr;
}

void BaMenCell::dispose()
{
    timers_.reset(); // the delays due later end here: nothing is sent or touched
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::bamen
