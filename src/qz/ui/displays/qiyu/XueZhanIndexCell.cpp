/*
 * Builds one page from a single battle record and turns its two buttons into actions. The record
 * comes in through the constructor or takeRecord, and build lays the page out from it; several
 * parts are placed by the measured size of an earlier one, so the order of its steps matters.
 * onPkHandler reads _data again at the tap instead of relying on what was drawn. dispose undoes
 * build: it takes the listeners off, removes the parts kept as members and then hands over to
 * XueZhanView.
 */
#include "qz/ui/displays/qiyu/XueZhanIndexCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleOpenInfo;
using qz::common::Constants;
using qz::common::QZUtil;

// The predicted places shown as numbers.
constexpr std::int32_t kShownPlaces = 20;

} // namespace

XueZhanIndexCell::XueZhanIndexCell() : XueZhanIndexCell(nullptr, nullptr) {}

XueZhanIndexCell::XueZhanIndexCell(XueZhanAtlas parentAtlas, std::shared_ptr<BattleOpenInfo> data)
    : XueZhanView("XueZhanIndexCell", ATLAS, std::move(parentAtlas)), _data(std::move(data))
{
}

XueZhanIndexCell::~XueZhanIndexCell() = default;

void XueZhanIndexCell::takeRecord(const base::Value& record)
{
    _data = recordOrEmpty<BattleOpenInfo>(record);
}

void XueZhanIndexCell::build()
{
    // The default constructor leaves _data null, so an empty record is put in and the reads below
    // need no null check.
    if (!_data) _data = base::make<BattleOpenInfo>();
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = pageHeight();

    addCover(ownImage("index_bgskin"));

    const auto title = hostImage("text_renjiedazhan");
    title->setScale(u);
    title->setMy(55);
    centreX(*title);
    addChild(title);

    // enter counts the runs used: with 1 the line tells of 1 run done and 2 of the 3 left. The
    // field is as wide as the stage, so centring the text centres it on the page.
    _titleField =
        text(W, 80 * u,
             "已闯关 " + std::to_string(_data->enter) + " 场  剩 " + std::to_string(kRuns - _data->enter) + " 场机会",
             QZUtil::getFontDPI(9), 0xFFFFFF, true, "center");
    // Hangs from the title's bottom edge, so the title needs its scale and y first.
    _titleField->setY(title->y() + title->height() + 15 * u);
    addChild(_titleField);

    const auto panel = ownImage("text_bg");
    panel->setScale(2.1 * u);
    panel->setX(0);
    // Placed from the bottom of the page upwards. The scale is set before, because the height
    // enters the sum, and the description takes its y from here.
    panel->setY(H - panel->height() - 110 * u);
    addChild(panel);

    // Place 20 still shows as a number; 21 turns into the text.
    const std::string rank = _data->paihang <= kShownPlaces ? std::to_string(_data->paihang) : "20开外";
    _descField = text(W, QZUtil::numberDPITransPC(40),
                      "今日单场最多：闯关  " + std::to_string(_data->gates) + "  得勾玉  " +
                          std::to_string(_data->stars) + "\r进入排行榜有额外奖励.预测今日排名： " + rank,
                      fonts::FontSize::LITTLE_SMALL(), 0xEDE4D1, false);
    _descField->setX(0);
    _descField->setY(panel->y() + 25 * u);
    addChild(_descField);

    _rankBtn = common::QZCommonUI::getButton(_parentAtlas, "btn_rank_upskin", "btn_rank_downskin");
    _rankBtn->setX(W - _rankBtn->width() - 20 * u);
    _rankBtn->setY(H - _rankBtn->height() - 110 * u);
    // dispose has to name the same object and method to take this listener off again.
    _rankBtn->addEventListener(engine::events::Event::TRIGGERED,
                               Listener(this, &XueZhanIndexCell::showRankViewHandler));
    addChild(_rankBtn);

    _pkBtn = common::QZCommonUI::getButton(ownAtlas_, "text_juezhandaodi", "text_juezhandaodi2");
    centreX(*_pkBtn);
    // Measured from the top of the run line, not its bottom, so moving that line moves the button
    // too.
    _pkBtn->setY(_titleField->y() + 25 * u);
    _pkBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &XueZhanIndexCell::onPkHandler));
    addChild(_pkBtn);
}

void XueZhanIndexCell::showRankViewHandler(engine::events::Event*)
{
    if (auto* war = data::manager<data::XueZhanDataManager>()) war->showRankWindow();
}

void XueZhanIndexCell::onPkHandler(engine::events::Event*)
{
    // With 3 runs used the tap ends in the notice and nothing is sent; with 2 used the request
    // still goes out.
    if (_data && _data->enter >= kRuns) {
        game::handlers::GameHandle::getInstance().addSystemNotice("报告队长，挑战次数已用完");
        return;
    }
    if (auto* battle = busyBattle("requestShowGate")) battle->requestShowGate();
}

void XueZhanIndexCell::dispose()
{
    // Walks the addresses of the members, not copies, so that exchange empties the members
    // themselves. A second dispose then finds null and skips them.
    for (auto* part : {&_titleField, &_descField}) {
        if (*part) std::exchange(*part, nullptr)->removeFromParent(true);
    }
    if (_pkBtn) {
        _pkBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &XueZhanIndexCell::onPkHandler));
        std::exchange(_pkBtn, nullptr)->removeFromParent(true);
    }
    if (_rankBtn) {
        _rankBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      Listener(this, &XueZhanIndexCell::showRankViewHandler));
        std::exchange(_rankBtn, nullptr)->removeFromParent(true);
    }
    XueZhanView::dispose();
}

} // namespace qz::ui::displays::qiyu
