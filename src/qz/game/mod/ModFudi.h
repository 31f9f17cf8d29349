#pragma once
// The treasure land's listener (the welfare module's first listener): both replies are traced and
// delivered under their keys.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IFudiListener.h"
#include "qz/net/data/huodong/FudiRecords.h"

namespace qz::game::mod {

class ModFudi final : public ModBase, public net::client::listeners::IFudiListener {
public:
    void onQueryResult(const std::shared_ptr<net::data::huodong::FudiQueryResult>& res) override
    {
        deliver(Key::LANGHUANFUDI_QUERY, traced("ModFudi.onQueryResult ", res));
    }
    void onGainResult(const std::shared_ptr<net::data::huodong::FudiGainResult>& res) override
    {
        deliver(Key::LANGHUANFUDI_RESULT, traced("ModFudi.onGainResult ", res));
    }
};

} // namespace qz::game::mod
