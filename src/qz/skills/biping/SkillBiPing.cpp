/*
 * Plays the comparison of two teams as a chain of clips: an introduction, an MP phase, an HP phase
 * and a defeat clip, after which it stops itself. The phases are timed by frame callbacks of their
 * own clips, and each frame takes the same step off both teams' totals, the bars and the members'
 * values. Member clips are prepared during the introduction and kept in a map by member, which the
 * later phases share. A missing clip shortens the chain instead of halting it. stopProcess clears
 * whatever phase is showing.
 */
#include "qz/skills/biping/SkillBiPing.h"

#include "base/ByteArray.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/biping/XueTiao.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

#include <algorithm>
#include <cmath>

namespace qz::skills::biping {

using engine::display::Image;
using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::skills::battle::BattleResNeed;
using Listener = engine::events::EventDispatcher::Listener;

namespace {

double D(double n)
{
    return qz::common::QZUtil::numberDPITrans(n);
}

// A percentage of a team total as the bars take it; a zero total gives 0.
std::int32_t percentOf(double part, double total)
{
    // For example, 50 of a total of 200 gives 25.
    return total == 0 ? 0 : ::base::toInt32(part * 100 / total);
}

// Returns a reference, so a missing team needs an empty list that outlives the call.
const std::vector<std::shared_ptr<SkillBiPing::Member>>& membersOf(
    const std::shared_ptr<qz::net::data::fight::FightTeam>& team)
{
    static const std::vector<std::shared_ptr<SkillBiPing::Member>> none;
    return team ? team->members.array : none;
}

} // namespace

// The NaN values are placeholders until initParams runs at the end. The totals are taken here, so
// the record must already hold its members' HP and MP.
SkillBiPing::SkillBiPing(std::shared_ptr<qz::net::data::fight::FightReportRound> round)
    : _reportRound(std::move(round)), _curHpMpLeft1(::base::NaN), _curHpMpLeft2(::base::NaN),
      _hpmpLosePerFrame(::base::NaN)
{
    useBackgroundWidthColor();
    initParams();
}

SkillBiPing::~SkillBiPing() = default;

const std::vector<std::shared_ptr<SkillBiPing::Member>>& SkillBiPing::team1() const
{
    static const std::shared_ptr<qz::net::data::fight::FightTeam> none;
    return membersOf(_reportRound ? _reportRound->team1 : none);
}

const std::vector<std::shared_ptr<SkillBiPing::Member>>& SkillBiPing::team2() const
{
    static const std::shared_ptr<qz::net::data::fight::FightTeam> none;
    return membersOf(_reportRound ? _reportRound->team2 : none);
}

std::string SkillBiPing::getXMLresUrl(const std::string& key) const
{
    return "resources/skills/biping/" + key + "-clipData.xml";
}

std::string SkillBiPing::getPNGResUrl(const std::string& key) const
{
    return "resources/skills/biping/" + key + "." + Constants::imageExtension();
}

std::shared_ptr<tarvix::XmlElement> SkillBiPing::getResXML(const std::string& key)
{
    return battleRes() ? battleRes()->getXML(getXMLresUrl(key)) : nullptr;
}

std::shared_ptr<::base::ByteArray> SkillBiPing::getResBmdOrCtf(const std::string& key)
{
    return battleRes() ? battleRes()->getBitmapOrCtfdata(getPNGResUrl(key)) : nullptr;
}

// Seven clip keys give fourteen needs, an XML and a bitmap each, followed by one portrait atlas
// per member, team 2 first. Two teams of five make 24. A face that two members share is listed
// twice.
SkillBiPing::Needs SkillBiPing::resNeedVec()
{
    Needs needs;
    for (const char* key : {RESKEY_BIPINGQIAN, RESKEY_LUOBAI, RESKEY_PINGHP, RESKEY_PINGMP, RESKEY_ROLEENEMY,
                            RESKEY_XUETIAO, RESKEY_BG}) {
        needs.emplace_back(BattleResNeed::TYPE_XML, getXMLresUrl(key));
        needs.emplace_back(BattleResNeed::TYPE_BITMAP, getPNGResUrl(key));
    }
    for (const auto* team : {&team2(), &team1()}) {
        for (const auto& member : *team) {
            if (member) needs.emplace_back(BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(member->face));
        }
    }
    return needs;
}

// Sums both teams and derives the pace of the drain. It also writes curhp and curmp into the
// record's own members, which spendLoss then lowers, so whoever shares the record sees those
// values change.
void SkillBiPing::initParams()
{
    _totalHpMp1 = _totalHpMp2 = _totalHp1 = _totalMp1 = _totalHp2 = _totalMp2 = 0;
    _curHpMpLeft1 = _curHpMpLeft2 = 0;
    _dicMemeberToMc.emplace();
    std::size_t n = 0;
    const auto sum = [&n](const std::vector<std::shared_ptr<Member>>& members, double& total, double& hp, double& mp) {
        for (const auto& member : members) {
            if (!member) continue;
            ++n;
            member->curhp = member->hp;
            member->curmp = member->mp;
            total += double(member->hp) + member->mp;
            hp += member->hp;
            mp += member->mp;
        }
    };
    sum(team1(), _totalHpMp1, _totalHp1, _totalMp1);
    _curHpMpLeft1 = _totalHpMp1;
    sum(team2(), _totalHpMp2, _totalHp2, _totalMp2);
    _curHpMpLeft2 = _totalHpMp2;
    // Decided by the starting totals, not by the drain; equal totals give 1.
    _loseDirection = _curHpMpLeft1 >= _curHpMpLeft2 ? 1 : 2;
    // The step comes from the smaller total, spread over two phases of u frames. Totals of 6000
    // and 9000 with ten members average 1500, so u is 60 and the step is 6000 / 120 = 50. Without
    // members the average is set to 0 rather than divided, and the step is 0.
    const double s = std::trunc(std::min(_totalHpMp1, _totalHpMp2));
    const double average = n == 0 ? 0 : (_totalHpMp1 + _totalHpMp2) / double(n);
    const std::int32_t u = average > 500 ? 60 : 40;
    _numFramesTotalPingMp = _numFrameTotalPingHp = u;
    _hpmpLosePerFrame = s / (2.0 * u);
}

// Overwrites both scale and position, so callers that want another scale or a mirrored clip set it
// afterwards.
void SkillBiPing::centerScaleDO(engine::display::DisplayObject& object)
{
    object.setScaleX(Constants::RationScreenMin);
    object.setScaleY(Constants::RationScreenMin);
    object.setX(Constants::StageWidth * 0.5);
    object.setY(Constants::StageHeight * 0.5);
}

SkillBiPing::Clip SkillBiPing::importKey(const std::string& key, const ::base::Value& replace,
                                         const ::base::Value& scale)
{
    // The reason traced when no resource set is there; otherwise importClip is handed the string
    // for its own reason.
    std::string why = "no resource set";
    Clip clip = battleRes() ? importClip(getResXML(key), getResBmdOrCtf(key), replace, scale, 1, std::nullopt, 2, why)
                            : nullptr;
    if (!clip) Debug::qzTrace("SkillBiPing " + key + ": no clip: " + why);
    return clip;
}

// Puts a clip on the juggler, which advances it, and into the container, which shows it. Either
// one may be missing and is then skipped.
void SkillBiPing::play(const Clip& clip)
{
    if (!clip) return;
    if (const auto juggler = kit::core::CurrentEngine::juggler()) juggler->add(clip);
    if (_container) _container->addChild(clip);
}

void SkillBiPing::startProcess()
{
    // removeRoleEnemys drops the map, so a start after a stop needs a new one and must prepare the
    // member clips again. On the first start the constructor's map is still there.
    if (!_dicMemeberToMc) {
        _dicMemeberToMc.emplace();
        allRoleCreated = false;
    }
    // Added first, so that the clips added later lie over the background.
    showbg();
    _mcbipingqian = importKey(
        RESKEY_BIPINGQIAN, ::base::Value::object({{"rw001", getRolesBandle()}, {"rw002", getEnemysBandle()}}), nullptr);
    // Without the introduction nothing would lead on to the later phases, so the animation ends
    // here. The background already shown is left to stopProcess.
    if (!_mcbipingqian) {
        endOnNextFrame();
        return;
    }
    centerScaleDO(*_mcbipingqian);
    _mcbipingqian->addEventListener(engine::events::Event::COMPLETE,
                                    Listener(this, [this](engine::events::Event*) { onBiPingQianComplete(); }));
    // The introduction's frames are also used as working time for building the later clips.
    _mcbipingqian->setEnterFrameFunc(
        tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBiPing::enterframeHandlerBiPingQian));
    play(_mcbipingqian);
}

