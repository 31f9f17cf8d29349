/*
 * Draws one socket from the row record in _data and answers its single button. applyData clears
 * the row, places the plate and the gem cell that each state has, and then branches on the item
 * id; the plate's size decides where the button and the centred texts go. The button of an open
 * socket and that of a gem share one handler, which reads the item id again to choose between
 * opening the picker and asking for removal.
 */
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qz::ui::displays::baoshi {

namespace {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

std::int32_t integerOf(const base::Value& row, const char* name)
{
    return ManagerSupport::property(row, name).toInt();
}

std::shared_ptr<engine::textures::TextureAtlas> atlasOf(const base::Value& row)
{
    // applyData tests the result: without an atlas the row has neither plate nor button.
    return ManagerSupport::property(row, "atlas").asObject<engine::textures::TextureAtlas>();
}

// The rows' bold black text, left aligned and centred on its height.
std::shared_ptr<engine::text::TextField> rowText(double width, double height, const std::string& text)
{
    return gemparts::text(width, height, text, fonts::FontSize::NORMAL(), true, "left");
}

} // namespace

GemstoneXiangQianRender::GemstoneXiangQianRender() = default;

std::int32_t GemstoneXiangQianRender::getEquipQhLevel() const
{
    const auto* gems = data::manager<GemStoneDataManger>();
    // A missing manager also gives -1, so applyData has a single value to test.
    return gems ? gems->getEquipQhLevel(integerOf(_data, "index")) : -1;
}

void GemstoneXiangQianRender::applyData()
{
    // A row can be given another record, so the parts of the last one have to go first or they
    // would stay beneath the new ones.
    removeAllDis();
    const double s = Constants::uiScale();
    const auto atlas = atlasOf(_data);
    const std::int32_t itemid = integerOf(_data, "itemid");

    if (atlas && (_cellBg = qz::common::QZUtil::findImage("cell_bg", atlas))) {
        _cellBg->setScale(s);
        // Added after scaling, so the extra height is in screen units: a 100 high picture at scale
        // 2 becomes 200 + 50 = 250.
        _cellBg->setHeight(_cellBg->height() + 25 * s);
        addChild(_cellBg);
    }
    // Without a plate the row's own size stands in, so the placements below still work.
    const double plateWidth = _cellBg ? _cellBg->width() : width();
    const double plateHeight = _cellBg ? _cellBg->height() : height();

    _itemIcon =
        base::make<GemStoneCell>(itemid, integerOf(_data, "poolid"), itemid == GemStoneDataManger::SOCKET_LOCKED);
    _itemIcon->setX(20 * s);
    _itemIcon->setY(10 * s);
    addChild(_itemIcon);
    const double textX = _itemIcon->x() + 150 * s;

    // Puts the button 10 units from the plate's right edge, centred on its height: a plate 600
    // wide and a button 120 wide at scale 1 give x = 470. At most one state calls it for a record,
    // so one _btn is enough.
    const auto placeButton = [&](std::string_view up, std::string_view down) {
        if (!atlas) return;
        _btn = common::QZCommonUI::getButton(atlas, up, down, "", "");
        _btn->setX(plateWidth - _btn->width() - 10 * s);
        _btn->setY(std::int32_t(plateHeight - _btn->height()) >> 1);
        _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemstoneXiangQianRender::listener));
        addChild(_btn);
    };

    if (itemid == GemStoneDataManger::SOCKET_OPEN) {
        placeButton("btn_qianru_click", "btn_qianru_clicked");
        const auto* gems = data::manager<GemStoneDataManger>();
        const std::int32_t top = gems ? gems->getStoneMaxLevelByQhLevle(integerOf(_data, "qianhuaLevel")) : -1;
        // The text field is as high as the plate, so its two lines are centred without setting a
        // y.
        _xqdesc = rowText(300 * s, plateHeight, "每种宝石最多镶嵌2颗\n最高可镶嵌" + std::to_string(top) + "级宝石");
        _xqdesc->setX(textX);
        addChild(_xqdesc);
    } else if (itemid == GemStoneDataManger::SOCKET_LOCKED) {
        const std::int32_t n = getEquipQhLevel();
        // -1 means that no opening level is known, so the text names none.
        _kaiqiLevel = rowText(
            300 * s, 45 * s, n == -1 ? std::string("装备强化等级不足") : "装备强化达到" + std::to_string(n) + "级开启");
        _kaiqiLevel->setX(textX);
        _kaiqiLevel->setY(std::int32_t(plateHeight - _kaiqiLevel->height()) >> 1);
        addChild(_kaiqiLevel);
    } else {
        // The record can be missing; the attribute value is then an empty text, while the level
        // comes from the item id alone.
        const base::Value record = GemStoneDataManger::stoneRecord(itemid);
        _levelIcon = GemStoneCell::iconLabel("level_white", std::to_string(GemStoneDataManger::lv(itemid)));
        _levelIcon->setX(textX);
        _levelIcon->setY(20 * s);
        addChild(_levelIcon);
        const base::Value value = ManagerSupport::property(record, "attrValue");
        const auto* gems = data::manager<GemStoneDataManger>();
        _attrIcon =
            GemStoneCell::iconLabel(gems ? gems->getAttrType(itemid) : GemStoneDataManger::attrIcon(base::Value()),
                                    value.isNullish() ? std::string() : value.toString());
        _attrIcon->setX(textX);
        _attrIcon->setY(60 * s);
        addChild(_attrIcon);
        placeButton("btn_chaichu_click", "btn_chaichu_clicked");
    }
    // Comes after the last addChild, so that the flattened row takes in all its parts.
    flatten();
}

void GemstoneXiangQianRender::listener(engine::events::Event*)
{
    const std::int32_t itemid = integerOf(_data, "itemid");
    const base::Value uid = ManagerSupport::property(_data, "uid");
    const std::int32_t index = integerOf(_data, "index");
    if (itemid == GemStoneDataManger::SOCKET_OPEN) {
        // The order must match the picker's constructor: strengthen level, uid, socket. A missing
        // uid is passed as an empty text here.
        data::Screens::popUp(
            "GemstoneSelectPopWindow",
            base::Value::array({integerOf(_data, "qianhuaLevel"), uid.isNullish() ? base::Value("") : uid, index}));
    } else if (itemid >= GemStoneDataManger::FIRST_GEM_ENTRY) {
        if (auto* client = ManagerSupport::client("requestUnlayStone")) {
            // Here a missing uid is sent as no value rather than as an empty text. The row is not
            // changed by the request; it keeps showing the gem until it gets a new record.
            client->modEquip()->requestUnlayStone(uid.isNullish() ? std::nullopt : std::optional(uid.toString()),
                                                  index);
        }
    }
}

void GemstoneXiangQianRender::removeAllDis()
{
    // The base clears the parts that GemRow holds; the two texts belong to this class and have to
    // be dropped here.
    GemRow::removeAllDis();
    using gemparts::drop;
    drop(_kaiqiLevel);
    drop(_xqdesc);
}

} // namespace qz::ui::displays::baoshi
