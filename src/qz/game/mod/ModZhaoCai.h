#pragma once
// The fortune gamble's listener: every reply is delivered under its key, untraced; the state of the
// gamble is stamped with the moment it arrived.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IZhaoCaiListener.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"

namespace qz::game::mod {

class ModZhaoCai final : public ModBase, public net::client::listeners::IZhaoCaiListener {
public:
    // The record's initTime becomes the program's millisecond clock (platform::getTimer), whatever
    // the server sent; then it is delivered.
    void onQueryResult(const std::shared_ptr<net::data::huodong::ZhaoCaiRes>& res) override;
    void onZhaoCaiResult(const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& res) override
    {
        deliver(Key::ZHAOCAI_RESULT, res);
    }
    void onZhaoCaiMessege(const std::shared_ptr<net::data::huodong::ZhaoCaiMessege>& message) override
    {
        deliver(Key::ZHAOCAI_MSG, message);
    }
};

} // namespace qz::game::mod
