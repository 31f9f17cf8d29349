/*
 * Lets the player spend stars on one of three bonuses between fights. takeRecord keeps the record
 * and build turns it into the page, handing each card its offer, its place and whether the stars
 * left reach its cost. A card looks up its own attribute while it is constructed, and sends only
 * its place when pressed. Positions are worked out from the top down, except that the bonus line
 * is placed from the page's bottom before the cards, which are centred above it.
 */
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleNodeBuff;
using qz::common::Constants;
using qz::common::QZUtil;

struct Attribute {
    const char* type;
    const char* picture;
};

// Ties the attribute names used in the table to pictures in the parent atlas; "def", for example,
// shows "big_fang".
constexpr Attribute kAttributes[] = {{"hp", "big_xue"}, {"atk", "big_gong"}, {"def", "big_fang"}, {"mp", "big_cha"}};

// The attribute that card `index` of offer `buff` raises: "Battle"/"Buffs"[buff][index] as text, an
// array's element or a record's entry; "" when the table has none.
std::string offeredType(std::int32_t buff, std::int32_t index)
{
    const base::Value offers = qz::common::dat::DatTool::getDatObj("Battle", "Buffs");
    const base::Value offer = data::ManagerSupport::numberedEntry(offers, buff);
    // A missing offer ends here, before its entries are read. An offer of ["atk", "hp", "mp"]
    // gives "hp" for index 1.
    if (offer.isNullish()) return "";
    const base::Value type =
        offer.isArray() ? offer.at(std::size_t(index)) : data::ManagerSupport::numberedEntry(offer, index);
    return type.isNullish() ? "" : type.toString();
}

} // namespace

// The card.

PropCell::PropCell(std::int32_t buff, const XueZhanAtlas& parentAtlas, std::int32_t index, const XueZhanAtlas& atlas,
                   bool enabled)
    : _type(offeredType(buff, index)), _index(index)
{
    const double u = Constants::uiScale();
    const std::int32_t cost = costOf(index);

    // Made first because the picture and texts take their width from it and the button its bottom
    // edge; being the first child, it also lies beneath them.
    _bg = QZUtil::getImage("prop_cellskin", atlas, false);
    _bg->setScale(u);
    addChild(_bg);

    // Stays 0 on a card without a picture, which moves the rows below it up. At scale 1, a picture
    // ending at 90 puts the number at 90, the star at 130 and the cost text at 128; without one
    // they stand at 0, 40 and 38.
    double pictureBottom = 0;
    const std::string picture = pictureOf(_type);
    if (picture.empty()) {
        qz::common::Debug::qzTrace("PropCell: offer " + std::to_string(buff) + " names no attribute at place " +
                                   std::to_string(index) + " (\"" + _type + "\"); the card shows no picture");
    } else {
        picture_ = QZUtil::getImage(picture, parentAtlas, false);
        picture_->setScale(u);
        picture_->setX((_bg->width() - picture_->width()) / 2);
        picture_->setMy(10);
        addChild(picture_);
        pictureBottom = picture_->y() + picture_->height();
    }

    const double fontSize = QZUtil::getFontDPI(7);
    const auto number = XueZhanView::text(std::trunc(_bg->width()), QZUtil::numberDPITransPC(20), std::to_string(cost),
                                          fontSize, 0xFFFFFF, false, "center");
    number->setY(pictureBottom);
    addChild(number);

    // Worked out outside the atlas check, so the cost text keeps its place when there is no star
    // to draw.
    double starY = number->y() + 40 * u;
    if (const auto& icons = GameUI::atlas_icon()) {
        const auto star = QZUtil::getImage("star", icons, false);
        star->setScale(u);
        star->setMx(95);
        star->setY(starY);
        addChild(star);
    }

    const auto costText = XueZhanView::text(std::trunc(_bg->width()), QZUtil::numberDPITransPC(20),
                                            "消耗    " + std::to_string(cost), fontSize, 0xFFFFFF, false);
    costText->setMx(30);
    costText->setY(starY - 2 * u);
    addChild(costText);

    _btn = common::QZCommonUI::getButton(atlas, "btn_xuanzhe_upskin", "btn_xuanzhe_downskin", "", "");
    _btn->setDisabledSkin(QZUtil::getImage("btn_xuanzhe_disabledskin", atlas, false));
    _btn->setIsEnabled(enabled);
    _btn->setMx(30);
    // Hung from the background's bottom, so a missing picture does not move the button.
    _btn->setY(_bg->height() - _btn->height() - 25 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PropCell::onTouchHandler));
    addChild(_btn);
}

PropCell::~PropCell() = default;

// Any index other than 1 and 2 costs 3. The constructor prints this value and build tests the
// stars against it, so the price shown and the enabled state agree.
std::int32_t PropCell::costOf(std::int32_t index)
{
    return index == 1 ? 15 : index == 2 ? 30 : 3;
}

std::string PropCell::pictureOf(const std::string& type)
{
    for (const Attribute& a : kAttributes)
        if (type == a.type) return a.picture;
    return "";
}

// Counts the background alone, so a wide text or button does not upset the spacing of the row that
// build makes. It is 0 once dispose has dropped the background.
double PropCell::width() const
{
    return _bg ? _bg->width() : 0;
}

// Sends the place, not the attribute or the cost. When busyBattle gives null, nothing is sent.
void PropCell::onTouchHandler(engine::events::Event*)
{
    if (auto* battle = XueZhanView::busyBattle("requestSeleteNodeBuff")) battle->requestSeleteNodeBuff(_index);
}

