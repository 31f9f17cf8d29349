/*
 * Runs an update as a state machine: `unit` does one small piece of work for the current phase,
 * and `step` repeats it until its budget is spent. A commit goes through Collect, Check, Prepare,
 * Folders, Moves and Commit, then ClearBackup and ClearStaging. A refusal enters at Tidy and a
 * roll-back at RollBack; both go on through ClearStaging, DropJournal and ClearBackup. `next_` is
 * a cursor the phases share, so a change of phase must leave it where the new phase starts.
 * `recovery` fills the same object from the journal and enters at RollBack, or at Tidy without a
 * journal.
 */
#include "qz/welcome/UpdateCommit.h"

#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/files/File.h"
#include "qz/common/FileText.h"
#include "qz/welcome/Constants_WelcomeFiles.h"
#include "qz/welcome/ErrorText.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>

namespace qz::welcome {

namespace fs = std::filesystem;

namespace {

// The version file, at the root of storage (Version::VERSION_FILE).
constexpr const char* kVersionFile = "version.json";
// Holds at both ends: `prepare` refuses to write a longer journal, since `recovery` reads with the
// same limit and could not take it back.
constexpr std::size_t kMaxJournalBytes = std::size_t(16) << 20;
// Entries of a staged folder listed in one step.
constexpr int kEntriesAStep = 256;

platform::File storage()
{
    return platform::File::applicationStorageDirectory();
}

// Joins without a stray slash: "a" and "b" give "a/b", while an empty side gives the other alone.
// `collect` relies on this, as the staging folder itself is listed under the empty path.
std::string below(const std::string& folder, const std::string& path)
{
    return folder.empty() ? path : path.empty() ? folder : folder + "/" + path;
}

// A place the update cannot write; the text names it.
class Refused : public base::Error {
public:
    using base::Error::Error;
};

// Looks at the entry itself and not through it, so a link that leads nowhere still counts as
// present. The error code keeps a failed lookup from throwing.
bool present(const platform::File& file)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(file.nativePath(), ec));
}

} // namespace

// A folder taken down one entry a step, the deepest first; links are removed, never followed.
struct UpdateCommit::Clearing {
    // A folder being emptied, read once from its start to its end.
    struct Level {
        fs::path path;
        fs::directory_iterator next;
    };
    std::string path; // below the root of storage
    // A stack: the last level is the deepest folder, and the one being emptied.
    std::vector<Level> open;
    bool started = false;

    // One removal; true once the folder is gone.
    bool step()
    {
        // The first call opens the folder and goes straight on to its first entry. For a folder
        // holding only a/b.txt, the calls open a, remove b.txt, remove a, and remove the folder
        // itself; the fourth returns true.
        if (!started) {
            started = true;
            const platform::File top = storage().resolvePath(path);
            const fs::path native = top.nativePath();
            const fs::file_status st = fs::symlink_status(native);
            if (!fs::exists(st)) return true;
            if (!fs::is_directory(st)) {
                UpdateCommit::remove(top);
                return true;
            }
            (void)top.checkedNativePath(true);
            open.push_back({native, fs::directory_iterator(native)});
        }
        if (open.empty()) return true;
        Level& level = open.back();
        if (level.next == fs::directory_iterator()) {
            fs::remove(level.path);
            open.pop_back();
            return open.empty();
        }
        // The path is copied and the iterator moved on before anything else, because the push
        // below may reallocate `open` and leave `level` dangling.
        const fs::path entry = level.next->path();
        // The status is the link's own, so a link to a folder is not entered; it goes as a single
        // entry below.
        const bool folder = fs::is_directory(level.next->symlink_status());
        ++level.next; // read past it before it goes
        if (folder)
            open.push_back({entry, fs::directory_iterator(entry)});
        else
            fs::remove(entry);
        return false;
    }
};

UpdateCommit::UpdateCommit() = default;
UpdateCommit::~UpdateCommit() = default;

// The link test must come first: a link to a folder has to lose only the link, not what the folder
// holds.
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

std::unique_ptr<UpdateCommit> UpdateCommit::commit(const platform::File& staging, std::string versionText)
{
    std::unique_ptr<UpdateCommit> c(new UpdateCommit());
    c->staging_ = staging.relativePath();
    c->versionText_ = std::move(versionText);
    c->phase_ = Phase::Collect;
    // The empty path stands for the staging folder itself. Without that folder nothing is listed,
    // and the version file is the only change.
    if (staging.isDirectory()) c->toList_.push_back("");
    return c;
}

