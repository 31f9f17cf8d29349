/*
 * Turns a zip file on disk into a checked list of entries and into their unpacked bytes. Opening
 * finds the end record; the first listing call parses the central directory it points to and keeps
 * the sorted local header offsets, which later bound an entry's stored bytes. Unpacking goes
 * through fixed stages: read the stored bytes, decipher them if encrypted, then inflate and
 * verify. The timer-driven queue runs the same stages but turns their exceptions into error
 * events. Everything works on one shared file stream, so a stage sets the position before it
 * reads.
 */
#include "ziparchive/ZipFileReader.h"

#include "base/ByteArray.h"
#include "base/ByteOrder.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "base/Utf16.h"
#include "platform/Loop.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "ziparchive/ZipEndRecord.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipError.h"
#include "ziparchive/ZipErrorEvent.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipHeader.h"
#include "ziparchive/crypt/ZipCrypto.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace ziparchive {

namespace {

// The name for messages: as the caller would see it, or the raw bytes made readable.
std::string displayName(const ZipHeader& h)
{
    // A name with a NUL, or one that fails to decode, is shown from its raw bytes instead, with
    // NUL written as \0 and broken UTF-8 repaired, so that a bad name can still be put into an
    // error message.
    std::string raw = h.filenameBytes();
    if (raw.find('\0') == std::string::npos) {
        try {
            return "\"" + h.getFilename() + "\"";
        } catch (const std::exception&) {
        }
    }
    std::string shown;
    for (char c : raw) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "\"" + base::utf16::repairUtf8(shown) + "\"";
}

std::string displayName(const ZipEntry& e)
{
    return e.getHeader() ? displayName(*e.getHeader()) : "\"\"";
}

// Refuses a name that could lead out of the folder the entry is unpacked into.
void checkName(const ZipHeader& h)
{
    auto refuse = [&](const char* why) {
        throw ZipError(std::string("unsafe entry name refused (") + why + "): " + displayName(h));
    };
    // Looked for in the raw bytes, before any decoding is tried.
    if (h.filenameBytes().find('\0') != std::string::npos) refuse("NUL byte");
    const std::string name = h.getFilename();
    if (name.empty()) refuse("empty name");
    if (name.front() == '/') refuse("absolute path");
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') refuse("drive letter");
    if (name.find('\\') != std::string::npos) refuse("backslash");
    std::size_t start = 0;
    // Compares whole parts between slashes: "a/../b" is refused, "a..b/c" passes. With `<=` the
    // part after a trailing slash is looked at too; for "a/" that is the empty part at position 2,
    // after which the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (std::string_view(name).substr(start, end - start) == "..") refuse("parent folder \"..\"");
        start = end + 1;
    }
}

std::size_t entrySizeLimit()
{
    // One less than the longest array, because `inflateExact` allocates the declared size plus one
    // byte.
    return std::min(base::ByteArray::uncompressLimit(), base::ByteArray::maxLength() - 1);
}

// Inflates raw DEFLATE data and accepts it only if the stream ends after exactly `size` bytes. For
// a size of 100 the buffer is 101 bytes; a correct stream leaves 1 of them free, so `produced` is
// 101 - 1 = 100. The caller must have held `size` to `entrySizeLimit`, or `size + 1` could wrap to
// 0.
std::shared_ptr<base::ByteArray> inflateExact(const base::ByteArray& in, std::uint32_t size, const std::string& name)
{
    auto out = std::make_shared<base::ByteArray>();
    // One byte more than declared, to notice data that inflates past its size.
    out->setLength(size + 1);

    z_stream zs{};
    // Negative window bits make zlib expect bare DEFLATE data, without the zlib header and
    // checksum, which is how zip stores it.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) throw base::Error("Error #1000: The system is out of memory.", 1000);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = in.length();
    zs.next_out = out->data();
    zs.avail_out = size + 1;
    int rc;
    // All input and all output room are handed over at once, so the loop ends when the stream
    // does, on damage, or with Z_BUF_ERROR when no progress is possible.
    do {
        rc = ::inflate(&zs, Z_NO_FLUSH);
    } while (rc == Z_OK);
    // The results are taken out of `zs` before `inflateEnd` releases its state.
    const std::uint64_t produced = std::uint64_t(size) + 1 - zs.avail_out;
    const std::string detail = zs.msg ? std::string(": ") + zs.msg : std::string();
    const bool outputFull = zs.avail_out == 0;
    inflateEnd(&zs);

    if (rc == Z_STREAM_END) {
        // A stream that is one byte too long can still end properly in the spare byte, so the
        // count has to be compared here as well.
        if (produced != size)
            throw ZipError(name + " inflates to " + std::to_string(produced) + " bytes, its header says " +
                           std::to_string(size));
    } else if (rc == Z_BUF_ERROR && outputFull) {
        // No progress and no room left: there is more output than declared. With room left, the
        // next branch, it is the input that ran out.
        throw ZipError(name + " inflates past its declared size of " + std::to_string(size) + " bytes");
    } else if (rc == Z_BUF_ERROR) {
        throw ZipError("compressed data of " + name + " is truncated");
    } else if (rc == Z_MEM_ERROR) {
        throw base::Error("Error #1000: The system is out of memory.", 1000);
    } else {
        throw ZipError("compressed data of " + name + " is damaged" + detail);
    }
    // Drops the spare byte.
    out->setLength(size);
    out->setPosition(0);
    return out;
}

