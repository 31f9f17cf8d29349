/*
 * Reads the JSON fragments that describe one atlas, checks them and merges them into a single
 * AtlasSpec. merge() parses each fragment and lets a FragmentReader check its regions, then
 * collects properties and regions in maps by name, which both reveal contradictions and put the
 * regions in name order. load() feeds it from files. update() merges the update fragments on their
 * own first and then lays their regions over an existing spec. Any fault found ends the work with
 * a ToolError.
 */
#include "AtlasManifest.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace uiatlas {
namespace {

using tools::ToolError;

// One row for a region kind: its manifest name and its default colours as 0xAARRGGBB.
// kindFromName() and info() read the same rows, so name and colours cannot drift apart.
struct KindInfo {
    RegionKind kind;
    const char* name;
    std::array<std::uint32_t, 3> colours; // fill, accent, edge when a region gives no colour
};

// The first row is also what info() falls back on. A new kind needs its name in the "kind" message
// of region() too, as that list is written out by hand.
constexpr KindInfo kKinds[] = {
    {RegionKind::Panel, "panel", {0xFF3E5573, 0xFF78889D, 0xFF1C2634}},
    {RegionKind::Background, "background", {0xFF2C3A52, 0xFF4A5C7C, 0xFF111722}},
    {RegionKind::Button, "button", {0xFFE8922E, 0xFFF4B45C, 0xFF6B3A10}},
    {RegionKind::ButtonPressed, "button_pressed", {0xFFB86A1A, 0xFF8A4E12, 0xFF6B3A10}},
    {RegionKind::Frame, "frame", {0x80000000, 0xFF5A4418, 0xFFD8B04A}},
    {RegionKind::Icon, "icon", {0xFF4F7CAC, 0xFF84A3C5, 0xFF23384D}},
    {RegionKind::Caption, "caption", {0xFFFFE9B0, 0xFFFFFFFF, 0xFF3A2A10}},
    {RegionKind::Bar, "bar", {0xFF3FA34D, 0xFF79BF82, 0xFF1C4923}},
};

const KindInfo& info(RegionKind kind)
{
    for (const KindInfo& k : kKinds) {
        if (k.kind == kind) return k;
    }
    return kKinds[0];
}

// Each colour channel of a moved towards b by t; the alpha of a is kept.
std::uint32_t towards(std::uint32_t a, std::uint32_t b, double t)
{
    // towards(0xFF3E5573, 0xFFFFFF, 0.3) gives 0xFF78889D: red goes from 62 to 62 + 193 * 0.3 =
    // 119.9, rounded to 120 or 0x78.
    std::uint32_t out = a & 0xFF000000u;
    for (int s : {16, 8, 0}) {
        const double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= std::uint32_t(std::lround(ca + (cb - ca) * t)) << s;
    }
    return out;
}

// What one fragment is read as, before merging: the fragment's text and the region or property at
// fault go into every message.
class FragmentReader {
public:
    FragmentReader(const ManifestFragment& fragment, std::string atlas) : fragment_(fragment), atlas_(std::move(atlas))
    {
    }

