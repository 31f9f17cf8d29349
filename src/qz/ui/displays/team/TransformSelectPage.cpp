/*
 * Lists the roles that can be picked as the source of an experience transfer and hands the chosen
 * row to page "01010103" through roleTransFrom on the role manager. The bag record may come before
 * or after the layout, so setData keeps it in _data and showRows builds the rows from that copy
 * once _list exists. One touch handler serves the three buttons. The texture pool opened in the
 * constructor is passed to the rows and given back in dispose.
 */
#include "qz/ui/displays/team/TransformSelectPage.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/pop/RankPopWindow.h"
#include "qz/ui/displays/team/GrowthPageParts.h"

#include <algorithm>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kBagKey = "RoleBagData";

} // namespace

TransformSelectPage::TransformSelectPage() : UIWindow(NORMAL)
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &TransformSelectPage::faceLoadComplete));
    // The request goes out before any layout exists, so an answer may reach setData while _list is
    // still null.
    if (auto* roles = data::manager<data::RoleDataManger>()) roles->requestOpenBag();
}

TransformSelectPage::~TransformSelectPage() = default;

void TransformSelectPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void TransformSelectPage::initUI()
{
    UIWindow::initUI();
    // Must be set before the button lambda runs, because both skins of each button are cut from
    // atlas_.
    atlas_ = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double d = growth::dpi(10);

    auto plate = base::make<components::QZTitlePanel>("txt_selecttrans");
    plate->setMy(120);
    addChildAt(plate, 0);

    const auto button = [this](const char* up, const char* down) {
        auto made = base::make<components::QZButton>();
        made->setDefaultSkin(QZUtil::getImage(up, atlas_));
        made->setDownSkin(QZUtil::getImage(down, atlas_));
        made->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &TransformSelectPage::touchEventHandle));
        addChild(made);
        return made;
    };
    _okBtn = button("btn_ok", "btn_ok1");
    _okBtn->setX(W - _okBtn->width());
    _okBtn->setMy(120);
    _rankBtn = button("btn_rank", "btn_rank_down");
    // The two buttons stand d / 5 either side of the centre line: with d = 10 this one ends at W /
    // 2 - 2 and the next starts at W / 2 + 2, a gap of 4.
    _rankBtn->setX(W * 0.5 - _rankBtn->width() - d / 5);
    _rankBtn->setMy(_okBtn->my() + 80);
    _selectBtn = button("btn_select", "btn_select_down");
    _selectBtn->setX(W * 0.5 + d / 5);
    _selectBtn->setMy(_okBtn->my() + 80);

    _promptText = base::make<engine::text::TextField>(std::int32_t(W), std::int32_t(160 * s), PROMPT, "Verdana",
                                                      QZUtil::getFontDPI(9), 0x333333, true);
    _promptText->setHAlign("center");
    _promptText->setTouchable(false);
    _promptText->setMy(500);
    // Stays hidden until showRows finds nothing to list.
    _promptText->setVisible(false);
    addChild(_promptText);

    _list = components::listRender::SelectRoleListRender::makePickerList();
    _list->setY(_rankBtn->y() + _rankBtn->height() + 2 * d);
    _list->setWidth(W);
    // Fills what is left below the buttons less a margin, never negative: with s = 1, a board of
    // 800 and a list at 300 give 480, while a list at 790 gives 0 rather than -10.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 20 * s));
    addChild(_list);

    auto* centre = data::ManagerSupport::dataCenter();
    const base::Value bag = centre ? centre->getDataByType(kBagKey) : base::Value();
    // A bag already held by the data centre wins over one kept in _data.
    if (!bag.isNullish()) {
        setData(kBagKey, bag);
    } else if (_data) {
        showRows(); // delivered before the build
    }
}

void TransformSelectPage::setData(std::string_view key, const base::Value& data)
{
    // Other keys and null data leave the stored bag as it was.
    if (key != kBagKey || data.isNullish()) return;
    _data = components::listRender::SelectRoleListRender::bagOf(data);
    // Before the build (the atlas not even declared) the bag is only kept; initUI shows it.
    if (!_list) return;
    atlas_ = getAtlas(ATLAS);
    // Off the stage or without the atlas the new bag is kept in _data, but the rows are not
    // rebuilt.
    if (!inStage() || !atlas_) return;
    showRows();
}

void TransformSelectPage::showRows()
{
    auto* roles = data::manager<data::RoleDataManger>();
    if (!_list || !roles) return;
    const auto rows = roles->getRoleNotInTeamData(false, _data, base::Value(atlas_), _poolid, true, _isOrder, 1, true);
    components::listRender::SelectRoleListRender::showRows(*_list, rows);
    // A null result counts as empty, and the test for it must come first because length() is read
    // through rows.
    _promptText->setVisible(!rows || rows->length() < 1);
}

void TransformSelectPage::touchEventHandle(engine::events::Event* event)
{
    if (!growth::endedAlone(event, stage())) return;
    event->stopImmediatePropagation();
    const auto* target = event->currentTarget();
    if (_okBtn && target == _okBtn.get()) {
        const auto self = sharedAs<TransformSelectPage>(); // the page switch disposes it
        auto* roles = data::manager<data::RoleDataManger>();
        // Read before swapPage, since dispose releases _list; after the switch only locals are
        // used.
        const base::Value row = _list ? _list->selectedItem() : base::Value();
        // With nothing selected a null is stored, which replaces an earlier choice.
        if (roles) roles->roleTransFrom = row.isNullish() ? base::Value(nullptr) : row;
        data::ManagerSupport::swapPage("01010103");
        if (roles && !row.isNullish()) {
            const auto* bag = data::manager<data::BagDataManager>();
            // Sent only when a row was selected; without a bag manager 25050002 takes the place of
            // selectJuanZhou.
            roles->requestRoleTransExpPreview(row.get("role_id").toInt(), bag ? bag->selectJuanZhou : 25050002);
        }
    } else if (_selectBtn && target == _selectBtn.get()) {
        common::QZPopUpManager::addPopUp(base::make<pop::RankPopWindow>(0), true);
    } else if (_rankBtn && target == _rankBtn.get()) {
        // Flips the order and rebuilds from the stored bag, with no new request to the server.
        _isOrder = !_isOrder;
        showRows();
    }
}

void TransformSelectPage::faceLoadComplete()
{
    // The pool is opened in the constructor, so this callback has to allow for a list that is not
    // built yet.
    if (_list) _list->childrenFlatten();
}

void TransformSelectPage::dispose()
{
    // Iterates over the members' addresses so that release works on the fields themselves, not on
    // copies of the pointers.
    for (auto* button : {&_okBtn, &_rankBtn, &_selectBtn}) {
        if (*button)
            (*button)->removeEventListener(engine::events::TouchEvent::TOUCH,
                                           Listener(this, &TransformSelectPage::touchEventHandle));
        release(*button);
    }
    release(_list);
    release(_promptText);
    _data = nullptr;
    atlas_ = nullptr;
    // The -1 set afterwards marks the pool as returned, so a second dispose does not release the
    // same id again.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = -1;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::team
