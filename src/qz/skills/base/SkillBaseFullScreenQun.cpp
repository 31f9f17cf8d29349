/*
 * Plays a skill against several targets in two phases. startProcess builds the clips and shows the
 * effect clip alone; once that clip reaches _cycleStartFrame, or ends earlier, startCycle adds the
 * looping cycle clip, the targets' hit and outcome clips and the total damage. The cycle clip's
 * frame callback then counts the numbers up and stops the skill after _cycleFrameTotalNum frames.
 * The vectors of hit clips, numbers and outcome clips share the slot index of the enemy faces,
 * with null for a slot that shows nothing. The hit clips must be built before the outcome clips,
 * which are aligned to them.
 */
#include "qz/skills/base/SkillBaseFullScreenQun.h"

#include "base/ByteArray.h"
#include "base/Matrix.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

namespace qz::skills::base {

using engine::display::Image;
using engine::display::Sprite;
using engine::text::TextField;
using qz::common::Constants;
using qz::common::Debug;
using qz::skills::battle::BattleResNeed;

namespace {

// With key "a" and ending "_hit-clipData.xml" this gives
// "resources/skills/qunskills/a_hit-clipData.xml".
std::string qunSkill(const std::string& key, const std::string& ending)
{
    return "resources/skills/qunskills/" + key + ending;
}

std::string png()
{
    return "." + Constants::imageExtension();
}

// The box of `object`, a part of `clip`, in the space `clip` is placed in.
::base::Rectangle inPlaceOf(const engine::display::DisplayObject& object, const engine::display::DisplayObject& clip)
{
    ::base::Matrix m = object.getTransformationMatrix(&clip);
    // The first matrix leads from the part to the clip's inside; adding the clip's own matrix
    // after it leads on to the clip's parent. Boxes from two clips can be compared only when both
    // clips share that parent space.
    m.concat(clip.transformationMatrix());
    const ::base::Rectangle local = object.getBounds(&object);
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    // All four corners are needed because a mirrored or turned part swaps its edges. A part from 0
    // to 100 under scaleX -1 at x 300 has its corners at 300 and 200, so the smallest becomes the
    // left edge, 200, and the width stays 100.
    for (const auto& [x, y] : {std::pair{local.x, local.y},
                               {local.right(), local.y},
                               {local.x, local.bottom()},
                               {local.right(), local.bottom()}}) {
        const ::base::Point p = m.transformPoint(::base::Point(x, y));
        left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x),
        bottom = std::max(bottom, p.y);
    }
    return ::base::Rectangle(left, top, right - left, bottom - top);
}

// Moves `clip` so that its part `portrait` covers `place`.
void putOnTarget(tarvix::ConvertedMovieClip& clip, const engine::display::DisplayObject* portrait,
                 const ::base::Rectangle& place)
{
    if (!portrait) return;
    const ::base::Rectangle from = inPlaceOf(*portrait, clip);
    // A portrait whose picture was not found is an empty sprite without width. There is no place
    // to align then, and the clip keeps the position it was given.
    if (from.width <= 0 || place.width <= 0) return;
    // Both boxes are in the space of clip.x, so their difference can be added as it is. With the
    // clip at 300, the portrait at 280 and the place at 250, the clip goes to 270. Only the top
    // left corners are matched; the size is not changed.
    clip.setX(clip.x() + place.x - from.x);
    clip.setY(clip.y() + place.y - from.y);
}

// Moves the picture of `caption`, a part of `clip`, to the right of `place` at its top, `gap` away
// and `down` lower, for the rise the art gives it.
void putCaption(tarvix::ConvertedMovieClip& clip, Sprite* caption, const ::base::Rectangle& place, double gap,
                double down)
{
    // A caption whose texture was missing has no child and is left alone.
    if (!caption || caption->numChildren() == 0) return;
    const auto picture = caption->getChildAt(0);
    const ::base::Rectangle at = inPlaceOf(*picture, clip);
    if (at.width <= 0) return;
    const double x = place.right() + gap;
    ::base::Matrix toPlace = caption->getTransformationMatrix(&clip);
    toPlace.concat(clip.transformationMatrix());
    // Inverted, the matrix leads from the clip's parent space back into the caption's, where the
    // picture's x and y are counted.
    toPlace.invert();
    // Only a distance is converted, so the matrix's shift must not count, which is why
    // deltaTransformPoint is used. Where the caption is drawn at scaleX -2, a move of 20 to the
    // right becomes -10 in its own units.
    const ::base::Point by = toPlace.deltaTransformPoint(::base::Point(x - at.x, place.y + down - at.y));
    picture->setX(picture->x() + by.x);
    picture->setY(picture->y() + by.y);
    // getSBHitReplaceObj flattened the caption with the picture in its old place, so it is
    // flattened again to take up the new one.
    caption->flatten();
}

// Narrows the damage number `number`, a part of `clip`, to the stage's width where its last text
// `widest` would run past an edge of the stage (a number right of a portrait near the right edge,
// or left of one near the left edge), at a font size that fits it there: the whole number shows.
void keepOnStage(TextField& number, const tarvix::ConvertedMovieClip& clip, const std::string& widest)
{
    const ::base::Rectangle box = inPlaceOf(number, clip);
    if (box.width <= 0 || number.width() <= 0) return;
    // Converts the number's own units to those of the stage. A field 320 wide whose box measures
    // 640 gives 2.
    const double toStage = box.width / number.width();
    // The final text is put in just to be measured, then replaced by the "0" the count starts
    // from. The clip's scale and position must already be set, or the box is measured in the wrong
    // place.
    number.setText(widest);
    const double drawn = number.textBounds().width * toStage;
    number.setText("0");
    const bool rightAligned = number.hAlign() == "right";
    const double from = rightAligned ? box.right() - drawn : box.x, to = rightAligned ? box.right() : box.x + drawn;
    // The room runs from the edge the text is anchored to, its right one when right-aligned, to
    // the stage edge it grows towards.
    const double room = rightAligned ? box.right() : Constants::StageWidth - box.x;
    if (from >= 0 && to <= Constants::StageWidth) return;
    // For a right-aligned number with box.right() 200, a box 640 wide, a drawn width of 250 and
    // toStage 2, the text would begin at -50. The room is 200, so the field becomes 200 / 2 = 100
    // wide and a font size of 30 becomes floor(30 * 0.8) = 24. Both values are kept at 1 or more.
    const double width = std::max(1.0, std::min(box.width, room) / toStage);
    // Narrowing a field takes width off its right end, so x moves by the same amount to hold the
    // right edge next to the portrait. The old width is read here, hence before setWidth.
    if (rightAligned) number.setX(number.x() + number.width() - width);
    number.setWidth(width);
    number.setFontSize(std::max(1.0, std::floor(number.fontSize() * std::min(1.0, room / drawn))));
}

// The portrait of a hit's replacement: the sprite that holds its damage number, before the number.
const engine::display::DisplayObject* portraitOf(const TextField& number)
{
    const auto* sprite = number.parent();
    // With fewer than two children the sprite holds no picture besides the number, and child 0
    // would be the number itself.
    if (!sprite || sprite->numChildren() < 2) return nullptr;
    return sprite->getChildAt(0).get();
}

} // namespace

