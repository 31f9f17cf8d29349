/*
 * Supplies the sprites that take the place of named parts in the effects' clips. Each resNeedVec
 * extends the base list with urls, some of which depend on the effect's data; once those are
 * loaded, createMC calls replaceObj, which looks the pictures up and wraps each in a sprite. The
 * url and id helpers serve both ends, so a change to one of them moves loading and lookup
 * together. A picture that holding cannot find gives an empty sprite and not null, which lets the
 * callers scale and flatten the result without a check.
 */
#include "qz/skills/effects/uieffects/ContentEffects.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "tarvix/ConvertedMovieClip.h"

#include <algorithm>

namespace qz::skills::effects::uieffects {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::skills::battle::BattleResNeed;

namespace {

// Where a picture's image lies in its sprite.
enum class Centre { None, Half };

// A new sprite holding the named picture of `atlas`; empty, traced with `who` and `where`, when
// there is no atlas or it lacks the picture.
std::shared_ptr<Sprite> holding(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const std::string& name,
                                Centre centre, const std::string& who, const std::string& where)
{
    // Made before the lookup, so a missing atlas and a missing picture both still return a usable
    // sprite; equipPicture tells an empty one by its child count.
    auto sprite = ::base::make<Sprite>();
    const auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) {
        Debug::qzTrace(who + ": no picture " + name + " in " + where);
        return sprite;
    }
    auto image = ::base::make<Image>(texture);
    if (centre == Centre::Half) {
        // Puts the picture's middle on the sprite's origin, so that scaling the sprite later grows
        // it about that middle: a 40 x 30 picture lies at (-20, -15).
        image->setX(-texture->width() / 2);
        image->setY(-texture->height() / 2);
    }
    sprite->addChild(image);
    return sprite;
}

// An integer read from data (ECMAScript's conversion: 0 for anything that is no number).
std::int32_t intOf(const ::base::Value& value)
{
    return value.toInt();
}

// A numbered field of a data object; 0 when the data is no object.
std::int32_t fieldOf(const ::base::Value& data, const char* name)
{
    return data.isObject() ? intOf(data.get(name)) : 0;
}

// A sum in int arithmetic, wrapping past the ends.
std::int32_t wrapped(std::int64_t value)
{
    // Narrowing through unsigned types keeps the low 32 bits. The caller sums in 64 bits, so
    // 2147483647 + 1 comes out as -2147483648 without a signed overflow on the way.
    return std::int32_t(std::uint32_t(std::uint64_t(value)));
}

// The equipment picture, centred by the design size of every piece's picture (368 x 541) at
// uiScale, each half shifted right by one bit (-271 for -541).
std::shared_ptr<Sprite> equipPicture(qz::skills::base::SkillBase& effect, std::int32_t id, bool flatten, bool centre,
                                     double scale, const std::string& who)
{
    // Built by the same helper and from the same id as the entry in the effect's resNeedVec; if
    // the two differed, the lookup below would ask for an atlas that was not requested.
    const std::string url = effect.getEquipIconResUrl(id);
    const std::string name = "ZhuangBei_" + std::to_string(id) + "_icon";
    const auto atlas = effect.battleRes() ? effect.battleRes()->getAtlas(url) : nullptr;
    auto sprite = holding(atlas, name, Centre::None, who, "texture/" + url);
    // An empty sprite has no child 0 to place.
    if (centre && sprite->numChildren() > 0) {
        const auto image = sprite->getChildAt(0);
        image->setX(double(std::int32_t(-368 * Constants::uiScale()) >> 1));
        // The product is first cut toward zero and the shift then rounds down: at uiScale 1.5,
        // -811.5 becomes -811 and then -406.
        image->setY(double(std::int32_t(-541 * Constants::uiScale()) >> 1));
    }
    sprite->setScaleX(scale);
    sprite->setScaleY(scale);
    // Comes last, when the image already has its place in the sprite.
    if (flatten) sprite->flatten();
    return sprite;
}

} // namespace

// The replacement atlas of each key that has one.
const char* replaceAtlasName(std::int32_t key)
{
    // A further key for ReplacingEffect needs a case here and an explicit instantiation below;
    // both replacement urls are formed from this name.
    switch (key) {
    case EffectFactory::KEY_RoundStart: return "roundnum";
    case EffectFactory::KEY_QiangHua: return "qianghua_params";
    case EffectFactory::KEY_CaiQuan: return "caiquan_replace";
    default: return "";
    }
}

// --- Replacement atlases -----------------------------------------------------------------------

template <std::int32_t Key>
std::string ReplacingEffect<Key>::replacePngUrl() const
{
    return std::string("resources/effects/uieffects/") + replaceAtlasName(Key) + "." + Constants::imageExtension();
}

