// The full-screen single-target skills as one table: each class made by the catalogue for its id,
// played both ways on its own clip of the content build, frame by frame at its rate: the mirroring,
// the rate, the pictures shown twice, the layout's extra layers, and the damage figure from its show
// frame through the count to the fade.
#include "qz/skills/fullScreenSkills/dan/DanSkills.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "qz/common/Constants.h"
#include "qz/skills/FullScreenFixture.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/battle/BattleSkillFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::skills::base::SkillBase;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleSkillFactory;
using qz::skills::fullScreenSkills::dan::FullScreenDanOfRow;
using qz::skills::fullScreenSkills::dan::FullScreenDanRow;

// What each row shows of itself, beside what the table gives.
struct Expected {
    // The defaults serve the rows that expectations() does not name: one caster part, one target
    // part and no extra layers.
    std::set<std::string> casterParts{"sher01"};
    std::set<std::string> targetParts{"sher02"};
    std::map<std::string, std::string> layers; // part -> rule, checked in the layout
};

// Keyed by the class name of the row. The map is built at the first call and kept, so references
// into it stay good for the whole run.
const std::map<std::string, Expected>& expectations()
{
    // Where a side lists two parts, such as "sher02" and "sher022", both must show the same
    // picture.
    static const std::map<std::string, Expected> e{
        {"SkillIrnVelk", {{"sher01"}, {"sher02", "sher022"}, {{"di", "background"}, {"jiaodi", "flat"}}}},
        {"SkillUlvEsk", {{"sher01"}, {"sher02"}, {{"zi", "cover"}, {"dimian", "ground"}}}},
        {"SkillJorVeth", {{"sher01"}, {"sher02"}, {{"di", "background"}, {"diaoxiang", "background"}}}},
        {"SkillNuVark", {{"sher01"}, {"sher02", "sher022"}, {{"di", "background"}}}},
        {"SkillWistRal", {{"sher01"}, {"sher02"}, {{"she", "cover"}}}},
        {"SkillLorMithZhiShu", {{"rw01", "rw001"}, {"rw02"}, {}}},
    };
    return e;
}

class DanSkillsTest : public FullScreenFixture {
protected:
    // Gives null when the catalogue's class for the id is not a FullScreenDanOfRow.
    std::shared_ptr<FullScreenDanOfRow> make(std::int32_t id)
    {
        return std::dynamic_pointer_cast<FullScreenDanOfRow>(BattleSkillFactory::getSkillClass(id).newInstance());
    }
    // Which picture a part shows: its texture's atlas image and place in it.
    static std::string texturesOf(const std::shared_ptr<engine::display::Sprite>& picture)
    {
        // An empty string stands for a part that shows no atlas picture: no child, a first child
        // that is no image, or a texture that is not a part of an atlas.
        if (!picture || picture->numChildren() == 0) return "";
        const auto image = std::dynamic_pointer_cast<engine::display::Image>(picture->getChildAt(0));
        const auto sub = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        if (!sub) return "";
        const base::Rectangle& at = sub->rootClipping();
        // The root texture's address and the corner of the clipping together name the picture, so
        // two parts with the same picture give equal strings. The address has a meaning within one
        // run only.
        return std::to_string(reinterpret_cast<std::uintptr_t>(sub->root())) + "@" + std::to_string(at.x) + "," +
               std::to_string(at.y);
    }
};