    // Marked noreturn because callers go on as if the check had passed, for example by
    // dereferencing an optional right after it.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ToolError("atlas " + (atlas_.empty() ? std::string("?") : atlas_) + ": " + what + " (" +
                        fragment_.source + ")");
    }

    int whole(const base::Value& v, const std::string& what) const
    {
        if (!v.isNumber()) fail(what + " is not a number");
        const double d = v.toNumber();
        // NaN fails the floor comparison and infinity fails the limit. The limit also keeps the
        // conversion to int defined, and sums of two such numbers far from overflow.
        if (!(std::floor(d) == d) || std::fabs(d) > 1e6) fail(what + " is not a whole number");
        return int(d);
    }

    // [a, b, ...] of `count` whole numbers.
    std::vector<int> numbers(const base::Value& v, std::size_t count, const std::string& what) const
    {
        // An absent field is no array and fails here as well, which is what makes "size" required.
        if (!v.isArray() || v.length() != count) fail(what + " is not a list of " + std::to_string(count) + " numbers");
        std::vector<int> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back(whole(v.get(i), what));
        return out;
    }

    // "#3E5573" becomes the opaque 0xFF3E5573, while "#803E5573" keeps its own alpha of 0x80.
    std::uint32_t colour(const base::Value& v, const std::string& what) const
    {
        if (!v.isString()) fail(what + " is not a colour text");
        const std::string& s = v.asString();
        const bool shortForm = s.size() == 7, longForm = s.size() == 9;
        if ((!shortForm && !longForm) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            fail(what + " \"" + s + "\" is not #RRGGBB or #AARRGGBB");
        // At this point there are six or eight hex digits and nothing else, so stoul cannot throw
        // and the value fits in 32 bits.
        const std::uint32_t value = std::uint32_t(std::stoul(s.substr(1), nullptr, 16));
        return shortForm ? (0xFF000000u | value) : value;
    }

    // Reads one region in an order that matters: the name comes first because later messages use
    // it, the size before grid and frame, which are checked against it, and the kind before the
    // colours, which depend on it. Optional fields that are absent leave the defaults of
    // RegionSpec, except for label and colours, which are derived.
    RegionSpec region(const base::Value& v, std::size_t index) const
    {
        if (!v.isObject()) fail("region " + std::to_string(index) + " is not an object");
        RegionSpec r;
        r.source = fragment_.source;
        const base::Value name = v.get("name");
        if (!name.isString() || name.asString().empty()) fail("region " + std::to_string(index) + " has no name");
        r.name = name.asString();
        const std::string at = "region " + r.name;
        // The name goes into the atlas XML, where most characters below 0x20 cannot stand even
        // when escaped. The loop variable is unsigned because the bytes of non-ASCII UTF-8 letters
        // could otherwise be negative and be refused.
        for (unsigned char c : r.name) {
            if (c < 0x20 || c == 0x7F) fail(at + ": the name holds a control character");
        }
        for (const std::string& key : v.keys()) {
            // A misspelt field is an error and not silently ignored. A new field has to be listed
            // here besides being read below.
            static const char* const known[] = {"name",    "size",  "kind",   "label", "labelAt",
                                                "caption", "shape", "colour", "grid",  "frame"};
            if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) ==
                std::end(known))
                fail(at + ": unknown field \"" + key + "\"");
        }

        const std::vector<int> size = numbers(v.get("size"), 2, at + ": \"size\"");
        r.width = size[0];
        r.height = size[1];
        // Negative sides are caught here too, so sides run from 1 to kMaxSide. Whether all regions
        // fit together shows only when the atlas is packed.
        if (r.width <= 0 || r.height <= 0) fail(at + " has a zero size");
        if (r.width > AtlasManifest::kMaxSide || r.height > AtlasManifest::kMaxSide)
            fail(at + " is larger than " + std::to_string(AtlasManifest::kMaxSide) + " pixels a side");

        const base::Value kind = v.get("kind");
        if (!kind.isUndefined()) {
            const auto k = kind.isString() ? AtlasManifest::kindFromName(kind.asString()) : std::nullopt;
            if (!k)
                fail(at +
                     ": \"kind\" is not one of panel, background, button, button_pressed, frame, icon, caption, bar");
            r.kind = *k;
        }

        const base::Value label = v.get("label");
        // Without a label the region's name is shown; an empty text is kept as given and is not
        // the same as leaving the field out.
        if (label.isUndefined()) {
            r.label = r.name;
        } else if (label.isString()) {
            r.label = label.asString();
        } else {
            fail(at + ": \"label\" is not a text");
        }
        const base::Value labelAt = v.get("labelAt");
        if (!labelAt.isUndefined()) {
            // A value that is no text turns into an empty place and fails like an unknown word.
            // "centre" passes without setting anything, so it relies on the default of RegionSpec.
            const std::string place = labelAt.isString() ? labelAt.asString() : "";
            if (place == "corner")
                r.labelAt = LabelPlace::Corner;
            else if (place == "sheet")
                r.labelAt = LabelPlace::Sheet;
            else if (place != "centre")
                fail(at + ": \"labelAt\" is not \"centre\", \"corner\" or \"sheet\"");
        }

        const base::Value caption = v.get("caption");
        if (caption.isString())
            r.caption = caption.asString();
        else if (!caption.isUndefined())
            fail(at + ": \"caption\" is not a text");
        const base::Value shape = v.get("shape");
        if (!shape.isUndefined()) {
            const auto s = shape.isString() ? AtlasManifest::shapeFromName(shape.asString()) : std::nullopt;
            if (!s) fail(at + ": \"shape\" is not one of the shapes (coin, ingot, ..., glow, flash)");
            r.shape = *s;
        }

        const base::Value colour = v.get("colour");
        // A single colour text counts as a list of one; the order is fill, accent, edge.
        std::vector<std::uint32_t> given;
        if (colour.isArray()) {
            if (colour.length() < 1 || colour.length() > 3) fail(at + ": \"colour\" lists one to three colours");
            for (std::size_t i = 0; i < colour.length(); ++i)
                given.push_back(this->colour(colour.get(i), at + ": \"colour\""));
        } else if (!colour.isUndefined()) {
            given.push_back(this->colour(colour, at + ": \"colour\""));
        }
        // Colours that are not given are derived from the fill. A pressed button's accent goes a
        // quarter of the way to black, other accents 30% towards white, and the edge 55% towards
        // black. "#C8643C" on a pressed button gives the accent 0xFF964B2D and the edge
        // 0xFF5A2D1B. A derived accent keeps the fill's alpha, while a derived edge is made
        // opaque. With no colour at all the row of the kind applies.
        const bool darkAccent = r.kind == RegionKind::ButtonPressed;
        const std::uint32_t fill = given.empty() ? 0 : given[0];
        r.colours =
            given.empty()
                ? info(r.kind).colours
                : std::array<std::uint32_t, 3>{
                      fill,
                      given.size() > 1 ? given[1] : towards(fill, darkAccent ? 0 : 0xFFFFFF, darkAccent ? 0.25 : 0.3),
                      given.size() > 2 ? given[2] : (towards(fill, 0, 0.55) | 0xFF000000u)};

        const base::Value grid = v.get("grid");
        if (!grid.isUndefined()) {
            const std::vector<int> g = numbers(grid, 4, at + ": \"grid\"");
            r.grid = Box{g[0], g[1], g[2], g[3]};
            // The grid is x, y, width and height inside the region. In a region 64 wide, x 20 with
            // width 24 ends at 44 and passes; x 50 with the same width ends at 74 and fails.
            if (g[0] < 0 || g[1] < 0 || g[2] <= 0 || g[3] <= 0 || g[0] + g[2] > r.width || g[1] + g[3] > r.height)
                fail(at + ": the grid [" + std::to_string(g[0]) + ", " + std::to_string(g[1]) + ", " +
                     std::to_string(g[2]) + ", " + std::to_string(g[3]) + "] lies outside its " +
                     std::to_string(r.width) + " x " + std::to_string(r.height) + " region");
        }

        const base::Value frame = v.get("frame");
        if (!frame.isUndefined()) {
            const std::vector<int> f = numbers(frame, 4, at + ": \"frame\"");
            r.frame = Box{f[0], f[1], f[2], f[3]};
            // x and y are the frame's corner seen from the region, so they are zero or negative
            // and -x is the empty margin at the left. The margin plus the region must fit: a
            // region 60 wide with x -2 needs a frame at least 62 wide.
            if (f[2] <= 0 || f[3] <= 0 || f[0] > 0 || f[1] > 0 || r.width - f[0] > f[2] || r.height - f[1] > f[3] ||
                f[2] > AtlasManifest::kMaxSide || f[3] > AtlasManifest::kMaxSide)
                fail(at + ": the frame [" + std::to_string(f[0]) + ", " + std::to_string(f[1]) + ", " +
                     std::to_string(f[2]) + ", " + std::to_string(f[3]) + "] does not hold its " +
                     std::to_string(r.width) + " x " + std::to_string(r.height) + " region");
        }
        return r;
    }

