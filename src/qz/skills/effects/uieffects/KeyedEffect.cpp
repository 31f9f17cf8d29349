/*
 * Drives the plain differences between keyed effects from a constant table instead of separate
 * overrides. KeyedEffectOfRow takes one row, and when EffectBase::createMC asks for position and
 * scale, the overrides here compute them from that row, the screen constants and, for some rows,
 * the effect's data. The backdrop is the exception: it is settled once, in the constructor.
 */
#include "qz/skills/effects/uieffects/KeyedEffect.h"

#include "qz/common/Constants.h"

#include <cmath>

namespace qz::skills::effects::uieffects {

using qz::common::Constants;
using Place = KeyedEffectRow::Place;
using Scale = KeyedEffectRow::Scale;

namespace {

// key, loop, frames a second, placement (and its x, y), scale (and its factors), backdrop.
constexpr std::array<KeyedEffectRow, 38> kRows{{
    {0},
    {1, false, 12, Place::Centre, 0, 0, Scale::Width, 1, 1, false},
    {2, false, 12, Place::Centre, 0, 0, Scale::Width, 1, 1, false},
    {3, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {4, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {5, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {6, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {7, true, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {8, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {9, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {10, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {11, false, 6, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {12, false, 12, Place::Centre, 0, 0, Scale::Stretch, 1, 1, true},
    {13, false, 12, Place::Centre, 0, 0, Scale::Stretch, 1, 1, true},
    {14, false, 12, Place::Centre, 0, 0, Scale::Stretch, 1, 1, true},
    {15, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {16, false, 8, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {17, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {18, true, 7, Place::Data, 0, 0, Scale::Ui, 1, 1, false},
    {19, true, 7, Place::Data, 0, 0, Scale::Max, 2, 2, false},
    {20, false, 12, Place::Centre, 0, 0, Scale::Max, 1, 1, true},
    {21, false, 16, Place::Centre, 0, 0, Scale::Width, 1, 1, true},
    {22, true, 12, Place::Design, 53, 53, Scale::Ui, 1, 1, false},
    {23, false, 12, Place::Fixed, 57, 51, Scale::Ui, 1, 1, false},
    {24, true, 12, Place::Design, 50, 50, Scale::Ui, 0.5, 0.5, false},
    {25, true, 12, Place::Data, 0, 0, Scale::Ui, 1, 1, false},
    {26, false, 12, Place::CentreXDesignY, 0, 153, Scale::Ui, 1, 1, false},
    {27, false, 12, Place::Design, 50, 50, Scale::Ui, 0.6, 1, false},
    {28, false, 12, Place::Design, 80, 60, Scale::Ui, 1, 1, false},
    {29, false, 12, Place::Design, 70, 120, Scale::Ui, 1, 1, false},
    {30, true, 12, Place::Design, 55, 50, Scale::Ui, 1, 1, false},
    {31, false, 8, Place::Centre, 0, 0, Scale::Max, 1, 1, false},
    {32, false, 12, Place::Centre, 0, 0, Scale::Ui, 1, 1, false},
    {33, false, 12, Place::Centre, 0, 0, Scale::Ui, 1, 1, false},
    {34, false, 12, Place::Centre, 0, 0, Scale::Ui, 1.5, 1.5, false},
    {35, false, 12, Place::Centre, 0, 0, Scale::Ui, 1, 1, false},
    {36, false, 12, Place::Design, 320, 300, Scale::Ui, 1, 1, false},
    {37, false, 12, Place::Design, 300, 300, Scale::Ui, 1, 1, false},
}};

} // namespace

// Row k describes key k, with row 0 filling the unused place, so a new row must go in at its key's
// index and the array size must grow in both files. The reference stays valid for the whole run.
const std::array<KeyedEffectRow, 38>& keyedEffectRows()
{
    return kRows;
}

KeyedEffectOfRow::KeyedEffectOfRow(const KeyedEffectRow& row, ::base::Value data,
                                   std::shared_ptr<qz::skills::battle::BattleRes> battleRes)
    : EffectBase(std::move(data), std::move(battleRes)), row_(row)
{
    // Asked for at construction, so it is in place before the first start.
    if (row_.backdrop) useBackgroundWidthColor();
}

double KeyedEffectOfRow::dataNumber(const char* field) const
{
    if (!_data.isObject()) return 0;
    const double value = _data.get(field).toNumber();
    // Text that is no number converts to NaN, and a NaN or infinite position would spoil the
    // clip's placement; such values count as 0.
    return std::isfinite(value) ? value : 0;
}

double KeyedEffectOfRow::positionX() const
{
    switch (row_.place) {
    case Place::Data: return dataNumber("x");
    // Design units grow with uiScale while Fixed ones do not: at uiScale 2, key 22 lies at x 106
    // but key 23 stays at 57.
    case Place::Design: return Constants::uiScale() * row_.x;
    case Place::Fixed: return row_.x;
    case Place::Centre:
    // Both take the stage's middle for x; they part ways in positionY.
    case Place::CentreXDesignY: break;
    }
    return EffectBase::positionX();
}

double KeyedEffectOfRow::positionY() const
{
    switch (row_.place) {
    case Place::Data: return dataNumber("y");
    case Place::Design:
    // Key 26 has y 153, so at uiScale 2 it lies at 306 while its x stays in the middle.
    case Place::CentreXDesignY: return Constants::uiScale() * row_.y;
    case Place::Fixed: return row_.y;
    case Place::Centre: break;
    }
    return EffectBase::positionY();
}

double KeyedEffectOfRow::mcScaleX() const
{
    switch (row_.scale) {
    case Scale::Ui: return Constants::uiScale() * row_.factorX;
    case Scale::Width:
    // Width and Stretch agree here and differ only in mcScaleY, where Width repeats this ratio to
    // keep the proportions and Stretch follows the screen's height.
    case Scale::Stretch: return Constants::RationScreenWidth * row_.factorX;
    case Scale::Max: return Constants::RationScreenMax * row_.factorX;
    }
    return scale();
}

double KeyedEffectOfRow::mcScaleY() const
{
    switch (row_.scale) {
    // The factors may differ by axis: key 27 has 0.6 and 1, so at uiScale 2 it is drawn at 1.2 by
    // 2.
    case Scale::Ui: return Constants::uiScale() * row_.factorY;
    case Scale::Width: return Constants::RationScreenWidth * row_.factorY;
    case Scale::Stretch: return Constants::RationScreenHeight * row_.factorY;
    case Scale::Max: return Constants::RationScreenMax * row_.factorY;
    }
    // Reached only by a value outside the enumeration, as each named case returns.
    return scale();
}

} // namespace qz::skills::effects::uieffects
