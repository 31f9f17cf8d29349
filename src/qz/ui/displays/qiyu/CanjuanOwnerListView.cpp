/*
 * Shows who holds a fragment of the chosen skill, or a prompt when nobody does. The request goes
 * out before the atlas is loaded, so the reply and the finished page can come in either order:
 * setData keeps the reply, and whichever of setData and initUI comes second calls fillList. The
 * skill asked for is remembered in _skillId, which lets createFromCache tell whether a stored
 * reply still fits. The texture pool is opened in the constructor and its id handed to the manager
 * with each fill, until dispose gives it back.
 */
#include "qz/ui/displays/qiyu/CanjuanOwnerListView.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// Where the rows find the page's atlas.
constexpr std::string_view kPublished = "CanjuanOwnerListView";

data::CanJuanDataManager* handle()
{
    return data::manager<data::CanJuanDataManager>();
}

// A reply as the record the manager's rows are made of (a plain object reads as one).
std::shared_ptr<net::data::canjuan::CanjuanOwnerList> ownersOf(const base::Value& reply)
{
    // A reply that is already a record is used as it is, and a plain object is read into a new
    // one; anything else, or an object that fromObject rejects, gives null.
    if (auto record = reply.asObject<net::data::canjuan::CanjuanOwnerList>()) return record;
    auto read = base::make<net::data::canjuan::CanjuanOwnerList>();
    return reply.isObject() && read->fromObject(reply) ? read : nullptr;
}

} // namespace

CanjuanOwnerListView::CanjuanOwnerListView(std::int32_t type) : UIWindow(type)
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &CanjuanOwnerListView::imgFlatten));
}

CanjuanOwnerListView::~CanjuanOwnerListView() = default;

CanjuanOwnerListView::AtlasPtr CanjuanOwnerListView::atlas()
{
    return common::ScreenAtlases::of(kPublished);
}

void CanjuanOwnerListView::askForOwners()
{
    // _skillId is set before the request because createFromCache later compares it with the
    // current choice. Without a manager it becomes 0 and nothing is asked.
    auto* fragments = handle();
    _skillId = fragments ? fragments->selectSkillId() : 0;
    if (fragments) fragments->requestCanjuanOwnerQueryBySkillID(_skillId);
}

void CanjuanOwnerListView::initialize()
{
    askForOwners();
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void CanjuanOwnerListView::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas(ATLAS);
    // Published before fillList can run below, since the rows get the atlas by this name and not
    // from the page.
    common::ScreenAtlases::inst().set(kPublished, _atlas);
    const double s = Constants::uiScale();

    auto title = base::make<components::QZTitlePanel>("txt_merger");
    title->setMy(160);
    addChild(title);
    _bg = title;

    _returnBtn = base::make<components::QZButton>();
    _returnBtn->setDefaultSkin(QZUtil::getImage("btn_return", _atlas));
    _returnBtn->setDownSkin(QZUtil::getImage("btn_return_down", _atlas));
    _returnBtn->setMy(160);
    _returnBtn->setX(Constants::StageWidth - _returnBtn->width());
    _returnBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                 Listener(this, &CanjuanOwnerListView::touchEventHandle));
    addChild(_returnBtn);

    _promptText = base::make<engine::text::TextField>(Constants::StageWidth, std::int32_t(160 * s), "", "Verdana",
                                                      QZUtil::getFontDPI(9), 0x333333, true);
    _promptText->setHAlign("center");
    _promptText->setTouchable(false);
    _promptText->setMy(450);
    _promptText->setVisible(false);
    addChild(_promptText);

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setMy(260);
    // Reaches down to 15 scaled units above the board's bottom, so y must be set first. With a
    // board height of 900, y at 260 and a scale of 1 this gives 900 - 260 - 15 = 625; a board too
    // short gives 0, not a negative height.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * s));
    _list->setItemRendererType(components::QzList::RendererClass::of<components::listRender::CanJuanOwnerListRender>());
    addChild(_list);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(5 * s);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");

    // Catches a reply that setData could only keep because the list did not exist yet.
    if (!_data.isNullish()) fillList();
}

void CanjuanOwnerListView::setData(std::string_view key, const base::Value& data)
{
    // Other keys and null data leave the reply already held untouched.
    if (key != KEY || data.isNullish()) return;
    _data = data;
    if (atlasLoadComplete() && inStage() && _list) fillList();
}

void CanjuanOwnerListView::fillList()
{
    auto* fragments = handle();
    // Without a manager the list gets an empty collection, so the prompt appears just as for a
    // reply with no owners.
    const auto rows = fragments ? fragments->getOwnerList(ownersOf(_data), _poolid)
                                : base::make<kit::data::ListCollection>(base::Value::array());
    _list->setDataProvider(rows);
    const bool empty = rows->length() == 0;
    // Text and visibility are written on every fill, so a later reply with rows also clears an
    // earlier prompt.
    _promptText->setText(empty ? PROMPT : "");
    _promptText->setVisible(empty);
}

void CanjuanOwnerListView::touchEventHandle(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const engine::display::DisplayObject* onStage = stage();
    // Touches are looked up over the whole stage and only a finished one counts; the currentTarget
    // test then narrows it to the return button.
    if (!touches || !onStage || !touches->getTouch(onStage, engine::events::TouchPhase::ENDED)) return;
    if (!_returnBtn || event->currentTarget() != _returnBtn.get()) return;
    event->stopPropagation();
    const auto self = sharedAs<CanjuanOwnerListView>(); // the page switch may dispose it
    data::ManagerSupport::swapPage(qz::common::SwitchConfig::values().openQiYuFenli ? "09" : "04");
}

void CanjuanOwnerListView::imgFlatten()
{
    // The pool may report before initUI has made the list or after dispose has dropped it.
    if (_list) _list->childrenFlatten();
}

void CanjuanOwnerListView::createFromCache()
{
    auto* fragments = handle();
    const base::Value stored = data::ManagerSupport::storedValue(KEY);
    // A stored reply fits only the skill it was asked for: if the page was cached for skill 7 and
    // 9 is now selected, 7 and 9 differ and the owners are asked for again.
    if (fragments && fragments->selectSkillId() == _skillId && !stored.isNullish()) {
        setData(KEY, stored);
    } else {
        askForOwners();
    }
    UIWindow::createFromCache();
}

void CanjuanOwnerListView::dispose()
{
    _atlas = nullptr;
    if (_returnBtn)
        _returnBtn->removeEventListener(engine::events::TouchEvent::TOUCH,
                                        Listener(this, &CanjuanOwnerListView::touchEventHandle));
    // Each member is cleared before its control is removed, so code that runs during the removal
    // finds null and not a control half taken down.
    if (_bg) std::exchange(_bg, nullptr)->removeFromParent(true); // the title panel
    if (_returnBtn) std::exchange(_returnBtn, nullptr)->removeFromParent(true);
    if (_list) std::exchange(_list, nullptr)->removeFromParent(true);
    if (_promptText) std::exchange(_promptText, nullptr)->removeFromParent(true);
    common::ScreenAtlases::inst().set(kPublished, nullptr);
    // The -1 written afterwards keeps a second dispose from releasing the same pool id again.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::qiyu
