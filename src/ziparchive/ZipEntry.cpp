/*
 * Answers questions about one archive entry by forwarding them to its central directory header.
 * The header is set after construction, and until then the forwarding getters throw
 * IllegalOperationError.
 */
#include "ziparchive/ZipEntry.h"

#include "base/Error.h"
#include "platform/files/FileStream.h"
#include "ziparchive/ZipHeader.h"

#include <cstdio>

namespace ziparchive {

ZipEntry::ZipEntry(std::shared_ptr<platform::FileStream> stream) : stream_(std::move(stream)) {}

ZipEntry::~ZipEntry() = default;

void ZipEntry::setHeader(std::shared_ptr<ZipHeader> header) { header_ = std::move(header); }

// The single way the getters reach the header, so the null check lives here. The reference stays
// good only while header_ keeps that object; do not hold it across setHeader.
const ZipHeader& ZipEntry::header() const
{
    if (!header_) throw base::IllegalOperationError("The zip entry has no header.");
    return *header_;
}

std::string ZipEntry::getFilename(std::optional<std::string_view> charset) const
{
    return header().getFilename(charset);
}

std::uint32_t ZipEntry::getLocalHeaderSize() const { return header().getLocalHeaderSize(); }
// True for any method other than stored, including ones that are not DEFLATE.
bool ZipEntry::isCompressed() const { return header().getCompressMethod() != METHOD_NONE; }
void ZipEntry::dumpLogInfo() const { header().dumpLogInfo(); }
// The cast keeps the 32 bits, so values from 0x80000000 up come out negative: 0xFFFFFFFF gives -1.
std::int32_t ZipEntry::getUncompressSize() const { return static_cast<std::int32_t>(header().getUncompressSize()); }
std::int32_t ZipEntry::getLocalHeaderOffset() const { return static_cast<std::int32_t>(header().getLocalHeaderOffset()); }
double ZipEntry::getCompressRate() const { return header().getCompressRate(); }
std::uint32_t ZipEntry::getCompressMethod() const { return header().getCompressMethod(); }
std::uint32_t ZipEntry::getHostVersion() const { return header().getVersion(); }
std::uint32_t ZipEntry::getVersion() const { return header().versionNeeded(); }
bool ZipEntry::isDirectory() const { return header().isDirectory(); }
double ZipEntry::getDate() const { return header().getDate(); }
std::int32_t ZipEntry::getCompressSize() const { return static_cast<std::int32_t>(header().getCompressSize()); }
bool ZipEntry::isEncrypted() const { return header().isEncrypted(); }

std::string ZipEntry::getCrc32() const
{
    // A 32-bit value needs at most 8 digits and the terminator. 0x00000A1B gives "a1b", so compare
    // it as a number or pad it first.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", header().crc32());
    return buf;
}

} // namespace ziparchive
