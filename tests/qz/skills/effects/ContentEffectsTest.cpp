// The keyed effects that put game content into their clips, played through their set over the
// content build's clips and atlases: which pictures each part shows, where the equipment picture
// lies, what each loads, the scroll's taps, and what a missing picture leaves.
#include "qz/skills/effects/uieffects/ContentEffects.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/BattleResItem.h"
#include "qz/skills/effects/EffectSetFixture.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::display::DisplayObject;
using engine::textures::TextureAtlas;
using qz::skills::effects::uieffects::EffectCaiQuan;
using qz::skills::effects::uieffects::EffectCanJuan;
using qz::skills::effects::uieffects::EffectEquipHeCheng;
using qz::skills::effects::uieffects::EffectQiangHua;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kSkill = 21000003; // its small icon in Skill/smallIcon_0
constexpr int kEquip = 22000012; // its picture in ZhuangBei/ZhuangBei_22000012
constexpr int kFace1 = 42000014; // Face/icon/icon_4
constexpr int kFace2 = 42000018; // Face/icon/icon_8
constexpr int kFace3 = 42000019; // Face/icon/icon_9
const std::string kUi = "resources/effects/uieffects/";

// The skill pop-up as the scroll opens it: its arguments, kept.
class SkillInfoPanel : public engine::display::Sprite, public qz::ui::data::MadeWithArguments {
public:
    // Copies the arguments into a static list, because the test never holds the panel that the
    // directory makes and could not ask it for them.
    void construct(const base::Value& args) override { made.push_back(args); }
    // Shared by all panels and kept for the whole run, so a test has to empty it before counting.
    static inline std::vector<base::Value> made;
};

// The helpers read effect 0 of the current set. play() replaces that set, so a reference to an
// effect taken before a play() must not be used after it.
class ContentEffectsTest : public EffectSetTest {
protected:
    // The pictures of the atlas at (image, XML) or of the per-id atlas at `url` that effect 0's
    // clip shows at `frame`.
    std::vector<std::string> showing(const std::string& png, const std::string& xml, int frame = 6)
    {
        // The atlas is taken from the set's own resources because picturesShown matches on the
        // root texture. The same picture in an atlas loaded elsewhere would not count as shown.
        return showingOf(set->battleRes()->getAtlasByPNGXML(png, xml), frame);
    }
    std::vector<std::string> showingAtlas(const std::string& url, int frame = 6)
    {
        return showingOf(set->battleRes()->getAtlas(url), frame);
    }
    std::vector<std::string> showingOf(const std::shared_ptr<TextureAtlas>& atlas, int frame)
    {
        // EXPECT and a plain return, since the ASSERT macros need a function that returns void.
        EXPECT_TRUE(atlas);
        if (!atlas || !clip(0)) return {};
        // Stopping at the frame first fixes which parts are on the display list. The names then
        // come back in display order, so ElementsAre also checks which picture lies above which.
        set->effect(0)->gotoAndStop(frame);
        return picturesShown(*clip(0), *atlas);
    }
    // One effect of `key` with `data`, loaded and started.
    void play(int key, base::Value data)
    {
        // The old set is cleared before `ends` is emptied, because ends reported by the clearing
        // go into that list. `ready` must be back at 0 as well, since make() asserts that it is
        // exactly 1 after loading.
        if (set) set->clear();
        ready = 0;
        ends.clear();
        make({{key, std::move(data)}});
        set->startByIndex(0);
        // A failed ASSERT leaves play() but not the test that called it, which is why showingOf
        // looks at the clip again.
        ASSERT_TRUE(clip(0));
    }
    std::vector<std::string> loaded() const
    {
        std::vector<std::string> out;
        for (const auto& item : set->battleRes()->items()) out.push_back(item->resUrl);
        return out;
    }
};