std::uint32_t crcOf(const base::ByteArray& bytes)
{
    // The inner call with Z_NULL returns zlib's starting value for the checksum.
    return static_cast<std::uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), bytes.data(), bytes.length()));
}

} // namespace

ZipFileReader::ZipFileReader() : stream_(base::make<platform::FileStream>()) {}

ZipFileReader::~ZipFileReader() = default;

void ZipFileReader::addDecrypto(std::shared_ptr<crypt::ICrypto> crypto)
{
    // Null is dropped here because `decryptStored` calls the stored decryptors without a test. The
    // order of adding is the order in which they are asked.
    if (crypto) decryptors_.push_back(std::move(crypto));
}

void ZipFileReader::setPasswordBytes(const base::ByteArray& bytes)
{
    password_ = std::make_shared<base::ByteArray>(bytes);
    password_->setPosition(0);
}

// The password is looked up when an entry is deciphered, not when it is queued, so a change also
// applies to entries already waiting in the queue.
void ZipFileReader::setPassword(std::string_view password, std::optional<std::string_view> charset)
{
    auto bytes = std::make_shared<base::ByteArray>();
    if (charset)
        bytes->writeMultiByte(password, *charset);
    else
        bytes->writeUTFBytes(password);
    bytes->setPosition(0);
    password_ = std::move(bytes);
}

bool ZipFileReader::check(const platform::File& file) const
{
    try {
        // Works on a stream of its own, so an archive open in this reader keeps its position. Only
        // the first four bytes count: an archive without entries starts with its end record and
        // gives false, although `open` and `getEntries` accept it.
        if (file.isDirectory() || file.isSymbolicLink()) return false;
        platform::FileStream s;
        s.open(file, platform::FileMode::READ);
        s.setEndian("littleEndian");
        const auto signature = static_cast<std::uint32_t>(s.readInt());
        s.close();
        return signature == ZipHeader::HEADER_LOCAL_FILE;
    } catch (const std::exception&) {
        return false;
    }
}

// Opening -----------------------------------------------------------------------------------------

void ZipFileReader::open(const platform::File& file)
{
    // The old archive's state goes before the new file is opened, so if opening throws, no entries
    // or end record of the old one remain. `file_` is set by then, and `getEntries` reports a
    // missing end record.
    cancelQueue();
    entries_.clear();
    entriesParsed_ = false;
    localOffsets_.clear();
    endRecord_.reset();
    endRecordPosition_ = 0;
    fileLength_ = 0;
    file_ = std::make_unique<platform::File>(file);

    stream_->open(file, platform::FileMode::READ);
    stream_->setEndian("littleEndian");
    // Nothing has been read yet, so what is available is the length of the whole file.
    fileLength_ = stream_->bytesAvailable();
    findEndRecord();
}

