#pragma once
// The dungeon page "9901": six dungeon buttons, two to a row in three rows, over the page frame,
// and the help button. Dungeon 1 can always be pressed; any other once the one before it is
// cleared (`a` of the list's previous entry). A press opens the entry window (EnterFBWindow) for
// the dungeon the slot's entry names; the page itself sends nothing.
//
//   FBDataManager::receiveFBResult -> swap to "9901" -> page.setData("", list)
//
// The list comes under any key (the dungeon manager hands it with the empty one); one that comes
// before the atlas draws nothing, and the build draws the manager's stored list. The slots take
// the first six entries of `fbs`; a slot without an entry is disabled and unnamed. The labels are
// the names of the table "FB" records 1 to 6, set once, when the buttons are made; a later list
// changes only which are enabled.
//
// Ownership: holds its frame and buttons, and a texture pool while it is on the board (the page
// cache's taking releases it, a return opens a new one; dispose releases the last).
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::idea::fb {

class FBPage : public ui::components::QZKitControl {
public:
    static constexpr std::string_view ATLAS = "ui3_fb";
    static constexpr std::int32_t SLOTS = 6;
    static constexpr const char* HELP_TEXT = "1.每天可免费刷一次。\n"
                                             "2.每次挑战都有超高机率掉落材料。\n"
                                             "3.每天最高可重置10次。\n"
                                             "4.只有挑战成功才可开启下一关。\n"
                                             "5.挑战成功将不会获得船经验和船员经验。";

    FBPage();
    ~FBPage() override;

    // Any key: the value is read as a dungeon list (an FBData; anything else enables dungeon 1 only).
    void setData(std::string_view key, const base::Value& value) override;
    void onTriggered(engine::events::Event* event);
    void imgLoaded() {}
    // The frame's height; 0 without a frame.
    double height() const override;

    void addToCache() override;
    void reAddToStage() override;
    void dispose() override;

    const std::vector<std::shared_ptr<ui::components::QZButton>>& buttons() const { return _fbBtns; }
    const std::shared_ptr<ui::components::QZButton>& helpButton() const { return _helpBtn; }
    const std::shared_ptr<engine::display::Image>& frame() const { return _mainFrame; }
    std::int32_t poolId() const { return _poolid; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void openPool();
    void releasePool();

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _mainFrame;
    std::shared_ptr<ui::components::QZButton> _helpBtn;
    std::vector<std::shared_ptr<ui::components::QZButton>> _fbBtns;
};

} // namespace qz::idea::fb