TEST_F(ContentEffectsTest, TheRoundStartShowsTheRoundsName)
{
    // The effect's data is the round counted from zero: 0 shows "yi", 1 "er" and 2 "san".
    for (const auto& [round, name] : std::vector<std::pair<int, std::string>>{{0, "yi"}, {1, "er"}, {2, "san"}}) {
        play(2, round);
        EXPECT_THAT(showing(kUi + "roundnum.ctf", kUi + "roundnum.xml"), ElementsAre(name)) << round;
    }
    // play() makes a new set each time, so this lists the files of the last round alone: the
    // clip's image and data first, then the image and XML of the atlas that fills the part.
    EXPECT_THAT(loaded(), ElementsAre(kUi + "roundstart.ctf", kUi + "roundstart-clipData.xml", kUi + "roundnum.ctf",
                                      kUi + "roundnum.xml"));
    // The cast to a reference throws if the factory made another class for key 2, so the test
    // fails here and not at a later read.
    const auto& effect = dynamic_cast<qz::skills::effects::uieffects::EffectRoundStart&>(*set->effect(0));
    EXPECT_EQ(effect.replacePngUrl(), kUi + "roundnum.ctf");
    EXPECT_EQ(effect.replaceXmlUrl(), kUi + "roundnum.xml");

    play(2, 3); // no such round: the part stays empty
    // showingOf also expects the atlas to exist, so an empty list here means that it was loaded
    // but none of its pictures is shown.
    EXPECT_THAT(showing(kUi + "roundnum.ctf", kUi + "roundnum.xml"), IsEmpty());
    EXPECT_GE(tracesWith("EffectRoundStart: no picture round 3"), 1);
}

TEST_F(ContentEffectsTest, StrengtheningShowsTheLevelsAndTheirMark)
{
    const std::string png = kUi + "qianghua_params.ctf", xml = kUi + "qianghua_params.xml";
    // The level picks two pictures from one atlas: its number by name, and a mark, "chenggong" for
    // level 1 and "baoji" for level 3.
    play(5, base::Value::object({{"equipId", kEquip}, {"level", 1}}));
    EXPECT_THAT(showing(png, xml), ElementsAre("1", "chenggong"));
    // The equipment picture is in an atlas of its own, and picturesShown matches one atlas at a
    // time, so it takes a second query.
    EXPECT_THAT(showingAtlas("ZhuangBei/ZhuangBei_22000012"), ElementsAre("ZhuangBei_22000012_icon"));
    play(5, base::Value::object({{"equipId", kEquip}, {"level", 3}}));
    EXPECT_THAT(showing(png, xml), ElementsAre("3", "baoji"));
    // The atlas given as an image and XML pair makes two entries, while the equipment's atlas is a
    // single entry under its url without an ending.
    EXPECT_THAT(loaded(), ElementsAre(kUi + "qianghua.ctf", kUi + "qianghua-clipData.xml", png, xml,
                                      "ZhuangBei/ZhuangBei_22000012"));
}

TEST_F(ContentEffectsTest, TheEquipmentPictureLiesAtItsDesignCentre)
{
    for (const double scale : {1.0, 2.0}) {
        // The screen is measured before play() so that the effect is made under the new scale.
        // TearDown sets 640 x 960 again.
        measure(int(640 * scale), int(960 * scale));
        play(5, base::Value::object({{"equipId", kEquip}, {"level", 1}}));
        auto& strengthening = dynamic_cast<EffectQiangHua&>(*set->effect(0));
        const auto big = strengthening.getEquipIconReplaceObj(kEquip, true, true);
        ASSERT_EQ(big->numChildren(), 1);
        // The picture is 368 x 541 design units and is centred on its holder's origin. At scale 1,
        // x is -368 / 2 = -184 and y is -270.5, which comes out as the whole number -271. At scale
        // 2 the halves are -368 and -541, with nothing to round.
        EXPECT_DOUBLE_EQ(big->getChildAt(0)->x(), scale == 1 ? -184 : -368);
        EXPECT_DOUBLE_EQ(big->getChildAt(0)->y(), scale == 1 ? -271 : -541);
        // The offset sits on the child and the scale on its holder, so the two are checked apart.
        EXPECT_DOUBLE_EQ(big->scaleX(), scale);

        play(20, base::Value::object({{"equipId", kEquip}}));
        EXPECT_THAT(showingAtlas("ZhuangBei/ZhuangBei_22000012"), ElementsAre("ZhuangBei_22000012_icon"));
        auto& merge = dynamic_cast<EffectEquipHeCheng&>(*set->effect(0));
        // The same call on the merge effect gives the same offsets, but its holder keeps scale 1
        // on both screens.
        const auto plain = merge.getEquipIconReplaceObj(kEquip, true, true);
        ASSERT_EQ(plain->numChildren(), 1);
        EXPECT_DOUBLE_EQ(plain->getChildAt(0)->x(), scale == 1 ? -184 : -368);
        EXPECT_DOUBLE_EQ(plain->getChildAt(0)->y(), scale == 1 ? -271 : -541);
        EXPECT_DOUBLE_EQ(plain->scaleX(), 1) << "not scaled";
    }
}

