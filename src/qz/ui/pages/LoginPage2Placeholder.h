#pragma once
// The login page until it is built ("00"): besides what every page placeholder does, it takes the
// server list as the login page does (LoginPage2Calls), writing it in the placeholders' journal
// ("showChanelView"), and hides the busy indicator as the server-list page does once it is built.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class LoginPage2Placeholder : public PagePlaceholderControl, public data::LoginPage2Calls {
public:
    // The whole server-list reply (servers, logined, last_login).
    void showChanelView(const base::Value& reply) override;

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
