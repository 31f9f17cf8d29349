// The two tier cells of the timed reward cells: the spending rebate and the invitation prizes.
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/CellParts.h"
#include "qz/ui/displays/qiyu/ConsumeRebateCell.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"
#include "qz/ui/displays/qiyu/InvPrizeCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
namespace huodong = qz::net::data::huodong;

constexpr std::uint32_t kWhite = 0xFFFFFE;
constexpr std::uint32_t kDark = 0x210801;

// The two images that build still needs once layFrame returns: the time text goes under the title,
// and the strip gets its height and y from the caller.
struct Frame {
    std::shared_ptr<engine::display::Image> title;
    std::shared_ptr<engine::display::Image> strip;
};

// Background, title, panel, total plate and time strip, as both cells lay them; the strip's
// bottom lies `stripRise` above the panel's bottom (the rebate) or on the panel's top.
Frame layFrame(TimedRewardCell& cell, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, double h,
               std::shared_ptr<engine::display::Image>& bottomSkin, std::shared_ptr<engine::display::Image>& countSkin)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    auto image = [&](const char* name) {
        auto one = QZUtil::getImage(name, atlas, false);
        one->setScale(s);
        return one;
    };
    auto bg = QZUtil::getImage("bg", atlas, false);
    // The smaller ratio keeps the whole picture inside the page: 600 x 900 on a page of 600 x 600
    // gets min(1, 0.67) = 0.67. A picture without size keeps its scale, which avoids a division by
    // zero.
    if (bg->width() > 0 && bg->height() > 0) bg->setScale(std::min(w / bg->width(), h / bg->height()));
    bg->setY(halvedPixels(h - bg->height()));
    cell.addChild(bg);
    Frame frame;
    frame.title = image("img_title");
    frame.title->setX(halvedPixels(w - frame.title->width()));
    frame.title->setY(5 * s);
    cell.addChild(frame.title);
    bottomSkin = QZUtil::getImage("bottomBg", atlas, false);
    if (bottomSkin->width() > 0) bottomSkin->setScale(w / bottomSkin->width());
    // The panel is scaled to the stage width first, as its y is worked out from the scaled height;
    // the 2 picture pixels left under it are scaled too.
    bottomSkin->setY(h - bottomSkin->height() - 2 * bottomSkin->scaleY());
    cell.addChild(bottomSkin);
    countSkin = image("countBg");
    // Stands on the panel's top edge, so the panel has to be placed before it.
    countSkin->setY(bottomSkin->y() - countSkin->height());
    cell.addChild(countSkin);
    // Only x is settled here; the height follows the time text, which the caller makes later, and
    // y follows that height.
    frame.strip = image("countBg_time");
    frame.strip->setX(halvedPixels(w - frame.strip->width()));
    cell.addChild(frame.strip);
    return frame;
}

} // namespace

// ---- ConsumeRebateCell

ConsumeRebateCell::ConsumeRebateCell(bool touchable)
    : TimedRewardCell(touchable, ATLAS, "consumeRebateQuery", "consumeRebateGain")
{
}

ConsumeRebateCell::~ConsumeRebateCell() = default;

// Runs from drawUI with the atlas already in _atlas. Making _timeTf is what turns built() true,
// which updateView requires.
void ConsumeRebateCell::build()
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const Frame frame = layFrame(*this, _atlas, hubPageHeight(), _bottomSkin, countSkin);
    _timeTf = cellText(w, 40 * s, "", fonts::FontSize::NORMAL(), kWhite, "center");
    _timeTf->setY(frame.title->y() + frame.title->height() + 10 * s);
    frame.strip->setHeight(_timeTf->height());
    // The strip's lower edge lies 15 units above the panel's, so its height must be set before
    // this line.
    frame.strip->setY(_bottomSkin->y() + _bottomSkin->height() - 15 * s - frame.strip->height());
    addChild(_timeTf);
    _consumeAmountTf = cellText(400 * s, countSkin->height(), "", fonts::FontSize::NORMAL(), kDark, "left");
    _consumeAmountTf->setX(40 * s);
    _consumeAmountTf->setY(countSkin->y());
    addChild(_consumeAmountTf);
    // The icon may be missing, hence the checks here and in updateView. Its x waits for
    // updateView, since it follows the width of the amount text.
    _goldIcon = iconImage("icon_gold", s);
    if (_goldIcon) {
        _goldIcon->setY(countSkin->y() + halvedPixels(countSkin->height() - _goldIcon->height()));
        addChild(_goldIcon);
    }
    _list.clear();
}