TEST_F(DanSkillsTest, TheSixteenRowsPlayBothWaysAndCountTheirFigure)
{
    const auto& rows = qz::skills::fullScreenSkills::dan::fullScreenDanRows();
    // Pins the size of the table, so adding or removing a row has to be followed up here.
    ASSERT_EQ(rows.size(), 16u);
    const std::int32_t damage = 1000;
    for (const FullScreenDanRow& row : rows) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(BattleSkillFactory::getSkillType(row.id), 2);
        EXPECT_EQ(BattleSkillFactory::getSkillClass(row.id).name(), row.className);
        // A class without an entry gets the defaults of Expected.
        const Expected expected = expectations().count(row.className) ? expectations().at(row.className) : Expected{};
        const bool jorVeth = row.className == "SkillJorVeth";
        for (const std::int32_t direction : {SkillDirection::RIGHT, SkillDirection::LEFT}) {
            SCOPED_TRACE("direction " + std::to_string(direction));
            // `stopped` gathers over all turns of the loop, and the check at the end wants exactly
            // this skill in it.
            stopped.clear();
            const auto skill = configured(make(row.id), direction, {{kTarget, damage, 0}});
            ASSERT_TRUE(skill);
            // Compares addresses: the skill refers to the table's own row and holds no copy.
            EXPECT_EQ(&skill->row(), &row);
            const base::Value layout = skill->scaleObject();
            skill->start();
            const auto clip = skill->clip();
            ASSERT_TRUE(clip);
            // The inequality must be strict, because the fade below divides by the frames left
            // after the count.
            ASSERT_GT(int(clip->totalFrames()), row.start + row.frames) << "the clip outlasts the count";
            EXPECT_DOUBLE_EQ(clip->frameRate, jorVeth ? 15 : 12);
            const double u = Constants::uiScale();
            // Facing right is normally done by turning the whole clip over with a negative scaleX.
            // SkillJorVeth keeps its clip as it is and turns the two figures' pictures instead.
            const bool mirrored = direction == SkillDirection::RIGHT && !jorVeth;
            EXPECT_DOUBLE_EQ(clip->scaleX(), mirrored ? -u : u);
            ASSERT_TRUE(shown(skill->background())) << "the black backdrop";
            // Both lie in the same layer, so the lower index puts the backdrop behind the clip.
            EXPECT_LT(layer->getChildIndex(skill->background().get()), layer->getChildIndex(clip.get()));

            // The pictures, each shown where the table says, the caster's and the target's alike.
            std::set<std::string> casterTextures, targetTextures;
            for (const auto& name : expected.casterParts) {
                ASSERT_TRUE(part(clip, name)) << name;
                // Parts that show the same picture fall together in the set, which is why a size
                // of 1 is expected below even for two parts.
                casterTextures.insert(texturesOf(part(clip, name)));
            }
            for (const auto& name : expected.targetParts) {
                ASSERT_TRUE(part(clip, name)) << name;
                targetTextures.insert(texturesOf(part(clip, name)));
            }
            EXPECT_EQ(casterTextures.size(), 1u);
            EXPECT_EQ(targetTextures.size(), 1u);
            // Caster and target must not end up with the same picture.
            EXPECT_NE(*casterTextures.begin(), *targetTextures.begin());
            if (jorVeth && direction == SkillDirection::RIGHT) {
                // The matrix's `a` is the horizontal scale, so its sign tells whether the picture
                // is mirrored. Here the signs are the reverse of the usual -1 for the caster and 1
                // for the target.
                EXPECT_DOUBLE_EQ(part(clip, "sher01")->transformationMatrix().a, 1) << "the caster unmirrored";
                EXPECT_DOUBLE_EQ(part(clip, "sher02")->transformationMatrix().a, -1) << "the target mirrored";
            }
            // The extra layers by their rules, after the layout's pictures.
            std::map<std::string, base::Value> entries;
            // Turns the layout's list of name and value pairs into a map, so that a layer can be
            // found wherever it stands in the list.
            for (std::size_t i = 0; i < layout.length(); ++i)
                entries[layout.at(i).get("name").toString()] = layout.at(i).get("value");
            const double rmax = Constants::RationScreenMax;
            for (const auto& [name, rule] : expected.layers) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(entries.count(name));
                ASSERT_TRUE(part(clip, name)) << "the clip has the layer";
                const base::Value v = entries[name];
                if (rule == "background") {
                    // The clip is already scaled by u, so a layer scale of rmax / u brings the
                    // total to rmax. The x moves the layer left by half of the added width: with u
                    // 1 and rmax 1.5 the scale is 1.5 and x is 0.5 * 640 * -0.5 = -160.
                    EXPECT_DOUBLE_EQ(v.get("scaleX").toNumber(), rmax / u);
                    EXPECT_DOUBLE_EQ(v.get("x").toNumber(), (rmax - u) * 640 * -0.5);
                } else if (rule == "cover") {
                    EXPECT_DOUBLE_EQ(v.get("scaleY").toNumber(), rmax / u);
                    // This rule stretches the height and leaves x out of the entry, unlike the
                    // background rule.
                    EXPECT_TRUE(v.get("x").isUndefined());
                } else if (rule == "flat") {
                    // A fixed factor that does not depend on the screen; the width gets no entry.
                    EXPECT_DOUBLE_EQ(v.get("scaleY").toNumber(), 0.3);
                    EXPECT_TRUE(v.get("scaleX").isUndefined());
                } else {
                    // Any rule name not matched above lands here, so a new rule needs a branch of
                    // its own.
                    EXPECT_DOUBLE_EQ(v.get("scaleX").toNumber(), FullScreenDanOfRow::groundScale());
                }
            }
            // Every caption part of the name is in the clip.
            for (const auto& name : row.skillNameImages) EXPECT_TRUE(part(clip, name)) << name;

            // The figure, frame by frame at the clip's rate.
            const auto figure = skill->tfDamage();
            ASSERT_TRUE(figure);
            const double rate = clip->frameRate;
            const std::int32_t total = std::int32_t(clip->totalFrames());
            // The first frame after the count. The count itself covers row.start up to counted -
            // 1.
            const std::int32_t counted = row.start + row.frames;
            std::int32_t last = clip->globalFrame();
            EXPECT_EQ(last, 1);
            // The skill ends itself; the loop only moves the clock by one frame of the clip at its
            // foot.
            while (skill->running()) {
                const std::int32_t f = clip->globalFrame();
                // A skipped frame would leave its text and alpha unchecked. The first pass
                // compares frame 1 with itself.
                ASSERT_LE(f - last, 1) << "one frame a step";
                last = f;
                SCOPED_TRACE("frame " + std::to_string(f));
                // The figure is on show from row.show on, which may come before the count starts;
                // until then it reads "0".
                EXPECT_EQ(shown(figure), f >= row.show);
                if (f >= row.show) {
                    // The count already takes its first step on the start frame and drops
                    // fractions. With start 20 and 10 frames, frame 20 reads 1000 * 1 / 10 = "100"
                    // and frame 29 reads "1000". With 12 frames the first step would read "83".
                    const std::string want = f < row.start ? "0"
                                             : f < counted ? std::to_string(damage * (f - row.start + 1) / row.frames)
                                                           : std::to_string(damage);
                    EXPECT_EQ(figure->text(), want);
                }
                // Full until the count is over, then falling evenly to 0 on the last frame. With
                // counted 30 and total 50, frame 40 gives 1 - 10 / 20 = 0.5. The cast to double
                // matters, since whole numbers would give 0 until the very end.
                const double alpha = f <= counted ? 1.0 : 1 - double(f - counted) / (total - counted);
                EXPECT_NEAR(figure->alpha(), alpha, 1e-9);
                frameAt(rate);
            }
            // `last` is set while the skill still runs, so the last frame must have been shown
            // before the skill stopped.
            EXPECT_EQ(last, total) << "faded to the last frame";
            EXPECT_NEAR(figure->alpha(), 0, 1e-9);
            // Reported once, and by this skill.
            EXPECT_EQ(stopped, std::vector<SkillBase*>{skill.get()});
            // The next turn plays in the same layer, so anything left behind would pile up and
            // break its count.
            EXPECT_EQ(layer->numChildren(), 2) << "the backdrop, clip and figure are gone";
        }
    }
}

