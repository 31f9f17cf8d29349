/*
 * A page for picking one item from a bag list, with everything specific to a use supplied by
 * `shape_`: title, skins, data key, row builder, renderer and requests. After the atlas is
 * registered, initUI builds the controls and either shows the stored bag or requests it; a later
 * delivery comes in through setData. Both paths end in showRows, which rebuilds the list from
 * `_data`. Confirming by button or by finishing the guide step goes through leave, which sends the
 * selected uid and switches the page.
 */
#include "qz/ui/displays/SlotPickerPage.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// The gap of the design density before the shell has measured the screen's.
double dpiGap()
{
    // The result feeds the button positions and the list's top and height, so a NaN or infinity
    // would spoil the whole layout.
    const double gap = QZUtil::numberDPITrans(10);
    return std::isfinite(gap) ? gap : 10;
}

} // namespace

SlotPickerPage::SlotPickerPage(const Shape& shape, std::int32_t type) : UIWindow(type), shape_(shape)
{
    // The pool's id is handed to the row builder in showRows, so the pool has to exist before the
    // first rows are made.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &SlotPickerPage::faceLoadComplete));
}

SlotPickerPage::~SlotPickerPage() = default;

void SlotPickerPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SlotPickerPage::initUI()
{
    UIWindow::initUI();
    atlas_ = getAtlas(ATLAS);
    // Published under the screen's name for code that has no access to this page; dispose takes it
    // back.
    common::ScreenAtlases::inst().set(shape_.screen, atlas_);
    const double W = Constants::StageWidth;
    const double g = dpiGap();

    _bg = base::make<components::QZTitlePanel>(shape_.title);
    _bg->setMy(60);
    addChild(_bg);

    // Every button gets the same touch handler, which tells them apart by the event's current
    // target. The skins come from `atlas_`, so it must be set before the first call.
    const auto button = [this](const Skins& skins) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(QZUtil::getImage(skins.up, atlas_));
        made->setDownSkin(QZUtil::getImage(skins.down, atlas_));
        made->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &SlotPickerPage::touchEventHandle));
        addChild(made);
        return made;
    };
    _okBtn = button({"btn_ok", "btn_ok1"});
    _orderBtn = button(shape_.order);
    // A shape without a filter skin has no filter button, so `_filterBtn` may stay null for the
    // page's whole life.
    if (shape_.filter.up) _filterBtn = button(shape_.filter);

    _okBtn->setX(W - _okBtn->width());
    _okBtn->setMy(60);
    if (_filterBtn) {
        // The pair sits either side of the centre line, g / 5 away from it. With W = 640 and g =
        // 10, the order button ends at 318 and the filter button starts at 322.
        _orderBtn->setX(W * 0.5 - _orderBtn->width() - g / 5);
        _filterBtn->setX(W * 0.5 + g / 5);
        _filterBtn->setMy(140);
    } else {
        // A lone button is centred on a whole pixel: 151 wide on 640 gives 244.5, rounded down to
        // 244.
        _orderBtn->setX(std::floor((W - _orderBtn->width()) / 2));
    }
    _orderBtn->setMy(140);

    _list = base::make<components::QzList>();
    _list->setScrollerDelayMoveDuration(5);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(10);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setY(_orderBtn->y() + _orderBtn->height() + 2 * g);
    _list->setWidth(W);
    // The list fills what is left of the main board below the buttons, less a scaled margin: a
    // board of 800, a list top of 250 and a scale of 1 give 535. The lower bound of 0 prevents a
    // negative height on a very short screen.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * Constants::uiScale()));
    addChild(_list);

    // The stored bag avoids a round trip. Otherwise the reply is expected under the same key and
    // fills the list through setData.
    const base::Value stored = data::ManagerSupport::storedValue(shape_.bagKey);
    if (!stored.isNullish()) {
        setData(shape_.bagKey, stored);
    } else {
        shape_.requestBag();
    }
    showGuideView();
}

