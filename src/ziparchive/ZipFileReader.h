#pragma once
// Reads a zip archive held in a local file: lists its entries from the central directory and
// unpacks stored and DEFLATE-compressed entries, optionally enciphered with the traditional
// encryption when a password is given. Writes no archives; multi-disk and ZIP64 archives are not
// read.
//
//   auto reader = base::make<ZipFileReader>();
//   reader->addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(this, &Update::onEntry));
//   reader->addEventListener(ZipErrorEvent::ERROR, Listener(this, &Update::onError));
//   reader->open(file);
//   for (auto& entry : reader->getEntries()) reader->unzipAsync(entry);
//
// Everything read from the archive is checked before it is used: the end record is looked for
// only where it can be (the last 22 + 65535 bytes), the central directory and every entry's data
// must lie inside the file without overlapping, entry names that could lead out of the folder they
// are unpacked into (absolute, "..", backslashes, NUL) are refused, an entry is never unpacked past
// its declared size nor past ByteArray::uncompressLimit(), and its CRC-32 is verified. A failure
// throws ZipError (or the platform's IOError when the file cannot be read).
//
// Asynchronous unpacking is paced by one-shot timers: the first entry queued on an idle reader is
// unpacked 1000 ms later, each further one 10 ms after the previous entry's event; each gives
// exactly one event, "zipDataUncompress" with the entry and its whole content, or a ZipErrorEvent,
// and the queue goes on after either, also when a listener throws. An error event that nobody
// listens to goes to the runtime's trace. While a step is pending the reader keeps itself alive.
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}
namespace platform {
class File;
class FileStream;
} // namespace platform

namespace ziparchive {

class ZipEndRecord;
class ZipEntry;
class ZipHeader;
namespace crypt {
class ICrypto;
}

class ZipFileReader : public platform::EventDispatcher {
public:
    using EntryList = std::vector<std::shared_ptr<ZipEntry>>;

    ZipFileReader();
    ~ZipFileReader() override;

    // Offers a decryptor; encrypted entries go to the first that takes them, or to the
    // traditional encryption when none does.
    void addDecrypto(std::shared_ptr<crypt::ICrypto> crypto);
    // Opens the file and looks for the end record; nothing else is read yet. A file that cannot
    // be opened throws the platform's IOError. Drops the entries and the queue of an archive
    // opened before.
    void open(const platform::File& file);
    void setPasswordBytes(const base::ByteArray& bytes);
    // The password as UTF-8 bytes, or encoded in `charset`.
    void setPassword(std::string_view password, std::optional<std::string_view> charset = std::nullopt);
    // Whether the file begins with a local file header; false for directories, symbolic links and
    // anything that cannot be read.
    bool check(const platform::File& file) const;
    // The entries of the central directory, in its order; parsed by the first call, the same list
    // afterwards. Throws ZipError when there is no end record (not an archive, or a truncated one)
    // or when the directory is damaged, lies about sizes or offsets, or names an unsafe path.
    const EntryList& getEntries();
    // How many entries the end record says the archive holds, known once it is open and before
    // its directory is read (which holds no more: a directory listing more is refused); none when
    // no end record was found.
    std::optional<std::uint32_t> declaredEntryCount() const;
    // The entry's whole content. Throws ZipError "password is NULL", "password is not match",
    // "not support compress method : N", or one naming the entry for damaged data, a size that
    // does not match or a CRC-32 that does not match.
    std::shared_ptr<base::ByteArray> unzip(ZipEntry& entry);
    // The entry's bytes as stored in the archive: neither decrypted nor inflated.
    std::shared_ptr<base::ByteArray> rawdata(ZipEntry& entry);
    // Queues the entry for asynchronous unpacking.
    void unzipAsync(std::shared_ptr<ZipEntry> entry);
    // Closes the file; entries still queued are dropped and give no event.
    void close();

private:
    void execUnzip(double delay = 10);
    void unzipAsyncTimeout(const std::shared_ptr<ZipEntry>& entry);
    void findEndRecord();
    void parseCentralHeaders();
    void cancelQueue();
    // Where the bytes of the entry whose local header is at `offset` must end: at the next
    // entry's local header, or at the central directory.
    std::uint64_t dataEnd(std::uint64_t offset) const;
    // Reads and checks the entry's local header (kept on the entry) and its stored bytes.
    std::shared_ptr<base::ByteArray> readStored(ZipEntry& entry);
    std::shared_ptr<base::ByteArray> decryptStored(ZipEntry& entry, base::ByteArray& data);
    // Inflates or takes the plain bytes, checked against the declared size and CRC-32.
    std::shared_ptr<base::ByteArray> expand(const ZipEntry& entry, std::shared_ptr<base::ByteArray> data);
    void reportError(const std::string& type, const std::string& text);

    bool unzipWorking_ = false;
    int unzipNum_ = 0;
    EntryList entries_;
    bool entriesParsed_ = false;
    std::vector<std::uint64_t> localOffsets_; // of the listed entries, ascending
    std::unique_ptr<ZipEndRecord> endRecord_;
    std::uint64_t endRecordPosition_ = 0;
    std::uint64_t fileLength_ = 0;
    std::unique_ptr<platform::File> file_;
    std::shared_ptr<platform::FileStream> stream_;
    std::deque<std::shared_ptr<ZipEntry>> unzipStack_;
    std::vector<std::shared_ptr<crypt::ICrypto>> decryptors_;
    std::shared_ptr<base::ByteArray> password_;
    std::uint32_t pendingStep_ = 0;
};

} // namespace ziparchive
