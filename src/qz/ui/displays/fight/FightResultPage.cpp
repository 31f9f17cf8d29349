/*
 * Turns a finished fight's report into the result screen and sends the player on from it. setData
 * stores the report and requests its atlases through initAtlas, initUI builds the lasting parts
 * once (background, dark layer, replay and close buttons), and drawUI adds what depends on the
 * report. A later build goes through reInitUI, which clears the report's views with disposeViews
 * before drawing again, so whatever drawUI adds must be registered where disposeViews finds it.
 * The buttons share onTrigger, and closing leads through jumpToFromPage, which prefers a
 * remembered origin page over the one for the report type.
 */
#include "qz/ui/displays/fight/FightResultPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::fight {

namespace {

using qz::common::Constants;
using qz::common::Debug;
using qz::net::data::fight::FightReport;
using Listener = engine::events::EventDispatcher::Listener;
using displays::guide::GuideManager;

// With no label font available the name falls back to "Verdana", so callers get a usable name
// without checking for null.
std::string labelFontName()
{
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : std::string("Verdana");
}

// Width and height are design units, scaled and cut to whole pixels here: at a scale of 1.5 a 100
// by 40 field becomes 150 by 60. The font size is passed on unscaled, so callers hand in a
// FontSize value rather than a design size.
std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& value,
                                              const std::string& font, double size, std::uint32_t colour, bool bold)
{
    const double s = Constants::uiScale();
    auto field = base::make<engine::text::TextField>(std::int32_t(width * s), std::int32_t(height * s), value, font,
                                                     size, colour, bold);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

// As in text(), the width is scaled here while the size goes through as given.
std::shared_ptr<components::QZIconLabel> iconLabel(std::int32_t size)
{
    auto label =
        base::make<components::QZIconLabel>(100 * Constants::uiScale(), size, 0xFFFFFF, labelFontName(), "left");
    label->setTouchable(false);
    return label;
}

// The stars of a victory in `rounds` rounds: 4 - rounds, none from 4 rounds on; a count the server
// never sends (0 or fewer rounds) gets the three of a one-round victory, not one per unit below.
std::int32_t starsOf(std::int32_t rounds)
{
    return rounds >= 4 ? 0 : rounds < 1 ? 3 : 4 - rounds;
}

// The page code the close button goes to by report type; "" for none.
std::string closeCodeOf(std::int32_t type)
{
    // A gate war has no entry because jumpToFromPage deals with it before asking for a code. A
    // type that falls to the default closes without a page switch.
    switch (type) {
    case FightReport::TYPE_SKILL_ROBBERY: return "04";
    case FightReport::TYPE_ARENA_FIGHT: return "05";
    case FightReport::TYPE_QUEST: return "03";
    case FightReport::TYPE_KOUYELAIXI: return "0502";
    case FightReport::TYPE_LEITAI: return "09";
    case FightReport::TYPE_FBSUB: return "9902";
    default: return "";
    }
}

} // namespace

FightResultPage::FightResultPage(std::int32_t type) : UIWindow(type)
{
    // The pool id is handed to the head cells in drawRows, and the callback flattens them again
    // through initFlatten. dispose releases the pool.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &FightResultPage::initFlatten));
}

FightResultPage::~FightResultPage() = default;

std::string FightResultPage::getBgId(const FightReport& report)
{
    if (report.type == FightReport::TYPE_BATTLE_FIGHT) return "xuezhan";
    if (report.type == FightReport::TYPE_QUEST) return FightPage::chapterBackground(report);
    return "xianren";
}