SkillBaseFullScreenQun::SkillBaseFullScreenQun() = default;

SkillBaseFullScreenQun::~SkillBaseFullScreenQun() = default;

std::int32_t SkillBaseFullScreenQun::skillType() const
{
    return SkillType::TYPE_FULLSCREEN_QUN;
}

std::string SkillBaseFullScreenQun::PNGEffect() const
{
    return qunSkill(resKey(), "_effect" + png());
}
std::string SkillBaseFullScreenQun::AtlasXmlEffect() const
{
    return qunSkill(resKey(), "_effect-clipData.xml");
}
std::string SkillBaseFullScreenQun::PNGCycle() const
{
    return qunSkill(resKey(), "_cycle" + png());
}
std::string SkillBaseFullScreenQun::AtlasXmlCycle() const
{
    return qunSkill(resKey(), "_cycle-clipData.xml");
}
std::string SkillBaseFullScreenQun::PNGHIT() const
{
    return qunSkill(resKey(), "_hit" + png());
}
std::string SkillBaseFullScreenQun::AtlasXmlHIT() const
{
    return qunSkill(resKey(), "_hit-clipData.xml");
}
std::string SkillBaseFullScreenQun::skillNamePngResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames" + png();
}
std::string SkillBaseFullScreenQun::skillNameXmlResUrl() const
{
    return "resources/skills/smartskillnames/smartskillnames.xml";
}

