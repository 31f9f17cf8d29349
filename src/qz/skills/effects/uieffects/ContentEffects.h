#pragma once
// The keyed effects that put game content into their clips: each builds, at every start, a display
// object for each named sprite part of its clip and hands them to the importer as replaceObj, so
// the content moves with the part. Their timing, placement, scale and backdrop are their rows of
// the keyed table (KeyedEffect.h); the pictures they need are appended to the base's two needs, so
// the set loads them with the clip:
//
//   key  class               parts replaced                       pictures
//   2    EffectRoundStart    "yi" the round's name                roundnum (a replacement atlas)
//   3    EffectCanWu         "jienng" the skill's small icon      the skill's small icon atlas
//   5    EffectQiangHua      "jiu" levels, "zhuangbei", "baiji"   qianghua_params, the equipment picture
//   7    EffectCanJuan       "jineng" the skill's icon, tappable  the skill's small icon atlas
//   11   EffectXuYuan        "rw1"... the faces, "yi" the count   the face atlases; the wish's count atlas
//   20   EffectEquipHeCheng  "zb" the equipment picture           the equipment picture
//   21   EffectCaiQuan       "left", "right", "txt_result"        caiquan_replace (a replacement atlas)
//
// A replacement atlas lies beside the clips: resources/effects/uieffects/NAME.ctf and NAME.xml,
// made into one atlas by the set's BattleRes. Data is read as integers (0 for anything else); a
// picture the atlas lacks (or an atlas that did not load) leaves its part's sprite empty, traced.
#include "qz/skills/effects/uieffects/KeyedEffect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::skills::effects::uieffects {

// An effect over a replacement atlas of its own beside its clip.
template <std::int32_t Key>
class ReplacingEffect : public KeyedEffect<Key> {
public:
    using KeyedEffect<Key>::KeyedEffect;

    virtual std::string replacePngUrl() const;
    virtual std::string replaceXmlUrl() const;

protected:
    // The base's two needs, then the replacement atlas's image and description.
    qz::skills::base::SkillBase::Needs replaceNeeds();
    // A sprite holding the named picture of the replacement atlas (empty when it lacks it).
    std::shared_ptr<engine::display::Sprite> replacePicture(const std::string& name);
};

// The round number of a fight (the data: 0 to 2).
class EffectRoundStart : public ReplacingEffect<2> {
public:
    static const std::array<const char*, 3> ROUND_NAMES;

    using ReplacingEffect::ReplacingEffect;

    Needs resNeedVec() override { return replaceNeeds(); }
    ::base::Value replaceObj() override;

    std::int32_t dataAsRound() const;
    // The round's name from the roundnum atlas, centred, flattened.
    std::shared_ptr<engine::display::Sprite> getRoundNameReplace();
};

// A skill comprehended (the data: the skill's id).
class EffectCanWu : public KeyedEffect<3> {
public:
    using KeyedEffect::KeyedEffect;

    Needs resNeedVec() override;
    ::base::Value replaceObj() override;

    std::int32_t skillid() const;
};

// A piece strengthened ({equipId, level}: level is the levels gained).
class EffectQiangHua : public ReplacingEffect<5> {
public:
    using ReplacingEffect::ReplacingEffect;

    Needs resNeedVec() override;
    ::base::Value replaceObj() override;

    std::int32_t equipId() const;
    std::int32_t level() const;
    // The level digits, scaled by uiScale, centred by the picture's own size.
    std::shared_ptr<engine::display::Sprite> getLevelReplace(std::int32_t n);
    // "chenggong" below 2 levels, else "baoji", placed like the digits, flattened.
    std::shared_ptr<engine::display::Sprite> getBaoJiReplace(std::int32_t n);
    // The piece's picture scaled by uiScale, centred by its design size (368 x 541).
    std::shared_ptr<engine::display::Sprite> getEquipIconReplaceObj(std::int32_t id, bool flatten = true,
                                                                    bool centre = false) override;
};

// A skill scroll (the data: the skill's id), looping until stopped: a tap on its icon opens the
// skill's information pop-up.
class EffectCanJuan : public KeyedEffect<7> {
public:
    using KeyedEffect::KeyedEffect;
    ~EffectCanJuan() override;

    Needs resNeedVec() override;
    ::base::Value replaceObj() override;

    std::int32_t skillid() const;
    void onTouchHandler(engine::events::Event* event);
    // The icon in the running clip; null while idle.
    const std::shared_ptr<engine::display::Sprite>& skillIcon() const { return _skillIcon; }

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    std::shared_ptr<engine::display::Sprite> _skillIcon;
};

// The wish ({face1, face2, face3, count}).
class EffectXuYuan : public KeyedEffect<11> {
public:
    using KeyedEffect::KeyedEffect;

    // The face atlases of face1, face2 and face3 (each once).
    Needs resNeedVec() override;
    ::base::Value replaceObj() override;

    // The face's icon, centred, flattened, at that alpha.
    std::shared_ptr<engine::display::Sprite> getFaceIcon(std::int32_t id, double alpha);
    // "shi" for 10, "wu" for 5, "yi" for any other count, from the wish's count atlas (which the
    // wish screen keeps in the events data manager), at (-12, -10) in a new sprite.
    std::shared_ptr<engine::display::Sprite> getCountIcon(std::int32_t count);

private:
    std::int32_t field(const char* name) const;
};

// Equipment fragments merged into a piece ({equipId}).
class EffectEquipHeCheng : public KeyedEffect<20> {
public:
    using KeyedEffect::KeyedEffect;

    Needs resNeedVec() override;
    ::base::Value replaceObj() override;

    std::int32_t equipId() const;
    // The piece's picture, not scaled, centred by its design size (368 x 541).
    std::shared_ptr<engine::display::Sprite> getEquipIconReplaceObj(std::int32_t id, bool flatten = true,
                                                                    bool centre = false) override;
};

// A round of finger-guessing ({result, left}: result 0 lost, 1 drawn, 2 won; left the player's
// hand, 0 "jian", 1 "quan", 2 "zhang"; hand n + 1 beats hand n).
class EffectCaiQuan : public ReplacingEffect<21> {
public:
    EffectCaiQuan(::base::Value data, std::shared_ptr<qz::skills::battle::BattleRes> battleRes);

    Needs resNeedVec() override { return replaceNeeds(); }
    ::base::Value replaceObj() override;

    static std::string getTexNameById(std::int32_t id);
    std::shared_ptr<engine::display::Sprite> getLeftReplace(const std::string& name);
    std::shared_ptr<engine::display::Sprite> getRightReplace(const std::string& name);
    std::shared_ptr<engine::display::Sprite> getResultReplace(const std::string& name);

    std::int32_t result() const { return result_; }
    std::int32_t left() const { return left_; }

private:
    std::int32_t result_ = 0;
    std::int32_t left_ = 0;
};

} // namespace qz::skills::effects::uieffects
