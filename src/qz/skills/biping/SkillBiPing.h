#pragma once
// The showdown of a special round: both teams' HP and MP pitted against each other.
//
//   skill = ::base::make<SkillBiPing>(round);  // totals, loser and phase lengths computed here
//   skill->setBattleRes(res);  skill->setContainer(layer);  ... load resNeedVec() ... skill->start();
//
// On a black ground: the looping "bg" clip; the introduction "bipingqian" with each team's
// portraits stacked in its parts "rw001" and "rw002" (one member's standing clip "roleenemy" built
// per introduction frame); then the bar pair at the centre and the members in two columns on
// their halves; the MP phase ("pingmo", U - 1 drains) and the HP phase ("pingxue", U drains), in
// which both sides lose S / (2U) a frame, spent on MP first, member by member (a member whose MP
// runs out plays its clip's frames 2-12, one whose HP runs out 13-23); then the defeat clip
// "luobai", mirrored when team 1 loses. Its end stops the skill.
//
// S is the smaller team total of HP + MP, U is 60 when the average HP + MP of all members is above
// 500, else 40; the team with the smaller total loses, team 2 on equal totals. The members' curhp
// and curmp are written as they drain. Phases are counted in the frames of their clips.
//
// A division by a zero total (a bar's percentage, the average of no members) gives 0. The
// introduction clip missing ends the skill on the next frame; a missing phase clip skips its
// phase, a missing defeat clip ends the skill (each traced). A stop at any stage takes every clip
// off the juggler and the container, the defeat clip included.
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::events {
class Event;
}
namespace qz::net::data::fight {
class FightMember;
class FightReportRound;
class FightTeam;
} // namespace qz::net::data::fight

namespace qz::skills::biping {

class XueTiao;

class SkillBiPing : public qz::skills::base::SkillBase {
public:
    using Member = qz::net::data::fight::FightMember;

    static constexpr const char* RESKEY_BIPINGQIAN = "bipingqian";
    static constexpr const char* RESKEY_PINGMP = "pingmo";
    static constexpr const char* RESKEY_PINGHP = "pingxue";
    static constexpr const char* RESKEY_LUOBAI = "luobai";
    static constexpr const char* RESKEY_ROLEENEMY = "roleenemy";
    static constexpr const char* RESKEY_XUETIAO = "biping";
    static constexpr const char* RESKEY_BG = "bg";
    static constexpr std::int32_t NUM_FRAME_MPOVER = 12;
    static constexpr std::int32_t NUM_FRAME_HPOVER = 23;

    explicit SkillBiPing(std::shared_ptr<qz::net::data::fight::FightReportRound> round);
    ~SkillBiPing() override;

    // (2, clip data), (3, image) of each clip and of the bar atlas, then each member's portrait
    // atlas, team 2 before team 1.
    Needs resNeedVec() override;

