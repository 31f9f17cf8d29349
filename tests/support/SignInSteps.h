#pragma once
// The channel's sign-in road of the end-to-end runs, from the start screen to the game entered:
// "server-list" remembers the account on the device and gives the channel view's answer
// ("loginCallBack" with the channel's token), closes the advert with its close button as the
// player would, and waits for the server list; "enter-server" taps the list's button of server 1
// and waits for the game client's sign-in and the run's own condition.
#include "support/ClientDriver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz::ui::displays {
class ADPopWindow;
}

namespace e2e {

struct SignIn {
    std::string account;
    std::string channelToken;
    // The advert as it shows, before it is closed.
    std::function<void(const qz::ui::displays::ADPopWindow&)> advertShown;
    // The server list shown (the server-list step's checks).
    std::function<void()> serverListShown;
    // What must hold besides the sign-in for the game to count as entered, and its checks.
    std::function<bool()> entered;
    std::function<void()> enteredChecks;
    int enterBudget = 600; // frames
};

// The two steps; they share their state, kept alive by the steps themselves.
std::vector<Step> channelSignIn(SignIn signIn);

} // namespace e2e