private:
    // Borrowed, so the fragment must outlive the reader; merge() makes a reader for each fragment
    // within its loop.
    const ManifestFragment& fragment_;
    std::string atlas_;
};

// One atlas-wide property: the value and the fragment that gave it first.
struct Given {
    // Held as it is shown in messages: texts with their quotes, "compiled" as bare true or false.
    std::string value;
    std::string source;
};

} // namespace

// `source` is not compared, so two fragments may declare the same region as long as they agree. A
// field missing from this list would let a contradiction pass unnoticed.
bool RegionSpec::sameAs(const RegionSpec& o) const
{
    return name == o.name && width == o.width && height == o.height && kind == o.kind && label == o.label &&
           labelAt == o.labelAt && caption == o.caption && shape == o.shape && colours == o.colours && grid == o.grid &&
           frame == o.frame;
}

namespace {
// Read in both directions, by shapeFromName() and shapeName(), so each name and each shape stands
// here once.
constexpr std::pair<Shape, std::string_view> kShapes[] = {
    {Shape::None, "none"},     {Shape::Coin, "coin"},   {Shape::Ingot, "ingot"},   {Shape::Pill, "pill"},
    {Shape::Scroll, "scroll"}, {Shape::Blade, "blade"}, {Shape::Armour, "armour"}, {Shape::Ring, "ring"},
    {Shape::Gem, "gem"},       {Shape::Chest, "chest"}, {Shape::Star, "star"},     {Shape::Figure, "figure"},
    {Shape::Book, "book"},     {Shape::Seal, "seal"},   {Shape::Glow, "glow"},     {Shape::Arc, "arc"},
    {Shape::Slash, "slash"},   {Shape::Burst, "burst"}, {Shape::Flash, "flash"},
};
} // namespace

