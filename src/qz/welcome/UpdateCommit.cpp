#include "qz/welcome/UpdateCommit.h"

#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/files/File.h"
#include "qz/common/FileText.h"
#include "qz/welcome/Constants_WelcomeFiles.h"
#include "qz/welcome/ErrorText.h"

#include <exception>
#include <optional>
#include <vector>

namespace qz::welcome {

namespace {

// The version file, at the root of storage (Version::VERSION_FILE).
constexpr const char* kVersionFile = "version.json";
constexpr std::size_t kMaxJournalBytes = std::size_t(16) << 20;

platform::File storage()
{
    return platform::File::applicationStorageDirectory();
}

// One path the commit changes, below the root of storage, and whether a file was there before.
struct Change {
    std::string path;
    bool replaces = false;
};

// The staged files (and folders) below `folder`, as paths below the content folder.
void collect(const platform::File& folder, std::size_t prefix, std::vector<std::string>& files,
             std::vector<std::string>& folders)
{
    for (const platform::File& file : folder.getDirectoryListing()) {
        if (file.isSymbolicLink()) continue;
        const std::string below = file.relativePath().substr(prefix);
        if (file.isDirectory()) {
            folders.push_back(below);
            collect(file, prefix, files, folders);
        } else {
            files.push_back(below);
        }
    }
}

// Refuses a place the update cannot write: behind a file, a link, or out of storage.
void checkPlace(const platform::File& target, bool folder)
{
    const auto refuse = [&](const platform::File& at, const char* why) {
        throw StorageRefused(at.relativePath() + " " + why);
    };
    try {
        (void)target.checkedNativePath(true);
    } catch (const base::Error&) {
        refuse(target, "cannot be written (it leads out of storage)");
    }
    for (std::optional<platform::File> up = target.parent(); up && !up->relativePath().empty(); up = up->parent()) {
        if (up->isSymbolicLink()) refuse(*up, "is a link, where the update needs a folder");
        if (up->exists() && !up->isDirectory()) refuse(*up, "is a file, where the update needs a folder");
    }
    if (target.isSymbolicLink()) refuse(target, "is a link, where the update writes");
    if (!target.exists()) return;
    if (folder && !target.isDirectory()) refuse(target, "is a file, where the update needs a folder");
    if (!folder && target.isDirectory()) refuse(target, "is a folder, where the update writes a file");
}

void writeJournal(const std::vector<Change>& changes)
{
    std::vector<base::Value> list;
    for (const Change& c : changes)
        list.push_back(base::Value::object({{"path", base::Value(c.path)}, {"replaces", base::Value(c.replaces)}}));
    const base::Value journal = base::Value::object({{"changes", base::Value::array(std::move(list))}});
    common::FileText::writeAtomically(storage().resolvePath(UpdateCommit::JOURNAL),
                                      base::Json::stringify(journal).value_or("{}"));
}

// Undoes `changes`, the last first: what the update put in place goes, and what it set aside
// comes back. Goes on past a failure, so that as much as can be is restored.
bool rollBack(const std::vector<Change>& changes)
{
    bool whole = true;
    const platform::File backup = storage().resolvePath(UpdateCommit::BACKUP_FOLDER);
    for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
        try {
            const platform::File target = storage().resolvePath(c->path);
            const platform::File old = backup.resolvePath(c->path);
            if (old.exists()) {
                old.moveTo(target, true);
            } else if (!c->replaces && target.exists() && !target.isDirectory()) {
                target.deleteFile();
            }
        } catch (const std::exception& e) {
            base::trace("UpdateCommit: " + c->path + " was not restored: " + describe(e));
            whole = false;
        }
    }
    return whole;
}

// The files set aside go once the journal has.
void clearAfter()
{
    try {
        UpdateCommit::remove(storage().resolvePath(UpdateCommit::BACKUP_FOLDER));
    } catch (const std::exception& e) {
        base::trace(std::string("UpdateCommit: ") + UpdateCommit::BACKUP_FOLDER + " was not removed: " + describe(e));
    }
}

} // namespace

