/*
 * Keeps one in-memory JSON object per file and hands the same store to everyone who opens that
 * file. The first open parses the file or falls back to the initial object; after that, reads come
 * from memory and changes reach the disk through flush(), which rewrites the whole file. Read,
 * parse and write errors of type base::Error are traced rather than passed on.
 */
#include "qz/common/LocalFileStore.h"

#include "base/Error.h"
#include "base/Json.h"
#include "platform/files/File.h"
#include "qz/common/Debug.h"
#include "qz/common/FileText.h"
#include "qz/common/Services.h"

#include <map>

namespace qz::common {

namespace {

// The open stores by file.
struct OpenStores {
    // Keyed by native path. The map shares ownership, so a store stays open after its last outside
    // holder lets go.
    std::map<std::string, std::shared_ptr<LocalFileStore>> byFile;
};

std::map<std::string, std::shared_ptr<LocalFileStore>>& stores()
{
    return Services::get<OpenStores>().byFile;
}

platform::File fileOf(const std::string& name)
{
    return platform::File::applicationStorageDirectory().resolvePath(name);
}

// The store's own file, not read: a folder or a link in its place would refuse every write for
// ever (a file is replaced by the write itself), so it goes.
void clearPlace(const platform::File& file)
{
    try {
        if (file.isSymbolicLink()) {
            Debug::qzTrace(file.relativePath() + " is a link that does not lead to the file; it is removed");
            file.deleteLink();
        } else if (file.isDirectory()) {
            Debug::qzTrace(file.relativePath() + " is a folder where the file goes; it is removed");
            file.deleteDirectory(true);
        }
    } catch (const base::Error& e) {
        // A failed removal is only traced; the constructor still goes on to build the object and
        // tries to write it.
        Debug::qzTrace(file.relativePath() + " was not removed: " + e.toString());
    }
}

} // namespace

std::shared_ptr<LocalFileStore> LocalFileStore::open(const std::string& name,
                                                     const std::function<base::Value()>& initial)
{
    // Keyed by the file itself, so a store follows the storage root it was opened under.
    const std::string key = fileOf(name).nativePath();
    // Creates a null entry when the key is new; references into a std::map survive later
    // insertions, so `slot` stays valid while the store is built.
    auto& slot = stores()[key];
    if (!slot) {
        try {
            slot = base::make<LocalFileStore>(name, initial);
        } catch (...) {
            // The entry is still null here, and erasing it leaves no empty slot behind for a store
            // that was never made.
            stores().erase(key);
            throw;
        }
    }
    return slot;
}

LocalFileStore::LocalFileStore(std::string name, const std::function<base::Value()>& initial) : name_(std::move(name))
{
    const platform::File file = fileOf(name_);
    bool loaded = false;
    if (file.exists()) {
        try {
            base::Value parsed = base::Json::parse(FileText::read(file, kMaxFileBytes));
            if (parsed.isObject()) {
                object_ = parsed;
                loaded = true;
            } else {
                Debug::qzTrace(name_ + " does not hold an object; starting again");
            }
        } catch (const base::Error& e) {
            Debug::qzTrace(name_ + " cannot be read (" + e.toString() + "); starting again");
        }
    }
    if (!loaded) {
        clearPlace(file);
        // An empty `initial` function, or one returning something other than an object, ends in an
        // empty object, so set() and get() have an object to work on.
        object_ = initial ? initial() : base::Value::object();
        if (!object_.isObject()) object_ = base::Value::object();
        // The result is ignored: if this write fails, the store still works from memory and a
        // later flush can try again.
        flush();
    }
}

void LocalFileStore::set(std::string_view key, base::Value value, bool flushNow)
{
    object_.set(key, std::move(value));
    // Passing false lets several changes share one file write, but they stay in memory alone until
    // some later flush.
    if (flushNow) flush();
}

void LocalFileStore::remove(std::string_view key, bool flushNow)
{
    object_.remove(key);
    if (flushNow) flush();
}

bool LocalFileStore::flush()
{
    try {
        const auto text = base::Json::stringify(object_);
        // When stringify yields no text, an empty object is written, which the next load accepts.
        FileText::writeAtomically(fileOf(name_), text ? *text : "{}");
        return true;
    } catch (const base::Error& e) {
        Debug::qzTrace(name_ + " was not written: " + e.toString());
        return false;
    }
}

} // namespace qz::common
