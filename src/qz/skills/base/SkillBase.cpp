/*
 * Runs the life cycle the battle animations share and builds the parts they show. start raises the
 * running flag and hands over to startProcess; dispose and the delayed end on the juggler both
 * finish a run through stop, which lowers the flag, calls stopProcess and then reports to the
 * owner. Targets are kept in three parallel lists with one index per slot, made by initVecEnemy
 * and filled afterwards. Pictures and clips come from the resource set, and a missing one yields
 * an empty sprite, or null with a reason, so a run can go on without it.
 */
#include "qz/skills/base/SkillBase.h"

#include "base/ByteArray.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace qz::skills::base {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;

SkillBase::SkillBase() = default;

SkillBase::~SkillBase() = default;

void SkillBase::setTargetRole(std::shared_ptr<engine::display::DisplayObject> value)
{
    if (_targetRole != value) _targetRole = std::move(value);
}

void SkillBase::setTargetEnemy(std::shared_ptr<engine::display::DisplayObject> value)
{
    if (_targetEnemy != value) _targetEnemy = std::move(value);
}

// This getter and the five after it are read both by attackNeeds, which lists the files to load,
// and by outcomeFiles, which looks them up afterwards. An override therefore changes both sides
// together, and the key loaded stays the key asked for.
std::string SkillBase::baoJiPNGResUrl() const
{
    return uiEffectUrl("baoji", "." + Constants::imageExtension());
}
std::string SkillBase::baoJiXMLResUrl() const
{
    return uiEffectUrl("baoji", "-clipData.xml");
}
std::string SkillBase::geDangPNGResUrl() const
{
    return uiEffectUrl("gedang", "." + Constants::imageExtension());
}
std::string SkillBase::geDangXMLResUrl() const
{
    return uiEffectUrl("gedang", "-clipData.xml");
}
std::string SkillBase::shanBiPNGResUrl() const
{
    return uiEffectUrl("shanbi", "." + Constants::imageExtension());
}
std::string SkillBase::shanBiXMLResUrl() const
{
    return uiEffectUrl("shanbi", "-clipData.xml");
}

SkillBase::Needs SkillBase::attackNeeds(Needs clips, const std::string& captionsPng,
                                        const std::string& captionsXml) const
{
    using qz::skills::battle::BattleResNeed;
    Needs needs = std::move(clips);
    // Each pair adds two needs, so two needs in `clips` give 2 + 4 * 2 = 10 entries, with the
    // skill's own ones first.
    for (const auto& [png, xml] :
         {std::pair{baoJiPNGResUrl(), baoJiXMLResUrl()}, std::pair{geDangPNGResUrl(), geDangXMLResUrl()},
          std::pair{shanBiPNGResUrl(), shanBiXMLResUrl()}, std::pair{captionsPng, captionsXml}}) {
        needs.emplace_back(BattleResNeed::TYPE_BITMAP, png);
        needs.emplace_back(BattleResNeed::TYPE_XML, xml);
    }
    return needs;
}

// The zeros initVecEnemy writes also read as the dodge here, so a caller has to decide beforehand
// whether a target has an outcome to show.
const char* SkillBase::outcomeKey(std::int32_t outcome)
{
    return outcome == 1 ? "baoji" : outcome == 2 ? "gedang" : "shanbi";
}

// The clip data comes first in these pairs, the reverse of the order in attackNeeds; outcomeClip
// unpacks them in this order.
std::pair<std::string, std::string> SkillBase::outcomeFiles(std::int32_t outcome) const
{
    if (outcome == 1) return {baoJiXMLResUrl(), baoJiPNGResUrl()};
    if (outcome == 2) return {geDangXMLResUrl(), geDangPNGResUrl()};
    return {shanBiXMLResUrl(), shanBiPNGResUrl()};
}

