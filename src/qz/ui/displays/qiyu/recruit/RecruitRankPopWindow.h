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
// Ownership: holds a texture pool from construction to dispose, whose index each row record carries.
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ConsumeRankList;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::recruit {

class RecruitRankPopWindow : public components::QZPopupExtraWindow,
                             public common::IReturnable,
                             public data::MadeWithArguments {
public:
    RecruitRankPopWindow();
    ~RecruitRankPopWindow() override;

    // Made by name: an optional text, kept and not read.
    void construct(const base::Value& args) override;

    void dispose() override;
    void closeWindow() override;
    void returnToLastPnl() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& myRankField() const { return myrank; }
    const std::shared_ptr<engine::text::TextField>& myScoreField() const { return myscore; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }

protected:
    void initialize() override;
    void initUI() override;
    void configUI() override;
    void onCloseHandler(engine::events::Event* event) override;

private:
    void faceLoadComplete() {}
    void updateView();
    void placeList();
    void releasePool();

    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<engine::display::Image> _myrank;
    std::shared_ptr<engine::display::Image> _myscore;
    std::int32_t _poolid = -1;
    bool poolHeld_ = false;
    bool queued_ = false;
    std::shared_ptr<engine::text::TextField> myrank;
    std::shared_ptr<engine::text::TextField> myscore;
    std::shared_ptr<engine::textures::TextureAtlas> _recruitAtlas;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::huodong::ConsumeRankList> _data;
    std::string _type;
    std::shared_ptr<components::QZButton> _okBtn;
};

} // namespace qz::ui::displays::qiyu::recruit
