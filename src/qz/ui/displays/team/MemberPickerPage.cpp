/*
 * Runs the shared frame of the member pickers, while the subclass supplies rows, button places and
 * the confirm action. The constructor takes a texture pool, initialize requests the atlas and
 * initUI builds the controls and looks for a bag. Bags arrive through setData, which keeps them in
 * _data; showRows turns the kept bag into list rows or the prompt. Touches and the guide then act
 * on the list's selected row. dispose gives back the pool and drops the controls.
 */
#include "qz/ui/displays/team/MemberPickerPage.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/RankPopWindow.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::team {

namespace {

using guide::GuideManager;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr std::int32_t kGuideStep = 8;

} // namespace

MemberPickerPage::MemberPickerPage()
{
    // The pool reports loaded pictures to faceLoadComplete, which may come before the list exists;
    // that method checks for it.
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &MemberPickerPage::faceLoadComplete));
}

MemberPickerPage::~MemberPickerPage() = default;

void MemberPickerPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void MemberPickerPage::initUI()
{
    UIWindow::initUI();
    atlas_ = getAtlas(ATLAS);
    const double s = Constants::uiScale();

    auto title = base::make<components::QZTitlePanel>("txt_disciple");
    title->setMy(60);
    addChild(title);
    _titlePanel = title;

    // All three buttons share one touch handler, which tells them apart by the event's current
    // target.
    const auto button = [this](const char* up, const char* down) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(QZUtil::getImage(up, atlas_));
        made->setDownSkin(QZUtil::getImage(down, atlas_));
        made->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &MemberPickerPage::touchEventHandle));
        addChild(made);
        return made;
    };
    _okBtn = button("btn_ok", "btn_ok1");
    _rankBtn = button("btn_rank", "btn_rank_down");
    _selectBtn = button("btn_select", "btn_select_down");
    // Must follow the making of all three buttons and precede the list, whose top is measured from
    // the order button's bottom edge.
    placeButtons();

    _promptText = base::make<engine::text::TextField>(Constants::StageWidth, std::int32_t(160 * s), "", "Verdana",
                                                      QZUtil::getFontDPI(9), 0x333333, true);
    _promptText->setHAlign("center");
    _promptText->setTouchable(false);
    _promptText->setMy(448);
    _promptText->setVisible(false);
    addChild(_promptText);

    _list = components::listRender::SelectRoleListRender::makePickerList();
    _list->setWidth(Constants::StageWidth);
    // Before the shell has measured the screen's density, the design density's gap.
    const double listGap = QZUtil::numberDPITrans(10);
    // Twice the gap is left below the order button: a gap of 10 puts the list 20 lower. The finite
    // check keeps an unusable density out of the layout.
    _list->setY(_rankBtn->y() + _rankBtn->height() + 2 * (std::isfinite(listGap) ? listGap : 10));
    // The list takes what remains of the board less a margin: a board of 800, scale 1 and a top of
    // 200 give 585. A top beyond the board gives 0, not a negative height.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - 15 * s - _list->y()));
    _list->setScrollerDelayMoveDuration(5);
    addChild(_list);

    // The stored bag wins over one handed in earlier, and the server is asked only when there is
    // neither. This runs after the list is made, since setData shows nothing without it.
    auto* centre = data::ManagerSupport::dataCenter();
    const base::Value bag = centre ? centre->getDataByType(BAG_KEY) : base::Value();
    if (!bag.isNullish()) {
        setData(BAG_KEY, bag);
    } else if (_data) {
        showRows(false); // handed over before the build (an opener's data)
    } else if (auto* roles = data::manager<data::RoleDataManger>()) {
        roles->requestOpenBag();
    }
    showGuideView();
}

void MemberPickerPage::setData(std::string_view key, const base::Value& data)
{
    // Other keys and empty deliveries are ignored, so the bag already kept survives them.
    if (key != BAG_KEY || data.isNullish()) return;
    // A bag handed as its plain object (an opener's data) reads as the record.
    _data = components::listRender::SelectRoleListRender::bagOf(data);
    // Before the build (the atlas not even declared) the bag is only kept; initUI shows it.
    if (!_list) return;
    atlas_ = getAtlas(ATLAS);
    // Off the stage (in the page cache) the list stays as shown; the next delivery refills it.
    if (!inStage() || !atlas_) return;
    showRows(false);
}

