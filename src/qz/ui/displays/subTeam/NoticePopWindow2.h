#pragma once
// The confirmation that may show an item and how many of it the player owns: a title, a text, the
// Cancel and OK buttons and, for an item id above 100, the item's picture (frame "head_5",
// "icon_item" and its small picture from the pool given) centred under the text with a count badge
// ("bg_point"; 10000 and more read in units of 万: 25999 is "2万"). OK calls `onOk` when given, then
// closes the window when `sureCloseWin` is set; Cancel and the close button only close. Closing
// shows the next delayed pop-up unless the text is the leave-the-game question "是否确定退出？".
//
//   QZPopUpManager::addPopUp(base::make<NoticePopWindow2>("提示", text, ok, false, itemId, pool), true);
//
// `updateNum` redraws the badge with the bag's count; a window that shows no item ignores it.
// Made by name: [title, text, onOk, sureCloseWin, itemId, poolId] (left out: true, 0, -1).
//
// Ownership: its parts are children; the pictures load in the caller's pool.
#include "base/Callback.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::display {
class Scale9Image;
}

namespace qz::ui::displays::subTeam {

class NoticePopWindow2 : public components::QZPopupWindow,
                         public data::MadeWithArguments,
                         public data::NoticePopWindow2Calls {
public:
    using OkAction = base::Callback<void()>;
    static constexpr const char* QUIT_TEXT = "是否确定退出？";

    explicit NoticePopWindow2(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                              bool sureCloseWin = true, std::int32_t itemId = 0, std::int32_t poolId = -1);
    ~NoticePopWindow2() override;

    void construct(const base::Value& args) override;
    void updateNum() override;
    void closeWindow() override;
    void dispose() override;

    // True while there is no Cancel button: before the build and after dispose.
    bool isDisposed() const { return !_btnExit; }
    // The badge's text for a count.
    static std::string countText(std::int32_t count);

    const std::string& titleText() const { return _titleStr; }
    const std::string& descText() const { return _descStr; }
    std::int32_t itemId() const { return _itemid; }
    std::int32_t poolId() const { return _poolid; }
    bool sureCloseWin() const { return _sureCloseWin; }
    const OkAction& okAction() const { return _onOkFun; }
    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::display::Sprite>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<kit::display::Scale9Image>& numBg() const { return _numBg; }
    const std::shared_ptr<engine::text::TextField>& numText() const { return _numtf; }

protected:
    void configUI() override;

private:
    void drawNumbg(std::int32_t count);
    void onTrigger(engine::events::Event* event);
    void dropItem();

    bool _sureCloseWin = true;
    std::int32_t _itemid = 0;
    std::int32_t _poolid = -1;
    std::string _titleStr;
    std::string _descStr;
    OkAction _onOkFun;
    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Sprite> _itemIcon;
    std::shared_ptr<kit::display::Scale9Image> _numBg;
    std::shared_ptr<engine::text::TextField> _numtf;
};

} // namespace qz::ui::displays::subTeam
