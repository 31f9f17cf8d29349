#pragma once
// The finger-guessing event's data manager (DataCenter::caiQuanData). The server offers three
// pairs, each staking some of one of the player's items (money, an equipment piece, a skill or a
// bag item) for a prize; the player picks a pair and a hand, and the server answers with its own.
// The offer is delivered under "caiQuan" (one second late when it comes within two seconds of a
// play, so the result is seen first), an accepted play's answer under "caiQuanResult", after the
// bag that held the stake is asked for again. The event's cell, pair rows and hand-choice pop-up
// read and write the fields and call the item look-ups below.
#include "qz/game/dataCenter/managers/ICaiQuanDataManager.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"

#include "base/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class CaiQuanDataManager final : public base::Object, public managers::ICaiQuanDataManager {
public:
    using Offer = managers::Rec<managers::huodong::CaiQuanQueryResult>;
    using Pair = managers::Rec<net::data::huodong::CaiQuanPairData>;

    // The player's hand in the last play: 0 scissors, 1 rock, 2 paper (the hand-choice pop-up's).
    std::int32_t lastCaiQuan = 0;
    // The server's hand of the last accepted play.
    std::int32_t lastResult = 0;
    // The pair chosen for the play, 0 to 2 (the pair row's).
    std::int32_t caiQuanItemIndex = 0;

    // The same record again changes nothing. A new one closes the hand choice and is delivered.
    void onUpdateQueryResult(const Offer& list) override;
    // An accepted play: the stake's bag asked for again (money has none), then the answer.
    void onCaiQuanResult(const managers::Rec<managers::huodong::CaiQuanDoResult>& result) override;

    // The current offer; null before the first.
    const Offer& caiQuanItemPairs() const { return itemsData_; }
    // The chosen pair of the current offer, and of the offer as it was at the last play; null
    // without an offer, or for a pair index outside 0 to 2.
    Pair getCurrentCaiQuanData() const;
    Pair getCachedCaiQuanData() const;
    // Right before a play: its time and the offer it is made on.
    void cacheCaiQuanData();

    // The stakes' item look-ups: 1 is silver, 5 gold, any other id an item of its kind.
    static bool isItemMoney(std::int32_t id);
    static std::string getItemName(std::int32_t id);
    // "" for money; null when the player has no such item, or for a kind the event does not stake.
    static std::optional<std::string> getItemUid(std::int32_t id);
    // Whether the player has `count` of it; a skill needs only to be owned.
    static bool hasItemWithLevel1(std::int32_t id, std::int32_t count);

private:
    Offer itemsData_;
    Offer itemsDataCache_;
    std::int32_t lastCaiQuanTimer_ = 0;
};

} // namespace qz::ui::data
