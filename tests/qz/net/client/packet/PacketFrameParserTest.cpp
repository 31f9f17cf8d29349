/*
 * Checks how a byte stream is cut into frames, each a four-byte big-endian length followed by that
 * many bytes of body. append stores what has arrived, and next takes out one whole frame, returns
 * false while bytes are wanting, or throws on a length outside the allowed range. A caller
 * therefore repeats next after each append until it returns false. Once it has thrown, the parser
 * refuses everything until reset.
 */
#include "base/ByteArray.h"
#include "base/Error.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qz::net::client::packet::PacketFrame;
using qz::net::client::packet::PacketFrameParser;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The length does not count its own four bytes: frameOf(300, 'b') starts with 00 00 01 2C and is
// 304 bytes long.
Bytes frameOf(std::uint32_t length, std::uint8_t fill)
{
    Bytes f{std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length)};
    f.insert(f.end(), length, fill);
    return f;
}

// Feeds `stream` in pieces of `piece` bytes and takes the frames as soon as they are whole.
std::vector<std::string> cut(PacketFrameParser& parser, const Bytes& stream, std::size_t piece)
{
    // piece must be above 0, or the loop would not advance. One body serves all frames, so the
    // text of each is copied out before next fills it again.
    std::vector<std::string> frames;
    base::ByteArray body;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        parser.append(stream.data() + at, std::min(piece, stream.size() - at));
        while (parser.next(body)) {
            EXPECT_EQ(body.position(), 0u);
            EXPECT_EQ(body.endian(), "littleEndian");
            frames.emplace_back(body.view());
        }
    }
    return frames;
}

} // namespace

TEST(PacketFrameParser, WholeFramesComeOutHoweverTheBytesArrive)
{
    Bytes stream;
    for (auto [n, fill] : {std::pair{6u, 'a'}, {300u, 'b'}, {6u, 'c'}, {1000u, 'd'}}) {
        const Bytes f = frameOf(n, std::uint8_t(fill));
        stream.insert(stream.end(), f.begin(), f.end());
    }
    const std::vector<std::string> expected{std::string(6, 'a'), std::string(300, 'b'), std::string(6, 'c'),
                                            std::string(1000, 'd')};
    // The stream is 1328 bytes long. Pieces of 1 and 3 split every length field, 310 stops four
    // bytes before the second frame ends at 314, and the last size brings all four frames in a
    // single append.
    for (std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(5), std::size_t(7), std::size_t(310),
                              stream.size()}) {
        PacketFrameParser parser(PacketFrame::MIN_REPLY_LENGTH);
        EXPECT_EQ(cut(parser, stream, piece), expected) << "pieces of " << piece;
        EXPECT_EQ(parser.buffered(), 0u);
    }
}

TEST(PacketFrameParser, WaitsForTheLastByteOfLengthAndBody)
{
    PacketFrameParser parser(PacketFrame::MIN_REPLY_LENGTH);
    const Bytes f = frameOf(8, 0x42);
    base::ByteArray body;
    parser.append(f.data(), 3); // three bytes of the length wait for a fourth
    EXPECT_FALSE(parser.next(body));
    parser.append(f.data() + 3, f.size() - 4); // all but the last byte of the body
    EXPECT_FALSE(parser.next(body));
    // 11 of the 12 bytes are held. The four of the length still count, although next has already
    // seen them, until the frame is taken.
    EXPECT_EQ(parser.buffered(), f.size() - 1);
    parser.append(f.data() + f.size() - 1, 1);
    ASSERT_TRUE(parser.next(body));
    EXPECT_EQ(body.view(), std::string(8, '\x42'));
    EXPECT_FALSE(parser.next(body));
}

TEST(PacketFrameParser, RefusesLengthsOutsideTheSaneRangeBeforeTheBodyArrives)
{
    const std::uint32_t max = 1000;
    // The lengths lie on both sides of each limit: 5 and 6, 1000 and 1001. Those with the top bit
    // set would be negative as signed numbers and slip past a check of the upper limit alone.
    struct Case {
        std::uint32_t length;
        bool accepted;
    } cases[] = {
        {0xFFFFFFFFu, false}, // -1
        {0x80000000u, false}, // the most negative
        {0x7FFFFFFFu, false},
        {0, false},
        {5, false},
        {6, true},
        {max, true},
        {max + 1, false},
    };
    for (const auto& c : cases) {
        PacketFrameParser parser(PacketFrame::MIN_REPLY_LENGTH, max);
        Bytes head{std::uint8_t(c.length >> 24), std::uint8_t(c.length >> 16), std::uint8_t(c.length >> 8),
                   std::uint8_t(c.length)};
        base::ByteArray body;
        // Only the four bytes of the length go in, so a refusal cannot depend on the body. For an
        // accepted length, next goes on waiting.
        parser.append(head.data(), head.size());
        if (c.accepted) {
            EXPECT_FALSE(parser.next(body)) << c.length;
            continue;
        }
        try {
            parser.next(body);
            ADD_FAILURE() << "accepted " << c.length;
        } catch (const base::IOError& e) {
            EXPECT_NE(std::string(e.what()).find("outside 6..1000"), std::string::npos) << e.what();
        }
        // It stays refused: a stream without frame boundaries has no next frame.
        EXPECT_TRUE(parser.failed());
        const Bytes good = frameOf(6, 0);
        parser.append(good.data(), good.size());
        EXPECT_EQ(parser.buffered(), 0u) << "input after the failure is not kept";
        EXPECT_THROW(parser.next(body), base::IOError);
        // Only reset ends the refusal; the good frame has to be appended again because the parser
        // dropped it while it was failed.
        parser.reset();
        parser.append(good.data(), good.size());
        EXPECT_TRUE(parser.next(body)) << "a reset parser starts afresh";
    }
}

TEST(PacketFrameParser, FramesBeforeABadLengthAreStillHandedOut)
{
    Bytes stream = frameOf(7, 0x01);
    const Bytes bad{0xFF, 0xFF, 0xFF, 0xF0};
    stream.insert(stream.end(), bad.begin(), bad.end());
    PacketFrameParser parser(PacketFrame::MIN_REQUEST_LENGTH);
    parser.append(stream.data(), stream.size());
    base::ByteArray body;
    // append raises no failure of its own, even with a bad length already stored. Lengths are
    // judged when next reaches them.
    EXPECT_FALSE(parser.failed());
    EXPECT_THROW(parser.next(body), base::IOError) << "7 is shorter than a request's header";

    PacketFrameParser replies(PacketFrame::MIN_REPLY_LENGTH);
    replies.append(stream.data(), stream.size());
    // The same 7 bytes are long enough for a reply, so this frame comes out first and the bad
    // length 0xFFFFFFF0 is met only by the following call.
    ASSERT_TRUE(replies.next(body));
    EXPECT_EQ(body.length(), 7u);
    EXPECT_THROW(replies.next(body), base::IOError);
}
