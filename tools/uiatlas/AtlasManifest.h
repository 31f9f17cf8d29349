#pragma once
// The readable source of a texture atlas: manifest fragments, JSON files that each add regions to
// one atlas, so that several pieces of work can add to one atlas without touching the same file.
//
//   {
//     "atlas": "ui_icon",                  the atlas's name (required; every fragment of a run the same)
//     "path": "resources/ui/ui_icon",      where the content build places it (optional)
//     "encoding": "dxt5" | "bgra",         the sheet's CTF encoding (optional; "dxt5" by default)
//     "compiled": false,                   compiled into the program (optional; false by default)
//     "regions": [
//       {"name": "icon_gold", "size": [64, 64], "kind": "icon", "label": "金币", "labelAt": "centre",
//        "colour": "#E0B040" | ["#fill", "#accent", "#edge"],
//        "caption": "发言", "shape": "coin",
//        "grid": [x, y, width, height], "frame": [frameX, frameY, frameWidth, frameHeight]}
//     ]
//   }
//
// Only "name" and "size" are required in a region. "kind" is one of "panel" (the default),
// "background", "button", "button_pressed", "frame", "icon", "caption" and "bar" (see
// RegionPainter.h); "label" names the region (the name by default; "" draws none); "labelAt" is
// "centre" (the default: written on the picture), "corner" (for a picture that a screen writes on
// or lays its own content over) or "sheet" (for a picture too small or too stretched on the
// screens to carry one), the last two written on the look sheet only; "caption" is text the art
// itself carries (a button's word, a title), drawn large and centred on the picture, its label
// then going to the look sheet only;
// "shape" is what the picture shows over its kind's ground: "coin", "ingot", "pill", "scroll",
// "blade", "armour", "ring", "gem", "chest", "star", "figure", "book", "seal" (items and
// portraits) or "glow", "arc", "slash", "burst", "flash" (effects); colours are "#RRGGBB" or "#AARRGGBB": missing accent or edge colours are derived from
// the fill, all three come from the kind when none is given. "grid" is the nine-slice centre in the region's pixels; "frame" marks a trimmed picture:
// the region is the trimmed pixels, lying at (-frameX, -frameY) inside the untrimmed
// frameWidth x frameHeight rectangle, as the atlas XML says it.
//
// Merging: the atlas's properties may be given by any fragment, and must agree where two give
// them. A region declared identically in two fragments is one region; declared differently, an
// error names the atlas, the region and both fragments. So are a zero size, a side over 2048, a
// grid outside its region, a frame that does not hold it, an unknown field and anything the
// client's readers would refuse.
//
// Updates: the fragments of a newer version of an atlas (the update server's content) give only
// "atlas" and "regions"; each of their regions replaces the region of that name, or joins the
// atlas. They are merged among themselves as above.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uiatlas {

enum class RegionKind { Panel, Background, Button, ButtonPressed, Frame, Icon, Caption, Bar };
enum class AtlasEncoding { Dxt5, Bgra };
enum class LabelPlace { Centre, Corner, Sheet };
// What a picture shows over its kind's ground: an item's likeness (the icon kinds), a figure (a
// portrait), or an effect's stroke (the clips' parts). See RegionPainter.h.
enum class Shape {
    None,
    Coin,
    Ingot,
    Pill,
    Scroll,
    Blade,
    Armour,
    Ring,
    Gem,
    Chest,
    Star,
    Figure,
    Book,
    Seal,
    Glow,
    Arc,
    Slash,
    Burst,
    Flash,
};

// A rectangle in whole pixels.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

struct RegionSpec {
    std::string name;
    int width = 0, height = 0;
    RegionKind kind = RegionKind::Panel;
    std::string label;
    LabelPlace labelAt = LabelPlace::Centre;
    // Text that belongs to the art (a button's or a title's own words), drawn large on the picture
    // wherever the label is placed.
    std::string caption;
    Shape shape = Shape::None;
    // Straight ARGB: the fill, the accent (highlights, shadows, the top line) and the edge (borders).
    std::array<std::uint32_t, 3> colours{};
    std::optional<Box> grid;
    std::optional<Box> frame;
    // The fragment that declared it first, for messages.
    std::string source;

    // Everything but the source is equal.
    bool sameAs(const RegionSpec& other) const;
};

struct AtlasSpec {
    std::string name;
    std::string path;
    AtlasEncoding encoding = AtlasEncoding::Dxt5;
    bool compiled = false;
    // In name order.
    std::vector<RegionSpec> regions;
};

struct ManifestFragment {
    std::string source; // the file name used in messages
    std::string json;
};

class AtlasManifest {
public:
    static constexpr int kMaxSide = 2048;

    AtlasManifest() = delete;

    static std::optional<RegionKind> kindFromName(std::string_view name);
    static std::optional<Shape> shapeFromName(std::string_view name);
    static std::string_view shapeName(Shape shape);

    // The atlas that the fragments describe together. tools::ToolError naming the atlas, the
    // region and the fragments at fault.
    static AtlasSpec merge(const std::vector<ManifestFragment>& fragments);
    // merge() of the files, each named by its path as given.
    static AtlasSpec load(const std::vector<std::filesystem::path>& files);
    // Checks the atlas against where the content build puts it: at `path` below the content root,
    // or compiled into the program when `path` is none. tools::ToolError when its fragments say
    // otherwise (a "path" of their own, or "compiled").
    static void checkPlacement(const AtlasSpec& spec, const std::optional<std::string>& path);
    // `base` with the regions of the update fragments laid over it. tools::ToolError naming the
    // fragment when an update names another atlas or gives a property.
    static AtlasSpec update(AtlasSpec base, const std::vector<ManifestFragment>& updates);
    static AtlasSpec update(AtlasSpec base, const std::vector<std::filesystem::path>& files);
};

} // namespace uiatlas
