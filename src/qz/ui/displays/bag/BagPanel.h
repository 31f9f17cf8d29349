#pragma once
// The item bag page "0105" (not cached: every visit builds a new page): the title "txt_bag", five
// group toggles and one BagItemRender per item of the group shown, in a layered scroll list.
//
//   groups, first matching row (prefix: the id's first four decimal digits)
//   0 "宝箱"    a gift pack; prefix 2502 or 2503
//   1 "拉面"    prefix 2501
//   2 "传承卷"  prefix 2504 to 2507
//   3 "精铁"    prefix 2508
//   4 "许愿星"  any other auxiliary item
//   none        every other item (other special prefixes such as 2509, equipment, ...)
//
// Each group lists gift packs, then chests, then the rest, each by ascending id (sortNumOf).
//
// The group shown is the bag data manager's `selectedType`, which outlives the page: a visit opens
// on the group last chosen. At the build the stored "BagData" is shown, else the bag is asked for
// (7/1) and only the title and toggles show until it comes. Every "BagData" delivery regroups the
// bag and, on stage, rebuilds the list one frame later at the same scroll position; a toggle tap
// rebuilds its group's list at the top (also the toggle already shown). A toggle before any bag
// shows an empty list, as does a `selectedType` outside 0-4 (nothing sets one). A row that cannot
// be built is traced ("++++item error ...++++++", level 1) and its slot stays empty.
//
// The list holds only the rows within reach of its window (RowWindowContainer): row i, at
// y = i x (its height + 15 s), is made as it comes within reach and goes when it leaves, so a bag
// of any size costs the page what a window of rows does; `list()->rowAt(i)` is row i while held.
//
// Ownership: owns its title, toggles and list (the list owns the rows); the rows' icons load in a
// texture pool of its own, released by dispose.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class ItemBagData;
class ItemData;
} // namespace qz::net::data::player
namespace qz::ui::common::layerScrollController {
class RowWindowContainer;
}
namespace qz::ui::components {
class QZTitlePanel;
}
namespace qz::ui::displays::chongzhu {
class BtnSelect;
}
namespace qz::ui::data {
class BagDataManager;
}

namespace qz::ui::displays::bag {

class BagPanel : public UIWindow {
public:
    using ItemPtr = std::shared_ptr<net::data::player::ItemData>;
    static constexpr std::size_t GROUPS = 5;
    static constexpr std::array<const char*, GROUPS> GROUP_NAMES = {"宝箱", "拉面", "传承卷", "精铁", "许愿星"};

    explicit BagPanel(std::int32_t type = NORMAL);
    ~BagPanel() override;

    // The group of the item (0-4), or -1 for none.
    static std::int32_t groupOf(std::int32_t itemId);
    // The sort key: 10000 for a gift pack, 1000 for a chest, else 0.
    static std::int32_t getItemSortNum(std::int32_t itemId);
    // Higher key first, then the lower id: -1, 0 or 1.
    static std::int32_t itemSortFun(const net::data::player::ItemData& a, const net::data::player::ItemData& b);

    // "touch" of the toggles.
    void onTouchHandler(engine::events::Event* event);
    // The list of `selectedType` made again at the old list's scroll position.
    void createBagList();
    // The texture pool's completion: nothing.
    void poolLoadComplete() {}

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<chongzhu::BtnSelect>& toggle(std::size_t i) const { return _btns[i]; }
    const std::shared_ptr<common::layerScrollController::RowWindowContainer>& list() const
    {
        return _layerScrollContainer;
    }
    const std::array<std::vector<ItemPtr>, GROUPS>& groups() const { return _dataArr; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    void creatContainer(const std::vector<ItemPtr>& items, double scrollPosition);
    void dropList();
    // The bag data manager, through the typed accessor; null without one.
    static data::BagDataManager* handle();
    std::int32_t selected() const;

    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::array<std::shared_ptr<chongzhu::BtnSelect>, GROUPS> _btns;
    std::array<std::vector<ItemPtr>, GROUPS> _dataArr;
    std::int32_t _poolid = 0;
    std::shared_ptr<net::data::player::ItemBagData> _itemBagData;
    std::shared_ptr<engine::textures::TextureAtlas> _atlasUiBag;
    std::shared_ptr<common::layerScrollController::RowWindowContainer> _layerScrollContainer;
};

} // namespace qz::ui::displays::bag
