#pragma once
// One entry of an open archive, as its central directory header describes it. Made by the reader
// from that header; holds the archive's stream but reads nothing itself. Sizes and offsets are
// given as signed 32-bit numbers, as the runtime's int.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class FileStream;
}

namespace ziparchive {

class ZipHeader;

class ZipEntry : public platform::EventDispatcher {
public:
    static constexpr std::uint32_t METHOD_NONE = 0;
    static constexpr std::uint32_t METHOD_DEFLATE = 8;

    explicit ZipEntry(std::shared_ptr<platform::FileStream> stream);
    ~ZipEntry() override;

    // The central directory header. Never null once the reader has listed the entry.
    const std::shared_ptr<ZipHeader>& getHeader() const { return header_; }
    void setHeader(std::shared_ptr<ZipHeader> header);
    // The local header read the last time the entry was unpacked (null before).
    const std::shared_ptr<ZipHeader>& localHeader() const { return headerLocal_; }
    void setLocalHeader(std::shared_ptr<ZipHeader> header) { headerLocal_ = std::move(header); }

    std::string getFilename(std::optional<std::string_view> charset = std::nullopt) const;
    std::uint32_t getLocalHeaderSize() const;
    bool isCompressed() const;
    void dumpLogInfo() const;
    std::int32_t getUncompressSize() const;
    std::int32_t getLocalHeaderOffset() const;
    double getCompressRate() const;
    std::uint32_t getCompressMethod() const;
    // The version made by.
    std::uint32_t getHostVersion() const;
    // The version needed to extract.
    std::uint32_t getVersion() const;
    bool isDirectory() const;
    double getDate() const;
    std::int32_t getCompressSize() const;
    bool isEncrypted() const;
    // Lower-case hexadecimal digits without leading zeros ("0" for a CRC-32 of zero).
    std::string getCrc32() const;

private:
    const ZipHeader& header() const;

    std::shared_ptr<ZipHeader> header_;
    std::shared_ptr<ZipHeader> headerLocal_;
    std::shared_ptr<platform::FileStream> stream_;
};

} // namespace ziparchive
