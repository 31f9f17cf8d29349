/*
 * Converts zip local and central headers between their little-endian bytes and the fields of a
 * header object, and interprets the name, date and attributes. Both kinds of stream share one
 * template, which reads the fixed part as a block and then the variable parts by the lengths found
 * in it. The signature, given at construction or read from the stream, decides which layout is
 * parsed. Names stay raw bytes until asked for, because their charset depends on other fields.
 */
#include "ziparchive/ZipHeader.h"

#include "base/ByteArray.h"
#include "base/TextEncoding.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "platform/files/FileStream.h"

#include <bitset>
#include <cstdio>
#include <ctime>

namespace ziparchive {

namespace {

std::string hex(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

// `n` bytes of the stream as raw bytes; nothing is read when `n` is 0.
template <class Stream>
std::string readRaw(Stream& stream, std::uint32_t n)
{
    if (n == 0) return {};
    base::ByteArray bytes;
    stream.readBytes(bytes, 0, n);
    return std::string(bytes.view());
}

// The fixed part of a record, ready to be read in little-endian order.
template <class Stream>
base::ByteArray readFixed(Stream& stream, std::uint32_t n)
{
    // The block has its own byte order, so `read` does not depend on how the caller's stream is
    // set. It is also fetched before any field is assigned: if the stream ends too early and
    // `readBytes` throws, the header is still unchanged.
    base::ByteArray bytes;
    stream.readBytes(bytes, 0, n);
    bytes.setEndian("littleEndian");
    return bytes;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return base::utf16::toLowerCase(a) == base::utf16::toLowerCase(b);
}

} // namespace

// Holds the parsing once for files and byte arrays; the public overloads further down only pick
// the stream type.
template <class Stream>
struct HeaderReader {
    static void readAuto(ZipHeader& h, Stream& stream)
    {
        // Needed for the signature alone, which is read straight from the stream. The stream keeps
        // this byte order afterwards.
        stream.setEndian("littleEndian");
        h.signature_ = static_cast<std::uint32_t>(stream.readInt());
        read(h, stream);
    }

    static void read(ZipHeader& h, Stream& stream)
    {
        // Any other signature reads nothing and gives no error, so a caller that took the
        // signature from the data must check it afterwards, as `ZipFileReader::readStored` does.
        if (h.signature_ == ZipHeader::HEADER_LOCAL_FILE)
            readLocal(h, stream);
        else if (h.signature_ == ZipHeader::HEADER_CENTRAL_DIR)
            readCentral(h, stream);
    }

    static void readLocal(ZipHeader& h, Stream& stream)
    {
        // The 4 signature bytes have already been read, which leaves 26 of the 30: seven 16-bit
        // and three 32-bit fields. They have to be taken in exactly this order.
        base::ByteArray b = readFixed(stream, ZipHeader::LOCAL_LENGTH - 4);
        h.version_ = b.readUnsignedShort();
        h.bitFlag_ = b.readUnsignedShort();
        h.compressMethod_ = b.readUnsignedShort();
        h.lastModTime_ = static_cast<std::int32_t>(b.readUnsignedShort());
        h.lastModDate_ = static_cast<std::int32_t>(b.readUnsignedShort());
        h.crc32_ = b.readUnsignedInt();
        h.compressSize_ = b.readUnsignedInt();
        h.uncompressSize_ = b.readUnsignedInt();
        h.filenameLength_ = b.readUnsignedShort();
        h.extraFieldLength_ = b.readUnsignedShort();
        h.filename_ = readRaw(stream, h.filenameLength_);
        if (h.extraFieldLength_ != 0) h.extraField_ = readRaw(stream, h.extraFieldLength_);
    }

