// qzsettings: writes the client's default settings file, every key with its default, the addresses
// on the stand-in server's base or on the one given.
//
//   qzsettings [--base URL] [OUT]
//
// URL is an http(s) base address ending in "/" (the stand-in prints its own on its second line);
// OUT is the file to write (standard output without it). The build writes settings.json beside
// qzclient with it; scripts write one for a stand-in on another port.
#include "qz/common/ClientSettings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int usage()
{
    std::cerr << "usage: qzsettings [--base URL] [OUT]\n";
    return 2;
}

bool isBase(std::string_view url)
{
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !url.ends_with("/")) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string base(qz::common::ClientSettings::DEFAULT_BASE);
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--base" && i + 1 < argc) {
            base = argv[++i];
            if (!isBase(base)) {
                std::cerr << "qzsettings: --base takes an http(s) address ending in \"/\", not \"" << base << "\"\n";
                return 2;
            }
        } else if (!arg.starts_with("-") && out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    const std::string text = qz::common::ClientSettings::defaultsJson(base);
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::filesystem::path target(out);
    const std::filesystem::path partial = target.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::cerr << "qzsettings: cannot write " << partial << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::cerr << "qzsettings: cannot write " << target << ": " << ec.message() << "\n";
        std::filesystem::remove(partial, ec);
        return 1;
    }
    return 0;
}
