// The readable content sources as the content tools read them: any text is either refused with a
// ToolError or read into an atlas whose every region can be drawn and packed (sides 1 to 2048,
// grid inside, frame around), a font whose characters the engine can show, or a sound the encoder
// takes. The input holds up to four atlas fragments separated by NUL bytes (the last of two or more
// is also laid over the others as a newer version's update); a first byte of 'F' reads the rest as
// a font source and one character file, 'S' as a sound list, 'C' as a clip source.
#include "tools/bmfont/FontSpec.h"
#include "tools/clipmaker/ClipMaker.h"
#include "tools/common/ToolFiles.h"
#include "tools/tone/ToneEncoder.h"
#include "tools/uiatlas/AtlasManifest.h"
#include "tools/uiatlas/ShelfPacker.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t nul = text.find('\0', start);
        if (nul == std::string_view::npos) break;
        parts.emplace_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

void font(std::string_view text)
{
    const auto parts = split(text);
    try {
        const auto spec =
            bmfont::FontSpec::parse("spec.json", parts[0], {{"chars.txt", parts.size() > 1 ? parts[1] : ""}});
        int last = 31;
        for (int c : spec.options.codes) {
            if (c <= last || c > 0xFFFF) __builtin_trap(); // sorted, from U+0020 on; the builder refuses the rest
            last = c;
        }
    } catch (const tools::ToolError&) {
    }
}

void checkAndPack(const uiatlas::AtlasSpec& spec)
{
    std::vector<uiatlas::ShelfPacker::Item> items;
    std::string last;
    for (const auto& r : spec.regions) {
        if (r.name.empty() || (!last.empty() && r.name <= last)) __builtin_trap(); // unique, in name order
        if (r.width < 1 || r.height < 1 || r.width > 2048 || r.height > 2048) __builtin_trap();
        if (r.grid && (r.grid->x < 0 || r.grid->y < 0 || r.grid->x + r.grid->width > r.width ||
                       r.grid->y + r.grid->height > r.height))
            __builtin_trap();
        if (r.frame && (r.frame->x > 0 || r.frame->y > 0 || r.width - r.frame->x > r.frame->width ||
                        r.height - r.frame->y > r.frame->height))
            __builtin_trap();
        last = r.name;
        items.push_back({r.width, r.height});
    }
    (void)uiatlas::ShelfPacker::fit(items, 2, 4, 2048);
}

void atlas(std::string_view text)
{
    std::vector<uiatlas::ManifestFragment> fragments;
    for (const std::string& part : split(text))
        fragments.push_back({"f" + std::to_string(fragments.size()) + ".json", part});
    try {
        checkAndPack(uiatlas::AtlasManifest::merge(fragments));
    } catch (const tools::ToolError&) {
    }
    if (fragments.size() < 2) return;
    try {
        const uiatlas::ManifestFragment newer = fragments.back();
        fragments.pop_back();
        checkAndPack(uiatlas::AtlasManifest::update(uiatlas::AtlasManifest::merge(fragments), {newer}));
    } catch (const tools::ToolError&) {
    }
}

void sound(std::string_view text)
{
    try {
        const auto entry = tone::SoundEntry::parse("sounds.json", text, "btnclick");
        if (!(entry.ms > 0) || !(entry.hz > 0) || entry.rate <= 0) __builtin_trap();
    } catch (const tools::ToolError&) {
    }
}

void clip(std::string_view text)
{
    try {
        const auto spec = clipmaker::ClipMaker::read("clip.json", text, "clip");
        // Every part within the clip's frames and of a scale without a zero, every frame's caption a
        // region of the atlas.
        if (spec.frames < 1 || spec.frames > clipmaker::ClipMaker::kMaxFrames || !(spec.frameRate > 0))
            __builtin_trap();
        for (const auto& part : spec.parts) {
            if (part.first < 1 || part.last < part.first || part.last > spec.frames) __builtin_trap();
            if (part.scaleX == 0 || part.scaleY == 0) __builtin_trap(); // a zero scale is refused
        }
        if (spec.atlas.regions.size() != spec.parts.size() + std::size_t(spec.frames)) __builtin_trap();
        checkAndPack(spec.atlas);
    } catch (const tools::ToolError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!text.empty() && text[0] == 'F')
        font(text.substr(1));
    else if (!text.empty() && text[0] == 'S')
        sound(text.substr(1));
    else if (!text.empty() && text[0] == 'C')
        clip(text.substr(1));
    else
        atlas(text);
    return 0;
}