template <std::int32_t Key>
std::string ReplacingEffect<Key>::replaceXmlUrl() const
{
    return std::string("resources/effects/uieffects/") + replaceAtlasName(Key) + ".xml";
}

template <std::int32_t Key>
qz::skills::base::SkillBase::Needs ReplacingEffect<Key>::replaceNeeds()
{
    // The qualified call skips virtual dispatch on purpose: the derived resNeedVec overrides call
    // replaceNeeds, so a virtual call here would recurse without end.
    qz::skills::base::SkillBase::Needs needs = EffectBase::resNeedVec();
    needs.emplace_back(BattleResNeed::TYPE_BITMAP, replacePngUrl());
    needs.emplace_back(BattleResNeed::TYPE_XML, replaceXmlUrl());
    return needs;
}

template <std::int32_t Key>
std::shared_ptr<Sprite> ReplacingEffect<Key>::replacePicture(const std::string& name)
{
    // Written with this-> because the base class depends on Key, and the compiler would not look
    // for an unqualified battleRes there.
    const auto& res = this->battleRes();
    const auto atlas = res ? res->getAtlasByPNGXML(replacePngUrl(), replaceXmlUrl()) : nullptr;
    return holding(atlas, name, Centre::Half, this->className(), replaceXmlUrl());
}

// The member definitions are in this source file, so other files can link only against the keys
// instantiated here. The header derives its classes from the literals 2, 5 and 21, which these
// constants have to equal.
template class ReplacingEffect<EffectFactory::KEY_RoundStart>;
template class ReplacingEffect<EffectFactory::KEY_QiangHua>;
template class ReplacingEffect<EffectFactory::KEY_CaiQuan>;

// --- Round start -------------------------------------------------------------------------------

const std::array<const char*, 3> EffectRoundStart::ROUND_NAMES{"yi", "er", "san"};

std::int32_t EffectRoundStart::dataAsRound() const
{
    return intOf(_data);
}

std::shared_ptr<Sprite> EffectRoundStart::getRoundNameReplace()
{
    const std::int32_t round = dataAsRound();
    // The range test guards the array index. Round 0 gives "yi" and 2 gives "san"; 3 asks for
    // "round 3", so that if the atlas lacks such a picture the trace shows the offending number.
    const std::string name =
        round >= 0 && round < 3 ? ROUND_NAMES[std::size_t(round)] : "round " + std::to_string(round);
    auto sprite = replacePicture(name);
    sprite->flatten();
    return sprite;
}

::base::Value EffectRoundStart::replaceObj()
{
    return ::base::Value::object({{"yi", getRoundNameReplace()}});
}

// --- Skill comprehension -----------------------------------------------------------------------

std::int32_t EffectCanWu::skillid() const
{
    return intOf(_data);
}

qz::skills::base::SkillBase::Needs EffectCanWu::resNeedVec()
{
    Needs needs = EffectBase::resNeedVec();
    // Which atlas is needed depends on the data, so the list is specific to this instance;
    // replaceObj reads the same id again when the clip is built.
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getSkillSmallIconResUrl(skillid()));
    return needs;
}

::base::Value EffectCanWu::replaceObj()
{
    return ::base::Value::object({{"jienng", getSkillSmallIconReplaceObj(skillid(), true)}});
}

// --- Strengthening -----------------------------------------------------------------------------

std::int32_t EffectQiangHua::equipId() const
{
    return fieldOf(_data, "equipId");
}

std::int32_t EffectQiangHua::level() const
{
    return fieldOf(_data, "level");
}

qz::skills::base::SkillBase::Needs EffectQiangHua::resNeedVec()
{
    // Five entries result: the clip's image and XML, the replacement atlas's image and XML, then
    // the equipment atlas.
    Needs needs = replaceNeeds();
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()));
    return needs;
}

std::shared_ptr<Sprite> EffectQiangHua::getLevelReplace(std::int32_t n)
{
    // The whole number is one picture name: level 12 looks for a picture "12" and is not put
    // together from a "1" and a "2".
    auto sprite = replacePicture(std::to_string(n));
    sprite->setScaleX(Constants::uiScale());
    sprite->setScaleY(Constants::uiScale());
    return sprite;
}

std::shared_ptr<Sprite> EffectQiangHua::getBaoJiReplace(std::int32_t n)
{
    // Level 1 gives "chenggong" and level 2 "baoji". A level missing from the data reads as 0 and
    // so also takes the first.
    auto sprite = replacePicture(n < 2 ? "chenggong" : "baoji");
    sprite->setScaleX(Constants::uiScale());
    sprite->setScaleY(Constants::uiScale());
    sprite->flatten();
    return sprite;
}

