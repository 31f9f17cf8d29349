/*
 * Keeps the payment methods in one constant table and answers queries with views of it or pointers
 * into it. Nothing is copied, and the static storage keeps every result valid for the whole run.
 * The offered methods are simply the first rows, so row order matters to callers.
 */
#include "qz/ui/displays/chongzhi/PayMethods.h"

namespace qz::ui::displays::chongzhi::payMethods {

namespace {

// Each row's faces span points at one of these arrays, so they need static storage and must stand
// before the table.
constexpr std::int32_t kZhiFuBao[] = {20, 30, 50, 100, 200, 500, 1000, 2000, 3000};
constexpr std::int32_t kYiDong[] = {10, 20, 30, 50, 100, 300, 500};
constexpr std::int32_t kLianTong[] = {20, 30, 50, 100, 300, 500};
constexpr std::int32_t kDianXin[] = {20, 30, 50, 100};
constexpr std::int32_t kQQ[] = {10, 15, 20, 30, 60, 100, 200};
constexpr std::int32_t kSnda[] = {10, 30, 100, 350, 1000};
constexpr std::int32_t kWangYi[] = {10, 15, 20, 30, 50};
constexpr std::int32_t kSohu[] = {10, 15, 30, 40, 100};
constexpr std::int32_t kJuRen[] = {10, 30, 50, 100, 300, 500};
constexpr std::int32_t kWanMei[] = {15, 30, 50, 100};
constexpr std::int32_t kJiuYou[] = {10, 30, 50};
constexpr std::int32_t kJunWang[] = {10, 30, 50, 100};
constexpr std::int32_t kTianHong[] = {10, 15, 20, 30, 50, 100};
constexpr std::int32_t kTianXia[] = {10, 15, 30, 50, 100};
constexpr std::int32_t kZongYou[] = {10, 15, 30, 50, 100};

// Must equal the number of leading rows that have a label and an icon. A newly offered method goes
// among those rows and raises this by one.
constexpr std::size_t kOffered = 7;

// Codes must be unique, since find() stops at the first match.
constexpr PayMethod kMethods[] = {
    {"ZHIFUBAO", "支付宝", "icon_zhifubao", "title_zhifubao", kZhiFuBao},
    {"SZX", "移动充值卡", "icon_yidong", "title_yidong", kYiDong},
    {"UNICOM", "联通充值卡", "icon_liantong", "title_liantong", kLianTong},
    {"TELECOM", "电信充值卡", "icon_dianxin", "title_dianxin", kDianXin},
    {"QQCARD", "Q币卡", "icon_qq", "title_qq", kQQ},
    {"SNDACARD", "盛大卡", "icon_snda", "title_snda", kSnda},
    {"NETEASE", "网易卡", "icon_wangyi", "title_wangyi", kWangYi},
    {"SOHU", "", "", "title_sohu", kSohu},
    {"ZHENGTU", "", "", "title_juren", kJuRen},
    {"WANMEI", "", "", "title_wanmei", kWanMei},
    {"JIUYOU", "", "", "title_9you", kJiuYou},
    {"JUNNET", "", "", "title_junwang", kJunWang},
    {"TIANHONG", "", "", "title_tianhong", kTianHong},
    {"TIANXIA", "", "", "title_tianxia", kTianXia},
    {"ZONGYOU", "", "", "title_zhongyou", kZongYou},
};

} // namespace

std::span<const PayMethod> all()
{
    return kMethods;
}

std::span<const PayMethod> offered()
{
    // first() requires a count no larger than the table; here it takes 7 of 15 rows.
    return all().first(kOffered);
}

const PayMethod* find(std::string_view code)
{
    for (const PayMethod& method : kMethods) {
        // The comparison is exact and case-sensitive: "SZX" is found, "szx" gives null.
        if (method.code == code) return &method;
    }
    return nullptr;
}

} // namespace qz::ui::displays::chongzhi::payMethods