// Members are emptied before their parts are removed, so a second call finds nothing to remove.
// The listener must be named exactly as in the constructor to be taken off.
void PropCell::dispose()
{
    if (_bg) std::exchange(_bg, nullptr)->removeFromParent(true);
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &PropCell::onTouchHandler));
        std::exchange(_btn, nullptr)->removeFromParent(true);
    }
    picture_ = nullptr;
    Sprite::dispose();
}

// The view.

XueZhanSelectedPropCell2_IOS::XueZhanSelectedPropCell2_IOS() : XueZhanSelectedPropCell2_IOS(nullptr, nullptr) {}

XueZhanSelectedPropCell2_IOS::XueZhanSelectedPropCell2_IOS(XueZhanAtlas atlas, std::shared_ptr<BattleNodeBuff> data)
    : XueZhanView("XueZhanSelectedPropCell2_IOS", ATLAS, std::move(atlas)), _data(std::move(data))
{
}

XueZhanSelectedPropCell2_IOS::~XueZhanSelectedPropCell2_IOS() = default;

// Only keeps the record: a page already built goes on showing the old values.
void XueZhanSelectedPropCell2_IOS::takeRecord(const base::Value& record)
{
    _data = recordOrEmpty<BattleNodeBuff>(record);
}

void XueZhanSelectedPropCell2_IOS::build()
{
    // Without a record the page is drawn from an empty one. The reference below points into _data,
    // which therefore must not be replaced during the build.
    if (!_data) _data = base::make<BattleNodeBuff>();
    const BattleNodeBuff& node = *_data;
    const double u = Constants::uiScale();
    const double h = Constants::RationScreenHeight;
    const double W = Constants::StageWidth;
    const double normal = fonts::FontSize::NORMAL();

    addCover(hostImage("bg"));

    const auto [backing, titleBottom] = addBanner(10);
    backing->setY(titleBottom - 20 * h);

    const auto heading = ownImage("text_shuxingjiacheng");
    heading->setScale(u);
    centreX(*heading);
    heading->setY(titleBottom - 20 * u);
    addChild(heading);

    const std::string progress = "已闯过 " + std::to_string(node.gates) + " 关     累计得勾玉" +
                                 std::to_string(node.currStars) + "    剩" + std::to_string(node.starsRemain);
    _titleField = text(W, QZUtil::numberDPITransPC(20), progress, normal, 0x333333, true, "center");
    _titleField->setY(heading->y() + heading->height());
    addChild(_titleField);

    const auto prompt =
        text(W, QZUtil::numberDPITransPC(20), "临时加强队员属性，选择一项后继续战斗", normal, 0x333333, true, "center");
    prompt->setY(_titleField->y() + 35 * u);
    addChild(prompt);

    star_ = iconImage("star");
    if (star_) {
        const double w = QZUtil::getTextWidth(progress, std::int32_t(normal), false);
        star_->setScale(u);
        // The right end of the centred text. On a stage 640 wide, a text of 400 runs from 120 to
        // 520, and 400 + 120 gives 520. The width is measured on the same string the field shows.
        star_->setX(w + half(W - w));
        star_->setY(_titleField->y());
        addChild(star_);
    }

    for (std::int32_t i = 0; i < std::int32_t(cells_.size()); ++i) {
        // A cost equal to the stars left still counts as reached: 15 stars enable the first two
        // cards and leave the third disabled.
        cells_[std::size_t(i)] =
            base::make<PropCell>(node.buff, _parentAtlas, i, ownAtlas_, node.starsRemain >= PropCell::costOf(i));
    }

    // Placed now because the cards need its position, but added after them, so it is drawn above
    // them.
    bonusLabel_ =
        text(QZUtil::numberDPITransPC(60), QZUtil::numberDPITransPC(20), "当前加成：", normal, 0x333333, true);
    bonusLabel_->setMx(10);
    bonusLabel_->setY(pageHeight() - 45 * u);

    const double cardWidth = cells_[0]->width();
    const double cardHeight = cells_[0]->height();
    const double top = _titleField->y() + _titleField->height() + 20 * u;
    // With the top at 200, the line at 600 and cards 300 high, the row starts at 250. With the
    // line at 450 the middle would be 175, over the prompt, and the maximum keeps it at 200.
    const double y = std::max(top, top + half(bonusLabel_->y() - top - cardHeight));
    // The 60 is the two gaps of 30. At scale 1, a stage of 640 and cards of 180 give 20, so the
    // cards start at 20, 230 and 440 and leave 20 on the right.
    double x = (W - 3 * cardWidth - 60 * u) / 2;
    for (const auto& card : cells_) {
        card->setX(x);
        card->setY(y);
        x += card->width() + 30 * u;
        addChild(card);
    }
    addChild(bonusLabel_);

    const double lineY = bonusLabel_->y();
    // The bonuses stand 120 apart on the label's line, numbered 1 to 4 in the order hp, atk, def,
    // mp.
    createPropIcon(1, node.hp, 160, lineY);
    createPropIcon(2, node.atk, 280, lineY);
    createPropIcon(3, node.def, 400, lineY);
    createPropIcon(4, node.mp, 520, lineY);
}

// Takes the title off the page itself; the cards, label and star are only let go of before the
// base's dispose runs.
void XueZhanSelectedPropCell2_IOS::dispose()
{
    if (_titleField) std::exchange(_titleField, nullptr)->removeFromParent(true);
    for (auto& card : cells_) card = nullptr;
    bonusLabel_ = nullptr;
    star_ = nullptr;
    XueZhanView::dispose();
}

} // namespace qz::ui::displays::qiyu
