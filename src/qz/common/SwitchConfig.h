#pragma once
// The feature switches: one flag per feature that the server opens at login, read by the screens
// and managers that offer the feature. All are off at start; the account listener's login-result
// handling turns them on from the login reply's `setting` object (`checkSwitch`). A switch once on
// stays on for the run: a later login cannot turn it off. A reset of the services puts them back.
//
// `appstoreZip` is not a switch of the login reply: nothing copies it, and the login-result
// handling only reads it (in unzip mode).
#include <cstddef>
#include <span>
#include <string_view>

namespace base {
class Value;
}

namespace qz::common {

class SwitchConfig {
public:
    SwitchConfig() = delete;

    // Plain flags, read and written directly: `SwitchConfig::values().openFB`.
    struct Values {
        bool openFamilyChuangGuan = false;
        bool openBaoShi = false;
        bool openXianFaXiuLian = false;
        bool openFamily = false;
        bool openRongHe = false;
        bool openCDKeyShow = false;
        bool openInvPrizeKeyShow = false;
        bool openMonthCard = false;
        bool openFeedback = false;
        bool openRecast = false;
        bool openKouyeAuto = false;
        bool openXSHD = false;
        bool openResetCharge = false;
        bool openWeiXin = false;
        bool openFanPai = false;
        bool openGuidao = false;
        bool openQiYuFenli = false;
        bool openFB = false;
        bool openSkillXL = false;
        bool openBaMen = false;
        bool openRealm = false;
        bool openEquipAdvance = false;
        bool openRecruit = false;
        bool openfumo = false;
        bool openLeitai = false;

        bool appstoreZip = false;
    };
    static Values& values();

    // One switch of the login reply: its key and its flag.
    struct Switch {
        std::string_view name;
        bool Values::*flag;
    };
    // The 25 switches of the login reply, in the order they are copied.
    static std::span<const Switch> switches();

    // Turns on every switch whose key `setting` holds with a truthy value (true, a number other than
    // 0 and NaN, a non-empty text, an object); leaves the others as they are. A setting that is not
    // an object changes nothing.
    static void checkSwitch(const base::Value& setting);
};

} // namespace qz::common