void SkillBiPing::showbg()
{
    _mcbg = importKey(RESKEY_BG, nullptr, nullptr);
    if (!_mcbg) return;
    centerScaleDO(*_mcbg);
    // Replaces the scale centerScaleDO has just set; the centred position stays.
    _mcbg->setScaleX(Constants::RationScreenMax);
    _mcbg->setScaleY(Constants::RationScreenMax);
    _mcbg->setLoop(true);
    play(_mcbg);
}

// Stacks the portraits diagonally. With stepX -1 the member at index 2 sits 2 * D(8) to the left
// and 2 * D(8) down; with 1 it goes to the right. A null member or a missing portrait leaves its
// place empty, as the index still counts.
std::shared_ptr<Sprite> SkillBiPing::bundleOf(const std::vector<std::shared_ptr<Member>>& members, double stepX)
{
    auto bundle = ::base::make<Sprite>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i]) continue;
        const std::int32_t face = members[i]->face;
        const auto atlas = battleRes() ? battleRes()->getAtlas(getFaceIconResUrl(face)) : nullptr;
        const auto texture = atlas ? atlas->getTexture("Face_" + std::to_string(face) + "_icon") : nullptr;
        if (!texture) {
            Debug::qzTrace("SkillBiPing: no portrait of face " + std::to_string(face));
            continue;
        }
        auto image = ::base::make<Image>(texture);
        image->setX(double(i) * stepX * D(8));
        image->setY(double(i) * D(8));
        bundle->addChild(image);
    }
    return bundle;
}

