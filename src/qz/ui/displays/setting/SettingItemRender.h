#pragma once
// One row of the system page's settings list, a layered element: the background "item_bg" of the
// page's atlas "ui_setting" across the stage (less 20 design units), the label at design x 80 and,
// for the two sound rows, a switch at design (433, 15) showing one of its two buttons: "btn_open_*"
// while the sound is on, "btn_close_*" while it is off. A switch button flips the buttons and the
// stored setting (QZGameSetting: the music's "bgmMute", which stops or starts the music at once,
// and the click sound's "btnSoundOpen").
//
// Tap: a touch that began on the background and ends on it less than 10 stage pixels sideways of
// where it began, and never went more than 10 sideways meanwhile, calls `touchFun(type)`; vertical
// moves never cancel it.
//
// The rows' types, labels, kinds and actions are one table (items()); GetTypes() lists the rows
// the page shows, from the feature switches, the channel flag and the channel's adapter.
//
// Ownership: its pictures, label and buttons belong to the container's layers once it is added.
#include "base/Callback.h"
#include "base/Point.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::setting {

// What a tap on a row does (SettingPage::onTouchItem).
enum class SettingAction {
    None,           // a switch row: its buttons act
    Notice,         // the announcement board
    Help,           // the help view
    Feedback,       // the feedback web page
    InvitationCode, // the invitation code window
    GiftCode,       // the gift code window
    UserCenter,     // the channel's user centre
    SwitchAccount,  // the logout
    Forum,          // the channel's forum
    ChangePassword, // the password change form "0001"
};

struct SettingItem {
    std::string_view type;
    std::string_view label;
    bool isSwitch;
    SettingAction action;
};

class SettingItemRender : public ui::common::layerScrollController::LayerElementBase {
public:
    using TouchFunction = base::Callback<void(const std::string&)>;

    static constexpr const char* TYPE_BGM = "typeBgm";
    static constexpr const char* TYPE_SOUND = "typeSound";
    static constexpr const char* TYPE_SYSTEM_NOTICE = "systemNotice";
    static constexpr const char* TYPE_HELP = "typeHelp";
    static constexpr const char* TYPE_FEEDBACK = "Feedback";
    static constexpr const char* TYPE_INVPRIZE_KEY = "invprizeKey";
    static constexpr const char* TYPE_CD_KEY = "cdKey";
    static constexpr const char* TYPE_USER_CENTER = "userCenter";
    static constexpr const char* TYPE_SWITCH_ACCOUNT = "SwitchAccount";
    static constexpr const char* TYPE_BBS = "typeBBS";
    static constexpr const char* TYPE_CHANGE_PASSWORD = "changePassword";

    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";

    // The App Store build's channel flag, which hides the gift code row unless its switch is on and
    // offers the password change.
    static constexpr std::int32_t APP_STORE_FLAG = 1003;

    SettingItemRender(std::string type, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~SettingItemRender() override;

    // The eleven types in the order GetTypes() lists them.
    static std::span<const SettingItem> items();
    // The table's row of a type, or null.
    static const SettingItem* itemOf(std::string_view type);
    // The rows shown now, in order.
    static std::vector<std::string> GetTypes();

    TouchFunction touchFun;
    std::int32_t touchPointID = -1;

    const std::string& type() const { return _type; }
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _text; }
    const std::shared_ptr<components::QZButton>& btnOpen() const { return _btnOpen; }
    const std::shared_ptr<components::QZButton>& btnOff() const { return _btnOff; }

    void onTouchBg(engine::events::Event* event);
    void onTriggerBtnOpen(engine::events::Event* event);
    void onTriggerBtnOff(engine::events::Event* event);

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void createUI();
    // The stored setting of the row's switch flipped.
    void switchSetting();

    std::string _type;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::QZButton> _btnOpen;
    std::shared_ptr<components::QZButton> _btnOff;
    std::optional<base::Point> _touchBeginPoint;
};

} // namespace qz::ui::displays::setting
