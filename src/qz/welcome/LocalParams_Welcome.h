#pragma once
// The shell's access to the values kept on the device between runs, as members of the JSON object
// in "localParams.json" at the root of application storage (LocalParamStore, which also keeps the
// password out of the file): whether the packaged content has been unpacked, the application
// version it was unpacked for, and the content version texts.
//
// A fresh storage folder (or a file that cannot be read or parsed) gets {"finishMoveQZZip": 0}
// (objInited), written at once. Unlike the game's store, a missing key is not filled in:
// `readInt` gives -1 and `readString` none.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "Please Use LocalParams.getInstance() instead!".
#include "qz/common/LocalParamStore.h"

namespace qz::welcome {

class LocalParams_Welcome : public common::LocalParamStore {
public:
    static constexpr const char* PARAM_APP_VERSION = "appVersion";

    // The one instance, made and loaded on the first call.
    static LocalParams_Welcome& getInstance();

    LocalParams_Welcome();
    ~LocalParams_Welcome() override;
};

} // namespace qz::welcome
