/*
 * Shows a member's training as two icon cells on a background, with either the countdown parts or
 * the finished parts around them. The constructor and updateView choose between initDoView and
 * initCompleteView, and both first release what belongs to the other view. They create a part when
 * its handle is null, which lets them run again on a live pane. During training the shared timer
 * calls updateTime, which switches to the finished view at zero, while the light sets pass the
 * turn to one another through their end callbacks.
 */
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ProgressBar.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianIcon.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::qiyu::xiulian {

namespace {

using engine::display::Image;
using engine::display::Sprite;
using engine::textures::TextureAtlas;
using net::data::player::RoleBiguanRes;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::common::image::ResTexturePool;
using skills::effects::EffectFactory;
using skills::effects::EffectSet;

// The full training time of the "Biguan" table, 0 without its record.
std::int32_t trainingTime()
{
    return biguanInfo().get("time").toInt();
}

} // namespace

// A null record is replaced by an empty one and updateView ignores null, so _dataObj can be read
// without a check. A type other than XIULIAN_COMPLETE opens the training view here, whereas
// updateView opens it for XIULIAN_ZHONG alone.
XiuLianPane::XiuLianPane(std::shared_ptr<TextureAtlas> atlas, std::int32_t type, std::shared_ptr<RoleBiguanRes> data)
    : _dataObj(data ? std::move(data) : base::make<RoleBiguanRes>()), _atlas(std::move(atlas))
{
    const double u = Constants::uiScale();
    // The pool comes first because getSkillIcon hands _poolid to the icons it makes. Its callback
    // is registered before the cells exist, which is why imgFlatten tests both for null.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &XiuLianPane::imgFlatten));

    _viewBg = scaledPicture("xiulianzhongbg", _atlas, u);
    if (_viewBg) addChild(_viewBg);
    const double bgX = _viewBg ? _viewBg->x() : 0;
    const double bgY = _viewBg ? _viewBg->y() : 0;
    const double bgW = _viewBg ? _viewBg->width() : 0;

    // Without the manager an empty object stands in, and an info that is no object leads to skill
    // id 0. The second cell is therefore made either way, and the layout code can read its
    // position.
    const auto* roles = data::manager<data::RoleDataManger>();
    const base::Value info = roles ? roles->getXiuLianInfoByRoleId(_dataObj->roleId) : base::Value::object();

    _skillCell = getSkillIcon(_dataObj->roleId, _atlas, true);
    _skillCell->setX(bgX + 50 * u);
    _skillCell->setY(bgY + 20 * u);
    addChild(_skillCell);

    _skillCell2 = getSkillIcon(info.isObject() ? info.get("skillId").toInt() : 0, _atlas, false);
    // Measured back from the right edge: with u = 1, bgX = 0 and a background 640 wide, the cell
    // starts at 640 - 210 = 430.
    _skillCell2->setX(bgX + bgW - 210 * u);
    _skillCell2->setY(bgY + 20 * u);
    addChild(_skillCell2);

    if (type == XIULIAN_COMPLETE) {
        initCompleteView(_atlas);
    } else {
        initDoView(_atlas);
    }
}

XiuLianPane::~XiuLianPane() = default;

void XiuLianPane::updateView(std::int32_t type, std::shared_ptr<RoleBiguanRes> data)
{
    if (_disposed) return;
    if (data) _dataObj = std::move(data);
    if (type == XIULIAN_COMPLETE) {
        initCompleteView(_atlas);
    } else if (type == XIULIAN_ZHONG) {
        initDoView(_atlas);
    }
}

// Icon, plate and name become children of one sprite in that order, so that the name is drawn over
// the plate. Without a plate picture the defaults leave a label of 1 by 1 at y = 110 * u.
std::shared_ptr<Sprite> XiuLianPane::getSkillIcon(std::int32_t id, const std::shared_ptr<TextureAtlas>& atlas,
                                                  bool isMember)
{
    const double u = Constants::uiScale();
    auto [icon, name] = makeXiuLianIcon(id, _poolid, isMember);
    auto sprite = base::make<Sprite>();
    auto plate = scaledPicture("skillnamebg", atlas, u);
    double plateX = 0, plateY = 110 * u, plateW = 1, plateH = 1;
    if (plate) {
        plate->setY(plateY);
        plateX = plate->x();
        plateW = plate->width();
        plateH = plate->height();
    }
    // Centres the icon over the plate as if it were 100 * u wide, whatever its real width: with u
    // = 1, plateX = 0 and a plate 160 wide, x is (160 - 100) / 2 = 30.
    icon->setX(halved(plateX + plateW - 100 * u));
    auto label =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(plateW)), std::max(1, std::int32_t(plateH)), name,
                                            "Verdana", fonts::FontSize::NORMAL(), 0x000000, false);
    label->setHAlign("center");
    label->setTouchable(false);
    label->setX(plateX);
    label->setY(plateY);
    sprite->addChild(icon);
    if (plate) sprite->addChild(plate);
    sprite->addChild(label);
    return sprite;
}

