#pragma once
// One row of the bag page's list, a layered element of its LayerScrollContainer: the item's small
// icon on its backing inside the frame, its name, its description, "数量：" + its count, an action
// button chosen by the item's kind and special type and, for chests and keys, an open-ten button
// to its left, 20 s lower.
//
//   std::string why;
//   auto row = BagItemRender::create(atlas, base::Value::object({{"poolid", pool}, {"itemData", item}}), why);
//   if (row) { row->setY(i * (row->renderHeight() + 15 * s)); list->addElement(row); }
//
// The action table (actionOf), first matching row:
//
//   gift pack                     "btn_open_*"        use 7/2 {itemid, data: null}
//   special: chest, key           "btn_open_*"        use 7/2; open ten 7/6 {itemid, count: 10}
//   special: inheritance scroll   "btn_chuancheng_*"  the members page "0101"
//   special: training scroll      "btn_xiulian_*"     the members page "0101"
//   special: rename item          "btn_use_*"         the team's naming window, in rename mode
//   special: refining material    "btn_use_*"         the equipment page "0102"
//   any other special item        "btn_use_*"         use 7/2
//   auxiliary: experience card    "btn_use_*"         the member picker TeamRoleAddExpPopWindow [id, false, false]
//   any other item                no button (hidden, takes no touches)
//
// Every use, open and picker shows the busy indicator first; nothing asks for confirmation or
// checks the count, and open ten always asks for 10. The row calls nothing on its page: the bag
// comes again as "BagData" through the bag data manager.
//
// A dynamic gift pack (an item whose `extra.name` is not empty) shows the fixed icon 23000031,
// the name and description of its `extra` at design y 19 and 60, and "btn_open_*" without an
// open-ten button; its details list exactly `extra.items`.
//
// Details, on a touch of the frame that ends (the icon and the texts take no touches): a gift
// pack's contents (LiBaoInfoWindow "libao": a dynamic pack's `extra.items`, a table pack's
// `spec.params.items`, then -2 x money.point and -1 x money.cash when above 0; the pack 23010001
// opens nothing), any other item's ItemInfoWindow "物品信息" over the row object. A list still
// moving stops as they open.
//
// Places inside the row: x in design units, y in design units times s (the scale of the row's
// height), so that the parts stay inside the row on a screen taller than the design's.
//
// Layers, bottom first: "layerBg" (background, frame, backing), "layerBtn", "layerText",
// "layerItem" (the icon). Size: the stage's width by the height of "bg" times s.
//
// Without its atlas (the page's or the shared icon atlas) a row goes without those pictures; the
// frame's details then cannot be opened.
//
// A row that cannot be built (no item, or an item whose table record or its `info` is missing,
// dynamic packs aside) is never made: create gives null and says why.
//
// Ownership: the parts belong to the container's layers once the row is added (they go with the
// list); dispose drops the row's listeners and references, and disposes the parts no layer holds.
#include "base/Value.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::common::image {
class ResTextureImageBase;
}
namespace qz::net::data::player {
class ItemData;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::bag {

class BagItemRender : public ui::common::layerScrollController::LayerElementBase {
    struct Key {};

public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ItemPtr = std::shared_ptr<net::data::player::ItemData>;

    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";
    static constexpr const char* LAYER_ITEM = "layerItem";
    static constexpr std::array<std::int32_t, 5> expCardIds = {24000051, 24000052, 24000053, 24000054, 24000055};
    // The icon every dynamic gift pack shows; the pack that opens no details.
    static constexpr std::int32_t DYNAMIC_PACK_ICON = 23000031;
    static constexpr std::int32_t NO_DETAILS_PACK = 23010001;
    static constexpr const char* DETAILS_TITLE = "物品信息";
    // The colours of the item rows' texts (the bag's and the shop's): names and counts, and
    // descriptions.
    static constexpr std::uint32_t TEXT_DARK = 0x4D2E18;
    static constexpr std::uint32_t TEXT_BROWN = 0x824700;

