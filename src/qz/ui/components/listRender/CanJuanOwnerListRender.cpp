/*
 * Builds one of two layouts from the current record, an owner's row or a lone centred button, and
 * answers taps on whichever button is there. applyData empties the row through clear, makes the
 * children again and ends with flatten, so nothing carries over from the record before.
 * isButtonRow picks the layout, and onTouch asks it again, so drawing and tap handling follow the
 * same test. On a button row _btn is the one part set; the other fields stay null.
 */
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowRequests.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <string>
#include <vector>

namespace qz::ui::components::listRender {

using qz::common::Constants;
using qz::ui::fonts::FontSize;

namespace {

PageAtlas pageAtlas()
{
    return qz::ui::common::ScreenAtlases::of("CanjuanOwnerListView");
}

// The first three ids of a comma-separated list.
std::vector<std::int32_t> firstThree(const std::string& list)
{
    // An empty string gives no ids, but an empty item inside the list still makes an entry: "7,,9"
    // yields three.
    std::vector<std::int32_t> ids;
    std::size_t from = 0;
    while (ids.size() < 3 && from <= list.size() && !list.empty()) {
        // After the last comma find returns npos, which min turns into the list's length; from
        // then becomes length + 1 and ends the loop. For "5,6" at is 1, then 3, while from goes 0,
        // 2, 4.
        const std::size_t at = std::min(list.find(',', from), list.size());
        ids.push_back(toInt32(base::Value(list.substr(from, at - from)).toNumber()));
        from = at + 1;
    }
    return ids;
}

} // namespace

CanJuanOwnerListRender::CanJuanOwnerListRender() : QzListRender(false) {}

std::int32_t CanJuanOwnerListRender::fragmentNumber(double canjuanId)
{
    // Non-finite ids have no digits to pick from, so they share the answer for 0.
    if (canjuanId == 0 || !std::isfinite(canjuanId)) return 1;
    // Flooring the quotient drops the lower five digits and the remainder keeps the next one:
    // 1234567 gives 12, then 2. An id from 1 to 99999 gives 0, not 1.
    return toInt32(std::fmod(std::floor(canjuanId / 100000), 10));
}

double CanJuanOwnerListRender::width() const
{
    // A button row has no plate and is therefore as wide as its button; the stage's width serves
    // until a record has been applied.
    if (_bg) return _bg->width();
    if (_btn) return _btn->width();
    return Constants::StageWidth;
}

double CanJuanOwnerListRender::height() const
{
    return 178 * Constants::uiScale();
}

bool CanJuanOwnerListRender::isButtonRow() const
{
    // The key's presence decides, not its value.
    return _data.isObject() && _data.has("isBtn");
}

void CanJuanOwnerListRender::applyData()
{
    const base::Value& r = _data;
    const double u = Constants::uiScale();
    // Must come before either layout is built, since both use _btn and the same child list.
    clear();
    const auto atlas = pageAtlas();
    const Listener tap(this, &CanJuanOwnerListRender::touchEventHandle);

    if (isButtonRow()) {
        _btn = pageButton(atlas, "btn_change", "");
        if (auto text = cellPictures::fromAtlas(atlas, "btn_change_text", false)) _btn->setIcon(text);
        _btn->addEventListener(engine::events::TouchEvent::TOUCH, tap);
        // The cast drops any fraction before the shift halves, so the button lands on a whole
        // pixel: a stage of 640 and a button of 201 give 439, then 219.
        _btn->setX(std::int32_t(Constants::StageWidth - _btn->width()) >> 1);
        _btn->setY(0);
        addChild(_btn);
        flatten();
        return;
    }

    if ((_bg = cellPictures::fromAtlas(atlas, "list_bg", false))) {
        _bg->setScale(u);
        // Set after the scale, so the plate ends at the stage's full width whatever the scale made
        // of it.
        _bg->setWidth(Constants::StageWidth);
        addChild(_bg);
    }
    const TextStyle style{
        std::int32_t(300 * u), std::int32_t(40 * u), double(FontSize::NORMAL()), "left", "top", 0, true};
    _nameTxt = rowText(style, field(r, "name"));
    _nameTxt->setMx(20);
    _nameTxt->setMy(20);
    addChild(_nameTxt);

    _canjuanIdTxt = rowText(style, "残卷:" + std::to_string(fragmentNumber(number(r, "canjuan_id"))));
    _canjuanIdTxt->setMx(240);
    _canjuanIdTxt->setMy(10);
    addChild(_canjuanIdTxt);

    _levelTxt = base::make<QZIconLabel>(150 * u, 6, 0x000000, "Verdana", "left");
    _levelTxt->setIcon("level");
    _levelTxt->setText(field(r, "level"));
    _levelTxt->setMx(20);
    _levelTxt->setMy(70);
    addChild(_levelTxt);

    _btn = pageButton(atlas, "btn_meger", "btn_meger_down");
    if (auto text = cellPictures::fromAtlas(atlas, "btn_merger_text", false)) _btn->setIcon(text);
    _btn->addEventListener(engine::events::TouchEvent::TOUCH, tap);
    _btn->setX(Constants::StageWidth - _btn->width() - 20 * u);
    // Uses the plate's height, so the plate has to exist by now: 178 and 60 give 118, then 59.
    _btn->setY(std::int32_t((_bg ? _bg->height() : 0) - _btn->height()) >> 1);
    addChild(_btn);

    const bool portraits = number(r, "sid") == 0;
    const std::int32_t pool = integer(r, "poolid");
    const auto ids = firstThree(field(r, "faces"));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::shared_ptr<QZCell> head;
        if (portraits) {
            head = base::make<FaceCell>(ids[i], pool);
        } else {
            head = base::make<RoleHeadCell>(ids[i] - 42000000, pool, false);
        }
        // The heads stand at 130, 245 and 360, the last being the third id that firstThree can
        // return.
        head->setMx(130 + 115 * double(i));
        head->setMy(45);
        addChild(head);
    }
    flatten();
}

void CanJuanOwnerListRender::onTouch(engine::events::TouchEvent*)
{
    auto* data = dataCenter();
    if (!data) return;
    // Tested before the player's `yuanqi`, so asking for other owners works with none left.
    if (isButtonRow()) {
        if (data->canjuanData) data->canjuanData->requestCanjuanOwnerQueryBySkillID(data->canjuanData->selectSkillId());
        return;
    }
    // A missing player record counts as having none left, and the return keeps the robbery from
    // being sent.
    if (!data->player || data->player->yuanqi < 1) {
        requestQueryBuyYiZhi();
        qz::ui::common::Loading::showLoading(10, "");
        return;
    }
    // The owner robbed is the opponent the fight's result names.
    data->curSelectPlayerNameCanquan = field(_data, "name");
    if (data->canjuanData)
        data->canjuanData->requestCanjuanRobbery(integer(_data, "sid"), integer(_data, "pid"),
                                                 integer(_data, "canjuanId"));
}

// Resets the fields before the children are disposed, so the accessors never hand out a disposed
// part. A new part kept in a field needs its reset here too.
void CanJuanOwnerListRender::clear()
{
    _bg = nullptr;
    _nameTxt = nullptr;
    _levelTxt = nullptr;
    _btn = nullptr;
    _canjuanIdTxt = nullptr;
    removeChildren(0, -1, true);
}

void CanJuanOwnerListRender::dispose()
{
    clear();
    QzListRender::dispose();
}

} // namespace qz::ui::components::listRender
