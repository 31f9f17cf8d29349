/*
 * Shows one piece of equipment and its sockets, and keeps them in step with the server's replies.
 * The constructor takes a texture pool and then builds the header parts and the list once, from
 * the record that piece() reads. A reply goes through updateView: takeReply writes the new sockets
 * into the stored records first, and only then are the summary and the list made again from those
 * records. Since display follows the records, no method passes socket data straight to a part.
 */
#include "qz/ui/displays/baoshi/GemstoneXiangQianPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::baoshi {

namespace {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::image::ResTexturePool;

// The piece on the page; null when there is none.
base::Value piece()
{
    // takeReply writes the new sockets through the value returned here, so it has to refer to the
    // manager's own record and not to a separate copy.
    const auto* equip = data::manager<data::EquipDataManager>();
    return equip ? equip->equipXiangQianData : base::Value(nullptr);
}

using gemparts::textOf;

// The last `count` characters of a UTF-8 text.
std::string lastCharacters(const std::string& text, std::size_t count)
{
    // Walks back from the end one character at a time; the inner loop skips the UTF-8 continuation
    // bytes (10xxxxxx) until it stands on a lead byte, so no character is cut. Five characters of
    // three bytes make 15 bytes: with count 4, `at` goes 12, 9, 6, 3 and the text from byte 3 is
    // returned. A text with fewer characters stops at 0 and comes back whole.
    std::size_t at = text.size();
    for (std::size_t n = 0; n < count && at > 0; ++n) {
        do --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return text.substr(at);
}

} // namespace

GemstoneXiangQianPanel::GemstoneXiangQianPanel(std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _atlas(std::move(atlas))
{
    // Must come before initView, which hands _poolid to the item icon and, through the list data,
    // to the rows.
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &GemstoneXiangQianPanel::imgListFlatten));
    initView();
}

GemstoneXiangQianPanel::~GemstoneXiangQianPanel() = default;

void GemstoneXiangQianPanel::initView()
{
    const base::Value x = piece();
    // Leaves every part null, which is why the methods that run later test the pointers before
    // use.
    if (x.isNullish()) return;
    const double s = Constants::uiScale();
    const auto property = [&](const char* name) { return ManagerSupport::property(x, name); };

    if (_atlas && (_bg = qz::common::QZUtil::findImage("bg", _atlas))) {
        _bg->setScale(s);
        // Centred after scaling and cut to a whole pixel: a stage of 640 and a picture of 601 give
        // 39 >> 1 = 19.
        _bg->setX(std::int32_t(Constants::StageWidth - _bg->width()) >> 1);
        addChild(_bg);
    }
    // Without a background the header is laid out from the panel's origin.
    const double bgX = _bg ? _bg->x() : 0;
    const double bgY = _bg ? _bg->y() : 0;

    _itemIcon = base::make<components::EquipIcon>(property("equipid").toInt(), _poolid);
    _itemIcon->setX(bgX + 40 * s);
    _itemIcon->setY(bgY + 30 * s);
    addChild(_itemIcon);

    // The size is cut to whole pixels but kept at 1 or more, whatever the scale. From here each
    // part is placed from the one before it (icon, name, level, attribute), so a change to the
    // icon's position moves them all.
    _itemName = base::make<engine::text::TextField>(std::max(1, std::int32_t(200 * s)),
                                                    std::max(1, std::int32_t(45 * s)), textOf(property("equipName")),
                                                    "Verdana", fonts::FontSize::H2(), 0x43281C, false);
    _itemName->setHAlign("left");
    _itemName->setTouchable(false);
    _itemName->setX(_itemIcon->x() + 120 * s);
    _itemName->setY(_itemIcon->y() - 7 * s);
    addChild(_itemName);

    _levelIcon = GemStoneCell::iconLabel("level_white", textOf(property("qianhuaLevel")));
    _levelIcon->setX(_itemName->x() + _itemName->width());
    _levelIcon->setY(_itemName->y() + 8 * s);
    addChild(_levelIcon);

    _attrIcon = GemStoneCell::iconLabel(textOf(property("attrType")), textOf(property("attr")));
    _attrIcon->setX(_levelIcon->x() + _levelIcon->width() + 20 * s);
    _attrIcon->setY(_levelIcon->y());
    addChild(_attrIcon);

    _xiangQianInfo = base::make<engine::text::TextField>(std::max(1, std::int32_t(400 * s)),
                                                         std::max(1, std::int32_t(60 * s)), getBaoshiStr(), "Verdana",
                                                         fonts::FontSize::LITTLE_SMALL(), 0x000000, false);
    _xiangQianInfo->setHAlign("left");
    _xiangQianInfo->setVAlign("top");
    _xiangQianInfo->setTouchable(false);
    _xiangQianInfo->setX(_itemName->x() + 20 * s);
    _xiangQianInfo->setY(_itemName->y() + _itemName->height() + 10 * s);
    addChild(_xiangQianInfo);

    // Last, because the list starts at the lower edge of the background placed above.
    showlist();
}

