#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPopWindows.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/displays/family/FamilyTable.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::family::chuangguan {

using engine::events::EventDispatcher;
using net::data::banghui::BangEvents;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

namespace {

double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

FamilyDataManager* family()
{
    return data::manager<FamilyDataManager>();
}

} // namespace

// --- FamilyFenPeiPop ------------------------------------------------------------------------------

FamilyFenPeiPop::FamilyFenPeiPop(std::int32_t) : QZPopupWindow(true, 0)
{
    // The bound is the spoils row's chests, whatever the bag holds.
    if (const auto* data = family()) _itemCount = data->baoxiangNum;
    _height = 470 * Constants::uiScale();
}

FamilyFenPeiPop::~FamilyFenPeiPop() = default;

void FamilyFenPeiPop::construct(const base::Value&) {}

void FamilyFenPeiPop::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void FamilyFenPeiPop::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle(TITLE);
    _popAtlas = getAtlas(ATLAS);

    _desc = base::make<engine::text::TextField>(std::int32_t(_width - 40 * s), std::int32_t(100 * s),
                                                "您分配\"闯关宝箱\"的数量", "Verdana", fonts::FontSize::NORMAL(),
                                                0x5C442A, true);
    _desc->setVAlign("top");
    _desc->setTouchable(false);
    _desc->setMx(20);
    _desc->setMy(80);
    addChild(_desc);

    bg_num = QZUtil::getImage("bg_num", _popAtlas);
    bg_num->setScale(s);
    bg_num->setMy(140);
    bg_num->setX(halved(_width - bg_num->width()));
    addChild(bg_num);

    _numTxt =
        base::make<engine::text::TextField>(std::int32_t(bg_num->width()), std::int32_t(bg_num->height()),
                                            std::to_string(_count), "Verdana", fonts::FontSize::H2(), 0xFFFFFE, true);
    _numTxt->setTouchable(false);
    _numTxt->setMy(142);
    _numTxt->setX(bg_num->x());
    addChild(_numTxt);

    const auto listener = Listener(this, &FamilyFenPeiPop::onTrigger);
    const auto step = [&](const char* up, const char* down, const char* disabled, double x) {
        auto button = base::make<components::QZButton>();
        button->setDefaultSkin(QZUtil::getImage(up, _popAtlas));
        button->setDownSkin(QZUtil::getImage(down, _popAtlas));
        button->setDisabledSkin(QZUtil::getImage(disabled, _popAtlas));
        button->setX(x);
        button->setY(bg_num->y() - 10 * s);
        button->addEventListener(engine::events::Event::TRIGGERED, listener);
        addChild(button);
        return button;
    };
    btn_add = step("btn_add", "btn_add_down", "btn_add_disabled", bg_num->x() + bg_num->width() + 10 * s);
    btn_add_max = step("btn_add_max", "btn_add_max_down", "btn_add_max_disbaled", btn_add->x() + 90 * s);
    btn_cut = step("btn_cut", "btn_cut_down", "btn_cut_disabled", bg_num->x() - 90 * s);
    btn_cut_max = step("btn_cut_max", "btn_cut_max_down", "btn_cut_max_disabled", btn_cut->x() - 90 * s);

    _buyBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _buyBtn->setMy(300);
    _exitBtn = createButton("text_close", "btn_upSkin1", "btn_upSkin1_down");
    _exitBtn->setMx(65);
    _exitBtn->setMy(300);
    _buyBtn->setX(_width - _exitBtn->x() - _buyBtn->width());
    _buyBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
    _exitBtn->addEventListener(engine::events::Event::TRIGGERED, listener);
}

void FamilyFenPeiPop::showCount()
{
    if (_numTxt) _numTxt->setText(std::to_string(_count));
}

void FamilyFenPeiPop::onTrigger(engine::events::Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    const auto is = [target](const std::shared_ptr<components::QZButton>& button) {
        return button && target == button.get();
    };
    if (is(btn_add)) {
        if (_count + 1 <= _itemCount) {
            _count += 1;
            showCount();
        }
    } else if (is(btn_add_max)) {
        _count = _count + 10 <= _itemCount ? _count + 10 : _itemCount;
        showCount();
    } else if (is(btn_cut)) {
        if (_count > 1) _count -= 1;
        showCount();
    } else if (is(btn_cut_max)) {
        _count = _count < 11 ? 0 : _count - 10;
        showCount();
    } else {
        const auto self = sharedAs<FamilyFenPeiPop>(); // closing disposes it
        if (is(_buyBtn)) {
            const std::int32_t n = _numTxt ? base::Value(_numTxt->text()).toInt() : _count;
            if (n <= 0) {
                game::handlers::GameHandle::getInstance().addSystemNotice(TOO_FEW);
            } else if (auto* data = family()) {
                data->fenpeiNum = n;
            }
        }
        closeWindow();
    }
}

