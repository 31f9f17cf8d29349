#pragma once
// One local file header or central directory header of a zip archive: reads itself from a byte
// stream (little-endian, the stream standing at the record), decodes the entry's name and date,
// tells directories from files, and writes itself back.
//
// The name, extra field and comment are kept as the raw bytes of the record. Lengths and sizes
// are unsigned, as stored; nothing here checks them against an archive (the reader does).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}
namespace platform {
class FileStream;
}

namespace ziparchive {

class ZipHeader {
public:
    static constexpr std::uint32_t HEADER_LOCAL_FILE = 0x04034b50;
    static constexpr std::uint32_t HEADER_CENTRAL_DIR = 0x02014b50;
    static constexpr std::uint32_t HEADER_END_CENTRAL_DIR = 0x06054b50;
    // External attributes: MS-DOS bits in the low byte, the Unix mode in the upper 16 bits.
    static constexpr std::uint32_t WIN_DIR = 16;
    static constexpr std::uint32_t WIN_FILE = 32;
    static constexpr std::uint32_t UNIX_DIR = 0x4000;
    static constexpr std::uint32_t UNIX_FILE = 0x8000;
    // General purpose flag bits.
    static constexpr std::uint32_t FLAG_ENCRYPTED = 0x0001;
    static constexpr std::uint32_t FLAG_DATA_DESCRIPTOR = 0x0008;
    static constexpr std::uint32_t FLAG_UTF8 = 0x0800;
    // Fixed sizes of the records, signature included.
    static constexpr std::uint32_t LOCAL_LENGTH = 30;
    static constexpr std::uint32_t CENTRAL_LENGTH = 46;

    explicit ZipHeader(std::uint32_t signature = HEADER_LOCAL_FILE);

    // Reads a 32-bit signature, then the record it names (see `read`).
    void readAuto(platform::FileStream& stream);
    void readAuto(base::ByteArray& stream);
    // By the signature: a local header or a central header, the stream standing just after the
    // signature; any other signature reads nothing. A stream that ends inside the record throws
    // EOFError; what was read of it is then kept.
    void read(platform::FileStream& stream);
    void read(base::ByteArray& stream);
    // The 26 fixed bytes, the name and the extra field. The name is always replaced (empty when
    // its length is 0), the extra field only when its length is not 0.
    void readLocalHeader(platform::FileStream& stream);
    void readLocalHeader(base::ByteArray& stream);
    // The 42 fixed bytes, the name, the extra field and the comment; each of the three is replaced
    // only when its length is not 0.
    void readCentralHeader(platform::FileStream& stream);
    void readCentralHeader(base::ByteArray& stream);

    // Writes the record at the stream's position: the signature becomes the one of the kind
    // written. 16-bit fields are written as their low 16 bits.
    void writeHeader(base::ByteArray& stream, bool isCentral = false);
    void writeLocalHeader(base::ByteArray& stream) { writeHeader(stream, false); }
    void writeCentralHeader(base::ByteArray& stream) { writeHeader(stream, true); }

    std::uint32_t signature() const { return signature_; }
    // The version made by (central header only; 0 for a local header).
    std::uint32_t getVersion() const { return versionBy_; }
    std::uint32_t versionNeeded() const { return version_; }
    std::uint32_t bitFlag() const { return bitFlag_; }
    std::uint32_t getCompressMethod() const { return compressMethod_; }
    std::int32_t lastModTime() const { return lastModTime_; }
    std::int32_t lastModDate() const { return lastModDate_; }
    std::uint32_t crc32() const { return crc32_; }
    std::uint32_t getCompressSize() const { return compressSize_; }
    std::uint32_t getUncompressSize() const { return uncompressSize_; }
    std::uint32_t filenameLength() const { return filenameLength_; }
    std::uint32_t extraFieldLength() const { return extraFieldLength_; }
    std::uint32_t commentLength() const { return commentLength_; }
    std::uint32_t diskNumber() const { return diskNumber_; }
    std::uint32_t internalFileAttrs() const { return internalFileAttrs_; }
    std::uint32_t externalFileAttrs() const { return externalFileAttrs_; }
    std::uint32_t getLocalHeaderOffset() const { return offsetLocalHeader_; }
    // The raw bytes of the name, extra field and comment.
    const std::string& filenameBytes() const { return filename_; }
    const std::string& extraField() const { return extraField_; }
    const std::string& comment() const { return comment_; }

    bool isEncrypted() const { return (bitFlag_ & FLAG_ENCRYPTED) != 0; }
    bool hasDataDescriptor() const { return (bitFlag_ & FLAG_DATA_DESCRIPTOR) != 0; }
    // Encryption adds its 12-byte header to the stored size.
    void setCompressSize(std::uint32_t size) { compressSize_ = size; }

    // 30 + name length + extra field length: the size of the local header these lengths describe.
    std::uint32_t getLocalHeaderSize() const { return LOCAL_LENGTH + filenameLength_ + extraFieldLength_; }
    // 1 − compressed ÷ uncompressed, 0 for an empty entry.
    double getCompressRate() const;
    // A name ending in "/" is a directory; otherwise an empty entry whose external attributes have
    // the MS-DOS directory bit or, in their upper 16 bits, the Unix directory bit.
    bool isDirectory() const;
    // The MS-DOS date and time as a point in local time: milliseconds since 1970-01-01 UTC.
    double getDate() const;
    // The name as text. Without a character set: UTF-8 when the name is flagged as UTF-8 (flag bit
    // 11) or was made on Unix (upper byte of the version made by is 3), otherwise Shift_JIS.
    // "utf-8" in any case takes `getFilenameUTF8`; other names are decoded by the platform's
    // character sets (an unknown name throws ArgumentError).
    std::string getFilename(std::optional<std::string_view> charset = std::nullopt) const;
    // The name as UTF-8, with a kana followed by a combining (semi-)voiced sound mark joined into
    // the precomposed kana, stray bytes dropped and anything else invalid read as U+FFFD.
    std::string getFilenameUTF8() const;

    // Writes the fields to the runtime's trace.
    void dumpLogInfo() const;

private:
    template <class Stream>
    friend struct HeaderReader;

    std::uint32_t compressMethod_ = 0;
    std::uint32_t version_ = 0;
    std::int32_t lastModDate_ = 0;
    std::uint32_t commentLength_ = 0;
    std::string comment_;
    std::uint32_t extraFieldLength_ = 0;
    std::uint32_t signature_;
    std::int32_t lastModTime_ = 0;
    std::uint32_t crc32_ = 0;
    std::uint32_t uncompressSize_ = 0;
    std::uint32_t offsetLocalHeader_ = 0;
    std::uint32_t versionBy_ = 0;
    std::uint32_t internalFileAttrs_ = 0;
    std::uint32_t bitFlag_ = 0;
    std::uint32_t compressSize_ = 0;
    std::uint32_t diskNumber_ = 0;
    std::string filename_;
    std::string extraField_;
    std::uint32_t filenameLength_ = 0;
    std::uint32_t externalFileAttrs_ = 0;
};

} // namespace ziparchive