void ConsumeRebateCell::updateView()
{
    if (!_data || !built()) return;
    // A remain of 0 means the event is over: no tiers are asked for, and tierRow then disposes the
    // ones that stand. A negative remain still shows them, because prizes can be claimed in that
    // time.
    const std::size_t n = _data->remain != 0 ? _data->nodes.array.size() : 0;
    const std::int32_t consume = _data->consume;
    // A new button takes the spent amount in its constructor, a kept one through setAmount; the
    // node then goes to both. The cast holds because this cell fills its list with GiftsCell
    // alone.
    tierRow(
        n, [&](std::size_t) { return base::make<GiftsCell>(_atlas, consume); },
        [&](GiftTierButton& button, std::size_t) { button.setAmount(consume); },
        [&](GiftTierButton& button, std::size_t i) { static_cast<GiftsCell&>(button).setData(_data->nodes.array[i]); });
    _consumeAmountTf->setText("活动期间累计消费：" + std::to_string(consume));
    // Measured after setText, so that the icon stands 10 units behind the new text however long
    // the number is.
    if (_goldIcon)
        _goldIcon->setX(_consumeAmountTf->x() + _consumeAmountTf->textBounds().width + 10 * Constants::uiScale());
    _timeTf->setText(remainLine(_data->remain, false));
}

// Called by drawUI when no record is kept; the answer comes back through setData under the query
// key. Without a client nothing is sent.
void ConsumeRebateCell::requestQuery()
{
    if (const auto client = data::ManagerSupport::client("requestOpenConsumeHuodong"))
        client->modCZHuoDong()->requestOpenConsumeHuodong();
}

// A delivery of another type returns false and leaves the earlier record in place, so setData does
// not redraw.
bool ConsumeRebateCell::takeRecord(const base::Value& data)
{
    const auto record = components::listRender::recordOf<huodong::ConsumeHuodongQueryRes>(data);
    if (!record) return false;
    _data = record;
    return true;
}

// ---- InvPrizeCell

InvPrizeCell::InvPrizeCell(bool touchable)
    : TimedRewardCell(touchable, ATLAS, "InvitationCodeQuery", "InvitationCodeGain")
{
}

InvPrizeCell::~InvPrizeCell() = default;

// Laid out like the rebate, but without a gold icon and with the strip's lower edge on the panel's
// top edge.
void InvPrizeCell::build()
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    const Frame frame = layFrame(*this, _atlas, hubPageHeight(), _bottomSkin, countSkin);
    _timeTf = cellText(w, 40 * s, "", fonts::FontSize::NORMAL(), kWhite, "center");
    _timeTf->setY(frame.title->y() + frame.title->height() + 10 * s);
    frame.strip->setHeight(_timeTf->height());
    frame.strip->setY(_bottomSkin->y() - frame.strip->height());
    addChild(_timeTf);
    _consumeAmountTf = cellText(400 * s, countSkin->height(), "", fonts::FontSize::NORMAL(), kDark, "left");
    _consumeAmountTf->setX(40 * s);
    _consumeAmountTf->setY(countSkin->y());
    addChild(_consumeAmountTf);
    _list.clear();
}

void InvPrizeCell::updateView()
{
    if (!_data || !built()) return;
    const auto& nodes = _data->nodes.array;
    // Each node has a button, whatever the time left. New buttons get their position as an index;
    // for a reused button a null node counts as amount 0, and setData is handed the null as it is.
    tierRow(
        nodes.size(), [&](std::size_t i) { return base::make<GiftsCell2>(_atlas, std::int32_t(i)); },
        [&](GiftTierButton& button, std::size_t i) { button.setAmount(nodes[i] ? nodes[i]->complete : 0); },
        [&](GiftTierButton& button, std::size_t i) { static_cast<GiftsCell2&>(button).setData(nodes[i]); });
    // A record without a code shows the label alone.
    _consumeAmountTf->setText("邀请码：" + _data->invid.value_or(""));
}

void InvPrizeCell::requestQuery()
{
    if (const auto client = data::ManagerSupport::client("requestOpenInvPrize"))
        client->modCZHuoDong()->requestOpenInvPrize();
}

bool InvPrizeCell::takeRecord(const base::Value& data)
{
    const auto record = components::listRender::recordOf<huodong::InvPrizeQueryRes>(data);
    if (!record) return false;
    _data = record;
    return true;
}

} // namespace qz::ui::displays::qiyu
