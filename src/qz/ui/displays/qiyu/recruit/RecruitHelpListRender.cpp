/*
 * Draws one prize group as a list row: a plate that is built once, with prize icons and a number
 * picture that are rebuilt for each new record. applyData drives it, calling createUI before
 * setItems because the icons are placed by the plate's position and height. The flatten comes
 * later through a timer bound to a token, which dispose drops before it takes the parts down.
 */
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/PrizeIconTap.h"

#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu::recruit {

namespace {

using components::listRender::integer;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr const char* kAtlas = "ui3_recruit_extra_window";
constexpr double kFlattenMs = 200;

} // namespace

RecruitHelpListRender::RecruitHelpListRender() : QzListRender(false), flattens_(base::make<base::Object>()) {}

RecruitHelpListRender::~RecruitHelpListRender() = default;

double RecruitHelpListRender::height() const
{
    return _bg ? _bg->height() : 194 * Constants::uiScale();
}

// shown_ is set before the type check, so a record that is no object also counts as shown. An
// object without an atlas keeps the atlas of the record before.
void RecruitHelpListRender::applyData()
{
    if (_data == shown_) return;
    shown_ = _data;
    if (_numImg) std::exchange(_numImg, nullptr)->removeFromParent(true);
    if (!_data.isObject()) return;
    // Must come before createUI: the plate is made once and keeps the atlas it got then, while the
    // number picture follows the latest one.
    if (const auto atlas = _data.get("atlas").asObject<engine::textures::TextureAtlas>()) _atlas = atlas;
    removeItemIcon();
    createUI();
    setItems(_data.get("items"));
    if (flattens_) platform::setTimeout(base::Callback<void()>(flattens_.get(), [this] { flatten(); }), kFlattenMs);
}

void RecruitHelpListRender::createUI()
{
    if (_uiCreated) return;
    _uiCreated = true;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    // Without the window's atlas in the record the row draws from the atlas by name.
    _bg = QZUtil::getImage("content", _atlas ? QZUtil::AtlasArg(_atlas) : QZUtil::AtlasArg(std::string(kAtlas)), false);
    _bg->setWidth(w - 20 * s);
    _bg->setScaleY(s);
    // At stage width 640 and scale 1 the plate is 620 wide and x is 0. trunc turns a tiny negative
    // rounding remainder into 0, where floor alone would end at -1.
    _bg->setX(std::floor(std::trunc(w - _bg->width() - 20 * s) / 2));
    addChild(_bg);
}

void RecruitHelpListRender::setItems(const base::Value& items)
{
    const double s = Constants::uiScale();
    const double bgX = _bg ? _bg->x() : 0;
    const double bgHeight = _bg ? _bg->height() : height();
    const std::int32_t poolId = integer(_data, "poolId");
    std::int32_t i = 0;
    items.forEachElement([&](const base::Value& prize) {
        const std::string type = data::ManagerSupport::property(prize, "type").toString();
        const std::int32_t id = type == "yinBi" ? -2 : type == "yuanBao" ? -1 : integer(prize, "id");
        auto icon = base::make<components::ItemIcon2>(id, poolId);
        if (const std::int32_t count = integer(prize, "count"); count > 0) icon->drawNumbg(count);
        icon->setTextColor(0x160700);
        icon->setText(icon->itemName().value_or(""));
        // With the plate at x 0 and scale 1 the icons stand at 200, 320, 440 and so on.
        icon->setX(bgX + 120 * s * i + 200 * s);
        icon->setY((bgHeight - 110 * s) / 2);
        addChild(icon);
        // Comes after the badge, colour and name, since a flattened sprite shows later changes
        // only once it is flattened again.
        icon->flatten();
        _items.push_back(icon);
        icon->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &RecruitHelpListRender::touchEventHandle));
        ++i;
    });
    _numImg = QZUtil::getImage("helpnum_" + std::to_string(integer(_data, "day")),
                               _atlas ? QZUtil::AtlasArg(_atlas) : QZUtil::AtlasArg(std::string(kAtlas)), false);
    _numImg->setScale(s);
    _numImg->setX(40 * s);
    _numImg->setY(60 * s);
    addChild(_numImg);
}

void RecruitHelpListRender::removeItemIcon()
{
    for (auto& icon : _items) icon->removeFromParent(true);
    _items.clear();
}

void RecruitHelpListRender::onTouch(engine::events::TouchEvent* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    // currentTarget is the object whose listener runs, so comparing pointers finds the icon even
    // when the touch hit one of its children.
    for (const auto& icon : _items) {
        if (target == icon.get()) return openPrizeIcon(*icon);
    }
}

void RecruitHelpListRender::dispose()
{
    flattens_.reset();
    removeItemIcon();
    if (_bg) std::exchange(_bg, nullptr)->removeFromParent(true);
    if (_numImg) std::exchange(_numImg, nullptr)->removeFromParent(true);
    _atlas = nullptr;
    shown_ = nullptr;
    QzListRender::dispose();
}

} // namespace qz::ui::displays::qiyu::recruit
