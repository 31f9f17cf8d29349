// Reading a whole file within a cap, whatever kind of file it is.
#include "base/CappedFile.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

using base::CappedFile;

namespace {

class CappedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writer whose reader has stopped at the cap gets an error, not the signal.
        previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-capped-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override
    {
        for (auto& w : writers) w.join();
        std::signal(SIGPIPE, previousPipeHandler);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string file(const std::string& name, const std::string& content)
    {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // A named pipe that a helper thread fills with `content` and closes.
    std::string pipe(const std::string& name, std::string content)
    {
        const auto path = (dir / name).string();
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        writers.emplace_back([path, content = std::move(content)] {
            std::ofstream out(path, std::ios::binary); // waits for the reader
            out << content;
        });
        return path;
    }

    // The error's id and whether its message says `part`; 0 when the read succeeds.
    static int failure(const std::function<void()>& read, const std::string& part = "")
    {
        try {
            read();
        } catch (const base::IOError& e) {
            EXPECT_NE(e.message().find(part), std::string::npos) << e.message();
            return e.errorID();
        }
        return 0;
    }

    std::filesystem::path dir;
    std::vector<std::jthread> writers;
    void (*previousPipeHandler)(int) = nullptr;
};

TEST_F(CappedFileTest, ReadsWholeFilesOfEveryKindUpToTheCap)
{
    EXPECT_EQ(CappedFile::read(file("small", "{\"a\": 1}"), 8), "{\"a\": 1}");
    EXPECT_EQ(CappedFile::read(file("empty", ""), 8), "");
    EXPECT_EQ(CappedFile::read(pipe("fed", "from a pipe"), 100), "from a pipe");
}

TEST_F(CappedFileTest, StopsAtTheCapWhereTheLengthCannotBeAsked)
{
    struct Case {
        const char* name;
        std::function<std::string()> path;
        std::size_t cap;
    } cases[] = {
        {"a regular file", [&] { return file("big", std::string(9, 'x')); }, 8},
        {"an endless device", [] { return std::string("/dev/zero"); }, 1 << 20},
        {"a pipe holding more", [&] { return pipe("flood", std::string(300000, 'y')); }, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.path();
        EXPECT_EQ(
            failure([&] { (void)CappedFile::read(path, c.cap); }, "larger than " + std::to_string(c.cap) + " bytes"),
            2038);
    }
    EXPECT_EQ(failure([&] { (void)CappedFile::read((dir / "missing").string(), 8); }), 3003);
    EXPECT_EQ(failure([&] { (void)CappedFile::read(dir.string(), 8); }, "is a folder"), 2038);
}

TEST_F(CappedFileTest, AReaderAskingForARegularFileNeverWaitsOnAPipe)
{
    EXPECT_EQ(CappedFile::read(file("small", "{}"), 8, true), "{}");
    // No writer ever opens this pipe: a blocking open would wait for ever.
    const std::string lonely = (dir / "lonely").string();
    ASSERT_EQ(::mkfifo(lonely.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        const char* says;
    } cases[] = {
        {"a pipe without a writer", lonely, "is not a regular file"},
        {"a device", "/dev/zero", "is not a regular file"},
        {"a file past the cap", file("big", std::string(9, 'x')), "is larger than 8 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read on a thread of its own, so that a read that waits fails the case within the
        // deadline instead of holding the whole run: the refusal takes microseconds, the deadline
        // leaves a loaded machine ample room.
        auto reading = std::async(std::launch::async,
                                  [&] { return failure([&] { (void)CappedFile::read(c.path, 8, true); }, c.says); });
        if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the read still waits on " << c.path << " after 10 s";
            // A writer opening the pipe ends the reader's wait, so that its thread can be joined.
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        EXPECT_EQ(reading.get(), 2038);
    }
}

} // namespace
