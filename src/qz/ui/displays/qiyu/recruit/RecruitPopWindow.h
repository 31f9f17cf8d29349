#pragma once
// What the recruit event's two list windows (the ranking and the prize preview) share: the extra
// pop-up frame with a close button, StageHeight - 100 u high; a texture pool held from
// construction to dispose, whose index each row record carries; a place on the back-key queue from
// the build to dispose (the back key closes the window like its close button); the optional text
// of the opener, kept and not read; and the build of the title picture and of the list of rows
// under the title bar, whose height is the hub's page height (QiYuDataManager::pageHeight) less
// the list's top plus an extra, at most what leaves a reserve at the window's foot (also when no
// hub set it).
#include "qz/ui/common/IReturnable.h"
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu::recruit {

class RecruitPopWindow : public components::QZPopupExtraWindow,
                         public common::IReturnable,
                         public data::MadeWithArguments {
public:
    // The list's extra below the hub's height and the reserve it leaves at the window's foot, in
    // design units.
    RecruitPopWindow(double listExtra, double footReserve);
    ~RecruitPopWindow() override;

    void construct(const base::Value& args) override;
    void dispose() override;
    void closeWindow() override;
    void returnToLastPnl() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }

protected:
    void initUI() override;
    // The title picture `title` of the window's atlas and the list of `rows`, both added.
    void buildTitleAndList(std::string_view title, components::QzList::RendererClass rows);
    // The list's top and height by the rule above.
    void placeList();

    std::shared_ptr<engine::display::Image> _title;
    std::int32_t _poolid = -1;
    std::shared_ptr<engine::textures::TextureAtlas> _recruitAtlas;
    std::shared_ptr<components::QzList> _list;
    std::string _type;

private:
    void faceLoadComplete() {}
    void releasePool();

    double listExtra_;
    double footReserve_;
    bool poolHeld_ = false;
    bool queued_ = false;
};

} // namespace qz::ui::displays::qiyu::recruit