std::unique_ptr<UpdateCommit> UpdateCommit::recovery(const platform::File& staging)
{
    // Unfinished writes at the root (the journal's, the version file's, the parameters') go first.
    if (const std::size_t n = storage().removeUnfinished(false))
        base::trace("UpdateCommit: " + std::to_string(n) + " unfinished writes at the root of storage are removed");
    const platform::File journal = storage().resolvePath(JOURNAL);
    const bool cutOff = present(journal);
    if (!cutOff && !present(storage().resolvePath(NEW_VERSION_FILE)) && !present(staging) &&
        !present(storage().resolvePath(BACKUP_FOLDER)))
        return nullptr;

    std::unique_ptr<UpdateCommit> c(new UpdateCommit());
    c->recovering_ = true;
    c->staging_ = staging.relativePath();
    c->phase_ = Phase::Tidy;
    // `made_` is empty here, so 1 is already past its end, which `tidy` takes as the turn of the
    // new version file.
    c->next_ = 1;          // the new version file first
    if (!cutOff) return c; // only what a finished or refused commit left
    c->journalWritten_ = true;
    try {
        const base::Value read = base::Json::parse(common::FileText::read(journal, kMaxJournalBytes));
        // A path outside storage's own names cannot have come from a commit.
        const auto kept = [](const std::string& path) {
            // Resolving is the test: a path that storage does not accept throws, and only that
            // entry is dropped. An empty path is dropped too, as it would name the root.
            try {
                (void)storage().resolvePath(path);
                return !path.empty();
            } catch (const std::exception&) {
                base::trace("UpdateCommit: the journal's path \"" + path + "\" is ignored");
                return false;
            }
        };
        const base::Value list = read.get("changes");
        for (std::size_t i = 0; i < list.length(); ++i) {
            const base::Value item = list.get(i);
            const std::string path = item.get("path").toString();
            if (kept(path)) c->changes_.push_back({path, item.get("replaces").toBool(), {}});
        }
        const base::Value folders = read.get("folders");
        for (std::size_t i = 0; i < folders.length(); ++i) {
            const std::string path = folders.get(i).toString();
            if (kept(path)) c->made_.push_back(path);
        }
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: the journal cannot be read, and is dropped: " + describe(e));
    }
    base::trace("UpdateCommit: an update cut off while it was put in place is rolled back");
    // The journal does not tell how far the moves came, so every change counts as begun.
    // `rollBackOne` finds nothing to do for those never reached.
    c->begun_ = c->changes_.size();
    c->phase_ = Phase::RollBack;
    c->next_ = c->begun_;
    return c;
}

bool UpdateCommit::over() const
{
    return phase_ == Phase::Over;
}

// At least one unit is taken whatever the arguments. With a budget of 20 and `atLeast` 256, 256
// units run even if the 20 ms pass sooner, and more follow while time is left. The clock is read
// between units, so one slow unit can overrun the budget.
bool UpdateCommit::step(double budgetMs, int atLeast)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    int taken = 0;
    do {
        unit();
        ++taken;
    } while (phase_ != Phase::Over && (taken < atLeast || std::chrono::steady_clock::now() < until));
    return phase_ == Phase::Over;
}

void UpdateCommit::finish()
{
    while (!step(std::numeric_limits<double>::max() / 2)) {
    }
}

void UpdateCommit::abandon()
{
    // Past the commit point there is nothing to give back. An object already undoing or tidying is
    // just run to its end; otherwise the journal decides, since nothing in the content changes
    // before it is written.
    if (phase_ == Phase::Over || committed_) return;
    if (phase_ != Phase::RollBack && phase_ != Phase::Tidy && phase_ != Phase::ClearStaging &&
        phase_ != Phase::DropJournal && phase_ != Phase::ClearBackup) {
        if (journalWritten_)
            startRollBack("the update was given up while it was put in place");
        else
            refuse("the update was given up before it was put in place");
    }
    finish();
}

platform::File UpdateCommit::at(const std::string& path) const
{
    return storage().resolvePath(path);
}

// For failures before the journal is written, when no file has moved. The cursor one past the end
// of `made_` makes `tidy` begin with the new version file.
void UpdateCommit::refuse(std::string reason, platform::StorageFault fault)
{
    refusal_ = std::move(reason);
    refusalFault_ = fault;
    next_ = made_.size() + 1;
    phase_ = Phase::Tidy;
}