SkillBase::Needs SkillBaseFullScreenQun::resNeedVec()
{
    Needs needs{
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGEffect()),
        BattleResNeed(BattleResNeed::TYPE_XML, AtlasXmlEffect()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGCycle()),
        BattleResNeed(BattleResNeed::TYPE_XML, AtlasXmlCycle()),
        BattleResNeed(BattleResNeed::TYPE_BITMAP, PNGHIT()),
        BattleResNeed(BattleResNeed::TYPE_XML, AtlasXmlHIT()),
    };
    needs = attackNeeds(std::move(needs), skillNamePngResUrl(), skillNameXmlResUrl());
    needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(faceRole()));
    for (const std::int32_t face : faceEnemys()) {
        // Face 0 marks a slot without a target: it needs no icon, but still takes up a row in
        // hitPosition.
        if (face != 0) needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(face));
    }
    return needs;
}

std::shared_ptr<tarvix::ConvertedMovieClip> SkillBaseFullScreenQun::clipOf(
    const std::string& xmlUrl, const std::string& pngUrl, const ::base::Value& replace, const ::base::Value& scale,
    std::int32_t direction, const std::optional<std::vector<std::string>>& mirrorNames, const std::string& what)
{
    // This text stands when there is no resource set, as importClip is then not called. The result
    // is null on failure, and the callers decide what that means: a missing effect or cycle clip
    // ends the skill, a missing hit or outcome clip just leaves its slot empty.
    std::string why = "no resource set";
    auto clip = battleRes() ? importClip(battleRes()->getXML(xmlUrl), battleRes()->getBitmapOrCtfdata(pngUrl), replace,
                                         scale, direction, mirrorNames, 2, why)
                            : nullptr;
    if (!clip) Debug::qzTrace(className() + " " + resKey() + ": no " + what + " clip: " + why);
    return clip;
}

::base::Value SkillBaseFullScreenQun::effectReplaceObj()
{
    return ::base::Value::object({{effectRoleMcReplaceName(), getFaceBodyReplaceObj(faceRole())}});
}

::base::Value SkillBaseFullScreenQun::effectScaleObjAry()
{
    const ::base::Value pictures = effectReplaceObj();
    const ::base::Value body = pictures.get(effectRoleMcReplaceName());
    const auto [w, h] = firstChildSize(body);
    // The clip gets a set of its own from createMCEffect, so effectReplaceObj must build new
    // sprites on each call.
    if (const auto sprite = body.asObject<Sprite>()) sprite->dispose(); // only measured
    return ::base::Value::array(
        {::base::Value::object({{"name", effectRoleMcReplaceName()},
                                {"value", ::base::Value::object({{"x", 175.5 - w / 2}, {"y", 217.5 - h / 2}})}})});
}

double SkillBaseFullScreenQun::scaleMCEffect() const
{
    return Constants::RationScreenMax;
}

void SkillBaseFullScreenQun::createMCEffect()
{
    _mcEffect =
        clipOf(AtlasXmlEffect(), PNGEffect(), effectReplaceObj(), effectScaleObjAry(), 1, std::nullopt, "effect");
    if (!_mcEffect) return;
    _mcEffect->setScaleX(scaleMCEffect());
    _mcEffect->setScaleY(scaleMCEffect());
    _mcEffect->setX(Constants::StageWidth * 0.5);
    // Counts from the stage's lower edge, so extra height appears above the art. With a stage 1136
    // high and RationScreenMax 1.2, y is 1136 - 576 = 560. The ratio is used here directly and not
    // scaleMCEffect, so another effect scale does not move the origin.
    _mcEffect->setY(Constants::StageHeight - 480 * Constants::RationScreenMax);
    // Playing through once lets the clip reach its end, which effectComplete waits for.
    _mcEffect->setLoop(false);
}

void SkillBaseFullScreenQun::createMCCycle()
{
    _mcCycle = clipOf(AtlasXmlCycle(), PNGCycle(), nullptr, nullptr, 1, std::nullopt, "cycle");
    if (!_mcCycle) return;
    const double rmax = Constants::RationScreenMax;
    _mcCycle->setScaleX(rmax);
    _mcCycle->setScaleY(rmax);
    _mcCycle->setX(Constants::StageWidth * 0.5);
    _mcCycle->setY(Constants::StageHeight - 480 * rmax);
    // The clip has to keep reporting frames until mcCycleEnterFrameFunc has counted enough of
    // them, however few it has itself.
    _mcCycle->setLoop(true);
    _mcCycle->frameRate = cycleFrameRate();
}

