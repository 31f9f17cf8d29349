#pragma once
// Builds zip archives byte by byte: well-formed ones laid out as a common archiver writes them
// (what ZipWriter makes of a folder), and, for the tests, the fuzz target and the benchmark, ones
// whose headers lie in chosen fields (streamed, encrypted, other methods, wrong sizes, offsets,
// counts and names). Header-only; needs nothing from the test framework.
#include "base/ByteArray.h"
#include "ziparchive/ZipCRC32.h"
#include "ziparchive/ZipHeader.h"
#include "ziparchive/crypt/ZipCrypto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zipwriter {

struct Entry {
    std::string name;
    std::string data;
    // 0 stored, 8 deflated; any other method stores the bytes unchanged under that number.
    std::uint16_t method = 8;
    // Traditional encryption with this password.
    std::optional<std::string> password;
    // Flag bit 3: the local header holds zeros and a data descriptor follows the data.
    bool streamed = false;
    std::uint16_t versionBy = 0x031E; // made on Unix
    std::uint16_t flags = 0;          // further flag bits, such as 0x0800 for a UTF-8 name
    std::uint32_t externalAttrs = 0x81A40000; // a regular file, rw-r--r--
    std::uint16_t time = 0x6A4F, date = 0x5A8F;
    std::string extra;
    // What the central header says instead of the truth.
    std::optional<std::uint32_t> crc, compressedSize, size, offset;
    std::optional<std::string> centralName;
};

struct Options {
    std::string comment;
    std::optional<std::uint16_t> totalEntries; // the end record's count, when it should lie
    std::string trailer;                       // bytes after the end record's comment
    std::string prefix;                        // bytes before the first local header
};

struct Built {
    std::string bytes;
    std::vector<std::uint32_t> localOffsets;
    std::vector<std::string> stored; // each entry's bytes as stored (compressed, encrypted)
    std::uint32_t centralOffset = 0;
    std::uint32_t endOffset = 0;
};

inline void put16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

inline std::string deflateRaw(const std::string& data)
{
    if (data.empty()) return std::string("\x03\x00", 2); // an empty final block
    base::ByteArray b(data);
    b.compress("deflate");
    return std::string(b.view());
}

inline Built build(const std::vector<Entry>& entries, const Options& options = {})
{
    Built out;
    out.bytes = options.prefix;
    std::string central;
    for (const Entry& e : entries) {
        const std::uint32_t crc = ziparchive::ZipCRC32::getStringValue(e.data);
        std::string payload = e.method == 8 ? deflateRaw(e.data) : e.data;
        std::uint16_t flags = e.flags;
        if (e.password) flags |= 0x0001;
        if (e.streamed) flags |= 0x0008;
        const std::uint16_t needed = e.method == 8 || e.password ? 20 : 10;

        auto localHeader = [&](std::uint32_t c, std::uint32_t csize, std::uint32_t usize) {
            std::string h;
            put32(h, ziparchive::ZipHeader::HEADER_LOCAL_FILE);
            put16(h, needed);
            put16(h, flags);
            put16(h, e.method);
            put16(h, e.time);
            put16(h, e.date);
            put32(h, c);
            put32(h, csize);
            put32(h, usize);
            put16(h, std::uint32_t(e.name.size()));
            put16(h, std::uint32_t(e.extra.size()));
            return h + e.name + e.extra;
        };

        if (e.password) {
            // The encryptor takes its check byte from the local header as written.
            base::ByteArray headerBytes(localHeader(crc, 0, 0));
            headerBytes.setEndian("littleEndian");
            ziparchive::ZipHeader header;
            header.readAuto(headerBytes);
            ziparchive::crypt::ZipCrypto crypto;
            crypto.initEncrypt(base::ByteArray(*e.password), header);
            payload = std::string(crypto.encrypt(base::ByteArray(payload))->view());
        }

        const auto offset = static_cast<std::uint32_t>(out.bytes.size());
        out.localOffsets.push_back(offset);
        out.stored.push_back(payload);
        const auto csize = static_cast<std::uint32_t>(payload.size());
        const auto usize = static_cast<std::uint32_t>(e.data.size());
        out.bytes += e.streamed ? localHeader(0, 0, 0) : localHeader(crc, csize, usize);
        out.bytes += payload;
        if (e.streamed) {
            put32(out.bytes, 0x08074b50);
            put32(out.bytes, crc);
            put32(out.bytes, csize);
            put32(out.bytes, usize);
        }

        const std::string& name = e.centralName ? *e.centralName : e.name;
        put32(central, ziparchive::ZipHeader::HEADER_CENTRAL_DIR);
        put16(central, e.versionBy);
        put16(central, needed);
        put16(central, flags);
        put16(central, e.method);
        put16(central, e.time);
        put16(central, e.date);
        put32(central, e.crc.value_or(crc));
        put32(central, e.compressedSize.value_or(csize));
        put32(central, e.size.value_or(usize));
        put16(central, std::uint32_t(name.size()));
        put16(central, std::uint32_t(e.extra.size()));
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, e.externalAttrs);
        put32(central, e.offset.value_or(offset));
        central += name + e.extra;
    }
    out.centralOffset = static_cast<std::uint32_t>(out.bytes.size());
    out.bytes += central;
    out.endOffset = static_cast<std::uint32_t>(out.bytes.size());
    const std::uint32_t count = options.totalEntries.value_or(static_cast<std::uint16_t>(entries.size()));
    put32(out.bytes, 0x06054b50);
    put16(out.bytes, 0);
    put16(out.bytes, 0);
    put16(out.bytes, count);
    put16(out.bytes, count);
    put32(out.bytes, static_cast<std::uint32_t>(central.size()));
    put32(out.bytes, out.centralOffset);
    put16(out.bytes, static_cast<std::uint32_t>(options.comment.size()));
    out.bytes += options.comment;
    out.bytes += options.trailer;
    return out;
}

} // namespace zipwriter
