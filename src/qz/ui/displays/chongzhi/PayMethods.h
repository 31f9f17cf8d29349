#pragma once
// The payment methods of the recharge pages, one table read by the recharge centre, the card
// recharge form and its confirmation: the method's code (kept by the form, sent as the card
// request's `method`), the centre's label and icon for the seven it offers (in its order), the
// title of the form and the confirmation in "ui_chongzhi_ka", and the face values in yuan,
// ascending. "ZHIFUBAO" is the web payment; every other code is a prepaid card.
//
//   if (const PayMethod* m = payMethods::find("SZX")) use(m->title, m->faces);
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qz::ui::displays::chongzhi {

struct PayMethod {
    std::string_view code;
    // The centre's label and icon; empty for a method the centre does not offer.
    std::string_view label;
    std::string_view icon;
    std::string_view title;
    std::span<const std::int32_t> faces;
};

namespace payMethods {

// Every method, the centre's seven first.
std::span<const PayMethod> all();
// The methods the centre offers, in its order.
std::span<const PayMethod> offered();
// The method of `code`; null for a code outside the table.
const PayMethod* find(std::string_view code);

} // namespace payMethods

} // namespace qz::ui::displays::chongzhi
