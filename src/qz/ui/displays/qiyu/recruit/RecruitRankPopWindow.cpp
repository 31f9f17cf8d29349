/*
 * Builds the ranking window once, in configUI, from the ranking held by the events manager. The
 * base class makes the title picture and the list; the player's own line and the OK button then
 * hang below it, each placed from the measured edge of the part above. That fixes the build order:
 * list, labels, texts, button. updateView fills the rows last.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitRankPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankListRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kOwnLine = 0x160700;
// The list reaches 20 u past the hub's height, and leaves the own line and OK in the window.
constexpr double kListExtra = 20;
constexpr double kFootReserve = 180;

} // namespace

RecruitRankPopWindow::RecruitRankPopWindow() : RecruitPopWindow(kListExtra, kFootReserve) {}

RecruitRankPopWindow::~RecruitRankPopWindow() = default;

void RecruitRankPopWindow::configUI()
{
    QZPopupExtraWindow::configUI();
    // _list is the mark that the window is built, so a repeated configUI adds no second set of
    // parts.
    if (_list) return;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    if (const auto* hub = data::manager<data::QiYuDataManager>()) _data = hub->recruitRankListData();
    if (_titleField) _titleField->setText(_data && _data->desc ? *_data->desc : std::string());
    buildTitleAndList("rank_title", components::QzList::RendererClass::of<RecruitRankListRender>());

    const double lineY = _list->y() + _list->height() + 20 * s;
    _myrank = QZUtil::getImage("cur_rank", _recruitAtlas, false);
    _myrank->setScale(s);
    _myrank->setX(50 * s);
    _myrank->setY(lineY);
    addChild(_myrank);
    _myscore = QZUtil::getImage("cur_score", _recruitAtlas, false);
    _myscore->setScale(s);
    // The label ends 150 units before the stage's right edge. The score text starts there and is
    // 120 units wide, which leaves a margin of 30.
    _myscore->setX(w - 150 * s - _myscore->width());
    _myscore->setY(lineY);
    addChild(_myscore);

    // Puts a text directly right of its label and level with its top, so the label must already be
    // scaled and placed.
    const auto ownText = [&](const std::string& text, const engine::display::Image& label) {
        auto field = base::make<engine::text::TextField>(std::int32_t(120 * s), std::int32_t(50 * s), text, "Verdana",
                                                         fonts::FontSize::NORMAL(), kOwnLine, false);
        field->setHAlign("left");
        field->setVAlign("top");
        field->setX(label.x() + label.width());
        field->setY(label.y());
        addChild(field);
        return field;
    };
    myrank = ownText(std::to_string(_data ? _data->myrank : 0), *_myrank);
    // The divisor is a double to keep the fraction: an amount of 45 gives 1.5, where whole-number
    // division would give 1.
    myscore = ownText(base::Value((_data ? _data->myconsume : 0) / 30.0).toString(), *_myscore);

    _okBtn = base::make<components::QZButton>();
    _okBtn->setDefaultSkin(QZUtil::getImage("ok", _recruitAtlas, false));
    _okBtn->setDownSkin(QZUtil::getImage("ok", _recruitAtlas, false));
    // The button takes its size from its skin here; the centring below reads that width.
    _okBtn->validate();
    _okBtn->setX(std::floor(std::floor(w - _okBtn->width()) / 2));
    _okBtn->setY(myrank->y() + myrank->height() + 10 * s);
    addChild(_okBtn);
    _okBtn->addEventListener("touch", Listener(this, &RecruitRankPopWindow::onCloseHandler));

    updateView();
}

// Asks the manager for the rows, passing the ranking, the atlas and the picture pool's id. Without
// a manager the list keeps its place but gets no rows.
void RecruitRankPopWindow::updateView()
{
    if (!_list) return;
    placeList();
    auto* hub = data::manager<data::QiYuDataManager>();
    if (!hub) return;
    _list->setDataProvider(hub->getConsumeRankList(base::Value(_data), base::Value(_atlas), _poolid));
}

// Serves OK as well as the frame's own closing. A touch listener hears every phase, so only a
// touch that ends on OK closes here; anything else goes to the base handler.
void RecruitRankPopWindow::onCloseHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (touches && _okBtn && touches->getTouch(_okBtn.get(), engine::events::TouchPhase::ENDED)) {
        closeWindow();
        return;
    }
    QZPopupExtraWindow::onCloseHandler(event);
}

void RecruitRankPopWindow::dispose()
{
    RecruitPopWindow::dispose();
    _atlas = nullptr;
    // The null checks cover a window disposed before configUI made the texts.
    if (myrank) myrank->dispose();
    if (myscore) myscore->dispose();
    myrank = nullptr;
    myscore = nullptr;
}

} // namespace qz::ui::displays::qiyu::recruit