TEST_F(DanSkillsTest, LayoutsFollowTheirRules)
{
    // Bodies of 200 x 420: w/2 = 100, h/2 = 210.
    struct Case {
        std::int32_t id;
        std::int32_t direction;
        // Held in the layout's order, since the entries are compared by index.
        std::vector<std::tuple<std::string, double, double, double>> entries; // name, x, y, scaleX
    };
    // A mirrored picture extends to the left of its x, so its x is one body width further right:
    // 75.5 + 200 = 275.5 for the caster, 52.5 + 200 = 252.5 for the target. The last case starts
    // from the body's centre, which takes off half the width and height: 275.5 - 100 = 175.5 and
    // 7.5 - 210 = -202.5 for "rw01", 52.5 - 100 = -47.5 and 12.5 - 210 = -197.5 for "rw02".
    const std::vector<Case> cases{
        {21010004, SkillDirection::LEFT, {{"sher01", 275.5, 7.5, -1}, {"sher02", 52.5, 12.5, 1}}},
        {21010003, SkillDirection::RIGHT, {{"sher01", 75.5, 7.5, 1}, {"sher02", 252.5, 12.5, -1}}},
        {21010001,
         SkillDirection::RIGHT,
         {{"sher01", 275.5, 7.5, -1}, {"sher02", 52.5, 12.5, 1}, {"sher022", 52.5, 12.5, 1}}},
        {21010035, SkillDirection::RIGHT, {{"sher01", 175.5, -350, -1}, {"sher02", 52.5, 12.5, 1}}},
        {21010036,
         SkillDirection::LEFT,
         {{"rw01", 175.5, -202.5, -1}, {"rw001", 175.5, -202.5, -1}, {"rw02", -47.5, -197.5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto skill = configured(make(c.id), c.direction, {{kTarget, 5, 0}});
        const base::Value layout = skill->scaleObject();
        // A layout may be longer than the case, because extra layers follow the pictures. The size
        // is asserted before entries are read by index.
        ASSERT_GE(layout.length(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const auto& [name, x, y, sx] = c.entries[i];
            SCOPED_TRACE(name);
            const base::Value e = layout.at(i);
            EXPECT_EQ(e.get("name").toString(), name);
            EXPECT_DOUBLE_EQ(e.get("value").get("x").toNumber(), x);
            EXPECT_DOUBLE_EQ(e.get("value").get("y").toNumber(), y);
            const base::Value scaleX = e.get("value").get("scaleX");
            // A picture that is not mirrored may leave scaleX out, which counts as 1.
            EXPECT_DOUBLE_EQ(scaleX.isUndefined() ? 1 : scaleX.toNumber(), sx);
        }
    }
}

TEST_F(DanSkillsTest, TheGroundGrowsWithTheScreensExtraHeight)
{
    // measure changes the screen values that groundScale reads, so an expectation belongs to the
    // measure call just before it.
    measure(640, 960);
    EXPECT_DOUBLE_EQ(FullScreenDanOfRow::groundScale(), 1);
    measure(640, 1136);
    // The extra height is 1136 - 960 = 176, so the ground grows by 176 / 133 to about 2.32.
    EXPECT_DOUBLE_EQ(FullScreenDanOfRow::groundScale(), (1136 - 960) / 133.0 + 1);
    measure(1280, 960); // wider than the design: F 460
    EXPECT_DOUBLE_EQ(FullScreenDanOfRow::groundScale(), 1);
    measure(1200, 1920);
    const double u = 1200 / 640.0;
    // Here u is 1.875, so the design takes 960 * 1.875 = 1800 of the height and 120 are left over.
    // Divided by 133 * 1.875 = 249.375, that gives a scale of about 1.48.
    EXPECT_DOUBLE_EQ(FullScreenDanOfRow::groundScale(), (1920 - 960 * u) / (133 * u) + 1);
    const auto skill = configured(make(21010002), SkillDirection::LEFT, {{kTarget, 5, 0}});
    measure(640, 1136);
    const base::Value layout = skill->scaleObject();
    // The ground layer stands fourth, behind three other entries, so changing the order of the
    // layout would break this lookup.
    EXPECT_EQ(layout.at(3).get("name").toString(), "dimian");
    EXPECT_GT(layout.at(3).get("value").get("scaleX").toNumber(), 1);
}

} // namespace
} // namespace ui_test