void ZipFileReader::findEndRecord()
{
    // The record is the last thing in the file, followed only by its comment of at most 65535
    // bytes, so only the file's tail needs looking at. Seen from the end, the first signature
    // whose comment reaches exactly to the end of the file wins; failing that, the first whose
    // comment fits in the file (something was appended to the archive).
    const std::uint64_t n = ZipEndRecord::LENGTH;
    // Returning without a record is no error here; `getEntries` reports it.
    if (fileLength_ < n) return;
    const std::uint64_t last = fileLength_ - n;
    // For a file of 100000 bytes, `last` is 99978 and `lowest` 99978 - 65535 = 34443; for one of
    // 1000 bytes they are 978 and 0.
    const std::uint64_t lowest = last > ZipEndRecord::MAX_COMMENT_LENGTH ? last - ZipEndRecord::MAX_COMMENT_LENGTH : 0;
    base::ByteArray tail;
    stream_->setPosition(lowest);
    stream_->readBytes(tail, 0, static_cast<std::uint32_t>(fileLength_ - lowest));
    const std::uint8_t* t = tail.data();

    std::optional<std::uint64_t> exact, fits;
    // The test comes before the decrement, so the body runs for `last` down to `lowest`, both
    // included, even when `lowest` is 0. As `p` is at most `last`, the fixed part of a record at
    // `at` lies wholly inside the tail.
    for (std::uint64_t p = last + 1; p-- > lowest;) {
        const std::uint8_t* at = t + (p - lowest);
        if (base::byteorder::load<std::uint32_t>(at, true) != ZipEndRecord::SIGNATURE) continue;
        // The comment length is the 16-bit field at offset 20. In a file of 1000 bytes, a
        // signature at 900 with a comment of 78 ends at 900 + 22 + 78 = 1000 and is exact; with a
        // comment of 50 it ends at 972 and merely fits.
        const std::uint64_t end = p + n + base::byteorder::load<std::uint16_t>(at + 20, true);
        if (end == fileLength_) {
            exact = p;
            break;
        }
        if (!fits && end <= fileLength_) fits = p;
    }
    const std::optional<std::uint64_t> found = exact ? exact : fits;
    if (!found) return;
    // The tail begins at `lowest` in the file, so file positions are shifted by that much.
    tail.setPosition(static_cast<std::uint32_t>(*found - lowest));
    auto record = std::make_unique<ZipEndRecord>();
    record->read(tail);
    // Stored only after `read` has returned, so a throw leaves no half-read record behind.
    endRecord_ = std::move(record);
    endRecordPosition_ = *found;
}

// Listing -----------------------------------------------------------------------------------------

const ZipFileReader::EntryList& ZipFileReader::getEntries()
{
    if (!file_) throw ZipError("no archive is open");
    if (!endRecord_)
        throw ZipError("not a zip archive, or a truncated one: no end of central directory record in \"" +
                       file_->name() + "\"");
    // A failed parse leaves the flag unset, so the next call parses afresh instead of handing out
    // a partial list. The reference returned is to the reader's own list, which `open` empties.
    if (!entriesParsed_) parseCentralHeaders();
    return entries_;
}

std::optional<std::uint32_t> ZipFileReader::declaredEntryCount() const
{
    if (!endRecord_) return std::nullopt;
    return endRecord_->getTotalEntries();
}

