#pragma once
// Gathers the characters a bitmap font must hold: the non-ASCII characters (U+0080 and above)
// that appear inside the string literals of C++ sources and the strings (names and values) of
// JSON files, as a sorted set. Comments, character literals and code outside strings do not
// count; raw strings and \u / \U escapes are read as the compiler reads them.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bmfont {

class CharGatherer {
public:
    CharGatherer() = delete;

    // Adds the characters of the string literals of C++ source text.
    static void fromSource(std::string_view text, std::set<char32_t>& out);
    // Adds the characters of every string of a JSON text. base::SyntaxError for text that is not JSON.
    static void fromJson(std::string_view text, std::set<char32_t>& out);
    // The characters of the files given and of the .cpp, .h and .json files below the folders
    // given, visited in name order. tools::ToolError naming a file that cannot be read or parsed.
    static std::set<char32_t> gather(const std::vector<std::filesystem::path>& inputs);
    // The set as UTF-8 text, 64 characters a line, each line ending in a line feed.
    static std::string text(const std::set<char32_t>& chars);
};

} // namespace bmfont
