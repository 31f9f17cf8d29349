/*
 * Lays out the gate page and its opponent cards, and sends a fight when a card's button is tapped.
 * The view opens a texture pool in its constructor and hands the pool's id to each card for the
 * opponent's head; the pool's completion comes back to the view, which passes it on to the cards.
 * build() runs once the base has resolved the atlases, and works from top to bottom because later
 * pieces take their place from earlier ones. A tap goes from the card straight to the battle
 * module, with the place and the skip flag the view gave it. dispose() drops the cards before it
 * releases their pool.
 */
#include "qz/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleGateInfo;
using net::data::battle::BattleNpcInfo;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// The opponents a gate offers.
constexpr std::int32_t kCards = 3;

std::string labelFontName()
{
    // Without a label font the numbers are drawn in Verdana, the default font of text().
    const auto font = fonts::FontManager::labelFont();
    return font ? font->name() : "Verdana";
}

} // namespace

// The card.

TeamCell::TeamCell(std::int32_t index, std::shared_ptr<BattleNpcInfo> npcInfo, const XueZhanAtlas& atlas,
                   std::int32_t poolId, bool isSkip)
    : _index(index), _isSkip(isSkip), _data(npcInfo ? std::move(npcInfo) : base::make<BattleNpcInfo>())
{
    // Design units times u give screen pixels. setMx takes a design x as it is, while setX and
    // setY take pixels, so their values carry the factor.
    const double u = Constants::uiScale();
    static constexpr const char* kSkins[] = {"teamSkin1", "teamSkin2", "teamSkin3"};
    // The clamp guards the skin array alone: an index of 5 would draw "teamSkin3", yet the fight
    // request would still carry 5.
    const auto bg = QZUtil::getImage(kSkins[std::clamp(index, 0, kCards - 1)], atlas, false);
    bg->setScale(u);
    addChild(bg);

    _header = base::make<components::RoleHeadCell>(_data->role_id, poolId, false);
    _header->setMx(70);
    _header->setY(15 * u);
    addChild(_header);

    const auto vs = QZUtil::getImage("VS", atlas, false);
    vs->setScale(u);
    vs->setMx(220);
    vs->setY(45 * u);
    addChild(vs);

    const std::string labelFont = labelFontName();
    // One field holds both numbers, and the five spaces between them leave a gap for the "VS"
    // picture, which starts 30 design units right of the field. A longer first number pushes the
    // second one further right.
    const auto versus = XueZhanTeamCell_IOS::text(120 * u, QZUtil::numberDPITransPC(20),
                                                  std::to_string(_data->vs0) + "     " + std::to_string(_data->vs1),
                                                  QZUtil::getFontDPI(9), 0x5C442A, false, "left", "top", labelFont);
    versus->setMx(190);
    versus->setY(40 * u);
    addChild(versus);

    const auto starLabel = QZUtil::getImage("text_xing_count", atlas, false);
    starLabel->setScale(u);
    starLabel->setX(versus->x());
    starLabel->setY(75 * u);
    addChild(starLabel);

    const auto stars = XueZhanTeamCell_IOS::text(QZUtil::numberDPITransPC(60), QZUtil::numberDPITransPC(20),
                                                 std::to_string(_data->star), QZUtil::getFontDPI(9), 0xFFFFFE, false,
                                                 "left", "top", labelFont);
    // The count follows the label's scaled width, so the label must be scaled before this is read.
    stars->setX(starLabel->x() + starLabel->width() + 5 * u);
    stars->setY(70 * u);
    addChild(stars);

    _btn = common::QZCommonUI::getButton(atlas, "btn_juezhan_upskin", "btn_juezhan_downskin");
    // Flush with the right edge of the background, whose scaled width serves as the card's width
    // here.
    _btn->setX(bg->width() - _btn->width());
    _btn->setY(30 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &TeamCell::onTouchHandler));
    addChild(_btn);
}

TeamCell::~TeamCell() = default;

void TeamCell::onTouchHandler(engine::events::Event*)
{
    // The busy indicator is already up when the module is returned; with a null module no fight is
    // sent.
    if (auto* battle = XueZhanView::busyBattle("requestFight")) battle->requestFight(_index, _isSkip);
}

