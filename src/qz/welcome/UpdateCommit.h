#pragma once
// Puts a staged update in place: the files waiting in the staging folder go into the content
// folder and the local version file is replaced, all of it or none.
//
//   UpdateCommit::commit(staging, serverVersionText);   // StorageRefused: nothing changed
//   UpdateCommit::recover();                             // at start: undoes a commit cut off
//
// Everything is checked before anything moves: a staged file whose place is a folder or a link, a
// folder whose place is a file, a place behind a file or a link leading out of storage refuses the
// whole update (StorageRefused, naming the path). Then a journal (JOURNAL, at the root of storage,
// written atomically) lists every path about to change and whether it held a file; each file it
// replaces is set aside in BACKUP_FOLDER, the staged one moved in, and the version file written
// last. Deleting the journal is the commit; the files set aside and the staging folder go after.
// A step that fails rolls back what was done (the new files removed, those set aside put back) and
// throws StorageRefused; a journal that a crash leaves is rolled back the same way by `recover`, so
// storage is always the old update or the new one.
#include "base/Error.h"

#include <string>

namespace platform {
class File;
}

namespace qz::welcome {

// Storage that refuses what the update must write; the message names the path.
class StorageRefused : public base::Error {
public:
    using base::Error::Error;
};

class UpdateCommit {
public:
    UpdateCommit() = delete;

    static constexpr const char* JOURNAL = "quillframe.update.journal";
    static constexpr const char* BACKUP_FOLDER = "quillframe.update.old";

    // Moves what `staging` holds into the content folder and writes `versionText` as the local
    // version file (see above).
    static void commit(const platform::File& staging, const std::string& versionText);
    // Rolls back a commit that did not finish (a journal is there); traces what it did. Nothing
    // when there is no journal.
    static void recover();
    // Removes whatever lies at `file` in storage: a link itself (wherever it leads), a folder with
    // all it holds, a file; nothing when there is nothing.
    static void remove(const platform::File& file);
};

} // namespace qz::welcome
