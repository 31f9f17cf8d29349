#pragma once
// The game side's reader of the configuration file QZCONFIG.json that ships in the application
// directory. The file is read on the first use of a getter and kept for the run; a missing or
// unreadable file, or text that is not JSON, raises its error to the caller and is tried again on
// the next call.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use QZAppConfig.getInstance() instead!".
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qz::common {

class QZAppConfig_Game : public base::Object {
public:
    static constexpr const char* FILE_NAME = "QZCONFIG.json";
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    static QZAppConfig_Game& getInstance();

    QZAppConfig_Game();

    // The channel id of the package; none when the file has no "cid".
    std::optional<std::string> cid();
    // The store page for updates; none when the file has no "iosupdateurl".
    std::optional<std::string> iosupdateurl();
    void readConfig();

private:
    std::optional<std::string> text(const char* key);

    base::Value objConfig_{nullptr};
};

} // namespace qz::common