void SlotPickerPage::setData(std::string_view key, const base::Value& data)
{
    // An empty delivery is ignored, so the bag already shown stays.
    if (key != shape_.bagKey || data.isNullish()) return;
    _data = data;
    // Off the stage, or before the atlas, the bag waits; the next delivery or order press builds.
    if (!inStage() || !atlasLoadComplete() || !_list) return;
    atlas_ = getAtlas(ATLAS);
    showRows(false);
}

void SlotPickerPage::showRows(bool order)
{
    // The order button can be pressed before any bag has arrived; the press then changes only the
    // flag.
    if (!_list || _data.isNullish()) return;
    _list->setDataProvider(shape_.rows(_data, base::Value(atlas_), _poolid, order));
    _list->setItemRendererType(shape_.renderer());
}

void SlotPickerPage::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const engine::display::DisplayObject* onStage = stage();
    // A second finger on the screen makes the count 2 and the event is ignored, so a multi-touch
    // gesture cannot press a button.
    if (!touches || !onStage || touches->touches().size() != 1 ||
        !touches->getTouch(onStage, engine::events::TouchPhase::ENDED))
        return;
    // Keeps parents and any further listeners from handling the same touch again.
    event->stopImmediatePropagation();
    // The current target is the button the listener sits on; the plain target could be a skin
    // image inside it and would match none of the buttons.
    const auto* target = event->currentTarget();
    if (_okBtn && target == _okBtn.get()) {
        leave(shape_.confirm);
    } else if (_orderBtn && target == _orderBtn.get()) {
        _isOrder = !_isOrder;
        showRows(_isOrder);
    } else if (_filterBtn && target == _filterBtn.get()) {
        data::Screens::popUp("RankPopWindow", base::Value::array({shape_.filterKind()}));
    }
}

void SlotPickerPage::leave(void (*request)(const std::string& uid))
{
    const auto self = sharedAs<SlotPickerPage>(); // the page switch disposes it
    // Read before the page switch, because dispose drops the list and its selection with it. With
    // nothing selected, or no request given, the page is left without sending anything.
    const base::Value row = _list ? _list->selectedItem() : base::Value();
    if (!row.isNullish() && request) request(row.get("uid").toString());
    data::ManagerSupport::swapPage(LEAVE_TO);
}

void SlotPickerPage::faceLoadComplete()
{
    // The pool may report before initUI has built the list or after dispose has dropped it.
    if (_list) _list->childrenFlatten();
}

void SlotPickerPage::showGuideView()
{
    // A step of 0 or less means the shape has no guide. The guide points at the OK button, so that
    // must exist first.
    if (shape_.guideStep <= 0 || !_okBtn) return;
    auto& guide = guide::GuideManager::getInstance();
    if (!guide.isNeedGuide(shape_.guideStep)) return;
    // Held weakly: a step finished after the page is gone does nothing.
    guide.showStep(shape_.guideStep, _okBtn.get(), base::Callback<void()>(this, [this] { onFinishGuide(); }));
}

void SlotPickerPage::onFinishGuide()
{
    // The weak hold covers a page already destroyed; this check covers one that is disposed but
    // still referenced elsewhere, which must not send a request or switch the page.
    if (disposed()) return;
    leave(shape_.guideConfirm);
}

void SlotPickerPage::dispose()
{
    // The loop takes the members' addresses, so the reset clears the fields themselves and a
    // second pass skips them.
    for (auto* control : {&_okBtn, &_orderBtn, &_filterBtn}) {
        if (!*control) continue;
        (*control)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                        Listener(this, &SlotPickerPage::touchEventHandle));
        (*control)->removeFromParent(true);
        *control = nullptr;
    }
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    // The shape's own clean-up runs while `_data`, the atlas and the pool are still in place.
    shape_.leave();
    _data = nullptr;
    atlas_ = nullptr;
    common::ScreenAtlases::inst().set(shape_.screen, nullptr);
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    // Marks the pool as given back, so a repeated dispose does not release the same id twice.
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays
