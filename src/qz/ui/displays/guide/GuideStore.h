#pragma once
// Where the new-player guide reads and saves its flags: the per-player flags store kept on the
// game server, which installs itself here. Until then a store in memory answers, as the flags
// store does before login: it starts empty, keeps what is written and sends nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::ui::displays::guide {

class GuideStore {
public:
    virtual ~GuideStore() = default;

    // The value of `key`: none when the key is absent, "" when the store is inert.
    virtual std::optional<std::string> getValueForKey(std::string_view key) = 0;
    // Sets `key` to `value` (nothing is sent).
    virtual void setKeyValue(std::string_view key, const std::string& value) = 0;
    // Sends the whole set to the server.
    virtual void sendToServer() = 0;

    static GuideStore& current();
    // Installs `store` in the services registry; null puts back a fresh store in memory.
    static void install(std::shared_ptr<GuideStore> store);
};

} // namespace qz::ui::displays::guide
