#pragma once
// Draws the placeholder picture of one atlas region: a shape of its kind in its colours, with its
// label written on it through the text engine (Pango over the project's own font configuration,
// so Chinese labels show and every machine draws the same pixels).
//
// The kinds (w x h is the picture's size; colours are the region's fill, accent and edge):
//   panel           a rounded box: an edge-coloured border around the fill
//   background      no border: the fill darkening towards the edge colour, a top line of accent
//   button          a rounded button up: edge border, accent upper third, fill below
//   button_pressed  the same button down: edge border, an accent shadow along the top, fill below
//   frame           a nine-slice frame: an edge border and a one-pixel accent line lying wholly
//                   outside the grid's centre (which is the fill), so stretching keeps the border
//   icon            a rounded tile: edge border, the fill shading from accent at the top
//   caption         text alone on a clear ground: the label in the fill colour outlined in the edge
//   bar             a pill: edge border, accent upper half, fill below
// Labels are centred, as large as fit (wrapped where needed), light on dark fills and dark on
// light ones; a corner label ("labelAt": "corner") is small, at the top left, for pictures that
// screens write on or lay their content over; a sheet label ("labelAt": "sheet") is written so on
// the look sheet only. A trimmed region is drawn at its own size: its
// pixels are what trimming kept, and the frame around them, in the atlas XML only, is the clear
// margin that was cut away.
#include "platform/bitmap/BitmapData.h"

namespace uiatlas {

struct RegionSpec;

class RegionPainter {
public:
    RegionPainter() = delete;

    static platform::BitmapData paint(const RegionSpec& region);
    // The picture as the look sheet shows it: a label placed "sheet" is written in its corner.
    static platform::BitmapData paintForLook(const RegionSpec& region);
};

} // namespace uiatlas
