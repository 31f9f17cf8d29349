#pragma once
// The fonts of the client's text engine: the client's own font configuration (content/fonts/
// fonts.conf, compiled in) over the fonts of two Debian packages, so that text measures the same on
// every machine. Loaded on first use; a machine without the fonts gets an Error naming them.
#include <string>

struct _PangoContext;

namespace platform {

class FontCatalog {
public:
    // The font file that a family name draws `sample` from, with that weight and posture.
    static std::string fileFor(const std::string& family, bool bold, bool italic, char32_t sample);

    // For the text engine's own source files: a new layout context on the catalogue's fonts with
    // the fixed drawing options (greyscale smoothing, light hinting, whole-pixel metrics). The
    // caller releases it (g_object_unref).
    static _PangoContext* newContext();
};

} // namespace platform
