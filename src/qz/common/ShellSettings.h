#pragma once
// A ShellLink that answers from plain values: the default until the shell installs its own, and
// what tests set.
#include "qz/common/ShellLink.h"

namespace qz::common {

class ShellSettings final : public ShellLink {
public:
    std::string api;
    bool unzip = false;
    std::optional<std::string> sns;
    std::int32_t flag = 1005;
    std::int32_t version = 24;
    std::optional<std::string> session;
    std::optional<std::string> token;
    std::int32_t serverId = 0;

    std::string apiUrl() const override { return api; }
    bool unZipMode() const override { return unzip; }
    std::optional<std::string> snsUrl() const override { return sns; }
    std::int32_t platformFlag() const override { return flag; }
    std::int32_t clientVersion() const override { return version; }
    std::optional<std::string> accountSession() const override { return session; }
    std::optional<std::string> gameToken() const override { return token; }
    void setGameServerId(std::int32_t id) override { serverId = id; }
};

} // namespace qz::common