void UpdateCommit::startRollBack(std::string reason, platform::StorageFault fault)
{
    if (!recovering_) {
        refusal_ = std::move(reason);
        refusalFault_ = fault;
    }
    // When a folder could not be made, `begun_` is still 0, so the roll-back passes at once to
    // `tidy`, which removes the folders already made.
    next_ = begun_;
    phase_ = Phase::RollBack;
}

void UpdateCommit::unit()
{
    switch (phase_) {
    case Phase::Collect: try { collect();
        } catch (const std::exception& e) {
            refuse(staging_ + " cannot be read: " + describe(e));
        }
        return;
    case Phase::Check: try { check();
        } catch (const Refused& e) {
            refuse(e.message());
        } catch (const std::exception& e) {
            refuse("the update's places cannot be checked: " + describe(e));
        }
        return;
    case Phase::Prepare: try { prepare();
        } catch (const Refused& e) {
            refuse(e.message());
        } catch (const std::exception& e) {
            refuse(std::string(JOURNAL) + " cannot be written: " + describe(e), platform::storageFaultOf(e));
        }
        return;
    case Phase::Folders:
        if (next_ == made_.size()) {
            phase_ = Phase::Moves;
            next_ = 0;
            return;
        }
        try {
            // `made_` has parents before children, so each folder's parent is there by its turn.
            at(made_[next_]).createDirectory();
            ++next_;
        } catch (const std::exception& e) {
            startRollBack(made_[next_] + " cannot be made: " + describe(e), platform::storageFaultOf(e));
        }
        return;
    case Phase::Moves: move(); return;
    // The deletion is the switch: cut off before it, the next start finds the journal and undoes
    // everything; after it, `recovery` finds only leftovers to clear.
    case Phase::Commit: try { at(JOURNAL).deleteFile();
        } catch (const std::exception& e) {
            // A journal left would have the next start roll the update back: it is not made.
            startRollBack(std::string(JOURNAL) + " cannot be removed: " + describe(e), platform::storageFaultOf(e));
            return;
        }
        // From here on storage holds the new update.
        committed_ = true;
        phase_ = Phase::ClearBackup;
        return;
    case Phase::RollBack: rollBackOne(); return;
    case Phase::Tidy: tidy(); return;
    case Phase::ClearStaging:
        // An empty path would mean the root of storage, so it is never cleared.
        if (staging_.empty() || clearStep(staging_)) phase_ = committed_ ? Phase::Over : Phase::DropJournal;
        return;
    case Phase::DropJournal:
        if (journalWritten_ && whole_) {
            try {
                remove(at(JOURNAL));
            } catch (const std::exception& e) {
                base::trace("UpdateCommit: the journal was not removed: " + describe(e));
            }
        }
        // What was set aside stays while a journal does, for the next start to try again.
        phase_ = whole_ && !present(at(JOURNAL)) ? Phase::ClearBackup : Phase::Over;
        return;
    case Phase::ClearBackup:
        // After a commit the staging folder is still to go. After a roll-back this is the last
        // phase, since the files set aside must outlast the journal that needs them.
        if (clearStep(BACKUP_FOLDER)) phase_ = committed_ ? Phase::ClearStaging : Phase::Over;
        return;
    case Phase::Over: return;
    }
}

// A staged folder being listed, a few entries a step.
struct UpdateCommit::Listing {
    std::string folder; // below the staging folder
    fs::directory_iterator next;
};

// Opening a folder takes a step of its own, then each step reads up to 256 entries: a folder of
// 600 takes 256, 256 and 88. With a/b.png and c.png staged, `folders_` gets "a" and `files_` gets
// "c.png", then "a/b.png".
void UpdateCommit::collect()
{
    if (!listing_) {
        if (toList_.empty()) {
            phase_ = Phase::Check;
            next_ = 0;
            return;
        }
        const std::string folder = toList_.back();
        toList_.pop_back();
        const std::string native = at(below(staging_, folder)).checkedNativePath(false);
        listing_ = std::make_unique<Listing>(Listing{folder, fs::directory_iterator(native)});
        return;
    }
    // A folder is found only while its parent is listed, and listed only after: parents come first.
    for (int n = 0; n < kEntriesAStep && listing_->next != fs::directory_iterator(); ++n, ++listing_->next) {
        const fs::file_status st = listing_->next->symlink_status();
        // A staged link is neither followed nor installed; it goes when the staging folder is
        // cleared.
        if (fs::is_symlink(st)) continue;
        const std::string path = below(listing_->folder, listing_->next->path().filename().string());
        if (fs::is_directory(st)) {
            folders_.push_back(path);
            toList_.push_back(path);
        } else {
            files_.push_back(path);
        }
    }
    if (listing_->next == fs::directory_iterator()) listing_.reset();
}

