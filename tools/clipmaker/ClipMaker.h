#pragma once
// Makes a placeholder movie clip as the clip importer reads it: clip data (one atlas, a flat
// object table, the clip's frames and one scene) and the atlas image as CTF, from a readable
// source:
//
//   content/clips/FOLDER/KEY.json
//   {
//     "frameRate": 12,                       frames a second (required, above 0)
//     "frames": 20,                          the clip's length (required, 1 to 1000)
//     "image": "KEY-atlas0",                 the image's file name without extension (optional;
//                                            the key by default)
//     "label": {"at": [0, 110], "size": [120, 24]},   where each frame's caption stands and its
//                                            size (optional; the caption is a clear picture
//                                            whose text only the look sheet shows)
//     "parts": [                             named parts: sprites the players may replace
//       {"name": "rw001", "size": [100, 100], "kind": "icon", "colour": "#5080C0", "label": "攻",
//        "shape": "slash", "frames": [1, 20], "from": [0, 0], "to": [120, 0], "scale": [1, 1],
//        "scaleTo": [2, 2], "alpha": [1, 0]}
//     ]
//   }
//
// The scene labels each frame "KEY_N", and each frame shows its caption, a clear picture whose text
// "KEY N" only the look sheet shows (labelAt "sheet"), so a sheet says which clip it is and how
// long while nothing of it shows in play. A part is a sprite named as the part, holding one
// picture drawn by the atlas packer's painter (its "size",
// "kind", "colour", "label", "labelAt", "caption" and "shape" as an atlas region; the label is the
// name by default; an effect's shape on a "caption" ground with its label on the sheet is a light
// with nothing around it); it shows on the frames from its first to its last (all by default),
// moving in a straight line from "from" to "to" (both [0, 0] by default), scaled by "scale" (x and
// y, [1, 1] by default; what replaces the part is scaled alike). Over its frames it grows (or
// shrinks) from "scale" to "scaleTo" (the scale by default) about its picture's centre, and its
// opacity runs from the first to the second of "alpha" (each 0 to 1; [1, 1] by default), so an
// effect plays where it stands. Parts are drawn in the order given.
//
// Errors (tools::ToolError) name the source and what is wrong: no frames, a rate not above 0, an
// unknown field, a part named twice or named like a frame's caption, frames outside the clip, a
// scale or scaleTo with a zero, an alpha outside 0 to 1, an image name that is no plain name, and
// anything the atlas packer refuses in a part's picture (an unknown shape among them).
#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clipmaker {

struct ClipPart {
    std::string name;
    int first = 1, last = 1;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    double scaleX = 1, scaleY = 1;
    double scaleToX = 1, scaleToY = 1; // the scale on its last frame
    double alphaFrom = 1, alphaTo = 1;
    int width = 0, height = 0; // its picture's size
};

struct ClipSpec {
    std::string key;
    std::string image; // the image's file name without extension
    double frameRate = 0;
    int frames = 0;
    double labelX = 0, labelY = 0;
    int labelWidth = 120, labelHeight = 24;
    std::vector<ClipPart> parts;
    // The pictures: one region per part, one per frame's caption.
    uiatlas::AtlasSpec atlas;
};

class ClipMaker {
public:
    static constexpr int kMaxFrames = 1000;

    // The clip that `json` describes; `source` names it in messages.
    static ClipSpec read(const std::string& source, std::string_view json, const std::string& key);

    explicit ClipMaker(ClipSpec spec);

    const ClipSpec& spec() const { return spec_; }
    // The clip data, naming "IMAGE.png" as its atlas image.
    std::string clipData() const;
    // The atlas image (DXT5, one level).
    std::vector<std::uint8_t> ctf() const;
    // The sheet, to look at.
    const platform::BitmapData& lookSheet() const { return atlas_.lookSheet(); }

    // The caption region of frame `n`.
    static std::string frameRegion(const std::string& key, int n) { return key + "_" + std::to_string(n); }

private:
    ClipSpec spec_;
    uiatlas::AtlasBuilder atlas_;
};

} // namespace clipmaker
