#pragma once
// The way back to the start screen after a logout, from any page: the coming loss of the
// connection made silent (GameClient::nineOneZhuXiao), every cached page dropped, the network
// client disconnected, the keyed store cleared, then page "00" switched to (built anew).
//
// It holds nothing of the page that asks for it and reaches only shared services, so a channel
// adapter may call it after that page is gone.
namespace qz::ui::displays::login {

void backToStartScreen();

} // namespace qz::ui::displays::login
