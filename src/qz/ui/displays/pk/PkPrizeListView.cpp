/*
 * Shows the player's arena score, a countdown to the next prize refresh and the scrolling prize
 * rows. All of it hangs on one score record that enters through setData: from the data centre when
 * one is stored, otherwise as the answer to a request sent at the end of initUI. setData starts
 * the countdown and rebuilds the rows; the refresh button asks for a new score, which comes back
 * the same way. The timer and the texture pool both call back into this object, so dispose has to
 * end both.
 */
#include "qz/ui/displays/pk/PkPrizeListView.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/PropertyProxy.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/pk/PrizeElementRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::pk {

namespace {

using engine::events::EventDispatcher;
using net::data::arena::ArenaScore;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::TimerManager;
using qz::common::image::ResTexturePool;

data::PkDataManager* handle()
{
    return data::manager<data::PkDataManager>();
}

std::shared_ptr<engine::text::TextField> whiteText(double width, double height, double size)
{
    // Sizes are cut to whole pixels, so 110 at scale 0.75 becomes 82, and never fall below 1
    // however small the scale is.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "", "Verdana", size, 0xFFFFFF, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

} // namespace

PkPrizeListView::PkPrizeListView()
{
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &PkPrizeListView::imgFlatten));
}

PkPrizeListView::~PkPrizeListView() = default;

std::string PkPrizeListView::scoreText(const ArenaScore& score)
{
    std::string text = "竞技积分：" + std::to_string(score.score);
    // The second line appears only while the cross-server arena is open: scores 120 and 45 then
    // give "竞技积分：120" with "跨服积分：45" below it.
    if (data::PkDataManager::canOpenKuaFuPk()) text += "\n跨服积分：" + std::to_string(score.kuafuScore);
    return text;
}

void PkPrizeListView::initialize()
{
    PkTabView::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    // The indicator stays up until setData hides it, which initUI brings about at once when a
    // score is stored.
    common::Loading::showLoading(10, "");
}

void PkPrizeListView::initUI()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // Kept both as the raw value, to pass to setData below, and as a record, to fill the score
    // text while the header is built.
    const base::Value stored = centre ? centre->getDataByType("ArenaScore") : base::Value();
    const auto storedScore = components::listRender::recordOf<ArenaScore>(stored);
    const double s = Constants::uiScale();
    _atlas = getAtlas(ATLAS);

    if ((_titleBg = QZUtil::getImage("title", _atlas))) {
        _titleBg->setScale(s);
        _titleBg->setMy(10);
        _titleBg->setWidth(Constants::StageWidth);
        _titleBg->setTouchable(false);
        addChild(_titleBg);
    }
    // Without the title picture the header is laid out from fixed measures, so the texts and the
    // button still get a place. With scale and ratio both 1 it starts at 10 and is 140 high, which
    // puts the countdown at 10 + 140 - 60 = 90.
    const double headerMx = _titleBg ? _titleBg->mx() : 0;
    const double headerMy = 10;
    const double headerY = _titleBg ? _titleBg->y() : 10 * Constants::RationScreenHeight;
    const double headerHeight = _titleBg ? _titleBg->height() : 140 * s;
    const double headerRight = _titleBg ? _titleBg->x() + _titleBg->width() : Constants::StageWidth;

    _nowScore = whiteText(400 * s, 110 * s, QZUtil::getFontDPI(7));
    _nowScore->setMx(headerMx + 37);
    _nowScore->setMy(headerMy + 15);
    if (storedScore) _nowScore->setText(scoreText(*storedScore));
    addChild(_nowScore);

    _nextTime = whiteText(400 * s, 50 * s, fonts::FontSize::NORMAL());
    _nextTime->setX(_nowScore->x());
    _nextTime->setY(headerY + headerHeight - 60 * s);
    addChild(_nextTime);

    _btn = common::QZCommonUI::getButton(_atlas, "btn_refresh", "btn_refresh1");
    // Centred in the header, then nudged down: a button 60 high in a header of 140 starts 40 below
    // its top, plus the converted 5.
    _btn->setY(headerY + (headerHeight - _btn->height()) / 2 + QZUtil::numberDPITrans(5));
    _btn->setX(headerRight - QZUtil::numberDPITrans(35) - _btn->width());
    _btn->addEventListener(engine::events::TouchEvent::TOUCH,
                           EventDispatcher::Listener(this, &PkPrizeListView::touchEventHandle));
    addChild(_btn);

    // Comes last because setData writes into the score text and places the rows under the header,
    // both made above.
    if (storedScore) {
        setData("ArenaScore", stored);
    } else if (auto* pk = handle()) {
        pk->requestOpenPrize();
    }
}

