#pragma once
// The shell's access to the values kept on the device between runs, as members of the JSON object
// in "localParams.json" at the root of application storage: whether the packaged content has been
// unpacked, the application version it was unpacked for, and the content version texts.
//
// The object lives in the one LocalFileStore of that file, shared with the game's LocalParams, so
// neither loses the other's keys; every flushed write replaces the whole file atomically. A fresh
// storage folder (or a file that cannot be read or parsed) gets {"finishMoveQZZip": 0}, written
// at once. Unlike the game's store, a missing key is not filled in: `readInt` gives -1 and
// `readString` none. The remembered password ("password") is never part of the file: it goes to
// the protected credential storage (CredentialLink).
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "Please Use LocalParams.getInstance() instead!".
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::common {
class LocalFileStore;
}

namespace qz::welcome {

class LocalParams_Welcome : public base::Object {
public:
    static constexpr const char* FILE_NAME = "localParams.json";

    static constexpr const char* PARAM_FINISH_MOVE_QZZIP = "finishMoveQZZip";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_SERVER_IP = "server";
    static constexpr const char* PARAM_SERVER_PORT = "serverPort";
    static constexpr const char* PARAM_SERVER_NAME = "serverName";
    static constexpr const char* PARAM_APPSTORE_ZIP = "appstoreZip";
    static constexpr const char* PARAM_APP_VERSION = "appVersion";
    static constexpr const char* PARAM_CURRENT_VERSION = "currentversion";
    static constexpr const char* PARAM_NEW_VERSION = "newversion";
    static constexpr const char* PARAM_DEBUGER = "debuger";

    // The one instance, made and loaded on the first call.
    static LocalParams_Welcome& getInstance();

    LocalParams_Welcome();
    ~LocalParams_Welcome() override;

    // Takes the shared store of the file, loading it (or writing the defaults) when nobody has yet.
    void readFrom();
    // Writes the whole object to the file; a failure is traced and the values stay in memory.
    void writeTo();
    // A new object of the defaults: {"finishMoveQZZip": 0}.
    base::Value objInited() const;

    // The value as an int (a text that is not a number gives 0), or -1 when the key is missing.
    std::int32_t readInt(std::string_view key);
    // The value as text, or none when the key is missing.
    std::optional<std::string> readString(std::string_view key);
    // Set the key; with `flush` the file is written at once, otherwise with the next write.
    void writeInt(std::string_view key, std::int32_t value, bool flush);
    void writeString(std::string_view key, std::string_view value, bool flush);

private:
    std::shared_ptr<common::LocalFileStore> store_;
};

} // namespace qz::welcome
