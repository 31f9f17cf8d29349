/*
 * Looks up a requested relative path in a list of folders and reads the file into a body with its
 * content type. Every lookup ends in resolveIn, which first checks the path segment by segment and
 * then compares canonical paths, so load and findFirst accept the same paths. load decides on
 * placeholders by the path asked for, but takes the content type from the file found. A refused
 * path, a missing file and an IOError while reading all give the same empty result.
 */
#include "tools/standin/Fixtures.h"

#include "base/CappedFile.h"
#include "base/Error.h"

#include <algorithm>
#include <system_error>

namespace tools::standin {

namespace {

constexpr std::size_t MaxFixtureBytes = std::size_t(64) << 20;

bool isSafeSegment(std::string_view s)
{
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s)
        if (c == '\\' || c == '\0') return false;
    return true;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view withoutLeadingSlashes(std::string_view relative)
{
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    return relative;
}

} // namespace

Fixtures::Fixtures(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

Fixtures::Fixtures(std::filesystem::path root) : roots_{std::move(root)} {}

std::optional<std::filesystem::path> Fixtures::resolve(std::string_view relative) const
{
    for (const auto& root : roots_) {
        if (auto found = resolveIn(root, relative)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> Fixtures::findFirst(const std::vector<std::string>& candidates) const
{
    // With candidates a then b, a first folder holding only b gives b, even if a later folder
    // holds a.
    for (const auto& root : roots_) {
        for (const auto& c : candidates) {
            if (resolveIn(root, c)) return c;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Fixtures::resolveIn(const std::filesystem::path& root,
                                                         std::string_view relative) const
{
    relative = withoutLeadingSlashes(relative);
    if (relative.empty()) return std::nullopt;
    std::filesystem::path out = root;
    // "static/a.json" adds "static", then "a.json"; "static//a.json" is refused at the empty
    // segment between the slashes.
    while (!relative.empty()) {
        auto slash = relative.find('/');
        auto segment = relative.substr(0, slash);
        if (!isSafeSegment(segment)) return std::nullopt;
        out /= std::string(segment);
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
        if (slash != std::string_view::npos && relative.empty()) return std::nullopt; // trailing "/"
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(out, ec)) return std::nullopt;
    // A link inside the folder must not lead out of it.
    auto canonicalRoot = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    auto canonicalFile = std::filesystem::canonical(out, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, so /x/fix contains /x/fix/a.json but not /x/fix2/a.json,
    // which a comparison of characters would let through.
    auto [rootEnd, fileIt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(), canonicalFile.end());
    if (rootEnd != canonicalRoot.end()) return std::nullopt;
    return out;
}

std::optional<Fixtures::File> Fixtures::load(std::string_view relative, std::string_view host, int port) const
{
    auto file = resolve(relative);
    if (!file) return std::nullopt;
    std::string body;
    try {
        body = base::CappedFile::read(file->string(), MaxFixtureBytes);
    } catch (const base::IOError&) {
        return std::nullopt;
    }
    if (isTemplated(relative)) body = expand(std::move(body), host, port);
    return File{std::move(body), contentTypeFor(*file)};
}

// "static/version.json" has no slash from offset 7 on and is filled in; "static/A/list.json" has
// one at offset 8 and is left as it is.
bool Fixtures::isTemplated(std::string_view relative)
{
    relative = withoutLeadingSlashes(relative);
    const auto ext = std::filesystem::path(std::string(relative)).extension().string();
    if (ext != ".json" && ext != ".html" && ext != ".txt") return false;
    // static/FLAG/...: the update files, whose digests the version file publishes.
    return !(relative.rfind("static/", 0) == 0 && relative.find('/', 7) != std::string_view::npos);
}

std::string Fixtures::contentTypeFor(const std::filesystem::path& file)
{
    auto ext = file.extension().string();
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".xml") return "text/xml; charset=utf-8";
    if (ext == ".zip") return "application/zip";
    if (ext == ".png") return "image/png";
    return "application/octet-stream";
}

std::string Fixtures::expand(std::string text, std::string_view host, int port)
{
    auto portText = std::to_string(port);
    std::string base = "http://" + std::string(host) + ":" + portText + "/";
    // The quoted form goes first: with port 8080, "port":"${PORT}" becomes "port":8080, whereas
    // the bare replacement would leave the quotes around the number.
    replaceAll(text, "\"${PORT}\"", portText);
    replaceAll(text, "${PORT}", portText);
    replaceAll(text, "${BASE}", base);
    replaceAll(text, "${HOST}", host);
    return text;
}

} // namespace tools::standin