    enum class Action { Use, MemberPicker, MembersPage, RenameWindow, EquipmentPage };
    struct ActionRow {
        const char* upSkin; // "" for no button
        const char* downSkin;
        bool openTen;
        Action action;
    };
    // The action table's row of the item (see above).
    static ActionRow actionOf(std::int32_t itemId);
    static bool isExpCard(std::int32_t itemId);
    // A text of a bag-like row: left and top aligned, "Verdana", at design x 150 and at `my` times
    // the interface scale (the scale of the row's height), taking no touches.
    static std::shared_ptr<engine::text::TextField> rowText(const std::string& text, double width, double height,
                                                            std::int32_t size, std::uint32_t colour, double my);
    // Whether the item is a dynamic gift pack (its `extra.name` is not empty).
    static bool isDynamicPack(const net::data::player::ItemData& item);
    // What a gift pack's details list: a dynamic pack's `extra.items`, else the pack's "LiBao"
    // record's `spec.params` (items, then silver and gold); empty without params.
    static std::vector<ItemPtr> packContents(const net::data::player::ItemData& item);
    // What a gift pack's `spec.params` lists: an item for each of its `items` {id, count}, then its
    // `money`'s silver (id -2) and, with `withGold`, its gold (id -1), each when above 0; empty
    // when `params` is no object.
    static std::vector<ItemPtr> packParamsContents(const base::Value& params, bool withGold);
    // An item of the id and quantity, as a pack's details list it.
    static ItemPtr itemOf(std::int32_t id, std::int32_t quantity);

    // The height of every row made with the atlas (its "bg" at the interface scale), as
    // renderHeight reads once a row is made; 0 without the atlas.
    static double rowHeight(const AtlasPtr& atlas);
    // The row of the row object {poolid, itemData}, built; null, with the reason in `error`, when
    // it cannot be.
    static std::shared_ptr<BagItemRender> create(AtlasPtr atlas, const base::Value& row, std::string& error);

    BagItemRender(Key, AtlasPtr atlas, base::Value row, ItemPtr item);
    ~BagItemRender() override;

    const base::Value& data() const { return _data; }
    const ItemPtr& item() const { return item_; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& itemBgRed() const { return _itemBgRed; }
    const std::shared_ptr<engine::display::Image>& itemBgLong() const { return _itemBgLong; }
    const std::shared_ptr<qz::common::image::ResTextureImageBase>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<engine::text::TextField>& tfName() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& tfDesc() const { return _tfDesc; }
    const std::shared_ptr<engine::text::TextField>& tfNum() const { return _tfNum; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    // Null in every row but a chest's or a key's; bg, itemBgRed and itemBgLong null without their
    // atlas.
    const std::shared_ptr<components::QZButton>& btnTenCi() const { return _btnTenCi; }
    // The skins the action button was given ("" for a hidden button).
    const std::string& upSkin() const { return upSkin_; }
    const std::string& downSkin() const { return downSkin_; }

    // "triggered" of the action and open-ten buttons; "touch" of the frame.
    void onTouchHandler(engine::events::Event* event);
    void openTenCiHandler(engine::events::Event* event);
    void onTouchItemHandler(engine::events::Event* event);

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    // The whole row (made by create once the item has its record).
    void build(const base::Value& record);
    // The texts, the icon and the button of a dynamic gift pack; the constructor's last step for one.
    void showDongTaiLiBao();
    void addBackground();
    void addIcon(std::int32_t itemId);
    void addTexts(const std::string& name, double nameMy, const std::string& desc, double descMy);
    void addButtons(const ActionRow& row);
    std::shared_ptr<components::QZButton> makeButton(const char* upSkin, const char* downSkin) const;

    AtlasPtr _atlasUiBag;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _itemBgRed;
    std::shared_ptr<engine::display::Image> _itemBgLong;
    std::shared_ptr<qz::common::image::ResTextureImageBase> _itemIcon;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfDesc;
    std::shared_ptr<engine::text::TextField> _tfNum;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::QZButton> _btnTenCi;
    base::Value _data;
    ItemPtr item_;
    std::string upSkin_;
    std::string downSkin_;
    bool listening_ = false;
};

} // namespace qz::ui::displays::bag
