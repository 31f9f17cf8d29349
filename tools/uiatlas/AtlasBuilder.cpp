/*
 * Lays out and paints a texture atlas from a merged AtlasSpec. The constructor does all the
 * packing and drawing; xml() and ctf() then write out what it left in the object. Packing works on
 * a sorted list of indices, and each result is filed back under the region's index in the spec, so
 * the XML keeps the spec's order whatever the layout.
 */
#include "AtlasBuilder.h"

#include "CtfWriter.h"
#include "RegionPainter.h"
#include "ShelfPacker.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Error.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace uiatlas {
// The sheet starts as a 1 x 1 dummy because its size is known only after packing.
AtlasBuilder::AtlasBuilder(AtlasSpec spec) : spec_(std::move(spec)), sheet_(1, 1, true, 0)
{
    const std::vector<RegionSpec>& regions = spec_.regions;
    std::vector<std::size_t> order(regions.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The name settles equal heights, so the layout does not depend on how the sort treats ties.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
        return regions[a].name < regions[b].name;
    });
    std::vector<ShelfPacker::Item> items;
    for (std::size_t i : order) items.push_back({regions[i].width, regions[i].height});

    const auto sheet = ShelfPacker::fit(items, kGap, kMinSide, AtlasManifest::kMaxSide);
    if (!sheet) {
        // fit() gave no sheet, so the largest one is packed again to learn which item failed.
        // `misfit` counts in packing order and goes through `order` to reach the region.
        const auto largest = ShelfPacker::pack(items, AtlasManifest::kMaxSide, AtlasManifest::kMaxSide, kGap);
        const RegionSpec& r = regions[order[largest.misfit]];
        throw tools::ToolError(
            "atlas " + spec_.name + ": the regions overflow a " + std::to_string(AtlasManifest::kMaxSide) + " x " +
            std::to_string(AtlasManifest::kMaxSide) + " sheet; region " + r.name + " (" + std::to_string(r.width) +
            " x " + std::to_string(r.height) + ", " + r.source + ") is the first left out");
    }

    sheet_ = platform::BitmapData(sheet->width, sheet->height, true, 0);
    regions_.resize(regions.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const RegionSpec& r = regions[order[k]];
        const ShelfPacker::Placement& at = sheet->placements[k];
        const platform::BitmapData picture = RegionPainter::paint(r);
        sheet_.copyPixels(picture, picture.rect(), base::Point{double(at.x), double(at.y)});
        // The look sheet is made at the first region that needs it, as a copy that already holds
        // all pictures drawn so far. From then on each picture has to go onto both sheets, or the
        // look sheet would miss the later ones.
        if (RegionPainter::labelsOnLookOnly(r)) {
            if (!look_) look_ = sheet_;
            const platform::BitmapData looked = RegionPainter::paintForLook(r);
            look_->copyPixels(looked, looked.rect(), base::Point{double(at.x), double(at.y)});
        } else if (look_) {
            look_->copyPixels(picture, picture.rect(), base::Point{double(at.x), double(at.y)});
        }
        regions_[order[k]] = Region{r.name, at.x, at.y, r.width, r.height, r.frame};
    }
}

std::string AtlasBuilder::xml() const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\""
        << tools::ToolText::xmlEscaped(spec_.name) << ".png\">\n";
    for (const Region& r : regions_) {
        out << "  <SubTexture name=\"" << tools::ToolText::xmlEscaped(r.name) << "\" x=\"" << r.x << "\" y=\"" << r.y
            << "\" width=\"" << r.width << "\" height=\"" << r.height << "\"";
        // The frame's x and y are zero or negative: frameX="-2" means that 2 columns were trimmed
        // at the left.
        if (r.frame) {
            out << " frameX=\"" << r.frame->x << "\" frameY=\"" << r.frame->y << "\" frameWidth=\"" << r.frame->width
                << "\" frameHeight=\"" << r.frame->height << "\"";
        }
        out << "/>\n";
    }
    out << "</TextureAtlas>\n";
    return out.str();
}

std::vector<std::uint8_t> AtlasBuilder::ctf() const
{
    // Rethrown so that the message names the atlas.
    try {
        return png2ctf::CtfWriter::write(sheet_,
                                         spec_.encoding == AtlasEncoding::Bgra ? png2ctf::CtfWriter::Encoding::Bgra
                                                                               : png2ctf::CtfWriter::Encoding::Dxt5,
                                         false);
    } catch (const base::Error& e) {
        throw tools::ToolError("atlas " + spec_.name + ": " + e.message());
    }
}

} // namespace uiatlas
