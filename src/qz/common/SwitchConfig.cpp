/*
 * Turns the login reply's feature switches on through a table that pairs each reply key with a
 * pointer to its flag, so one loop serves them all. The flags live in a single Values object held
 * by Services, which checkSwitch writes and other code reads through values(). A new switch needs
 * a flag in Values, a row in the table and a larger array size.
 */
#include "qz/common/SwitchConfig.h"

#include "base/Value.h"
#include "qz/common/Services.h"

#include <array>

namespace qz::common {

namespace {

using V = SwitchConfig::Values;

// The copy order of the login reply's switches (not their declaration order).
constexpr std::array<SwitchConfig::Switch, 25> kSwitches{{
    {"openBaoShi", &V::openBaoShi},
    {"openXianFaXiuLian", &V::openXianFaXiuLian},
    {"openFamily", &V::openFamily},
    {"openRongHe", &V::openRongHe},
    {"openFamilyChuangGuan", &V::openFamilyChuangGuan},
    {"openCDKeyShow", &V::openCDKeyShow},
    {"openInvPrizeKeyShow", &V::openInvPrizeKeyShow},
    {"openMonthCard", &V::openMonthCard},
    {"openFeedback", &V::openFeedback},
    {"openRecast", &V::openRecast},
    {"openKouyeAuto", &V::openKouyeAuto},
    {"openXSHD", &V::openXSHD},
    {"openResetCharge", &V::openResetCharge},
    {"openWeiXin", &V::openWeiXin},
    {"openFanPai", &V::openFanPai},
    {"openGuidao", &V::openGuidao},
    {"openQiYuFenli", &V::openQiYuFenli},
    {"openFB", &V::openFB},
    {"openSkillXL", &V::openSkillXL},
    {"openBaMen", &V::openBaMen},
    {"openRealm", &V::openRealm},
    {"openEquipAdvance", &V::openEquipAdvance},
    {"openRecruit", &V::openRecruit},
    {"openfumo", &V::openfumo},
    {"openLeitai", &V::openLeitai},
}};

} // namespace

SwitchConfig::Values& SwitchConfig::values()
{
    return Services::get<Values>();
}

// The span looks into a constant array with static lifetime, so callers may keep it.
std::span<const SwitchConfig::Switch> SwitchConfig::switches()
{
    return kSwitches;
}

void SwitchConfig::checkSwitch(const base::Value& setting)
{
    if (!setting.isObject()) return;
    Values& v = values();
    for (const Switch& s : kSwitches) {
        // Only true is ever written. With openFB = 1 and openFamily = 0 in the setting, openFB
        // goes on while openFamily keeps its earlier value, even if that was true.
        if (setting[s.name].toBool()) v.*s.flag = true;
    }
}

} // namespace qz::common
