/*
 * Builds one card of VIP privileges from a level record: a background, a heading and bullet lines,
 * each put in a named layer. The constructor only stores the record, the atlas and the level;
 * initUI does the building, and create runs both. privileges turns the record into text without
 * touching the display, and initUI places whatever lines it returns. The player's level is read
 * once, during the build, so a change of level shows only on a new card.
 */
#include "qz/ui/displays/pop/VipContentElementRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t CARD_TEXT = 0xEDE4D1;

// A privilege's number as the table writes it.
std::string number(const base::Value& record, const char* name)
{
    return data::ManagerSupport::property(record, name).toString();
}

// A value that converts to NaN fails each of the ">" tests in privileges, so its line is left out.
double amount(const base::Value& record, const char* name)
{
    return data::ManagerSupport::property(record, name).toNumber();
}

} // namespace

// Indexes count from 0 and levels from 1: index 0 is the card of VIP1.
VipContentElementRender::VipContentElementRender(const base::Value& record,
                                                 std::shared_ptr<engine::textures::TextureAtlas> cardAtlas,
                                                 std::int32_t index)
    : QzLayerElementRender(record), level_(index + 1)
{
    atlas = std::move(cardAtlas);
}

std::shared_ptr<VipContentElementRender> VipContentElementRender::create(
    const base::Value& record, std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t index)
{
    auto card = base::make<VipContentElementRender>(record, std::move(atlas), index);
    // Until this call the card has no background, no heading and no lines.
    card->initUI();
    return card;
}

std::vector<std::string> VipContentElementRender::privileges(const base::Value& record, std::int32_t level)
{
    std::vector<std::string> lines{"可以购买VIP" + std::to_string(level) + "礼包",
                                   "强化可出现暴击，随机提高装备等级2-" + number(record, "strength") + "级"};
    // The limits are strict: an arenaEnter of 5 adds no line, 6 adds one.
    if (amount(record, "arenaEnter") > 5) lines.push_back("每日初始竞技次数" + number(record, "arenaEnter") + "次");
    if (amount(record, "buyTili") > 0) lines.push_back("每日体力可以使用回复次数" + number(record, "buyTili") + "次");
    if (amount(record, "followsLimit") > 9) lines.push_back("最多可关注" + number(record, "followsLimit") + "人");
    if (data::ManagerSupport::property(record, "questReset").toBool()) {
        lines.emplace_back("精英、BOSS关卡可用元宝清除战斗次数");
    }
    if (amount(record, "friendsLimit") > 50) lines.push_back("好友上限增加到" + number(record, "friendsLimit") + "人");
    if (amount(record, "zhidianExtra") > 0) {
        lines.push_back("队员受到指点后，最多有" + number(record, "zhidianExtra") + "个队员获得额外经验");
    }
    if (amount(record, "xuyuanLimit") > 0) {
        lines.push_back("每日可以使用许愿星许愿次数" + number(record, "xuyuanLimit") + "次");
    }
    return lines;
}

std::vector<std::string> VipContentElementRender::makeLayerNames() const
{
    return {LAYER_BG, LAYER_ATLAS, LAYER_ITEM_BG, LAYER_GAME_ICON, LAYER_TEXT};
}

void VipContentElementRender::initUI()
{
    const double u = Constants::uiScale();
    const auto* centre = data::ManagerSupport::dataCenter();
    // Without a player record no card is selected. A player of VIP 0 matches none either, as the
    // first card is level 1.
    selected_ = centre && centre->player && centre->player->vip == level_;
    bg = QZUtil::getImage(selected_ ? "bg_select" : "bg_normal", atlas);
    bg->setScale(2 * u);
    // The width is set after the scale, which would otherwise undo it; the height keeps the factor
    // of 2u.
    bg->setWidth(Constants::StageWidth - 60 * u);
    // The background leaves 60u of the stage's width free; taking 10u off the halved rest puts the
    // card that much left of the centre.
    bg->setX(components::PopupFrame::halved(Constants::StageWidth - bg->width()) - 10 * u);
    addChildToLayer(bg, LAYER_BG);

    heading_ =
        base::make<engine::text::TextField>(Constants::StageWidth, std::int32_t(40 * u), "VIP" + std::to_string(level_),
                                            "Verdana", fonts::FontSize::H2(), CARD_TEXT, false);
    heading_->setHAlign("center");
    heading_->setVAlign("top");
    heading_->setTouchable(false);
    heading_->setMy(20);
    addChildToLayer(heading_, LAYER_TEXT);

    const base::Value format = base::Value::object({{"width", Constants::StageWidth - 100 * u},
                                                    {"height", 40 * u},
                                                    {"color", CARD_TEXT},
                                                    {"bold", true},
                                                    {"hAlign", "left"}});
    // The lines stand at 75u, 110u, 145u and so on. With all nine shown the last is at 355u, and
    // its 40u box still ends inside the 440u of the card.
    double y = 75 * u;
    for (const std::string& line : privileges(_data, level_)) {
        auto field = addIconLabel("icon_point", line, 50 * u, y, format, atlas);
        field->setFontSize(fonts::FontSize::NORMAL());
        lines_.push_back(std::move(field));
        y += 35 * u;
    }
    // The height stays the same however many lines are shown; VipContentPop multiplies it by the
    // index to stack the cards.
    _renderHeight = 440 * u;
    _renderWidth = Constants::StageWidth;
}

void VipContentElementRender::dispose()
{
    bg.reset();
    heading_.reset();
    lines_.clear();
    QzLayerElementRender::dispose();
}

} // namespace qz::ui::displays::pop