// A null value or one that reportOf cannot turn into a report leaves the present report and its
// picture untouched.
void FightResultPage::setData(std::string_view, const base::Value& data)
{
    if (data.isNullish()) return;
    auto report = FightPage::reportOf(data, "FightResultPage.setData");
    if (!report) return;
    // The comparison needs the old report, so it must come before _data is replaced. The
    // background is dropped only when its id changes; the null pointer then tells reInitUI to make
    // a new one.
    if (_data && _bgImage && getBgId(*_data) != getBgId(*report)) {
        _bgImage->removeFromParent(true);
        _bgImage = nullptr;
    }
    _data = std::move(report);
    _dataChanged = true;
    // For a page resting in the cache off the stage, loading waits: _dataChanged stays true until
    // createFromCache sees it.
    if (!inCache() || inStage()) initAtlas();
}

// Needs a report in _data. Both callers ensure this: setData has just stored one, and
// createFromCache comes here only while _dataChanged is set.
void FightResultPage::initAtlas()
{
    _dataChanged = false;
    // The id is kept so that makeBackground looks up the very atlas requested here, for example
    // "ui_quest_bg_xuezhan" for a gate war.
    _bgId = getBgId(*_data);
    addAtlas(FightPage::BG_ATLAS + _bgId);
    addAtlas(ATLAS);
    loadAtlas();
}

// The down skin and the icon may be null, as for the strength button. The listener added here has
// to be removed with the same event and method, which dispose and disposeViews do between them.
std::shared_ptr<components::QZButton> FightResultPage::makeButton(const char* up, const char* down, const char* icon)
{
    const auto atlas = getAtlas(ATLAS);
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(qz::common::QZUtil::getImage(up, atlas));
    if (down) button->setDownSkin(qz::common::QZUtil::getImage(down, atlas));
    if (icon) button->setIcon(qz::common::QZUtil::getImage(icon, atlas));
    button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &FightResultPage::onTrigger));
    return button;
}

void FightResultPage::makeBackground()
{
    const auto atlas = getAtlas(FightPage::BG_ATLAS + _bgId);
    // Without the atlas _bgImage stays null, so the next reInitUI tries again.
    if (!atlas) return;
    _bgImage = qz::common::QZUtil::getImage("bg", atlas);
    _bgImage->setWidth(Constants::StageWidth);
    _bgImage->setHeight(Constants::StageHeight);
    // Index 0 keeps the background behind everything else, which matters in reInitUI, where the
    // dark layer and the buttons are already children.
    addChildAt(_bgImage, 0);
}

void FightResultPage::initUI()
{
    // A second call must not build the lasting parts again, or the buttons and the dark layer
    // would be there twice.
    if (_isCreate) {
        reInitUI();
        return;
    }
    UIWindow::initUI();
    const double s = Constants::uiScale();
    makeBackground();
    _black = qz::common::QZUtil::getImage("fight_black", getAtlas(ATLAS));
    _black->setWidth(Constants::StageWidth);
    _black->setHeight(Constants::StageHeight);
    addChild(_black);

    _replayBtn = makeButton("btn_skin1", "btn_skin11", "txt_replay");
    _replayBtn->setY(Constants::StageHeight - 125 * s);
    addChild(_replayBtn);
    _closeBtn = makeButton("btn_skin2", "btn_skin21", "txt_close");
    _replayBtn->setName("replayBtn"); // both for whoever plays as a player does (the end-to-end runs)
    _closeBtn->setName("closeBtn");
    _closeBtn->setY(_replayBtn->y());
    addChild(_closeBtn);
    // drawUI comes after both buttons exist, since it places them and takes the see button's
    // height from the replay button. The guide follows, once the close button has its final place.
    drawUI();
    showGuideView();
    _isCreate = true;
}

// The old views have to go before drawUI adds new ones, or two reports would overlap. flatten
// comes last so that it covers the new drawing.
void FightResultPage::reInitUI()
{
    if (!_bgImage) makeBackground();
    disposeViews();
    drawUI();
    flatten();
}

// Adds a view and records it for disposeViews. A view added with addChild alone would survive into
// the next report's drawing unless a member of its own tracks it, as with the head cells and the
// two extra buttons.
void FightResultPage::keep(const std::shared_ptr<engine::display::DisplayObject>& view)
{
    if (!view) return;
    addChild(view);
    _views.push_back(view);
}