void ZipFileReader::parseCentralHeaders()
{
    const ZipEndRecord& end = *endRecord_;
    if (end.numberDisk() != 0 || end.numberDiskStartCentralDir() != 0)
        throw ZipError("archives split over several disks are not supported");
    const std::uint64_t cdStart = end.getOffset();
    const std::uint64_t cdSize = end.getSize();
    // Measured against the end record's position, not the file length, so the directory cannot
    // reach into the record. A gap between the two is accepted.
    if (cdStart + cdSize > endRecordPosition_)
        throw ZipError("the central directory (offset " + std::to_string(cdStart) + ", " + std::to_string(cdSize) +
                       " bytes) lies outside the archive");

    base::ByteArray dir;
    // An empty directory needs no read; `dir` stays empty, the loop below does not run, and the
    // end record must then declare 0 entries.
    if (cdSize != 0) {
        stream_->setPosition(cdStart);
        stream_->readBytes(dir, 0, static_cast<std::uint32_t>(cdSize));
    }
    dir.setEndian("littleEndian");
    dir.setPosition(0);

    // The bytes an entry takes up, `end` excluded, with its index in `list`. Sorting these instead
    // of the list keeps the entries in directory order.
    struct Extent {
        std::uint64_t start, end;
        std::size_t index;
    };
    EntryList list;
    std::vector<Extent> extents;
    const std::size_t limit = entrySizeLimit();
    while (dir.bytesAvailable() > 0) {
        // No more is read than the end record declares, which a reader may have held to a bound.
        if (list.size() == end.getTotalEntries())
            throw ZipError("the central directory holds more entries than the " +
                           std::to_string(end.getTotalEntries()) + " the end record says");
        const std::uint32_t at = dir.position();
        if (dir.bytesAvailable() < 4 || dir.readUnsignedInt() != ZipHeader::HEADER_CENTRAL_DIR)
            throw ZipError("the central directory is damaged: no entry header at offset " +
                           std::to_string(cdStart + at));
        // The signature has just been consumed, so it is given to the constructor and `read` goes
        // on behind it; `readAuto` would read a signature again.
        auto header = std::make_shared<ZipHeader>(ZipHeader::HEADER_CENTRAL_DIR);
        try {
            header->read(dir);
        } catch (const base::EOFError&) {
            throw ZipError("the central directory is truncated in its entry " + std::to_string(list.size() + 1));
        }
        // Names are checked while listing, so a single refused name makes the whole listing fail.
        checkName(*header);
        const std::string name = displayName(*header);
        if (header->getUncompressSize() > limit)
            throw ZipError("entry " + name + " is too large to unpack (" + std::to_string(header->getUncompressSize()) +
                           " bytes)");
        if (header->isEncrypted() && header->getCompressSize() < crypt::ZipCrypto::CRYPTHEADLEN)
            throw ZipError("encrypted entry " + name + " is shorter than its encryption header");
        // The local header is at least 30 bytes and the name, then come the stored bytes.
        const std::uint64_t start = header->getLocalHeaderOffset();
        // This is the least the entry can take up, since the length of the local extra field is
        // not known yet; `readStored` checks the end again once it has the local header. With a
        // name of 5 bytes and 100 stored bytes at offset 0, the extent ends at 30 + 5 + 100 = 135.
        // The sum is done in 64 bits because `start` is.
        const std::uint64_t extentEnd =
            start + ZipHeader::LOCAL_LENGTH + header->filenameLength() + header->getCompressSize();
        if (extentEnd > cdStart) throw ZipError("the data of entry " + name + " lies outside the archive");
        // `list.size()` is the index the entry gets when it is pushed below.
        extents.push_back({start, extentEnd, list.size()});

        auto entry = base::make<ZipEntry>(stream_);
        entry->setHeader(std::move(header));
        list.push_back(std::move(entry));
    }
    // Too many entries are caught inside the loop; this catches too few.
    if (list.size() != end.getTotalEntries())
        throw ZipError("the central directory holds " + std::to_string(list.size()) + " entries, the end record says " +
                       std::to_string(end.getTotalEntries()));

    // Entries sharing their bytes would let a small archive unpack to many times its size.
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.start < b.start; });
    // Once sorted by start, comparing neighbours is enough. After an extent of 0 to 135, one
    // starting at 120 overlaps, while one starting at 135 does not.
    for (std::size_t i = 1; i < extents.size(); ++i) {
        if (extents[i].start < extents[i - 1].end)
            throw ZipError("entries " + displayName(*list[extents[i - 1].index]) + " and " +
                           displayName(*list[extents[i].index]) + " overlap in the archive");
    }
    // The members change only now, after all checks have passed. The offsets must stay ascending
    // for the binary search in `dataEnd`.
    localOffsets_.clear();
    for (const Extent& e : extents) localOffsets_.push_back(e.start);
    entries_ = std::move(list);
    entriesParsed_ = true;
}

// Unpacking ---------------------------------------------------------------------------------------

std::uint64_t ZipFileReader::dataEnd(std::uint64_t offset) const
{
    // `upper_bound` finds the first offset greater than the given one, so the entry's own is
    // passed over. With offsets 0, 135 and 400, the entry at 135 must end by 400 and the one at
    // 400 by the central directory, which is also the bound while nothing is listed.
    const auto next = std::upper_bound(localOffsets_.begin(), localOffsets_.end(), offset);
    if (next != localOffsets_.end()) return *next;
    return endRecord_ ? endRecord_->getOffset() : fileLength_;
}

