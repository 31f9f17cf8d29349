#pragma once
// The game client's side of the network client: IBaseClientListener and nothing more.
#include "qz/net/client/IBaseClientListener.h"

namespace qz::net::client {

class IQzClientListener : public IBaseClientListener {};

} // namespace qz::net::client