std::shared_ptr<Sprite> SkillBiPing::getRolesBandle()
{
    return bundleOf(team1(), -1);
}

std::shared_ptr<Sprite> SkillBiPing::getEnemysBandle()
{
    return bundleOf(team2(), 1);
}

SkillBiPing::Clip SkillBiPing::memberClip(const Member& member)
{
    return importKey(RESKEY_ROLEENEMY,
                     ::base::Value::object({{"rw002", getFaceIconReplaceObj(member.face, true, false)}}), nullptr);
}

// Does one piece of work per frame, so that the clips are not all built at once. With two teams of
// five, frames one to ten build a member clip each, the eleventh sets the flag and the twelfth
// builds the MP clip.
void SkillBiPing::enterframeHandlerBiPingQian(std::int32_t, const Clip&)
{
    if (!allRoleCreated) {
        if (!_dicMemeberToMc) return;
        for (const auto* team : {&team1(), &team2()}) {
            for (const auto& member : *team) {
                // Tests for the key, not the clip: a member whose clip failed is stored as null
                // and not tried again.
                if (!member || _dicMemeberToMc->count(member.get())) continue;
                (*_dicMemeberToMc)[member.get()] = memberClip(*member);
                return;
            }
        }
        allRoleCreated = true;
        return;
    }
    if (!_mcpingMp) createPingMp();
}

// Moves on to the drain. The bars, the members and the MP clip are added in this order, so the MP
// clip lies on top. Whatever the introduction was too short to prepare is built by the calls
// below.
void SkillBiPing::onBiPingQianComplete()
{
    if (_mcbipingqian) _mcbipingqian->removeEventListeners(engine::events::Event::COMPLETE);
    removeMCBiPingQian();
    showXueTiao();
    showRoleEnemys();
    showPingMp();
}

void SkillBiPing::createXueTiao()
{
    if (_xuetiao) return;
    const auto atlas = battleRes()
                           ? battleRes()->getAtlasByPNGXML(getPNGResUrl(RESKEY_XUETIAO), getXMLresUrl(RESKEY_XUETIAO))
                           : nullptr;
    // The bars are optional: refreshXueTiao goes on counting without them, and the phases keep
    // their length.
    if (!atlas) {
        Debug::qzTrace("SkillBiPing: no bar atlas, the showdown plays without its bars");
        return;
    }
    _xuetiao = ::base::make<XueTiao>(atlas);
}

