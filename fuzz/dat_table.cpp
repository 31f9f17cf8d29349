// The game data table reader on arbitrary bytes: a table, a record or a base::Error, never a
// crash, a hang or a huge allocation; decoding an entry never changes it, and the byte arrays'
// inflation limit is the same after a decode as before.
//
// The first byte picks what the rest is: 0 a table file (every entry is then decoded), 1 the
// AMF3 of one record (packed as the tool packs it, then decoded), 2 the bytes of a packed entry.
// Seeds (fuzz/seeds/dat_table): two table files made by tools/dattool (entries packed, and plain),
// one record, and one packed entry.
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"
#include "qz/common/dat/DatTool.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

using qz::common::dat::DatTool;

namespace {

void decodeUnchanged(const base::Value& entry)
{
    const auto packed = entry.asByteArray();
    const std::string before = packed ? std::string(packed->view()) : std::string();
    const std::size_t limit = base::ByteArray::uncompressLimit();
    try {
        (void)DatTool::decodeEntry(entry);
    } catch (const base::Error&) {
    }
    if (base::ByteArray::uncompressLimit() != limit) std::abort();
    if (packed && packed->view() != before) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool limited = [] {
        base::Amf3::setDecodeLimit(std::size_t(16) << 20);
        return true;
    }();
    (void)limited;
    if (size == 0) return 0;
    const std::uint8_t mode = data[0] % 3;
    auto bytes = std::make_shared<base::ByteArray>(data + 1, size - 1);

    if (mode == 0) {
        base::Value table;
        try {
            table = DatTool::readTable(*bytes);
        } catch (const base::Error&) {
            return 0;
        }
        if (!table.isObject()) std::abort();
        for (const auto& [key, entry] : table.entries()) decodeUnchanged(entry);
    } else if (mode == 1) {
        bytes->compress("zlib");
        decodeUnchanged(base::Value(bytes));
    } else {
        decodeUnchanged(base::Value(bytes));
    }
    return 0;
}