// Items: the content folder, the staged folders, the staged files, the version file.
void UpdateCommit::check()
{
    const std::string content(Constants_WelcomeFiles::CONTENT_FOLDER);
    const std::string root = content.substr(0, content.size() - 1); // without its "/"
    const std::size_t items = 1 + folders_.size() + files_.size() + 1;
    if (next_ == items) {
        phase_ = Phase::Prepare;
        next_ = 0;
        return;
    }
    // With 2 folders and 3 files there are 7 items: 0 is the content folder, 1 and 2 the staged
    // folders, 3 to 5 the files, 6 the version file. Coming last here puts the version file last
    // in `changes_`, and so last to move.
    const std::size_t i = next_++;
    if (i == 0 || i <= folders_.size()) {
        const std::string path = i == 0 ? root : content + folders_[i - 1];
        checkPlace(path, true);
        // Only folders that are absent now are noted, so undoing the update does not touch those
        // that were there before.
        if (!present(at(path))) made_.push_back(path);
    } else if (i <= folders_.size() + files_.size()) {
        const std::string& file = files_[i - 1 - folders_.size()];
        checkPlace(content + file, false);
        changes_.push_back({content + file, present(at(content + file)), below(staging_, file)});
    } else {
        checkPlace(kVersionFile, false);
        changes_.push_back({kVersionFile, present(at(kVersionFile)), NEW_VERSION_FILE});
    }
}

// Refuses a place the update cannot write: behind a file, a link, or out of storage.
void UpdateCommit::checkPlace(const std::string& path, bool folder)
{
    const platform::File target = at(path);
    // This local `refuse` hides the member of the same name: it throws, and `unit` catches that
    // and passes the text to the member.
    const auto refuse = [&](const platform::File& place, const char* why) {
        throw Refused(place.relativePath() + " " + why);
    };
    try {
        (void)target.checkedNativePath(true);
    } catch (const base::Error&) {
        refuse(target, "cannot be written (it leads out of storage)");
    }
    std::vector<std::string> sound;
    for (std::optional<platform::File> up = target.parent(); up && !up->relativePath().empty(); up = up->parent()) {
        // Holds because a folder enters `checked_` only together with all those above it. The walk
        // therefore gathers into `sound` and adds them once it has passed without a refusal.
        if (checked_.count(up->relativePath())) break; // and so is every folder above it
        if (up->isSymbolicLink()) refuse(*up, "is a link, where the update needs a folder");
        if (present(*up) && !up->isDirectory()) refuse(*up, "is a file, where the update needs a folder");
        sound.push_back(up->relativePath());
    }
    checked_.insert(sound.begin(), sound.end());
    if (target.isSymbolicLink()) refuse(target, "is a link, where the update writes");
    if (present(target)) {
        if (folder && !target.isDirectory()) refuse(target, "is a file, where the update needs a folder");
        if (!folder && target.isDirectory()) refuse(target, "is a folder, where the update writes a file");
    }
    if (folder) checked_.insert(path);
}

// One step each: the leftovers of an earlier commit, the new version file, the journal.
void UpdateCommit::prepare()
{
    switch (next_) {
    case 0:
        // Must come before the removal below: the backup folder may hold the only copies of files
        // that the earlier journal still has to restore.
        if (present(at(JOURNAL)))
            throw Refused("an earlier update is still to be rolled back (" + std::string(JOURNAL) + ")");
        remove(at(BACKUP_FOLDER));
        break;
    // Written before the journal, so that putting the version file in place later is a rename like
    // the others.
    case 1: common::FileText::writeAtomically(at(NEW_VERSION_FILE), versionText_); break;
    default: {
        const std::string text = journalText();
        if (text.size() > kMaxJournalBytes) throw Refused("the update changes too many files for its journal");
        common::FileText::writeAtomically(at(JOURNAL), text);
        // Set only once the write has returned. From here giving up means a roll-back, and
        // DropJournal may delete the journal; one left by an earlier update is not touched, as
        // this stays false.
        journalWritten_ = true;
        phase_ = Phase::Folders;
        next_ = 0;
        return;
    }
    }
    ++next_;
}

