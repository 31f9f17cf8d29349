#pragma once
// The calls that change the file system, below one folder, counted one by one, and one of them
// (or every one from it on) made to fail or to end the process right there, as a kill between two
// instructions would.
//
// This program defines the C library's functions that change the file system (renames, removals,
// folders made and removed, links, files opened to be created or cut) and so takes their place for
// every library the program runs, the C++ runtime's file system included: each passes through
// `observe` and then calls the library's own. This is why these tests are a program of their own.
//
//   fscalls::Plan plan;
//   plan.under = storagePath();
//   plan.act = fscalls::Act::Kill;
//   plan.at = 5;                      // the fifth call: the process is killed before it is made
//   fscalls::arm(plan);               // in a child process (fork), then run the commit
//
// With Act::Fail the chosen call (and with `onward` every later one, as storage gone read-only)
// fails with EIO without being made; with `only`, only the calls it picks are counted.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fscalls {

struct Call {
    std::string name; // "rename", "unlink", "mkdir", "open", ...
    std::string path; // absolute
    std::string to;   // a rename's or a link's second path
};

enum class Act { Count, Fail, Kill };

struct Plan {
    std::filesystem::path under; // calls on paths below it are counted
    Act act = Act::Count;
    std::size_t at = 0;                    // 1 for the first counted call; 0: none
    bool onward = false;                   // every counted call from `at` on
    std::function<bool(const Call&)> only; // when set, the calls it refuses are not counted
};

// Starts counting under the plan (and recording the calls counted).
void arm(Plan plan);
// Stops; the calls counted so far stay readable.
void disarm();
// The calls counted since `arm`.
std::vector<Call> calls();

} // namespace fscalls
