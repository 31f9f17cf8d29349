#pragma once
// A fault that the stand-in injects into the answers for one path, so that tests see what a client
// sees when a mirror, the update server or the game server misbehaves.
#include <chrono>
#include <optional>
#include <string>

namespace tools::standin {

struct Fault {
    // Answer with this status instead of the normal one (0 keeps it). The body stays as it was.
    int status = 0;
    // Wait this long before the status line is sent.
    std::chrono::milliseconds delay{0};
    // Send only the first stallAfter bytes of the body (announcing the full length), then hold the
    // connection for stallFor (or until the client goes) and close it without the rest.
    std::optional<std::size_t> stallAfter{};
    std::chrono::milliseconds stallFor{0};
    // Follow the body with filler bytes up to padTo bytes in all (an oversized answer), streamed in
    // pieces and never held whole, until the client stops reading; announced as the length, or
    // with `unannounced` sent in chunks without one. Not with stallAfter or truncateAt.
    std::optional<std::size_t> padTo{};
    bool unannounced = false;
    // Send the body one byte at a time, this long apart (announcing the full length), for at most
    // the stand-in's fault bound: a server that never goes quiet and never finishes. Not with the
    // faults that shape the body.
    std::chrono::milliseconds trickleEvery{0};
    // Announce the full length but send only the first truncateAt bytes, then close at once.
    std::optional<std::size_t> truncateAt{};
    // Cut the body in half and announce the shortened length, so that a JSON reply no longer parses.
    bool malformedJson = false;
    // Invert every byte of the body (same length, wrong content: a digest no longer matches).
    bool corruptBytes = false;
    // Replace the body with these bytes (before the faults above are applied).
    std::optional<std::string> body{};
    // How many of the following requests of the path it hits; 0 means every one until cleared.
    int times = 0;
};

} // namespace tools::standin
