#pragma once
// The dungeon chapter page "9902": the banner with the dungeon's description, a row for every
// mission won and the next one, and the return row, in a vertical scroller of FBSubListCell rows
// under an empty strip. The rows are the dungeon manager's (getFBSubListData) for the dungeon
// `fbId()` names, from the chapter it stores; the page never reads the record it is handed.
//
//   FBDataManager::receiveSubFBResult -> fbId := the chapter's id, swap to "9902", setData("", chapter)
//   mission update -> "FBSubData" -> setData -> the rows rebuilt in place, the scroll position kept
//
// Coming back from the page cache (after a fight, whose mission update reached no page) the rows
// are rebuilt from the stored chapter. A touch that ends on the return row asks for the dungeon
// list (99/1), which leads back to "9901".
//
// Ownership: holds the strip, the scroller and its rows, and a texture pool while it is on the
// board (the page cache's taking releases it, a return opens a new one; dispose releases the last).
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::events {
class Event;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::idea::fb {

class FBSubListCell;

class FBSubPage : public ui::displays::UIWindow {
public:
    static constexpr std::string_view ATLAS = "ui_war";

    // The dungeon whose chapter the page shows: the `id` of the last chapter the dungeon manager
    // received; 0 before the first.
    static std::int32_t fbId();
    static void setFbId(std::int32_t id);
    // The scroller's height, and the rows' heights (each plus the gap) summed by the build. NaN
    // until set.
    static double ListHeight;
    static double ListMaxHeight;

    FBSubPage();
    ~FBSubPage() override;

    // Any key and value: the rows are rebuilt from the stored chapter.
    void setData(std::string_view key, const base::Value& value) override;
    void initPage();
    void updateAllCell();
    // A row's "touch": one that ends on the return row asks for the dungeon list.
    void touchEventHandle(engine::events::Event* event);
    void imgListFlatten();

    void addToCache() override;
    void reAddToStage() override;
    void dispose() override;

    const std::vector<std::shared_ptr<FBSubListCell>>& cells() const { return _cells; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroller() const { return scroll; }
    const std::shared_ptr<ui::components::QzList>& strip() const { return _list; }
    std::int32_t poolId() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void openPool();
    void releasePool();
    // The cell of row i: the one held, or a new one appended to the rows and the scroller.
    FBSubListCell& cellAt(std::size_t i);

    std::int32_t _poolid = 0;
    std::shared_ptr<ui::components::QzList> _list;
    std::shared_ptr<kit::controls::ScrollContainer> scroll;
    std::vector<std::shared_ptr<FBSubListCell>> _cells;
    bool _built = false;
};

} // namespace qz::idea::fb