::base::Point SkillBaseFullScreenQun::hitPosition(std::size_t slot) const
{
    const double u = Constants::uiScale(), W = Constants::StageWidth, H = Constants::StageHeight;
    const double n = double(faceEnemys().size());
    // Centres a column of rows 100 high with gaps of 5, in u. With three slots, u 1, H 960 and no
    // hitFixY, the column is 310 high and starts at 325, so the rows stand at 325, 430 and 535.
    const double top = H * 0.5 - ((n - 1) * 5 * u + n * 100 * u) * 0.5;
    // With W 640, u 1 and no hitFixX, LEFT gives 345 and the other case 195. A row 100 wide thus
    // stays 25 away from the middle of the stage on either side.
    const double x = direction() == SkillDirection::LEFT ? W * 0.5 - u * hitFixX() + 25 * u
                                                         : W * 0.5 - u * hitFixX() - 25 * u - 100 * u;
    return {x, top - u * hitFixY() + double(slot) * (5 * u + 100 * u)};
}

void SkillBaseFullScreenQun::createMCHitVector()
{
    const std::size_t n = faceEnemys().size();
    if (_vecMcHit.size() != n) _vecMcHit.assign(n, nullptr);
    if (_vecTfDamageHit.size() != n) _vecTfDamageHit.assign(n, nullptr);
    const double u = Constants::uiScale();
    const std::int32_t h2 = qz::ui::fonts::FontSize::H2();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t face = faceEnemys()[i];
        if (face == 0) continue;
        auto text = ::base::make<TextField>(std::int32_t(Constants::StageWidth) >> 1, h2 * 2, "0",
                                            qz::ui::fonts::FontManager::fightBloodFont()->name(), h2, 0xFFFFFF, false);
        text->setTouchable(false);
        text->setVAlign("top");
        const ::base::Value replace = getHitReplaceObj(face, text);
        auto clip = clipOf(AtlasXmlHIT(), PNGHIT(), replace, nullptr, 1, std::nullopt, "hit");
        if (!clip) {
            // No clip has taken the sprite over, so it is disposed of here. The slot's two entries
            // are not filled, and later steps skip them.
            removeAndDispose(replace.get(hitRoleMcReplaceName()).asObject<Sprite>());
            continue;
        }
        clip->setScaleX(u);
        clip->setScaleY(u);
        const ::base::Point p = hitPosition(i);
        clip->setX(p.x);
        clip->setY(p.y);
        clip->setLoop(true);
        // Comes after the scale and position, which the measurement depends on. The final damage
        // is taken as the widest text the count will reach; a slot without a damage value counts
        // as 0.
        keepOnStage(*text, *clip, "-" + std::to_string(i < damageEnemys().size() ? damageEnemys()[i] : 0));
        _vecTfDamageHit[i] = text;
        _vecMcHit[i] = clip;
    }
}

::base::Value SkillBaseFullScreenQun::getHitReplaceObj(std::int32_t face, const std::shared_ptr<TextField>& text)
{
    const auto sprite = getFaceIconReplaceObj(face, false, false);
    if (direction() == SkillDirection::LEFT) {
        text->setHAlign("left");
        text->setX(105);
    } else {
        text->setHAlign("right");
        // With a stage 640 wide this is -645 >> 1 = -323. The field is 320 wide and ends at -3, so
        // its right-aligned text stops just left of the portrait, which begins at 0.
        text->setX(double((-5 - std::int32_t(Constants::StageWidth)) >> 1));
    }
    // The number has to come after the portrait, as portraitOf takes child 0 for the picture.
    sprite->addChild(text);
    return ::base::Value::object({{hitRoleMcReplaceName(), sprite}});
}

