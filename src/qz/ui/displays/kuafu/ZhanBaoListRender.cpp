/*
 * Builds a battle report row out of the record in `_data`. applyData throws away the old parts,
 * then lays the new ones out from the background inwards, taking most positions from parts already
 * placed, so the order of the blocks matters. The static helpers turn the raw fields of a side
 * into a label, a face id and a winner. The watch button reads the report id from the same record
 * when it is tapped, and clear serves both a rebuild and the disposal.
 */
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/kuafu/ArenaHead.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::kuafu {

namespace {

using components::listRender::field;
using components::listRender::integer;
using components::listRender::number;
using components::listRender::rowText;
using components::listRender::toInt32;
using qz::common::Constants;
using qz::ui::fonts::FontSize;

constexpr double kHeight = 150; // design units, before the plate is there

// A side's field: the side is a plain object or the report's player record.
base::Value sideField(const base::Value& side, const char* name)
{
    return data::ManagerSupport::property(side, name);
}
// A missing field becomes an empty text, so a side without a level shows a blank label.
std::string sideText(const base::Value& side, const char* name)
{
    const base::Value value = sideField(side, name);
    return value.isNullish() ? "" : value.toString();
}

} // namespace

ZhanBaoListRender::ZhanBaoListRender() : RecordRow(false) {}

std::string ZhanBaoListRender::nameLabel(const base::Value& side, std::int32_t chars)
{
    return arenaName(sideField(side, "sid").toNumber(), sideText(side, "name"), chars);
}

// Cuts the text at the first comma: "12,7" gives "12" and then 12. Without a comma find returns
// npos, and substr takes the whole text.
std::int32_t ZhanBaoListRender::firstFace(const base::Value& faces)
{
    if (faces.isNullish()) return 0;
    const std::string text = faces.toString();
    return toInt32(base::Value(text.substr(0, text.find(','))).toNumber());
}

// Rank 0 would win a plain comparison, so it is corrected afterwards: (3, 8) is true, (0, 8)
// starts true and is turned to false, (8, 0) is turned to true. The second correction has the last
// word, so (0, 0) is true. Equal ranks other than 0 give false, the defender.
bool ZhanBaoListRender::challengerWon(double rank1, double rank2)
{
    bool challenger = rank1 < rank2;
    if (rank1 == 0) challenger = false;
    if (rank2 == 0) challenger = true;
    return challenger;
}

double ZhanBaoListRender::height() const
{
    return _bg ? _bg->height() : scaleY() * kHeight;
}

void ZhanBaoListRender::applyData()
{
    // The rest of the method appends children, so without this a second record would be drawn over
    // the first.
    clear();
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    const auto atlas = qz::ui::common::ScreenAtlases::of("PkPage");
    const base::Value challenger = _data.get("challenger");
    const base::Value defender = _data.get("defender");

    if ((_bg = components::cellPictures::fromAtlas(atlas, "qz_ui_list_pk_other", false))) {
        _bg->setScale(u);
        // The width is set after the scale, so the stretch to the stage replaces the horizontal
        // scale while the vertical one stays at u.
        _bg->setWidth(stageWidth - 20 * u);
        _bg->setX(std::floor((stageWidth - _bg->width()) / 2));
        addChild(_bg);
    }
    // Without the background picture the row keeps the same edges: on a stage of 960 with u = 1.5
    // the left edge is 15 and the right edge 945 either way.
    const double bgX = _bg ? _bg->x() : 10 * u;
    const double bgRight = bgX + (_bg ? _bg->width() : stageWidth - 20 * u);
    // Read once the background is there, since height() falls back to the design height without
    // it; the centred parts below depend on this value.
    const double rowHeight = height();

    _btn = components::listRender::pageButton(atlas, "btn_guanzhan_click", "btn_guanzhan_clicked");
    _btn->setX(bgRight - _btn->width() - 20 * u);
    _btn->setY((rowHeight - _btn->height()) / 2);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ZhanBaoListRender::onTrigger));
    addChild(_btn);

    const double nameSize = FontSize::NORMAL();
    _name1 = rowText({std::int32_t(150 * u), std::int32_t(35 * u), nameSize}, nameLabel(challenger, NAME_CHARS));
    _name1->setX(bgX + 35 * u);
    _name1->setY(10 * u);
    addChild(_name1);
    _name2 = rowText({std::int32_t(200 * u), std::int32_t(40 * u), nameSize}, nameLabel(defender, NAME_CHARS));
    _name2->setX(bgRight - 20 * u - _name2->width());
    _name2->setY(_name1->y());
    addChild(_name2);

    // Takes its width in design units and scales it inside, while rankText below expects a width
    // already multiplied by u. It reads _name1, which must therefore exist before the first call.
    const auto levelLabel = [&](double width, const base::Value& side) {
        auto label = base::make<components::QZIconLabel>(width * Constants::uiScale(), FontSize::NORMAL(), 0,
                                                         fonts::FontManager::labelFont()->name(), "left");
        label->setIcon("level");
        label->setText(sideText(side, "level"));
        label->setTouchable(false);
        label->setY(_name1->y());
        addChild(label);
        return label;
    };
    _level1 = levelLabel(100, challenger); // design units
    _level1->setX(_name1->x() + _name1->width());

    const auto rankText = [&](double width, const base::Value& rank) {
        auto text = rowText(
            {std::int32_t(width), std::int32_t(rowHeight), double(FontSize::H2()), "left", "center", 0xFFFFFF, true},
            rank.isNullish() ? "" : rank.toString());
        text->setFontName(fonts::FontManager::commonFont()->name());
        text->setY((rowHeight - text->height()) / 2);
        addChild(text);
        return text;
    };
    _rank1 = rankText(80 * u, _data.get("rank1"));
    _rank1->setX(_name1->x());

    // The pool id comes with the record; ZhanBaoView hands its own to getZhanBaoListData when it
    // fills the list.
    const std::int32_t pool = integer(_data, "poolid");
    const double headY = _name1->y() + _name1->height();
    _cell_1 = arenaHead(firstFace(sideField(challenger, "faces")), sideField(challenger, "sid").toNumber() == 0, pool);
    _cell_1->setX(_rank1->x() + _rank1->width());
    _cell_1->setY(headY);
    addChild(_cell_1);

    if ((_vsImg = components::cellPictures::fromAtlas(atlas, "vs", false))) {
        _vsImg->setScale(u);
        // A fixed step from the first head, whatever that head's width.
        _vsImg->setX(_cell_1->x() + 90 * u);
        _vsImg->setY((rowHeight - _vsImg->height()) / 2);
        addChild(_vsImg);
    }
    // Without the picture its place counts as zero wide. With the head at 200 and u = 1, a picture
    // 60 wide puts the second level at 360; no picture puts it at 300.
    const double vsRight = _vsImg ? _vsImg->x() + _vsImg->width() : _cell_1->x() + 90 * u;
    _level2 = levelLabel(200, defender);
    _level2->setX(vsRight + 10 * u);

    _cell_2 = arenaHead(firstFace(sideField(defender, "faces")), sideField(defender, "sid").toNumber() == 0, pool);
    _cell_2->setX(_level2->x());
    _cell_2->setY(headY);
    addChild(_cell_2);

    _rank2 = rankText(100 * u, _data.get("rank2"));
    _rank2->setX(_cell_2->x() + 80 * u);

    if ((_winImg = components::cellPictures::fromAtlas(atlas, "win", false))) {
        // Uses the heads' final positions, so both must be placed by now; the mark is added after
        // them and lies on top.
        const auto& winner = challengerWon(number(_data, "rank1"), number(_data, "rank2")) ? _cell_1 : _cell_2;
        _winImg->setScale(u);
        _winImg->setX(winner->x());
        _winImg->setY(winner->y());
        addChild(_winImg);
    }

    // Comes after the last addChild, so that the flattened row holds all its parts.
    flatten();
    for (const auto* cell : {&_cell_1, &_cell_2}) {
        // A head that is null or no Sprite fails the cast and is skipped.
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(cell->get())) sprite->flatten();
    }
}

void ZhanBaoListRender::onTrigger(engine::events::Event* event)
{
    // Clear sets _btn to null, so an event arriving after that is ignored.
    if (!event || !_btn || event->currentTarget() != _btn.get()) return;
    qz::ui::common::Loading::showLoading(10, "");
    if (const auto client = data::ManagerSupport::client("requestQueryWorldReport"))
        client->modArena()->requestQueryWorldReport(integer(_data, "reportId"));
}

// Gives up the row's own references first; removeChildren then takes out the whole child range, -1
// meaning up to the last, and disposes of it.
void ZhanBaoListRender::clear()
{
    for (auto* part : {&_vsImg, &_winImg, &_bg}) part->reset();
    for (auto* part : {&_name1, &_name2, &_rank1, &_rank2}) part->reset();
    _level1 = nullptr;
    _level2 = nullptr;
    _cell_1 = nullptr;
    _cell_2 = nullptr;
    _btn = nullptr;
    removeChildren(0, -1, true);
}

void ZhanBaoListRender::dispose()
{
    clear();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::kuafu