void XiuLianPane::imgFlatten()
{
    if (_skillCell) _skillCell->flatten();
    if (_skillCell2) _skillCell2->flatten();
}

// `set` and `container` refer to the pane's own members, so the set is already stored when loadRes
// runs and the load callback finds it there. The end callback is attached before loading, to be in
// place when the effect plays. Leaving an existing set alone keeps the lights running through a
// training update.
void XiuLianPane::light(std::shared_ptr<EffectSet>& set, std::shared_ptr<Sprite>& container, std::int32_t key, double x,
                        double y, EffectSet::StopFunction onEnd, EffectSet::ReadyFunction onLoaded)
{
    if (set) return;
    container = base::make<Sprite>();
    container->setX(x);
    container->setY(y);
    addChild(container);
    set = data::EffectSlot::makeSet(base::Value::array({base::Value::object({{"effectKey", key}, {"data", nullptr}})}),
                                    container);
    if (!set) return;
    set->setFuncOneEffectStop(std::move(onEnd));
    set->loadRes(std::move(onLoaded));
}

void XiuLianPane::initDoView(const std::shared_ptr<TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    // On the way back from the finished view its caption and button go first; initCompleteView
    // tests these two handles before it builds them again.
    components::cellPictures::release(_completeImg);
    components::cellPictures::release(_completeBtn);
    const double bgX = _viewBg ? _viewBg->x() : 0;
    const double bgY = _viewBg ? _viewBg->y() : 0;
    const double bgW = _viewBg ? _viewBg->width() : 0;
    const double bgH = _viewBg ? _viewBg->height() : 0;

    // Right circle, line, left circle; the left one starts once loaded, the others wait.
    light(_rightQuanQuan, _rightCon, EffectFactory::KEY_QUANQUAN, _skillCell2->x(), _skillCell2->y(),
          EffectSet::StopFunction(this, &XiuLianPane::righteffectstop),
          EffectSet::ReadyFunction(this, &XiuLianPane::righteffectLoadOk));
    // The line begins at the right edge of the member's cell, so both cells must be in place
    // before the lights are made.
    light(_hengxian, _hengxianCon, EffectFactory::KEY_HENGXIAN, _skillCell->x() + _skillCell->width(), _skillCell->y(),
          EffectSet::StopFunction(this, &XiuLianPane::hengxianeffectstop),
          EffectSet::ReadyFunction(this, &XiuLianPane::hengxianeffectLoadOk));
    light(_leftQuanQuan, _leftCon, EffectFactory::KEY_QUANQUAN, _skillCell->x(), _skillCell->y(),
          EffectSet::StopFunction(this, &XiuLianPane::lefteffectstop),
          EffectSet::ReadyFunction(this, &XiuLianPane::lefteffectLoadOk));

    if (!_xiulianzhong) {
        _xiulianzhong = scaledPicture("xiulianzhong", atlas, u);
        if (_xiulianzhong) {
            // Centred on the background: with bgX = 0, a background 640 wide and a caption 240
            // wide, x is (640 - 240) / 2 = 200.
            _xiulianzhong->setX(halved(bgX + bgW - _xiulianzhong->width()));
            _xiulianzhong->setY(_skillCell->y() + _skillCell->height() + 10 * u);
            addChild(_xiulianzhong);
        }
    }

    const std::int32_t T = trainingTime();
    if (!_xiulianJindu) {
        _xiulianJindu = base::make<kit::controls::ProgressBar>();
        if (auto fill = QZUtil::getImage("jindutiao", atlas)) {
            fill->setWidth(0);
            _xiulianJindu->setFillSkin(fill);
        }
        if (auto back = QZUtil::getImage("jindubg", atlas)) _xiulianJindu->setBackgroundSkin(back);
        _xiulianJindu->setMinimum(0);
        _xiulianJindu->setMaximum(T);
        _xiulianJindu->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
        _xiulianJindu->setTouchable(false);
        _xiulianJindu->setScale(u);
        _xiulianJindu->setX(halved(bgX + bgW - 538 * u));
        _xiulianJindu->setY(bgY + bgH - 65 * u);
        addChild(_xiulianJindu);
    }
    // The bar shows the time spent, not the time left: with T = 3600 and a delay of 900 its value
    // is 2700. This also runs for an existing bar, so an update moves it at once.
    _xiulianJindu->setValue(T - _dataObj->delay);

    if (!_jinduMaskImg) {
        _jinduMaskImg = scaledPicture("jindumask", atlas, u);
        if (_jinduMaskImg) {
            _jinduMaskImg->setX(_xiulianJindu->x());
            _jinduMaskImg->setY(_xiulianJindu->y() + 2 * u);
            addChild(_jinduMaskImg);
        }
    }

    // _totalTime counts seconds and _startTime milliseconds. They are set together because
    // updateTime takes the time since _startTime off _totalTime; an old base would charge the new
    // record for time that passed before it came.
    _totalTime = _dataObj->delay;
    _startTime = platform::getTimer();
    if (_timeTf) return; // the running countdown goes on from the new values

    const double maskX = _jinduMaskImg ? _jinduMaskImg->x() : _xiulianJindu->x();
    const double maskY = _jinduMaskImg ? _jinduMaskImg->y() : _xiulianJindu->y();
    const double maskW = _jinduMaskImg ? _jinduMaskImg->width() : 538 * u;
    const double maskH = _jinduMaskImg ? _jinduMaskImg->height() : 40 * u;
    // The label is inset by 30 * u at both ends of the mask, hence 60 * u less width: 538 becomes
    // 478 with u = 1. The lower limit of 1 keeps the integer size positive.
    _timeTf =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(maskW - 60 * u)), std::max(1, std::int32_t(maskH)),
                                            "", "Verdana", fonts::FontSize::H1(), 0xFFFFFE, false);
    _timeTf->setTouchable(false);
    _timeTf->setX(maskX + 30 * u);
    _timeTf->setY(maskY);
    addChild(_timeTf);
    // The return above keeps an update from registering the timer a second time while the label
    // exists.
    TimerManager::getInstance().add(TimerManager::Function(this, &XiuLianPane::updateTime), true, 10);
    _timeTf->setText(QZUtil::getFormatTime(_dataObj->delay));
}