std::shared_ptr<Sprite> EffectQiangHua::getEquipIconReplaceObj(std::int32_t id, bool flatten, bool centre)
{
    return equipPicture(*this, id, flatten, centre, Constants::uiScale(), className());
}

::base::Value EffectQiangHua::replaceObj()
{
    ::base::Value parts = ::base::Value::object();
    parts.set("jiu", getLevelReplace(level()));
    // The two flags are passed explicitly since the centre argument defaults to false, which would
    // leave the picture's corner on the part's origin.
    parts.set("zhuangbei", getEquipIconReplaceObj(equipId(), true, true));
    parts.set("baiji", getBaoJiReplace(level()));
    return parts;
}

// --- Skill scroll ------------------------------------------------------------------------------

EffectCanJuan::~EffectCanJuan() = default;

std::int32_t EffectCanJuan::skillid() const
{
    return intOf(_data);
}

qz::skills::base::SkillBase::Needs EffectCanJuan::resNeedVec()
{
    Needs needs = EffectBase::resNeedVec();
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getSkillSmallIconResUrl(skillid()));
    return needs;
}

::base::Value EffectCanJuan::replaceObj()
{
    _skillIcon = getSkillSmallIconReplaceObj(skillid(), true);
    _skillIcon->setTouchable(true);
    return ::base::Value::object({{"jineng", _skillIcon}});
}

void EffectCanJuan::startProcess()
{
    // The base start has to come first, as mc is used right after it. When createMC could not
    // import the clip, mc is null and there is nothing to listen on.
    EffectBase::startProcess();
    if (!mc) return;
    mc->setTouchable(true);
    // The lambda keeps a bare this pointer, so the listener must not outlive the effect;
    // stopProcess takes it off the clip.
    mc->addEventListener(engine::events::TouchEvent::TOUCH,
                         engine::events::EventDispatcher::Listener(
                             this, [this](engine::events::Event* event) { onTouchHandler(event); }));
}

void EffectCanJuan::onTouchHandler(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    // The icon is null once stopProcess has run, so a touch that arrives late is ignored.
    if (!touchEvent || !_skillIcon) return;
    const auto touch = touchEvent->getTouch(_skillIcon.get());
    // Only the end of a touch on the icon counts. Reacting to the other phases as well would open
    // the pop-up more than once for a single tap.
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED) return;
    // The effect's data carries nothing but the skill's id, so the panel gets a fresh record with
    // that id and a fixed level of 1.
    auto skill = ::base::make<qz::net::data::player::SkillData>();
    skill->itemid = skillid();
    skill->level = 1;
    qz::ui::data::Screens::popUp("SkillInfoPanel",
                                 ::base::Value::array({::base::Value(skill), 101, "忍术信息", nullptr, true, true}));
}

void EffectCanJuan::stopProcess()
{
    // Empty when no clip was started or the effect has already stopped. The reset makes
    // skillIcon() report null and keeps a second stop from disposing the icon again.
    if (_skillIcon) {
        removeAndDispose(_skillIcon);
        _skillIcon.reset();
    }
    // Done before the base stop, while mc is still at hand.
    if (mc) mc->removeEventListeners(engine::events::TouchEvent::TOUCH);
    EffectBase::stopProcess();
}

// --- Wish --------------------------------------------------------------------------------------

std::int32_t EffectXuYuan::field(const char* name) const
{
    return fieldOf(_data, name);
}

qz::skills::base::SkillBase::Needs EffectXuYuan::resNeedVec()
{
    Needs needs = EffectBase::resNeedVec();
    // face3's atlas too: its picture is in face1's or face2's only when its last digit matches.
    for (const char* face : {"face1", "face2", "face3"}) {
        const BattleResNeed need(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(field(face)));
        // Faces that share an atlas are requested once: if face1 and face2 are both 7, the second
        // need equals the first and is dropped. The search also passes over the clip's own two
        // entries, which are of other types.
        if (std::find(needs.begin(), needs.end(), need) == needs.end()) needs.push_back(need);
    }
    return needs;
}

std::shared_ptr<Sprite> EffectXuYuan::getFaceIcon(std::int32_t id, double alpha)
{
    auto icon = getFaceIconReplaceObj(id, true, true);
    // The alpha belongs to the icon itself, so replaceObj asks for an icon per part and does not
    // share one between visible and invisible parts.
    icon->setAlpha(alpha);
    return icon;
}

