// A content pack past its size bound is refused by its size alone: the process reads none of it
// and holds none of it.
#include "ShellFixture.h"

#include "platform/IOErrorEvent.h"
#include "qz/welcome/ContentPack.h"
#include "support/HostilePeer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using qz::welcome::ContentPack;

// The bytes this process has read through read calls so far (/proc/self/io), none when the system
// does not say.
std::optional<std::uint64_t> bytesRead()
{
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.rfind("rchar:", 0) == 0) return std::stoull(line.substr(6));
    }
    return std::nullopt;
}

class ContentPackTest : public ShellTest {};

TEST_F(ContentPackTest, APackPastTheBoundIsRefusedBeforeAByteOfItIsRead)
{
    // 512 MiB that take no room on the disk: a file with nothing written in it.
    constexpr std::uint64_t kSize = std::uint64_t(512) << 20;
    static_assert(kSize > ContentPack::MAX_PACK_BYTES);
    std::ofstream(storagePath() / "huge.pak").close();
    std::filesystem::resize_file(storagePath() / "huge.pak", kSize);

    auto pack = base::make<ContentPack>("QZMainContent");
    std::string outcome;
    pack->addEventListener(ContentPack::COMPLETE, [&] { outcome = "complete"; });
    pack->addEventListener(ContentPack::IO_ERROR,
                           [&](platform::Event& e) { outcome = static_cast<platform::IOErrorEvent&>(e).text(); });
    const auto readBefore = bytesRead();
    hostile::TurnWatch watch; // the peak starts again here
    watch.measure([&] {
        pack->load(stored("huge.pak"));
        loop->runOnce(0);
    });
    const auto readAfter = bytesRead();
    EXPECT_EQ(outcome, "QZMainContent.pak cannot be loaded: IOError: the file is larger than 16777216 bytes");
    if (readBefore && readAfter) EXPECT_LT(*readAfter - *readBefore, std::uint64_t(1) << 20) << "bytes read";
    EXPECT_LT(watch.peakGrowthMb(), 64.0) << "the process grew by what it read";
    std::cout << "a pack of 512 MiB refused: " << (readAfter && readBefore ? *readAfter - *readBefore : 0)
              << " bytes read, peak memory +" << watch.peakGrowthMb() << " MB\n";
}

} // namespace