// mayLack is for names built from a number in the report, such as "win_2", which the atlas may not
// hold: the lookup then goes through findImage. A null result is traced and leaves a gap, and the
// rest of the page is still drawn.
std::shared_ptr<engine::display::Image> FightResultPage::picture(const std::string& name, double mx, double my,
                                                                 bool mayLack)
{
    const auto atlas = getAtlas(ATLAS);
    auto image = mayLack ? qz::common::QZUtil::findImage(name, atlas) : qz::common::QZUtil::getImage(name, atlas);
    if (!image) {
        Debug::qzTrace("FightResultPage: no picture \"" + name + "\" in " + ATLAS + "; nothing shown");
        return nullptr;
    }
    image->setScale(Constants::uiScale());
    image->setMx(mx);
    image->setMy(my);
    keep(image);
    return image;
}

void FightResultPage::drawUI()
{
    if (!_data) return;
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    // A report without a result or reward gets a freshly made one, so the layout below can read
    // both without null checks.
    const auto resultOf = _data->result ? _data->result : base::make<qz::net::data::fight::FightResult>();
    const auto rewardOf = _data->reward ? _data->reward : base::make<qz::net::data::fight::FightReward>();
    const auto& result = *resultOf;
    const auto& reward = *rewardOf;
    const bool victory = result.winner == 1;
    const bool gateWar = _data->type == FightReport::TYPE_BATTLE_FIGHT;
    const std::string rounds = std::to_string(result.round);

    // Each drawing starts with the two buttons at their first places.
    if (_replayBtn && _closeBtn) {
        _replayBtn->setMx(75);
        // The close button mirrors the replay button, with equal margins left and right. On a
        // stage 640 wide, with a button 200 wide and the replay button at x 75, it lands at 365.
        _closeBtn->setX(w - _closeBtn->width() - _replayBtn->x());
    }

    if (victory) {
        picture("title_win", 0, 0);
        picture("win_" + rounds, 55, 25, true);
        picture("lb_fight", 270, 100);
        auto count = text(100, 40, rounds, labelFontName(), fonts::FontSize::NORMAL(), 0xFFFFFE, true);
        count->setMx(385);
        count->setMy(100);
        keep(count);
        picture("lb_pingjia", 425, 100);
        // The stars stand 35 units apart: a one-round victory puts three at 480, 515 and 550, a
        // three-round one a single star at 480.
        for (std::int32_t i = 0; i < starsOf(result.round); ++i) picture("star", 480 + 35 * i, 93);
        if (!gateWar) picture("lb_prize", 70, 250);
    } else {
        picture("title_fail", 0, 0);
        picture("fail_" + rounds, 55, 25, true);
        picture("lb_fightcount", 70, 250);
    }

    if (!gateWar) {
        auto prestige = iconLabel(fonts::FontSize::LITTLE_SMALL());
        prestige->setIcon("icon_wei", getAtlas(ATLAS));
        prestige->setText("+" + std::to_string(reward.weiwang));
        prestige->setMx(255);
        prestige->setMy(victory ? 130 : 100);
        keep(prestige);
        auto silver = iconLabel(fonts::FontSize::LITTLE_SMALL());
        silver->setIcon("icon_silver", getAtlas(ATLAS));
        silver->setText("+" + std::to_string(reward.meso));
        silver->setMx(450);
        // The height is taken from the prestige label, so the silver follows it in both the
        // victory and the defeat layout.
        silver->setY(prestige->y() + 5);
        keep(silver);
    }

    // Tests for 2 rather than for "no victory": any other value besides 1 gets the defeat pictures
    // above but neither of these buttons.
    if (result.winner == 2) {
        if (_data->type != FightReport::TYPE_QUEST) {
            _seeBtn = makeButton("btn_skin1", "btn_skin11", "btn_see");
            _seeBtn->setY(_replayBtn->y());
            _seeBtn->setX((w - _seeBtn->width()) * 0.5);
            addChild(_seeBtn);
            // Three buttons now share the row, so the outer two move towards the edges. The close
            // button's place depends on the replay button's x and must be set after it.
            _replayBtn->setMx(15);
            _closeBtn->setX(w - _replayBtn->x() - _closeBtn->width());
        }
        _strengthBtn = makeButton("btn_strength", nullptr, nullptr);
        _strengthBtn->setX((w - _strengthBtn->width()) * 0.5);
        _strengthBtn->setY(Constants::StageHeight - 220 * s);
        addChild(_strengthBtn);
    }

    if (gateWar && victory) {
        auto said = text(280, 60, "最终得勾玉:", "Verdana", fonts::FontSize::H1(), 0xDBA068, true);
        said->setMx(135);
        said->setMy(290);
        keep(said);
        picture("star", 380, said->my() + 5);
        // Shows the stars won times the report's star value: two rounds and a star value of 5 give
        // "2×5". The 64-bit subtraction cannot overflow, whatever round count the report holds.
        auto times = text(200, 60, std::to_string(4 - std::int64_t(result.round)) + "×" + std::to_string(_data->star),
                          "Verdana", fonts::FontSize::H1(), 0xFFFFFE, true);
        times->setMx(418);
        times->setMy(said->my() + 5);
        keep(times);
        // A gate war victory has no fighter rows. A gate war defeat does not return here and gets
        // them.
        return;
    }
    drawRows(victory);
}

