/*
 * Draws one row of the recharge list and carries out its tap. create makes the object and calls
 * initUI, which lays the background and then branches on the row's type: a head row shows gift
 * icons, a tier row shows a price line. Their buttons share onTrigger, which claims a gift, opens
 * the upsell, or starts a payment whose answer comes back later through onUpdateSorvelbi. The row
 * data is read again at the tap and at the answer, so it decides the action as well as the look.
 */
#include "qz/ui/displays/pop/ChongZhiPopElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/ShellLink.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "qz/ui/displays/pop/RechargePayment.h"

#include <utility>

namespace qz::ui::displays::pop {

namespace {

using components::PopupFrame;
using qz::common::Constants;
using qz::common::QZUtil;

// Both heights are multiplied by the screen scale and serve only as the reported row height, by
// which the list window stacks its rows. The background image is not resized to them.
constexpr double HEAD_HEIGHT = 313;
constexpr double TIER_HEIGHT = 145;
// A tier row's measures are scaled by this beside the screen's scale.
constexpr double TIER_SCALE = 0.7;

bool isChannel91(std::int32_t flag)
{
    return flag == 1 || flag == 1004 || flag == 1504;
}

} // namespace

ChongZhiPopElementRender::ChongZhiPopElementRender(const base::Value& data,
                                                   std::shared_ptr<engine::textures::TextureAtlas> rowAtlas,
                                                   std::int32_t poolId)
    : QzLayerElementRender(data), _poolId(poolId)
{
    atlas = std::move(rowAtlas);
}

std::shared_ptr<ChongZhiPopElementRender> ChongZhiPopElementRender::create(
    const base::Value& data, std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolId)
{
    auto row = base::make<ChongZhiPopElementRender>(data, std::move(atlas), poolId);
    // Building is a separate step after construction, so the virtual initUI runs on the finished
    // object and the caller gets a row whose height is already known.
    row->initUI();
    return row;
}

bool ChongZhiPopElementRender::isHead(const base::Value& data)
{
    // Data that is not an object gives an empty type, which matches no head type.
    const std::string type = data.isObject() ? data.get("type").toString() : std::string();
    return type == "first" || type == "getyuanbao" || type == "getlibao";
}

std::string ChongZhiPopElementRender::priceText(const base::Value& value)
{
    const std::string text = value.toString();
    // With flag 1004 a value of 100 reads "100个91豆"; on other channels it stays "100".
    return isChannel91(qz::common::ShellLink::current().platformFlag()) ? text + "个91豆" : text;
}

std::vector<std::string> ChongZhiPopElementRender::makeLayerNames() const
{
    std::vector<std::string> names{LAYER_BG, LAYER_GAME_ICON, LAYER_ATLAS, LAYER_ITEM_BG};
    // Ten icon layers, for indexes 0 to 9, are named between the item background and the text.
    for (std::int32_t i = 0; i < 10; ++i) names.push_back(getLayerIconNameByIndex(i));
    names.push_back(LAYER_TEXT);
    return names;
}

void ChongZhiPopElementRender::initUI()
{
    const double u = Constants::uiScale();
    const bool head = isHead(_data);
    _bg = QZUtil::getImage(head ? "title_bg" : "list_bg", atlas);
    _bg->setScale(u);
    // The background is 20 units narrower than the stage and is then centred, which leaves about
    // 10 units at each side.
    _bg->setWidth(Constants::StageWidth - 20 * u);
    _bg->setX(PopupFrame::halved(Constants::StageWidth - _bg->width()));
    addChildToLayer(_bg, LAYER_BG);
    if (head) {
        buildHead(_data.get("type").toString());
    } else {
        buildTier();
    }
    _renderHeight = (head ? HEAD_HEIGHT : TIER_HEIGHT) * u;
    _renderWidth = Constants::StageWidth;
}

void ChongZhiPopElementRender::buildHead(const std::string& type)
{
    const double u = Constants::uiScale();
    const base::Value items = _data.get("items");
    // A missing or non-array item list counts as no items. The gap below divides by n + 1, so n =
    // 0 is no division by zero.
    const std::size_t n = items.isArray() ? items.length() : 0;
    const std::int32_t my = type == "first" ? 105 : 65;
    // The icons spread evenly over the background, in design units.
    const double gap = (_bg->width() - double(n) * 107 * u) / (double(n + 1) * Constants::RationScreenWidth);
    // Dividing by the screen ratio turns pixels into design units; iconX below multiplies by the
    // same ratio to get back to pixels.
    const double bgMx = _bg->x() / Constants::RationScreenWidth;
    // Set before the loop so that a claim button still has a height to hang from when there are no
    // items.
    double lastIconY = my * Constants::RationScreenHeight;
    for (std::size_t i = 0; i < n; ++i) {
        const base::Value item = items.at(i);
        const std::int32_t itemid = item.isObject() ? item.get("itemid").toInt() : 0;
        // With four items on a background 1000 wide, and both scales 1, the gap is (1000 - 428) /
        // 5 = 114.4. The icons then start 114.4, 328.8, 543.2 and 757.6 from the background's left
        // edge.
        const double mx = bgMx + gap + (gap + 100) * double(i);
        addItemIcon(itemid, _poolId, getIconType(itemid), std::int32_t(mx), my);
        // Uses the same truncated position as the icon, so the name does not drift from it by a
        // fraction of a unit. The text box starts 20 units to the left and is 140 wide, which
        // centres the name 50 units right of the icon's edge.
        const double iconX = std::int32_t(mx) * Constants::RationScreenWidth;
        lastIconY = my * Constants::RationScreenHeight;
        const std::string name = item.isObject() ? item.get("name").toString() : std::string();
        texts_.push_back(addTextField(
            name, iconX - 20 * u, lastIconY + 115 * u,
            base::Value::object({{"color", 0x5C442A}, {"width", 140 * u}, {"height", 40 * u}, {"hAlign", "center"}})));
    }
    // This head has nothing to claim, so _btn stays null; dispose tests for that.
    if (type == "first") return;
    const std::string skin = type == "getyuanbao" ? "btn_getyuanbao" : "btn_getlibao";
    _btn = common::QZCommonUI::getButton(atlas, skin, skin + "_down");
    _btn->setX(_bg->x() + PopupFrame::halved(_bg->width() - _btn->width()));
    _btn->setY(lastIconY + 140 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPopElementRender::onTrigger));
    addChildToLayer(_btn, LAYER_BG);
}

