#pragma once
// The world the end-to-end runs, the screen sweep and the row taps play in: the stand-in server on
// loopback serving the content build's overlay, then the fixture world; the game client pointed at
// it; and every answer of that world sent through the game client's listeners, as the game takes
// them, so that the data centre holds what they deliver under their keys and the data managers what
// they keep, for the screens to read when built.
//
//   StandInWorld world;
//   const auto faults = world.serve([&] { run(1); });  // each answer, then a loop turn
//   ... world.server().requestsFrom(from) ...
#include "tools/standin/Server.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace screen_test {

class StandInWorld {
public:
    // The world's folders: the content build's overlay, then the fixture world.
    static std::vector<std::filesystem::path> paths();

    // Starts the stand-in and points the game client (and the web road's address) at it, then
    // hands every answer of the world to the client, `turn` after each. The answers whose handling
    // threw, each "the answer MOD-ACT threw: WHAT".
    std::vector<std::string> serve(const std::function<void()>& turn);

    tools::standin::Server& server() { return *server_; }
    // The (module, action) pairs the world has an answer for.
    const std::set<std::pair<int, int>>& answered() const { return answered_; }

private:
    std::unique_ptr<tools::standin::Server> server_;
    std::set<std::pair<int, int>> answered_;
};

} // namespace screen_test
