/*
 * Turns one fight's result into a row of text. applyData takes down the former display, reads the
 * record into plain numbers through SuZhanResultInfo::from, lays out the new lines from the top
 * down and flattens the row. Hero and item names are looked up in the game data by id while the
 * lines are built. The parts are kept as members so that removeAllDisplay can take them down, both
 * before a rebuild and on disposal.
 */
#include "qz/ui/displays/suzhan/SuZhanListRender.h"

#include "engine/text/TextField.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>

namespace qz::ui::displays::suzhan {

using components::listRender::field;
using components::listRender::integer;
using qz::common::Constants;
using qz::common::enums::ItemType;

namespace {

// The fight's number is near-white; the lines under it are dark on the frame's light body.
constexpr std::uint32_t kWhite = 0xFFFFFE;
constexpr std::uint32_t kText = 0x5A3414;

std::string nameIn(const base::Value& record)
{
    return field(record, "name");
}

} // namespace

// Copies the numbers out, so the result keeps no reference to the row or to its gain records.
SuZhanResultInfo SuZhanResultInfo::from(const base::Value& row)
{
    SuZhanResultInfo info;
    info.exp = integer(row, "exp");
    info.yinbi = integer(row, "yinbi");
    info.itemid = integer(row, "itemid");
    info.quantity = integer(row, "quantity");
    info.index = integer(row, "index");
    // A row that is no object, or whose gains are no array, leaves duiYuanExp empty, and applyData
    // then draws no member lines.
    const base::Value gains = row.isObject() ? row.get("duiYuanExp") : base::Value();
    if (gains.isArray()) {
        for (const auto& gain : gains.elements()) {
            // The manager's rows hold the reply's records; other callers give plain objects.
            if (const auto record = components::listRender::recordOf<net::data::player::RoleExpGain>(gain)) {
                info.duiYuanExp.push_back({record->role, record->exp});
            } else {
                info.duiYuanExp.push_back({integer(gain, "role"), integer(gain, "exp")});
            }
        }
    }
    return info;
}

SuZhanListRender::SuZhanListRender() : QzListRender(false) {}

SuZhanListRender::~SuZhanListRender() = default;

double SuZhanListRender::width() const
{
    return Constants::StageWidth;
}

double SuZhanListRender::height() const
{
    return 300 * Constants::uiScale();
}

std::string SuZhanListRender::getRoleNameByRoleId(std::int32_t roleId)
{
    return nameIn(qz::common::QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(),
                                                    base::Value::array({roleId})));
}

// The kind decides where the name comes from: a digit of the id, another record reached by
// shifting the id, or the item's own record.
std::string SuZhanListRender::getItemNameByItemId(std::int32_t itemId)
{
    const auto kind = ItemType::getItemTypeByItemid(itemId);
    // The number is the id's sixth digit from the right: 2300000 / 100000 = 23, and 23 % 10 = 3,
    // giving "残卷3".
    if (kind == ItemType::CanJuan()) return "残卷" + std::to_string(itemId / 100000 % 10);
    // The hero's id is the item id less 1000000, so 1000012 takes the name of hero 12.
    if (kind == ItemType::Soul()) return getRoleNameByRoleId(itemId - 1000000) + "的魂魄";
    if (kind == ItemType::ZhuangBeiSuiPian()) {
        // A fragment is named after the record 9000000 above its own id, with "碎片" appended.
        return nameIn(qz::common::dat::DatTool::getItemObj(itemId + 9000000)) + "碎片";
    }
    const base::Value record = qz::common::dat::DatTool::getItemObj(itemId);
    if (kind == ItemType::Skill() || kind == ItemType::ZhuangBei()) return nameIn(record);
    // For the remaining kinds the name sits one level deeper, under "info"; a record that is no
    // object gives an empty value to look in.
    return nameIn(record.isObject() ? record.get("info") : base::Value());
}

