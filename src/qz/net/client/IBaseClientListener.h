#pragma once
// The owner of the network client, told of connection changes (the game client implements it).
namespace base {
class Error;
}

namespace qz::net::client {

class IBaseClientListener {
public:
    virtual ~IBaseClientListener() = default;

    // The connection is usable.
    virtual void onConnection() = 0;
    // The connection ended: `flag` is true when the client closed it, false when the server did.
    virtual void onConnectionLost(bool flag = false) = 0;
    // A reply failed to decode into its record (reported by the processors that check).
    virtual void onDecodingError(const base::Error& error) = 0;
};

} // namespace qz::net::client
