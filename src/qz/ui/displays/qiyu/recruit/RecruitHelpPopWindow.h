#pragma once
// The recruit event's rank prize preview: the extra pop-up frame with a close button, the title
// picture "help_title", the record's `info.desc` in the title bar and one RecruitHelpListRender a
// rank group (QiYuDataManager::getRecruitHelpList: the groups and their entries in the numeric
// order of their keys, each group numbered by its position from 1).
//
// Opened by the events manager (QiYuDataManager::onRecruitRankPrizeRes) after it has kept the
// preview, with the text "奖励规则" (kept, not read); the window reads the preview the manager holds
// while it builds, once. Without one it shows no rows. The close button and the back key close it.
//
// Ownership: as RecruitPopWindow.
#include "qz/ui/displays/qiyu/recruit/RecruitPopWindow.h"

#include <memory>

namespace qz::net::data::huodong {
class ContinuousLoginQueryResult;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitHelpPopWindow : public RecruitPopWindow {
public:
    RecruitHelpPopWindow();
    ~RecruitHelpPopWindow() override;

protected:
    void configUI() override;

private:
    void updateView();

    std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult> _data;
};

} // namespace qz::ui::displays::qiyu::recruit
