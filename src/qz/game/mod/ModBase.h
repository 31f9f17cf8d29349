#pragma once
// What every module listener (Mod + the module's name, one per server module, owned by the game
// client) shares: its trace line and its delivery to the screens.
//
// A listener keeps no state of its own and never answers a reply. Per reply it traces, delivers the
// record under a data key, hands it to a data manager of the data centre, writes a value of the
// data centre or of a configuration, or reports to the player; its table says which. A new listener
// is its class (deriving from ModBase and its module's listener interface) and one row of the game
// client's table (GameClient.h).
#include "base/Value.h"
#include "qz/game/dataCenter/ClientDataType.h"

#include <memory>
#include <string_view>

namespace qz::net::data {
class ProtoObj;
}
namespace qz::game::dataCenter {
class DataCenter;
}
namespace qz::game::handlers {
class UiRoot;
}

namespace qz::game::mod {

class ModBase {
public:
    virtual ~ModBase() = default;

protected:
    // The data keys, for short: deliver(Key::MAIL_DATA, record).
    using Key = dataCenter::ClientDataType;

    // What a trace line indents its JSON with when its handler's table says so.
    static constexpr int INDENTED = 2;

    // One trace line: `text` followed directly by the record's JSON text (no white space, or
    // `spaces` of indentation; "null" for none).
    static void trace(std::string_view text, const std::shared_ptr<net::data::ProtoObj>& record, int spaces = 0);
    // The same for a reply's data taken as it came.
    static void traceData(std::string_view text, const base::Value& data);
    // Delivers `record` under `key` at once, through the game handle.
    static void deliver(std::string_view key, const std::shared_ptr<net::data::ProtoObj>& record);
    // Delivers a reply's data, as it came, under `key` at once.
    static void deliverData(std::string_view key, const base::Value& data);
    // The data centre of the game handle. Before the handle is made it throws base::Error, which the
    // network client catches and traces for the reply at hand.
    static dataCenter::DataCenter& data();
    // The interface root of the game handle; throws base::Error before the handle made it, as data().
    static handlers::UiRoot& ui();
    // `record` after its trace line (trace above, unindented), so that a handler that traces and then
    // hands the record on is one statement: deliver(Key::LA_MIAN_DATA, traced("ModChiji.onEatResult ", res)).
    template <class R>
    static const std::shared_ptr<R>& traced(std::string_view text, const std::shared_ptr<R>& record)
    {
        trace(text, record);
        return record;
    }
};

} // namespace qz::game::mod
