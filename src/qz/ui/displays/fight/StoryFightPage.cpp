/*
 * Plays the two scripted prologue fights from tables in the code, turned into the same report
 * objects a battle consumes. The first setData loads the effects, then the atlases, and initUI
 * builds the fight. For each round the cards fly in, speak shows the lines one by one, an effect
 * plays, and its end starts the battle round. The end of a round brings in the next column or,
 * after the last, tells the player creation data to go on. Callbacks drive every step, so they
 * check that the battle or data is still held before acting.
 */
#include "qz/ui/displays/fight/StoryFightPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/fight/FightColumns.h"
#include "qz/ui/displays/fight/FightRoleCell.h"
#include "qz/ui/displays/fight/FightSpeekText.h"

#include <algorithm>

namespace qz::ui::displays::fight {

namespace {

using engine::display::Sprite;
using qz::common::Constants;
using qz::common::Debug;
using qz::common::TimerManager;
using qz::net::data::fight::FightMember;
using qz::net::data::fight::FightReport;
using qz::net::data::fight::FightReportDamage;
using qz::net::data::fight::FightReportOne;
using qz::net::data::fight::FightReportRound;
using qz::net::data::fight::FightResult;
using qz::net::data::fight::FightTeam;
using Hit = StoryFightPage::Hit;

// The prologue's fixed data, one row per member, action and line, by fight and round. Members are
// listed in team order, so a member's position is its place among its team's rows of the round.
struct MemberRow {
    std::int32_t fight, round, team, face;
    const char* name;
    std::int32_t hp, mp;
};
// `hits` has a fixed size of three and is filled up with zeros; `hitCount` says how many are real.
// Reading past it would add hits of 0 damage on position 0.
struct ActionRow {
    std::int32_t fight, round, fromTeam, fromPos, skill, toTeam;
    std::array<Hit, 3> hits;
    std::size_t hitCount;
};
struct LineRow {
    std::int32_t fight, round, team, pos;
    const char* text;
};
struct SpecialRow {
    std::int32_t fight, round;
};

// The HP values continue from round to round and must agree with the damage in kActions. In fight
// 1 the left fighter goes from 2330 by 650 to 1680, his HP at the start of fight 2. There he loses
// 760 and 450 in round 0 and starts round 1 with 470. A fighter brought to 0 has no row in the
// next round, which moves those listed after him in his team up one position.
constexpr MemberRow kMembers[] = {
    {1, 0, 1, 52010004, "岑戈昀策", 2330, 0}, {1, 0, 2, 52010015, "澹墟翁", 2980, 0},

    {2, 0, 1, 52010004, "岑戈昀策", 1680, 0}, {2, 0, 1, 52020027, "砚昇", 1060, 0},
    {2, 0, 2, 52010015, "澹墟翁", 2610, 0},   {2, 0, 2, 52010002, "沧衡岳朔", 1680, 0},
    {2, 0, 2, 52010003, "沧衡渚朔", 1680, 0},

    {2, 1, 1, 52010004, "岑戈昀策", 470, 0},  {2, 1, 1, 52020027, "砚昇", 300, 0},
    {2, 1, 2, 52010015, "澹墟翁", 2290, 0},   {2, 1, 2, 52010002, "沧衡岳朔", 1040, 0},
    {2, 1, 2, 52010003, "沧衡渚朔", 1680, 0},

    {2, 2, 1, 52010004, "岑戈昀策", 20, 80},  {2, 2, 2, 52010015, "澹墟翁", 60, 100},
};

// Rows of one round are played by their place here: battleSkillOverHandler gets an index into this
// order. `fromPos` and the first number of a hit are positions within a team, counted from 0.
constexpr ActionRow kActions[] = {
    {1, 0, 1, 0, 21010020, 2, {{{0, 370}}}, 1},
    {1, 0, 2, 0, 21020003, 1, {{{0, 650}}}, 1},

    {2, 0, 1, 0, 21010021, 2, {{{0, 320}}}, 1},
    {2, 0, 2, 1, 21020001, 1, {{{0, 760}, {1, 760}}}, 2},
    {2, 0, 2, 0, 21010014, 1, {{{0, 450}}}, 1},
    {2, 0, 1, 1, 21010015, 2, {{{1, 640}}}, 1},

    {2, 1, 1, 0, 21020004, 2, {{{0, 1680}, {1, 1680}, {2, 1680}}}, 3},
    {2, 1, 2, 0, 21020005, 1, {{{0, 450}, {1, 450}}}, 2},
    {2, 1, 1, 0, 21010001, 2, {{{0, 550}}}, 1},
};

// A special round has no rows in kActions, and battleSkillOverHandler applies no damage in it.
constexpr SpecialRow kSpecial[] = {{2, 2}};

// Lines are spoken in the order of the rows of their round.
constexpr LineRow kLines[] = {
    {1, 0, 1, 0, "澹墟翁，今日便是你我了断之时！"},
    {1, 0, 2, 0, "年轻人，凭你也想拦住老夫？"},
    {1, 0, 1, 0, "多说无益，看招吧！"},
    {1, 0, 2, 0, "好大的口气，那就让老夫领教领教。"},

    {2, 0, 2, 1, "师父，我兄弟二人前来助阵！"},
    {2, 0, 2, 2, "今日定叫他们有来无回！"},

    {2, 1, 2, 0, "以二敌三，你们还有几分胜算？"},
    {2, 1, 1, 0, "砚昇，撑住，我们绝不能退！"},
    {2, 1, 2, 0, "负隅顽抗，不过是徒劳罢了。"},
    {2, 1, 1, 0, "就算拼尽最后一口气，也要守住这里！"},

    {2, 2, 1, 0, "只剩你我了，一招定胜负吧！"},
    {2, 2, 2, 0, "好！老夫便陪你赌上这最后一击！"},
    {2, 2, 1, 0, "来吧，这一击我绝不会输！"},
};

// The highest round number plus one, so rounds are counted from 0 without gaps: fight 1 gives 1,
// fight 2 gives 3, and a fight without rows gives 0.
std::int32_t roundsOf(std::int32_t fight)
{
    std::int32_t count = 0;
    for (const auto& row : kMembers) {
        if (row.fight == fight) count = std::max(count, row.round + 1);
    }
    return count;
}

// Makes new objects on each call, so a fight played again starts from the table values whatever
// happened to the earlier report. The order of the rows is kept, since positions and action
// indices depend on it.
std::vector<StoryFightPage::RoundPtr> buildFight(std::int32_t fight)
{
    std::vector<StoryFightPage::RoundPtr> rounds;
    for (std::int32_t r = 0; r < roundsOf(fight); ++r) {
        auto round = StoryFightPage::createNewFightReportRound();
        for (const auto& special : kSpecial) {
            if (special.fight == fight && special.round == r) round->isSpecial = true;
        }
        for (const auto& row : kMembers) {
            if (row.fight != fight || row.round != r) continue;
            auto& team = row.team == 1 ? round->team1 : round->team2;
            team->members.array.push_back(StoryFightPage::getMember(row.face, row.name, row.hp, row.mp));
        }
        for (const auto& row : kActions) {
            if (row.fight != fight || row.round != r) continue;
            const std::vector<Hit> hits(row.hits.begin(), row.hits.begin() + std::ptrdiff_t(row.hitCount));
            round->fight.array.push_back(
                StoryFightPage::getFightReportOne(row.fromTeam, row.fromPos, row.skill, row.toTeam, hits));
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

void removeAndDispose(const std::shared_ptr<engine::display::DisplayObject>& part)
{
    if (part) part->removeFromParent(true);
}

} // namespace

StoryFightPage::RoundPtr StoryFightPage::createNewFightReportRound()
{
    auto round = base::make<FightReportRound>();
    round->team1 = base::make<FightTeam>();
    round->team2 = base::make<FightTeam>();
    return round;
}

std::shared_ptr<FightMember> StoryFightPage::getMember(std::int32_t face, const std::string& name, std::int32_t hp,
                                                       std::int32_t mp)
{
    auto member = base::make<FightMember>();
    member->face = face;
    member->name = name;
    member->hp = hp;
    member->mp = mp;
    return member;
}

std::shared_ptr<FightReportOne> StoryFightPage::getFightReportOne(std::int32_t fromTeam, std::int32_t fromPos,
                                                                  std::int32_t skill, std::int32_t toTeam,
                                                                  const std::vector<Hit>& list)
{
    auto one = base::make<FightReportOne>();
    one->fromTeam = fromTeam;
    one->fromPos = fromPos;
    one->skill = skill;
    one->toTeam = toTeam;
    one->toList.array = getDamangeList(list);
    return one;
}

std::vector<std::shared_ptr<FightReportDamage>> StoryFightPage::getDamangeList(const std::vector<Hit>& list)
{
    std::vector<std::shared_ptr<FightReportDamage>> damages;
    damages.reserve(list.size());
    for (const auto& hit : list) {
        auto damage = base::make<FightReportDamage>();
        damage->pos = hit.pos;
        damage->damage = hit.damage;
        damages.push_back(std::move(damage));
    }
    return damages;
}

std::vector<StoryFightPage::RoundPtr> StoryFightPage::GetStoryFightRound1()
{
    return buildFight(1);
}

std::vector<StoryFightPage::RoundPtr> StoryFightPage::GetStoryFightReportRound2()
{
    return buildFight(2);
}

// Every id other than 1 means fight 2, the same choice createUIByFight makes. The result has one
// entry per round, also for a round without lines.
StoryFightPage::Talks StoryFightPage::getTalkById(std::int32_t id)
{
    const std::int32_t fight = id == 1 ? 1 : 2;
    Talks talks(std::size_t(roundsOf(fight)));
    for (const auto& row : kLines) {
        if (row.fight != fight) continue;
        // In a Line, `index` is the position and `pos` is the team. The row {2, 0, 2, 1} becomes
        // index 1 and pos 2, the second fighter on the right.
        talks[std::size_t(row.round)].push_back(Line{row.pos, row.team, row.text});
    }
    return talks;
}

StoryFightPage::StoryFightPage() : UIWindow(NORMAL)
{
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(&StoryFightPage::headLoadComplete));
}

StoryFightPage::~StoryFightPage() = default;

// The id is stored before anything is loaded, and initUI reads it when the atlases are there. Data
// that is no object, or has no number as "id", leaves the page as it was.
void StoryFightPage::setData(std::string_view, const base::Value& data)
{
    const base::Value id = data.isObject() ? data.get("id") : base::Value();
    if (!id.isNumber()) {
        Debug::qzTrace("StoryFightPage.setData: no fight id; ignored");
        return;
    }
    _playerId = id.toInt();
    if (atlasLoadComplete()) {
        createUIByFight(_playerId);
        return;
    }
    if (_effectSet) return; // the first build is under way; it plays the fight asked for last
    _effectRoundContainer = base::make<Sprite>();
    addChild(_effectRoundContainer);
    _effectSet = qz::skills::effects::EffectSet::make(introEffectKeys(), _effectRoundContainer);
    _effectSet->setFuncOneEffectStop(
        qz::skills::effects::EffectSet::StopFunction(this, &StoryFightPage::oneEffectStopHandler));
    _effectSet->loadRes(qz::skills::effects::EffectSet::ReadyFunction(this, &StoryFightPage::effectSetLoadOkHandler));
}

void StoryFightPage::effectSetLoadOkHandler()
{
    addAtlas(ATLAS);
    addAtlas(BG_ATLAS);
    loadAtlas();
}

void StoryFightPage::initUI()
{
    UIWindow::initUI();
    auto bg = qz::common::QZUtil::getImage("bg", getAtlas(BG_ATLAS), true);
    bg->setX(0);
    bg->setY(0);
    bg->setScale(1);
    bg->setWidth(Constants::StageWidth);
    bg->setHeight(Constants::StageHeight);
    addChild(bg);
    // -1 stands for no fight asked for yet.
    if (_playerId != -1) createUIByFight(_playerId);
}

// Builds the report, the cards and the battle of one fight from scratch. The order matters: the
// cards come from the report, and the battle is given both.
void StoryFightPage::createUIByFight(std::int32_t fightId)
{
    if (_data || _battle) {
        // A fight asked for while another plays: the one playing stops first.
        Debug::qzTrace("StoryFightPage: fight " + std::to_string(fightId) + " asked for while fight " +
                       std::to_string(_fightId) + " plays; that one is released");
        removeFightUI();
        // The set is only stopped here, not cleared, because the next fight uses it again. The
        // battle is already gone at this point, so an end reported now makes oneEffectStopHandler
        // return.
        if (_effectSet) _effectSet->stopAll();
    }
    _data = base::make<FightReport>();
    _data->result = base::make<FightResult>();
    const auto rounds = fightId == 1 ? GetStoryFightRound1() : GetStoryFightReportRound2();
    // This count limits the columns built and decides whether showmemberRound2 and
    // showmemberRound3 do anything. It has to agree with the rounds in the tables.
    _data->result->round = fightId == 1 ? 1 : 3;
    _data->rounds.array.assign(rounds.begin(), rounds.end());
    _fightId = fightId;
    _talks = getTalkById(fightId);

    _cells.clear();
    _leftTeamCells.clear();
    _rightTeamCells.clear();
    _rolePanel = base::make<Sprite>();
    addChild(_rolePanel);
    initRoundCell();
    createRoleCellByRound(0);
    // The effect layer was added in setData, before the background and the role panel, and would
    // lie under them without this.
    if (_effectRoundContainer) setChildIndex(_effectRoundContainer.get(), numChildren() - 1);

    // Reset before the battle starts loading, because battleLoadOk and onCellMoveEnd each look at
    // the other's flag to decide who starts the talk.
    _aryMoveEndOK = {false, false, false};
    _batlleLoadOK = false;
    _effectBattleContainer = base::make<Sprite>();
    _speekDelay = 0;
    addChild(_effectBattleContainer);

    _battle = base::make<qz::skills::Battle>(qz::skills::Battle::Rounds(_data->rounds.begin(), _data->rounds.end()),
                                             _effectBattleContainer,
                                             qz::skills::Battle::Cells{_leftTeamCells, _rightTeamCells});
    _battle->setRoundOverFunc(qz::skills::Battle::RoundOverFunction(this, &StoryFightPage::battRoundOverHandler));
    _battle->setSkillOverFunc(qz::skills::Battle::SkillOverFunction(this, &StoryFightPage::battleSkillOverHandler));
    _battle->loadRes(qz::skills::Battle::ReadyFunction(this, &StoryFightPage::battleLoadOk));
}

// Takes one fight off the page but keeps the effect set and the bubble for the next. The timer
// goes first, so speak cannot run on cards that are being released. Calling it again with nothing
// built is harmless to the members, which are null or empty by then.
void StoryFightPage::removeFightUI()
{
    TimerManager::getInstance().remove(TimerManager::Function(this, &StoryFightPage::speak));
    if (_talkTxt) _talkTxt->removeFromParent(false);
    _data = nullptr;
    removeAndDispose(_rolePanel);
    _rolePanel = nullptr;
    removeAndDispose(_effectBattleContainer);
    _effectBattleContainer = nullptr;
    // The move empties `_battle` before stop and clear run. A round end or an effect end reported
    // meanwhile finds null and starts nothing.
    if (const auto battle = std::move(_battle)) {
        battle->stop();
        battle->clear();
    }
    releaseCards(_cells, _leftTeamCells, _rightTeamCells);
}

// The fight goes before the effect set for the same reason: an effect ended by clear must not find
// a battle to start. The image pool is released after the cards that were made with its id.
void StoryFightPage::dispose()
{
    removeFightUI();
    if (_effectSet) _effectSet->clear();
    _effectSet = nullptr;
    removeAndDispose(_effectRoundContainer);
    _effectRoundContainer = nullptr;
    if (_talkTxt) {
        // Kept off the page between rounds: disposed here either way.
        if (_talkTxt->parent()) {
            _talkTxt->removeFromParent(true);
        } else {
            _talkTxt->dispose();
        }
    }
    _talkTxt = nullptr;
    TimerManager::getInstance().remove(TimerManager::Function(this, &StoryFightPage::speak));
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

// Makes the cards of all rounds in advance, though createRoleCellByRound shows one column at a
// time. The limit of 3 matches the size of `_aryMoveEndOK`. The left and right lists receive the
// face icons, which speak uses to place the bubble.
void StoryFightPage::initRoundCell()
{
    const auto atlas = getAtlas(ATLAS);
    const std::size_t count = std::min<std::size_t>({std::size_t(_data->result->round), 3, _data->rounds.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const auto& round = *_data->rounds[i];
        addRoundColumn(*round.team1, *round.team2, atlas, _poolid, false, false, _cells, _leftTeamCells,
                       _rightTeamCells);
    }
}

// Emptying the panel also disposes the cards of the round shown before. The counters are set
// before layColumn hands out the callback that counts against them. A round out of range leaves
// the panel empty and the counters unchanged.
void StoryFightPage::createRoleCellByRound(std::int32_t round)
{
    _rolePanel->removeAllChildren(true);
    if (round < 0 || std::size_t(round) >= _cells.size()) return;
    const auto& cards = _cells[std::size_t(round)];
    _totalMoveCount = std::int32_t(cards.size());
    _moveEndNum = 0;
    _moveRound = round;
    _fightRoundId = round;
    layColumn(*_rolePanel, cards, FightRoleCell::MoveEnd(this, &StoryFightPage::onCellMoveEnd));
}

void StoryFightPage::onCellMoveEnd(std::int32_t index)
{
    ++_moveEndNum;
    Debug::qzTrace("StoryFightPage: card " + std::to_string(index) + " of round " + std::to_string(_moveRound) +
                   " arrived (" + std::to_string(_moveEndNum) + "/" + std::to_string(_totalMoveCount) + ")");
    // With three cards, the first two arrivals stop here and the third goes on.
    if (_moveEndNum < _totalMoveCount) return;
    if (_moveRound >= 0 && _moveRound < 3) _aryMoveEndOK[std::size_t(_moveRound)] = true;
    // Only round 0 may have to wait for the battle to load; later columns are brought in by a
    // battle that is already running. If loading is still going on, battleLoadOk starts the talk
    // instead, so whichever of the two comes last does it.
    if (_moveRound > 0 || _batlleLoadOK) {
        TimerManager::getInstance().add(TimerManager::Function(this, &StoryFightPage::speak), true, 10);
    }
}

void StoryFightPage::battleLoadOk()
{
    _batlleLoadOK = true;
    if (_aryMoveEndOK[0]) {
        TimerManager::getInstance().add(TimerManager::Function(this, &StoryFightPage::speak), false, 10);
    }
}

// Runs from the timer and acts on every second call: the first raises the delay to 1, the second
// resets it and shows a line. Each line therefore stays for two calls. Lines are taken off the
// front of the round's list, and the empty list is the sign that the talk is over.
void StoryFightPage::speak()
{
    if (_speekDelay < 1) {
        ++_speekDelay;
        return;
    }
    _speekDelay = 0;
    if (_moveRound < 0 || _moveRound >= 3 || !_aryMoveEndOK[std::size_t(_moveRound)]) return;
    if (!_talkTxt) _talkTxt = base::make<FightSpeekText>(getAtlas(ATLAS));
    const auto round = std::size_t(_fightRoundId);
    if (round >= _talks.size()) {
        _talkTxt->removeFromParent(false);
        TimerManager::getInstance().remove(TimerManager::Function(this, &StoryFightPage::speak));
        return;
    }
    auto& lines = _talks[round];
    if (lines.empty()) {
        _talkTxt->removeFromParent(false);
        // Removed before the effect starts, otherwise the next calls would find the list empty
        // again and start the effect once more.
        TimerManager::getInstance().remove(TimerManager::Function(this, &StoryFightPage::speak));
        // Round 1 maps to 2 because effect 1 belongs to round 0 as well, where it follows effect
        // 0.
        if (_effectSet) _effectSet->startByIndex(round == 0 ? 0 : round == 1 ? 2 : 3);
        return;
    }
    const Line line = lines.front();
    lines.erase(lines.begin());
    _talkTxt->setText(line.content);
    if (_talkTxt->parent() == this) {
        setChildIndex(_talkTxt.get(), numChildren() - 1);
    } else {
        addChild(_talkTxt);
    }
    const auto& side = line.pos == 1 ? _leftTeamCells : _rightTeamCells;
    // Without such a fighter the bubble still shows the line, at the place it had before.
    if (round >= side.size() || line.index < 0 || std::size_t(line.index) >= side[round].size()) return;
    const auto& icon = side[round][std::size_t(line.index)];
    // The icon is a child of its card, so the height is taken from the card.
    const double cardY = icon->parent() ? icon->parent()->y() : 0;
    _talkTxt->setY(cardY + 105 * Constants::uiScale());
    // The width follows the text, so this comes after setText. A bubble 300 wide gives (100 - 300)
    // >> 1 = -100 and starts 100 to the left of the icon.
    _talkTxt->setX(icon->x() + (std::int32_t(100 - _talkTxt->width()) >> 1));
}

// Links the effects to the battle: 0 leads to 1, and the ends of 1, 2 and 3 start the battle
// rounds 0, 1 and 2.
void StoryFightPage::oneEffectStopHandler(std::int32_t index)
{
    if (!_battle) return;
    switch (index) {
    case 0:
        if (_effectSet) _effectSet->startByIndex(1);
        break;
    case 1: _battle->start(0); break;
    case 2: _battle->start(1); break;
    case 3: _battle->start(2); break;
    default: break;
    }
}

// Applies the scripted damage to the cards once a skill has played. `toTeam` picks the side and
// the hit's position picks the card. In fight 2, round 0, index 1 takes 760 from the left fighter
// of card 1 and then from that of card 0, as the hits are walked from the last to the first.
void StoryFightPage::battleSkillOverHandler(std::int32_t round, std::int32_t index, std::int32_t,
                                            std::shared_ptr<FightReportDamage>, const base::Value&, const base::Value&)
{
    if (!_data || round < 0 || std::size_t(round) >= _data->rounds.size()) return;
    const auto& report = *_data->rounds[std::size_t(round)];
    if (report.isSpecial || index < 0 || std::size_t(index) >= report.fight.size()) return;
    if (std::size_t(round) >= _cells.size()) return;
    const auto& action = *report.fight[std::size_t(index)];
    const auto& cards = _cells[std::size_t(round)];
    for (auto at = action.toList.array.rbegin(); at != action.toList.array.rend(); ++at) {
        const auto& damage = **at;
        if (damage.pos < 0 || std::size_t(damage.pos) >= cards.size()) continue;
        cards[std::size_t(damage.pos)]->addDamage(action.toTeam, damage.damage, _data->type);
    }
}

void StoryFightPage::showmemberRound2()
{
    if (_data && _data->result->round >= 2) createRoleCellByRound(1);
}

void StoryFightPage::showmemberRound3()
{
    if (_data && _data->result->round >= 3) createRoleCellByRound(2);
}

// In a fight of three rounds, the ends of rounds 0 and 1 bring in columns 1 and 2, and the battle
// waits until their arrival, talk and effect have passed. The end of round 2 is the end of the
// fight.
void StoryFightPage::battRoundOverHandler(std::int32_t round)
{
    if (!_battle) return;
    if (round < _battle->roundNum() - 1) {
        if (round == 0) showmemberRound2();
        if (round == 1) showmemberRound3();
        return;
    }
    auto* centre = data::ManagerSupport::dataCenter();
    const auto creation = centre ? centre->playerCreateData : nullptr;
    // Fight 1 clears its cards and battle at once. After fight 2 they stay on the page until
    // another fight is built or the page is disposed.
    if (_fightId == 1) {
        if (creation) creation->showEffect2();
        removeFightUI();
    } else if (creation) {
        creation->showEffect3();
    }
}

} // namespace qz::ui::displays::fight
