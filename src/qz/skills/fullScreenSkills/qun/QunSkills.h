#pragma once
// The full-screen group skills as one table: for each class its id, clip key (the three clips
// KEY_effect, KEY_cycle, KEY_hit), the opening clip's frame that starts the loop
// (_cycleStartFrame), the loop frames after which the skill ends (_cycleFrameTotalNum), the loop's
// rate, the hit clips' shift (hitFixX, hitFixY), the opening clip's scale and its layout.
// FullScreenQun<ROW> reads its row; each row has a class of its own named after the skill
// (SkillMosTrel is FullScreenQun<0>'s), which the skill directory holds.
//
// Scales of the opening clip: Max, the larger screen ratio (the base's); Ui, uiScale, which keeps
// the design proportions. Layouts, with w, h the caster's body image in "sher01":
//   Default      "sher01" at (175.5 - w/2, 217.5 - h/2) (the base's)
//   DefaultDi    the default and the ground "di" covering the stage at the larger ratio although
//                the clip is scaled by uiScale: scale RationScreenMax / uiScale, moved by
//                (RationScreenMax - uiScale) x -640 x 0.5 and x -960 x 0.5
//   Full         "sher01" at (175.5 - w, 217.5 - h)
//   Centred      "sher01" at (-w/2, -h/2), centred on the part's origin
//
// Each skill shows the black backdrop under its clips; it is made when the skill starts.
#include "qz/skills/base/SkillBaseFullScreenQun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::fullScreenSkills::qun {

struct FullScreenQunRow {
    enum class Scale : std::uint8_t { Max, Ui };
    enum class Layout : std::uint8_t { Default, DefaultDi, Full, Centred };

    std::string className;
    std::int32_t id = 0;
    std::string resKey;
    std::int32_t cycleStartFrame = 0;
    std::int32_t cycleFrameTotalNum = 0;
    double cycleFrameRate = 12;
    double hitFixX = 114, hitFixY = -100;
    Scale scale = Scale::Max;
    Layout layout = Layout::Default;
};

// The 10 rows in the catalogue's order.
const std::vector<FullScreenQunRow>& fullScreenQunRows();

// Registers every row's class in the directory.
void addFullScreenQunSkills(qz::skills::battle::SkillDirectory& directory);

// The skill of one row of the table.
class FullScreenQunOfRow : public qz::skills::base::SkillBaseFullScreenQun {
public:
    explicit FullScreenQunOfRow(const FullScreenQunRow& row);

    const FullScreenQunRow& row() const { return row_; }
    void start() override;
    std::int32_t cycleStartFrame() const { return _cycleStartFrame; }
    std::int32_t cycleFrameTotalNum() const { return _cycleFrameTotalNum; }
    double scaleMCEffect() const override;
    ::base::Value effectScaleObjAry() override;
    double cycleFrameRate() const override { return row_.cycleFrameRate; }
    double hitFixX() const override { return row_.hitFixX; }
    double hitFixY() const override { return row_.hitFixY; }

protected:
    std::string resKey() const override { return row_.resKey; }

private:
    const FullScreenQunRow& row_;
};

template <std::size_t ROW>
class FullScreenQun : public FullScreenQunOfRow {
public:
    FullScreenQun() : FullScreenQunOfRow(fullScreenQunRows()[ROW]) {}
};

#define QZ_FULL_SCREEN_QUN(NAME, ROW)                                                                                  \
    class NAME : public FullScreenQun<ROW> {}

QZ_FULL_SCREEN_QUN(SkillMosTrel, 0);
QZ_FULL_SCREEN_QUN(SkillKalTrix, 1);
QZ_FULL_SCREEN_QUN(SkillWenLoth, 2);
QZ_FULL_SCREEN_QUN(SkillVelTorin, 3);
QZ_FULL_SCREEN_QUN(SkillYolBrask, 4);
QZ_FULL_SCREEN_QUN(SkillKelVesh, 5);
QZ_FULL_SCREEN_QUN(SkillZhongJiYiShu, 6);
QZ_FULL_SCREEN_QUN(SkillNevRath, 7);
QZ_FULL_SCREEN_QUN(SkillWuXianOlBrith, 8);
QZ_FULL_SCREEN_QUN(SkillHalVetchGouYu, 9);

#undef QZ_FULL_SCREEN_QUN

} // namespace qz::skills::fullScreenSkills::qun
