#pragma once
// The game server's modules as the stand-in plays them, whatever the transport: each request of a
// (module, action) is answered by the messages scripted for it, or else by the fixture
// game/MODULE-ACTION.json (a JSON array of {mod, act, data}), or else by no message; queued pushes
// follow the answer's own messages. The HTTP front encodes an answer as one JSON array; a socket
// front would send each message as a frame.
#include "tools/standin/Message.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools::standin {

class Fixtures;

class GameModules {
public:
    explicit GameModules(const Fixtures& fixtures);

    void script(int module, int action, std::vector<Message> reply);
    void clearScripts();
    void push(Message message);

    struct Answer {
        std::vector<Message> messages;
        std::string error; // a fixture that could not be read: the answer is then empty
    };
    // host and port fill the placeholders of fixture files.
    Answer answer(int module, int action, std::string_view host, int port);

    // The body of an HTTP answer: a JSON array of {"mod", "act", "data"}.
    static std::string encodeForHttp(const std::vector<Message>& messages);

private:
    const Fixtures& fixtures_;
    std::mutex mutex_;
    std::map<std::pair<int, int>, std::vector<Message>> scripts_;
    std::vector<Message> pushes_;
};

} // namespace tools::standin
