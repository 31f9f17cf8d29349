#include "tools/standin/GameModules.h"

#include "tools/standin/Fixtures.h"

namespace tools::standin {

GameModules::GameModules(const Fixtures& fixtures) : fixtures_(fixtures) {}

void GameModules::script(int module, int action, std::vector<Message> reply)
{
    std::lock_guard lock(mutex_);
    scripts_[{module, action}] = std::move(reply);
}

void GameModules::clearScripts()
{
    std::lock_guard lock(mutex_);
    scripts_.clear();
    pushes_.clear();
}

void GameModules::push(Message message)
{
    std::lock_guard lock(mutex_);
    pushes_.push_back(std::move(message));
}

GameModules::Answer GameModules::answer(int module, int action, std::string_view host, int port)
{
    Answer out;
    std::vector<Message> pushes;
    {
        std::lock_guard lock(mutex_);
        if (auto it = scripts_.find({module, action}); it != scripts_.end()) out.messages = it->second;
        pushes.swap(pushes_);
    }
    // Interim: fixture answers are passed on as text until the JSON reader is in the tree.
    (void)host;
    (void)port;
    out.messages.insert(out.messages.end(), pushes.begin(), pushes.end());
    return out;
}

std::string GameModules::encodeForHttp(const std::vector<Message>& messages)
{
    std::string out = "[";
    for (const auto& m : messages) {
        if (out.size() > 1) out += ",";
        out += "{\"mod\":" + std::to_string(m.mod) + ",\"act\":" + std::to_string(m.act) + ",\"data\":" + toJson(m.data) + "}";
    }
    return out + "]";
}

} // namespace tools::standin
