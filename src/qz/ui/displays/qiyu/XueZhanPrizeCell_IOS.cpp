/*
 * Lays out the reward page for a finished block of gates and leads on from it to the front page.
 * build compares the block's stars with the day's best and takes one of two branches, which differ
 * in message, button and handler; the winning branch also calls createPrizeItems for the row of
 * cells. Both ways end in goNextBattle: goOnHandler calls it directly, getPrizeHandler through the
 * OK of the list window. A texture pool is taken in the constructor, used by the item cells and
 * given back once by dispose.
 */
#include "qz/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleNodePrize;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// Where the prize row starts and how far its cells stand apart, design units.
constexpr double kFirstCell = 80;
constexpr double kCellStep = 120;

// Gives 0 when there is no team manager; silverPerStar then looks up a team of 0.
std::int32_t teamSize()
{
    const auto* team = data::manager<data::TeamDataManager>();
    return team ? team->teamCount() : 0;
}

} // namespace

XueZhanPrizeCell_IOS::XueZhanPrizeCell_IOS() : XueZhanPrizeCell_IOS(nullptr, nullptr) {}

// The pool is taken here and not in build, so a view that is never built holds one too and needs
// dispose to give it back.
XueZhanPrizeCell_IOS::XueZhanPrizeCell_IOS(XueZhanAtlas atlas, std::shared_ptr<BattleNodePrize> data)
    : XueZhanView("XueZhanPrizeCell_IOS", ATLAS, std::move(atlas)),
      _poolId(ResTexturePool::getInstance().addOnePool(nullptr)), _data(std::move(data))
{
}

XueZhanPrizeCell_IOS::~XueZhanPrizeCell_IOS() = default;

void XueZhanPrizeCell_IOS::takeRecord(const base::Value& record)
{
    _data = recordOrEmpty<BattleNodePrize>(record);
}

// Walks the table in three steps: the gate's entry, its "team" part, then the entry for the member
// count. Gate 10 with 5 members reads entry 10, "team", entry 5.
std::string XueZhanPrizeCell_IOS::silverPerStar(std::int32_t gate, std::int32_t members)
{
    const base::Value blocks = qz::common::dat::DatTool::getDatObj("Battle", "NodePrize");
    const base::Value block = data::ManagerSupport::numberedEntry(blocks, gate);
    // Only an object is asked for "team". A missing gate yields an empty value instead, so both
    // kinds of gap meet in the one check below.
    const base::Value perStar =
        block.isObject() ? data::ManagerSupport::numberedEntry(block.get("team"), members) : base::Value();
    if (perStar.isNullish()) {
        qz::common::Debug::qzTrace("XueZhanPrizeCell_IOS: no silver a star for gate " + std::to_string(gate) + " and " +
                                   std::to_string(members) + " members");
        return "";
    }
    return perStar.toString();
}

// Reads the record and not the drawn cells, so it also lists gold or silver whose cell was left
// out for want of the icon atlas. Before build _data may be null, which gives an empty array.
base::Value XueZhanPrizeCell_IOS::prizeList() const
{
    base::Value list = base::Value::array();
    if (!_data) return list;
    if (_data->yuanbao >= 1) list.push(base::Value::object({{"itemid", -1}, {"quantity", _data->yuanbao}}));
    if (_data->yinbi >= 1) list.push(base::Value::object({{"itemid", -2}, {"quantity", _data->yinbi}}));
    // A null item keeps its position as a null entry here, while createPrizeItems skips it.
    for (const auto& item : _data->items.array) list.push(item ? item->toValue() : base::Value(nullptr));
    return list;
}

std::shared_ptr<engine::text::TextField> XueZhanPrizeCell_IOS::getCountTextField(std::int32_t count)
{
    auto field = text(std::trunc(Constants::RationScreenWidth * 100), QZUtil::numberDPITransPC(20),
                      std::to_string(count), fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false, "center");
    // An offset inside the cell, since createPrizeItems adds this field to the cell and not to the
    // page.
    field->setY(110 * Constants::uiScale());
    return field;
}

