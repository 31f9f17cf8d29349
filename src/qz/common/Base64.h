#pragma once
// Base64 (RFC 4648 alphabet and padding, a line feed after every 76 characters), lower-case hex and
// URL query encoding over byte strings: texts whose characters stand for bytes. Each UTF-16 code
// unit of an input text counts as one byte, its low 8 bits; decoding gives one character of code 0
// to 255 per byte. An instance serves one conversion at a time; the static operations make their own.
#include <string>
#include <string_view>

namespace qz::common {

class Base64 {
public:
    static constexpr int EndOfInput = -1;

    static std::string Encode(std::string_view str);
    static std::string Decode(std::string_view str);
    // The runtime's escape, then "+" as "%2B" and "%20" as "+".
    static std::string UrlEncode(std::string_view str);
    // "+" as a space, then the runtime's unescape.
    static std::string UrlDecode(std::string_view str);
    // source with every occurrence of find replaced; an empty find puts the replacement between
    // every two characters.
    static std::string StringReplaceAll(std::string_view source, std::string_view find,
                                        std::string_view replacement);

    void setBase64Str(std::string_view str);
    // The next character's code AND 0xFF, or EndOfInput.
    double readBase64();
    // The alphabet index of the next alphabet character, skipping everything else; or EndOfInput.
    int readReverseBase64();
    std::string encodeBase64(std::string_view str);
    std::string decodeBase64(std::string_view str);
    // The character of code n (0 to 255); the empty text for anything else.
    std::string ntos(double n) const;
    // n as a 32-bit integer (two's complement), lower-case hex digits without leading zeros.
    std::string toHex(double n) const;
    // str with padStr put in front until (len - length of str) copies have been added.
    std::string pad(std::string_view str, double len, std::string_view padStr) const;
    // Two lower-case hex digits per character (its low byte).
    std::string encodeHex(std::string_view str) const;
    // One character per complete pair of hex digits; a last single digit is ignored.
    std::string decodeHex(std::string_view str) const;

private:
    std::u16string base64Str_;
    std::size_t base64Count_ = 0;
};

} // namespace qz::common