std::shared_ptr<tarvix::ConvertedMovieClip> SkillBase::outcomeClip(std::int32_t outcome, const ::base::Value& replace,
                                                                   std::string& why)
{
    if (!_battleRes) {
        why = "no resource set";
        return nullptr;
    }
    const auto [xml, png] = outcomeFiles(outcome);
    // The two lookups are not checked here: importClip turns a null from either into a reason in
    // `why`.
    return importClip(_battleRes->getXML(xml), _battleRes->getBitmapOrCtfdata(png), replace, nullptr, direction(),
                      std::vector<std::string>{"shanbi", "gedang"}, 2, why);
}

std::shared_ptr<engine::text::TextField> SkillBase::damageNumber(std::int32_t damage, const std::string& font,
                                                                 std::int32_t size, std::uint32_t color,
                                                                 const ::base::Point& at, std::int32_t direction)
{
    // The height of size + 1 is provisional; it is replaced once the text has been measured.
    auto number = ::base::make<engine::text::TextField>(std::int32_t(Constants::StageWidth * 0.5), size + 1,
                                                        "-" + std::to_string(damage), font, size, color, false);
    number->setVAlign("center");
    number->setTouchable(false);
    // The measured width is needed below as well: a number on the left side has to start its own
    // width before the target.
    const ::base::Rectangle bounds = number->textBounds();
    number->setHeight(bounds.height);
    number->setHAlign("left");
    const double gap = qz::common::QZUtil::numberDPITrans(5);
    // With at.x = 300, a text 80 wide and a gap of 5, LEFT gives 300 + 100 + 5 = 405 and any other
    // direction 300 - 80 - 5 = 215. With at.x = 60 the latter would be -25 and is held at 0.
    number->setX(direction == SkillDirection::LEFT ? at.x + 100 + gap : std::max(0.0, at.x - bounds.width - gap));
    number->setY(at.y + 50);
    return number;
}

std::string SkillBase::getFaceBodyResUrl(std::int32_t face)
{
    const ::base::Value record = qz::common::dat::DatTool::getDatObj("Face", face);
    const ::base::Value texture = qz::common::QZUtil::getFromObject(record, "body.texture");
    std::string suffix;
    if (!texture.isNullish()) {
        const std::string text = texture.toString();
        const auto first = text.find('_');
        // Takes the part between the first two underscores: "Face_12_body" has them at 4 and 7, so
        // 7 - 4 - 1 = 2 characters, "12". Without a second one the count becomes huge and substr
        // stops at the end of the text. With no underscore or no texture the suffix stays empty.
        if (first != std::string::npos) suffix = text.substr(first + 1, text.find('_', first + 1) - first - 1);
    }
    return std::string("Face") + "/body/Face_" + suffix;
}

std::string SkillBase::getFaceIconResUrl(std::int32_t face)
{
    // The small icons are spread over ten atlases by the last digit, while the picture's name
    // keeps the whole id: face 1234 is "Face_1234_icon" in "Face/icon/icon_4".
    return "Face/icon/icon_" + std::to_string(face % 10);
}

std::string SkillBase::getSkillSmallIconResUrl(std::int32_t skill)
{
    // Three atlases share these icons by remainder: skill 100 lies in "Skill/smallIcon_1". The
    // equipment's small icons are divided the same way.
    return "Skill/smallIcon_" + std::to_string(skill % 3);
}

std::string SkillBase::getEquipSmallIconResUrl(std::int32_t equip)
{
    return "ZhuangBei/smallIcon_" + std::to_string(equip % 3);
}

std::string SkillBase::getEquipIconResUrl(std::int32_t equip)
{
    // The large icons are not shared out: the whole id names the atlas, so each id needs its own
    // atlas loaded.
    return "ZhuangBei/ZhuangBei_" + std::to_string(equip);
}

std::string SkillBase::getSkillIconResUrl(std::int32_t skill)
{
    return "Skill/Skill_" + std::to_string(skill);
}

std::shared_ptr<Sprite> SkillBase::getSkillSmallIconReplaceObj(std::int32_t skill, bool flatten)
{
    return pictureSprite(getSkillSmallIconResUrl(skill), "Skill_" + std::to_string(skill) + "_smallIcon", flatten);
}