void XiuLianPane::updateTime()
{
    if (_disposed) return;
    const double now = platform::getTimer();
    _lastTime = now;
    // With 5 s left and 1300 ms since the last step, 3.7 s remain; the label then receives 3, as
    // the conversion to an integer cuts the fraction.
    _totalTime -= (now - _startTime) / 1000;
    _startTime = now;
    if (_xiulianJindu) _xiulianJindu->setValue(trainingTime() - _totalTime);
    if (_timeTf) _timeTf->setText(QZUtil::getFormatTime(std::int32_t(_totalTime)));
    // This stays last, since initCompleteView removes the timer and releases the bar and label
    // used above.
    if (_totalTime <= 0) initCompleteView(_atlas);
}

// May run again on a finished view: there is no countdown left to take down, and the null tests
// keep the present caption and button.
void XiuLianPane::initCompleteView(const std::shared_ptr<TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    // The timer stops before the parts it updates are released.
    removeTimer();
    components::cellPictures::release(_timeTf);
    components::cellPictures::release(_xiulianzhong);
    components::cellPictures::release(_xiulianJindu);
    components::cellPictures::release(_jinduMaskImg);
    clearLights();

    const double bgX = _viewBg ? _viewBg->x() : 0;
    const double bgY = _viewBg ? _viewBg->y() : 0;
    const double bgW = _viewBg ? _viewBg->width() : 0;
    const double bgH = _viewBg ? _viewBg->height() : 0;
    if (!_completeImg) {
        _completeImg = scaledPicture("xiulianwancheng", atlas, u);
        if (_completeImg) {
            _completeImg->setX(halved(bgX + bgW - _completeImg->width()));
            _completeImg->setY(_skillCell->y() + _skillCell->height() + 10 * u);
            addChild(_completeImg);
        }
    }
    if (!_completeBtn) {
        _completeBtn = base::make<components::QZButton>();
        _completeBtn->setDefaultSkin(QZUtil::getImage("btn_wancheng_click", atlas));
        _completeBtn->setDownSkin(QZUtil::getImage("btn_wancheng_clicked", atlas));
        _completeBtn->addEventListener(engine::events::Event::TRIGGERED,
                                       engine::events::EventDispatcher::Listener(this, &XiuLianPane::onlistener));
        _completeBtn->setX(halved(bgX + bgW - _completeBtn->width()));
        _completeBtn->setY(bgY + bgH + 20 * u);
        addChild(_completeBtn);
    }
}

