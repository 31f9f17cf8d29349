#pragma once
// The member picker: the standard frame over the heroes of the hero bag (TeamRoleAddListRender
// rows, highest level first, then the better grade), with close and OK buttons, in one of three
// modes:
// - experience card (made with the card's item id): OK uses the card on the chosen hero (Item
//   module, 7/5 {itemid, roleid}); the answer opens TeamRoleAddExpResultPopWindow;
// - feast (isKaoRou): OK keeps the hero as the feast manager's `dianCanData` and hands it to the
//   events hub page as "kaorouDianCan";
// - closed-door training (isXiuLian): only heroes over level 39 of grade 1 or 2; OK checks the
//   training limit and the training items held ("Biguan"/"biguan") before it hands the hero to
//   the events hub page as "xiulianSelectRole" ({roleId, delay 1}).
// Either button closes the window, whatever the checks said. Without a stored hero bag the window
// asks for it (8/1) and fills its list if the bag has come 500 ms later; that wait ends with the
// window.
//
// Ownership: holds its list and buttons and a texture pool of its own, released when it closes.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::kuafu {

class TeamRoleAddExpPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // The training items the next training level needs from `level`: "Biguan"/"biguan"'s `cost`
    // at min(level + 1, 9); 1 without the record.
    static std::int32_t trainingNeed(std::int32_t level);

    TeamRoleAddExpPopWindow(std::int32_t expCardId = 0, bool isKaoRou = false, bool isXiuLian = false);
    ~TeamRoleAddExpPopWindow() override;

    // Made by name: [expCardId, isKaoRou, isXiuLian].
    void construct(const base::Value& args) override;

    // Fills the list from the stored hero bag, when the list and the bag are there.
    void resetData();
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& quitButton() const { return _quitBtn; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _okBtn; }
    const std::shared_ptr<engine::text::TextField>& hint() const { return hint_; }
    std::int32_t expCardId() const { return _expCardId; }
    bool isKaoRou() const { return _iskaorou; }
    bool isXiuLian() const { return _isXiuLian; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void confirm(const base::Value& row);
    void faceLoadComplete();
    void fill();
    void cancelWait();
    void releasePool();

    std::int32_t _poolid = 0;
    std::int32_t _expCardId = 0;
    bool _iskaorou = false;
    bool _isXiuLian = false;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<engine::text::TextField> hint_;
    std::uint32_t wait_ = 0; // the 500 ms wait for the hero bag
};

} // namespace qz::ui::displays::kuafu