std::shared_ptr<Sprite> SkillBase::getEquipSmallIconReplaceObj(std::int32_t equip, bool flatten)
{
    return pictureSprite(getEquipSmallIconResUrl(equip), "ZhuangBei_" + std::to_string(equip) + "_smallIcon", flatten);
}

std::shared_ptr<Sprite> SkillBase::getEquipIconReplaceObj(std::int32_t equip, bool flatten, bool centre)
{
    return pictureSprite(getEquipIconResUrl(equip), "ZhuangBei_" + std::to_string(equip) + "_icon", flatten,
                         centre ? Centre::IntegerHalf : Centre::None);
}

std::shared_ptr<Sprite> SkillBase::getSkillIconReplaceObj(std::int32_t skill, bool flatten)
{
    return pictureSprite(getSkillIconResUrl(skill), "Skill_" + std::to_string(skill) + "_icon", flatten);
}

std::shared_ptr<Sprite> SkillBase::getFaceIconReplaceObj(std::int32_t face, bool flatten, bool centre)
{
    return pictureSprite(getFaceIconResUrl(face), "Face_" + std::to_string(face) + "_icon", flatten,
                         centre ? Centre::Half : Centre::None);
}

std::shared_ptr<Sprite> SkillBase::getFaceBodyReplaceObj(std::int32_t face)
{
    const std::string url = getFaceBodyResUrl(face);
    // The picture's name is cut from the path, 5 being the length of "Face_": "Face/body/Face_12"
    // gives "12" and so "Face_12_body". An override of getFaceBodyResUrl must keep "Face_" before
    // the suffix, or the name comes out wrong.
    const std::string suffix = url.substr(url.rfind("Face_") + 5);
    return pictureSprite(url, "Face_" + suffix + "_body", true);
}

std::shared_ptr<Sprite> SkillBase::pictureSprite(const std::string& atlasUrl, const std::string& name, bool flatten,
                                                 Centre centre)
{
    auto sprite = ::base::make<Sprite>();
    // A missing resource set, atlas or texture all end in the same trace and an empty sprite, so
    // callers get a sprite to put in a clip in each case.
    const auto atlas = _battleRes ? _battleRes->getAtlas(atlasUrl) : nullptr;
    const auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (texture) {
        auto image = ::base::make<Image>(texture);
        if (centre == Centre::Half) {
            image->setX(image->width() * -0.5);
            image->setY(image->height() * -0.5);
        } else if (centre == Centre::IntegerHalf) {
            // The width is cut to an integer and negated before the shift, which rounds down: a
            // texture 25 wide gives -25 >> 1 = -13, where Centre::Half gives -12.5 for an image of
            // that width.
            image->setX(double(std::int32_t(-texture->width()) >> 1));
            image->setY(double(std::int32_t(-texture->height()) >> 1));
        }
        sprite->addChild(image);
    } else {
        Debug::qzTrace(className() + ": no picture " + name + " in texture/" + atlasUrl);
    }
    // Flattening comes last so that it takes in the picture just added.
    if (flatten) sprite->flatten();
    return sprite;
}

std::int32_t SkillBase::uniqueEnemyFaceId() const
{
    return _faceEnemys.empty() ? 0 : _faceEnemys[0];
}

std::int32_t SkillBase::uniqueEnemyDamage() const
{
    return _damageEnemys.empty() ? 0 : _damageEnemys[0];
}

std::int32_t SkillBase::uniqueEffect() const
{
    return _faceEffects.empty() ? 0 : _faceEffects[0];
}

std::int32_t SkillBase::totalEnemyDamage()
{
    // -1 marks a sum not yet taken. Neither initVecEnemy nor addEnemyFaceDamageAt sets it back, so
    // the first reading belongs after the slots are filled: damages 100 and 250 give 350, and a
    // later change does not alter that.
    if (_totalEnemyDamage < 0) {
        // Unsigned addition keeps an overflow defined: 2147483647 + 1 comes out as -2147483648,
        // which counts as not yet taken and is summed anew at the next reading.
        std::uint32_t sum = 0; // int arithmetic wraps
        for (auto it = _damageEnemys.rbegin(); it != _damageEnemys.rend(); ++it) sum += std::uint32_t(*it);
        _totalEnemyDamage = std::int32_t(sum);
    }
    return _totalEnemyDamage;
}