// Draws one row per fighter, two to a line. A victory lists the experience gains, a defeat the
// result's members with their round counts.
void FightResultPage::drawRows(bool victory)
{
    const double s = Constants::uiScale();
    const base::Value roles = qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"));
    struct Row {
        std::int32_t role;
        std::int32_t rounds;
        std::shared_ptr<qz::net::data::huodong::RoleExp> gain;
    };
    // Both sources are gathered into one list first and null entries are left out there, so they
    // leave no hole in the grid. The gain is null in a defeat's rows and may be read only on the
    // victory path.
    std::vector<Row> rows;
    if (victory) {
        for (const auto& gain : _data->expGains) {
            if (gain) rows.push_back({gain->role, 0, gain});
        }
    } else if (_data->result) {
        for (const auto& member : _data->result->members) {
            if (member) rows.push_back({member->role, member->rounds, nullptr});
        }
    }
    const auto labelFont = labelFontName();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        auto head = base::make<components::RoleHeadCell>(row.role, _poolid, false);
        // Even indexes go left and odd ones right, and a new line starts after two: index 3 lands
        // at 340 across and 400 down.
        const double headMy = 290 + 110 * double(i / 2);
        head->setMx(60 + 280 * double(i % 2));
        head->setMy(headMy);
        addChild(head);
        _cells.push_back(head);

        const base::Value record =
            qz::common::QZUtil::getFromObject(roles, base::Value::array({base::Value(row.role)}));
        // A role missing from the table gets an empty name, but its row keeps its place.
        auto name = text(150, 40, record.isObject() ? record.get("name").toString() : std::string(), "Verdana",
                         fonts::FontSize::NORMAL(), 0xFFFFFE, true);
        name->setMy(headMy + 5);
        name->setX(head->x() + (head->width() + 15) * s);
        keep(name);

        if (!victory) {
            picture("reasion_" + std::to_string(row.rounds), name->mx(), headMy + 80, true);
            // Leaves before the experience and level part, which reads row.gain and would meet a
            // null pointer in a defeat.
            continue;
        }
        // The team's reward decides whether experience is shown at all, while the number shown is
        // the fighter's own.
        if (_data->reward && _data->reward->exp >= 1) {
            auto exp = base::make<components::QZIconLabel>(100 * Constants::uiScale(), fonts::FontSize::NORMAL(),
                                                           0xFFFFFF, labelFont, "left");
            exp->setIcon("exp");
            exp->setText("+" + std::to_string(row.gain->exp));
            exp->setX(name->x());
            exp->setMy(headMy + 37);
            exp->setTouchable(false);
            keep(exp);
        }
        const auto iconAtlas = qz::common::GameUIAtlases::inst().atlas_icon;
        auto level = iconAtlas ? qz::common::QZUtil::getImage("icon_level", iconAtlas) : nullptr;
        const double levelX = name->x();
        // 65 design units below the name, as the name's own place is given.
        const double levelMy = name->my() + 65;
        if (level) {
            level->setScale(s);
            level->setX(levelX);
            level->setMy(levelMy);
            keep(level);
        } else {
            Debug::qzTrace("FightResultPage: the icon atlas is not loaded; no level picture");
        }
        auto before =
            text(80, 40, std::to_string(row.gain->level_before), "Verdana", fonts::FontSize::NORMAL(), 0xFFFFFE, false);
        // Without the level picture its width counts as 0, so the number moves left into the free
        // place.
        before->setX(levelX + (level ? level->width() : 0) + 5 * s);
        before->setMy(levelMy);
        before->setY(before->y() + 3 * s);
        keep(before);
        // The arrow and the second number appear only when the level rose; otherwise the level
        // before the fight stands alone.
        if (row.gain->level_before < row.gain->level_after) {
            auto point = qz::common::QZUtil::getImage("point", getAtlas(ATLAS));
            point->setScale(0.5 * s);
            // Measured from the drawn text, not from the 80-unit field, so the arrow sits right
            // behind the digits whether the level has one or three of them.
            point->setX(before->x() + before->textBounds().width + 7 * s);
            point->setY(before->y() + 7 * s);
            keep(point);
            auto after = text(80, 40, std::to_string(row.gain->level_after), "Verdana", fonts::FontSize::NORMAL(),
                              0xFFFFFE, false);
            after->setX(point->x() + point->width() + 2 * s);
            after->setY(before->y());
            keep(after);
        }
    }
}