// Records just what undoing needs, the path and whether it held a file; the staged source is left
// out.
std::string UpdateCommit::journalText() const
{
    std::vector<base::Value> changes;
    changes.reserve(changes_.size());
    for (const Change& c : changes_)
        changes.push_back(base::Value::object({{"path", base::Value(c.path)}, {"replaces", base::Value(c.replaces)}}));
    std::vector<base::Value> folders;
    folders.reserve(made_.size());
    for (const std::string& f : made_) folders.push_back(base::Value(f));
    const base::Value journal = base::Value::object(
        {{"changes", base::Value::array(std::move(changes))}, {"folders", base::Value::array(std::move(folders))}});
    return base::Json::stringify(journal).value_or("{}");
}

void UpdateCommit::move()
{
    if (next_ == changes_.size()) {
        phase_ = Phase::Commit;
        return;
    }
    const Change& c = changes_[next_];
    // Counted before the first rename, so a change that fails halfway is undone too. If the third
    // change fails, `next_` is 2 and `begun_` is 3, and the roll-back takes indexes 2, 1 and 0.
    begun_ = next_ + 1;
    try {
        const platform::File target = at(c.path);
        if (c.replaces) target.moveTo(at(below(BACKUP_FOLDER, c.path)));
        at(c.source).moveTo(target);
        ++next_;
    } catch (const std::exception& e) {
        startRollBack(c.path + " was not put in place: " + describe(e), platform::storageFaultOf(e));
    }
}

// Undoes one change, the last first: what the update put in place goes, and what it set aside
// comes back. Goes on past a failure, so that as much as can be is restored.
void UpdateCommit::rollBackOne()
{
    if (next_ == 0) {
        phase_ = Phase::Tidy;
        next_ = made_.size() + 1;
        return;
    }
    const Change& c = changes_[--next_];
    try {
        const platform::File target = at(c.path);
        const platform::File old = at(below(BACKUP_FOLDER, c.path));
        // The backup shows how far the change came. If it exists, the old file goes back. If it
        // does not and the change replaces a file, the old file never left its place and must be
        // kept. Only a place that was empty before loses what is there now. Repeating this on a
        // restored change does nothing, so a later recovery can start over.
        if (present(old)) {
            old.moveTo(target, true);
        } else if (!c.replaces && present(target) && !target.isDirectory()) {
            target.deleteFile();
        }
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: " + c.path + " was not restored: " + describe(e));
        whole_ = false;
    }
}

// The new version file, then the folders the update made (the deepest first), when empty.
void UpdateCommit::tidy()
{
    // The cursor counts down: with two folders made, 3 is the new version file, 2 and 1 are the
    // folders from the last to the first, and 0 ends the phase.
    if (next_ > made_.size()) {
        try {
            remove(at(NEW_VERSION_FILE));
        } catch (const std::exception& e) {
            base::trace(std::string("UpdateCommit: ") + NEW_VERSION_FILE + " was not removed: " + describe(e));
        }
        next_ = made_.size();
        return;
    }
    if (next_ == 0) {
        phase_ = Phase::ClearStaging;
        return;
    }
    std::error_code ec;
    const platform::File folder = at(made_[--next_]);
    // `fs::remove` fails on a folder that still holds something, and the ignored error leaves it
    // in place. The test before it passes over folders that were listed but not yet made.
    if (fs::is_directory(fs::symlink_status(folder.nativePath(), ec))) fs::remove(folder.nativePath(), ec);
}

bool UpdateCommit::clearStep(const std::string& path)
{
    if (!clearing_ || clearing_->path != path) {
        clearing_ = std::make_unique<Clearing>();
        clearing_->path = path;
    }
    // Stays true when the step throws, so a folder that cannot be removed ends its phase instead
    // of being tried forever. What remains is found by `recovery` at a later start.
    bool done = true;
    try {
        done = clearing_->step();
    } catch (const std::exception& e) {
        base::trace("UpdateCommit: " + path + " was not removed: " + describe(e));
    }
    if (done) clearing_.reset();
    return done;
}

} // namespace qz::welcome
