#pragma once
// The shell's reader of the welcome configuration QZCONFIG.json, which ships in the application
// directory (never in storage): one JSON object with the channel id "cid" handed to the game root,
// "iosupdateurl" and "countlykey".
//
// The file is read at the first getter call and kept for the run. A missing file reads as {}, so
// every getter gives none; so does a file that is not JSON or is larger than 1 MiB (traced), so
// that start-up goes on with the defaults instead of failing.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use QZAppConfig.getInstance() instead!".
#include "base/Object.h"
#include "base/Value.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qz::welcome {

class QZAppConfig : public base::Object {
public:
    static constexpr const char* FILE_NAME = "QZCONFIG.json";
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    static QZAppConfig& getInstance();

    QZAppConfig();

    // The key's value as text, or none when the file or the key is missing.
    std::optional<std::string> cid();
    std::optional<std::string> iosupdateurl();
    std::optional<std::string> countlykey();
    // Reads the file unless it has been read.
    void readConfig();

private:
    std::optional<std::string> text(const char* key);

    base::Value _objConfig{nullptr};
};

} // namespace qz::welcome