// Removes what drawUI made for one report and leaves the background, the dark layer and the replay
// and close buttons. Pointers are nulled and lists emptied, so a repeated call does nothing.
void FightResultPage::disposeViews()
{
    for (auto* button : {&_strengthBtn, &_seeBtn}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                           Listener(this, &FightResultPage::onTrigger));
            (*button)->removeFromParent(true);
        }
        *button = nullptr;
    }
    for (const auto& cell : _cells) {
        if (cell) cell->removeFromParent(true);
    }
    _cells.clear();
    for (const auto& view : _views) {
        if (view) view->removeFromParent(true);
    }
    _views.clear();
}

// The report and the lasting parts stay with the page in the cache; the views of the report do
// not.
void FightResultPage::addToCache()
{
    UIWindow::addToCache();
    disposeViews();
}

void FightResultPage::createFromCache()
{
    UIWindow::createFromCache();
    // Loads a report that setData stored while the page was off the stage. initAtlas clears the
    // flag, so the same report is not loaded again on the next return.
    if (_dataChanged) initAtlas();
}

// The texture pool's callback: the head cells are flattened first, then the page that contains
// them.
void FightResultPage::initFlatten()
{
    for (const auto& cell : _cells) {
        if (cell) cell->flatten();
    }
    flatten();
}

void FightResultPage::showGuideView()
{
    auto& guide = GuideManager::getInstance();
    if (_closeBtn) _closeBtn->validate(); // its skins laid out: the ring goes on its centre
    const auto onFinish = base::Callback<void()>(this, &FightResultPage::onFinishGuide);
    // Step 2 goes before step 11 when both are due, and both point at the close button and end in
    // onFinishGuide.
    if (guide.isNeedGuide(2)) {
        guide.showStep(2, _closeBtn.get(), onFinish);
    } else if (guide.isNeedGuide(11)) {
        guide.showStep(11, _closeBtn.get(), onFinish);
    }
}