void FamilyFenPeiPop::dispose()
{
    for (auto* button : {&_buyBtn, &_exitBtn, &btn_add, &btn_add_max, &btn_cut, &btn_cut_max}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                           Listener(this, &FamilyFenPeiPop::onTrigger));
        }
        disposeAndClear(*button);
    }
    disposeAndClear(_desc);
    disposeAndClear(_numTxt);
    _popAtlas.reset();
    bg_num.reset(); // goes with the window
    QZPopupWindow::dispose();
}

// --- FamilyZhanLiPinJILuPopWindow -----------------------------------------------------------------

FamilyZhanLiPinJILuPopWindow::FamilyZhanLiPinJILuPopWindow(std::shared_ptr<BangEvents> events)
    : QZPopupWindow(true, 0), _evtInfos(std::move(events))
{
}

FamilyZhanLiPinJILuPopWindow::~FamilyZhanLiPinJILuPopWindow() = default;

void FamilyZhanLiPinJILuPopWindow::construct(const base::Value& args)
{
    _evtInfos = components::listRender::recordOf<BangEvents>(args.at(0));
}

void FamilyZhanLiPinJILuPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    setTitleColor(0xFFFFFE);
    _btnOk = frameButton(_atlas, "text_ok");
    _btnOk->setX(halved(_width - us(215)) - us(15));
    _btnOk->setY(_height - us(107));
    _btnOk->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FamilyZhanLiPinJILuPopWindow::onClick));
    addChild(_btnOk);

    _list = eventsLogList(_height - QZUtil::uiscaleNum(200),
                          _evtInfos ? _evtInfos->events.toValue() : base::Value::array());
    _list->setY(QZUtil::uiscaleNum(80));
    addChild(_list);
}

void FamilyZhanLiPinJILuPopWindow::onClick(engine::events::Event*)
{
    const auto self = sharedAs<FamilyZhanLiPinJILuPopWindow>(); // closing disposes it
    closeWindow();
}

void FamilyZhanLiPinJILuPopWindow::closeWindow()
{
    if (_closed) return;
    _closed = true;
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &FamilyZhanLiPinJILuPopWindow::onClick));
    }
    disposeAndClear(_btnOk);
    // The frame's atlas is every pop-up's: only this window's hold goes (the loader keeps it for
    // the others).
    _atlas.reset();
    QZPopupWindow::closeWindow();
}

// --- FamilySelectMemberRender ---------------------------------------------------------------------

FamilySelectMemberRender::FamilySelectMemberRender() : QzListRender(false) {}

void FamilySelectMemberRender::setData(const base::Value& value)
{
    QzListRender::setData(value);
    if (value.isNullish()) return;
    if (auto atlas = value.get("atlas").asObject<engine::textures::TextureAtlas>()) _atlas = atlas;
    createUI();
    _nameTxt->setText(components::listRender::field(value, "name"));
    _gongxianTf->setText("贡献：" + std::to_string(components::listRender::integer(value, "total_contrib")));
    _levelTf->setText("级别：" + std::to_string(components::listRender::integer(value, "level")));
    flatten();
    callater(Callater(this, &FamilySelectMemberRender::initSelected));
}

void FamilySelectMemberRender::initSelected()
{
    if (_data.isObject() && _data.has("selected")) setIsSelected(_data.get("selected").toBool());
}

void FamilySelectMemberRender::makeBackground()
{
    disposeAndClear(_bg);
    _bg = QZUtil::getImage(_isSelected ? "list_select" : "list_bg", _atlas, true);
    if (!_bg) return;
    _bg->setScale(Constants::uiScale());
    _bg->setWidth(Constants::StageWidth - us(60));
    _bg->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &QzListRender::touchEventHandle));
    addChildAt(_bg, 0);
}

void FamilySelectMemberRender::createUI()
{
    if (uiCreated) return;
    uiCreated = true;
    makeBackground();
    const double bgH = _bg ? _bg->height() : height();
    const auto text = [&](double w, std::int32_t size) {
        auto made = components::listRender::rowText({std::int32_t(w), std::int32_t(us(40)), double(size)});
        made->setVAlign("center");
        addChild(made);
        return made;
    };
    _nameTxt = text(us(250), fonts::FontSize::H2());
    _nameTxt->setX(us(30));
    _nameTxt->setY((bgH - _nameTxt->height()) / 2);
    _levelTf = text(us(150), fonts::FontSize::NORMAL());
    _levelTf->setX(_nameTxt->x() + _nameTxt->width());
    _levelTf->setY(std::floor((((_bg ? _bg->y() : 0) + bgH - us(80)) / 2)));
    _gongxianTf = text(us(150), fonts::FontSize::NORMAL());
    // A large contribution shrinks to the field rather than wrapping out of it.
    _gongxianTf->setAutoScale(true);
    _levelTf->setAutoScale(true);
    _gongxianTf->setX(_levelTf->x());
    _gongxianTf->setY(_levelTf->y() + _levelTf->height());
    _check = base::make<components::PointRadioBox>(_atlas);
    _check->setTouchable(false);
    addChild(_check);
    _check->setX((_bg ? _bg->x() + _bg->width() : width()) - us(150));
    _check->setY((bgH - _check->height()) / 2);
}