void TeamCell::imageLoadComplete()
{
    // dispose() sets the head to null, so a late call finds nothing to flatten.
    if (_header) _header->flatten();
}

void TeamCell::dispose()
{
    // The listener is bound to this card and is taken off before the button goes. exchange()
    // clears each member first, so a second call skips both blocks.
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &TeamCell::onTouchHandler));
        std::exchange(_btn, nullptr)->removeFromParent(true);
    }
    if (_header) std::exchange(_header, nullptr)->removeFromParent(true);
    Sprite::dispose();
}

// The view.

XueZhanTeamCell_IOS::XueZhanTeamCell_IOS() : XueZhanTeamCell_IOS(nullptr, nullptr) {}

// A null atlas makes the base load the host atlas itself, and null data becomes an empty record in
// build(). When the view is made by name both start null and construct() fills them in.
XueZhanTeamCell_IOS::XueZhanTeamCell_IOS(XueZhanAtlas parentAtlas, std::shared_ptr<BattleGateInfo> data)
    : XueZhanView("XueZhanTeamCell_IOS", ATLAS, std::move(parentAtlas)),
      _poolId(ResTexturePool::getInstance().addOnePool(
          ResTexturePool::OkFunc(this, &XueZhanTeamCell_IOS::imageLoadComplete))),
      _data(std::move(data))
{
}

XueZhanTeamCell_IOS::~XueZhanTeamCell_IOS() = default;

bool XueZhanTeamCell_IOS::canSkip(std::int32_t currGates, std::int32_t historyStars)
{
    // With 44 record stars floor(44 / 9.0) is 4: currGates 3 gives 4 <= 4 and may skip, currGates
    // 4 gives 5 and may not. The sum is made in 64 bits so that the largest currGates cannot
    // overflow.
    return std::int64_t(currGates) + 1 <= std::floor(historyStars / 9.0);
}

void XueZhanTeamCell_IOS::takeRecord(const base::Value& record)
{
    _data = recordOrEmpty<BattleGateInfo>(record);
}

void XueZhanTeamCell_IOS::build()
{
    if (!_data) _data = base::make<BattleGateInfo>();
    const BattleGateInfo& gate = *_data;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double H = pageHeight();
    const double normal = fonts::FontSize::NORMAL();

    addCover(hostImage("bg"));

    const auto banner = addBanner(0);
    panel_ = banner.panel;
    const auto& panel = panel_;
    // The panel starts above the title's bottom edge, so the two overlap; the title was added
    // later and lies on top.
    panel->setY(banner.titleBottom - 65 * Constants::RationScreenHeight);

    // Kept apart from the rest of the title because its width is measured again below, to put the
    // star at the end of this third line.
    const std::string progress = "已闯过 " + std::to_string(gate.currGates) + " 关    累计得勾玉" +
                                 std::to_string(gate.currStars) + "   剩" + std::to_string(gate.starsRemain);
    _titleField = text(W, QZUtil::numberDPITransPC(60),
                       "阻止穹的永夜计划，只许成功不许失败\r今日单场最多：闯关  " + std::to_string(gate.maxGates) +
                           "  得勾玉 " + std::to_string(gate.maxStars) + "\r" + progress,
                       normal, 0x333333, true);
    _titleField->setMx(70);
    _titleField->setY(panel->y() + 50 * u);
    addChild(_titleField);

    _skipHint = text(QZUtil::uiscaleNum(300), QZUtil::uiscaleNum(40), "本次闯关可以跳过", normal, 0xFF0000, false);
    _skipHint->setX(panel->x() + QZUtil::uiscaleNum(40));
    _skipHint->setY(panel->y() + panel->height() - QZUtil::uiscaleNum(10));
    _skipHint->setVisible(false);
    _skipHint->setTouchable(false); // it lies over the first card: the card takes the touches

    _rankBtn = common::QZCommonUI::getButton(_parentAtlas, "btn_rank_upskin", "btn_rank_downskin");
    _rankBtn->setX(W - _rankBtn->width() - 10 * u);
    _rankBtn->setY(_titleField->y() + 15 * u);
    _rankBtn->addEventListener(engine::events::Event::TRIGGERED,
                               Listener(this, &XueZhanTeamCell_IOS::showRankViewHandler));
    addChild(_rankBtn);

    // While the icon atlas is not loaded there is no picture, and the line simply ends without its
    // star.
    if (const auto star = iconImage("star")) {
        star->setScale(u);
        star->setX(_titleField->x() + QZUtil::getTextWidth(progress, std::int32_t(normal), false));
        star->setY(_titleField->y() + 60 * u);
        addChild(star);
    }

    // Placed before the cards, since its y is the lower limit for them, but added to the view
    // after them.
    _bonusLabel =
        text(QZUtil::numberDPITransPC(60), QZUtil::numberDPITransPC(20), "当前加成：", normal, 0x333333, true);
    _bonusLabel->setMx(10);
    _bonusLabel->setY(H - 145 * u);

    _cells.clear();
    const auto& opponents = gate.npclist.array;
    // The check also keeps the three lookups below within the array. Opponents after the third get
    // no card.
    if (opponents.size() > 2) {
        const bool skip = canSkip(gate.currGates, gate.historyStars);
        _skipHint->setVisible(skip);
        for (std::int32_t i = 0; i < kCards; ++i)
            _cells.push_back(base::make<TeamCell>(i, opponents[std::size_t(i)], ownAtlas_, _poolId, skip));
        placeCards(panel->y() + panel->height() - 60 * u, _bonusLabel->y());
        for (const auto& card : _cells) addChild(card);
    }
    addChild(_skipHint); // after the cards: the first card's top stands above the hint

    addChild(_bonusLabel);
    const double y = _bonusLabel->y();
    createPropIcon(1, gate.hp, 160, y);
    createPropIcon(2, gate.atk, 280, y);
    createPropIcon(3, gate.def, 400, y);
    createPropIcon(4, gate.mp, 520, y);
}

