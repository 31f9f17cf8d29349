/*
 * Extends the base skill panel with a row or grid of fragment cells and turns its comprehend
 * button into a merge button. The fragment entry arrives through the constructor or construct and
 * stays in _data, which the later steps read. configUI lets the base lay out the panel first, then
 * compares heldKinds with the entry's canjuanType to set the button, and places one cell per kind
 * from cellData. A tap on the enabled button runs onHeChengHandler, which closes the panel and
 * passes the skill id to the fragment manager.
 */
#include "qz/ui/displays/skill/SkillInfoPanel2.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::displays::skill {

namespace {

using components::listRender::integer;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::QZUtil;

// A field of a fragment, a plain object or a record (the fragment pages hand their bag's records).
base::Value fragmentField(const base::Value& fragment, std::string_view name)
{
    return data::ManagerSupport::property(fragment, name);
}

// Whether a fragment of the entry's list is the fragment `id` (its id read as a number).
bool isFragment(const base::Value& fragment, std::int32_t id)
{
    const base::Value own = fragmentField(fragment, "id");
    // An entry without an id matches nothing, whatever id is sought.
    return !own.isNullish() && own.toNumber() == id;
}

} // namespace

SkillInfoPanel2::SkillInfoPanel2(SkillPtr skill, std::int32_t index, std::string title, base::Value data)
    : SkillInfoPanel(std::move(skill), index, std::move(title), nullptr, true, true), _data(std::move(data))
{
    _showTaBen = false;
}

void SkillInfoPanel2::construct(const base::Value& args)
{
    // The base receives the same fixed last three arguments as in the constructor, so both ways of
    // making the panel agree; args.at(3) is the entry and is kept here, not passed on.
    SkillInfoPanel::construct(base::Value::array({args.at(0), args.at(1), args.at(2), nullptr, true, true}));
    _data = args.at(3);
    _showTaBen = false;
}

void SkillInfoPanel2::initialize()
{
    addAtlas("ui_icon_canjuan_2");
    SkillInfoPanel::initialize();
}

// Counts list entries, not distinct ids, so two entries with the same id and positive counts add
// two. An entry that is not an object gives 0.
std::int32_t SkillInfoPanel2::heldKinds(const base::Value& entry)
{
    std::int32_t held = 0;
    if (entry.isObject()) {
        entry.get("canjuans").forEachElement([&](const base::Value& fragment) {
            if (fragmentField(fragment, "count").toNumber() > 0) ++held;
        });
    }
    return held;
}

base::Value SkillInfoPanel2::cellData(const base::Value& entry, std::int32_t kind)
{
    const std::int32_t skillId = integer(entry, "skillId");
    // The id is worked out from skill and kind, so a kind missing from the list still gets a cell,
    // with count 0.
    const std::int32_t id = data::CanJuanDataManager::getCanjuanIdFromSkillId(skillId, kind);
    base::Value match;
    if (entry.isObject()) {
        entry.get("canjuans").forEachElement([&](const base::Value& fragment) {
            // The first matching entry wins; later duplicates are passed over.
            if (match.isUndefined() && isFragment(fragment, id)) match = fragment;
        });
    }
    const std::string idText = match.isUndefined() ? std::to_string(id) : fragmentField(match, "id").toString();
    return base::Value::object({
        {"count", match.isUndefined() ? base::Value(0) : fragmentField(match, "count")},
        {"id", idText.size() > 2 ? idText.substr(2, 1) : std::string()},
        {"skillId", skillId},
        {"fruitType", kind},
    });
}

