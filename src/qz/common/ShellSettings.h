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

    std::string apiUrl() const override { return api; }
    bool unZipMode() const override { return unzip; }
    std::optional<std::string> snsUrl() const override { return sns; }
    std::int32_t platformFlag() const override { return flag; }
};

} // namespace qz::common
