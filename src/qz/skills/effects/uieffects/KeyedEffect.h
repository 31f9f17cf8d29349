#pragma once
// The keyed effects as one table: for each key, how its clip is timed, placed and scaled and
// whether it plays over the black backdrop. KeyedEffect<KEY> reads its row; each key has a class of
// its own named after the effect (EffectFightStart is KeyedEffect<1>'s), which the catalogue makes.
// The effects that put game content into their clips (keys 2, 3, 5, 7, 11, 20, 21) take their
// rows here too and add the content in classes of their own over their KeyedEffect
// (ContentEffects.h).
//
// Positions: the stage centre; the data's numeric `x` and `y` as they are (0 when missing); a
// design position scaled by uiScale; a fixed position; or the centre's x with a design y.
// Scales: uiScale, the width ratio or the larger ratio times a factor, or stretched (x by the
// width ratio, y by the height ratio).
#include "qz/skills/effects/uieffects/EffectBase.h"

#include <array>
#include <cstdint>

namespace qz::skills::effects::uieffects {

struct KeyedEffectRow {
    enum class Place : std::uint8_t { Centre, Data, Design, Fixed, CentreXDesignY };
    enum class Scale : std::uint8_t { Ui, Width, Max, Stretch };

    std::int32_t key = 0;
    bool loop = false;
    std::int32_t frameRate = 12;
    Place place = Place::Centre;
    double x = 0, y = 0; // Design, Fixed: the position; CentreXDesignY: y only
    Scale scale = Scale::Ui;
    double factorX = 1, factorY = 1;
    bool backdrop = false;
};

// Rows by key; row 0 is the base's defaults.
const std::array<KeyedEffectRow, 38>& keyedEffectRows();

// The effect of one row of the table.
class KeyedEffectOfRow : public EffectBase {
public:
    KeyedEffectOfRow(const KeyedEffectRow& row, ::base::Value data,
                     std::shared_ptr<qz::skills::battle::BattleRes> battleRes);

    std::int32_t effectKey() const override { return row_.key; }
    bool loop() const override { return row_.loop; }
    std::int32_t frameRate() const override { return row_.frameRate; }
    double positionX() const override;
    double positionY() const override;
    double mcScaleX() const override;
    double mcScaleY() const override;

private:
    double dataNumber(const char* field) const;

    const KeyedEffectRow& row_;
};

template <std::int32_t Key>
class KeyedEffect : public KeyedEffectOfRow {
public:
    KeyedEffect(::base::Value data, std::shared_ptr<qz::skills::battle::BattleRes> battleRes)
        : KeyedEffectOfRow(keyedEffectRows()[Key], std::move(data), std::move(battleRes))
    {
    }
};

#define QZ_KEYED_EFFECT(NAME, KEY)                                                                                     \
    class NAME : public KeyedEffect<KEY> {                                                                             \
    public:                                                                                                            \
        using KeyedEffect<KEY>::KeyedEffect;                                                                           \
    }

QZ_KEYED_EFFECT(EffectFightStart, 1);
QZ_KEYED_EFFECT(EffectChuanGong, 4);
QZ_KEYED_EFFECT(EffectZhaoMu, 6);
QZ_KEYED_EFFECT(EffectCanJuan6, 8);
QZ_KEYED_EFFECT(EffectCanJuan4, 9);
QZ_KEYED_EFFECT(EffectCanJuan3, 10);
QZ_KEYED_EFFECT(EffectGameStart1, 12);
QZ_KEYED_EFFECT(EffectGameStart2, 13);
QZ_KEYED_EFFECT(EffectGameStart3, 14);
QZ_KEYED_EFFECT(EffectGetJuanZhou, 15);
QZ_KEYED_EFFECT(EffectLoading, 16);
QZ_KEYED_EFFECT(EffectZhaoCai, 17);
QZ_KEYED_EFFECT(EffectCha, 18);
QZ_KEYED_EFFECT(EffectLaMian, 19);
QZ_KEYED_EFFECT(EffectTolVanXiao, 22);
QZ_KEYED_EFFECT(EffectShaiZi, 23);
QZ_KEYED_EFFECT(EffectGuangHuan, 24);
QZ_KEYED_EFFECT(EffectGaoDengJi, 25);
QZ_KEYED_EFFECT(EffectRenDao2, 26);
QZ_KEYED_EFFECT(EffectHengXian, 27);
QZ_KEYED_EFFECT(EffectQuanQuan, 28);
QZ_KEYED_EFFECT(EffectChouzhu, 29);
QZ_KEYED_EFFECT(EffectChouzhu1, 30);
QZ_KEYED_EFFECT(EffectJinbidiaoluo, 31);
QZ_KEYED_EFFECT(EffectJueXingBall, 32);
QZ_KEYED_EFFECT(EffectJueXingBallShan, 33);
QZ_KEYED_EFFECT(EffectJueXingBallMove, 34);
QZ_KEYED_EFFECT(EffectJueXingBoxShake, 35);
QZ_KEYED_EFFECT(EffectLiangong, 36);
QZ_KEYED_EFFECT(EffectShougong, 37);

#undef QZ_KEYED_EFFECT

} // namespace qz::skills::effects::uieffects