void XueZhanPrizeCell_IOS::build()
{
    if (!_data) _data = base::make<BattleNodePrize>();
    // Bound only after the line above has made sure that _data points to a record.
    const BattleNodePrize& prize = *_data;
    const double u = Constants::uiScale();
    const double h = Constants::RationScreenHeight;
    const double W = Constants::StageWidth;
    const double H = pageHeight();
    const double normal = fonts::FontSize::NORMAL();
    // gate is the last gate of the five, so 10 gives "6-10".
    const std::string block = std::to_string(prize.gate - 4) + "-" + std::to_string(prize.gate);

    addCover(hostImage("bg"));

    const auto [backing, titleBottom] = addBanner(5);
    backing->setY(titleBottom - 55 * h);

    _titleField = text(W, std::trunc(90 * h),
                       "每过5关，就有奖励。  1 =      " + silverPerStar(prize.gate, teamSize()) + "银币\r" + block +
                           "关得勾玉数:" + std::to_string(prize.nodeStars),
                       normal, 0x000000, false, "center");
    _titleField->setY(titleBottom);
    addChild(_titleField);

    // Both icons share the y of the title field and are added after it, so they lie over its text.
    // Either one is left out when iconImage gives null.
    if (const auto star = iconImage("star")) {
        star->setScale(u);
        star->setX(330 * u);
        star->setY(_titleField->y());
        addChild(star);
    }
    if (const auto silver = iconImage("icon_silver")) {
        silver->setScale(u);
        silver->setX(400 * u);
        silver->setY(_titleField->y());
        addChild(silver);
    }

    // Scaled and centred now, because the message may read its width and x; its y has to wait
    // until the button's height is known.
    _prizeSkin = ownImage("prize_skin");
    _prizeSkin->setScale(u);
    centreX(*_prizeSkin);
    addChild(_prizeSkin);

    // The free band for box and button: it starts 30 units under the title and ends where the
    // footnote begins, 80 units above the page's bottom.
    const double top = _titleField->y() + _titleField->height() + 30 * u;
    const double space = H - 80 * u - top;
    // Widened to 64 bits before the subtraction, so the difference cannot overflow 32 bits. 45
    // stars against a best of 45 give 0 and no reward; 46 give 1 and a reward.
    const std::int64_t d = std::int64_t(prize.nodeStars) - prize.maxStars;
    const double messageSize = fonts::FontSize::getFontSizeFromPC(7);
    if (d < 1) {
        // Made before the box is placed, because the button's height enters the centring.
        _prizeBtn = common::QZCommonUI::getButton(ownAtlas_, "btn_prize_upskin", "btn_prize_downskin",
                                                  "text_jixuxuezhan1", "text_jixuxuezhan2");
        _prizeBtn->addEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &XueZhanPrizeCell_IOS::goOnHandler));
        message_ = text(std::trunc(_prizeSkin->width()), QZUtil::numberDPITransPC(20),
                        "未超出今天最佳成绩（" + std::to_string(prize.maxStars) + "玉），无奖励", messageSize, 0x333333,
                        true, "center");
        message_->setX(_prizeSkin->x());
        addChild(message_);
        // Centres box and button in the band as one block: with a space of 500, a box of 300 and a
        // button of 60, the box goes to top + 70. If the two are taller than the band, the offset
        // turns negative and max holds the box at top, clear of the title.
        _prizeSkin->setY(std::max(top, top + half(space - _prizeSkin->height() - _prizeBtn->height())));
        message_->setY(_prizeSkin->y() + 85 * u);
    } else {
        message_ = text(W, QZUtil::numberDPITransPC(20), "超出今天最佳成绩" + std::to_string(d) + "颗玉，获得",
                        messageSize, 0x333333, true, "center");
        addChild(message_);
        _prizeBtn = common::QZCommonUI::getButton(ownAtlas_, "btn_prize_upskin", "btn_prize_downskin",
                                                  "text_lingqujiangli1", "text_lingqujiangli2");
        _prizeBtn->addEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &XueZhanPrizeCell_IOS::getPrizeHandler));
        // The extra 30 units make room for the message above the box. Even when the box is held at
        // top, the message starts no higher than the title's bottom edge, because top already
        // includes a gap of 30 units.
        _prizeSkin->setY(std::max(top, top + half(space - 30 * u - _prizeSkin->height() - _prizeBtn->height())));
        message_->setY(_prizeSkin->y() - 30 * u);
        // Has to follow setY, because the cells take their y from the box.
        createPrizeItems();
    }

    _prizeBtn->setX(half(W - _prizeBtn->width()));
    // The button hangs directly under the box in both branches, so it waits for the box's final y.
    _prizeBtn->setY(_prizeSkin->y() + _prizeSkin->height());
    addChild(_prizeBtn);

    footnote_ = text(W, QZUtil::numberDPITransPC(40),
                     block + "关首次达到5.15.30.45玉时，可分别额外获得\r很多银币、宝箱、钥匙、元宝", normal, 0x333333,
                     false, "center");
    footnote_->setY(H - 80 * u);
    addChild(footnote_);
}