std::shared_ptr<base::ByteArray> ZipFileReader::readStored(ZipEntry& entry)
{
    if (!entry.getHeader()) throw ZipError("the entry has no header");
    const ZipHeader& central = *entry.getHeader();
    const std::string name = displayName(central);
    const std::uint64_t offset = central.getLocalHeaderOffset();

    auto local = std::make_shared<ZipHeader>(ZipHeader::HEADER_LOCAL_FILE);
    const std::uint64_t end = dataEnd(offset);
    if (offset + ZipHeader::LOCAL_LENGTH > end)
        throw ZipError("the local header of " + name + " lies outside the archive");
    stream_->setPosition(offset);
    try {
        local->readAuto(*stream_);
    } catch (const base::EOFError&) {
        throw ZipError("the local header of " + name + " is truncated");
    }
    // `readAuto` takes the signature from the file and reads no further when it is unknown,
    // without an error. It would also accept a central header, so the kind has to be tested here.
    if (local->signature() != ZipHeader::HEADER_LOCAL_FILE)
        throw ZipError("no local header for " + name + " at offset " + std::to_string(offset));
    // `decryptStored` passes this header on to the decryptor, so it must run after this method.
    entry.setLocalHeader(local);

    const std::uint64_t start = offset + local->getLocalHeaderSize();
    // Taken from the central header, because a local header may leave its sizes 0 and have them
    // follow the data instead.
    const std::uint32_t size = central.getCompressSize();
    if (start + size > end) throw ZipError("the data of " + name + " runs into what follows it in the archive");
    auto data = std::make_shared<base::ByteArray>();
    if (size != 0) {
        stream_->setPosition(start);
        stream_->readBytes(*data, 0, size);
    }
    data->setEndian("littleEndian");
    data->setPosition(0);
    return data;
}

std::shared_ptr<base::ByteArray> ZipFileReader::decryptStored(ZipEntry& entry, base::ByteArray& data)
{
    // A password is required even when an added decryptor would take the entry.
    if (!password_) throw ZipError("password is NULL");
    std::shared_ptr<crypt::ICrypto> crypto;
    for (const auto& d : decryptors_) {
        if (d->checkDecrypt(entry)) {
            crypto = d;
            break;
        }
    }
    if (!crypto) crypto = std::make_shared<crypt::ZipCrypto>();
    // Added decryptors serve one entry after another, so they are initialised anew for this
    // entry's local header before deciphering.
    crypto->initDecrypt(*password_, *entry.localHeader());
    try {
        return crypto->decrypt(data);
    } catch (const base::EOFError&) {
        // Only running out of data is reworded; other exceptions, such as one for a wrong
        // password, pass through unchanged.
        throw ZipError("the encrypted data of " + displayName(entry) + " is truncated");
    }
}

std::shared_ptr<base::ByteArray> ZipFileReader::expand(const ZipEntry& entry, std::shared_ptr<base::ByteArray> data)
{
    const ZipHeader& h = *entry.getHeader();
    const std::string name = displayName(h);
    const std::uint32_t size = h.getUncompressSize();
    // Also keeps `size + 1` in `inflateExact` from wrapping.
    if (size > entrySizeLimit()) throw ZipError("entry " + name + " is too large to unpack");
    switch (h.getCompressMethod()) {
    case ZipEntry::METHOD_NONE:
        // An encrypted entry arrives here deciphered, so its length is compared without the
        // encryption header.
        if (data->length() != size)
            throw ZipError("entry " + name + " holds " + std::to_string(data->length()) + " bytes, its header says " +
                           std::to_string(size));
        break;
    case ZipEntry::METHOD_DEFLATE: data = inflateExact(*data, size, "entry " + name); break;
    default: throw ZipError("not support compress method : " + std::to_string(h.getCompressMethod()));
    }
    // The checksum covers the unpacked bytes, so a wrong password that went unnoticed while
    // deciphering can show up here, hence the two wordings.
    if (crcOf(*data) != h.crc32())
        throw ZipError("CRC-32 mismatch in entry " + name +
                       (h.isEncrypted() ? " (damaged data or a wrong password)" : " (damaged data)"));
    data->setPosition(0);
    return data;
}

std::shared_ptr<base::ByteArray> ZipFileReader::unzip(ZipEntry& entry)
{
    auto data = readStored(entry);
    // Zip enciphers data after compressing it, so deciphering has to come before `expand`.
    if (entry.isEncrypted()) data = decryptStored(entry, *data);
    return expand(entry, std::move(data));
}

std::shared_ptr<base::ByteArray> ZipFileReader::rawdata(ZipEntry& entry)
{
    // The CRC-32 is not checked here, as it belongs to the unpacked bytes. An encrypted entry's
    // data still includes its encryption header.
    auto data = readStored(entry);
    data->setPosition(0);
    return data;
}

// Asynchronous unpacking --------------------------------------------------------------------------

void ZipFileReader::unzipAsync(std::shared_ptr<ZipEntry> entry)
{
    if (!entry) throw base::TypeError("Error #2007: Parameter entry must be non-null.", 2007);
    unzipStack_.push_back(std::move(entry));
    // An entry added by a listener during a step is only queued: `unzipWorking_` stays set until
    // the end of that step, which then starts the next.
    if (!unzipWorking_) execUnzip(1000);
}