// Ending the guide step leaves the page as the close button does, though without touching the skip
// wait. nextGuide reads no member of the page, so it can follow the switch.
void FightResultPage::onFinishGuide()
{
    jumpToFromPage();
    nextGuide();
}

void FightResultPage::nextGuide()
{
    // The hand-over waits its 200 ms on the guide, past this page's switch.
    if (GuideManager::getInstance().isNeedGuide(3)) GuideManager::getInstance().handOver("BottomView");
}

void FightResultPage::onTrigger(engine::events::Event* event)
{
    auto& jump = qz::common::WarDataLink::current();
    // Set before any check, so even a press that finds no report changes the skip wait. With 4 the
    // fight page's skip timer never runs.
    jump.setJumpRound(4);
    const auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!target || !_data) return;
    if (target == _closeBtn.get()) {
        jumpToFromPage();
    } else if (target == _replayBtn.get()) {
        // Overrides the 4 set above and must come before the fight view opens, so that a replay
        // starts with no skip wait.
        jump.setJumpRound(0);
        if (const auto& ui = game::handlers::GameHandle::getInstance().ui()) ui->createFightView(base::Value(_data));
    } else if (target == _strengthBtn.get()) {
        data::ManagerSupport::swapPage("0102");
    } else if (target == _seeBtn.get()) {
        // A report without rounds, or with a null first round, yields no opponent and ends in the
        // notice below. With an opponent but no team data manager the press does nothing.
        const auto& first = _data->rounds.empty() ? nullptr : _data->rounds[0];
        const auto opponent = first ? first->team2 : nullptr;
        auto* centre = data::ManagerSupport::dataCenter();
        if (opponent && centre && centre->teamData) {
            centre->teamData->requestShowTeam(opponent->serverId, opponent->playerId);
        } else if (!opponent) {
            game::handlers::GameHandle::getInstance().addSystemNotice("该队伍无法查看阵容");
        }
    }
}

// A page remembered in fightFromPage wins over the report type, for a gate war too. Without one, a
// gate war hands its outcome to the XueZhanDataManager and returns before the delayed pop-ups.
void FightResultPage::jumpToFromPage()
{
    if (!_data) return;
    auto* war = data::manager<data::WarDataManager>();
    std::string code = war ? war->fightFromPage : std::string();
    if (code.empty()) {
        if (_data->type == FightReport::TYPE_BATTLE_FIGHT) {
            if (auto* xueZhan = data::manager<data::XueZhanDataManager>()) {
                xueZhan->onBattleEnd(_data->result && _data->result->winner == 1);
            }
            return;
        }
        code = closeCodeOf(_data->type);
    }
    // With no code the page does not switch, but the delayed pop-ups are still released.
    if (!code.empty()) data::ManagerSupport::swapPage(code);
    common::QZPopUpManager::popDelay();
}

void FightResultPage::dispose()
{
    // The strength button is left to disposeViews. The see button is on both lists, which does no
    // harm because its pointer is null by then.
    for (auto* button : {&_replayBtn, &_closeBtn, &_seeBtn}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                           Listener(this, &FightResultPage::onTrigger));
            (*button)->removeFromParent(true);
        }
        *button = nullptr;
    }
    disposeViews();
    // From here on drawUI, onTrigger and jumpToFromPage return early when called.
    _data = nullptr;
    // Released after disposeViews, once the head cells made with this pool id are gone.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    // The remembered page belongs to this fight; left in place, it would send the next result page
    // back to the wrong origin.
    if (auto* war = data::manager<data::WarDataManager>()) war->fightFromPage.clear();
    UIWindow::dispose();
}

} // namespace qz::ui::displays::fight