::base::Value SkillBaseFullScreenQun::getSBHitReplaceObj(std::int32_t face, std::int32_t outcome)
{
    // Outcome 1 replaces no part of its clip; outcomes 2 and 3 bring a caption, and 3 a portrait
    // as well.
    if (outcome == 1) return nullptr;
    ::base::Value obj = ::base::Value::object();
    if (outcome != 2 && outcome != 3) return obj;
    const double u = Constants::uiScale();
    const bool mirrored = direction() == SkillDirection::RIGHT;
    const char* name = outcome == 2 ? "gedang" : "shanbi";
    const auto caption = ::base::make<Sprite>();
    const auto captions = battleRes()->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl());
    if (const auto texture = captions ? captions->getTexture(name) : nullptr) {
        const auto image = ::base::make<Image>(texture);
        // For RIGHT the clip is mirrored and createEffect names this part to be mirrored back, so
        // the picture is laid out to the left of the part's origin instead of the right.
        if (mirrored) image->setX(-160 * u);
        caption->addChild(image);
    } else {
        Debug::qzTrace(className() + ": no caption " + name);
    }
    caption->flatten();
    // Set even when the texture is missing: the part is then replaced by an empty sprite.
    obj.set(name, caption);
    if (outcome == 3) {
        const auto portrait = ::base::make<Sprite>();
        const auto faces = battleRes()->getAtlas(getFaceIconResUrl(face));
        if (const auto texture = faces ? faces->getTexture("Face_" + std::to_string(face) + "_icon") : nullptr) {
            const auto image = ::base::make<Image>(texture);
            if (mirrored) {
                // The flip turns the picture about its pivot. With u 1 its edges at 0 and 100 land
                // at 50 and -50, so it lies around the origin rather than right of it; putOnTarget
                // later measures the drawn box and evens this out.
                image->setPivotX(50 * u);
                image->setScaleX(-image->scaleX());
            }
            portrait->addChild(image);
        }
        obj.set("rw002", portrait);
    }
    return obj;
}

void SkillBaseFullScreenQun::createEffect()
{
    const std::size_t n = _faceEffects.size();
    _vecEffect.assign(n, nullptr);
    const double u = Constants::uiScale();
    const bool left = direction() == SkillDirection::LEFT;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t face = i < _faceEnemys.size() ? _faceEnemys[i] : 0;
        const std::int32_t outcome = _faceEffects[i];
        if (face == 0 || outcome == 0) continue;
        const auto [xml, image] = outcomeFiles(outcome);
        const ::base::Value replace = getSBHitReplaceObj(face, outcome);
        auto clip =
            clipOf(xml, image, replace, nullptr, direction(), std::vector<std::string>{"shanbi", "gedang"}, "outcome");
        // Leaves before the hit clip is touched, so a target whose outcome clip could not be built
        // still shows its hit and its number.
        if (!clip) continue;
        clip->setScaleX(u);
        clip->setScaleY(u);
        // Without a hit clip in this slot the place is worked out afresh, which gives the point
        // the hit clip would have had.
        const ::base::Point hit =
            i < _vecMcHit.size() && _vecMcHit[i] ? ::base::Point{_vecMcHit[i]->x(), _vecMcHit[i]->y()} : hitPosition(i);
        if (outcome == 3) {
            // These offsets give the dodge clip its place when there is no hit clip to align with.
            // Otherwise putOnTarget below corrects the position, and it has to measure after the
            // mirroring.
            clip->setPivotY(clip->pivotY() - 270 * u);
            clip->setPivotX(clip->pivotX() + 20 * u);
            if (left) {
                clip->setX(hit.x + 97 * u);
            } else {
                clip->setX(hit.x + 188 * u);
                clip->setScaleX(-clip->scaleX());
            }
            clip->setY(hit.y - 40 * u);
            // Whatever the art's registration, the dodging portrait lands on its target's own place
            // in the column (the hit clip it replaces) and the caption right of it at its top, where
            // a number stands from the left (a dodge shows none): within the target's own row.
            if (i < _vecTfDamageHit.size() && _vecTfDamageHit[i] && _vecMcHit[i]) {
                if (const auto* target = portraitOf(*_vecTfDamageHit[i])) {
                    // The place is read from the hit clip, so this must happen before that clip is
                    // discarded below.
                    const ::base::Rectangle place = inPlaceOf(*target, *_vecMcHit[i]);
                    putOnTarget(*clip, replace.get("rw002").asObject<engine::display::DisplayObject>().get(), place);
                    putCaption(*clip, replace.get("shanbi").asObject<Sprite>().get(), place, 5 * u, 16 * u);
                }
            }
            // A dodging target shows neither its hit clip nor its number.
            if (i < _vecMcHit.size()) discardClip(_vecMcHit[i]);
            // With the entry empty, the count in mcCycleEnterFrameFunc passes over this slot.
            if (i < _vecTfDamageHit.size()) _vecTfDamageHit[i].reset();
        } else {
            clip->setX(hit.x + 80 * u);
            clip->setY(hit.y - 50 * u);
            // Only the block is mirrored here, not outcome 1. Negating scaleX turns the art about
            // the clip's origin, so the origin moves right: with u 1 and hit.x 195, x goes from
            // 275 to 445.
            if (outcome == 2 && !left) {
                clip->setScaleX(-clip->scaleX());
                clip->setX(hit.x + 250 * u);
            }
        }
        clip->setLoop(false);
        _vecEffect[i] = std::move(clip);
    }
}

