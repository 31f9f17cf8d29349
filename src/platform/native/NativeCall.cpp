#include "platform/native/NativeCall.h"

#include <cstdint>
#include <cstdio>

namespace platform {

std::string NativeCall::secret(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("***") + digits;
}

namespace {

bool sameArgument(const base::Value& a, const base::Value& b)
{
    if (!a.isArray() || !b.isArray()) return a == b;
    const std::vector<base::Value> x = a.elements();
    const std::vector<base::Value> y = b.elements();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!sameArgument(x[i], y[i])) return false;
    }
    return true;
}

} // namespace

bool NativeCall::operator==(const NativeCall& other) const
{
    if (name != other.name || args.size() != other.args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!sameArgument(args[i], other.args[i])) return false;
    }
    return true;
}

std::string NativeCall::toString() const
{
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        const base::Value& a = args[i];
        if (a.isString()) {
            text += "\"" + a.asString() + "\"";
        } else if (a.isArray()) {
            text += "[" + a.toString() + "]";
        } else {
            text += a.toString();
        }
    }
    return text + ")";
}

} // namespace platform
