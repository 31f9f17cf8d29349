// Drives the data package reader over arbitrary packages: open, inflate and decode, then write the
// records turn by turn until the reader ends.
//
// The first input byte chooses how the rest is read. Even: the rest is the package file as it is.
// Odd: the rest describes a list of records (names, contents, records without bytes or with a
// name of another kind, further members), which is serialised and compressed as a package and then
// damaged by the byte changes that follow the description, so that the fuzzer reaches the write
// loop behind the inflation and the decoding.
//
// Whatever happens, the reader ends with exactly one COMPLETE or one READER_ERROR and never throws;
// its progress never goes back; nothing is written outside the target folder; every file written
// there holds the bytes of a record of that name.
//
// The same bytes go through the content pack check (ContentPack::check), which decodes them in
// memory: it either accepts them, naming the content version of the pack's one manifest, or
// refuses them with a base::Error, never another throw. The described packages sometimes carry a
// manifest "pack.json" (of this pack, of another, or not JSON), so the check's paths are reached.
//
// Seeds (fuzz/seeds/data_package): "described", a description of three records; "raw", the byte 0
// followed by a package of two records that tools/pakwriter made from a.txt and dat/item.dat.
#include "TempFolder.h"
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "qz/welcome/AMFPkgReader.h"
#include "qz/welcome/ContentPack.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void check(bool ok)
{
    if (!ok) std::abort();
}

fs::path gRoot;    // holds storage/ and outside/
fs::path gStorage; // application storage: the package and the target folder "out"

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

const char* const kNames[] = {"pack.json", "a.txt", "dat/item.dat", "dat/", "../x", "/abs", "a\\b",
                              ".",         "",      "dat/../y",     "x:y"};

std::string describedPackage(Cursor& in)
{
    std::vector<base::Value> records;
    const int count = in.byte() % 6;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t kind = in.byte();
        base::Value name;
        if ((kind & 3) == 0)
            name = in.bytes(in.byte() % 12);
        else if ((kind & 3) == 1)
            name = kNames[in.byte() % std::size(kNames)];
        else if ((kind & 3) == 2)
            name = "f" + std::to_string(in.byte() % 4);
        else
            name = base::Value(in.byte()); // not a text
        const base::Value record = base::Value::object({{"fileName", name}});
        if (!(kind & 4)) {
            std::string content = in.bytes(in.byte());
            if (kind & 16) content = R"({"pack": "QZMainContent", "contentVersion": ")" + content + "\"}";
            record.set("data", std::make_shared<base::ByteArray>(content));
        }
        if (kind & 8) record.set("extra", base::Value::array({1, "two"}));
        records.push_back(record);
    }
    base::ByteArray out;
    out.writeObject(base::Value::array(std::move(records)));
    out.compress("zlib");
    std::string bytes(out.view());
    while (in.n >= 3 && !bytes.empty()) {
        const std::size_t at = ((std::size_t(in.byte()) << 8) | in.byte()) % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ in.byte());
    }
    return bytes;
}

// For each name a record of the package resolves to below the target folder, the bytes of every
// record of that name.
std::multimap<std::string, std::string> recordFiles(const std::string& package)
{
    std::multimap<std::string, std::string> files;
    try {
        base::ByteArray bytes(package);
        bytes.uncompress("zlib");
        const platform::File out = platform::File::applicationStorageDirectory().resolvePath("out");
        bytes.readObject().forEachElement([&](const base::Value& record) {
            const auto data = record.get("data").asByteArray();
            const base::Value name = record.get("fileName");
            if (!data || !name.isString()) return;
            try {
                files.emplace(out.resolvePath(name.toString()).relativePath(), std::string(data->view()));
            } catch (const base::Error&) {
            }
        });
    } catch (const base::Error&) {
    }
    return files;
}

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Watcher : base::Object {
    qz::welcome::AMFPkgReader* reader = nullptr;
    int progress = 0;
    int ends = 0;
    std::int32_t last = 0;
    void onEvent(platform::Event& e)
    {
        check(ends == 0); // nothing after the end
        if (e.type() == qz::welcome::AMFPkgReader::PROGRESS_EVENT) {
            ++progress;
            check(reader->currDeCompressProgress() >= last && reader->currDeCompressProgress() <= 100);
            last = reader->currDeCompressProgress();
        } else {
            ++ends;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::ByteArray::setMaxLength(std::size_t(16) << 20);
    base::ByteArray::setUncompressLimit(std::size_t(4) << 20);
    base::Amf3::setDecodeLimit(std::size_t(4) << 20);
    gRoot = fuzzsupport::temporaryFolder("pak");
    gStorage = gRoot / "storage";
    fs::create_directories(gStorage);
    fs::create_directories(gRoot / "outside");
    platform::File::setApplicationStorageDirectory(gStorage.string());
    platform::Loop::reset(std::make_shared<platform::ManualClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    Cursor in{data + 1, size - 1};
    const std::string package = (data[0] & 1) ? describedPackage(in) : in.bytes(in.n);
    std::error_code ec;
    fs::remove_all(gStorage / "out", ec);
    std::ofstream(gStorage / "p.pak", std::ios::binary | std::ios::trunc) << package;

    {
        base::ByteArray bytes(package);
        try {
            const std::string version = qz::welcome::ContentPack::check(bytes, "QZMainContent");
            check(!version.empty());
        } catch (const base::Error&) {
        }
    }

    using Reader = qz::welcome::AMFPkgReader;
    auto watcher = base::make<Watcher>();
    {
        auto reader = base::make<Reader>();
        watcher->reader = reader.get();
        for (const char* type : {Reader::PROGRESS_EVENT, Reader::COMPLETE, Reader::READER_ERROR})
            reader->addEventListener(type, platform::EventDispatcher::Listener(watcher.get(), &Watcher::onEvent));
        const platform::File root = platform::File::applicationStorageDirectory();
        reader->open(root.resolvePath("p.pak"));
        reader->deCompress(root.resolvePath("out"));
        const std::int32_t total = reader->totalCount();
        // Each record takes one 1 ms turn and the end one more.
        for (std::int32_t turn = 0; turn <= total + 1 && watcher->ends == 0; ++turn) platform::Loop::instance().step(1);
        check(watcher->ends == 1);
        check(watcher->progress <= total);
    }

    // Nothing outside the target folder; what is inside is a record's bytes.
    check(fs::is_empty(gRoot / "outside"));
    for (const auto& e : fs::directory_iterator(gStorage)) {
        const std::string name = e.path().filename().string();
        check(name == "out" || name == "p.pak");
    }
    if (fs::exists(gStorage / "out")) {
        const auto records = recordFiles(package);
        for (const auto& e : fs::recursive_directory_iterator(gStorage / "out")) {
            if (!e.is_regular_file()) continue;
            const std::string content = slurp(e.path());
            const auto [from, to] = records.equal_range(fs::relative(e.path(), gStorage).generic_string());
            bool found = false;
            for (auto it = from; it != to; ++it) found = found || it->second == content;
            check(found);
        }
    }
    return 0;
}
