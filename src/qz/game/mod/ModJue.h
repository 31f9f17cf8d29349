#pragma once
// The mind-arts module's listener: both replies go to the mind-arts manager; none is traced.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IJueListener.h"

namespace qz::game::mod {

class ModJue final : public ModBase, public net::client::listeners::IJueListener {
public:
    void onJueInfoList(const std::shared_ptr<net::data::player::JueListData>& list) override;
    void onUpgradeJue(const std::shared_ptr<net::data::player::JueData>& jue) override;
};

} // namespace qz::game::mod
