#pragma once
// The recruit event's score ranking: the extra pop-up frame with a close button, the title picture
// "rank_title", the record's `desc` in the title bar, one RecruitRankListRender a ranked player and,
// under the list, the player's own place and score (the amount over 30) and the OK button.
//
// Opened by the events manager (QiYuDataManager::onRecruitRankListRes) after it has kept the
// ranking, with the text "积分排行" (kept, not read); the window reads the ranking the manager
// holds while it builds, once. Without one it shows no rows, place 0 and score 0. OK, the close
// button and the back key close it.
//
// Ownership: as RecruitPopWindow.
#include "qz/ui/displays/qiyu/recruit/RecruitPopWindow.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::huodong {
class ConsumeRankList;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitRankPopWindow : public RecruitPopWindow {
public:
    RecruitRankPopWindow();
    ~RecruitRankPopWindow() override;

    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& myRankField() const { return myrank; }
    const std::shared_ptr<engine::text::TextField>& myScoreField() const { return myscore; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }

protected:
    void configUI() override;
    void onCloseHandler(engine::events::Event* event) override;

private:
    void updateView();

    std::shared_ptr<engine::display::Image> _myrank;
    std::shared_ptr<engine::display::Image> _myscore;
    std::shared_ptr<engine::text::TextField> myrank;
    std::shared_ptr<engine::text::TextField> myscore;
    std::shared_ptr<net::data::huodong::ConsumeRankList> _data;
    std::shared_ptr<components::QZButton> _okBtn;
};

} // namespace qz::ui::displays::qiyu::recruit
