#pragma once
// The game side's store of the values kept on the device between runs (the account name, the
// sound switches, content version strings, the day of the last announcement), as members of the
// JSON object in "localParams.json" at the root of application storage (LocalParamStore, which
// also keeps the password out of the file).
//
// Five keys have defaults (objInited): finishMoveQZZip 0, bgmMute 0, bgmVolumn 100, btnSoundOpen
// 1, firstlogin 0. Reading a missing one stores its default and writes the file; reading another
// missing key gives none (`readString`) or -1 (`readInt`).
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "Please Use LocalParams.getInstance() instead!".
#include "qz/common/LocalParamStore.h"

namespace qz::common {

class LocalParams : public LocalParamStore {
public:
    static constexpr const char* PARAM_BGM_VOLUMN = "bgmVolumn";
    static constexpr const char* PARAM_BGM_MUTE = "bgmMute";
    static constexpr const char* PARAM_BTN_SOUND_OPEN = "btnSoundOpen";
    static constexpr const char* PARAM_FIRSTLOGIN_SIGN = "firstlogin";
    static constexpr const char* PARAM_GONGGAO_TIME = "gonggao";

    static LocalParams& getInstance();

    LocalParams();
    ~LocalParams() override;
};

} // namespace qz::common
