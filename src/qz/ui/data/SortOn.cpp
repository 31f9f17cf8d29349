/*
 * Steps through the keys until one tells two rows apart, so a later key counts only for ties. The
 * elements are copied out, ordered through compare and written back into the same array.
 */
#include "qz/ui/data/SortOn.h"

#include "qz/ui/data/ManagerSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace qz::ui::data {

namespace {

// NaN is refused along with the other kinds: it would compare as equal to 1 and to 2 alike, which
// breaks the consistent order std::stable_sort requires.
std::optional<double> numberOf(const base::Value& v)
{
    if (v.kind() != base::Value::Kind::Int && v.kind() != base::Value::Kind::Number) return std::nullopt;
    const double d = v.toNumber();
    if (std::isnan(d)) return std::nullopt;
    return d;
}

std::string folded(const base::Value& v)
{
    std::string s = v.toString();
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// <0, 0, >0 as a comes before, with or after b under `key`.
int compare(const base::Value& a, const base::Value& b, const SortKey& key)
{
    const base::Value x = ManagerSupport::property(a, key.property);
    const base::Value y = ManagerSupport::property(b, key.property);
    if (key.kind == SortKey::Numeric) {
        const auto m = numberOf(x);
        const auto n = numberOf(y);
        // A number against a non-number gives -1 + 0 = -1, the reverse 0 + 1 = 1, and two
        // non-numbers 0. Returning here keeps key.descending from turning these around.
        if (!m || !n) return (m ? -1 : 0) + (n ? 1 : 0); // not-numbers last, whatever the direction
        const int order = *m < *n ? -1 : (*m > *n ? 1 : 0);
        return key.descending ? -order : order;
    }
    const int order = folded(x).compare(folded(y));
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return key.descending ? -sign : sign;
}

} // namespace

void sortOn(const base::Value& rows, const std::vector<SortKey>& keys)
{
    if (rows.kind() != base::Value::Kind::Array) return;
    std::vector<base::Value> elements = rows.elements();
    std::stable_sort(elements.begin(), elements.end(), [&keys](const base::Value& a, const base::Value& b) {
        for (const auto& key : keys) {
            if (const int c = compare(a, b, key); c != 0) return c < 0;
        }
        return false;
    });
    for (std::size_t i = 0; i < elements.size(); ++i) rows.set(i, elements[i]);
}

} // namespace qz::ui::data
