#pragma once
// The game's one notice and confirmation pop-up, 330 design units high: a title, a paragraph and,
// by type, its buttons. Opened modal through GameHandle::addPopNoticeWindow; made by name with
// [title, text, onOk, type].
//
// | type | close button | cancel ("text_cancel")   | confirm ("text_ok")      | text                | closes itself |
// |------|--------------|--------------------------|--------------------------|---------------------|---------------|
// | 0    | yes          | mirrored on the right    | design (65, 170)         | top-aligned         | after a button |
// | 1    | no           | none                     | centred, design y 170    | top-aligned         | without onOk  |
// | 2    | no           | none                     | none                     | centred vertically  | no            |
//
// Any other type acts as type 1. The confirm acts when a touch on it begins, once per touch (the
// action of a type-1 notice runs again at each later touch while it stays open); the cancel acts
// on "triggered". The confirm runs `onOk`, then a type-0 notice closes. A type-1 notice is closed
// by its action or its opener (QZPopUpManager::removePopUpByClassName), and by its confirm when it
// has no action (nothing else could close it); a type-2 notice, which shows no button, by its
// opener.
//
// Ownership: the buttons and the text are children, released by dispose, which also drops the
// action.
#include "base/Callback.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::pop {

class NoticePopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using OkAction = base::Callback<void()>;

    explicit NoticePopWindow(const std::string& title = "", const std::string& text = "", OkAction onOk = {},
                             std::int32_t type = 0);

    // Made by name: [title, text, onOk, type] (a missing type is 0).
    void construct(const base::Value& args) override;

    // True while the notice holds no cancel button: after dispose, and always for types 1 and 2.
    bool isDisposed() const { return !_btnExit; }
    std::int32_t type() const { return _type; }

    const std::shared_ptr<components::QZButton>& exitButton() const { return _btnExit; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }

    void dispose() override;

protected:
    void configUI() override;

private:
    void setUp(const std::string& title, const std::string& text, OkAction onOk, std::int32_t type);
    void onTrigger(engine::events::Event* event);
    void onOkTouch(engine::events::Event* event);

    std::string _titleStr;
    std::string _descStr;
    OkAction _onOkFun;
    std::shared_ptr<components::QZButton> _btnExit;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<engine::text::TextField> _desc;
    std::int32_t _type = 0;
};

} // namespace qz::ui::displays::pop
