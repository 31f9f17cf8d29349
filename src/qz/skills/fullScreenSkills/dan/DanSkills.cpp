/*
 * Describes the single-target skills as rows of data and plays any of them through one class. The
 * table is built once, and each skill keeps a reference to its row, so the rows must neither move
 * nor change afterwards. replaceObj supplies pictures by part name, and scaleObject returns
 * placements by the same names, the layout's entries first and the extra layers after them. A name
 * that differs between the two leaves a picture without its placement.
 */
#include "qz/skills/fullScreenSkills/dan/DanSkills.h"

#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/skills/battle/SkillDirectory.h"

#include <utility>

namespace qz::skills::fullScreenSkills::dan {

using qz::common::Constants;
using Layout = FullScreenDanRow::Layout;
using Rule = FullScreenDanRow::Layer::Rule;

namespace {

// Sets the fields that the table spells out for its rows; frameRate, noNeedToTurnDirection and
// secondTarget keep their defaults unless makeRows changes them afterwards.
FullScreenDanRow row(std::string className, std::int32_t id, std::string resKey, std::int32_t show, std::int32_t start,
                     std::int32_t frames, std::vector<std::string> names,
                     std::vector<FullScreenDanRow::Layer> layers = {}, Layout layout = Layout::Default)
{
    FullScreenDanRow r;
    r.className = std::move(className);
    r.id = id;
    r.resKey = std::move(resKey);
    r.show = show;
    r.start = start;
    r.frames = frames;
    r.skillNameImages = std::move(names);
    r.layers = std::move(layers);
    r.layout = layout;
    return r;
}

// The caption parts of a name of n characters: "ming1" to "mingN".
std::vector<std::string> nameParts(int n)
{
    std::vector<std::string> parts;
    for (int i = 1; i <= n; ++i) parts.push_back("ming" + std::to_string(i));
    return parts;
}

// A row's position is its identity: FullScreenDan<14> reads the fifteenth row, whatever class name
// that row carries. Inserting a row before the end shifts the later ones away from their classes
// and from the indexed changes below, so the class list in the header has to move with it.
std::vector<FullScreenDanRow> makeRows()
{
    std::vector<FullScreenDanRow> rows{
        row("SkillIrnVelk", 21010001, "irnvelk", 45, 65, 5, nameParts(4),
            {{"di", Rule::Background}, {"jiaodi", Rule::Flat}}, Layout::A),
        row("SkillUlvEsk", 21010002, "ulvesk", 34, 44, 3, nameParts(4),
            {{"zi", Rule::Cover}, {"dimian", Rule::Ground}}),
        row("SkillJorVeth", 21010003, "jorveth", 45, 56, 6, {},
            {{"di", Rule::Background}, {"diaoxiang", Rule::Background}}),
        row("SkillZelMoth", 21010004, "zelmoth", 11, 21, 3, nameParts(3), {{"di", Rule::Background}}),
        row("SkillAskVeln", 21010005, "askveln", 10, 26, 4, nameParts(2), {{"ding", Rule::Background}}),
        row("SkillZhongLiuBao", 21010006, "zhongliubao", 20, 25, 8, {"lei", "dun", "zhong", "liu", "bao"}),
        row("SkillNuVark", 21010007, "nuvark", 16, 17, 8, nameParts(2), {{"di", Rule::Background}}),
        row("SkillOlBrith", 21010008, "olbrith", 35, 46, 3, nameParts(2), {{"chengdi", Rule::Background}}),
        row("SkillZorVaneYu", 21010009, "zorvaneyu", 52, 56, 5, nameParts(3), {{"di", Rule::Background}}),
        row("SkillDaYuVarNosk", 21010010, "dayuvarnosk", 12, 28, 8, nameParts(5)),
        row("SkillPyrVennQuarLith", 21010011, "pyrvennquarlith", 22, 25, 7, nameParts(4)),
        row("SkillGuaiLi", 21010012, "guaili", 20, 27, 3, {"guai", "li", "ren"}),
        row("SkillCreVask", 21010013, "crevask", 30, 38, 7, nameParts(3), {{"di001", Rule::Background}}),
        row("SkillWistRal", 21010014, "wistral", 15, 33, 7, {"she", "ming1", "ming2", "ming3", "ming4"},
            {{"she", Rule::Cover}}),
        row("SkillDrelMor", 21010035, "bglssz", 20, 28, 8, {"huoh"}, {}, Layout::D),
        row("SkillLorMithZhiShu", 21010036, "lormithzhishu", 25, 30, 8, {"wen01", "wen02"}, {}, Layout::E),
    };
    // These go by index too: 0 is SkillIrnVelk, 2 is SkillJorVeth and 6 is SkillNuVark.
    rows[0].secondTarget = true;
    rows[2].frameRate = 15;
    rows[2].noNeedToTurnDirection = true;
    rows[6].secondTarget = true;
    return rows;
}

::base::Value entry(const std::string& name, ::base::Value value)
{
    return ::base::Value::object({{"name", name}, {"value", std::move(value)}});
}

} // namespace

const std::vector<FullScreenDanRow>& fullScreenDanRows()
{
    // Built on the first call and never altered, which keeps the references held by the skills
    // valid.
    static const std::vector<FullScreenDanRow> rows = makeRows();
    return rows;
}

void addFullScreenDanSkills(qz::skills::battle::SkillDirectory& directory)
{
    // The table does not register anything by itself: a new row also needs its class and a line
    // here.
    directory.addSkill<SkillIrnVelk>();
    directory.addSkill<SkillUlvEsk>();
    directory.addSkill<SkillJorVeth>();
    directory.addSkill<SkillZelMoth>();
    directory.addSkill<SkillAskVeln>();
    directory.addSkill<SkillZhongLiuBao>();
    directory.addSkill<SkillNuVark>();
    directory.addSkill<SkillOlBrith>();
    directory.addSkill<SkillZorVaneYu>();
    directory.addSkill<SkillDaYuVarNosk>();
    directory.addSkill<SkillPyrVennQuarLith>();
    directory.addSkill<SkillGuaiLi>();
    directory.addSkill<SkillCreVask>();
    directory.addSkill<SkillWistRal>();
    directory.addSkill<SkillDrelMor>();
    directory.addSkill<SkillLorMithZhiShu>();
}

// Makes the backdrop ahead of the base's start, and not again when start is called on a skill
// already running.
void FullScreenDanOfRow::start()
{
    // The black backdrop needs the GPU context, which the catalogue does not have when it makes
    // the skill.
    if (!running()) useBackgroundWidthColor();
    SkillBaseFullScreenDan::start();
}

std::optional<std::vector<std::string>> FullScreenDanOfRow::skillNameImages() const
{
    // A row without caption parts, such as SkillJorVeth's, answers with no list at all rather than
    // an empty one.
    if (row_.skillNameImages.empty()) return std::nullopt;
    return row_.skillNameImages;
}

std::string FullScreenDanOfRow::roleMcReplaceName() const
{
    return row_.layout == Layout::E ? "rw01" : SkillBaseFullScreenDan::roleMcReplaceName();
}

std::string FullScreenDanOfRow::roleMcReplaceName2() const
{
    // Empty outside layout E, so replaceObj and myscaleObject use this name only after checking
    // for that layout.
    return row_.layout == Layout::E ? "rw001" : "";
}

std::string FullScreenDanOfRow::enemyMcReplaceName() const
{
    return row_.layout == Layout::E ? "rw02" : SkillBaseFullScreenDan::enemyMcReplaceName();
}

::base::Value FullScreenDanOfRow::replaceObj()
{
    ::base::Value pictures = SkillBaseFullScreenDan::replaceObj();
    if (row_.layout == Layout::E) pictures.set(roleMcReplaceName2(), getFaceBodyReplaceObj(faceRole()));
    // The second target shows the same enemy face as uniqueEnemyFaceId gives for the measurements,
    // in a picture of its own.
    if (row_.secondTarget) pictures.set("sher022", getFaceBodyReplaceObj(uniqueEnemyFaceId()));
    return pictures;
}

double FullScreenDanOfRow::groundScale()
{
    const double u = Constants::uiScale();
    const double F = Constants::RationScreenWidth > Constants::RationScreenHeight ? 460 : 133;
    // The result is 1 when the stage is exactly 960 uiScale high, and rises by 1 for every F
    // design units beyond that. With uiScale 1, F 133 and a stage height of 1093, it is 133 / 133
    // + 1 = 2.
    return (Constants::StageHeight - 960 * u) / (F * u) + 1;
}

::base::Value FullScreenDanOfRow::myscaleObject()
{
    // Leaves before the measuring below, so the default layout makes no throwaway pictures.
    if (row_.layout == Layout::Default) return SkillBaseFullScreenDan::scaleObject();
    // The body pictures' sizes, measured on pictures made for it.
    const auto sizeOf = [this](std::int32_t face) {
        // This picture exists only to be measured; the size is read before dispose, and just the
        // numbers leave the lambda.
        const auto body = getFaceBodyReplaceObj(face);
        const auto size = firstChildSize(body);
        body->dispose();
        return size;
    };
    const auto [cw, ch] = sizeOf(faceRole());
    const auto [tw, th] = sizeOf(uniqueEnemyFaceId());
    // Half the size is taken off so that the picture's middle falls on (152.5, 222.5): a body of
    // 100 x 80 is placed at (102.5, 182.5). Each call builds a new object, so layout A's two
    // target entries do not share one.
    const auto target = [tw = tw, th = th] {
        return ::base::Value::object({{"x", 152.5 - tw / 2}, {"y", 222.5 - th / 2}});
    };
    switch (row_.layout) {
    case Layout::A:
        // The caster's half width is added, not subtracted, because scaleX -1 makes the picture
        // extend leftwards. A body of 100 x 80 is placed at (225.5, 177.5) and spans x from 225.5
        // back to 125.5, with 175.5 in the middle.
        return ::base::Value::array(
            {entry(roleMcReplaceName(),
                   ::base::Value::object({{"x", 175.5 + cw / 2}, {"y", 217.5 - ch / 2}, {"scaleX", -1}})),
             entry(enemyMcReplaceName(), target()), entry("sher022", target())});
    case Layout::D:
        // The caster's measured size plays no part here; only the target's placement depends on
        // its picture.
        return ::base::Value::array(
            {entry(roleMcReplaceName(), ::base::Value::object({{"x", 175.5}, {"y", -350}, {"scaleX", -1}})),
             entry(enemyMcReplaceName(), target())});
    case Layout::E: {
        const auto caster = [ch = ch] {
            return ::base::Value::object({{"x", 175.5}, {"y", 217.5 - ch}, {"scaleX", -1}});
        };
        // Whole sizes are taken off here instead of halves: a caster of 100 x 80 gets y 137.5, and
        // a target of that size is placed at (52.5, 142.5). Both caster parts get equal
        // placements.
        return ::base::Value::array(
            {entry(roleMcReplaceName(), caster()), entry(roleMcReplaceName2(), caster()),
             entry(enemyMcReplaceName(), ::base::Value::object({{"x", 152.5 - tw}, {"y", 222.5 - th}}))});
    }
    // Default has already returned above; the case keeps the switch complete over the enum.
    case Layout::Default: break;
    }
    return SkillBaseFullScreenDan::scaleObject();
}

::base::Value FullScreenDanOfRow::scaleObject()
{
    ::base::Value layout = myscaleObject();
    // With a larger ratio of 1.5 and a uiScale of 1.2 this is 1.25, which multiplied by uiScale
    // gives 1.5 again.
    const double cover = Constants::RationScreenMax / Constants::uiScale();
    for (const auto& layer : row_.layers) {
        ::base::Value value;
        switch (layer.rule) {
        case Rule::Background: value = getBackgroundScaleObject(); break;
        case Rule::Cover: value = ::base::Value::object({{"scaleX", cover}, {"scaleY", cover}}); break;
        case Rule::Ground: {
            const double k = groundScale();
            value = ::base::Value::object({{"scaleX", k}, {"scaleY", k}});
            break;
        }
        // Names scaleY alone, so the entry asks for no change of width or position.
        case Rule::Flat: value = ::base::Value::object({{"scaleY", 0.3}}); break;
        }
        // Layers are added behind the layout's entries in the row's order; the value is moved, as
        // each pass makes a new one.
        layout.push(entry(layer.name, std::move(value)));
    }
    return layout;
}

} // namespace qz::skills::fullScreenSkills::dan
