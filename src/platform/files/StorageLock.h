#pragma once
// Application storage used by one running client at a time. Two clients on one storage folder
// would unpack and update the same files at once, and one would fail for what the other did; the
// second waits for the first to quit instead.
//
//   if (!platform::StorageLock::acquire()) { /* say so, and ask again later */ }
//
// The lock is the system's advisory lock (flock) on the storage folder itself: nothing is written
// for it, and it goes with the process however the process ends. A process holds the lock of the
// storage root it uses: asking again while it holds it answers at once; asking after the root
// changed takes the new folder's and lets the old one go. A folder that cannot be locked (it
// cannot be opened, or its file system keeps no locks) does not stop the client.
namespace platform {

class StorageLock {
public:
    StorageLock() = delete;

    // Whether this process may use application storage now: it holds the folder's lock (taken now
    // if it was free), or the folder cannot be locked at all. False while another process holds it.
    static bool acquire();
    // Lets the lock go, if held.
    static void release();
};

} // namespace platform