void SkillBaseFullScreenQun::startProcess()
{
    // Clips that already stand are not built a second time; the counters are reset only together
    // with a new build.
    if (!_mcEffect) {
        _cycleFrameNum = 0;
        _damageAniFrames = 0;
        cycleStarted_ = false;
        createMCEffect();
        createMCCycle();
        createMCHitVector();
        // Last, because it reads the hit clips and numbers of the step before and takes away those
        // of dodging targets.
        createEffect();
    }
    // The effect clip leads to the cycle and the cycle clip's frames end the skill, so neither can
    // be missing. Hit and outcome clips can.
    if (!_mcEffect || !_mcCycle) {
        Debug::qzTrace(className() + " " + resKey() + ": the skill ends without playing");
        endOnNextFrame();
        return;
    }
    _mcEffect->setEnterFrameFunc(
        tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBaseFullScreenQun::mcEffectEnterFrameFunc));
    _mcEffect->addEventListener(
        engine::events::Event::COMPLETE,
        engine::events::EventDispatcher::Listener(this, [this](engine::events::Event*) { effectComplete(); }));
    // Only the effect clip is given to the juggler now. The others do not advance until startCycle
    // adds them, so they begin at their first frame there.
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_mcEffect);
    if (_container) _container->addChild(_mcEffect);
}

void SkillBaseFullScreenQun::mcEffectEnterFrameFunc(std::int32_t frame,
                                                    const std::shared_ptr<tarvix::ConvertedMovieClip>&)
{
    // Tested with "less than" rather than for equality, so the cycle still starts when an advance
    // jumps over that very frame. Later frames call startCycle again, which then returns at once.
    if (frame < _cycleStartFrame) return;
    startCycle();
}

void SkillBaseFullScreenQun::effectComplete()
{
    if (_mcEffect) _mcEffect->removeEventListeners(engine::events::Event::COMPLETE);
    // Goes on only when the effect clip was shorter than _cycleStartFrame. The cycle is started
    // here in that case, since nothing else would start it and the skill ends through the cycle's
    // frames.
    if (cycleStarted_ || !_running) return;
    Debug::qzTrace(className() + " " + resKey() + ": the effect clip ended at frame " +
                   std::to_string(_mcEffect ? _mcEffect->globalFrame() : 0) + ", before the cycle's frame " +
                   std::to_string(_cycleStartFrame) + "; the cycle starts now");
    startCycle();
}

