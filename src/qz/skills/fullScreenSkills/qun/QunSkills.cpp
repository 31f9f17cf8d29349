/*
 * Builds ten skills from one table, so they differ in data and share their behaviour. makeRows
 * fills the table once, and each class in the header picks its row by index. FullScreenQunOfRow
 * copies the two cycle numbers into the base's fields when it is built and answers the other calls
 * (scale, layout, rate, hit shift) from the row. A new skill needs a table row, a
 * QZ_FULL_SCREEN_QUN line and an addSkill line.
 */
#include "qz/skills/fullScreenSkills/qun/QunSkills.h"

#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/skills/battle/SkillDirectory.h"

#include <utility>

namespace qz::skills::fullScreenSkills::qun {

using qz::common::Constants;
using Layout = FullScreenQunRow::Layout;
using Scale = FullScreenQunRow::Scale;

namespace {

FullScreenQunRow row(std::string className, std::int32_t id, std::string resKey, std::int32_t cycleStart,
                     std::int32_t cycleTotal)
{
    FullScreenQunRow r;
    r.className = std::move(className);
    r.id = id;
    r.resKey = std::move(resKey);
    r.cycleStartFrame = cycleStart;
    r.cycleFrameTotalNum = cycleTotal;
    return r;
}

std::vector<FullScreenQunRow> makeRows()
{
    // The place in this list is the ROW number used in the header, so a row inserted in the middle
    // would give the later classes another skill's id and clips.
    std::vector<FullScreenQunRow> rows{
        row("SkillMosTrel", 21020001, "mostrel", 35, 27),
        row("SkillKalTrix", 21020002, "kaltrix", 19, 30),
        row("SkillWenLoth", 21020003, "wenloth", 54, 36),
        row("SkillVelTorin", 21020004, "veltorin", 25, 24),
        row("SkillYolBrask", 21020005, "yolbrask", 24, 24),
        row("SkillKelVesh", 21020006, "kelvesh", 26, 40),
        row("SkillZhongJiYiShu", 21020007, "zhongjiyishu", 37, 30),
        row("SkillNevRath", 21020008, "nevrath", 42, 32),
        row("SkillWuXianOlBrith", 21020009, "wuxianolbrith", 23, 24),
        row("SkillHalVetchGouYu", 21020010, "halvetchgouyu", 43, 30),
    };
    // These departures from the defaults go by index too and must follow their rows. Row 4, for
    // example, shifts its hit clips by (133, -170) instead of (114, -100).
    rows[1].scale = Scale::Ui;
    rows[2].cycleFrameRate = 18;
    rows[3].hitFixX = 96;
    rows[4].hitFixX = 133;
    rows[4].hitFixY = -170;
    rows[5].cycleFrameRate = 18;
    rows[6].scale = Scale::Ui;
    rows[6].layout = Layout::DefaultDi;
    rows[7].layout = Layout::Full;
    rows[9].layout = Layout::Centred;
    return rows;
}

} // namespace

const std::vector<FullScreenQunRow>& fullScreenQunRows()
{
    // Built on the first call and never changed, so the references the skills keep into it stay
    // valid.
    static const std::vector<FullScreenQunRow> rows = makeRows();
    return rows;
}

void addFullScreenQunSkills(qz::skills::battle::SkillDirectory& directory)
{
    directory.addSkill<SkillMosTrel>();
    directory.addSkill<SkillKalTrix>();
    directory.addSkill<SkillWenLoth>();
    directory.addSkill<SkillVelTorin>();
    directory.addSkill<SkillYolBrask>();
    directory.addSkill<SkillKelVesh>();
    directory.addSkill<SkillZhongJiYiShu>();
    directory.addSkill<SkillNevRath>();
    directory.addSkill<SkillWuXianOlBrith>();
    directory.addSkill<SkillHalVetchGouYu>();
}

FullScreenQunOfRow::FullScreenQunOfRow(const FullScreenQunRow& row) : row_(row)
{
    _cycleFrameTotalNum = row.cycleFrameTotalNum;
    _cycleStartFrame = row.cycleStartFrame;
}

void FullScreenQunOfRow::start()
{
    // The black backdrop needs the GPU context, which the catalogue does not have when it makes
    // the skill.
    if (!running()) useBackgroundWidthColor();
    SkillBaseFullScreenQun::start();
}

double FullScreenQunOfRow::scaleMCEffect() const
{
    return row_.scale == Scale::Ui ? Constants::uiScale() : SkillBaseFullScreenQun::scaleMCEffect();
}

::base::Value FullScreenQunOfRow::effectScaleObjAry()
{
    if (row_.layout == Layout::Default) return SkillBaseFullScreenQun::effectScaleObjAry();
    if (row_.layout == Layout::DefaultDi) {
        const double rmax = Constants::RationScreenMax, u = Constants::uiScale();
        ::base::Value layout = SkillBaseFullScreenQun::effectScaleObjAry();
        // With RationScreenMax 1.2 and uiScale 1, "di" gets scale 1.2 and moves by (-64, -96),
        // half of what a 640 x 960 area grows by, so it stays centred.
        layout.push(::base::Value::object({{"name", "di"},
                                           {"value", ::base::Value::object({{"scaleX", rmax / u},
                                                                            {"scaleY", rmax / u},
                                                                            {"x", (rmax - u) * -640 * 0.5},
                                                                            {"y", (rmax - u) * -960 * 0.5}})}}));
        return layout;
    }
    const auto body = getFaceBodyReplaceObj(faceRole());
    const auto [w, h] = firstChildSize(body);
    body->dispose(); // only measured
    // Full and Centred are what is left here. For an image of 200 x 300, Full gives (-24.5, -82.5)
    // and Centred (-100, -150).
    const bool full = row_.layout == Layout::Full;
    return ::base::Value::array({::base::Value::object(
        {{"name", effectRoleMcReplaceName()},
         {"value", ::base::Value::object({{"x", full ? 175.5 - w : -w / 2}, {"y", full ? 217.5 - h : -h / 2}})}})});
}

} // namespace qz::skills::fullScreenSkills::qun
