#pragma once
// The campaign page's placeholder, taking the campaign data manager's calls (WarPageCalls in
// qz/ui/data/ScreenCalls.h), each written in the ordered log.
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class WarPagePlaceholder : public PagePlaceholderControl, public data::WarPageCalls {
public:
    void updateAllCell() override { data::recordScreenCall(screenName(), "updateAllCell"); }
    void updateEated(const std::shared_ptr<net::data::player::QuestChapterEat>& eat) override
    {
        data::recordScreenCall(screenName(), "updateEated", eat);
    }
    void refreshQuest(const std::shared_ptr<net::data::player::QuestRefreshRes>& res) override
    {
        data::recordScreenCall(screenName(), "refreshQuest", res);
    }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
