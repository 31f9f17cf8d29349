/*
 * Gathers files into named entries in memory and writes them as one zip archive. collect takes
 * them from a folder and collectList from a list; write sorts and checks them, then hands them to
 * build in ArchiveBuilder.h. Entry names are checked in write, whichever way they were gathered.
 */
#include "ZipWriter.h"

#include "ArchiveBuilder.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zipwriter {

using tools::ToolError;

std::vector<FileEntry> ZipWriter::collect(const std::filesystem::path& folder, const std::string& inside)
{
    // Trailing slashes are dropped and one is put back, so "data" and "data//" both turn a.txt
    // into data/a.txt. An inside of "/" ends up empty and adds no prefix.
    std::string prefix = inside;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    if (!prefix.empty()) {
        const std::string why = tools::ToolFiles::relativeNameProblem(prefix);
        if (!why.empty())
            throw ToolError("the folder \"" + inside + "\" inside the archive is no relative path: " + why);
        prefix += '/';
    }
    std::vector<FileEntry> out;
    for (const auto& file : tools::ToolFiles::list(folder, "", true)) {
        // generic_string separates folders with forward slashes on every platform, as zip names
        // need.
        const std::string below = std::filesystem::relative(file, folder).generic_string();
        out.push_back({prefix + below, tools::ToolFiles::read(file, std::numeric_limits<std::uint32_t>::max())});
    }
    return out;
}

std::vector<FileEntry> ZipWriter::collectList(const std::filesystem::path& list)
{
    std::vector<FileEntry> out;
    for (const auto& listed : tools::ToolFiles::readList(list))
        out.push_back({listed.name, tools::ToolFiles::read(listed.file, std::numeric_limits<std::uint32_t>::max())});
    return out;
}

std::string ZipWriter::write(std::vector<FileEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    // The end record counts entries in 16 bits; build would wrap 65536 to 0.
    if (entries.size() > 0xFFFF) throw ToolError("more than 65535 entries for one archive");
    std::vector<Entry> built;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FileEntry& f = entries[i];
        const std::string shown = tools::ToolText::shown(f.name.substr(0, 200));
        const std::string why = tools::ToolFiles::relativeNameProblem(f.name);
        if (!why.empty()) throw ToolError("entry \"" + shown + "\": " + why);
        try {
            // Called only for its exception, which is thrown again with the entry's name; the
            // decoded text is dropped.
            tools::ToolText::decodeUtf8(f.name, true);
        } catch (const ToolError& e) {
            throw ToolError("entry \"" + shown + "\": the name is " + e.what());
        }
        if (f.name.size() > 0xFFFF) throw ToolError("entry \"" + shown + "...\": the name is too long");
        if (i > 0 && f.name == entries[i - 1].name) throw ToolError("entry \"" + shown + "\" is given twice");
        // Zip headers hold sizes in 32 bits, and 0xFFFFFFFF itself is the Zip64 marker, so it is
        // refused too.
        if (f.data.size() >= 0xFFFFFFFFu) throw ToolError("entry \"" + shown + "\" is 4 GiB or more");
        Entry e;
        e.name = f.name;
        e.data = f.data;
        e.method = 8;
        e.time = 0;
        // The day is in the low five bits, the month above it and the years since 1980 from bit 9.
        // With time and date fixed, file times never change the archive's bytes.
        e.date = (1 << 5) | 1; // 1980-01-01
        const bool ascii =
            std::all_of(f.name.begin(), f.name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Bit 11 marks the name as UTF-8; ASCII names read the same without it.
        e.flags = ascii ? 0 : 0x0800;
        built.push_back(std::move(e));
    }
    Built archive = build(built);
    // build narrows offsets and compressed sizes to 32 bits. None can exceed the whole archive's
    // size, so this one check afterwards covers them all.
    if (archive.bytes.size() >= 0xFFFFFFFFu) throw ToolError("the archive would be 4 GiB or more");
    return std::move(archive.bytes);
}

} // namespace zipwriter
