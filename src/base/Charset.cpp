#include "base/Charset.h"

#include "base/Error.h"
#include "base/Utf16.h"

#include <cerrno>
#include <cstdint>
#include <vector>
#include <iconv.h>

namespace base {
namespace {

constexpr char kReplacement[] = "\xef\xbf\xbd"; // U+FFFD

// One conversion descriptor per direction and set, opened on first use and kept for the thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Error(std::string("text conversion from ") + from + " to " + to + " is not available");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false with errno set where it stopped early.
    bool convert(const std::uint8_t*& in, std::size_t& inLeft, std::vector<std::uint8_t>& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            std::uint8_t buffer[4096];
            char* src = const_cast<char*>(reinterpret_cast<const char*>(in));
            char* dst = reinterpret_cast<char*>(buffer);
            std::size_t dstLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
            const int err = errno;
            in = reinterpret_cast<const std::uint8_t*>(src);
            out.insert(out.end(), buffer, buffer + (sizeof buffer - dstLeft));
            if (r == static_cast<std::size_t>(-1) && err != E2BIG) {
                errno = err;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

Converter& encoder(Charset::Kind kind)
{
    thread_local Converter gbk("GBK", "UTF-8");
    thread_local Converter cp932("CP932", "UTF-8");
    return kind == Charset::Kind::Gbk ? gbk : cp932;
}

Converter& decoder(Charset::Kind kind)
{
    thread_local Converter gbk("UTF-8", "GBK");
    thread_local Converter cp932("UTF-8", "CP932");
    return kind == Charset::Kind::Gbk ? gbk : cp932;
}

} // namespace

std::string Charset::encode(std::string_view utf8, Kind kind)
{
    const auto* in = reinterpret_cast<const std::uint8_t*>(utf8.data());
    std::size_t left = utf8.size();
    std::vector<std::uint8_t> out;
    out.reserve(left);
    Converter& conv = encoder(kind);
    while (!conv.convert(in, left, out)) {
        // A character the set lacks (or a malformed sequence): one "?" in its place.
        out.push_back('?');
        std::size_t skip = 0;
        utf16::decodeUtf8At({reinterpret_cast<const char*>(in), left}, skip);
        in += skip;
        left -= skip;
    }
    return std::string(out.begin(), out.end());
}

std::string Charset::decode(std::string_view bytes, Kind kind)
{
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    std::vector<std::uint8_t> out;
    out.reserve(left + left / 2);
    Converter& conv = decoder(kind);
    while (!conv.convert(in, left, out)) {
        out.insert(out.end(), kReplacement, kReplacement + 3);
        if (errno == EINVAL) break; // a character cut off by the end of the bytes
        ++in;
        --left;
    }
    return std::string(out.begin(), out.end());
}

} // namespace base
