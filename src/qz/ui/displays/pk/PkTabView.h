#pragma once
// What the arena page ("05", PkPage) asks of the view of each of its tabs: the ranking
// (PkListView), the prizes (PkPrizeListView), the cross-server arena (KuaFuPkView) and its reports
// (ZhanBaoView). The page hands each view the data key of its tab through setData (the control's
// own), the remaining challenges after a challenge purchase to the views that show them
// (updateChallenge), and stops the prizes' countdown when it goes into the page cache (stopTimer).
// A view that shows no challenges or runs no countdown ignores those calls.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/components/QZKitControl.h"

namespace qz::ui::displays::pk {

class PkTabView : public components::QZKitControl {
public:
    using Challenge = game::dataCenter::managers::Rec<game::dataCenter::managers::arena::ArenaChallenge>;

    // The remaining challenges (ArenaChallenge::remainCount); null changes nothing.
    virtual void updateChallenge(const Challenge& challenge) { (void)challenge; }
    // Stops any countdown the view runs.
    virtual void stopTimer() {}
};

} // namespace qz::ui::displays::pk
