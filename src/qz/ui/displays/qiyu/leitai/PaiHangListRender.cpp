/*
 * Draws one fight as a row and sends the request for its replay. Each new record clears the row
 * and rebuilds it from left to right, every part placed from the measured position of an earlier
 * one, so the order of creation matters. The base supplies the plate, the button, the heads and
 * the delayed flatten; a tap on the button comes back through tapped. The members only point at
 * parts that are also children of the row, so they are let go before the children are disposed.
 */
#include "qz/ui/displays/qiyu/leitai/PaiHangListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

} // namespace

// The zero tests come after the comparison because they override it. Ranks 3 and 8 give the
// challenger, and equal ranks such as 4 and 4 the defender. For 0 and 5 the comparison says
// challenger, but the zero rank1 turns it to the defender; 0 and 0 ends with the challenger, as
// the rank2 test runs last.
PaiHangListRender::Side PaiHangListRender::winner(std::int32_t rank1, std::int32_t rank2)
{
    Side side = rank1 < rank2 ? Side::Challenger : Side::Defender;
    if (rank1 == 0) side = Side::Defender;
    if (rank2 == 0) side = Side::Challenger;
    return side;
}

PaiHangListRender::PaiHangListRender() = default;

PaiHangListRender::~PaiHangListRender() = default;

void PaiHangListRender::applyData()
{
    clear();
    const double u = Constants::uiScale();
    const base::Value challenger = _data.get("challenger");
    const base::Value defender = _data.get("defender");
    const std::int32_t pool = intOf(_data, "poolid");
    const AtlasPtr atlas = pageAtlas();

    // Comes before any measuring: the plate it makes decides bgX, bgWidth and height(). Without
    // the page atlas there is no plate, so the x and width are 0 and the height is the row's
    // fallback.
    addPlateAndButton("btn_guanzhan_click", "btn_guanzhan_clicked");
    const double bgX = _bg ? _bg->x() : 0;
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = height();

    _name1 =
        brownText(150 * u, 35 * u, zoneName(intOf(challenger, "sid"), textOf(challenger, "name")), FontSize::NORMAL());
    _name1->setX(bgX + 35 * u);
    _name1->setY(10 * u);
    addChild(_name1);

    _level1 = levelLabel(100 * u, intOf(challenger, "level"));
    _level1->setX(_name1->x() + _name1->width());
    _level1->setY(_name1->y());
    addChild(_level1);

    // Both ranks share this; the field is as tall as the row, and the caller sets only its x.
    const auto rankText = [&](double width, std::int32_t rank) {
        auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(bgHeight),
                                                         std::to_string(rank), fonts::FontManager::commonFont()->name(),
                                                         FontSize::H2(), 0xFFFFFF, true);
        field->setHAlign("left");
        field->setTouchable(false);
        field->setY((bgHeight - field->height()) * 0.5);
        return field;
    };
    _rank1 = rankText(80 * u, intOf(_data, "rank1"));
    _rank1->setX(_name1->x());
    addChild(_rank1);

    _cell_1 = headCell(intOf(challenger, "sid"), textOf(challenger, "faces"), pool);
    _cell_1->setX(_rank1->x() + _rank1->width());
    _cell_1->setY(_name1->y() + _name1->height());
    addChild(_cell_1);

    if (atlas) {
        _vsImg = qz::common::QZUtil::getImage("vs", atlas, false);
        _vsImg->setScale(u);
        _vsImg->setX(_cell_1->x() + 90 * u);
        _vsImg->setY(std::floor(std::floor(bgHeight - _vsImg->height()) / 2));
        addChild(_vsImg);
    }

    _level2 = levelLabel(200 * u, intOf(defender, "level"));
    // Placed after the "vs" picture, or, when there is no atlas to draw it from, after the spot
    // where it would have started, 90 units right of the challenger's head.
    _level2->setX((_vsImg ? _vsImg->x() + _vsImg->width() : _cell_1->x() + 90 * u) + 10 * u);
    _level2->setY(_level1->y());
    addChild(_level2);

    _name2 = brownText(200 * u, 40 * u, zoneName(intOf(defender, "sid"), textOf(defender, "name")), FontSize::NORMAL());
    // Set from the plate's right edge: with the plate at 20 and 590 wide, a name 200 wide and a
    // scale of 1, x is 20 + 590 - 200 - 20 = 390.
    _name2->setX(bgX + bgWidth - _name2->width() - 20 * u);
    _name2->setY(_name1->y());
    addChild(_name2);

    _cell_2 = headCell(intOf(defender, "sid"), textOf(defender, "faces"), pool);
    _cell_2->setX(_level2->x());
    _cell_2->setY(_cell_1->y());
    addChild(_cell_2);

    _rank2 = rankText(100 * u, intOf(_data, "rank2"));
    _rank2->setX(_cell_2->x() + 80 * u);
    addChild(_rank2);

    if (atlas) {
        _winImg = qz::common::QZUtil::getImage("win", atlas, false);
        _winImg->setScale(u);
        // Uses the heads' final positions, so both cells must be placed by now; being added last,
        // the mark lies over the head.
        const auto& mark = winner(intOf(_data, "rank1"), intOf(_data, "rank2")) == Side::Challenger ? _cell_1 : _cell_2;
        _winImg->setX(mark->x());
        _winImg->setY(mark->y());
        addChild(_winImg);
    }

    flattenLater(100);
}

void PaiHangListRender::flattenHeads()
{
    if (_cell_1) _cell_1->flatten();
    if (_cell_2) _cell_2->flatten();
}

void PaiHangListRender::tapped()
{
    // The id goes as the decimal text of the number it was sent as.
    const std::string reportId = data::ManagerSupport::property(_data, "reportId").toString();
    // Without a client nothing is sent, yet the report window still closes.
    if (const auto client = data::ManagerSupport::client("requestWatchWarReplay"))
        client->modLeiTai()->requestWatchWarReplay(reportId);
    // Kept as the last step, since closing the window disposes the list that holds this row.
    if (auto* ring = data::manager<LeitaiManager>()) data::Screens::close(ring->paihangWin());
}

void PaiHangListRender::clear()
{
    _name1 = nullptr;
    _name2 = nullptr;
    _level1 = nullptr;
    _level2 = nullptr;
    _cell_1 = nullptr;
    _cell_2 = nullptr;
    _rank1 = nullptr;
    _rank2 = nullptr;
    _vsImg = nullptr;
    _winImg = nullptr;
    clearParts();
}

// The base clears the parts a second time, by then with no button and no children left.
void PaiHangListRender::dispose()
{
    clear();
    RingRow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
