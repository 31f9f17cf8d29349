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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ContinuousLoginQueryResult;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::recruit {

class RecruitHelpPopWindow : public components::QZPopupExtraWindow,
                             public common::IReturnable,
                             public data::MadeWithArguments {
public:
    RecruitHelpPopWindow();
    ~RecruitHelpPopWindow() override;

    // Made by name: an optional text, kept and not read.
    void construct(const base::Value& args) override;

    void dispose() override;
    void closeWindow() override;
    void returnToLastPnl() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }

protected:
    void initialize() override;
    void initUI() override;
    void configUI() override;

private:
    void faceLoadComplete() {}
    void updateView();
    void placeList();
    void releasePool();

    std::shared_ptr<engine::display::Image> _title;
    std::int32_t _poolid = -1;
    bool poolHeld_ = false;
    bool queued_ = false;
    std::shared_ptr<engine::textures::TextureAtlas> _recruitAtlas;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult> _data;
    std::string _type;
};

} // namespace qz::ui::displays::qiyu::recruit