// Earlier targets are dropped, and a zero or negative count leaves no slots. Slots made beyond
// MAX_ENEMY_NUM stay at zero, since addEnemyFaceDamageAt refuses them.
void SkillBase::initVecEnemy(std::int32_t count)
{
    const std::size_t n = count > 0 ? std::size_t(count) : 0;
    _faceEnemys.assign(n, 0);
    _damageEnemys.assign(n, 0);
    _faceEffects.assign(n, 0);
}

void SkillBase::addEnemyFaceDamageAt(std::int32_t face, std::int32_t damage, std::int32_t slot, std::int32_t outcome)
{
    // The sign is tested before the cast to size_t below, where a negative slot would turn into a
    // huge one. After initVecEnemy(2), slot 9 is dropped silently and slot 2 with a trace; a slot
    // given twice keeps the later values.
    if (slot < 0 || slot > MAX_ENEMY_NUM - 1) return;
    if (std::size_t(slot) >= _faceEnemys.size()) {
        Debug::qzTrace(className() + ": target slot " + std::to_string(slot) + " past the " +
                       std::to_string(_faceEnemys.size()) + " slots made, ignored");
        return;
    }
    _faceEnemys[std::size_t(slot)] = face;
    _damageEnemys[std::size_t(slot)] = damage;
    _faceEffects[std::size_t(slot)] = outcome;
}

// The answer of a family that does not override this.
std::int32_t SkillBase::skillType() const
{
    return SkillType::TYPE_ERROR;
}

void SkillBase::setContainer(std::shared_ptr<engine::display::DisplayObjectContainer> value)
{
    if (value) _container = std::move(value);
}

void SkillBase::useBackgroundWidthColor()
{
    // Call this before start, which adds the image to the container. Asking again while one exists
    // changes nothing.
    if (backgroundImage) return;
    backgroundImage = ::base::make<Image>(qz::common::Assets::BlackTexture());
    // 0.125 is an eighth, so a texture 8 pixels wide covers the stage: a stage 960 wide gives a
    // scale of 120, and 120 * 8 = 960.
    backgroundImage->setScaleX(Constants::StageWidth * 0.125);
    backgroundImage->setScaleY(Constants::StageHeight * 0.125);
    backgroundImage->setTouchable(false);
}

void SkillBase::start()
{
    if (_running) return;
    // Raised before startProcess, because a family may end itself from there, and both stop and
    // endOnNextFrame ignore a skill that is not running.
    _running = true;
    // Added before startProcess, so that what the animation adds to the same container lies above
    // it.
    if (backgroundImage && _container) _container->addChild(backgroundImage);
    startProcess();
}

void SkillBase::stop()
{
    if (!_running) return;
    // Holds the skill until this method returns, since the stop function may drop the owner's last
    // reference.
    const auto self = sharedAs<SkillBase>();
    // Lowered first, so a stop or dispose made from stopProcess or from the stop function does not
    // run the ending a second time.
    _running = false;
    // An end left on the juggler would fire later and could cut short a following run.
    if (pendingEnd_) {
        if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(pendingEnd_.get());
        pendingEnd_.reset();
    }
    stopProcess();
    // The background lasts for one run: a skill started again shows none unless
    // useBackgroundWidthColor is called again.
    if (backgroundImage) {
        backgroundImage->removeFromParent(false);
        backgroundImage->dispose();
        backgroundImage.reset();
    }
    if (_stopFunc) {
        // Copied because the stop function may set another one, or none, while it runs.
        const StopFunction callback = _stopFunc;
        callback(self);
    }
}

void SkillBase::dispose()
{
    // Comes before the resets because stopProcess and the stop function may still read the cells,
    // the targets and the resource set.
    if (_running) stop();
    _targetRole.reset();
    _targetEnemy.reset();
    _faceEnemys.clear();
    _damageEnemys.clear();
    _battleRes.reset();
    _container.reset();
    _faceEffects.clear();
}

