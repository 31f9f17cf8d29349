#pragma once
// Another player's member on the awakening view of the show-team pop-up: the own awakening page's
// view (TrainPage) without its practice, open and training buttons and the points owned, and with
// nothing sent. One page per member, made by name by ShowTeamPopWindow:
//
//   page->setData("", member);   // a TeamMember; null or {value} is the empty marker
//   page->setSelected(true);     // the page of the member shown: the flash shown, the member bound again
//
// It shows the body and name, the ten totals, the progress of the current gate and the cost and gain
// of its next node, and one floor cell per opened gate whose tap tells that gate's talent. Every
// data set stores the member's practice in the data centre's one BaMenManager, so the page given data
// last decides what the other awakening views read. The back button steps the open pop-up's view
// (TeamDataManager::switchOtherTeamView), or the team page's when no pop-up is open.
//
// Ownership: as TrainPage; the texture pool of the body is its own, released in dispose.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/team/TrainPage.h"

namespace qz::ui::displays::team {

class OtherTrainPage final : public TrainPage, public data::OtherTrainPageCalls {
public:
    OtherTrainPage() : TrainPage(Variant::Other) {}

    void setSelected(bool selected) override { TrainPage::setSelected(selected); }
};

} // namespace qz::ui::displays::team
