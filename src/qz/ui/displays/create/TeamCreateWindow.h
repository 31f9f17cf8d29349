#pragma once
// The team naming window, a modal pop-up the player creation manager opens by name with
// [isRename]. Create mode (after the leader selection, over the home page): a title image, the name
// with a random-name button, an optional invitation code; a random name is asked for as the window
// opens; confirming hands name and code to the manager, which creates the player. Rename mode (the
// rename card): the title "队伍更名", the current team name, a close button; confirming sends the
// player module's rename. The window stays open until the server accepts the name.
//
// A name is at most 16 bytes in GB2312 (8 Chinese characters or 16 letters), refused with
// "队伍名最长为八个汉字"; an empty one is not sent. On an iOS device whose screen scale is within
// 0.2 of 2 the layout is the double-scale one (no row labels, a shorter prompt, the buttons lower).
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
namespace kit::controls {
class TextInput;
}

namespace qz::ui::displays::create {

class TeamCreateWindow : public components::QZPopupWindow,
                         public data::TeamCreateWindowCalls,
                         public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS_CREATE = "ui_create";
    static constexpr const char* TOO_LONG = "队伍名最长为八个汉字";

    explicit TeamCreateWindow(bool isRename = false);
    ~TeamCreateWindow() override;

    // Made by name: [isRename].
    void construct(const base::Value& args) override;

    virtual void randHandler(engine::events::Event* event);
    void onRandName(const std::string& name) override;
    virtual void createHandler(engine::events::Event* event);
    // True when the name's GB2312 form has at most maxChar bytes; else the notice, false.
    virtual bool validateName(const std::string& name);

    // Whether the layout is the double-scale one.
    static bool doubleScale();

    std::int32_t maxChar = 16;
    bool isRename() const { return _isRename; }
    const std::shared_ptr<kit::controls::TextInput>& input() const { return _input; }
    const std::shared_ptr<kit::controls::TextInput>& codeInput() const { return _codeinput; }
    const std::shared_ptr<components::QZButton>& randBtn() const { return _randBtn; }
    const std::shared_ptr<components::QZButton>& createBtn() const { return _createBtn; }
    const std::shared_ptr<engine::text::TextField>& prompt() const { return prompt_; }
    const std::shared_ptr<engine::text::TextField>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<engine::text::TextField>& codeLabel() const { return codeLabel_; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::shared_ptr<kit::controls::TextInput> makeInput(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    std::shared_ptr<engine::text::TextField> makeText(double widthPt, const std::string& text, std::int32_t size);

    std::shared_ptr<components::QZButton> _randBtn;
    std::shared_ptr<components::QZButton> _createBtn;
    std::shared_ptr<kit::controls::TextInput> _input;
    std::shared_ptr<kit::controls::TextInput> _codeinput;
    std::shared_ptr<engine::text::TextField> prompt_;
    std::shared_ptr<engine::text::TextField> nameLabel_;
    std::shared_ptr<engine::text::TextField> codeLabel_;
    bool _isRename = false;
};

} // namespace qz::ui::displays::create