std::shared_ptr<Sprite> EffectXuYuan::getCountIcon(std::int32_t count)
{
    // A count missing from the data reads as 0 and therefore shows "yi", as 1 does.
    const char* name = count == 10 ? "shi" : count == 5 ? "wu" : "yi";
    auto sprite = ::base::make<Sprite>();
    auto* events = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    // This atlas is not in resNeedVec: it is there only if it was stored in the manager
    // beforehand. Without the manager or the atlas the part gets an empty sprite.
    const auto atlas = events ? events->xuyuan_count_atals.asObject<engine::textures::TextureAtlas>() : nullptr;
    if (!atlas) {
        Debug::qzTrace(className() + ": no wish count atlas for " + name);
        return sprite;
    }
    auto image = qz::common::QZUtil::getImage(name, atlas);
    image->setX(-12);
    image->setY(-10);
    sprite->addChild(image);
    return sprite;
}

::base::Value EffectXuYuan::replaceObj()
{
    const std::int32_t face1 = field("face1");
    const std::int32_t face2 = field("face2");
    ::base::Value parts = ::base::Value::object();
    // The numbers cross over: face1 fills the "rw2" parts and face2 the "rw1" parts.
    parts.set("rw2", getFaceIcon(face1, 1));
    // These parts are still replaced, by icons of alpha 0, so the clip's own pictures for them do
    // not show.
    for (const char* name : {"rw22", "rw23", "rw24"}) parts.set(name, getFaceIcon(face1, 0));
    parts.set("rw1", getFaceIcon(face2, 1));
    for (const char* name : {"rw12", "rw13", "rw14"}) parts.set(name, getFaceIcon(face2, 0));
    parts.set("rw10", getFaceIcon(field("face3"), 1));
    parts.set("yi", getCountIcon(field("count")));
    return parts;
}

// --- Equipment merge ---------------------------------------------------------------------------

std::int32_t EffectEquipHeCheng::equipId() const
{
    return fieldOf(_data, "equipId");
}

qz::skills::base::SkillBase::Needs EffectEquipHeCheng::resNeedVec()
{
    Needs needs = EffectBase::resNeedVec();
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()));
    return needs;
}

std::shared_ptr<Sprite> EffectEquipHeCheng::getEquipIconReplaceObj(std::int32_t id, bool flatten, bool centre)
{
    // Passes a sprite scale of 1 where EffectQiangHua passes uiScale; the rest of the work is
    // shared.
    return equipPicture(*this, id, flatten, centre, 1, className());
}

::base::Value EffectEquipHeCheng::replaceObj()
{
    return ::base::Value::object({{"zb", getEquipIconReplaceObj(equipId(), true, true)}});
}

// --- Finger-guessing ---------------------------------------------------------------------------

EffectCaiQuan::EffectCaiQuan(::base::Value data, std::shared_ptr<qz::skills::battle::BattleRes> battleRes)
    : ReplacingEffect(data, std::move(battleRes)), result_(fieldOf(data, "result")), left_(fieldOf(data, "left"))
{
}

std::string EffectCaiQuan::getTexNameById(std::int32_t id)
{
    // Folds the neighbours of a hand back into 0 to 2: -1 becomes 2 ("zhang") and 3 becomes 0
    // ("jian"). From a left hand of 0 to 2, replaceObj passes nothing beyond -1 and 3.
    const std::int32_t hand = (id < 0 ? id + 3 : id) % 3;
    return hand == 1 ? "quan" : hand == 2 ? "zhang" : "jian";
}

std::shared_ptr<Sprite> EffectCaiQuan::getLeftReplace(const std::string& name)
{
    return replacePicture(name);
}

std::shared_ptr<Sprite> EffectCaiQuan::getRightReplace(const std::string& name)
{
    return replacePicture(name);
}

std::shared_ptr<Sprite> EffectCaiQuan::getResultReplace(const std::string& name)
{
    return replacePicture(name);
}

::base::Value EffectCaiQuan::replaceObj()
{
    // The opponent's hand: the one the player's beats on a win, the same on a draw, the one that
    // beats it on a loss.
    const std::int32_t right = result_ == 2   ? wrapped(std::int64_t(left_) - 1)
                               : result_ == 1 ? left_
                                              : wrapped(std::int64_t(left_) + 1);
    // A result other than 0, 1 or 2 has no word here, while the choice above treats it like a
    // loss: with left 1 the right hand is 2.
    const char* word = result_ == 0 ? "shu" : result_ == 1 ? "ping" : result_ == 2 ? "ying" : "";
    ::base::Value parts = ::base::Value::object();
    parts.set("txt_result", getResultReplace(word));
    parts.set("left", getLeftReplace(getTexNameById(left_)));
    // A win with left 0 gives right -1, shown as "zhang"; a loss with left 2 gives 3, shown as
    // "jian". The folding is left to getTexNameById.
    parts.set("right", getRightReplace(getTexNameById(right)));
    return parts;
}

} // namespace qz::skills::effects::uieffects