std::optional<Shape> AtlasManifest::shapeFromName(std::string_view name)
{
    for (const auto& [shape, n] : kShapes) {
        if (n == name) return shape;
    }
    return std::nullopt;
}

std::string_view AtlasManifest::shapeName(Shape shape)
{
    for (const auto& [s, n] : kShapes) {
        if (s == shape) return n;
    }
    return "none";
}

std::optional<RegionKind> AtlasManifest::kindFromName(std::string_view name)
{
    for (const KindInfo& k : kKinds) {
        if (name == k.name) return k.kind;
    }
    return std::nullopt;
}

// Merges fragments that must all name the same atlas. Their order does not change the resulting
// regions or properties; it decides just which fragment is remembered as the source when several
// say the same.
AtlasSpec AtlasManifest::merge(const std::vector<ManifestFragment>& fragments)
{
    if (fragments.empty()) throw ToolError("no atlas fragment given");
    std::map<std::string, Given> properties;
    std::map<std::string, RegionSpec> regions;
    std::string atlas;
    std::string atlasSource;

    for (const ManifestFragment& fragment : fragments) {
        const base::Value doc = tools::ToolText::parseJson(fragment.source, fragment.json);
        if (!doc.isObject()) throw ToolError(fragment.source + ": not a JSON object");
        const base::Value name = doc.get("atlas");
        if (!name.isString()) throw ToolError(fragment.source + ": no \"atlas\" name");
        const std::string& n = name.asString();
        const std::string problem = tools::ToolFiles::relativeNameProblem(n);
        const bool control =
            std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        // The name becomes a plain picture name in the XML, so a slash is refused even where the
        // rest is a good relative path: "ui/main" fails.
        if (!problem.empty() || control || n.find('/') != std::string::npos)
            throw ToolError(fragment.source + ": the atlas name \"" + tools::ToolText::shown(n) +
                            "\" is no plain file name");
        if (atlas.empty()) {
            atlas = n;
            atlasSource = fragment.source;
        } else if (n != atlas) {
            throw ToolError("atlas " + atlas + " (" + atlasSource + ") and atlas " + n + " (" + fragment.source +
                            ") given together");
        }
        const FragmentReader reader(fragment, atlas);

        for (const std::string& key : doc.keys()) {
            if (key != "atlas" && key != "path" && key != "encoding" && key != "compiled" && key != "regions")
                reader.fail("unknown field \"" + key + "\"");
        }
        // The first fragment to give a property sets it. Later ones may repeat the same value or
        // leave it out; a different value fails with both sources named.
        const auto property = [&](const char* key, const std::string& value) {
            auto [it, added] = properties.emplace(key, Given{value, fragment.source});
            if (!added && it->second.value != value)
                reader.fail(std::string("\"") + key + "\" is " + it->second.value + " in " + it->second.source +
                            " and " + value + " here");
        };
        const base::Value path = doc.get("path");
        if (!path.isUndefined()) {
            if (!path.isString()) reader.fail("\"path\" is not a text");
            const std::string why = tools::ToolFiles::relativeNameProblem(path.asString());
            if (!why.empty()) reader.fail("\"path\" \"" + path.asString() + "\" is no relative path: " + why);
            property("path", "\"" + path.asString() + "\"");
        }
        const base::Value encoding = doc.get("encoding");
        if (!encoding.isUndefined()) {
            if (!encoding.isString() || (encoding.asString() != "dxt5" && encoding.asString() != "bgra"))
                reader.fail("\"encoding\" is neither \"dxt5\" nor \"bgra\"");
            property("encoding", "\"" + encoding.asString() + "\"");
        }
        const base::Value compiled = doc.get("compiled");
        if (!compiled.isUndefined()) {
            if (!compiled.isBool()) reader.fail("\"compiled\" is neither true nor false");
            property("compiled", compiled.toBool() ? "true" : "false");
        }

        const base::Value list = doc.get("regions");
        if (!list.isUndefined() && !list.isArray()) reader.fail("\"regions\" is not a list");
        // A fragment without "regions" is accepted and can carry properties alone; the check after
        // the loop asks for at least one region overall.
        for (std::size_t i = 0; i < (list.isArray() ? list.length() : 0); ++i) {
            RegionSpec r = reader.region(list.get(i), i);
            // Stores a copy, because `r` is still needed for the comparison when the name is
            // already taken.
            auto [it, added] = regions.emplace(r.name, r);
            if (!added && !it->second.sameAs(r))
                throw ToolError("atlas " + atlas + ": region " + r.name + " is declared differently in " +
                                it->second.source + " and " + r.source);
        }
    }
    if (regions.empty()) throw ToolError("atlas " + atlas + " has no regions (" + atlasSource + ")");

    AtlasSpec spec;
    spec.name = atlas;
    // Takes off the quotes that property() was given: the 6 characters "bgra" with quotes become
    // 4. Not for "compiled", which is stored without quotes. A property that no fragment gave
    // comes out empty.
    const auto text = [&](const char* key) {
        const auto it = properties.find(key);
        return it == properties.end() ? std::string() : it->second.value.substr(1, it->second.value.size() - 2);
    };
    spec.path = text("path");
    // Without an "encoding" the atlas is DXT5, and without "compiled" it counts as loaded from the
    // content.
    spec.encoding = text("encoding") == "bgra" ? AtlasEncoding::Bgra : AtlasEncoding::Dxt5;
    spec.compiled = properties.count("compiled") && properties["compiled"].value == "true";
    // The map runs in name order, which gives the spec its order.
    for (auto& [name, r] : regions) spec.regions.push_back(std::move(r));
    return spec;
}

