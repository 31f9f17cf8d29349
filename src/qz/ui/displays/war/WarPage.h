#pragma once
// The campaign page "03" (kept in the page cache): the chapter strip at the top (a QzList of
// WarSelectRender tabs) over the stage list of the chosen chapter (WarListCell cells in a vertical
// ScrollContainer). It builds from "ChapterData" (a QuestData) and the campaign data manager's
// list builders, keeps the chosen chapter and stage in the manager (`selectChapter`,
// `selectMission`, `selectExtendMission`) so that leaving and coming back, or a fight, finds them
// again, and points the new-player guide at the first or second stage.
//
// A tap on a cell (less than 10 pixels sideways, the list not scrolled, not on a button) selects
// or collapses a stage, opens the chapter's story, or goes on to the next chapter. The manager's
// calls (WarPageCalls) refresh the cells after a quick battle, a cool-down removal, a claimed reward
// or a reset of a stage's attempts.
//
// Publishes its atlas "ui_war" in ScreenAtlases for the strip's tabs while it exists.
//
// Ownership: holds the background, the strip, the list and its cells, and its texture pool while
// it is shown (one at a time: the cache's taking releases it, a return opens a new one).
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Point.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::events {
class Event;
}
namespace kit::controls {
class ScrollContainer;
}
namespace kit::display {
class Scale9Image;
}
namespace qz::net::data::player {
class QuestData;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::war {

class WarListCell;

class WarPage : public UIWindow, public data::WarPageCalls {
public:
    // The stage list's viewport height, and the height of the built list's content (each cell's
    // height plus 10); the cells read both to keep an expanded cell in view. NaN until set.
    static double ListHeight;
    static double ListMaxHeight;

    WarPage();
    ~WarPage() override;

    void dispose() override;
    // The page cache takes the page: its texture pool goes (a return opens a new one).
    void addToCache() override;
    void reAddToStage() override;
    // "ChapterData" only, once the atlas is loaded: the strip for the recent chapter and the
    // chapter selected (a new selection builds its stages). Other keys, and values that are no
    // campaign record, change nothing shown.
    void setData(std::string_view key, const base::Value& data) override;

    void refreshQuest(const std::shared_ptr<net::data::player::QuestRefreshRes>& res) override;
    void updateEated(const std::shared_ptr<net::data::player::QuestChapterEat>& eat) override;
    void chapterSelectHandle(engine::events::Event* event);
    void imgListFlatten();
    void touchEventHandle(engine::events::Event* event);
    void owner_scrollHandler(engine::events::Event* event);
    void updateAllCell() override;

    const std::shared_ptr<components::QzList>& chapterList() const { return _list; }
    const std::shared_ptr<kit::controls::ScrollContainer>& stageList() const { return scroll; }
    const std::vector<std::shared_ptr<WarListCell>>& cells() const { return _cells; }
    const std::shared_ptr<WarListCell>& selectCell() const { return _selectCell; }
    std::int32_t poolId() const { return _poolid; }
    std::int32_t oldSelectIndex() const { return _oldSelectIndex; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void openPool();
    void selectChapterIndex(std::int32_t index);
    void handleTap(WarListCell& cell);

    std::int32_t _poolid = 0;
    std::int32_t _oldSelectIndex = -1;
    std::int32_t touchPointID = -1;
    bool hasScrolled = false;
    std::shared_ptr<kit::display::Scale9Image> _listBg;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<kit::controls::ScrollContainer> scroll;
    std::vector<std::shared_ptr<WarListCell>> _cells;
    std::shared_ptr<WarListCell> _selectCell;
    std::shared_ptr<net::data::player::QuestData> _data;
    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::displays::war