void SkillBiPing::showXueTiao()
{
    createXueTiao();
    if (!_xuetiao) return;
    centerScaleDO(*_xuetiao);
    if (_container) _container->addChild(_xuetiao);
}

void SkillBiPing::removeXueTiao()
{
    if (!_xuetiao) return;
    // Taken out of the member before disposal, so that nothing reached from there finds the bars
    // again.
    const auto bars = std::move(_xuetiao);
    _xuetiao.reset();
    removeAndDispose(bars);
}

void SkillBiPing::showRoleEnemys()
{
    showRole();
    showEnemy();
}

void SkillBiPing::showRole()
{
    showTeam(team1(), true, _mcvecRoles);
}

void SkillBiPing::showEnemy()
{
    showTeam(team2(), false, _mcvecEnemys);
}

// Places a team in two columns, filled in pairs from the bottom row upwards. The clips stay in the
// map as well as in `shown`, because spendLoss looks them up by member.
void SkillBiPing::showTeam(const std::vector<std::shared_ptr<Member>>& members, bool left, std::vector<Clip>& shown)
{
    const double s = Constants::RationScreenMin;
    const double W = Constants::StageWidth, H = Constants::StageHeight;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i]) continue;
        Clip clip;
        if (_dicMemeberToMc) {
            const auto found = _dicMemeberToMc->find(members[i].get());
            if (found != _dicMemeberToMc->end()) {
                clip = found->second;
            } else {
                // Reached when the introduction ended before this member's turn.
                clip = (*_dicMemeberToMc)[members[i].get()] = memberClip(*members[i]);
            }
        }
        if (!clip) continue;
        // Held on the first frame until spendLoss uses up the member's MP; the play below only
        // adds the clip to the juggler and the container.
        clip->gotoAndStop(::base::Value(1));
        play(clip);
        clip->setScaleX(s);
        clip->setScaleY(s);
        const bool even = i % 2 == 0;
        const double inner = D(10), outer = -(100 * s + D(10));
        // Even indexes take the column nearer the stage centre on both sides. With s 1 and D(10)
        // giving 10, the left team's columns are offset by 10 and -110, the right team's by -110
        // and 10.
        const double e = left ? (even ? inner : outer) : (even ? outer : inner);
        clip->setX((left ? W * 0.25 : W * 0.75) + e - 106 * s);
        // The integer division puts indexes 0 and 1 in the same row, 2 and 3 one row higher, and
        // so on.
        clip->setY(H * 0.5 - D(20) - 100 * s - double(i / 2) * (100 * s + D(10)) + 238 * s);
        shown.push_back(clip);
        clip->setEnterFrameFunc(
            tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBiPing::enterFrameHandlerMcRoleEnemy));
    }
}

// Ends each of the two exhaustion parts: one started at frame 1 halts at NUM_FRAME_MPOVER, one
// started there halts at NUM_FRAME_HPOVER.
void SkillBiPing::enterFrameHandlerMcRoleEnemy(std::int32_t frame, const Clip& clip)
{
    if ((frame == NUM_FRAME_MPOVER || frame == NUM_FRAME_HPOVER) && clip) clip->stop();
}

// Called both ahead of time and when the clip is shown; the second call keeps a clip that exists
// and tries again when there is none.
void SkillBiPing::createPingMp()
{
    if (_mcpingMp) return;
    _mcpingMp = importKey(RESKEY_PINGMP, nullptr, nullptr);
    if (_mcpingMp) centerScaleDO(*_mcpingMp);
}

void SkillBiPing::showPingMp()
{
    createPingMp();
    if (!_mcpingMp) {
        showPingHp(); // the MP phase cannot be counted without its clip
        return;
    }
    play(_mcpingMp);
    // Looped because the phase is ended by the frame count, which needs callbacks for longer than
    // the clip itself may last.
    _mcpingMp->setLoop(true);
    _mcpingMp->setEnterFrameFunc(
        tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBiPing::enterFrameHandlerPingMP));
}

void SkillBiPing::drain()
{
    // Taken before refreshXueTiao lowers the totals; the differences are what the members have to
    // lose this frame.
    const double prev1 = _curHpMpLeft1, prev2 = _curHpMpLeft2;
    refreshXueTiao();
    refreshRoleEnemyMc(prev1, prev2);
}

