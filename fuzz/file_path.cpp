// Feeds arbitrary paths and URLs to the file roots' path resolution.
//
// Whatever is accepted must name something inside its root: clean segments only, never "..", a
// backslash, a colon or a NUL. Nothing touches the disk: the roots are folders that do not exist.
// Seeds (fuzz/seeds/file_path): a relative path, an "app-storage:/" and an "app:/" address, and a
// path with "." and "..".
#include "base/Error.h"
#include "platform/files/File.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void checkConfined(const platform::File& f, std::string_view root)
{
    const std::string& rel = f.relativePath();
    const std::string native = f.nativePath();
    bool ok = native.compare(0, root.size(), root) == 0;
    ok = ok && (rel.empty() ? native.size() == root.size() : native.size() > root.size() && native[root.size()] == '/');
    ok = ok && rel.find_first_of(std::string("\\:\0", 3)) == std::string::npos;
    ok = ok && (rel.empty() || (rel.front() != '/' && rel.back() != '/'));
    std::size_t i = 0;
    while (ok && i <= rel.size()) {
        std::size_t j = rel.find('/', i);
        if (j == std::string::npos) j = rel.size();
        const std::string_view seg(rel.data() + i, j - i);
        ok = !rel.empty() ? (!seg.empty() && seg != "." && seg != "..") : true;
        i = j + 1;
    }
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::File::setApplicationDirectory("/nonexistent-qz-fuzz/app");
    platform::File::setApplicationStorageDirectory("/nonexistent-qz-fuzz/storage");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const platform::File storage = platform::File::applicationStorageDirectory();
    try {
        const platform::File f = storage.resolvePath("quillframe").resolvePath(input);
        checkConfined(f, "/nonexistent-qz-fuzz/storage");
        (void)f.name();
        (void)f.extension();
        // The URL of what was accepted leads back to it.
        if (!(platform::File::fromUrl(f.url()) == f)) std::abort();
    } catch (const base::ArgumentError&) {
    }
    try {
        const platform::File f = platform::File::fromUrl(input);
        checkConfined(f, f.isInApplicationDirectory() ? "/nonexistent-qz-fuzz/app" : "/nonexistent-qz-fuzz/storage");
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
