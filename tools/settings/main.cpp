// qzsettings: writes the client's default settings file, every key with its default, the addresses
// on the stand-in server's base or on the one given.
//
//   qzsettings [--base URL] [--set KEY=VALUE]... [OUT]
//
// URL is an http(s) base address ending in "/" (the stand-in prints its own on its second line);
// each --set gives a key of the table another value (a text key takes VALUE as it stands, the
// others a number, true or false); OUT is the file to write (standard output without it). The build
// writes settings.json beside qzclient with it; ./run and scripts write one for a stand-in on
// another port.
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/common/ClientSettings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int usage()
{
    std::cerr << "usage: qzsettings [--base URL] [--set KEY=VALUE]... [OUT]\n";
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
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--base" && i + 1 < argc) {
            base = argv[++i];
            if (!isBase(base)) {
                std::cerr << "qzsettings: --base takes an http(s) address ending in \"/\", not \"" << base << "\"\n";
                return 2;
            }
        } else if (arg == "--set" && i + 1 < argc) {
            given.emplace_back(argv[++i]);
        } else if (!arg.starts_with("-") && out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    using qz::common::ClientSettings;
    const base::Value doc = base::Json::parse(ClientSettings::defaultsJson(base));
    for (const std::string& item : given) {
        const std::size_t eq = item.find('=');
        const std::string name = item.substr(0, eq);
        const ClientSettings::Key* key = eq == std::string::npos ? nullptr : ClientSettings::find(name);
        if (!key) {
            std::cerr << "qzsettings: --set takes KEY=VALUE with a key of the settings, not \"" << name << "\"\n";
            return 2;
        }
        const std::string value = item.substr(eq + 1);
        base::Value v(value);
        if (key->kind != ClientSettings::Kind::Text) {
            try {
                v = base::Json::parse(value);
            } catch (const base::Error&) {
                v = base::Value();
            }
        }
        // The value itself is not repeated: it may be a secret.
        const bool fits = key->kind == ClientSettings::Kind::Text   ? v.isString()
                          : key->kind == ClientSettings::Kind::Flag ? v.isBool()
                                                                    : v.isNumber();
        if (!fits) {
            std::cerr << "qzsettings: the key \"" << name << "\" takes "
                      << (key->kind == ClientSettings::Kind::Flag ? "true or false" : "a number") << "\n";
            return 2;
        }
        doc.set(name, v);
    }
    // A number out of its key's range is refused by the client, naming the file and the key.
    const std::string text = base::Json::stringify(doc, 2).value_or("{}") + "\n";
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