void UpdateCommit::remove(const platform::File& file)
{
    if (file.isSymbolicLink()) {
        file.deleteLink();
    } else if (file.isDirectory()) {
        file.deleteDirectory(true);
    } else if (file.exists()) {
        file.deleteFile();
    }
}

void UpdateCommit::commit(const platform::File& staging, const std::string& versionText)
{
    const std::string content(Constants_WelcomeFiles::CONTENT_FOLDER);
    std::vector<std::string> files;
    std::vector<std::string> folders;
    if (staging.exists()) collect(staging, staging.relativePath().size() + 1, files, folders);

    // Everything is checked before anything moves.
    std::vector<Change> changes;
    for (const std::string& folder : folders) checkPlace(storage().resolvePath(content + folder), true);
    for (const std::string& file : files) {
        const platform::File target = storage().resolvePath(content + file);
        checkPlace(target, false);
        changes.push_back({content + file, target.exists()});
    }
    const platform::File version = storage().resolvePath(kVersionFile);
    checkPlace(version, false);
    changes.push_back({kVersionFile, version.exists()});
    const platform::File backup = storage().resolvePath(BACKUP_FOLDER);
    try {
        UpdateCommit::remove(backup); // what an earlier commit left
        writeJournal(changes);
    } catch (const std::exception& e) {
        throw StorageRefused(std::string(JOURNAL) + " cannot be written: " + describe(e));
    }

    std::vector<Change> done;
    try {
        for (const std::string& folder : folders) storage().resolvePath(content + folder).createDirectory();
        for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
            const Change& c = changes[i];
            const platform::File target = storage().resolvePath(c.path);
            done.push_back(c);
            if (c.replaces) target.moveTo(backup.resolvePath(c.path));
            staging.resolvePath(files[i]).moveTo(target);
        }
        done.push_back(changes.back());
        if (version.exists()) version.moveTo(backup.resolvePath(kVersionFile));
        common::FileText::writeAtomically(version, versionText);
    } catch (const std::exception& e) {
        const std::string reason =
            (done.empty() ? std::string("the update") : done.back().path) + " was not put in place: " + describe(e);
        if (rollBack(done)) {
            try {
                storage().resolvePath(JOURNAL).deleteFile();
            } catch (const std::exception& again) {
                base::trace("UpdateCommit: the journal was not removed: " + describe(again));
            }
            clearAfter();
        }
        throw StorageRefused(reason);
    }
    // The commit: from here on storage holds the new update.
    try {
        storage().resolvePath(JOURNAL).deleteFile();
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: the journal was not removed: " + describe(e));
    }
    clearAfter();
}

void UpdateCommit::recover()
{
    const platform::File journal = storage().resolvePath(JOURNAL);
    if (!journal.exists()) return;
    std::vector<Change> changes;
    try {
        const base::Value list = base::Json::parse(common::FileText::read(journal, kMaxJournalBytes)).get("changes");
        for (std::size_t i = 0; i < list.length(); ++i) {
            const base::Value c = list.get(i);
            changes.push_back({c.get("path").toString(), c.get("replaces").toBool()});
        }
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: the journal cannot be read, and is dropped: " + describe(e));
    }
    base::trace("UpdateCommit: an update cut off while it was put in place is rolled back");
    // A path outside storage's own names cannot have come from a commit.
    std::vector<Change> kept;
    for (const Change& c : changes) {
        try {
            (void)storage().resolvePath(c.path);
            kept.push_back(c);
        } catch (const std::exception&) {
            base::trace("UpdateCommit: the journal's path \"" + c.path + "\" is ignored");
        }
    }
    if (!rollBack(kept)) return; // the journal stays, for the next start to try again
    try {
        UpdateCommit::remove(journal);
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: the journal was not removed: " + describe(e));
    }
    clearAfter();
}

} // namespace qz::welcome
