/*
 * Gives the ring's rows their common parts and the life cycle around them. A subclass's applyData
 * clears the row, calls addPlateAndButton, adds its own parts and ends with flattenLater. A tap
 * runs through onTrigger, which filters it and shows the busy indicator, to the subclass's tapped.
 * Atlases are looked up at each call instead of being stored, and the static helpers turn loosely
 * typed record fields into numbers, names and heads.
 */
#include "qz/ui/displays/qiyu/leitai/RingRow.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/RIPicture.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiCell.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::qiyu::leitai {

namespace {

using qz::common::Constants;

constexpr std::uint32_t kBrown = 0x5C442A;
// The row's height before its plate exists, design units.
constexpr double kHeight = 150;

// Climbs from the row's parent to the nearest ancestor that is a RingAtlases and lets `pick`
// choose the atlas. A row not yet placed under such a window gets null, so atlases are found this
// way only once the row is in the list.
template <class Pick>
AtlasPtr fromWindow(const engine::display::DisplayObject& row, Pick pick)
{
    for (const auto* at = row.parent(); at; at = at->parent()) {
        if (const auto* window = dynamic_cast<const RingAtlases*>(at)) return pick(*window);
    }
    return nullptr;
}

} // namespace

RingRow::RingRow() : RecordRow(false), flattens_(base::make<base::Object>()) {}

// Changes once the plate exists, so positions that depend on it are worked out after
// addPlateAndButton.
double RingRow::height() const
{
    return _bg ? _bg->height() : kHeight * scaleY();
}

AtlasPtr RingRow::pageAtlas() const
{
    if (auto atlas = LeitaiCell::_atlas()) return atlas;
    return fromWindow(*this, [](const RingAtlases& w) { return w.ringAtlas(); });
}

AtlasPtr RingRow::numberAtlas() const
{
    if (auto atlas = LeitaiCell::_numAtlas()) return atlas;
    return fromWindow(*this, [](const RingAtlases& w) { return w.ringNumberAtlas(); });
}

void RingRow::addPlateAndButton(std::string_view up, std::string_view down, std::string_view disabled)
{
    const double u = Constants::uiScale();
    const double w = Constants::StageWidth;
    const AtlasPtr atlas = pageAtlas();
    if (atlas) {
        _bg = qz::common::QZUtil::getImage("qz_ui_list_pk_other", atlas, true);
        _bg->setScale(u);
        _bg->setWidth(w - 50 * u);
        // Needs the final width, so it follows setWidth: on a stage 640 wide at scale 1 the plate
        // is 590 wide and x is (640 - 590 - 10) / 2 = 20.
        _bg->setX(std::floor(std::floor(w - _bg->width() - 10 * u) / 2));
        _bg->setY(0);
        addChild(_bg);
    }
    // The button is made even without an atlas, and is then placed by the width the plate would
    // have had.
    _btn = components::listRender::pageButton(atlas, up, down, disabled);
    const double plateWidth = _bg ? _bg->width() : w - 50 * u;
    // Counted from the row's left edge, not the plate's: a plate 590 wide and a button 120 wide
    // give 590 - 120 - 20 = 450.
    _btn->setX(plateWidth - _btn->width() - 20 * u);
    _btn->setY((height() - _btn->height()) * 0.5);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RingRow::onTrigger));
    addChild(_btn);
}

std::shared_ptr<components::QZIconLabel> RingRow::levelLabel(double width, std::int32_t level)
{
    auto label = base::make<components::QZIconLabel>(width, fonts::FontSize::NORMAL(), 0x000000,
                                                     fonts::FontManager::labelFont()->name(), "left");
    label->setIcon("level", std::string("ICON"));
    label->setText(std::to_string(level));
    label->setTouchable(false);
    return label;
}

// The sizes lose their fraction: 150 units at a scale of 0.75 are 112.5 and become 112.
std::shared_ptr<engine::text::TextField> RingRow::brownText(double width, double height, std::string_view text,
                                                            double fontSize)
{
    return components::listRender::rowText({std::int32_t(width), std::int32_t(height), fontSize, "left", "top", kBrown},
                                           text);
}

std::int32_t RingRow::intOf(const base::Value& record, std::string_view name)
{
    return components::listRender::toInt32(data::ManagerSupport::property(record, name).toNumber());
}

std::string RingRow::textOf(const base::Value& record, std::string_view name)
{
    // Null is tested before toString, so a missing name shows as nothing.
    const base::Value value = data::ManagerSupport::property(record, name);
    return value.isNullish() ? std::string() : value.toString();
}

// Server 3005 gives zone 5 and the tag "[5区]"; server 2000 gives 0 and no tag. The cut counts the
// tag too, in UTF-16 units: "[5区]" leaves 6 for the name, "[123区]" only 4.
std::string RingRow::zoneName(std::int32_t sid, const std::string& name)
{
    const std::int32_t zone = sid % 1000;
    const std::string text = zone != 0 ? "[" + std::to_string(zone) + "区]" + name : name;
    return base::utf16::substr(text, 0, 10);
}

std::int32_t RingRow::firstFace(const std::string& faces)
{
    // Without a comma find returns npos, and substr then takes the whole text; "1203,7" gives
    // "1203".
    const std::string first = faces.substr(0, faces.find(','));
    return components::listRender::toInt32(base::Value(first).toNumber());
}

std::shared_ptr<components::QZCell> RingRow::headCell(std::int32_t sid, const std::string& faces, std::int32_t pool)
{
    const std::int32_t face = firstFace(faces);
    std::shared_ptr<components::QZCell> cell;
    if (sid == 0) {
        auto layers = std::make_shared<components::QZCell::Layers>();
        if (auto bg = components::cellPictures::icon("head_bg", false)) layers->bg = bg;
        layers->icon = components::QZCell::DisplayObjectPtr(qz::common::image::RIFaceIcon::create(face, pool));
        cell = base::make<components::QZCell>();
        cell->setData(layers);
    } else {
        // The remainder keeps the last six digits of the face: 3000012 becomes 12, then 10000012.
        cell = base::make<components::RoleHeadCell>(face % 1000000 + 10000000, pool, false);
    }
    // Relative to the scale the cell was made with, so 0.9 becomes 0.6.
    cell->setScale(cell->scaleX() * 2 / 3);
    cell->setTouchable(false);
    return cell;
}

// The callback captures a bare `this`, so it is tied to flattens_, whose end cancels it. Earlier
// timers aren't cancelled by a new call.
void RingRow::flattenLater(double ms)
{
    platform::setTimeout(base::Callback<void()>(flattens_.get(),
                                                [this] {
                                                    flatten();
                                                    flattenHeads();
                                                }),
                         ms);
}

void RingRow::onTrigger(engine::events::Event* event)
{
    if (!event || !_btn || event->currentTarget() != _btn.get() || !_btn->isEnabled()) return;
    common::Loading::showLoading(10, "");
    // Comes last, as the subclass may close the window that holds this row.
    tapped();
}

void RingRow::clearParts()
{
    // Needs the button pointer, so it goes before the reset, and names the same object and method
    // as when the listener was added.
    if (_btn) _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &RingRow::onTrigger));
    _bg = nullptr;
    _btn = nullptr;
    removeChildren(0, -1, true);
}

void RingRow::dispose()
{
    // Dropped first, so that no pending flatten can reach a row whose parts are gone.
    flattens_.reset();
    clearParts();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::qiyu::leitai
