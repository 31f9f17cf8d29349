#pragma once
// Builds one texture atlas from its merged manifest: draws every region (RegionPainter), packs the
// pictures tallest first, then by name, with 2 empty pixels between them, onto the smallest
// power-of-two sheet up to 2048 x 2048 that holds them, and gives the sheet, its atlas XML (one
// SubTexture per region in name order, with the frame of trimmed regions) and its CTF image (DXT5
// or raw BGRA as the manifest says, one level).
#include "AtlasManifest.h"

#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace uiatlas {

class AtlasBuilder {
public:
    static constexpr int kGap = 2;
    static constexpr int kMinSide = 4; // one compressed block

    struct Region {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        std::optional<Box> frame;
    };

    // tools::ToolError naming the atlas and the first region left out when they do not fit.
    explicit AtlasBuilder(AtlasSpec spec);

    const AtlasSpec& spec() const { return spec_; }
    const platform::BitmapData& sheet() const { return sheet_; }
    // The sheet to look at: the sheet with the labels that the pictures leave out (placed "corner"
    // or "sheet", or beside a caption) written on their regions.
    const platform::BitmapData& lookSheet() const { return look_ ? *look_ : sheet_; }
    // In name order.
    const std::vector<Region>& regions() const { return regions_; }

    // The atlas XML, naming "NAME.png" as its picture.
    std::string xml() const;
    // The sheet as a CTF image in the manifest's encoding. tools::ToolError when the sheet is too
    // large for a CTF body in that encoding.
    std::vector<std::uint8_t> ctf() const;

private:
    AtlasSpec spec_;
    platform::BitmapData sheet_;
    std::optional<platform::BitmapData> look_; // none when it is the sheet
    std::vector<Region> regions_;
};

} // namespace uiatlas
