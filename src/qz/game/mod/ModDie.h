/*
 * Traces the four replies of the hunt and delivers them, with no manager in between; whatever
 * listens for the TANBAO keys gets the record itself.
 */
#pragma once
// The dice treasure hunt's listener: every reply is traced and delivered under its key.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IDieListener.h"
#include "qz/net/data/huodong/DieRecords.h"

namespace qz::game::mod {

class ModDie final : public ModBase, public net::client::listeners::IDieListener {
public:
    void onOpenResult(const std::shared_ptr<net::data::huodong::DieOpenRes>& res) override
    {
        // deliver() accepts any ProtoObj pointer, so the compiler does not check that key and
        // record belong together. Keep each key with its own record type.
        deliver(Key::TANBAO_OPEN, traced("ModDie.onOpenResult ", res));
    }
    void onQueryResult(const std::shared_ptr<net::data::huodong::Die>& board) override
    {
        deliver(Key::TANBAO_REQUEST, traced("ModDie.onQueryResult ", board));
    }
    void onDieResult(const std::shared_ptr<net::data::huodong::DieRes>& res) override
    {
        deliver(Key::TANBAO_DIE, traced("ModDie.onDieResult ", res));
    }
    void onGainResult(const std::shared_ptr<net::data::huodong::DieGain>& gain) override
    {
        deliver(Key::TANBAO_GAIN, traced("ModDie.onGainResult ", gain));
    }
};

} // namespace qz::game::mod