// `why` is written only on failure, so the null result, not the text, tells whether a clip was
// made.
std::shared_ptr<tarvix::ConvertedMovieClip> SkillBase::importClip(
    const std::shared_ptr<tarvix::XmlElement>& xml, const std::shared_ptr<::base::ByteArray>& image,
    const ::base::Value& replaceObj, const ::base::Value& scaleObj, std::int32_t direction,
    const std::optional<std::vector<std::string>>& mirrorNames, std::int32_t mirrorDirection, std::string& why)
{
    if (!xml) {
        why = "no clip data";
        return nullptr;
    }
    if (!image) {
        why = "no clip image";
        return nullptr;
    }
    try {
        return tarvix::TimelineClipImporter::importFromXMLReplace(*xml, {image}, true, replaceObj, scaleObj, direction,
                                                                  mirrorNames, mirrorDirection);
    } catch (const std::exception& e) { // the importer's errors, and the engine's on making a texture
        why = std::string("clip refused: ") + e.what();
        return nullptr;
    }
}

std::pair<double, double> SkillBase::firstChildSize(const ::base::Value& sprite)
{
    // An empty sprite, such as pictureSprite returns for a missing picture, also gives 0, 0, so
    // check the size before dividing by it.
    const auto holder = sprite.asObject<Sprite>();
    if (!holder || holder->numChildren() == 0) return {0, 0};
    const auto picture = holder->getChildAt(0);
    return {picture->width(), picture->height()};
}

void SkillBase::removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& object)
{
    if (!object) return;
    object->removeFromParent(false);
    object->dispose();
}

void SkillBase::discardClip(std::shared_ptr<tarvix::ConvertedMovieClip>& clip)
{
    if (!clip) return;
    // The caller's reference is emptied before the clip is touched, so code reached from the calls
    // below finds no clip there, while `held` keeps it alive until it is disposed.
    const auto held = std::move(clip);
    clip.reset();
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->remove(held.get());
    held->stop();
    held->removeFromParent(false);
    held->dispose();
}

void SkillBase::showCells(bool shown) const
{
    // Read through the virtual getters, so a family that overrides them has its own cells shown or
    // hidden.
    if (targetRole()) targetRole()->setVisible(shown);
    if (targetEnemy()) targetEnemy()->setVisible(shown);
}

void SkillBase::endOnNextFrame()
{
    // One end at most is pending, so repeated calls within a run lead to a single stop.
    if (!_running || pendingEnd_) return;
    if (const auto juggler = kit::core::CurrentEngine::juggler()) {
        // A delay of 0 still waits for the juggler, so the caller, often startProcess, returns
        // before stop runs. Without a juggler stop runs inside this call, and code after it must
        // expect the skill to have ended.
        pendingEnd_ = juggler->delayCall(engine::animation::DelayedCall::Call(this, &SkillBase::endPending), 0);
    } else {
        stop(); // no clock to wait for
    }
}

void SkillBase::endPending()
{
    // Cleared first, so stop does not try to take the call now being carried out off the juggler.
    pendingEnd_.reset();
    stop();
}

std::string SkillBase::className() const
{
    // typeid on *this names the family's own class, even when called from this base.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, hence free, which accepts the null of a
    // failed call. The name was copied before; on failure it is the mangled one.
    std::free(demangled);
    const auto colon = name.rfind("::");
    // "qz::skills::base::SkillBase" becomes "SkillBase": the cut falls 2 characters after the
    // start of the last "::".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

::base::Point SkillBase::stagePointOf(engine::display::DisplayObject& picture)
{
    // The cast gives null for any other class of display object, and that object's own origin is
    // then converted to stage coordinates.
    if (auto* cell = dynamic_cast<qz::common::image::ResTextureImageBase*>(&picture)) return cell->globelPoint();
    return picture.localToGlobal(::base::Point{0, 0});
}

} // namespace qz::skills::base