// The lights form a ring: the end of the left circle starts the line, the line's end starts the
// right circle, and the right circle's end starts the left one again. The null tests in these
// handlers cover a call that comes after clearLights has emptied the members.
void XiuLianPane::righteffectstop(std::int32_t)
{
    if (_leftQuanQuan) _leftQuanQuan->startByIndex(0);
}

// Loaded before its turn, the right circle is stopped here and waits for the end of the line.
void XiuLianPane::righteffectLoadOk()
{
    if (_rightQuanQuan) _rightQuanQuan->stop(0);
}

void XiuLianPane::hengxianeffectstop(std::int32_t)
{
    if (_rightQuanQuan) _rightQuanQuan->startByIndex(0);
}

void XiuLianPane::hengxianeffectLoadOk()
{
    if (_hengxian) _hengxian->stop(0);
}

void XiuLianPane::lefteffectstop(std::int32_t)
{
    if (_hengxian) _hengxian->startByIndex(0);
}

// The left circle opens the ring, so it starts as soon as it has loaded, while the other two are
// stopped in their load callbacks.
void XiuLianPane::lefteffectLoadOk()
{
    if (_leftQuanQuan) _leftQuanQuan->startByIndex(0);
}

void XiuLianPane::clearLights()
{
    // Detached first: an end the clear reports must start no other set.
    auto sets = {std::exchange(_leftQuanQuan, nullptr), std::exchange(_hengxian, nullptr),
                 std::exchange(_rightQuanQuan, nullptr)};
    // The members are empty by now, but the local list keeps the sets alive until the function
    // returns, so they are cleared before their containers are released below.
    for (const auto& set : sets) {
        if (!set) continue;
        set->setFuncOneEffectStop(EffectSet::StopFunction());
        set->clear();
    }
    components::cellPictures::release(_leftCon);
    components::cellPictures::release(_hengxianCon);
    components::cellPictures::release(_rightCon);
}

// The callback is built from the same object and method as in initDoView, so that it matches the
// entry added there. It is also called with no timer registered, as when the pane opens in the
// finished view.
void XiuLianPane::removeTimer()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &XiuLianPane::updateTime));
}

// Without a client the tap sends nothing. The button is not disabled here, so a further tap sends
// the request again.
void XiuLianPane::onlistener(engine::events::Event*)
{
    if (const auto client = data::ManagerSupport::client("XiuLianPane.requestRoleChuguan"))
        client->modPlayer()->requestRoleChuguan();
}

// The flag is set first: it turns away a second call and makes updateTime and updateView return at
// once. The timer goes next because it holds a callback into this pane. The pool is given back
// after the cells whose icons use it, and the base class is disposed last.
void XiuLianPane::dispose()
{
    if (_disposed) return;
    _disposed = true;
    removeTimer();
    clearLights();
    using components::cellPictures::release;
    release(_timeTf);
    release(_jinduMaskImg);
    release(_completeBtn);
    release(_completeImg);
    release(_xiulianJindu);
    release(_xiulianzhong);
    release(_skillCell);
    release(_skillCell2);
    release(_viewBg);
    if (_poolid != 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu::xiulian