    static void readCentral(ZipHeader& h, Stream& stream)
    {
        // Here 42 bytes remain after the signature: eleven 16-bit and five 32-bit fields.
        base::ByteArray b = readFixed(stream, ZipHeader::CENTRAL_LENGTH - 4);
        h.versionBy_ = b.readUnsignedShort();
        h.version_ = b.readUnsignedShort();
        h.bitFlag_ = b.readUnsignedShort();
        h.compressMethod_ = b.readUnsignedShort();
        h.lastModTime_ = static_cast<std::int32_t>(b.readUnsignedShort());
        h.lastModDate_ = static_cast<std::int32_t>(b.readUnsignedShort());
        h.crc32_ = b.readUnsignedInt();
        h.compressSize_ = b.readUnsignedInt();
        h.uncompressSize_ = b.readUnsignedInt();
        h.filenameLength_ = b.readUnsignedShort();
        h.extraFieldLength_ = b.readUnsignedShort();
        h.commentLength_ = b.readUnsignedShort();
        h.diskNumber_ = b.readUnsignedShort();
        h.internalFileAttrs_ = b.readUnsignedShort();
        h.externalFileAttrs_ = b.readUnsignedInt();
        h.offsetLocalHeader_ = b.readUnsignedInt();
        // The three variable parts follow each other in this order. Reading all of them leaves the
        // stream at the next header, which the loop in `ZipFileReader::parseCentralHeaders` relies
        // on.
        if (h.filenameLength_ != 0) h.filename_ = readRaw(stream, h.filenameLength_);
        if (h.extraFieldLength_ != 0) h.extraField_ = readRaw(stream, h.extraFieldLength_);
        if (h.commentLength_ != 0) h.comment_ = readRaw(stream, h.commentLength_);
    }
};

ZipHeader::ZipHeader(std::uint32_t signature) : signature_(signature) {}

void ZipHeader::readAuto(platform::FileStream& s) { HeaderReader<platform::FileStream>::readAuto(*this, s); }
void ZipHeader::readAuto(base::ByteArray& s) { HeaderReader<base::ByteArray>::readAuto(*this, s); }
void ZipHeader::read(platform::FileStream& s) { HeaderReader<platform::FileStream>::read(*this, s); }
void ZipHeader::read(base::ByteArray& s) { HeaderReader<base::ByteArray>::read(*this, s); }
// These four skip the signature test: the stream must already stand behind the signature, and
// `signature_` keeps its value.
void ZipHeader::readLocalHeader(platform::FileStream& s) { HeaderReader<platform::FileStream>::readLocal(*this, s); }
void ZipHeader::readLocalHeader(base::ByteArray& s) { HeaderReader<base::ByteArray>::readLocal(*this, s); }
void ZipHeader::readCentralHeader(platform::FileStream& s) { HeaderReader<platform::FileStream>::readCentral(*this, s); }
void ZipHeader::readCentralHeader(base::ByteArray& s) { HeaderReader<base::ByteArray>::readCentral(*this, s); }

void ZipHeader::writeHeader(base::ByteArray& s, bool isCentral)
{
    // Writing also changes the kind of this object, so a later `read` on it follows the layout
    // last written.
    signature_ = isCentral ? HEADER_CENTRAL_DIR : HEADER_LOCAL_FILE;
    // Remembered so that the caller's byte order can be put back at the end.
    const std::string_view endian = s.endian();
    s.setEndian("littleEndian");
    s.writeUnsignedInt(signature_);
    if (isCentral) s.writeShort(static_cast<std::int32_t>(versionBy_));
    s.writeShort(static_cast<std::int32_t>(version_));
    s.writeShort(static_cast<std::int32_t>(bitFlag_));
    s.writeShort(static_cast<std::int32_t>(compressMethod_));
    s.writeShort(lastModTime_);
    s.writeShort(lastModDate_);
    s.writeUnsignedInt(crc32_);
    s.writeUnsignedInt(compressSize_);
    s.writeUnsignedInt(uncompressSize_);
    // The lengths come from the length fields, not from the strings written below, so the two must
    // agree or a reader would lose its place in the output.
    s.writeShort(static_cast<std::int32_t>(filenameLength_));
    s.writeShort(static_cast<std::int32_t>(extraFieldLength_));
    if (isCentral) {
        s.writeShort(static_cast<std::int32_t>(commentLength_));
        s.writeShort(static_cast<std::int32_t>(diskNumber_));
        s.writeShort(static_cast<std::int32_t>(internalFileAttrs_));
        s.writeUnsignedInt(externalFileAttrs_);
        s.writeUnsignedInt(offsetLocalHeader_);
    }
    s.writeBytes(filename_.data(), filename_.size());
    if (extraFieldLength_ != 0) s.writeBytes(extraField_.data(), extraField_.size());
    if (isCentral && commentLength_ != 0) s.writeBytes(comment_.data(), comment_.size());
    s.setEndian(endian);
}

double ZipHeader::getCompressRate() const
{
    // Avoids dividing by zero for an empty entry. Otherwise 25 bytes stored for 100 give 0.75, and
    // 110 stored for 100 give -0.1.
    if (uncompressSize_ == 0) return 0;
    return 1.0 - double(compressSize_) / double(uncompressSize_);
}

bool ZipHeader::isDirectory() const
{
    // Archivers mark directories by the trailing slash; the attributes alone are often 0.
    if (!filename_.empty() && filename_.back() == '/') return true;
    // Without a trailing slash, an entry with content is not a directory, whatever its attributes
    // say.
    if (uncompressSize_ != 0) return false;
    if (externalFileAttrs_ == 0) return false;
    if (externalFileAttrs_ & WIN_DIR) return true;
    // The upper 16 bits hold the Unix file mode, the low ones the DOS and Windows attributes.
    return ((externalFileAttrs_ >> 16) & UNIX_DIR) != 0;
}

double ZipHeader::getDate() const
{
    const auto date = static_cast<std::uint32_t>(lastModDate_);
    const auto time = static_cast<std::uint32_t>(lastModTime_);
    std::tm tm{};
    // DOS dates count years from 1980 and `tm_year` from 1900, hence the 80. A date of 0x5A21
    // splits into 45, 1 and 1, which is 1 January 2025. Month 0 and day 0 are not refused:
    // `mktime` carries them over, so a date of 0 becomes 30 November 1979.
    tm.tm_year = 80 + int((date >> 9) & 0x7F);
    tm.tm_mon = int((date >> 5) & 0x0F) - 1;
    tm.tm_mday = int(date & 0x1F);
    tm.tm_hour = int((time >> 11) & 0x1F);
    tm.tm_min = int((time >> 5) & 0x3F);
    // Seconds are stored halved, so odd ones cannot occur. A time of 0x6C2F splits into 13, 33 and
    // 15, which is 13:33:30.
    tm.tm_sec = 2 * int(time & 0x1F);
    // The stamp has no time zone and is taken as local time; -1 lets `mktime` work out daylight
    // saving. The result is in milliseconds, and a failure, -1, comes out as -1000.
    tm.tm_isdst = -1;
    return double(std::mktime(&tm)) * 1000.0;
}

std::string ZipHeader::getFilename(std::optional<std::string_view> charset) const
{
    if (filenameLength_ == 0 || filename_.empty()) return {};
    std::string_view cs;
    if (charset) {
        cs = *charset;
    } else {
        // The high byte of `versionBy_` is the system that made the entry, 3 being Unix: 0x031E >>
        // 8 is 3. Parsing fills it from central headers only. Without either sign the name is
        // taken as Shift_JIS.
        const bool utf8 = (bitFlag_ & FLAG_UTF8) != 0 || (versionBy_ >> 8) == 3;
        cs = utf8 ? "utf-8" : "shift_jis";
    }
    if (equalsIgnoringCase(cs, "utf-8")) return getFilenameUTF8();
    return base::TextEncoding::decode(cs, filename_);
}

std::string ZipHeader::getFilenameUTF8() const
{
    const std::string& in = filename_;
    const std::size_t n = in.size();
    std::string out;
    out.reserve(n);
    auto copy = [&](std::size_t at, std::size_t count) {
        // A sequence cut off by the end of the name keeps what there is; decoding makes it U+FFFD.
        out.append(in, at, std::min(count, n - at));
    };
    std::size_t i = 0;
    while (i < n) {
        // The lead byte alone decides how many bytes are taken; whether the following ones are
        // valid is left to the decoding at the end.
        const auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            copy(i, 1);
            i += 1;
        } else if (b >= 0xC0 && b <= 0xDF) {
            copy(i, 2);
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            const std::string_view seq = std::string_view(in).substr(i, 3);
            // Near the end of the name `seq` may be shorter than three bytes, and then equals
            // neither mark.
            const bool voiced = seq == "\xE3\x82\x99";
            const bool semiVoiced = seq == "\xE3\x82\x9A";
            // The mark changes the last byte already written. Hiragana "ka", E3 81 8B, with the
            // voiced mark becomes E3 81 8C, "ga"; "ha", E3 81 AF, with the semi-voiced mark
            // becomes E3 81 B1, "pa".
            if (voiced || semiVoiced) {
                // A combining mark after a kana: make the precomposed kana. With nothing before
                // it, the mark is dropped.
                if (!out.empty()) out.back() = static_cast<char>(static_cast<unsigned char>(out.back()) + (voiced ? 1 : 2));
            } else {
                copy(i, 3);
            }
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF7) {
            copy(i, 4);
            i += 4;
        } else {
            i += 1; // a continuation byte out of place, or 0xF8 to 0xFF
        }
    }
    return base::TextEncoding::decodeUtf8(out);
}

void ZipHeader::dumpLogInfo() const
{
    std::string name;
    // Decoding may throw on a bad name; the repaired raw bytes then stand in, so the rest of the
    // header is still logged.
    try {
        name = getFilename();
    } catch (const std::exception&) {
        name = base::utf16::repairUtf8(filename_);
    }
    auto line = [](std::string_view label, const std::string& value) { base::trace(std::string(label) + value); };
    base::trace("[" + hex(signature_) + "]*************** " + name + " ****************");
    line("signature(4) : ", hex(signature_));
    line("version(2)   : ", std::to_string(version_));
    line("bit flag(2)  : ", std::bitset<16>(bitFlag_).to_string());
    line("method(2)    : ", std::to_string(compressMethod_));
    line("last mod time(2) : ", std::to_string(lastModTime_));
    line("last mod date(2) : ", std::to_string(lastModDate_));
    line("date  : ", std::to_string(getDate()));
    line("crc32(4)     : ", hex(crc32_));
    line("compress size(4)        : ", std::to_string(compressSize_));
    line("un-compress size(4)     : ", std::to_string(uncompressSize_));
    line("filename length(2)      : ", std::to_string(filenameLength_));
    line("extra length(2)         : ", std::to_string(extraFieldLength_));
    if (!extraField_.empty()) line("extra field : ", base::utf16::repairUtf8(extraField_));
    // A local header has none of these fields, so they are logged for central headers only.
    if (signature_ == HEADER_CENTRAL_DIR) {
        line("version by1 ", std::to_string(versionBy_ & 0xFF));
        line("version by2 ", std::to_string(versionBy_ >> 8));
        line("comment size ", std::to_string(commentLength_));
        line("disk number  ", std::to_string(diskNumber_));
        line("internal file attrs ", std::to_string(internalFileAttrs_));
        line("external file attrs ", std::to_string(externalFileAttrs_));
        line("offset local header ", std::to_string(offsetLocalHeader_));
    }
}

} // namespace ziparchive
