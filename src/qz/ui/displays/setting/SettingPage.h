#pragma once
// The system page (page "0108", built anew on every visit): the tab bar used as a caption at
// design y 111 (130 with the messenger switch on), and below it, 70 design units down (190 with
// the messenger), one of two views: the settings list of SettingItemRender rows (GetTypes(),
// caption "txt_setting") or the help view HelpPage (caption "txt_help"), which the "帮助" row shows
// and the return button ("btn_fanhui_*" of "ui_about", right-aligned at the bar's first y) leaves.
// With the messenger switch on, the messenger button ("weixin_up" at design (70, 210)) opens the
// product's messenger page (Constants::openWeiXin) beside "weixin_skin" with "获取游戏最新情报" and
// "关注微信：" + the messenger account id (the setting "weiXinId").
//
// A row's tap (onTouchItem, by the rows' table): the announcement board GongGaoPopWindow("公 告"),
// the feedback page (URLPopWindow on Config_Base + "faqin.php?_session=S&server_id=ID", S and ID
// percent-encoded, titled "意见反馈"), the invitation and gift code windows, all modal and made by
// name; the channel's user centre and forum; the account switch; the password change "0001".
//
// The logout (logoutCallback, static): the adapter's logout callback cleared, then
// login::backToStartScreen(). "用户中心" (on 1001, 1002, 24, 1005) and "切换账号" (any flag but -1)
// hand it to the adapter as a plain function, so a channel logout reported after the page closed
// still runs it whole; on -1 (no adapter) "切换账号" runs it at once.
//
// Ownership: owns its tab bar, return button, messenger parts and current view.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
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
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::setting {

class SettingPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_setting";
    static constexpr const char* SUB_ATLAS = "ui_about";
    // The announcement board's title.
    static constexpr const char* NOTICE_TITLE = "公 告";
    static constexpr const char* FEEDBACK_TITLE = "意见反馈";
    // The password change form.
    static constexpr const char* CHANGE_PASSWORD_PAGE = "0001";

    explicit SettingPage(std::int32_t type = NORMAL);
    ~SettingPage() override;

    void showSettingView();
    void showHelpPage();
    void clearContent();
    void ontouchBtnReturn(engine::events::Event* event);
    void onTouchItem(const std::string& type);
    void openWinXinHandler(engine::events::Event* event);
    // The logout sequence. It uses shared services only: valid after the page is gone.
    static void logoutCallback();

    // The feedback page's address for the chosen server and the account session.
    static std::string feedbackAddress();

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<engine::display::DisplayObject>& content() const { return _content; }
    const std::shared_ptr<components::QZButton>& btnReturn() const { return _btnReturn; }
    const std::shared_ptr<components::QZButton>& weixinBtn() const { return _weixinBtn; }
    const std::shared_ptr<engine::text::TextField>& weixinText() const { return weixinText_; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    // Clears the current view and shows the caption; the next view's place (x, y, width, height).
    void startView(const char* caption);
    void placeView(engine::display::DisplayObject& view) const;

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::textures::TextureAtlas> _subAtlas;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<engine::display::DisplayObject> _content;
    std::shared_ptr<components::QZButton> _btnReturn;
    std::shared_ptr<components::QZButton> _weixinBtn;
    std::shared_ptr<engine::display::Image> weixinSkin_;
    std::shared_ptr<engine::text::TextField> weixinText_;
};

} // namespace qz::ui::displays::setting