void SuZhanListRender::applyData()
{
    removeAllDisplay();
    _szData = SuZhanResultInfo::from(_data);
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    // Creates a field and adds it to the row at once; callers only position it. Width and height
    // are cut to whole numbers.
    const auto text = [&](double width, double height, const std::string& value, std::int32_t size,
                          std::string_view align, std::uint32_t colour = kText) {
        auto tf = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana", size,
                                                      colour);
        tf->setHAlign(align);
        addChild(tf);
        return tf;
    };

    // index counts from 0, so the first fight reads "第1次". Widening to 64 bits before adding 1
    // keeps the largest index from overflowing.
    _titleTf = text(w, 50 * s, "第" + std::to_string(std::int64_t(_szData.index) + 1) + "次", fonts::FontSize::H1(),
                    "center", kWhite);

    // The gains line, centred as one group.
    const double gainsY = _titleTf->y() + 45 * s;
    // The group is 100 + 200 + 200 units of fields with two gaps of 20. With w = 640 and s = 1,
    // left is 50, the experience starts at 170 and the silver at 390, ending at 590, so 50 remains
    // on either side.
    const double left = std::floor((w - 100 * s - 2 * 200 * s - 40 * s) / 2);
    _duiWuTf = text(100 * s, 45 * s, "队伍", fonts::FontSize::NORMAL(), "left");
    _duiWuTf->setX(left);
    _duiWuTf->setY(gainsY);
    const auto label = [&](const char* icon, std::int32_t value, double x) {
        auto iconLabel = base::make<components::QZIconLabel>(200 * s, fonts::FontSize::NORMAL(), kText);
        iconLabel->setIcon(icon);
        iconLabel->setText("+" + std::to_string(value));
        iconLabel->setX(x);
        iconLabel->setY(gainsY + 5 * s);
        addChild(iconLabel);
        return iconLabel;
    };
    _expIconLabel = label("exp", _szData.exp, left + 100 * s + 20 * s);
    _yinBiIconLabel = label("silver", _szData.yinbi, _expIconLabel->x() + 200 * s + 20 * s);

    _duiYuanExpTf = text(150 * s, 45 * s, "队员经验", fonts::FontSize::NORMAL(), "center");
    _duiYuanExpTf->setX(std::floor((w - 150 * s) / 2));
    _duiYuanExpTf->setY(gainsY + 45 * s);

    // The members in pairs: the even ones right-aligned on the left, the odd ones on the right.
    const std::size_t n = _szData.duiYuanExp.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& gain = _szData.duiYuanExp[i];
        const bool leftColumn = i % 2 == 0;
        // The columns leave 40 units between them: with w = 640 and s = 1 the left one spans 20 to
        // 300 and the right one 340 to 620.
        auto line = text(w / 2 - 40 * s, 35 * s, getRoleNameByRoleId(gain.role) + " +" + std::to_string(gain.exp),
                         fonts::FontSize::LITTLE_SMALL(), leftColumn ? "right" : "left");
        line->setX(leftColumn ? 20 * s : w / 2 + 20 * s);
        line->setY(_duiYuanExpTf->y() + 35 * s * double(i / 2) + 35 * s);
        _duiYuanVec.push_back(line);
    }

    // An id below 1, such as the default 0, means nothing was found, and both fields stay null.
    if (_szData.itemid >= 1) {
        // (n + 1) / 2 counts the member lines, rounding an odd member up: 5 members take 3 lines,
        // so the item goes 135 units below the heading.
        double y = _duiYuanExpTf->y() + double((n + 1) / 2) * 45 * s;
        if (qz::common::ChannelLink::current().isIOSPlatform()) y += 15;
        const double labelX = std::floor((w - 150 * s - 250 * s) / 2);
        _yiWaiHuoDeTf = text(150 * s, 45 * s, "意外获得：", fonts::FontSize::LITTLE_SMALL(), "left");
        _yiWaiHuoDeTf->setX(labelX);
        _yiWaiHuoDeTf->setY(y);
        _yiWaiItem =
            text(250 * s, 45 * s, std::to_string(_szData.quantity) + "个" + getItemNameByItemId(_szData.itemid),
                 fonts::FontSize::LITTLE_SMALL(), "left");
        _yiWaiItem->setX(labelX + 100 * s);
        _yiWaiItem->setY(y);
    }
    flatten();
}

// Clearing the pointers matters as much as removing the parts: applyData sets the found-item
// fields only when there is an item, so foundItem() would otherwise still return the previous
// fight's line.
void SuZhanListRender::removeAllDisplay()
{
    const auto drop = [](auto& part) {
        if (!part) return;
        part->removeFromParent(true);
        part.reset();
    };
    drop(_titleTf);
    drop(_duiWuTf);
    drop(_expIconLabel);
    drop(_yinBiIconLabel);
    drop(_duiYuanExpTf);
    drop(_yiWaiHuoDeTf);
    drop(_yiWaiItem);
    for (auto& line : _duiYuanVec) drop(line);
    _duiYuanVec.clear();
}

void SuZhanListRender::dispose()
{
    removeAllDisplay();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::suzhan
