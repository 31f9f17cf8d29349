#pragma once
// The full-screen single-target skills as one table: for each class its id, clip key, the frames
// of the damage figure (shown, counting from, counting over), the clip's rate, whether the clip
// stays unmirrored for SkillDirection::RIGHT, the caption parts mirrored back inside a mirrored
// clip (one per character of the skill's name), and its layout. FullScreenDan<ROW> reads its row;
// each row has a class of its own named after the skill (SkillIrnVelk is FullScreenDan<0>'s), which
// the skill directory holds.
//
// Layouts, each a named rule over the pictures' sizes (w, h of the body image in its part):
//   Default   the base's two entries (caster turned to the target)
//   A         caster, target and the second target "sher022" as if never turned (the clip turns)
//   D         the caster at the fixed point (175.5, -350), turned; the target as by default
//   E         the caster twice ("rw01", "rw001", full heights) and the target ("rw02", full sizes)
// followed by the row's extra layers, each by a rule of its own:
//   Background  covers the stage at the larger ratio (getBackgroundScaleObject)
//   Cover       scaled by the larger ratio over uiScale, not moved
//   Ground      scaled by k = (stage height - 960 uiScale) / (F uiScale) + 1, F 460 on a screen
//               wider than the design ratio, else 133: grows with the screen's extra height
//   Flat        a third of its height (scaleY 0.3)
// A row may also show the target a second time ("sher022"), kept where the clip puts it unless
// the layout places it.
//
// Each skill shows the black backdrop under its clip; it is made when the skill starts.
#include "qz/skills/base/SkillBaseFullScreenDan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::fullScreenSkills::dan {

struct FullScreenDanRow {
    enum class Layout : std::uint8_t { Default, A, D, E };
    struct Layer {
        enum class Rule : std::uint8_t { Background, Cover, Ground, Flat };
        std::string name;
        Rule rule;
    };

    std::string className;
    std::int32_t id = 0;
    std::string resKey;
    std::int32_t show = 1, start = 2, frames = 5;
    double frameRate = 12;
    bool noNeedToTurnDirection = false;
    std::vector<std::string> skillNameImages; // none when empty
    Layout layout = Layout::Default;
    std::vector<Layer> layers;
    bool secondTarget = false; // "sher022"
};

// The 16 rows in the catalogue's order.
const std::vector<FullScreenDanRow>& fullScreenDanRows();

// Registers every row's class in the directory.
void addFullScreenDanSkills(qz::skills::battle::SkillDirectory& directory);

// The skill of one row of the table.
class FullScreenDanOfRow : public qz::skills::base::SkillBaseFullScreenDan {
public:
    explicit FullScreenDanOfRow(const FullScreenDanRow& row) : row_(row) {}

    const FullScreenDanRow& row() const { return row_; }
    void start() override;
    bool noNeedToTurnDirection() const override { return row_.noNeedToTurnDirection; }
    ::base::Value scaleObject() override;
    // The part of the caster's second picture ("rw001" of layout E; empty for the others).
    std::string roleMcReplaceName2() const;
    // The layout before the extra layers (A, D, E; the base's for Default).
    ::base::Value myscaleObject();
    // k of the Ground rule on the current screen.
    static double groundScale();

protected:
    std::int32_t textDamageShowFrame() const override { return row_.show; }
    std::int32_t textDamageStartFrame() const override { return row_.start; }
    std::int32_t textDamageFrames() const override { return row_.frames; }
    std::string resKey() const override { return row_.resKey; }
    std::optional<std::vector<std::string>> skillNameImages() const override;
    ::base::Value replaceObj() override;
    std::string roleMcReplaceName() const override;
    std::string enemyMcReplaceName() const override;
    double frameRate() const override { return row_.frameRate; }

private:
    const FullScreenDanRow& row_;
};

template <std::size_t ROW>
class FullScreenDan : public FullScreenDanOfRow {
public:
    FullScreenDan() : FullScreenDanOfRow(fullScreenDanRows()[ROW]) {}
};

#define QZ_FULL_SCREEN_DAN(NAME, ROW)                                                                                  \
    class NAME : public FullScreenDan<ROW> {}

QZ_FULL_SCREEN_DAN(SkillIrnVelk, 0);
QZ_FULL_SCREEN_DAN(SkillUlvEsk, 1);
QZ_FULL_SCREEN_DAN(SkillJorVeth, 2);
QZ_FULL_SCREEN_DAN(SkillZelMoth, 3);
QZ_FULL_SCREEN_DAN(SkillAskVeln, 4);
QZ_FULL_SCREEN_DAN(SkillZhongLiuBao, 5);
QZ_FULL_SCREEN_DAN(SkillNuVark, 6);
QZ_FULL_SCREEN_DAN(SkillOlBrith, 7);
QZ_FULL_SCREEN_DAN(SkillZorVaneYu, 8);
QZ_FULL_SCREEN_DAN(SkillDaYuVarNosk, 9);
QZ_FULL_SCREEN_DAN(SkillPyrVennQuarLith, 10);
QZ_FULL_SCREEN_DAN(SkillGuaiLi, 11);
QZ_FULL_SCREEN_DAN(SkillCreVask, 12);
QZ_FULL_SCREEN_DAN(SkillWistRal, 13);
QZ_FULL_SCREEN_DAN(SkillDrelMor, 14);
QZ_FULL_SCREEN_DAN(SkillLorMithZhiShu, 15);

#undef QZ_FULL_SCREEN_DAN

} // namespace qz::skills::fullScreenSkills::dan
