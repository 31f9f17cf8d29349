#pragma once
// Puts a staged update in place: the files waiting in the staging folder go into the content
// folder and the local version file is replaced, all of it or none, a slice at a time, so that no
// turn of the loop holds it long however many files the update has.
//
//   auto commit = UpdateCommit::commit(staging, serverVersionText);
//   while (!commit->step(UpdateCommit::TURN_MS)) { /* on a later turn */ }
//   commit->refusal();                          // none: in place; else why, storage as it was
//
//   if (auto undo = UpdateCommit::recovery(staging)) ...   // at start, stepped the same way
//
// Everything is checked before anything moves: a staged file whose place is a folder or a link, a
// folder whose place is a file, a place behind a file or a link leading out of storage refuses the
// whole update (the refusal names the path). Then the new version file is written beside its place
// (NEW_VERSION_FILE) and a journal (JOURNAL, at the root of storage, written atomically) lists every
// path about to change, whether it held a file, and the folders the update makes. From there each
// step is one rename or one removal, so that a process killed at any instruction leaves every path
// of the journal as it was, set aside whole in BACKUP_FOLDER or replaced whole by the new file: the
// folders are made, each file replaced is renamed into BACKUP_FOLDER and the staged one renamed
// into its place, the version file last. Deleting the journal is the commit (a journal that cannot
// be deleted rolls the update back); the files set aside go after it, and the staging folder last.
//
// A step that fails rolls back what was done: each file set aside is renamed back, each new one
// removed, the folders made removed when empty; a journal that a crash leaves is rolled back the
// same way by `recovery`, which also clears what a commit leaves outside the content (the files
// set aside, the new version file, the staging folder, unfinished writes at the root of storage).
// Rolling back is itself one rename or removal a step, with the journal deleted only after all of
// it: a roll-back cut off is taken up again by the next. Storage is always the old update or the
// new one, file for file.
#include "base/Error.h"
#include "platform/files/StorageFault.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
    static constexpr const char* JOURNAL = "quillframe.update.journal";
    static constexpr const char* BACKUP_FOLDER = "quillframe.update.old";
    static constexpr const char* NEW_VERSION_FILE = "quillframe.update.version";
    // How long one turn of the loop works at a commit or a recovery, in milliseconds of real time,
    // and the steps it takes whatever the clock says: an update of a few files is put in place (or
    // rolled back) in the turn it starts however busy the machine is.
    static constexpr double TURN_MS = 20;
    static constexpr int TURN_STEPS = 256;

    // A commit of what `staging` holds, with `versionText` as the local version file; nothing is
    // done before the first `step`.
    static std::unique_ptr<UpdateCommit> commit(const platform::File& staging, std::string versionText);
    // The undoing of what a commit cut off left: its journal rolled back, and the files it keeps
    // outside the content (with the staging folder `staging`) removed. None when there is nothing.
    static std::unique_ptr<UpdateCommit> recovery(const platform::File& staging);

    ~UpdateCommit();

    // Works for about `budgetMs`, taking at least `atLeast` steps (or all there are); true once
    // everything is done.
    bool step(double budgetMs, int atLeast = 1);
    // Runs to the end at once.
    void finish();
    // Gives up a commit under way: what it moved goes back now. Nothing once over or committed.
    void abandon();

    bool over() const;
    // Once over: why the update was refused (storage as it was, or as the roll-back left it),
    // none when it is in place. A recovery is never refused.
    const std::optional<std::string>& refusal() const { return refusal_; }
    // What the refusal says of storage itself (full, not writable, or neither), from the system's
    // reason for the write that failed.
    platform::StorageFault refusalFault() const { return refusalFault_; }

    // Removes whatever lies at `file` in storage: a link itself (wherever it leads), a folder with
    // all it holds, a file; nothing when there is nothing.
    static void remove(const platform::File& file);

private:
    enum class Phase {
        Collect,      // listing the staging folder, some entries a step
        Check,        // every place, a place a step
        Prepare,      // the earlier commit's leftovers, the new version file, the journal
        Folders,      // the folders the update makes, one a step
        Moves,        // a file set aside and the staged one put in its place, one a step
        Commit,       // the journal deleted
        RollBack,     // a change undone a step, the last first
        Tidy,         // the new version file, the folders made
        ClearStaging, // the staging folder removed, an entry a step
        DropJournal,  // after a whole roll-back
        ClearBackup,  // the files set aside removed, an entry a step
        Over,
    };
    struct Change {
        std::string path; // below the root of storage
        bool replaces = false;
        std::string source; // what goes there, below the root of storage (none in a recovery)
    };
    // A folder taken down one entry a step, its deepest first.
    struct Clearing;
    struct Listing;

    UpdateCommit();
    void unit();
    void collect();
    void check();
    void prepare();
    void move();
    void rollBackOne();
    void tidy();
    bool clearStep(const std::string& path);
    void refuse(std::string reason, platform::StorageFault fault = platform::StorageFault::Other);
    void startRollBack(std::string reason, platform::StorageFault fault = platform::StorageFault::Other);
    void checkPlace(const std::string& path, bool folder);
    std::string journalText() const;
    platform::File at(const std::string& path) const;

    Phase phase_ = Phase::Over;
    bool recovering_ = false;
    bool committed_ = false;
    bool journalWritten_ = false;
    bool whole_ = true;
    std::string staging_; // below the root of storage
    std::string versionText_;
    std::vector<std::string> toList_;  // folders below the staging folder still to list
    std::vector<std::string> folders_; // staged folders, below the staging folder, parents first
    std::vector<std::string> files_;   // staged files, below the staging folder
    std::vector<Change> changes_;
    std::vector<std::string> made_; // folders the update makes, below the root, parents first
    std::set<std::string> checked_; // folders found sound, below the root
    std::size_t next_ = 0;          // the phase's next item
    std::size_t begun_ = 0;         // changes begun
    std::unique_ptr<Listing> listing_;
    std::unique_ptr<Clearing> clearing_;
    std::optional<std::string> refusal_;
    platform::StorageFault refusalFault_ = platform::StorageFault::Other;
};

} // namespace qz::welcome
