#pragma once
// The ninja-way data manager (DataCenter::rendaoData): joins the player's items (the stored
// "openRenDaoPage", a SpiritPanelData) with the game data table "Spirit" (sections "items" and
// "common") into the items the screens show (qz::common::RenDaoItem), builds every ninja-way list
// from them, keeps "openRenDaoPage" and the worn items of "teamRes" in step with the server's item
// updates (stored, never delivered), and carries what the ninja-way screens hand to each other.
// It sends no requests.
//
// Attribute codes ("ATK", "ATK;HP", ...) become icon keys by the builder: the owned items and the
// exchange list name the plain keys of single codes ("attack"), the table items the white ones of
// attack, defence, HP and chakra ("attack_white"); pair codes give the white keys of both, but in
// the exchange list the plain ones. Which codes count as pairs (spiritType 1) differs too: for an
// owned item every code but "" and the single ones, for a table item every code that is set and
// not single, in the exchange list every code that is not single ("" and none included).
//
// A missing record (or section) of the table, and a null entry in the stored items, are data
// errors: the builder gives none and the lists pass the entry over, traced once per id.
#include "qz/game/dataCenter/managers/IRenDaoManager.h"

#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class RenDaoManager final : public base::Object, public managers::IRenDaoManager {
public:
    using Item = std::shared_ptr<qz::common::RenDaoItem>;
    using Spirit = managers::Rec<managers::player::SpiritData>;

    // The highest item level.
    static constexpr std::int32_t RENDAO_MAX_LEVEL = 20;

    // The item being levelled, the uids of the feed chosen for it and their grades (parallel), and
    // the level the feed would bring it to (as the level-up page last stored it).
    Item shengji_item;
    std::optional<std::vector<std::string>> shengji_item_arr;
    std::optional<std::vector<std::int32_t>> shengji_apt_arr;
    std::int32_t shengji_curLevelNum = 0;
    // The ninja-way page's last tab: 0 practice, 1 essence, 2 items.
    std::int32_t tabSelect = 0;
    // The page the level-up page returns to: "0503" the ninja way, "02" the team page.
    std::string enterType = "0503";
    // The golden items, which the exchange list shows first.
    std::vector<std::int32_t> jinseRenDaoArr = {26000031, 26000032, 26000033, 26000034};

    void onUpdateSpiritInfo(const Spirit& spirit) override;
    void deleteOpenRenDaoRes(const Spirit& spirit) override;

    Item getRenDaoItemBySpiritData(const Spirit& spirit, std::int32_t poolid, const Atlas& atlas) override;
    Item getRenDaoItemByItemId(std::int32_t itemid, std::int32_t poolid, const Atlas& atlas) override;

    List getOwenRenDaoItems(std::int32_t poolid, const Atlas& atlas) override;
    List getRenDaoItemListData(std::int32_t poolid) override;
    List getRenDaoShengJiListData(std::int32_t poolid) override;
    List getRenDaoItemsByCanDuiHuan(std::int32_t poolid, const Atlas& atlas) override;
    std::int32_t getRenDaototalCount() override;

    // The item chosen for the level-up page, with no feed chosen yet (both feed lists empty).
    void chooseForLevelUp(Item item);

    // -1 when a is the better grade (its number the smaller), 1 when b is, else 0.
    static std::int32_t compare(const qz::common::RenDaoItem& a, const qz::common::RenDaoItem& b);

    std::int32_t pos() const override { return pos_; }
    void setPos(std::int32_t value) override { pos_ = value; }

private:
    // The items of the stored spirits that build, in order (a null entry or an item the table lacks
    // passed over, traced).
    std::vector<Item> ownedItems(const std::vector<Spirit>& spirits, std::int32_t poolid, const Atlas& atlas);
    // Traces a data error once per id (a null entry counts as id 0).
    void dataError(std::int32_t id, const std::string& what);

    std::int32_t pos_ = -1;
    std::set<std::int32_t> traced_;
};

} // namespace qz::ui::data
