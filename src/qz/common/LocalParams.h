#pragma once
// The game side's store of the values kept on the device between runs (the account name, the
// sound switches, content version strings, the day of the last announcement), as members of the
// JSON object in "localParams.json" at the root of application storage.
//
// The object lives in the LocalFileStore of that file, which the application shell's own holder
// shares, and every flushed write replaces the whole file atomically. Five keys have defaults
// (objInited); reading a missing one stores its default and writes the file. The remembered
// password ("password") is never part of the file: it goes to the protected credential storage
// (CredentialLink), and a password found in an old file is moved there on load.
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

class LocalParams : public base::Object {
public:
    static constexpr const char* FILE_NAME = "localParams.json";

    static constexpr const char* PARAM_FINISH_MOVE_QZZIP = "finishMoveQZZip";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_SERVER_IP = "server";
    static constexpr const char* PARAM_SERVER_PORT = "serverPort";
    static constexpr const char* PARAM_SERVER_NAME = "serverName";
    static constexpr const char* PARAM_BGM_VOLUMN = "bgmVolumn";
    static constexpr const char* PARAM_BGM_MUTE = "bgmMute";
    static constexpr const char* PARAM_BTN_SOUND_OPEN = "btnSoundOpen";
    static constexpr const char* PARAM_DEBUGER = "debuger";
    static constexpr const char* PARAM_FIRSTLOGIN_SIGN = "firstlogin";
    static constexpr const char* PARAM_GONGGAO_TIME = "gonggao";
    static constexpr const char* PARAM_CURRENT_VERSION = "currentversion";
    static constexpr const char* PARAM_NEW_VERSION = "newversion";
    static constexpr const char* PARAM_APPSTORE_ZIP = "appstoreZip";

    static LocalParams& getInstance();

    LocalParams();
    ~LocalParams() override;

    // Takes the shared store of the file, loading it when nobody has yet.
    void readFrom();
    // Writes the whole object to the file; a failure is traced and ignored.
    void writeTo();
    // A new object of the defaults: finishMoveQZZip 0, bgmMute 0, bgmVolumn 100, btnSoundOpen 1,
    // firstlogin 0.
    base::Value objInited() const;

    // The value as text; a missing key gives its default (stored and written) or none.
    std::optional<std::string> readString(std::string_view key);
    // The value as an int; a missing key gives its default (stored and written) or -1.
    std::int32_t readInt(std::string_view key);
    void writeString(std::string_view key, std::string_view value, bool flush = true);
    void writeInt(std::string_view key, std::int32_t value, bool flush = true);

private:
    std::shared_ptr<LocalFileStore> store_;
};

} // namespace qz::common
