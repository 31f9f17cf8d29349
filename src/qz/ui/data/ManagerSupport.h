#pragma once
// What every data manager does the same way: read a record from the data centre's keyed store,
// store one back (no screen told) or deliver it (the shown screens bound to the key get it), reach
// the game client's network client for a request, and show a one-time feature tip.
//
//   if (const auto bag = ManagerSupport::stored<ItemBagData>("BagData")) ...
//   if (const auto client = ManagerSupport::client("requestOpenBag")) client->modItem()->requestOpenBag();
//
// A manager runs only once the game handle has its data centre; before that, reads give null and
// writes are traced and dropped. A request while there is no network client is traced and not sent.
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace kit::data {
class ListCollection;
}
namespace qz::net::client {
class QzClient;
}
namespace qz::game::dataCenter {
class DataCenter;
}

namespace qz::ui::data {

class ManagerSupport {
public:
    ManagerSupport() = delete;

    // The game handle's data centre; null before it is made.
    static game::dataCenter::DataCenter* dataCenter();

    // What the store holds under `key` (undefined when nothing).
    static base::Value storedValue(std::string_view key);
    // The record of class T stored under `key`; null when nothing, or something else, is stored.
    template <class T>
    static std::shared_ptr<T> stored(std::string_view key)
    {
        return storedValue(key).asObject<T>();
    }
    // Stores `value` under `key`; no screen is told.
    static void save(std::string_view key, base::Value value);
    // Delivers `value` under `key` at once (GameHandle::sendDataToUI with delay 0).
    static void deliver(std::string_view key, base::Value value);

    // The property `name` of a plain object or of a reply record (its field); undefined when none.
    static base::Value property(const base::Value& record, std::string_view name);
    // `value` with every reply record in it turned into its plain object (as JSON shows it).
    static base::Value plain(const base::Value& value);
    // A new object holding the record's own properties, so that what is added to it stays off the
    // record (a table's cached record, say).
    static base::Value copyOf(const base::Value& record);

    // The texture of that name in the shared icon atlas (GameUIAtlases::atlas_icon), as a row's
    // picture; null while the atlas is not loaded or holds no such texture.
    static base::Value iconTexture(std::string_view name);

    // The entry of a record keyed by the whole number `n` ("0", "1", ...); undefined when `n` is
    // not a whole number or the record has no such key.
    static base::Value numberedEntry(const base::Value& record, double n);
    // The rows of a section keyed "0", "1", ...: its values in key order up to the first missing key,
    // at most `cap` of them; an empty array for null or undefined.
    static base::Value numbered(const base::Value& section, std::size_t cap = SIZE_MAX);
    // Whether a list kept as received holds the number `n` (each element taken as a number).
    static bool holdsNumber(const std::vector<base::Value>& list, double n);
    // The values of a record keyed by number, each object given `index` = its key (written into
    // it), sorted by `index` as numbers; `skip` names a key left out. An empty array for null or
    // undefined.
    static base::Value indexed(const base::Value& record, std::string_view skip = {});

    // The part of a campaign or dungeon mission row that the table's mission record `entry` gives:
    // {state 2, adviceLevel, challenge, missionName, missionDesc, mobid, tili, bossLevel (limited
    // to 0..2), bg "list_" + (bossLevel + 1), title (the missionName), atlas, id = `index`,
    // chapter, poolid}. The caller adds the server's side (star, challengeTimes, refreshCount).
    static base::Value missionRow(const base::Value& entry, std::int32_t index, std::int32_t chapter,
                                  const base::Value& atlas, std::int32_t poolid);

    // A fight asked for without stamina: the stamina purchase record (DataCenter::tili) emptied and
    // the stamina pop-up TiLiAddPopWindow made and opened modal. The pop-up, or null when none was
    // made, for the caller to hold.
    static std::shared_ptr<engine::display::DisplayObject> openStaminaPopUp();

    // A list collection over `rows`, an array of row records.
    static std::shared_ptr<kit::data::ListCollection> collection(base::Value rows);

    // Switches the interface root to the page of `code` (GameUI.swapPage); nothing before there is
    // an interface root.
    static void swapPage(std::string_view code);

    // The prize window of the server's prize entries {type, id, count} (the values of a list or a
    // record, in order), each an ItemData of item id -2 for "yinBi", -1 for "yuanBao", else its
    // `id`, and of quantity `count`: the busy indicator for 10 s, then LiBaoInfoWindow (source
    // "bag"), modal.
    static void openPrizeWindow(const base::Value& prizes);
    // The information pop-up of an item found, by its kind (ItemType's name), made and not opened:
    // SkillInfoPanel of the skill at level `amount`, EquipInfoPanel of the piece at strength
    // `amount`, both titled "意外收获", or, for "FuZhu", "TeShu" and "LiBao", ItemInfoWindow of
    // `amount` items titled `itemTitle`. Null for any other kind.
    static std::shared_ptr<engine::display::DisplayObject> foundItemWindow(std::string_view kind, std::int32_t itemid,
                                                                           std::int32_t amount,
                                                                           const std::string& itemTitle);

    // The network client for a request named `request`; null, traced, while there is none.
    static net::client::QzClient* client(std::string_view request);

    // The one-time feature tip `tipClass` (made by name): only while Constants::ShowNewFunctionTip
    // is on and the per-player flag `flag` is unset (never written; with `emptyIsUnset` also "",
    // what the flags answer before they are loaded). The flag becomes "true" and is saved to the
    // server, the tip is queued (at the front with `first`), and one pop-up is shown from the queue
    // unless the fight page "07" is current or `hold` is set. True when the tip was queued.
    static bool oneTimeTip(std::string_view flag, std::string_view tipClass, bool first, bool emptyIsUnset,
                           bool hold = false);
};

} // namespace qz::ui::data
