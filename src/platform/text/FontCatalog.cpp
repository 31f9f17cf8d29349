/*
 * Loads one private Fontconfig configuration from text compiled into the program and ties a Pango
 * font map to it. File lookups and layout contexts both go through this one catalogue, so they
 * choose from the same fonts. The first call of either method does the loading and can throw; once
 * loaded, the catalogue serves the rest of the process.
 */
#include "platform/text/FontCatalog.h"

#include "base/Error.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform {
namespace {

const char kFontsConf[] =
#include "platform/text/FontsConf.inc"
    ;

struct Catalog {
    FcConfig* config = nullptr;
    PangoFontMap* fontMap = nullptr;

    Catalog()
    {
        config = FcConfigCreate();
        if (!config || !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontsConf), FcTrue) ||
            !FcConfigBuildFonts(config)) {
            throw base::Error("The text engine's font configuration cannot be loaded");
        }
        // Building the font list can succeed without finding a font, so the empty set is checked
        // on its own.
        FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
        if (!fonts || fonts->nfont == 0) {
            throw base::Error("The text engine finds no fonts: install fonts-dejavu-core and fonts-wqy-microhei");
        }
        fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (!fontMap || !PANGO_IS_FC_FONT_MAP(fontMap))
            throw base::Error("The text engine cannot make its font map");
        // The font map takes its own reference to the configuration.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    }
};

Catalog& catalog()
{
    // Built on the first call; if the constructor throws, C++ leaves the static unbuilt and the
    // next call tries again.
    static Catalog c;
    return c;
}

} // namespace

std::string FontCatalog::fileFor(const std::string& family, bool bold, bool italic, char32_t sample)
{
    Catalog& c = catalog();
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before the sort: the first applies the configuration's rules to
    // the request, the second fills in what is still unset.
    FcConfigSubstitute(c.config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcFontSet* sorted = FcFontSort(c.config, p, FcFalse, nullptr, &result);
    std::string file;
    // The first font in order of preference that has the character, as the layout falls back.
    for (int i = 0; sorted && i < sorted->nfont && file.empty(); ++i) {
        // Both pointers belong to the sorted pattern, so the path is copied into the string before
        // the set is destroyed. When no font has the character the result stays empty.
        FcCharSet* chars = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, FcChar32(sample)) &&
            FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
    }
    if (sorted)
        FcFontSetDestroy(sorted);
    FcPatternDestroy(p);
    return file;
}

_PangoContext* FontCatalog::newContext()
{
    PangoContext* context = pango_font_map_create_context(catalog().fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // At 72 dots per inch a point is one pixel, so a size of 24 points lays out as 24 pixels.
    pango_cairo_context_set_resolution(context, 72.0);
    pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
    return context;
}

} // namespace platform