void ChongZhiPopElementRender::buildTier()
{
    const double u = Constants::uiScale();
    const double k = TIER_SCALE * u;
    const base::Value format =
        base::Value::object({{"color", 0xEDE4D1}, {"size", 4}, {"width", 250 * k}, {"height", 40 * k}, {"bold", true}});
    // At a screen scale of 2, k is 1.4 and the line sits at 84 pixels.
    const double y = 60 * k;
    // Each part starts 10 units after the text before it ends.
    const auto after = [k](const std::shared_ptr<engine::text::TextField>& text) {
        // Measures to the end of the drawn text, not of its 250-unit box, so short numbers pull
        // the later parts closer. A field at x 100 whose text ends at 80, with k 1.4, puts the
        // next part at 194. Each part must therefore be made after the one to its left.
        return text->x() + text->textBounds().right() + 10 * k;
    };
    const auto price =
        addIconLabel("icon_rmb", priceText(_data.get("value")), _bg->x() + 35 * k, y, format, atlas, TIER_SCALE);
    const auto equals = addTextField("=", after(price), y, format);
    const auto yuanbao =
        addIconLabel("icon_yb", _data.get("yuanbao").toString(), after(equals), y, format, atlas, TIER_SCALE);
    const auto bonus = addTextField("另送" + _data.get("zengsong").toString(), after(yuanbao), y, format);
    texts_ = {price, equals, yuanbao, bonus};

    _btn = common::QZCommonUI::getButton(atlas, "btn_chongzhi", "btn_chongzhi_down");
    // The scale is set before the width and height are read, because the placement below works
    // from the scaled size: the right edge ends 60 units inside the background.
    _btn->setScale(1.3);
    _btn->setX(_bg->x() + _bg->width() - _btn->width() - 60 * u);
    _btn->setY(PopupFrame::halved(_bg->height() - _btn->height()) - 10 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiPopElementRender::onTrigger));
    addChildToLayer(_btn, LAYER_BG);
}

void ChongZhiPopElementRender::onTrigger(engine::events::Event*)
{
    const std::string type = _data.isObject() ? _data.get("type").toString() : std::string();
    if (type == "getyuanbao" || type == "getlibao") {
        // Without a client no request is sent. Either way the tap ends here and never reaches the
        // payment code, which is for tiers.
        if (const auto client = data::ManagerSupport::client("requestFirstCharge")) {
            if (type == "getyuanbao") {
                client->modPlayer()->requestFirstChargeYuanbao();
            } else {
                client->modPlayer()->requestFirstChargeLibao();
            }
        }
        return;
    }
    const auto* centre = data::ManagerSupport::dataCenter();
    auto* vip = data::manager<data::VipDataManager>();
    // The upsell needs the tier list and a player record showing a charge of exactly 0. If any of
    // these is missing, the tap goes on to payment.
    if (vip && vip->chongzhiObjectArr.isArray() && centre && centre->player && centre->player->yuanbao_charge == 0) {
        const base::Value& tiers = vip->chongzhiObjectArr;
        // An empty tier list has no largest entry, so every tier then leads to the upsell.
        const bool largest = tiers.length() > 0 && tiers.at(0) == _data;
        if (!largest) {
            common::QZPopUpManager::addPopUp(base::make<FirstChongZhiMoreWindow>(_data), true);
            return;
        }
    }
    // The answer may come after the list was rebuilt or the window closed. A weak reference does
    // not keep the row alive until then, and the disposed_ test covers a row that is disposed but
    // still held by someone else.
    std::weak_ptr<ChongZhiPopElementRender> self = sharedAs<ChongZhiPopElementRender>();
    rechargePayment::pay(_data.get("value").toInt(), [self](std::int32_t) {
        if (const auto row = self.lock(); row && !row->disposed_) row->onUpdateSorvelbi();
    });
}

void ChongZhiPopElementRender::onUpdateSorvelbi()
{
    // The answer's number is not used here; price and bonus come from the row's own data.
    rechargePayment::openPage(_data.get("value").toInt(), _data.get("zengsong").toInt());
}

void ChongZhiPopElementRender::dispose()
{
    // Set first, so that an answer arriving from now on is dropped.
    disposed_ = true;
    if (_btn) {
        _btn->removeEventListener(engine::events::Event::TRIGGERED,
                                  Listener(this, &ChongZhiPopElementRender::onTrigger));
    }
    _btn.reset();
    _bg.reset();
    texts_.clear();
    QzLayerElementRender::dispose();
}

} // namespace qz::ui::displays::pop