    // What the tests look at.
    std::int32_t loseDirection() const { return _loseDirection; }
    std::int32_t numFramesTotalPingMp() const { return _numFramesTotalPingMp; }
    std::int32_t numFramesPingMp() const { return _numFramesPingMp; }
    std::int32_t numFrameTotalPingHp() const { return _numFrameTotalPingHp; }
    std::int32_t numFramesPingHp() const { return _numFramesPingHp; }
    double curHpMpLeft1() const { return _curHpMpLeft1; }
    double curHpMpLeft2() const { return _curHpMpLeft2; }
    double hpmpLosePerFrame() const { return _hpmpLosePerFrame; }
    const std::shared_ptr<XueTiao>& xuetiao() const { return _xuetiao; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcbipingqian() const { return _mcbipingqian; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcpingMp() const { return _mcpingMp; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcpingXue() const { return _mcpingXue; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcbg() const { return _mcbg; }
    const std::shared_ptr<tarvix::ConvertedMovieClip>& mcluobai() const { return _mcluobai; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& mcvecRoles() const { return _mcvecRoles; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& mcvecEnemys() const { return _mcvecEnemys; }
    // The standing clips built so far (null for one that could not be built).
    std::size_t builtMemberClips() const { return _dicMemeberToMc ? _dicMemeberToMc->size() : 0; }

protected:
    void startProcess() override;
    void stopProcess() override;

    virtual std::shared_ptr<tarvix::XmlElement> getResXML(const std::string& key);
    virtual std::shared_ptr<::base::ByteArray> getResBmdOrCtf(const std::string& key);
    virtual void showbg();
    virtual std::string getPNGResUrl(const std::string& key) const;
    virtual std::string getXMLresUrl(const std::string& key) const;
    virtual void removeBg();

private:
    using Clip = std::shared_ptr<tarvix::ConvertedMovieClip>;

    void initParams();
    // A clip of the showdown's folder, or null (traced).
    Clip importKey(const std::string& key, const ::base::Value& replace, const ::base::Value& scale);
    void onBiPingQianComplete();
    void showXueTiao();
    void removeXueTiao();
    void createXueTiao();
    void showRoleEnemys();
    void removeRoleEnemys();
    void enterframeHandlerBiPingQian(std::int32_t frame, const Clip& clip);
    void showRole();
    void showEnemy();
    // Shows one team's members on its half (team 1 left, team 2 right) into `shown`.
    void showTeam(const std::vector<std::shared_ptr<Member>>& members, bool left, std::vector<Clip>& shown);
    void enterFrameHandlerMcRoleEnemy(std::int32_t frame, const Clip& clip);
    void removeRole();
    void removeEnemy();
    void removeMCBiPingQian();
    void removeMCPingMp();
    void removeMCPingXue();
    void createPingMp();
    void showPingMp();
    void refreshXueTiao();
    void refreshRoleEnemyMc(double prevLeft1, double prevLeft2);
    // Spreads one side's loss of a frame over its members, MP first.
    void spendLoss(const std::vector<std::shared_ptr<Member>>& members, double loss);
    void enterFrameHandlerPingMP(std::int32_t frame, const Clip& clip);
    void showPingHp();
    void enterFrameHandlerPingXue(std::int32_t frame, const Clip& clip);
    // One drain of a phase frame: bars and members.
    void drain();
    void showLuoBai();
    std::shared_ptr<engine::display::Sprite> getRedReplace();
    void onluobaiComplete();
    void centerScaleDO(engine::display::DisplayObject& object);
    std::shared_ptr<engine::display::Sprite> getRolesBandle();
    std::shared_ptr<engine::display::Sprite> getEnemysBandle();
    std::shared_ptr<engine::display::Sprite> bundleOf(const std::vector<std::shared_ptr<Member>>& members,
                                                      double stepX);
    // The standing clip of a member, built now.
    Clip memberClip(const Member& member);
    // Shows a clip on the juggler and the container.
    void play(const Clip& clip);
    const std::vector<std::shared_ptr<Member>>& team1() const;
    const std::vector<std::shared_ptr<Member>>& team2() const;

    Clip _mcbipingqian;
    std::shared_ptr<XueTiao> _xuetiao;
    Clip _mcpingMp;
    Clip _mcpingXue;
    Clip _mcbg;
    Clip _mcluobai;
    std::vector<Clip> _mcvecRoles;
    std::vector<Clip> _mcvecEnemys;
    std::shared_ptr<qz::net::data::fight::FightReportRound> _reportRound;
    std::int32_t _numFramesTotalPingMp = 0;
    std::int32_t _numFramesPingMp = 0;
    std::int32_t _numFrameTotalPingHp = 0;
    std::int32_t _numFramesPingHp = 0;
    std::int32_t _loseDirection = 0;
    double _totalHpMp1 = 0, _totalHpMp2 = 0;
    double _totalHp1 = 0, _totalMp1 = 0, _totalHp2 = 0, _totalMp2 = 0;
    double _curHpMpLeft1;
    double _curHpMpLeft2;
    double _hpmpLosePerFrame;
    std::optional<std::map<const Member*, Clip>> _dicMemeberToMc;
    bool allRoleCreated = false;
};

} // namespace qz::skills::biping
