/*
 * Adds a word clip to the common attack of the smart family. A constant row tells the variants
 * apart: its word gives the URLs that resNeedVec lists and makeNameEffect looks up, and its flag
 * decides whether the word clip's frames also run the damage step. startProcess lets the base
 * build the attack first and then lays the word over it; stopProcess discards the word clip before
 * the base cleans up.
 */
#include "qz/skills/smartSkills/SkillFollowUp.h"

#include "base/ByteArray.h"
#include "base/Point.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/skills/base/SkillDirection.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/ui/fonts/FontManager.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

#include <algorithm>

namespace qz::skills::smartSkills {

using qz::common::Constants;
using qz::skills::base::SkillDirection;
using qz::skills::battle::BattleResNeed;

namespace {

// The constructors below pick their row by position, so the order here must match the indexes 0, 1
// and 2.
constexpr std::array<SkillFollowUp::Row, 3> kRows{{
    {"SkillCounter", SkillCounter::SKILL_ID, "fanji", false},
    {"SkillJueSha", SkillJueSha::SKILL_ID, "juesha", true},
    {"SkillDoubleAtk", SkillDoubleAtk::SKILL_ID, "lianji", true},
}};

} // namespace

const std::array<SkillFollowUp::Row, 3>& SkillFollowUp::rows()
{
    return kRows;
}

// The row is kept by reference and must outlive the skill, hence the constant tables at namespace
// scope.
SkillFollowUp::SkillFollowUp(const Row& row) : row_(row) {}

SkillFollowUp::~SkillFollowUp() = default;

SkillCounter::SkillCounter() : SkillFollowUp(kRows[0]) {}
SkillJueSha::SkillJueSha() : SkillFollowUp(kRows[1]) {}
SkillDoubleAtk::SkillDoubleAtk() : SkillFollowUp(kRows[2]) {}

std::int32_t SkillFollowUp::skillType() const
{
    return qz::skills::base::SkillType::TYPE_NAME_SMART;
}

std::string SkillFollowUp::nameDamageFont() const
{
    return qz::ui::fonts::FontManager::labelFont()->name();
}

std::string SkillFollowUp::nameEffectResXML() const
{
    return uiEffectUrl(std::string(row_.word), "-clipData.xml");
}

std::string SkillFollowUp::nameEffectResPNG() const
{
    return uiEffectUrl(std::string(row_.word), "." + Constants::imageExtension());
}

SkillFollowUp::Needs SkillFollowUp::resNeedVec()
{
    Needs needs = SkillBaseSmart::resNeedVec();
    // Relies on the base list ending with the two portrait atlases. With n base entries the word
    // image lands at index n - 2 and its clip data at n - 1, and the portraits move to n and n +
    // 1.
    const auto faces = needs.end() - 2;
    needs.insert(faces, {BattleResNeed(BattleResNeed::TYPE_BITMAP, nameEffectResPNG()),
                         BattleResNeed(BattleResNeed::TYPE_XML, nameEffectResXML())});
    return needs;
}

std::shared_ptr<tarvix::ConvertedMovieClip> SkillFollowUp::makeNameEffect()
{
    std::string why;
    // The constants 1 and 2 stand where the name plate passes direction() and LEFT, so the word
    // clip is built alike in both directions.
    auto clip = importClip(battleRes()->getXML(nameEffectResXML()), battleRes()->getBitmapOrCtfdata(nameEffectResPNG()),
                           ::base::Value::object({{"rw001", ::base::make<engine::display::Sprite>()}}), nullptr, 1,
                           std::nullopt, 2, why);
    if (!clip) qz::common::Debug::qzTrace(className() + " " + std::string(row_.word) + ": no word clip: " + why);
    return clip;
}

void SkillFollowUp::startProcess()
{
    SkillBaseSmart::startProcess();
    // Without the attack clip the skill shows nothing (no resource set) or ends on the next frame.
    if (!battleRes() || !mc || !targetRole()) return;
    _nameEffect = makeNameEffect();
    if (!_nameEffect) return;
    const ::base::Point p = stagePointOf(*targetRole());
    const double u = Constants::uiScale();
    const double cx = _container ? _container->x() : 0, cy = _container ? _container->y() : 0;
    // The container's position is taken off because the clip becomes its child. With u = 2, the
    // container at 0,0 and the picture at 300,400, direction LEFT gives 200,300 and the other
    // direction 300,300.
    _nameEffect->setX(p.x - cx + u * (direction() == SkillDirection::LEFT ? -50 : 0));
    _nameEffect->setY(p.y - cy - 50 * u);
    _nameEffect->setScaleX(u);
    _nameEffect->setScaleY(u);
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(_nameEffect);
    if (_container) _container->addChild(_nameEffect);
    if (row_.wordDrivesDamage) {
        _nameEffect->setEnterFrameFunc(
            tarvix::ConvertedMovieClip::FrameCallback(this, &SkillFollowUp::enterFrameHandlerMC));
    }
}

void SkillFollowUp::stopProcess()
{
    // May be null here, as startProcess can return before a word clip is made.
    discardClip(_nameEffect);
    SkillBaseSmart::stopProcess();
}

} // namespace qz::skills::smartSkills