// Needs at least one card, as the first one's size stands for all. Take u = 1, h = 150 and top =
// 200. With limit 800 the room is 570, more than 450, so the cards start at 275 and stand 150
// apart. With limit 600 the room is 370 and the step is max(123, 120) = 123, so neighbours overlap
// by 27.
void XueZhanTeamCell_IOS::placeCards(double top, double limit)
{
    const double u = Constants::uiScale();
    const double h = _cells.front()->height();
    const double available = limit - 30 * u - top;
    double step = 0;
    if (available > kCards * h) {
        // The spare room is measured to the limit itself, without the 30 units held back in the
        // test above: 800 - 200 - 450 leaves 150, of which 75 go above the cards.
        top += half(limit - top - kCards * h);
        step = std::trunc(h);
    } else {
        // The lower bound keeps a card from being covered by more than about 30 units; when it
        // wins, the last card may reach past the limit.
        step = std::max(std::trunc(available / kCards), std::trunc(h - 30 * u));
    }
    const double x = half(Constants::StageWidth - _cells.front()->width());
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        _cells[i]->setX(x);
        _cells[i]->setY(top + double(i) * step);
    }
}

void XueZhanTeamCell_IOS::imageLoadComplete()
{
    if (disposed_) return;
    for (const auto& card : _cells)
        if (card) card->imageLoadComplete();
}

void XueZhanTeamCell_IOS::showRankViewHandler(engine::events::Event*)
{
    if (auto* war = data::manager<data::XueZhanDataManager>()) war->showRankWindow();
}

void XueZhanTeamCell_IOS::dispose()
{
    if (disposed_) return;
    // Set before anything is released, so that a pool completion arriving during or after the
    // teardown returns at once, and a second dispose() does not release the pool again.
    disposed_ = true;
    if (_titleField) std::exchange(_titleField, nullptr)->removeFromParent(true);
    if (_rankBtn) {
        _rankBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                      Listener(this, &XueZhanTeamCell_IOS::showRankViewHandler));
        _rankBtn = nullptr;
    }
    for (auto& card : _cells) {
        if (card) std::exchange(card, nullptr)->removeFromParent(true);
    }
    _cells.clear();
    // These were added as children in build(); here the view just gives up its own extra
    // references.
    _skipHint = nullptr;
    _bonusLabel = nullptr;
    panel_ = nullptr;
    // The cards that were given this pool's id are gone by now.
    ResTexturePool::getInstance().releaseOnePool(_poolId);
    XueZhanView::dispose();
}

} // namespace qz::ui::displays::qiyu
