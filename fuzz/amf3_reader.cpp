// The AMF3 reader on arbitrary bytes: a value or a base::Error, never a crash, a hang or a huge
// allocation. What it reads must write and read back to the same bytes. Seeds
// (fuzz/seeds/amf3_reader): "shared.amf3", an array holding one object twice (the second time as a
// reference) and objects nested three deep sharing their traits; "typed.amf3", an array with a named
// entry, a typed object with sealed and dynamic members, a double, a negative int, a date, a byte
// array, XML and a string reference.
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool limited = [] {
        base::Amf3::setDecodeLimit(std::size_t(16) << 20);
        return true;
    }();
    (void)limited;

    base::ByteArray bytes(data, size);
    base::Value value;
    try {
        value = bytes.readObject();
    } catch (const base::Error&) {
        if (bytes.position() != 0) std::abort(); // a failed read moves nothing
        return 0;
    }
    // Writing what was read and reading it again settles on one encoding.
    std::string once;
    base::Amf3::write(value, once);
    std::size_t pos = 0;
    const base::Value again = base::Amf3::read({reinterpret_cast<const std::uint8_t*>(once.data()), once.size()}, pos);
    if (pos != once.size()) std::abort();
    std::string twice;
    base::Amf3::write(again, twice);
    if (once != twice) std::abort();
    return 0;
}
