// Drives the zip reader over arbitrary archives: open, list, unpack every entry synchronously and
// through the paced queue, and read the stored bytes.
//
// The first input byte chooses how the rest is read. Even: the rest is the archive as it is. Odd:
// the rest describes a well-formed archive (entries with names, contents, methods, encryption and
// streaming), which is built and then damaged by the byte changes that follow the description, so
// that the fuzzer reaches the unpacking code behind the directory's checks.
//
// Whatever the reader accepts must be sound: listed names are confined, unpacked entries have their
// declared size and CRC-32, and each queued entry gives exactly one event. Everything else must be
// refused with one of the runtime's errors. Seeds (fuzz/seeds/zip_archive): "two_entries.zip", an
// archive with a deflated entry, a folder and a stored entry; "described", a description of a
// deflated entry of repeated text and a stored one.
#include "../tools/zipwriter/ArchiveBuilder.h"

#include "TempFolder.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "ziparchive/ZipCRC32.h"
#include "ziparchive/ZipEntry.h"
#include "ziparchive/ZipErrorEvent.h"
#include "ziparchive/ZipEvent.h"
#include "ziparchive/ZipFileReader.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

std::filesystem::path gStorage;

// Reads the description of an archive from the input.
struct Cursor {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t byte() { return n ? (--n, *p++) : 0; }
    std::string bytes(std::size_t count)
    {
        count = std::min(count, n);
        std::string s(reinterpret_cast<const char*>(p), count);
        p += count;
        n -= count;
        return s;
    }
};

std::string describedArchive(Cursor& in)
{
    std::vector<zipwriter::Entry> entries;
    const int count = 1 + in.byte() % 4;
    for (int i = 0; i < count; ++i) {
        zipwriter::Entry e;
        const std::uint8_t kind = in.byte();
        e.name = in.bytes(in.byte() % 16);
        if (e.name.empty()) e.name = "e" + std::to_string(i);
        const std::size_t size = (std::size_t(in.byte()) << 4) | (kind >> 4);
        if (kind & 0x08) {
            // Repetitive content, so deflate has matches to work with.
            std::string unit = in.bytes(1 + in.byte() % 8);
            if (unit.empty()) unit = "z";
            while (e.data.size() < size) e.data += unit;
            e.data.resize(size);
        } else {
            e.data = in.bytes(size);
        }
        e.method = (kind & 3) == 0 ? 0 : (kind & 3) == 3 ? 12 : 8;
        if (kind & 0x04) e.password = "pw";
        e.streamed = (kind & 0x40) != 0;
        if (kind & 0x80) e.flags = 0x0800;
        entries.push_back(std::move(e));
    }
    zipwriter::Options options;
    options.comment = in.bytes(in.byte() % 8);
    std::string bytes = zipwriter::build(entries, options).bytes;
    // The rest: changes of (position, xor) pairs.
    while (in.n >= 3 && !bytes.empty()) {
        const std::size_t at = ((std::size_t(in.byte()) << 8) | in.byte()) % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ in.byte());
    }
    return bytes;
}

void checkConfinedName(const std::string& name)
{
    check(!name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
          name.find('\0') == std::string::npos);
    std::size_t i = 0;
    while (i <= name.size()) {
        std::size_t j = name.find('/', i);
        if (j == std::string::npos) j = name.size();
        check(std::string_view(name).substr(i, j - i) != "..");
        i = j + 1;
    }
}

void checkUnpacked(const ziparchive::ZipEntry& entry, const base::ByteArray& data)
{
    check(data.length() == static_cast<std::uint32_t>(entry.getUncompressSize()));
    check(ziparchive::ZipCRC32::getByteArrayValue(data) == entry.getHeader()->crc32());
}

class Counter : public base::Object {
public:
    int handed = 0;
    int failed = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Small archives: an entry that would unpack past 256 KiB is refused like a bomb, so that no
    // input costs more than a moment and the fuzzer keeps exploring.
    base::ByteArray::setMaxLength(std::size_t(1) << 20);
    base::ByteArray::setUncompressLimit(std::size_t(256) << 10);
    gStorage = fuzzsupport::temporaryFolder("zip");
    platform::File::setApplicationStorageDirectory(gStorage.string());
    platform::Loop::reset(std::make_shared<platform::ManualClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    Cursor in{data + 1, size - 1};
    const bool described = data[0] & 1;
    const std::string archive = described ? describedArchive(in) : in.bytes(in.n);
    std::ofstream(gStorage / "in.zip", std::ios::binary | std::ios::trunc) << archive;

    auto reader = base::make<ziparchive::ZipFileReader>();
    const platform::File file = platform::File::applicationStorageDirectory().resolvePath("in.zip");
    reader->check(file);
    if (data[0] & 2) reader->setPassword("pw");
    reader->open(file);

    ziparchive::ZipFileReader::EntryList entries;
    try {
        entries = reader->getEntries();
        check(&reader->getEntries() == &reader->getEntries() && reader->getEntries().size() == entries.size());
    } catch (const base::Error&) {
        return 0;
    }
    for (const auto& entry : entries) {
        std::string name;
        try {
            name = entry->getFilename();
        } catch (const base::ArgumentError&) {
            continue; // a character set the runtime does not have
        }
        checkConfinedName(name);
        try {
            reader->rawdata(*entry);
            checkUnpacked(*entry, *reader->unzip(*entry));
        } catch (const base::Error&) {
        }
    }

    // The queue: one event per entry, whatever happens.
    auto counter = base::make<Counter>();
    using Listener = platform::EventDispatcher::Listener;
    reader->addEventListener(ziparchive::ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(counter, [&](platform::Event& e) {
                                 auto& z = static_cast<ziparchive::ZipEvent&>(e);
                                 checkUnpacked(*z.entry(), *z.data());
                                 ++counter->handed;
                             }));
    for (const char* type : {ziparchive::ZipErrorEvent::ERROR, ziparchive::ZipErrorEvent::ZIP_PASSWORD_ERROR,
                             ziparchive::ZipErrorEvent::ZIP_NO_SUCH_METHOD})
        reader->addEventListener(type, Listener(counter, [&](platform::Event&) { ++counter->failed; }));
    const std::size_t queued = std::min<std::size_t>(entries.size(), 8);
    for (std::size_t i = 0; i < queued; ++i) reader->unzipAsync(entries[i]);
    platform::Loop::instance().step(1000.0 + 10.0 * double(queued));
    check(std::size_t(counter->handed + counter->failed) == queued);
    reader->close();
    return 0;
}