void SkillBiPing::enterFrameHandlerPingMP(std::int32_t, const Clip&)
{
    ++_numFramesPingMp;
    drain();
    // Leaves one frame before the total: with 60, on the 59th callback. The HP phase below runs
    // its full count.
    if (_numFramesPingMp >= _numFramesTotalPingMp - 1) {
        removeMCPingMp();
        showPingHp();
    }
}

void SkillBiPing::showPingHp()
{
    _mcpingXue = importKey(RESKEY_PINGHP, nullptr, nullptr);
    if (!_mcpingXue) { // the HP phase cannot be counted without its clip
        // The same clearing as at the regular end of the HP phase, so the defeat clip finds the
        // stage in the same state either way.
        removeXueTiao();
        removeRoleEnemys();
        showLuoBai();
        return;
    }
    centerScaleDO(*_mcpingXue);
    play(_mcpingXue);
    _mcpingXue->setLoop(true);
    _mcpingXue->setEnterFrameFunc(
        tarvix::ConvertedMovieClip::FrameCallback(this, &SkillBiPing::enterFrameHandlerPingXue));
}

void SkillBiPing::enterFrameHandlerPingXue(std::int32_t, const Clip&)
{
    ++_numFramesPingHp;
    drain();
    if (_numFramesPingHp >= _numFrameTotalPingHp) {
        removeMCPingXue();
        removeXueTiao();
        removeRoleEnemys();
        showLuoBai();
    }
}

// Takes one step off each team and turns the rest into bar values. Team 2 goes first; once it has
// nothing left, team 1 loses no more.
void SkillBiPing::refreshXueTiao()
{
    const double d = _hpmpLosePerFrame;
    const auto bars = [](double left, double hp, double mp, std::int32_t& mpBar, std::int32_t& hpBar) {
        // The remaining sum counts as HP with MP on top, so MP drains first. With 300 HP and 200
        // MP, 400 left shows MP 50 and HP 100, while 150 left shows MP 0 and HP 50.
        if (left > hp) {
            mpBar = percentOf(left - hp, mp);
            hpBar = 100;
        } else {
            mpBar = 0;
            hpBar = percentOf(left, hp);
        }
    };
    std::int32_t mp = 0, hp = 0;
    _curHpMpLeft2 -= d;
    bars(_curHpMpLeft2, _totalHp2, _totalMp2, mp, hp);
    if (_xuetiao) {
        _xuetiao->setMp2(mp);
        _xuetiao->setHp2(hp);
    }
    if (_curHpMpLeft2 > 0) {
        _curHpMpLeft1 -= d;
        bars(_curHpMpLeft1, _totalHp1, _totalMp1, mp, hp);
        if (_xuetiao) {
            _xuetiao->setMp1(mp);
            _xuetiao->setHp1(hp);
        }
    }
}

// Spreads one frame's loss over the members in list order. With a loss of 50 and MP of 30 and 40,
// the first drops to 0 and plays its exhaustion, and the second pays the remaining 20 and keeps
// 20.
void SkillBiPing::spendLoss(const std::vector<std::shared_ptr<Member>>& members, double loss)
{
    const auto clipOf = [this](const Member& member) -> Clip {
        if (!_dicMemeberToMc) return nullptr;
        const auto found = _dicMemeberToMc->find(&member);
        return found == _dicMemeberToMc->end() ? nullptr : found->second;
    };
    double spent = 0;
    // MP first, then HP; a member only lowered takes the rest of the loss.
    for (const bool mp : {true, false}) {
        for (const auto& member : members) {
            if (!member) continue;
            double& value = mp ? member->curmp : member->curhp;
            // Passes over members already used up, so their exhaustion does not start again on
            // each frame.
            if (!(value > 0)) continue;
            if (value < loss - spent) {
                spent += value;
                value = 0;
                const std::int32_t from = mp ? 1 : NUM_FRAME_MPOVER;
                const Clip clip = clipOf(*member);
                if (clip && clip->totalFrames() >= std::uint32_t(from)) { // a shorter clip shows no exhaustion
                    clip->gotoAndStop(::base::Value(from));
                    clip->play();
                }
            } else {
                value -= loss - spent;
                spent = loss;
                // Leaves this pass only. The HP pass still runs, but with the loss spent it takes
                // 0 from the first member with HP and breaks too.
                break;
            }
        }
    }
}

