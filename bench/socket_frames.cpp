// Socket frames decoded per second: a stream of reply frames, each carrying a player-sized record
// (compressed AMF3), cut by the frame parser and checked, substituted back and decoded, as the
// client does on every "socketData". A second case reads frames without data, which measures the
// framing, checksum and substitution alone.
#include "base/ByteArray.h"
#include "base/Value.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using qz::net::client::packet::PacketFrame;
using qz::net::client::packet::PacketFrameParser;

base::Value playerRecord(int k)
{
    auto roles = base::Value::array();
    for (int r = 0; r < 6; ++r)
        roles.push(base::Value::object({{"roleId", 3000 + r}, {"level", 40 + r}, {"name", "角色" + std::to_string(r)},
                                        {"attack", 1200.5 + r}, {"skills", base::Value::array({101, 102, 103})}}));
    return base::Value::object({{"uid", 10001 + k}, {"name", "漩涡鸣人"}, {"level", 45}, {"exp", 123456},
                                {"gold", 987654}, {"vip", 3}, {"roles", roles}});
}

std::string stream(int frames, bool withData)
{
    base::ByteArray out;
    for (int k = 0; k < frames; ++k)
        PacketFrame::writeReply(out, 3, 1 + k % 7, withData ? playerRecord(k) : base::Value(nullptr));
    return std::string(out.view());
}

void decode(benchmark::State& state, bool withData)
{
    constexpr int kFrames = 256;
    const std::string bytes = stream(kFrames, withData);
    // The stream arrives in reads of 1460 bytes, as from a network segment.
    const std::size_t read = 1460;
    PacketFrameParser parser(PacketFrame::MIN_REPLY_LENGTH);
    base::ByteArray body;
    std::int64_t decoded = 0;
    for (auto _ : state) {
        for (std::size_t at = 0; at < bytes.size(); at += read) {
            parser.append(bytes.data() + at, std::min(read, bytes.size() - at));
            while (parser.next(body)) {
                const PacketFrame::Reply reply = PacketFrame::readReply(body);
                benchmark::DoNotOptimize(reply.data);
                if (!reply.check.ok()) state.SkipWithError("checksum");
                ++decoded;
            }
        }
    }
    state.SetItemsProcessed(decoded);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["frame_bytes"] = double(bytes.size()) / kFrames;
}

void BM_SocketFramesWithRecord(benchmark::State& state)
{
    decode(state, true);
}
BENCHMARK(BM_SocketFramesWithRecord);

void BM_SocketFramesWithoutData(benchmark::State& state)
{
    decode(state, false);
}
BENCHMARK(BM_SocketFramesWithoutData);

} // namespace
BENCHMARK_MAIN();
