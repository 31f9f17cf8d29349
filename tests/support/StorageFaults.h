#pragma once
// Storage that refuses writes for the system's own reasons, for as long as the object lives:
//
//   FileSizeLimit full(4096);          // writes past 4 KiB fail with EFBIG, as a full disk would
//   ReadOnlyFolder locked(storage, tmp); // nothing may be created or replaced in `storage` (EACCES)
//
// The file-size limit is the process's (RLIMIT_FSIZE, SIGXFSZ ignored meanwhile), so it holds on
// every thread, a copy's helper thread too. The read-only folder is its mode (0555); since the
// superuser may write anywhere, a test run as root also takes the effective user "nobody" for the
// time (on every thread), with `open` (the test's temporary folder) opened to it for reading.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit saved_ {};
    void (*previousHandler_)(int) = SIG_DFL;
};

class ReadOnlyFolder {
public:
    static constexpr uid_t kNobody = 65534;

    ReadOnlyFolder(std::filesystem::path folder, std::filesystem::path open)
        : folder_(std::move(folder)), open_(std::move(open))
    {
        namespace fs = std::filesystem;
        openMode_ = fs::status(open_).permissions();
        fs::permissions(open_, openMode_ | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
        fs::permissions(folder_, fs::perms(0555));
        if (::geteuid() == 0) {
            EXPECT_EQ(::setegid(kNobody), 0);
            EXPECT_EQ(::seteuid(kNobody), 0);
            dropped_ = true;
        }
    }
    ~ReadOnlyFolder()
    {
        namespace fs = std::filesystem;
        if (dropped_) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
        std::error_code ec;
        fs::permissions(folder_, fs::perms(0755), ec);
        fs::permissions(open_, openMode_, ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::path open_;
    std::filesystem::perms openMode_{};
    bool dropped_ = false;
};