void SkillBiPing::refreshRoleEnemyMc(double prevLeft1, double prevLeft2)
{
    spendLoss(team2(), prevLeft2 - _curHpMpLeft2);
    // Matches refreshXueTiao, which leaves team 1's total alone in this case.
    if (_curHpMpLeft2 <= 0) return;
    spendLoss(team1(), prevLeft1 - _curHpMpLeft1);
}

std::shared_ptr<Sprite> SkillBiPing::getRedReplace()
{
    auto sprite = ::base::make<Sprite>();
    auto image = ::base::make<Image>(qz::common::Assets::RedTexture());
    image->setScaleX(5.5);
    image->setScaleY(4.5);
    image->setX(-22);
    image->setY(-18);
    sprite->addChild(image);
    sprite->flatten();
    return sprite;
}

void SkillBiPing::showLuoBai()
{
    // The clip is scaled by RationScreenMin, so this factor brings its replaced part to
    // RationScreenMax: with 1 and 1.5 the part grows by 1.5.
    const double grow = Constants::RationScreenMax / Constants::RationScreenMin;
    _mcluobai =
        importKey(RESKEY_LUOBAI, ::base::Value::object({{"honhdi", getRedReplace()}}),
                  ::base::Value::array({::base::Value::object(
                      {{"name", "honhdi"}, {"value", ::base::Value::object({{"scaleX", grow}, {"scaleY", grow}})}})}));
    // With no defeat clip there is no COMPLETE event to wait for, so the end is requested
    // directly.
    if (!_mcluobai) {
        endOnNextFrame();
        return;
    }
    centerScaleDO(*_mcluobai);
    play(_mcluobai);
    _mcluobai->addEventListener(engine::events::Event::COMPLETE,
                                Listener(this, [this](engine::events::Event*) { onluobaiComplete(); }));
    _mcluobai->setLoop(false);
    // Mirrored by turning the sign of the scale centerScaleDO has set, so this has to come after
    // it.
    if (_loseDirection == 2) _mcluobai->setScaleX(-_mcluobai->scaleX());
}

void SkillBiPing::onluobaiComplete()
{
    // The listener goes before the clip is discarded, and stop comes last because it runs
    // stopProcess over the same members.
    if (_mcluobai) _mcluobai->removeEventListeners(engine::events::Event::COMPLETE);
    discardClip(_mcluobai);
    stop();
}

void SkillBiPing::removeMCBiPingQian()
{
    discardClip(_mcbipingqian);
}

void SkillBiPing::removeMCPingMp()
{
    discardClip(_mcpingMp);
}

void SkillBiPing::removeMCPingXue()
{
    discardClip(_mcpingXue);
}

void SkillBiPing::removeBg()
{
    discardClip(_mcbg);
}

void SkillBiPing::removeRole()
{
    while (!_mcvecRoles.empty()) {
        discardClip(_mcvecRoles.back());
        _mcvecRoles.pop_back();
    }
}

void SkillBiPing::removeEnemy()
{
    while (!_mcvecEnemys.empty()) {
        discardClip(_mcvecEnemys.back());
        _mcvecEnemys.pop_back();
    }
}

// Clears both teams and the map. Shown clips are held by the vectors and by the map, so
// discardClip meets them twice and has to accept a clip it has already discarded.
void SkillBiPing::removeRoleEnemys()
{
    removeEnemy();
    removeRole();
    if (_dicMemeberToMc) {
        // Clips built during the introduction and never shown.
        for (auto& [member, clip] : *_dicMemeberToMc) discardClip(clip);
        // Dropping the map also tells startProcess that the clips must be prepared anew.
        _dicMemeberToMc.reset();
    }
}

// Can run in any phase, so it goes through the clips of all of them; after a regular end most are
// already gone.
void SkillBiPing::stopProcess()
{
    removeMCBiPingQian();
    removeMCPingMp();
    removeMCPingXue();
    removeRoleEnemys();
    removeXueTiao();
    removeBg();
    discardClip(_mcluobai); // a stop from outside during the defeat clip
}

} // namespace qz::skills::biping