void FamilySelectMemberRender::setIsSelected(bool value)
{
    if (value == _isSelected) return;
    _isSelected = value;
    if (uiCreated) makeBackground();
    if (_check) {
        _check->setSelected(value);
        _check->setY(((_bg ? _bg->height() : height()) - _check->height()) / 2);
    }
    if (value) {
        const auto* bag = data::manager<data::BagDataManager>();
        const std::int32_t chests =
            bag ? const_cast<data::BagDataManager*>(bag)->getItemCount(FamilyZhanLiPinPage::CHEST_ITEM) : 0;
        common::QZPopUpManager::addPopUp(base::make<FamilyFenPeiPop>(chests), true);
    }
    flatten();
}

void FamilySelectMemberRender::onTouch(engine::events::TouchEvent*)
{
    const auto list = ownerList();
    if (list) list->setSelectedIndex(list->selectedIndex() == _index ? -1 : _index);
}

double FamilySelectMemberRender::width() const
{
    return _bg ? _bg->width() : Constants::StageWidth - us(60);
}

double FamilySelectMemberRender::height() const
{
    return us(160);
}

void FamilySelectMemberRender::dispose()
{
    disposeAndClear(_bg);
    disposeAndClear(_nameTxt);
    disposeAndClear(_gongxianTf);
    disposeAndClear(_levelTf);
    disposeAndClear(_check);
    _atlas.reset();
    QzListRender::dispose();
}

// --- FamilySelectMemberPopWindow ------------------------------------------------------------------

FamilySelectMemberPopWindow::FamilySelectMemberPopWindow(base::Value memberList)
    : QZPopupWindow(true, 0), _memberData(std::move(memberList))
{
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &FamilySelectMemberPopWindow::faceLoadComplete));
}

FamilySelectMemberPopWindow::~FamilySelectMemberPopWindow()
{
    if (!_closed) ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void FamilySelectMemberPopWindow::construct(const base::Value& args)
{
    _memberData = args.at(0);
}

void FamilySelectMemberPopWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void FamilySelectMemberPopWindow::configUI()
{
    QZPopupWindow::configUI();
    setTitle(TITLE);
    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    _list->setHeight(us(600));
    _list->setX(us(20));
    _list->setY(us(80));
    _list->setItemRendererType(components::QzList::RendererClass::of<FamilySelectMemberRender>());
    if (auto* data = family()) _list->setDataProvider(data->getMemberInfo(_memberData, getAtlas(ATLAS), _poolid));
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    addChild(_list);

    const auto listener = Listener(this, &FamilySelectMemberPopWindow::onTrigger);
    _quitBtn = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _quitBtn->setX(halved(_width - us(430)));
    _quitBtn->setY(_height - us(107));
    _quitBtn->addEventListener(engine::events::TouchEvent::TOUCH, listener);
    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(_quitBtn->x() + us(215) + us(15));
    _okBtn->setY(_quitBtn->y());
    _okBtn->addEventListener(engine::events::TouchEvent::TOUCH, listener);
}

void FamilySelectMemberPopWindow::onTrigger(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<FamilySelectMemberPopWindow>(); // closing disposes it
    const base::Value picked = _list ? _list->selectedItem() : base::Value();
    if (_okBtn && event->currentTarget() == _okBtn.get() && picked.isObject()) {
        const std::int32_t num = family() ? family()->fenpeiNum : 0;
        if (auto* client = data::ManagerSupport::client("requestDistributeWarPrize")) {
            client->modBanghui()->requestDistributeWarPrize(components::listRender::integer(picked, "server_id"),
                                                            components::listRender::integer(picked, "player_id"), num);
        }
    }
    closeWindow();
}

void FamilySelectMemberPopWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void FamilySelectMemberPopWindow::closeWindow()
{
    if (_closed) return;
    _closed = true;
    const auto listener = Listener(this, &FamilySelectMemberPopWindow::onTrigger);
    for (auto* button : {&_okBtn, &_quitBtn}) {
        if (*button) (*button)->removeEventListener(engine::events::TouchEvent::TOUCH, listener);
        disposeAndClear(*button);
    }
    disposeAndClear(_list);
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::family::chuangguan
