/*
 * Drives a Loader with bytes from memory, answers over loopback HTTP and local files, and compares
 * the event strings it produces with exact lists. A test gets its loader from watched(), starts a
 * load, turns the loop until ended() finds a final event in the log, then looks at the log and the
 * content. The log belongs to the fixture and not to one loader, so it is cleared before a further
 * load in the same test is judged. SetUp points the File directories at a temporary tree, which
 * has to happen before a file address is loaded.
 */
#include "platform/net/Loader.h"

#include "NetFixture.h"
#include "base/ByteArray.h"
#include "platform/ErrorEvent.h"
#include "platform/HTTPStatusEvent.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/files/File.h"
#include "platform/net/LoaderInfo.h"
#include "platform/net/URLRequest.h"
#include "support/LoopbackHttpServer.h"

#include <filesystem>
#include <fstream>

using platform::Loader;
using platform::URLRequest;
using testsupport::LoopbackHttpServer;
using Strings = std::vector<std::string>;

namespace {

struct LoaderTest : NetFixture {
    Strings log;
    std::filesystem::path dir;

    void SetUp() override
    {
        NetFixture::SetUp();
        // mkdtemp replaces the six X characters in place, so the path is held in a writable string
        // and dir is taken from it only after the call has succeeded.
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-loader-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        std::filesystem::create_directories(dir / "app" / "pics");
        std::filesystem::create_directories(dir / "storage");
        // The two roots are siblings, which leaves room for a file directly in dir that exists but
        // lies outside both.
        platform::File::setApplicationDirectory((dir / "app").string());
        platform::File::setApplicationStorageDirectory((dir / "storage").string());
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        NetFixture::TearDown();
    }

    // Each line in the log is the event's type, followed by the error ID or the HTTP status where
    // the event carries one, such as "ioError 2124". The listeners hold the info as a bare pointer
    // for the target check; a shared one would let the info keep itself alive through its own
    // listeners.
    std::shared_ptr<Loader> watched()
    {
        auto l = base::make<Loader>();
        for (const char* type : {"httpStatus", "complete", "ioError", "securityError"}) {
            l->contentLoaderInfo()->addEventListener(type, [this, info = l->contentLoaderInfo().get()](platform::Event& e) {
                EXPECT_EQ(e.target(), info);
                if (auto* err = dynamic_cast<platform::ErrorEvent*>(&e))
                    log.push_back(e.type() + " " + std::to_string(err->errorID()));
                else if (auto* status = dynamic_cast<platform::HTTPStatusEvent*>(&e))
                    log.push_back(e.type() + " " + std::to_string(status->status()));
                else
                    log.push_back(e.type());
            });
        }
        return l;
    }
    bool ended() const
    {
        // Errors are matched by prefix because their lines end in an ID. An httpStatus line does
        // not count, since a final event still follows it.
        for (const auto& l : log) {
            if (l == "complete" || l.rfind("ioError", 0) == 0 || l.rfind("securityError", 0) == 0) return true;
        }
        return false;
    }
    void write(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
};

// A 3 x 2 picture: red, green, blue / half-transparent white, black, clear.
std::string picturePng()
{
    platform::BitmapData b(3, 2, true, 0);
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFF000000, 0x00000000};
    // Pixels run row by row: in a picture three wide, index 3, the half-transparent white, lands
    // at x 0, y 1.
    for (int i = 0; i < 6; ++i) b.pixels()[i] = colours[i];
    const auto png = platform::ImageCodec::encodePng(b);
    return std::string(png.begin(), png.end());
}

} // namespace