std::string GemstoneXiangQianPanel::getBaoshiStr() const
{
    std::string text;
    const base::Value stones = ManagerSupport::property(piece(), "stones");
    if (!stones.isArray()) return text;
    const auto entries = stones.elements();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t id = entries[i].toInt();
        // Open and locked sockets carry ids below the first gem entry and add nothing to the
        // summary.
        if (id < GemStoneDataManger::FIRST_GEM_ENTRY) continue;
        const base::Value record = GemStoneDataManger::stoneRecord(id);
        if (record.isUndefined()) continue;
        text += lastCharacters(textOf(ManagerSupport::property(record, "name")), 4) + "    ";
        // Here i counts sockets, not the names written so far: with gem, open, gem, gem the break
        // comes after the second name.
        if (i == 2) text += "\n";
    }
    return text;
}

void GemstoneXiangQianPanel::showlist()
{
    // The old list has to leave the panel before _list is overwritten, as no other member refers
    // to it.
    if (_list) _list->removeFromParent(true);
    const double s = Constants::uiScale();
    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    // The list gets what the stage leaves below the header: a stage height of 960 at scale 1 gives
    // 490. The lower bound keeps the height positive on a very low stage.
    _list->setHeight(std::max(1.0, Constants::StageHeight - 470 * s));
    _list->setX(_bg ? _bg->x() : 0);
    _list->setY(_bg ? _bg->y() + _bg->height() : 0);
    addChild(_list);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<GemstoneXiangQianRender>());
    if (const auto* gems = data::manager<GemStoneDataManger>()) {
        // Atlas and pool id travel inside the row records, because a row takes everything it draws
        // with from its record.
        _list->setDataProvider(
            gems->getbaoshiStats(piece(), _atlas ? base::Value(_atlas) : base::Value(nullptr), _poolid));
    }
    // 0 on the first build; afterwards the position updateView saved.
    _list->setVerticalScrollPosition(_listpos);
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign("middle");
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
}

bool GemstoneXiangQianPanel::takeReply(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip)
{
    if (!equip) return false;
    const auto bag = ManagerSupport::stored<net::data::player::EquipBagData>("EquipBagData");
    if (!bag) return false;
    for (const auto& stored : bag->equips) {
        // The bag is brought up to date even when the piece is not the one on the page; the result
        // only tells whether the summary has to change.
        if (stored && stored->uid == equip->uid && stored->itemid == equip->itemid) {
            stored->stones = equip->stones;
            break;
        }
    }
    const base::Value x = piece();
    const base::Value uid = ManagerSupport::property(x, "uid");
    if (x.isNullish() || !equip->uid || uid.isNullish() || uid.toString() != *equip->uid) return false;
    const base::Value stones = equip->stones.toValue();
    if (auto* manager = data::manager<data::EquipDataManager>()) {
        const base::Value select = manager->selectEquip();
        // Skipped when no piece is selected; the page's record below is written either way.
        if (select.isObject()) select.set("stones", stones);
    }
    x.set("stones", stones);
    return true;
}

void GemstoneXiangQianPanel::updateView(const game::dataCenter::managers::Rec<net::data::player::EquipData>& equip)
{
    if (!equip || !ManagerSupport::stored<net::data::player::EquipBagData>("EquipBagData")) return;
    // takeReply has to run before getBaoshiStr and showlist, since both read the records it
    // changes.
    if (takeReply(equip) && _xiangQianInfo) _xiangQianInfo->setText(getBaoshiStr());
    // Read before showlist removes the old list, or the position would be lost. The list is
    // rebuilt for a reply about another piece too.
    if (_list) _listpos = _list->verticalScrollPosition();
    showlist();
}

void GemstoneXiangQianPanel::imgListFlatten()
{
    // Runs as the pool's callback. A panel built without a piece has no icon, so both parts are
    // tested.
    if (_itemIcon) _itemIcon->flatten();
    if (_list) _list->childrenFlatten();
}

void GemstoneXiangQianPanel::dispose()
{
    // The pool holds a callback into this panel, so it is released before the parts that callback
    // touches are dropped.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    using gemparts::drop;
    drop(_bg);
    drop(_itemName);
    drop(_xiangQianInfo);
    drop(_levelIcon);
    drop(_attrIcon);
    drop(_itemIcon);
    drop(_list);
    Sprite::dispose();
}

} // namespace qz::ui::displays::baoshi