void XueZhanPrizeCell_IOS::createPrizeItems()
{
    const double y = std::trunc(_prizeSkin->y() + 35 * Constants::uiScale());
    // Puts a cell on the next free spot, found from the number of cells already placed: the first
    // lands at 80, the second at 200, the third at 320. With no gold, silver moves up to 80. The
    // push comes last, since it changes that number and empties the local pointer.
    const auto place = [&](std::shared_ptr<components::QZKitControl> cell, std::int32_t count) {
        cell->addChild(getCountTextField(count));
        cell->setMx(kFirstCell + kCellStep * double(cells_.size()));
        cell->setY(y);
        addChild(cell);
        cells_.push_back(std::move(cell));
    };
    // The currency cells are pictures of the interface's icon atlas, loaded with the interface root.
    const bool icons = GameUI::atlas_icon() != nullptr;
    if (!icons && (_data->yuanbao >= 1 || _data->yinbi >= 1))
        qz::common::Debug::qzTrace("XueZhanPrizeCell_IOS: no icon atlas for the gold and silver cells");
    if (icons && _data->yuanbao >= 1) place(common::QZCommonUI::getYuanBaoCell(), _data->yuanbao);
    if (icons && _data->yinbi >= 1) place(common::QZCommonUI::getYinBiCell(), _data->yinbi);
    for (const auto& item : _data->items.array) {
        // A null item takes no spot, so the row closes up without a gap.
        if (!item) continue;
        place(base::make<components::ItemCell>(item->itemid, _poolId), item->quantity);
    }
}

void XueZhanPrizeCell_IOS::getPrizeHandler(engine::events::Event*)
{
    // The window below opens whether or not there was a client to send with, and it waits for no
    // answer: its list comes from the record already held.
    if (const auto client = data::ManagerSupport::client("requestGainNodePrize"))
        client->modBattle()->requestGainNodePrize();
    auto window = base::make<bag::LiBaoInfoWindow>(prizeList(), "bag");
    // The front page is asked for by the list's OK, whatever became of this view meanwhile.
    window->sureFun = bag::LiBaoInfoWindow::SureFun([] { goNextBattle(); });
    common::QZPopUpManager::addPopUp(window, true);
}

void XueZhanPrizeCell_IOS::goOnHandler(engine::events::Event*)
{
    goNextBattle();
}

void XueZhanPrizeCell_IOS::goNextBattle()
{
    requestOpenUnderIndicator();
}

void XueZhanPrizeCell_IOS::dispose()
{
    for (auto* part : {&_titleField, &message_, &footnote_}) {
        if (*part) std::exchange(*part, nullptr)->removeFromParent(true);
    }
    if (_prizeBtn) {
        // build attached only one of the two handlers. Both are taken off, so dispose need not
        // know which branch ran.
        _prizeBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &XueZhanPrizeCell_IOS::goOnHandler));
        _prizeBtn->removeEventListener(engine::events::Event::TRIGGERED,
                                       Listener(this, &XueZhanPrizeCell_IOS::getPrizeHandler));
        std::exchange(_prizeBtn, nullptr)->removeFromParent(true);
    }
    if (_prizeSkin) std::exchange(_prizeSkin, nullptr)->removeFromParent(true);
    // Lets go of the cells before the pool their pictures load through is released.
    cells_.clear();
    // Keeps a second dispose from releasing the same pool id again.
    if (!released_) {
        released_ = true;
        ResTexturePool::getInstance().releaseOnePool(_poolId);
    }
    XueZhanView::dispose();
}

} // namespace qz::ui::displays::qiyu