// The call only takes the bytes in; decoding shows its result once the loop turns, so both the log
// and the content must still be empty when loadBytes returns.
TEST_F(LoaderTest, BytesBecomeABitmapFromTheLoop)
{
    auto loader = watched();
    const std::string png = picturePng();
    base::ByteArray bytes(png);
    bytes.setPosition(bytes.length()); // the whole array counts, whatever its position
    loader->loadBytes(bytes);
    EXPECT_TRUE(log.empty()) << "nothing inside the call";
    EXPECT_EQ(loader->content(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(log, (Strings{"complete"}));
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->contentLoaderInfo()->content(), loader->content());
    EXPECT_EQ(loader->content()->width(), 3);
    EXPECT_EQ(loader->content()->height(), 2);
    EXPECT_EQ(loader->content()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(loader->content()->getPixel32(2, 0), 0xFF0000FFu);
    // Only the alpha byte is compared for the half-transparent pixel; its colour part is left
    // open.
    EXPECT_EQ(loader->content()->getPixel32(0, 1) >> 24, 0x80u);
    EXPECT_EQ(loader->content()->getPixel32(1, 1), 0xFF000000u);
    EXPECT_EQ(loader->contentLoaderInfo()->bytesLoaded(), double(png.size()));

    log.clear();
    // The text starts with a GIF signature but no picture follows, so the load ends in an error
    // event on the same loader that completed before.
    loader->loadBytes(base::ByteArray(std::string_view("GIF89a not ours")));
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(log, (Strings{"ioError 2124"}));
    loader->unload();
    EXPECT_EQ(loader->content(), nullptr);
}

TEST_F(LoaderTest, AddressesLoadOverHttp)
{
    // The server's handler reads this string by reference, so it is declared first and outlives
    // the server.
    const std::string png = picturePng();
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        LoopbackHttpServer::Reply rep;
        if (r.target == "/icon.png")
            rep.body = png;
        else if (r.target == "/text")
            rep.body = "not a picture";
        else if (r.target == "/moved.png") {
            rep.status = 302; // and no location: the picture in the body is not the answer
            rep.body = png;
        } else
            rep.status = 404;
        return rep;
    });
    struct Case {
        std::string path;
        Strings expected;
    };
    // The error ID tells the stages apart: 2035 when the answer itself is no success, 2124 when a
    // 200 arrived but its body could not be decoded. The status is logged first in both.
    const Case cases[] = {
        {"/icon.png", {"httpStatus 200", "complete"}},
        {"/text", {"httpStatus 200", "ioError 2124"}},
        {"/missing.png", {"httpStatus 404", "ioError 2035"}},
        {"/moved.png", {"httpStatus 302", "ioError 2035"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // A fresh loader for each case, so content from an earlier success cannot be mistaken for
        // this one's.
        auto loader = watched();
        loader->load(URLRequest(server.url(c.path)));
        ASSERT_TRUE(pumpUntil([&] { return ended(); })) << c.path;
        EXPECT_EQ(log, c.expected) << c.path;
        EXPECT_EQ(loader->content() != nullptr, c.expected.back() == "complete") << c.path;
    }

    // A loader nobody keeps still finishes its load.
    log.clear();
    std::weak_ptr<Loader> weak;
    {
        auto loader = watched();
        weak = loader;
        loader->load(URLRequest(server.url("/icon.png")));
    }
    // The only strong reference of the test is gone and the loop has not turned since load(), so
    // whatever runs the load must own the loader by now.
    EXPECT_FALSE(weak.expired());
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(log, (Strings{"httpStatus 200", "complete"}));
    // A few more turns leave time for that ownership to be dropped after the last event.
    pumpFor(20);
    EXPECT_TRUE(weak.expired()) << "released once done";
}

TEST_F(LoaderTest, FilesComeFromTheirRootAndStayInIt)
{
    const std::string png = picturePng();
    write(dir / "app" / "pics" / "a.png", png);
    write(dir / "storage" / "b.png", png);
    write(dir / "storage" / "junk.png", "junk");
    // A valid picture outside both roots: if a path escaped its root it would complete, so a
    // refusal cannot be put down to a missing or broken file.
    write(dir / "outside.png", png);
    struct Case {
        std::string url;
        std::string expected;
    };
    // Files have no status, so one line is the whole log. A missing file inside a root is an
    // ioError, while leaving the root, an absolute path or another scheme is a securityError.
    const Case cases[] = {
        {"app:/pics/a.png", "complete"},
        {"pics/a.png", "complete"}, // relative addresses are read from the application directory
        {"app-storage:/b.png", "complete"},
        {"app-storage:/junk.png", "ioError 2124"},
        {"app-storage:/none.png", "ioError 2035"},
        {"../outside.png", "securityError 2048"},
        {"app:/../outside.png", "securityError 2048"},
        {"/etc/passwd", "securityError 2048"},
        {"file:///etc/passwd", "securityError 2048"},
        {"javascript:alert(1)", "securityError 2048"},
    };
    for (const Case& c : cases) {
        log.clear();
        auto loader = watched();
        loader->load(URLRequest(c.url));
        EXPECT_TRUE(log.empty()) << c.url << ": nothing inside the call";
        ASSERT_TRUE(pumpUntil([&] { return ended(); })) << c.url;
        EXPECT_EQ(log, (Strings{c.expected})) << c.url;
    }

    // A file larger than a transfer may bring is not read.
    platform::HttpTransfers::setMaxBodyBytes(png.size() - 1);
    // The limit is one byte below the file's size and the same address completed above, so size
    // alone makes this load fail. The fixture puts the old limit back.
    log.clear();
    auto loader = watched();
    loader->load(URLRequest("app:/pics/a.png"));
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    EXPECT_EQ(log, (Strings{"ioError 2035"}));
}

TEST_F(LoaderTest, ANewLoadOrCloseDropsTheRunningOne)
{
    const std::string png = picturePng();
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply rep;
        // The rest follows 80 ms after the first ten bytes, so a load is still under way when the
        // test acts 20 ms after starting it.
        rep.pieces = {png.substr(0, 10), png.substr(10)};
        rep.pauseMs = 80;
        return rep;
    });
    auto loader = watched();
    loader->load(URLRequest(server.url("/a.png")));
    pumpFor(20);
    log.clear(); // the first load's status may have come
    loader->load(URLRequest(server.url("/b.png")));
    ASSERT_TRUE(pumpUntil([&] { return ended(); }));
    // Longer than the pause in the first reply, so a late event of that load would have come by
    // now.
    pumpFor(150);
    EXPECT_EQ(log, (Strings{"httpStatus 200", "complete"})) << "no event of the first load";

    loader->load(URLRequest(server.url("/c.png")));
    pumpFor(20);
    log.clear();
    loader->close();
    // The HTTP load was closed while running; the bytes and the file are closed before the loop
    // turns at all. None of the three may report anything in the 200 ms that follow.
    loader->loadBytes(base::ByteArray(std::string_view("junk")));
    loader->close();
    loader->load(URLRequest("app:/missing.png"));
    loader->close();
    pumpFor(200);
    EXPECT_TRUE(log.empty());
}
