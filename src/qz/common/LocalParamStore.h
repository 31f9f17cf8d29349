#pragma once
// The values kept on the device between runs, as members of the JSON object in "localParams.json"
// at the root of application storage: what the game's LocalParams and the shell's
// LocalParams_Welcome both are. The object lives in the one LocalFileStore of that file, which
// both share, so neither loses the other's keys; every flushed write replaces the whole file
// atomically.
//
// The remembered password ("password") is never part of the file: it goes to the protected
// credential storage (CredentialLink), and a password found in an old file is moved there on load.
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::common {

class LocalFileStore;

class LocalParamStore : public base::Object {
public:
    static constexpr const char* FILE_NAME = "localParams.json";

    // The keys both holders know.
    static constexpr const char* PARAM_FINISH_MOVE_QZZIP = "finishMoveQZZip";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_SERVER_IP = "server";
    static constexpr const char* PARAM_SERVER_PORT = "serverPort";
    static constexpr const char* PARAM_SERVER_NAME = "serverName";
    static constexpr const char* PARAM_APPSTORE_ZIP = "appstoreZip";
    static constexpr const char* PARAM_CURRENT_VERSION = "currentversion";
    static constexpr const char* PARAM_NEW_VERSION = "newversion";
    static constexpr const char* PARAM_DEBUGER = "debuger";

    ~LocalParamStore() override;

    // Takes the shared store of the file, loading it (or writing the defaults) when nobody has yet.
    void readFrom();
    // Writes the whole object to the file; a failure is traced and the values stay in memory.
    void writeTo();
    // A new object of the defaults.
    base::Value objInited() const { return defaults_(); }

    // The value as text, or none when the key is missing (see `fillsMissing`).
    std::optional<std::string> readString(std::string_view key);
    // The value as an int (a text that is not a number gives 0), or -1 when the key is missing
    // (see `fillsMissing`).
    std::int32_t readInt(std::string_view key);
    // Set the key; with `flush` the file is written at once, otherwise with the next write.
    void writeString(std::string_view key, std::string_view value, bool flush = true);
    void writeInt(std::string_view key, std::int32_t value, bool flush = true);

protected:
    using Defaults = base::Value (*)();

    // `defaults` makes the object a fresh file gets. With `fillsMissing`, reading a missing key
    // that has a default gives the default, stores it and writes the file.
    LocalParamStore(Defaults defaults, bool fillsMissing);

private:
    Defaults defaults_;
    bool fillsMissing_;
    std::shared_ptr<LocalFileStore> store_;
};

} // namespace qz::common
