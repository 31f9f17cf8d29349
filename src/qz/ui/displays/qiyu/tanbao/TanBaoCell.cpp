/*
 * Draws the treasure hunt's hub page and sends its two queries after a delay. Drawing needs both
 * the atlas and the hub's call to createUIWidthData, which may come in either order: initUI and
 * createUIWidthData each try, and drawUI builds only once. setData then writes the count into the
 * text drawn there. The open query is tied to timers_ and ends with the cell, while the board
 * query is tied to nothing and outlives it.
 */
#include "qz/ui/displays/qiyu/tanbao/TanBaoCell.h"

#include "base/Object.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/DieProcessor.h"
#include "qz/net/data/huodong/DieRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::qiyu::tanbao {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;

// Page height passed to frameWhenAlone, for a cell that is not a page of the hub's list.
constexpr double kAloneHeight = 860;

} // namespace

TanBaoCell::TanBaoCell() : HubCell(false), timers_(base::make<base::Object>()) {}

TanBaoCell::~TanBaoCell() = default;

void TanBaoCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    frameWhenAlone(kAloneHeight);
}

void TanBaoCell::initUI()
{
    HubCell::initUI();
    // If the page has not been asked for yet, createUIWidthData does the drawing later.
    if (_isCreate) drawUI();
}

void TanBaoCell::createUIWidthData()
{
    // The flag is set even when the atlas is still loading; that is how initUI knows it has to
    // draw.
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) drawUI();
}

void TanBaoCell::drawUI()
{
    if (_bgImg) return; // the display stands
    const double W = Constants::StageWidth;
    const double P = hubPageHeight();
    const double u = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);

    _bgImg = QZUtil::getImage("tanbao_first_bg", atlas, false);
    // The larger ratio makes the picture cover the whole page, cutting off what sticks out. A
    // 640x960 picture on a 640x1136 page is scaled by 1.183 to about 757 wide, and the centring
    // below puts it at x = -59. The size check avoids dividing by zero for an empty picture.
    if (_bgImg->width() > 0 && _bgImg->height() > 0)
        _bgImg->setScale(std::max(W / _bgImg->width(), P / _bgImg->height()));
    _bgImg->setX(std::int32_t(W - _bgImg->width()) >> 1);
    _bgImg->setY(std::int32_t(P - _bgImg->height()) >> 1);
    addChild(_bgImg);

    _titleImg = QZUtil::getImage("tanbao_title", atlas, false);
    _titleImg->setScale(u);
    _titleImg->setX(std::int32_t(W - _titleImg->width()) >> 1);
    _titleImg->setY(50 * u);
    addChild(_titleImg);

    _tanbaoBtn = base::make<components::QZButton>();
    _tanbaoBtn->setDefaultSkin(QZUtil::getImage("btn_tanbao_click", atlas, false));
    _tanbaoBtn->setDownSkin(QZUtil::getImage("btn_tanbao_clicked", atlas, false));
    // Gives the button its size, which the centring and the bottom alignment below read.
    _tanbaoBtn->validate();
    _tanbaoBtn->setX(std::int32_t(W - _tanbaoBtn->width()) >> 1);
    _tanbaoBtn->setY(P - _tanbaoBtn->height());
    _tanbaoBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &TanBaoCell::onTouchHandler));
    addChild(_tanbaoBtn);

    _shaizi = QZUtil::getImage("shaizi", atlas, false);
    _shaizi->setScale(u);
    _shaizi->setX(10 * u);
    _shaizi->setY(P - 10 * u - _shaizi->height());
    addChild(_shaizi);

    // The box is as tall as the dice picture, so vertical centring lines the text up with it.
    // Until a count arrives, only the unit is shown.
    _shaiziTf = base::make<engine::text::TextField>(std::int32_t(150 * u), std::int32_t(_shaizi->height()), "个",
                                                    "Verdana", fonts::FontSize::NORMAL(), 0xFFFFFE, false);
    _shaiziTf->setHAlign("left");
    _shaiziTf->setVAlign("center");
    _shaiziTf->setTouchable(false);
    _shaiziTf->setX(_shaizi->x() + _shaizi->width());
    _shaiziTf->setY(_shaizi->y());
    addChild(_shaiziTf);
}

void TanBaoCell::setData(std::string_view key, const base::Value& data)
{
    if (key != "tanBaoOpen") return;
    const auto open = components::listRender::recordOf<net::data::huodong::DieOpenRes>(data);
    // A record that does not read as a DieOpenRes leaves the old text standing.
    if (open && _shaiziTf) _shaiziTf->setText(std::to_string(open->free) + "个");
}

void TanBaoCell::requestOpen()
{
    // The callback captures this, so it is bound to timers_: once dispose has reset that object,
    // the callback no longer runs on a cell that is gone.
    if (timers_) platform::setTimeout(base::Callback<void()>(timers_.get(), [this] { requetOpen(); }), OPEN_DELAY_MS);
}

void TanBaoCell::requetOpen()
{
    if (auto* client = data::ManagerSupport::client("requestOpen")) client->ModDie()->requestOpen();
}

// Sends at once the same query that the button sends after its delay.
void TanBaoCell::requetTb()
{
    if (auto* client = data::ManagerSupport::client("requestQuery")) client->ModDie()->requestQuery();
}

void TanBaoCell::onTouchHandler(engine::events::Event* /*event*/)
{
    // The busy indicator goes up before the page switch and so covers the wait until the query is
    // sent and answered.
    common::Loading::showLoading(10, "");
    data::ManagerSupport::swapPage("0501");
    // Not bound to the cell: the hub and its cells go with the switch, and the board needs the reply.
    platform::setTimeout(base::Callback<void()>([] {
                             // Captures nothing, as the cell may be destroyed by the time this
                             // runs; the client is looked up afresh.
                             if (auto* client = data::ManagerSupport::client("requestQuery"))
                                 client->ModDie()->requestQuery();
                         }),
                         OPEN_DELAY_MS);
}

void TanBaoCell::removeDisExceptData()
{
    // The listener is taken off while the button still exists, with the same object and method it
    // was added with.
    if (_tanbaoBtn)
        _tanbaoBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &TanBaoCell::onTouchHandler));
    release(_bgImg);
    release(_titleImg);
    release(_tanbaoBtn);
    release(_shaizi);
    release(_shaiziTf);
    HubCell::removeDisExceptData();
}

void TanBaoCell::dispose()
{
    timers_.reset(); // the open query due later ends here
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::tanbao