void SkillBaseFullScreenQun::startCycle()
{
    if (cycleStarted_ || !_mcCycle) return;
    // Set before the clips are added, so a further call cannot add them or build the total damage
    // twice.
    cycleStarted_ = true; // the effect clip plays on to its last frame and stays there
    const auto juggler = kit::core::CurrentEngine::juggler();
    const auto show = [&](const std::shared_ptr<tarvix::ConvertedMovieClip>& clip) {
        if (!clip) return;
        if (juggler) juggler->add(clip);
        if (_container) _container->addChild(clip);
    };
    _mcCycle->setEnterFrameFunc(
        tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBaseFullScreenQun::mcCycleEnterFrameFunc));
    // Children added later are drawn above earlier ones: the cycle art lies lowest, then the hits,
    // the outcomes and last the total damage.
    show(_mcCycle);
    for (const auto& hit : _vecMcHit) show(hit);
    for (const auto& outcome : _vecEffect) show(outcome);

    const double W = Constants::StageWidth, H = Constants::StageHeight, rmin = Constants::RationScreenMin;
    const auto total = battleRes() ? battleRes()->getOneTextureTotalDamage() : nullptr;
    if (!total) Debug::qzTrace(className() + " " + resKey() + ": no total-damage caption");
    const double tw = total ? total->width() : 0, th = total ? total->height() : 0;
    const std::int32_t half = std::int32_t(tw * rmin) >> 1;
    const double j =
        direction() == SkillDirection::LEFT ? W * 0.1 + half : double(std::int32_t(W - W * 0.1 + tw * rmin) >> 1);
    // th * rmin is added here and taken off again for the image, which puts the caption's top at a
    // tenth of the stage's height and the number right below it.
    const double q = H * 0.1 + th * rmin;
    if (total) {
        _damageImage = ::base::make<Image>(total);
        _damageImage->setScaleX(rmin);
        _damageImage->setScaleY(rmin);
        _damageImage->setTouchable(false);
        _damageImage->setY(q - th * rmin);
        _damageImage->setX(j - half);
        if (_container) _container->addChild(_damageImage);
    }
    const std::int32_t h2 = qz::ui::fonts::FontSize::H2();
    _tfDamage = ::base::make<TextField>(std::int32_t(W) >> 1, h2 * 4, "0",
                                        qz::ui::fonts::FontManager::fightBloodFont()->name(), h2 * 2, 0xFFFFFF, false);
    _tfDamage->setTouchable(false);
    _tfDamage->setHAlign("center");
    _tfDamage->setVAlign("top");
    // Half the field's width is taken off j, so the centred number stands under the middle of the
    // caption. With W 640 and j 388, the field runs from 228 to 548.
    _tfDamage->setX(j - double(std::int32_t(W) >> 2));
    _tfDamage->setY(q);
    if (_container) _container->addChild(_tfDamage);
}

void SkillBaseFullScreenQun::mcCycleEnterFrameFunc(std::int32_t, const std::shared_ptr<tarvix::ConvertedMovieClip>&)
{
    // Counts before comparing: with a total of 24 the first 24 calls play and the 25th stops.
    // stop() ends the run whose vectors are used below, so the method must return straight after
    // it.
    if (++_cycleFrameNum > _cycleFrameTotalNum) {
        stop();
        return;
    }
    const std::int32_t d = ++_damageAniFrames;
    // The numbers have their final values by now; only the frame count above goes on.
    if (d >= DAMAGE_ANI_TOTAL_FRAMES + 1) return;
    const double total = totalEnemyDamage();
    if (_tfDamage) {
        // On the last counted frame the integer itself is written, so no fraction is cut from the
        // final total.
        _tfDamage->setText(d == DAMAGE_ANI_TOTAL_FRAMES ? std::to_string(totalEnemyDamage())
                                                        : std::to_string(std::int64_t(total * d / 6)));
    }
    for (std::size_t i = 0; i < _vecTfDamageHit.size(); ++i) {
        if (!_vecTfDamageHit[i]) continue;
        const std::int32_t damage = i < _damageEnemys.size() ? _damageEnemys[i] : 0;
        // A damage of 1000 reads -166, -333, -500, -666 and -833 on the first five calls and -1000
        // from the sixth on. A slot beyond the damage list shows -0.
        _vecTfDamageHit[i]->setText(
            "-" + (d > 5 ? std::to_string(damage) : std::to_string(std::int64_t(double(damage) * d / 6))));
    }
}

void SkillBaseFullScreenQun::stopProcess()
{
    // The numbers sit inside the sprites of the hit clips, so they are taken out before those
    // clips are discarded.
    for (const auto& text : _vecTfDamageHit) removeAndDispose(text);
    _vecTfDamageHit.clear();
    discardClip(_mcEffect);
    discardClip(_mcCycle);
    for (auto& hit : _vecMcHit) discardClip(hit);
    for (auto& outcome : _vecEffect) discardClip(outcome);
    _vecMcHit.clear();
    _vecEffect.clear();
    removeAndDispose(_damageImage);
    removeAndDispose(_tfDamage);
    _damageImage.reset();
    _tfDamage.reset();
    cycleStarted_ = false;
}

} // namespace qz::skills::base
