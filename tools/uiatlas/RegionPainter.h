#pragma once
// Draws the placeholder picture of one atlas region on a vector canvas: a shape of its kind in its
// colours, the item or effect its "shape" names over it, and the words it carries written through
// the text engine (Pango over the project's own font configuration, so Chinese texts show and every
// machine draws the same pixels). Flat areas and smooth gradients only (no noise), so that the
// sheets and the screens' pictures stay small as PNG.
//
// The kinds (w x h is the picture's size; colours are the region's fill, accent and edge):
//   panel           a rounded box: an edge border, a fill shading gently from the accent at the top
//                   towards the edge at the bottom, a faint accent line just inside the border
//   background      no border: the fill darkening towards the edge colour, a top line of accent
//   button          a bevelled rounded button inside a clear margin of 6% of the shorter side (at
//                   least a pixel; buttonMargin), so buttons laid into each other still read: edge
//                   rim, a face shading from the accent to a darker fill, light top edge, dark bottom
//   button_pressed  the same button pushed in: the face darker at the top, the bevel turned round,
//                   its text a pixel lower
//   frame           a nine-slice frame: the edge border, a one-pixel accent line and a diamond
//                   ornament in each corner cell, all outside the grid's centre (the fill, shading
//                   gently), so stretching keeps them whole
//   icon            a rounded tile: edge border, the fill shading from the accent at the top
//   caption         text alone on a clear ground: the caption (else the label) in the fill colour
//                   outlined in the edge
//   bar             a pill: an edge rim, a dark inset groove and in it the fill: a bright band of
//                   the accent over a darker body of the fill
// A "shape" is drawn over the ground: an item or portrait (Shapes.h: drawItemShape, within the
// tile's middle) or an effect's stroke (drawEffectShape).
//
// Texts: a "caption" is the art's own words, large (as large as fits, 6 to 40 pixels, wrapped
// where that allows 10 or more), bold, light with a dark outline, centred over the shape if any,
// on the picture and so on the screens; a button's centred label is written so too. Other centred
// labels: over a picture with an item shape, small and outlined along its bottom edge (a hero's
// name under the portrait); else centred as large as fits, light on dark fills and dark on light
// ones. A label placed "corner" or "sheet", and the label of a region with a caption, are written
// on the look sheet only (small, at the top left): the screens never show them. A trimmed region
// is drawn at its own size: its pixels are what trimming kept, and the frame around them, in the
// atlas XML only, is the clear margin that was cut away.
#include "platform/bitmap/BitmapData.h"

namespace uiatlas {

struct RegionSpec;

class RegionPainter {
public:
    RegionPainter() = delete;

    static platform::BitmapData paint(const RegionSpec& region);
    // The picture as the look sheet shows it: with the label that the picture itself leaves out
    // written in its corner.
    static platform::BitmapData paintForLook(const RegionSpec& region);
    // Whether the look sheet writes a label that the picture leaves out ("corner", "sheet", or the
    // label of a region with a caption).
    static bool labelsOnLookOnly(const RegionSpec& region);
    // The clear margin around a button of width x height (0 under 6 pixels a side).
    static int buttonMargin(int width, int height);
};

} // namespace uiatlas
