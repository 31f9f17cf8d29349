// One value through both codecs: the first byte chooses how the rest is read (even: AMF3, odd:
// JSON); the value is written back as JSON and as AMF3, read again from both, and released, all
// clean under the sanitizers. Shared
// parts (AMF3 references) may stand for a text of any length: writing stops at the output limit
// with RangeError, and a trace's prefix costs no more than its length. Seeds
// (fuzz/seeds/value_codecs): "shared.amf3", an array holding one object twice (the second time as a
// reference) and objects nested three deep sharing their traits; "reply.json", a reply with nested
// members, escapes and Chinese text.
#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

std::string amf3(const base::Value& v)
{
    std::string out;
    base::Amf3::write(v, out);
    return out;
}

base::Value fromAmf3(const std::string& bytes)
{
    std::size_t pos = 0;
    base::Value v = base::Amf3::read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, pos);
    if (pos != bytes.size()) std::abort();
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool limited = [] {
        base::Amf3::setDecodeLimit(std::size_t(16) << 20);
        base::Json::setOutputLimit(std::size_t(1) << 20);
        return true;
    }();
    (void)limited;
    if (size == 0) return 0;
    const bool fromJson = (data[0] & 1) != 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);

    base::Value value;
    try {
        if (fromJson) {
            value = base::Json::parse(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
        } else {
            std::size_t pos = 0;
            value = base::Amf3::read(rest, pos);
        }
    } catch (const base::Error&) {
        return 0;
    }

    // As JSON: the whole text (none for undefined), or RangeError past the limit; a prefix is the
    // text's beginning.
    std::optional<std::string> text;
    bool tooLong = false;
    try {
        text = base::Json::stringify(value, 2);
    } catch (const base::RangeError&) {
        tooLong = true;
    }
    const std::optional<std::string> prefix = base::Json::stringifyPrefix(value, 2, 300);
    if (tooLong) {
        if (!prefix || prefix->size() != 300) std::abort();
    } else if (text) {
        if (!prefix || text->compare(0, prefix->size(), *prefix) != 0) std::abort();
        if (prefix->size() != std::min<std::size_t>(300, text->size())) std::abort();
        if (base::Json::stringify(base::Json::parse(*text), 2) != text) std::abort();
    } else if (prefix || !value.isUndefined()) {
        std::abort();
    }

    // As AMF3: what either decoder gives is written (no cycles, no deeper than read), reads back
    // and settles on one encoding. (A member with the empty name, which a sealed member may have,
    // cannot be written: the first writing may lose it.)
    const std::string once = amf3(value);
    const base::Value again = fromAmf3(once);
    if (amf3(again) != once) std::abort();
    return 0;
}