void MemberPickerPage::showRows(bool descending)
{
    if (!_list) return;
    // Without the member manager the list and prompt stay as they were.
    if (!data::manager<data::RoleDataManger>()) return;
    const auto rows = memberRows(_data, base::Value(atlas_), descending);
    components::listRender::SelectRoleListRender::showRows(*_list, rows);
    // A null collection counts as empty too, so the prompt appears in both cases.
    const bool empty = !rows || rows->length() == 0;
    _promptText->setText(empty ? PROMPT : "");
    _promptText->setVisible(empty);
}

std::int32_t MemberPickerPage::selectedRoleId() const
{
    if (!_list) return 0;
    const base::Value row = _list->selectedItem();
    // The 0 stands for no selection, so callers that send the id check the selection first, as
    // onFinishGuide does.
    return row.isNullish() ? 0 : row.get("role_id").toInt();
}

void MemberPickerPage::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const engine::display::DisplayObject* onStage = stage();
    // Two fingers at once, or a touch still moving, leave the event to travel on; only an accepted
    // touch is stopped below.
    if (!touches || !onStage || touches->touches().size() != 1 ||
        !touches->getTouch(onStage, engine::events::TouchPhase::ENDED))
        return;
    event->stopPropagation();
    const auto* target = event->currentTarget();
    if (_okBtn && target == _okBtn.get()) {
        const auto self = sharedAs<MemberPickerPage>(); // the page switch may dispose it
        confirm(_list ? _list->selectedItem() : base::Value());
    } else if (_selectBtn && target == _selectBtn.get()) {
        common::QZPopUpManager::addPopUp(base::make<pop::RankPopWindow>(0), true);
    } else if (_rankBtn && target == _rankBtn.get()) {
        // The flag is flipped before the rebuild, so the first press passes true and the second
        // false.
        _isOrder = !_isOrder;
        showRows(_isOrder);
    }
}

void MemberPickerPage::faceLoadComplete()
{
    // Flattening waits for the pictures, because a flattened child would not pick up one that
    // loads afterwards.
    if (_list) _list->childrenFlatten();
}

void MemberPickerPage::showGuideView()
{
    auto& guide = GuideManager::getInstance();
    // The guide needs the OK button as its target, so nothing is shown before the build or after
    // dispose.
    if (!guide.isNeedGuide(kGuideStep) || !_okBtn) return;
    guide.showStep(kGuideStep, _okBtn.get(), base::Callback<void()>(this, [this] { onFinishGuide(); }));
}

void MemberPickerPage::onFinishGuide()
{
    const auto self = sharedAs<MemberPickerPage>(); // the page switch may dispose it
    if (_list && !_list->selectedItem().isNullish()) {
        // The request goes out before the page switch, while the list and its selection still
        // exist. With nothing selected no request is sent, yet the switch and the next step still
        // follow.
        if (auto* roles = data::manager<data::RoleDataManger>()) roles->requestChangeRole(1, selectedRoleId());
    }
    data::ManagerSupport::swapPage("02");
    nextGuide();
}

void MemberPickerPage::nextGuide()
{
    // The hand-over waits its 200 ms on the guide, past this page's switch and life.
    if (GuideManager::getInstance().isNeedGuide(kGuideStep + 1)) GuideManager::getInstance().handOver("BottomView");
}

void MemberPickerPage::dispose()
{
    // The loop goes over the addresses of the members, so setting *control to null clears the
    // member itself and not a copy.
    for (auto* control : {&_okBtn, &_rankBtn, &_selectBtn}) {
        if (!*control) continue;
        (*control)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                        Listener(this, &MemberPickerPage::touchEventHandle));
        (*control)->removeFromParent(true);
        *control = nullptr;
    }
    if (_list) {
        _list->removeFromParent(true);
        _list = nullptr;
    }
    if (_promptText) {
        _promptText->removeFromParent(true);
        _promptText = nullptr;
    }
    _titlePanel = nullptr;
    _data = nullptr;
    atlas_ = nullptr;
    // Ids from 0 up are live pools and -1 means none. Resetting it afterwards keeps a second
    // dispose from giving the same pool back twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
