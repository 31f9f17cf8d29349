/*
 * Draws one ranking row from its record and answers a tap by asking for that player's line-up.
 * applyData() first drops what the last record drew, then builds the parts in reading order,
 * because later parts take their place from the head and from the text line above them. The
 * members are only handles for this layout; clear() empties them before a redraw and on dispose.
 */
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::qiyu::leitai {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

TopPaiHangListRender::TopPaiHangListRender() = default;

TopPaiHangListRender::~TopPaiHangListRender() = default;

void TopPaiHangListRender::applyData()
{
    clear();
    const double u = Constants::uiScale();
    const std::int32_t sid = intOf(_data, "sid");

    addPlateAndButton("qz_ui_btn_team", "qz_ui_btn_team1");
    // Without a plate the row is laid out from x 0.
    const double bgX = _bg ? _bg->x() : 0;

    _cell = headCell(sid, textOf(_data, "faces"), intOf(_data, "poolid"));
    _cell->setX(bgX + 100 * u);
    _cell->setY(32 * u);
    addChild(_cell);

    _name = brownText(300 * u, 35 * u, zoneName(sid, textOf(_data, "name")), FontSize::NORMAL());
    _name->setX(_cell->x() + 90 * u);
    _name->setY(10 * u);
    addChild(_name);

    _hero = brownText(300 * u, 35 * u, "英雄:" + textOf(_data, "hero"), FontSize::NORMAL());
    _hero->setX(_cell->x() + 90 * u);
    _hero->setY(_name->y() + _name->height() + 5 * u);
    addChild(_hero);

    _level = levelLabel(100 * u, intOf(_data, "level"));
    _level->setX(_hero->x());
    _level->setY(_hero->y() + _hero->height() + 5 * u);
    addChild(_level);

    // A place without its picture (past the pictures there are) shows none.
    const std::int32_t place = intOf(_data, "rank");
    const AtlasPtr numbers = numberAtlas();
    // A place of 3 looks up "helpnum_3". When the lookup is skipped, _rank is still the null that
    // clear() left, so no old picture stays.
    if (place != 0 && numbers) _rank = qz::common::QZUtil::findImage("helpnum_" + std::to_string(place), numbers);
    if (_rank) {
        _rank->setTouchable(false);
        _rank->setScale(u);
        // The picture's right edge ends 20 scaled units inside the head's left edge, so the two
        // overlap a little.
        _rank->setX(_cell->x() - _rank->width() + 20 * u);
        _rank->setY((height() - _rank->height()) * 0.5);
        addChild(_rank);
    }

    flattenLater(100);
}

void TopPaiHangListRender::flattenHeads()
{
    if (_cell) _cell->flatten();
}

void TopPaiHangListRender::tapped()
{
    // Without a client the tap does nothing.
    if (const auto client = data::ManagerSupport::client("requestViewTeam"))
        client->modLeiTai()->requestViewTeam(intOf(_data, "sid"), intOf(_data, "pid"));
}

void TopPaiHangListRender::clear()
{
    _name = nullptr;
    _hero = nullptr;
    _level = nullptr;
    _cell = nullptr;
    _rank = nullptr;
    clearParts();
}

void TopPaiHangListRender::dispose()
{
    clear();
    RingRow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
