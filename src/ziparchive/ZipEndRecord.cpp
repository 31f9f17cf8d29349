/*
 * Converts the 22-byte closing record of a zip archive between bytes and fields. Reading and
 * writing use the same little-endian field order, which has to stay in step between the two. Both
 * leave the fields filled, so the getters and the log output describe the record last read or
 * written.
 */
#include "ziparchive/ZipEndRecord.h"

#include "base/ByteArray.h"
#include "base/Trace.h"

#include <cstdio>
#include <string>

namespace ziparchive {

void ZipEndRecord::read(base::ByteArray& stream)
{
    // The fixed part is copied to a local array, so the little-endian setting does not touch the
    // caller's stream. If fewer than 22 bytes remain, the copy throws before a field has changed.
    base::ByteArray b;
    stream.readBytes(b, 0, LENGTH);
    b.setEndian("littleEndian");
    signature_ = b.readInt();
    numberDisk_ = b.readUnsignedShort();
    numberDiskStartCentralDir_ = b.readUnsignedShort();
    totalEntriesDisk_ = b.readUnsignedShort();
    totalEntries_ = b.readUnsignedShort();
    sizeCentralDir_ = b.readUnsignedInt();
    offsetCentralDir_ = b.readUnsignedInt();
    commentLength_ = b.readUnsignedShort();
    if (commentLength_ != 0) {
        // With a comment length of 5 and 3 bytes left, this read asks for all 5 and so raises the
        // error instead of moving the position past the end.
        if (stream.bytesAvailable() < commentLength_) {
            base::ByteArray rest;
            stream.readBytes(rest, 0, commentLength_); // throws EOFError
        }
        stream.setPosition(stream.position() + commentLength_);
    }
}

void ZipEndRecord::write(base::ByteArray& data, std::uint32_t fileNum, std::uint32_t offset,
                         std::uint32_t centralDirSize)
{
    signature_ = static_cast<std::int32_t>(SIGNATURE);
    numberDisk_ = 0;
    numberDiskStartCentralDir_ = 0;
    commentLength_ = 0;
    totalEntries_ = fileNum;
    totalEntriesDisk_ = fileNum;
    sizeCentralDir_ = centralDirSize;
    offsetCentralDir_ = offset;
    // The array belongs to the caller, so its byte order is put back at the end. For 3 entries and
    // a 150-byte directory at offset 1000, the counts are written as 03 00 03 00, the size as 96
    // 00 00 00 and the offset as E8 03 00 00.
    const auto endian = data.endian();
    data.setEndian("littleEndian");
    data.writeUnsignedInt(SIGNATURE);
    data.writeShort(0);
    data.writeShort(0);
    data.writeShort(static_cast<std::int32_t>(fileNum));
    data.writeShort(static_cast<std::int32_t>(fileNum));
    data.writeUnsignedInt(centralDirSize);
    data.writeUnsignedInt(offset);
    data.writeShort(0);
    data.setEndian(endian);
}

void ZipEndRecord::dumpLogInfo() const
{
    char sig[16];
    std::snprintf(sig, sizeof sig, "%x", static_cast<std::uint32_t>(signature_));
    base::trace(std::string("*************** END OF RECORD DIRECTORY RECORD **************** ") + sig);
    auto line = [](const char* label, std::uint32_t v) { base::trace(std::string(label) + std::to_string(v)); };
    line("number of this disk : ", numberDisk_);
    line("Number of the disk with the start of the central directory : ", numberDiskStartCentralDir_);
    line("Total number of entries in the central dir on this disk : ", totalEntriesDisk_);
    line("Total number of entries in the central dir : ", totalEntries_);
    line("Size of the central directory : ", sizeCentralDir_);
    line("Offset of start of central directory with respect to the starting disk numbe : ", offsetCentralDir_);
    line("zipfile comment length : ", commentLength_);
}

} // namespace ziparchive