TEST_F(ContentEffectsTest, FingerGuessingShowsBothHandsAndTheResult)
{
    struct Case {
        int result, left;
        const char *mine, *theirs, *word;
    };
    // `left` is the player's hand: 0 "jian", 1 "quan", 2 "zhang". `result` is 2 for a win, 1 for a
    // draw and 0 for a loss. In all five cases the opponent's hand is left + 1 - result, taken
    // round the three: a win with 0 gives -1, thus "zhang", and a loss with 2 gives 3, thus
    // "jian".
    const Case cases[] = {
        {2, 0, "jian", "zhang", "ying"}, {1, 0, "jian", "jian", "ping"}, {0, 0, "jian", "quan", "shu"},
        {0, 2, "zhang", "jian", "shu"},  {2, 1, "quan", "jian", "ying"},
    };
    const std::string png = kUi + "caiquan_replace.ctf", xml = kUi + "caiquan_replace.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " with " + std::to_string(c.left));
        play(21, base::Value::object({{"result", c.result}, {"left", c.left}}));
        // The clip's order: the player's hand, the opponent's, then the result.
        EXPECT_THAT(showing(png, xml, 12), ElementsAre(c.mine, c.theirs, c.word));
    }
    // The ids one step outside 0 to 2 wrap round, but -5 gives "jian", where a full modulo of 3
    // would give 1, "quan". Replacing the lookup by a modulo would change that result.
    EXPECT_EQ(EffectCaiQuan::getTexNameById(-1), "zhang");
    EXPECT_EQ(EffectCaiQuan::getTexNameById(3), "jian");
    EXPECT_EQ(EffectCaiQuan::getTexNameById(-5), "jian");
    EXPECT_THAT(loaded(), ElementsAre(kUi + "caiquan.ctf", kUi + "caiquan-clipData.xml", png, xml));

    play(21, base::Value::object({{"result", 2}, {"left", 2147483647}})); // the opponent's hand wraps
    // The largest int is accepted as a hand, and left() gives it back unchanged.
    EXPECT_EQ(dynamic_cast<EffectCaiQuan&>(*set->effect(0)).left(), 2147483647);
}

TEST_F(ContentEffectsTest, SkillIconsAndTheWishsFaces)
{
    play(3, kSkill);
    EXPECT_THAT(showingAtlas("Skill/smallIcon_0"), ElementsAre("Skill_21000003_smallIcon"));

    // Each face's atlas once; face3's too, whose picture face1's and face2's atlases lack.
    play(11, base::Value::object({{"face1", kFace1}, {"face2", kFace2}, {"face3", kFace3}, {"count", 10}}));
    // Three different faces load three atlases in the order face1, face2, face3. The count adds no
    // file to the list.
    EXPECT_THAT(loaded(), ElementsAre(kUi + "xuyuan.ctf", kUi + "xuyuan-clipData.xml", "Face/icon/icon_4",
                                      "Face/icon/icon_8", "Face/icon/icon_9"));
    EXPECT_THAT(showingAtlas("Face/icon/icon_9"), ElementsAre("Face_42000019_icon"));
    EXPECT_THAT(showingAtlas("Face/icon/icon_4"), ElementsAre("Face_42000014_icon"));
    // Frame 6 shows face1 once, and by frame 9 it is there four times.
    EXPECT_THAT(showingAtlas("Face/icon/icon_4", 9),
                ElementsAre("Face_42000014_icon", "Face_42000014_icon", "Face_42000014_icon", "Face_42000014_icon"))
        << "with its three copies";
    auto& wish = dynamic_cast<qz::skills::effects::uieffects::EffectXuYuan&>(*set->effect(0));
    // The second argument becomes the icon's alpha: 0 gives an invisible icon, 1 a fully visible
    // one.
    EXPECT_DOUBLE_EQ(wish.getFaceIcon(kFace1, 0)->alpha(), 0);
    EXPECT_DOUBLE_EQ(wish.getFaceIcon(kFace1, 1)->alpha(), 1);
    play(11, base::Value::object({{"face1", kFace1}, {"face2", kFace1}, {"face3", kFace1}}));
    // Three equal faces share one atlas, so its url is listed once.
    EXPECT_THAT(loaded(), ElementsAre(kUi + "xuyuan.ctf", kUi + "xuyuan-clipData.xml", "Face/icon/icon_4"));
}