void ZipFileReader::execUnzip(double delay)
{
    // Returning before the flag is set leaves the queue idle, so the next entry added starts it
    // again.
    if (unzipStack_.empty()) return;
    unzipWorking_ = true;
    std::shared_ptr<ZipEntry> entry = std::move(unzipStack_.front());
    unzipStack_.pop_front();
    // The pending step holds the reader, as a runtime closure would; `close` lets it go.
    base::Callback<void()> step;
    if (auto self = sharedAs<ZipFileReader>())
        step = base::Callback<void()>([self, entry] { self->unzipAsyncTimeout(entry); });
    else
        step = base::Callback<void()>(this, [this, entry] { unzipAsyncTimeout(entry); });
    pendingStep_ = platform::setTimeout(std::move(step), delay);
}

void ZipFileReader::unzipAsyncTimeout(const std::shared_ptr<ZipEntry>& entry)
{
    // Zero means no timer is waiting; `Next` uses it to see whether a listener has started a new
    // one.
    pendingStep_ = 0;
    // Whatever happens in this step, listeners included, the next entry follows 10 ms later,
    // unless something (a listener reopening the reader) has already set the next step going.
    struct Next {
        ZipFileReader* reader;
        ~Next()
        {
            // If a listener reopens the reader and queues an entry, `unzipAsync` has set a new
            // timer and this leaves it alone. If it closes the reader, the queue is empty and
            // `execUnzip` returns at once.
            if (reader->pendingStep_ != 0) return;
            reader->unzipWorking_ = false;
            // An exception leaving a destructor ends the program, and this one also runs while a
            // listener's exception unwinds the stack, so nothing may get out.
            try {
                reader->execUnzip(10);
            } catch (...) {
                platform::Loop::reportUncaught("the zip reader's queue");
            }
        }
    } next{this};

    // Holds the event type for a failure in the current stage, and is changed before the stage
    // starts. While deciphering it is the password type, which therefore also covers a missing
    // password and truncated encrypted data.
    std::string errorType = ZipErrorEvent::ERROR;
    std::shared_ptr<base::ByteArray> data;
    try {
        data = readStored(*entry);
        if (entry->isEncrypted()) {
            errorType = ZipErrorEvent::ZIP_PASSWORD_ERROR;
            data = decryptStored(*entry, *data);
            errorType = ZipErrorEvent::ERROR;
        }
        const std::uint32_t method = entry->getCompressMethod();
        // `expand` refuses these methods too, but its exception would be reported under the
        // general type.
        if (method != ZipEntry::METHOD_NONE && method != ZipEntry::METHOD_DEFLATE) {
            errorType = ZipErrorEvent::ZIP_NO_SUCH_METHOD;
            throw ZipError("not support compress method : " + std::to_string(method));
        }
        data = expand(*entry, std::move(data));
    } catch (const std::exception& e) {
        std::string text = e.what();
        // The texts for a missing password and an unsupported method do not name the entry, so it
        // is added here.
        if (errorType != ZipErrorEvent::ERROR) text += " (entry " + displayName(*entry) + ")";
        reportError(errorType, text);
        return;
    }

    // No method is set on the event, as the data is already unpacked; `ZipEvent::data` then
    // returns it as it is.
    ZipEvent event(ZipEvent::ZIP_DATA_UNCOMPRESS);
    event.setEntry(entry);
    event.setData(std::move(data));
    ++unzipNum_;
    dispatchEvent(event);
}

void ZipFileReader::reportError(const std::string& type, const std::string& text)
{
    ZipErrorEvent event(type, false, false, text);
    if (hasEventListener(type))
        dispatchEvent(event);
    else
        base::trace("ZipFileReader " + type + ": " + text);
}

void ZipFileReader::cancelQueue()
{
    // The entry of a pending step has already left `unzipStack_`, so the timer must be cleared as
    // well for that entry to be dropped.
    if (pendingStep_ != 0) platform::clearTimeout(pendingStep_);
    pendingStep_ = 0;
    unzipStack_.clear();
    unzipWorking_ = false;
}

void ZipFileReader::close()
{
    cancelQueue();
    // The end record and a parsed list stay, so `getEntries` can still return that list after
    // closing; unpacking needs an open stream.
    if (stream_->isOpen()) stream_->close();
}

} // namespace ziparchive