// The key is not looked at: the page sends only "ArenaScore" here, and a value that is no score
// record changes nothing but the busy indicator.
void PkPrizeListView::setData(std::string_view, const base::Value& data)
{
    if (auto score = components::listRender::recordOf<ArenaScore>(data)) {
        // Must be read before the next line moves the record out of score and leaves it null.
        _seconds = score->remain;
        _data = std::move(score);
        if (_seconds > 0)
            TimerManager::getInstance().add(TimerManager::Function(this, &PkPrizeListView::run), false, 10);
        // Off the stage the record is kept and the countdown still starts, but the text and the
        // rows are not redrawn.
        if (inStage() && _nowScore) {
            _nowScore->setText(scoreText(*_data));
            createPrizeList();
        }
    }
    common::Loading::hideLoading();
}

// Works the time left out from the clock on each call instead of counting down, so late or skipped
// calls cause no drift. With 3600 seconds to go, a start at 5000 ms and a clock at 95000 ms, 90
// seconds have passed and 3510 are shown.
void PkPrizeListView::run()
{
    const auto* pk = handle();
    const std::int32_t from = pk ? pk->arenTime : 0;
    const std::int32_t elapsed = (platform::getTimer() - from) / 1000;
    const std::int32_t left = std::max(0, _seconds - elapsed);
    if (_nextTime) _nextTime->setText("奖励下次刷新时间：" + QZUtil::getFormatTime(left));
    // Checked after the text is written, so the last call leaves the zero time on screen before
    // the timer stops.
    if (elapsed >= _seconds) stopTimer();
}

void PkPrizeListView::stopTimer()
{
    // The entry is found by object and method, so this new Function must name the same pair that
    // setData added.
    TimerManager::getInstance().remove(TimerManager::Function(this, &PkPrizeListView::run));
}

bool PkPrizeListView::counting() const
{
    // The cast is needed only because Function binds a non-const object; run is not called here.
    return TimerManager::getInstance().isExist(
               TimerManager::Function(const_cast<PkPrizeListView*>(this), &PkPrizeListView::run)) != nullptr;
}

void PkPrizeListView::createPrizeList()
{
    // The rows are rebuilt from nothing for each score, so the old container goes first, and the
    // scroll position with it.
    if (_layerScrollContainer) _layerScrollContainer->removeFromParent(true);
    const double s = Constants::uiScale();
    const double headerBottom = _titleBg ? _titleBg->y() + _titleBg->height() : 0;
    _layerScrollContainer = base::make<common::layerScrollController::LayerScrollContainer>();
    _layerScrollContainer->setY(headerBottom + 10 * s);
    _layerScrollContainer->setWidth(Constants::StageWidth);
    _layerScrollContainer->setHeight(std::max(0.0, Constants::MainBoardHeight - _layerScrollContainer->y() - 15 * s -
                                                       220 * Constants::RationScreenHeight));
    _layerScrollContainer->scrollerProperties()->set("horizontalScrollPolicy", "off");

    auto* pk = handle();
    // Without the manager or a score the list is empty, and the container is added with no rows.
    const base::Value entries = pk && _data ? pk->getPrizeListData(base::Value(_data)) : base::Value::array();
    const base::Value score = _data ? base::Value(_data) : base::Value();
    for (std::size_t i = 0; i < entries.length(); ++i) {
        auto row = PrizeElementRender::create(entries.at(i), _atlas, _poolid);
        // Each row is placed from its own height times its index, which fits only while all rows
        // are equally high: with height 100 and a gap of 5, row 2 starts at 210.
        row->setY((row->renderHeight() + QZUtil::numberDPITransPC(5)) * double(i));
        _layerScrollContainer->addElement(row);
        if (_data) row->setScore(score);
    }
    addChild(_layerScrollContainer);
}

void PkPrizeListView::touchEventHandle(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts only when the touch ends on the button, so pressing and moving send nothing.
    if (!touches || !_btn || !touches->getTouch(_btn.get(), engine::events::TouchPhase::ENDED)) return;
    event->stopPropagation();
    components::listRender::requestUpdateScore();
    common::Loading::showLoading(10, "");
}

void PkPrizeListView::imgFlatten()
{
    // There is no container until the first score has been drawn, and the pool may report before
    // that.
    if (_layerScrollContainer) _layerScrollContainer->flattenAllLayers();
}

void PkPrizeListView::dispose()
{
    if (_layerScrollContainer) _layerScrollContainer->removeFromParent(true);
    _layerScrollContainer = nullptr;
    // Loops over the addresses of the members, so reset clears the fields themselves and not
    // copies of the pointers.
    for (auto* field : {&_nowScore, &_nextTime}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    if (_titleBg) _titleBg->removeFromParent(true);
    _titleBg = nullptr;
    if (_btn) _btn->removeFromParent(true);
    _btn = nullptr;
    // The timer entry points at this object, so it has to go before the view does; otherwise run
    // would be called on a destroyed view.
    stopTimer();
    // Released only after the rows that use its pictures have been removed above.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    _poolid = 0;
    _data = nullptr;
    PkTabView::dispose();
}

} // namespace qz::ui::displays::pk
