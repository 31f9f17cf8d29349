#pragma once
// The account module's listener: the version, the login to the game server (the token, the feature
// switches, the ids, the home page and the next requests of the login), the random name and
// character creation.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IAccountListener.h"

#include <cstdint>
#include <string>

namespace qz::game::mod {

class ModAccount final : public ModBase, public net::client::listeners::IAccountListener {
public:
    // The server id every successful login writes into the data centre, whichever server the player
    // entered: the login server's. The guild requests send it as the player's server.
    static constexpr std::int32_t LOGIN_SERVER_ID = 999001;

    // Traced as "version = " and the number.
    void onVersion(std::int32_t version) override;
    // Traced; keeps the announcement flag, turns on the switches the setting names (in unzip mode
    // also writing "appstoreZip" into the local parameters), keeps a non-empty token, then by
    // result: 1001 enters the home page, asks for the enter-game answer and the per-player flags and
    // sets the ids; 1002 shows err_msg; 1003 keeps the player id and starts character creation.
    void onLoginResult(const std::shared_ptr<net::data::account::LoginRes>& result) override;
    // The creation manager takes the name, which is then kept.
    void onRandomName(const std::string& name) override;
    // Traced; 2001 enters the game and tells the creation manager, anything else shows err_msg; the
    // busy indicator goes either way.
    void onCreatePlayerResult(const std::shared_ptr<net::data::account::ErrorCode>& result) override;
    // Traced ("createplayer ", as the creation) and nothing more.
    void onCreateAccountResult(const std::shared_ptr<net::data::account::ErrorCode>& result) override;
    void onChangePassResult(const std::shared_ptr<net::data::account::ErrorCode>& result) override;

    // Turns on each switch that `setting` holds with a truthy value; never turns one off.
    void checkSwitch(const base::Value& setting);

    // The last random name received ("" until one came).
    const std::string& createName() const { return _createName; }

private:
    std::string _createName;
};

} // namespace qz::game::mod