// Compares what the fragments say with what the build does; no `path` means that the build
// compiles the atlas in. As an absent "compiled" counts as false, such an atlas has to say so
// itself. A path is compared only when both sides give one.
void AtlasManifest::checkPlacement(const AtlasSpec& spec, const std::optional<std::string>& path)
{
    const bool compiled = !path;
    if (spec.compiled != compiled)
        throw ToolError("atlas " + spec.name + ": the fragments say it is " +
                        (spec.compiled ? "compiled in" : "loaded from the content") + ", but the build " +
                        (compiled ? "compiles it in" : "places it at " + *path));
    if (path && !spec.path.empty() && spec.path != *path)
        throw ToolError("atlas " + spec.name + ": the fragments place it at " + spec.path +
                        ", but the build places it at " + *path);
}

namespace {

std::vector<ManifestFragment> readFragments(const std::vector<std::filesystem::path>& files)
{
    std::vector<ManifestFragment> fragments;
    // The file's path serves as the fragment's source and so turns up in the messages.
    for (const auto& f : files) fragments.push_back({f.string(), tools::ToolFiles::read(f, std::size_t(16) << 20)});
    return fragments;
}

} // namespace

AtlasSpec AtlasManifest::load(const std::vector<std::filesystem::path>& files)
{
    return merge(readFragments(files));
}

// Lays the updates over `base`: a region with a known name is replaced, a new name is added, and
// none is removed. Name, path, encoding and compiled stay those of `base`. Without updates it
// comes back as it was.
AtlasSpec AtlasManifest::update(AtlasSpec base, const std::vector<ManifestFragment>& updates)
{
    if (updates.empty()) return base;
    for (const ManifestFragment& fragment : updates) {
        // merge() would accept these properties, and they would then be lost because only the
        // regions are taken over, so they are refused beforehand. A document that is no object is
        // left for merge() to report.
        const base::Value doc = tools::ToolText::parseJson(fragment.source, fragment.json);
        for (const char* key : {"path", "encoding", "compiled"}) {
            if (doc.isObject() && doc.has(key))
                throw ToolError(fragment.source + ": an update of atlas " + base.name + " gives \"" + key +
                                "\"; the atlas keeps its own");
        }
    }
    // The updates have to agree among themselves, since a region declared differently in two of
    // them fails here. merge() also ensures at least one region, which makes front() below valid.
    const AtlasSpec newer = merge(updates);
    if (newer.name != base.name)
        throw ToolError("the update describes atlas " + newer.name + " (" + newer.regions.front().source + "), not " +
                        base.name);
    std::map<std::string, RegionSpec> regions;
    // The key is copied before the region is moved from, as a pair builds its first member first.
    for (RegionSpec& r : base.regions) regions.emplace(r.name, std::move(r));
    // Replaces the region whole, not field by field: an update that leaves out "label" gets the
    // region's name as label and not the one from `base`.
    for (const RegionSpec& r : newer.regions) regions.insert_or_assign(r.name, r);
    base.regions.clear();
    // Refilled from the map, so added regions fall into name order among the old ones.
    for (auto& [name, r] : regions) base.regions.push_back(std::move(r));
    return base;
}

AtlasSpec AtlasManifest::update(AtlasSpec base, const std::vector<std::filesystem::path>& files)
{
    return update(std::move(base), readFragments(files));
}

} // namespace uiatlas
