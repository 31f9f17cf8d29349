#pragma once
// The argument of the dungeon listener's random-find operation, which nothing calls: a plain
// object without fields, not a reply record.
namespace qz::idea::fb::protocol {

class GainEventRes {};

} // namespace qz::idea::fb::protocol