void SkillInfoPanel2::configUI()
{
    SkillInfoPanel::configUI();
    if (!info_bg || !_transformBtn || !_changeBtn) return;
    const double s = Constants::uiScale();

    // The comprehend button merges instead.
    _transformBtn->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &SkillInfoPanel::touchEventHandle));
    const base::Value kinds = _data.isObject() ? _data.get("canjuanType") : base::Value();
    // The full canjuanType is compared here, before the cap on cells below: with 12 kinds, nine
    // cells are shown but twelve held entries are needed to merge.
    canMerge_ = !kinds.isNullish() && kinds.toNumber() == heldKinds(_data);
    if (canMerge_) {
        _transformBtn->setIcon(QZUtil::getImage("text_hecheng", _atlas));
        _transformBtn->addEventListener(engine::events::Event::TRIGGERED,
                                        Listener(this, &SkillInfoPanel2::onHeChengHandler));
    } else {
        _transformBtn->setIsEnabled(false);
        _transformBtn->setIcon(QZUtil::getImage("text_hecheng_down", _atlas));
    }

    _atlasCanjuanIcon = getAtlas("ui_icon_canjuan_2");
    std::int32_t count = integer(_data, "canjuanType");
    if (count > kMostKinds) {
        Debug::qzTrace("SkillInfoPanel2: " + std::to_string(count) + " fragment kinds; the first " +
                       std::to_string(kMostKinds) + " shown");
        count = kMostKinds;
    }
    // The merge button is already set up by now, so this return only skips the cells and leaves
    // both buttons at the height the base gave them.
    if (count <= 0 || !_atlasCanjuanIcon) return;
    // This picture is made only to measure the cell width and is disposed without being shown.
    const auto skin = QZUtil::getImage("cellSkin", _atlasCanjuanIcon, false);
    const double w = skin->width() * 0.6 * s;
    skin->dispose();
    const double bgWidth = _bg->width();
    const double r = Constants::RationScreenWidth;
    // With a background of 630, r = 1 and w = 100, four cells leave (630 - 30 - 400) / 5 = 40, so
    // they start at 40, 180, 320 and 460. Five or more use three columns: (630 - 30 - 300) / 4 =
    // 75.
    const double gap = count < 5 ? (bgWidth - 30 * r - w * count) / (count + 1) : (bgWidth - 30 * r - 3 * w) * 0.25;
    const double top = info_bg->y() + info_bg->height() + 10 * s;

    for (std::int32_t kind = 1; kind <= count; ++kind) {
        const std::int32_t p = kind - 1;
        auto cell = base::make<qiyu::CanJuanBookCell2>(cellData(_data, kind), _atlasCanjuanIcon);
        cell->setScale(0.8 * s);
        if (count < 5) {
            cell->setX(gap + (w + gap) * p);
            cell->setY(top);
        } else {
            cell->setX(gap + (w + gap) * (p % 3));
            // p / 3 is an integer division that gives the row: kind 5 has p = 4, so it lies in
            // column 1 of row 1, counted from 0.
            cell->setY(top + 98 * s * (p / 3));
        }
        _scroll->addChild(cell);
        cells_.push_back(cell);
        // Set again for each cell, so the last one decides: with nine cells the last row is 196 s
        // below top and the buttons 304 s below it.
        _changeBtn->setY(cell->y() + 108 * s);
        _transformBtn->setY(cell->y() + 108 * s);
    }
}

void SkillInfoPanel2::onHeChengHandler(engine::events::Event*)
{
    // Read before closeWindow, so that nothing after the closing needs a member of the panel.
    const std::int32_t skillId = integer(_data, "skillId");
    closeWindow();
    common::Loading::showLoading(10, "");
    auto* fragments = data::manager<data::CanJuanDataManager>();
    if (!fragments || fragments->merging()) {
        // Nothing will answer: the indicator must not wait for its time-out.
        common::Loading::hideLoading();
        Debug::qzTrace("SkillInfoPanel2: the merge of " + std::to_string(skillId) +
                       (fragments ? " waits for the one under way" : " has no fragment manager"));
        return;
    }
    fragments->requestCanjuanMerge(skillId);
}

void SkillInfoPanel2::dispose()
{
    // The cells are released while the panel still holds their atlas, and the base is torn down
    // last.
    for (auto& cell : cells_) components::cellPictures::release(cell);
    cells_.clear();
    _atlasCanjuanIcon.reset();
    SkillInfoPanel::dispose();
}

} // namespace qz::ui::displays::skill
