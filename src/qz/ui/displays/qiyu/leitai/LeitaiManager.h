#pragma once
// The arena ring's data manager (DataCenter::leitaiData): keeps the ring's three list replies of
// module 40 (the shop, the fight reports, the top ranking) and opens the pop-up that shows each.
// It sends nothing and holds no timer: the ring's cell asks, and ModLeiTai hands the replies here.
//
// - A shop reply refreshes the shop window while it is open (refesh), else opens a new one. The
//   window counts only while it is open (a KeptPopUp), so a reply after a close that nobody
//   reported opens a window instead of refreshing a closed one.
// - Every fight-report and every top-ranking reply opens a new window, over any open before.
//
// The windows read their rows and lines back through the list and info operations while they
// build. A row is a plain object with the record's fields (see the operations); the atlas
// arguments are taken and never read. A reply without its list gives an empty collection, and a
// missing reply an empty info line.
//
// Ownership: holds the three latest replies; the windows only weakly.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/ILeitaiManager.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindowCalls.h"

#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::displays::qiyu::leitai {

namespace managers = game::dataCenter::managers;

class LeitaiManager final : public base::Object, public managers::ILeitaiManager {
public:
    void onShop(const managers::Rec<managers::arena::leitaiShopData>& shop) override;
    void onPaiHang(const managers::Rec<managers::arena::ReportList>& list) override;
    void onTopPaiHang(const managers::Rec<managers::worldboss::RankList>& list) override;

    // Rows {itemId, state, rank, costNum, num, costId, id, extra}, one a ware.
    std::shared_ptr<kit::data::ListCollection> getShopListData(const base::Value& atlas,
                                                               const base::Value& numAtlas) const;
    // Rows {faces, hero, rank, level, name, pid, sid, win, lose}, one a ranked player.
    std::shared_ptr<kit::data::ListCollection> getTopPaiHangListData(const base::Value& atlas,
                                                                     const base::Value& numAtlas) const;
    // Rows {challenger, defender, rank1, rank2, reportId}, one a fight report.
    std::shared_ptr<kit::data::ListCollection> getPaiHangListData(const base::Value& atlas,
                                                                  const base::Value& numAtlas) const;

    // The server's line over each window's list.
    std::string getShopInfo() const;
    std::string getTopPaiHangInfo() const;
    std::string getPaiHangInfo() const;

    // The latest shop reply (its rank and score); null before one.
    const managers::Rec<managers::arena::leitaiShopData>& ShopData() const { return _shopData; }
    const managers::Rec<managers::arena::ReportList>& paiHangData() const { return _paiHangData; }
    const managers::Rec<managers::worldboss::RankList>& topPaiHangData() const { return _ToppaiHangData; }

    // The shop window while it is open; null otherwise.
    std::shared_ptr<engine::display::DisplayObject> shopWin() const { return shopWin_.open(); }
    // The fight-report window opened last, while it is open; null otherwise.
    std::shared_ptr<engine::display::DisplayObject> paihangWin() const { return paihangWin_.open(); }

private:
    managers::Rec<managers::arena::leitaiShopData> _shopData;
    managers::Rec<managers::arena::ReportList> _paiHangData;
    managers::Rec<managers::worldboss::RankList> _ToppaiHangData;
    data::KeptPopUp<engine::display::DisplayObject> paihangWin_;
    data::KeptPopUp<LeitaiShopWindowCalls> shopWin_;
};

} // namespace qz::ui::displays::qiyu::leitai