TEST_F(ContentEffectsTest, TheScrollsIconOpensTheSkillPanelAtEveryTap)
{
    SkillInfoPanel::made.clear();
    // The panel has to be registered before the first tap, since the scroll opens it through the
    // screen directory.
    qz::game::handlers::ScreenDirectory::getInstance().addScreen<SkillInfoPanel>();
    play(7, kSkill);
    auto& scroll = dynamic_cast<EffectCanJuan&>(*set->effect(0));
    // This pointer keeps the icon alive after the clip has let go of it, so that its parent can
    // still be read at the end.
    const auto icon = scroll.skillIcon();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(clip(0)->touchable());
    // Read at frame 1 and not at the usual 6: the icon is there from the first frame.
    EXPECT_THAT(showingAtlas("Skill/smallIcon_0", 1), ElementsAre("Skill_21000003_smallIcon"));

    // Sends a TOUCH event with a single touch straight to the target. No hit test takes place, so
    // the position 10, 10 does not decide who receives it.
    const auto touch = [&](const std::shared_ptr<DisplayObject>& target, const char* phase) {
        auto touches = std::make_shared<engine::events::TouchEvent::TouchList>();
        touches->push_back(base::make<engine::events::Touch>(0, 10, 10, phase, target));
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH, touches);
        target->dispatchEvent(&event);
    };
    // Neither a press on the icon nor a release on the clip itself may open the panel; it takes a
    // release on the icon.
    touch(icon, "began");
    touch(clip(0), "ended"); // elsewhere on the clip
    EXPECT_THAT(SkillInfoPanel::made, IsEmpty());
    touch(icon, "ended");
    frames(30); // it loops on
    touch(icon, "ended");
    // Two releases, 30 frames or 2.5 s apart, give two panels, so the listener must outlast both
    // the first tap and the frames between.
    ASSERT_EQ(SkillInfoPanel::made.size(), 2u);
    // The panel reads its arguments by position, so their order is part of what is checked: the
    // skill, a number, the title, an empty value and two flags.
    const base::Value args = SkillInfoPanel::made[0];
    const auto skill = args.at(0).asObject<qz::net::data::player::SkillData>();
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->itemid, kSkill);
    EXPECT_EQ(skill->level, 1);
    EXPECT_EQ(args.at(1).toInt(), 101);
    EXPECT_EQ(args.at(2).toString(), "忍术信息");
    EXPECT_TRUE(args.at(3).isNullish());
    EXPECT_TRUE(args.at(4).toBool());
    EXPECT_TRUE(args.at(5).toBool());
    // Neither the taps nor the frames played so far may end the effect; its end comes from the
    // stop below.
    EXPECT_TRUE(ends.empty());

    set->stop(0); // the icon goes with the clip
    EXPECT_EQ(ends, std::vector<std::int32_t>{0});
    // `scroll` is still read after the stop, so stopping must drop the icon while leaving the
    // effect itself in the set.
    EXPECT_FALSE(scroll.skillIcon());
    EXPECT_FALSE(icon->parent());
    // Closes the pop-ups that the taps opened, so that they do not stay for the next test.
    qz::ui::data::Screens::closePopUps("SkillInfoPanel");
}

TEST_F(ContentEffectsTest, APictureMissingLeavesItsPartEmpty)
{
    const base::Value missing = base::Value::object({{"equipId", 22000099}, {"level", 12}}); // no picture, no "12"
    play(5, missing);
    // The level is looked up as text, so 12 asks for a picture named "12". Each missing picture
    // leaves a trace naming the effect.
    EXPECT_GE(tracesWith("EffectQiangHua: no picture 12 in " + kUi + "qianghua_params.xml"), 1);
    EXPECT_GE(tracesWith("EffectQiangHua: no picture ZhuangBei_22000099_icon"), 1);
    // 20 frames at 12 a second are about 1.7 s, enough for the clip to run out and report its end
    // once.
    frames(20);
    EXPECT_EQ(ends, std::vector<std::int32_t>{0}) << "it plays as usual";
    // Played again because the first turn is over. Just the level's part is empty now; the mark
    // "baoji" still shows.
    play(5, missing);
    EXPECT_THAT(showing(kUi + "qianghua_params.ctf", kUi + "qianghua_params.xml"), ElementsAre("baoji"));

    // face2 and face3 are left out here as well, and play() still expects a clip. Count 5 asks for
    // the picture "wu".
    play(11, base::Value::object({{"face1", kFace1}, {"count", 5}})); // no wish count atlas
    EXPECT_GE(tracesWith("EffectXuYuan: no wish count atlas for wu"), 1);
}

} // namespace
} // namespace ui_test
