#pragma once
// The end-of-central-directory record of a zip archive: where the central directory is, how large
// it is and how many entries it lists. Reads itself from a byte array standing at the record and
// can write one.
#include <cstdint>

namespace base {
class ByteArray;
}

namespace ziparchive {

class ZipEndRecord {
public:
    static constexpr std::uint32_t LENGTH = 22;
    static constexpr std::uint32_t SIGNATURE = 0x06054b50;
    // The comment's length is a 16-bit field.
    static constexpr std::uint32_t MAX_COMMENT_LENGTH = 0xFFFF;

    // Reads the 22 fixed bytes, then moves past the comment (which is not kept). A record cut off
    // by the end of the array throws EOFError.
    void read(base::ByteArray& stream);
    // Writes a record for `fileNum` entries on one disk, with no comment, at the position.
    void write(base::ByteArray& data, std::uint32_t fileNum, std::uint32_t offset, std::uint32_t centralDirSize);

    std::int32_t signature() const { return signature_; }
    std::uint32_t getOffset() const { return offsetCentralDir_; }
    std::uint32_t getSize() const { return sizeCentralDir_; }
    std::uint32_t getTotalEntries() const { return totalEntries_; }
    std::uint32_t totalEntriesDisk() const { return totalEntriesDisk_; }
    std::uint32_t numberDisk() const { return numberDisk_; }
    std::uint32_t numberDiskStartCentralDir() const { return numberDiskStartCentralDir_; }
    std::uint32_t commentLength() const { return commentLength_; }

    // Writes the fields to the runtime's trace.
    void dumpLogInfo() const;

private:
    std::uint32_t offsetCentralDir_ = 0;
    std::uint32_t numberDisk_ = 0;
    std::uint32_t commentLength_ = 0;
    std::uint32_t totalEntriesDisk_ = 0;
    std::uint32_t totalEntries_ = 0;
    std::uint32_t numberDiskStartCentralDir_ = 0;
    std::uint32_t sizeCentralDir_ = 0;
    std::int32_t signature_ = 0;
};

} // namespace ziparchive
