/*
 * Builds the mind-art list page and fills it from two inputs that can arrive in either order: the
 * loaded atlas and the list record. The constructor subscribes onList to the record's key,
 * initialize starts the atlas load and asks the manager for the list, and initUI creates the
 * controls. onList keeps each non-null record but touches the list only when the atlas, the stage
 * and the control are all there. The rows depend on the atlas that initUI puts in ScreenAtlases,
 * so that entry is shared state which dispose has to take back.
 */
#include "qz/ui/displays/xinfa/XinFaWindow.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XinFaDataManager.h"

#include <algorithm>

namespace qz::ui::displays::xinfa {

namespace {

using qz::common::Constants;

// Accepts null, so dispose also works on a page whose initUI never ran.
void release(std::shared_ptr<engine::display::DisplayObject> part)
{
    if (part) part->removeFromParent(true);
}

} // namespace

XinFaWindow::XinFaWindow(std::int32_t type) : UIWindow(type), _data(nullptr)
{
    // Subscribing this early lets a reply that arrives before the controls exist still reach
    // onList.
    onData(KEY, &XinFaWindow::onList);
}

XinFaWindow::~XinFaWindow() = default;

void XinFaWindow::initialize()
{
    // Not the base's: the page keeps counting as shown once it has been (see the header).
    addAtlas(ATLAS);
    loadAtlas();
    if (auto* xinFa = data::manager<data::XinFaDataManager>()) xinFa->requestQueryJueInfo();
}

void XinFaWindow::initUI()
{
    UIWindow::initUI();
    const double u = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    common::ScreenAtlases::inst().set("XinFaWindow", atlas);

    auto plate = base::make<components::QZTitlePanel>("txt_xinfa");
    plate->setMy(120);
    _bg = plate;
    addChildAt(_bg, 0);

    _title = qz::common::QZUtil::getImage("title", atlas, false);
    if (_title) {
        // The scale has to be set before width() is read for centring: with a stage 640 wide and a
        // scaled title of 200, x becomes 220.
        _title->setScale(u);
        _title->setMy(200);
        _title->setX((Constants::StageWidth - _title->width()) / 2);
        addChild(_title);
    }

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setMy(270);
    // Needs the y set just above. With a board height of 900, y at 270 and a scale of 1, the list
    // gets 615; a board too short for it gives 0 instead of a negative height.
    _list->setHeight(std::max(0.0, Constants::MainBoardHeight - _list->y() - 15 * u));
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(30);
    layout->setPaddingBottom(20);
    _list->setLayout(layout);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    addChild(_list);
    // A delivery kept from before the build is applied by the base right after this.
}

void XinFaWindow::onList(const base::Value& data)
{
    if (data.isNullish()) return;
    // Kept before the readiness checks, so an early record is not lost when they return.
    _data = data;
    if (!atlasLoadComplete() || !inStage() || !_list) return;
    auto* xinFa = data::manager<data::XinFaDataManager>();
    if (!xinFa) return;
    _list->setItemRendererType(components::QzList::RendererClass::of<components::listRender::XinFaListRender>());
    _list->setDataProvider(xinFa->getJueList(components::listRender::recordOf<net::data::player::JueListData>(data)));
}

void XinFaWindow::createFromCache()
{
    UIWindow::createFromCache();
    const auto* centre = data::ManagerSupport::dataCenter();
    if (!centre) return;
    // Replaying the stored record through setData takes the same path as a delivery, so onList's
    // checks apply here too. With nothing stored, the current rows stay.
    const base::Value stored = centre->getDataByType(KEY);
    if (!stored.isNullish()) setData(KEY, stored);
}

void XinFaWindow::dispose()
{
    release(_bg);
    _bg.reset();
    release(_list);
    _list.reset();
    release(_title);
    _title.reset();
    const auto atlas = atlasLoadComplete() ? getAtlas(ATLAS) : nullptr;
    // Another instance may have put its own atlas in the slot since, and that one must survive
    // this dispose.
    if (atlas && common::ScreenAtlases::of("XinFaWindow") == atlas)
        common::ScreenAtlases::inst().set("XinFaWindow", nullptr);
    _data = nullptr;
    UIWindow::dispose();
}

} // namespace qz::ui::displays::xinfa
