/*
 * Text is kept as UTF-16 units with a parallel array of indexes into a table of formats, and is
 * shaped by Pango and painted by Cairo. Edits only mark the layout stale; the next measurement,
 * hit test or drawing rebuilds it through layout(). With automatic sizing that rebuild also moves
 * and resizes the field, so geometry getters and setters call settle() first. Typing runs on a
 * temporary TextEditing filled from the field, and applyTyping splices the result back so that
 * untouched characters keep their formats.
 */
#include "platform/text/TextField.h"

#include "platform/stage/KeyboardEvent.h"
#include "platform/text/TextEditing.h"

#include "base/Error.h"
#include "base/Utf16.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/text/FontCatalog.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kGutter = 2;

// Running totals over all fields, raised only when a layout is really built and not when the
// cached one is returned.
std::uint64_t gLayouts = 0;
std::uint64_t gUnitsLaidOut = 0;

// Limits that keep the shaper within sane sizes whatever a caller passes.
constexpr double kMaxFontSize = 2048;
constexpr double kMaxSpacing = 4096;

// Infinities are held to the nearer bound; NaN needs its own case because clamping cannot order
// it.
double clampFinite(double v, double lo, double hi, double fallback)
{
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

// Pango counts in 1/1024 of a pixel, so 12 pixels are 12288 units. The result must fit an int,
// which is why callers bound their values first.
int pangoUnits(double px)
{
    return int(std::lround(px * PANGO_SCALE));
}

double pixels(int units)
{
    return double(units) / PANGO_SCALE;
}

// The field's own defaults, under every default format.
const TextFormat& fieldDefaults()
{
    // Every property layout() dereferences has to be set here, letter spacing and kerning
    // included, since other formats are completed from this one.
    static const TextFormat f = [] {
        TextFormat t("Times New Roman", 12.0, 0u, false, false, false, std::string(), std::string(), "left", 0.0, 0.0,
                     0.0, 0.0);
        t.setLetterSpacing(0.0);
        t.setKerning(false);
        return t;
    }();
    return f;
}

struct GObjectRelease {
    void operator()(void* p) const
    {
        if (p) g_object_unref(p);
    }
};

// One context is created on first use and shared by the layouts of all fields; it is kept until
// the program ends.
PangoContext* sharedContext()
{
    static std::unique_ptr<PangoContext, GObjectRelease> context(FontCatalog::newContext());
    return context.get();
}

bool isSurrogateHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isSurrogateLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Only the low 24 bits count; whatever sits in the top byte is ignored.
void argbComponents(uint32_t rgb, double& r, double& g, double& b)
{
    r = double((rgb >> 16) & 0xFF) / 255.0;
    g = double((rgb >> 8) & 0xFF) / 255.0;
    b = double(rgb & 0xFF) / 255.0;
}

} // namespace

// The text as the shaper lays it out, and where it sits in the field.
struct TextField::Layout {
    std::unique_ptr<PangoLayout, GObjectRelease> pango;
    std::string shown;         // UTF-8 text given to the shaper
    std::vector<int> unitByte; // byte offset in `shown` of each UTF-16 unit's character
    double originX = kGutter;  // the layout's top-left corner in the field's pixels
    double originY = kGutter;
    double textWidth = 0;
    double textHeight = 0;
    int lines = 1;

    // Finds the first unit whose character starts at or after the byte. Both halves of a surrogate
    // pair hold the same offset, so the high half is returned; a byte past the last character
    // gives the number of units.
    int32_t unitOfByte(int byte) const
    {
        auto it = std::lower_bound(unitByte.begin(), unitByte.end(), byte);
        return int32_t(it - unitByte.begin());
    }
};

TextField::TextField() : defaultFormat_(fieldDefaults())
{
    formats_.push_back(defaultFormat_);
}

TextField::~TextField() = default;

// Nothing is shaped here, so a series of edits costs one layout at the next query or drawing.
void TextField::changed()
{
    stale_ = true;
}

// Equal formats share one index, which lets layout() find runs by comparing indexes alone. A call
// may renumber the whole table, so an index taken before it must not be used after it unless it
// was read again from formatOf_.
uint16_t TextField::intern(const TextFormat& format)
{
    for (size_t i = 0; i < formats_.size(); ++i) {
        if (formats_[i] == format) return uint16_t(i);
    }
    if (formats_.size() >= 0xFFFF) {
        // Keep only the formats still in use (and the default), renumbering the characters.
        std::vector<TextFormat> used;
        // Indexes are handed out in order of first use: characters with formats 5, 2, 5 end up
        // with 0, 1, 0. -1 marks a format not met yet.
        std::vector<int> renumber(formats_.size(), -1);
        for (uint16_t& f : formatOf_) {
            if (renumber[f] < 0) {
                renumber[f] = int(used.size());
                used.push_back(formats_[f]);
            }
            f = uint16_t(renumber[f]);
        }
        formats_ = std::move(used);
        for (size_t i = 0; i < formats_.size(); ++i) {
            if (formats_[i] == format) return uint16_t(i);
        }
    }
    formats_.push_back(format);
    return uint16_t(formats_.size() - 1);
}

std::string TextField::text() const
{
    return base::utf16::toUtf8(units_);
}

// Replaces the formats along with the text: the table shrinks to the default format and each unit
// points at entry 0. The selection stays where it was, cut back to the new length.
void TextField::setText(const std::string& text)
{
    units_ = base::utf16::fromUtf8(text);
    formats_.assign(1, defaultFormat_);
    formatOf_.assign(units_.size(), 0);
    int32_t n = length();
    selectionBegin_ = std::min(selectionBegin_, n);
    selectionEnd_ = std::min(selectionEnd_, n);
    changed();
}

int32_t TextField::length() const
{
    return int32_t(units_.size());
}

const TextFormat& TextField::defaultTextFormat() const
{
    return defaultFormat_;
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    // Completed from the field's defaults because layout() reads the properties without testing
    // that they are set. Characters already in the field keep their formats; the new default
    // applies to text set or typed later.
    defaultFormat_ = format.over(fieldDefaults());
    changed(); // an empty field's paragraph settings are the default format's
}

namespace {

struct Range {
    int32_t begin, end;
};

// Both indexes at -1 mean the whole text, and an end of -1 alone means one character: (5, -1)
// becomes 5 to 6. The end is exclusive, and an empty range within the text is accepted.
Range checkedRange(int32_t beginIndex, int32_t endIndex, int32_t length)
{
    Range r{beginIndex, endIndex};
    if (beginIndex == -1 && endIndex == -1) {
        r = {0, length};
    } else if (endIndex == -1) {
        r.end = beginIndex + 1;
    }
    if (r.begin < 0 || r.end > length || r.begin > r.end)
        throw base::RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    return r;
}

} // namespace

void TextField::setTextFormat(const TextFormat& format, int32_t beginIndex, int32_t endIndex)
{
    // The range is checked before anything changes, so a bad index throws with the formats intact.
    Range r = checkedRange(beginIndex, endIndex, length());
    // The new format is laid over each character's own, so a range of mixed formats stays mixed in
    // the properties the new one leaves unset.
    for (int32_t i = r.begin; i < r.end; ++i)
        formatOf_[size_t(i)] = intern(format.over(formats_[formatOf_[size_t(i)]]));
    changed();
}

TextFormat TextField::getTextFormat(int32_t beginIndex, int32_t endIndex) const
{
    Range r = checkedRange(beginIndex, endIndex, length());
    // An empty range answers with the format of the character at that index, or of the last
    // character when the index is the end of the text.
    if (r.begin == r.end)
        return units_.empty() ? defaultFormat_ : formats_[formatOf_[size_t(std::min(r.begin, length() - 1))]];
    TextFormat common = formats_[formatOf_[size_t(r.begin)]];
    // Unsets each property of `common` that a character of the range has otherwise.
    auto keep = [&common](auto get, auto set, const TextFormat& f) {
        // A property that was unset once stays unset: compared with a set value it differs again
        // and is cleared again.
        if ((common.*get)() != (f.*get)()) (common.*set)(std::nullopt);
    };
    for (int32_t i = r.begin + 1; i < r.end; ++i) {
        const TextFormat& f = formats_[formatOf_[size_t(i)]];
        keep(&TextFormat::font, &TextFormat::setFont, f);
        keep(&TextFormat::size, &TextFormat::setSize, f);
        keep(&TextFormat::color, &TextFormat::setColor, f);
        keep(&TextFormat::bold, &TextFormat::setBold, f);
        keep(&TextFormat::italic, &TextFormat::setItalic, f);
        keep(&TextFormat::underline, &TextFormat::setUnderline, f);
        keep(&TextFormat::url, &TextFormat::setUrl, f);
        keep(&TextFormat::target, &TextFormat::setTarget, f);
        keep(&TextFormat::align, &TextFormat::setAlign, f);
        keep(&TextFormat::leftMargin, &TextFormat::setLeftMargin, f);
        keep(&TextFormat::rightMargin, &TextFormat::setRightMargin, f);
        keep(&TextFormat::indent, &TextFormat::setIndent, f);
        keep(&TextFormat::leading, &TextFormat::setLeading, f);
        keep(&TextFormat::letterSpacing, &TextFormat::setLetterSpacing, f);
        keep(&TextFormat::kerning, &TextFormat::setKerning, f);
    }
    return common;
}

// Applies the size and position that automatic sizing still owes. Without automatic sizing the
// stored geometry is already right, and no layout is forced.
void TextField::settle() const
{
    if (autoSize_ != "none" && stale_) layout();
}

double TextField::x() const
{
    settle();
    return x_;
}

void TextField::setX(double v)
{
    // A pending layout may shift x for centre or right sizing. Running it before the assignment
    // keeps that shift from being added to the new value later.
    settle();
    x_ = v;
}

double TextField::width() const
{
    settle();
    return width_;
}

void TextField::setWidth(double v)
{
    // The pending shift has to be worked out from the old width, so it is settled before the width
    // is replaced. NaN and negative widths become 0.
    settle();
    width_ = std::isnan(v) ? 0 : std::max(0.0, v);
    changed();
}

double TextField::height() const
{
    settle();
    return height_;
}

void TextField::setHeight(double v)
{
    settle();
    height_ = std::isnan(v) ? 0 : std::max(0.0, v);
    changed();
}

void TextField::setAutoSize(const std::string& v)
{
    if (v != "none" && v != "left" && v != "center" && v != "right")
        throw base::ArgumentError("Error #2008: Parameter autoSize must be one of the accepted values.", 2008);
    // The value is checked first, then outstanding geometry is settled under the old mode before
    // the new one takes over.
    settle();
    autoSize_ = v;
    changed();
}

void TextField::setWordWrap(bool v)
{
    settle();
    wordWrap_ = v;
    changed();
}

void TextField::setAntiAliasType(const std::string& v)
{
    if (v != "normal" && v != "advanced")
        throw base::ArgumentError("Error #2008: Parameter antiAliasType must be one of the accepted values.", 2008);
    antiAliasType_ = v;
}

void TextField::setType(const std::string& v)
{
    if (v != DYNAMIC && v != INPUT)
        throw base::ArgumentError("Error #2008: Parameter type must be one of the accepted values.", 2008);
    type_ = v;
}

void TextField::setDisplayAsPassword(bool v)
{
    settle();
    displayAsPassword_ = v;
    changed();
}

// Accepts the ends in either order and holds them within the text: (7, 2) in a text of five units
// selects 2 to 5. Which end was the active one is not kept.
void TextField::setSelection(int32_t beginIndex, int32_t endIndex)
{
    int32_t n = length();
    beginIndex = std::clamp(beginIndex, 0, n);
    endIndex = std::clamp(endIndex, 0, n);
    selectionBegin_ = std::min(beginIndex, endIndex);
    selectionEnd_ = std::max(beginIndex, endIndex);
}

// Returns the cached layout unless something changed. Otherwise it builds the shaper's text,
// applies character and paragraph formats, measures, lets automatic sizing adjust the field, and
// places the text block last, because that depends on the final width. The reference holds until
// the next rebuild replaces the cached object.
const TextField::Layout& TextField::layout() const
{
    if (!stale_ && layout_) return *layout_;
    ++gLayouts;
    gUnitsLaidOut += units_.size();
    auto l = std::make_unique<Layout>();

    // The shaper's text, and where each code unit's character starts in it.
    l->unitByte.resize(units_.size());
    for (size_t i = 0; i < units_.size(); ++i) {
        // Pango addresses text by UTF-8 byte, the field by UTF-16 unit. For a two-byte letter
        // followed by a surrogate pair the offsets are 0, 2, 2. In password mode every unit gives
        // its own "*", so a pair shows as two.
        l->unitByte[i] = int(l->shown.size());
        char16_t u = units_[i];
        char32_t cp;
        if (displayAsPassword_) {
            cp = U'*';
        } else if (isSurrogateHigh(u) && i + 1 < units_.size() && isSurrogateLow(units_[i + 1])) {
            // Worked example: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units_[i + 1]) - 0xDC00);
            // Both units of the pair start at the character's first byte.
            l->unitByte[i + 1] = l->unitByte[i];
            ++i;
        } else if (isSurrogateHigh(u) || isSurrogateLow(u) || u == 0) {
            // Half a pair has no valid UTF-8 form and a zero would end the string early, so both
            // show as the replacement character. The unit count is unaffected.
            cp = 0xFFFD;
        } else {
            cp = u;
        }
        base::utf16::appendUtf8(l->shown, cp);
    }

    l->pango.reset(pango_layout_new(sharedContext()));
    PangoLayout* pl = l->pango.get();
    pango_layout_set_text(pl, l->shown.c_str(), int(l->shown.size()));

    // Character formats, one attribute set per run of equal formats.
    PangoAttrList* attrs = pango_attr_list_new();
    auto addRun = [&](size_t from, size_t to, const TextFormat& f) {
        // A run covers bytes from its first character up to the start of the next run; the last
        // run has no following unit and ends with the text.
        guint start = guint(l->unitByte[from]);
        guint end = to < units_.size() ? guint(l->unitByte[to]) : guint(l->shown.size());
        auto add = [&](PangoAttribute* a) {
            a->start_index = start;
            a->end_index = end;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attrs, a);
        };
        add(pango_attr_family_new(f.font()->c_str()));
        double size = clampFinite(*f.size(), 1, kMaxFontSize, 12);
        // An absolute size is in pixels rather than points, so a size of 12 does not depend on the
        // resolution of the context.
        add(pango_attr_size_new_absolute(pangoUnits(size)));
        add(pango_attr_weight_new(*f.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        add(pango_attr_style_new(*f.italic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        if (*f.underline()) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        uint32_t c = *f.color();
        // Pango's colour channels have 16 bits; multiplying by 257 maps 0xFF to exactly 65535.
        add(pango_attr_foreground_new(guint16(((c >> 16) & 0xFF) * 257), guint16(((c >> 8) & 0xFF) * 257),
                                      guint16((c & 0xFF) * 257)));
        double spacing = clampFinite(*f.letterSpacing(), -kMaxSpacing, kMaxSpacing, 0);
        if (spacing != 0) add(pango_attr_letter_spacing_new(pangoUnits(spacing)));
        if (!*f.kerning()) add(pango_attr_font_features_new("kern 0"));
    };
    for (size_t i = 0; i < units_.size();) {
        size_t j = i + 1;
        while (j < units_.size() && formatOf_[j] == formatOf_[i]) ++j;
        addRun(i, j, formats_[formatOf_[i]]);
        i = j;
    }
    pango_layout_set_attributes(pl, attrs);
    // The layout holds its own reference to the list, so the local one is dropped here.
    pango_attr_list_unref(attrs);

    // Paragraph settings: those of the first character, or the default format's without text.
    const TextFormat& p = units_.empty() ? defaultFormat_ : formats_[formatOf_[0]];
    double left = clampFinite(*p.leftMargin(), 0, kMaxSpacing, 0);
    double right = clampFinite(*p.rightMargin(), 0, kMaxSpacing, 0);
    pango_layout_set_indent(pl, pangoUnits(clampFinite(*p.indent(), 0, kMaxSpacing, 0)));
    pango_layout_set_spacing(pl, pangoUnits(clampFinite(*p.leading(), -kMaxSpacing, kMaxSpacing, 0)));
    const std::string& align = *p.align();
    // Share of the spare room that goes left of the block: 0 for left, 0.5 for centre, 1 for
    // right. It is used below when lines do not wrap.
    double alignFactor = 0;
    if (align == TextFormat::CENTER) {
        pango_layout_set_alignment(pl, PANGO_ALIGN_CENTER);
        alignFactor = 0.5;
    } else if (align == TextFormat::RIGHT || align == TextFormat::END) {
        pango_layout_set_alignment(pl, PANGO_ALIGN_RIGHT);
        alignFactor = 1;
    } else {
        pango_layout_set_alignment(pl, PANGO_ALIGN_LEFT);
        pango_layout_set_justify(pl, align == TextFormat::JUSTIFY);
    }
    if (wordWrap_) {
        // The room is held at 0 or more because Pango reads a width of -1 as no wrapping at all,
        // and at a million pixels so that the conversion to Pango units fits an int.
        double room = std::max(0.0, width_ - 2 * kGutter - left - right);
        pango_layout_set_width(pl, pangoUnits(std::min(room, 1e6)));
        pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(pl, -1);
    }

    // An empty field measures 0 by 0 here, although it still counts as one line below.
    if (!units_.empty()) {
        PangoRectangle logical;
        pango_layout_get_extents(pl, nullptr, &logical);
        // A negative leading can pull lines over each other, but never below no height at all.
        l->textWidth = std::max(0.0, pixels(logical.width));
        l->textHeight = std::max(0.0, pixels(logical.height));
    }
    l->lines = std::max(1, pango_layout_get_line_count(pl));

    if (autoSize_ != "none") {
        if (!wordWrap_) {
            // Text 40 pixels wide without margins gives a width of 44. Coming from 100, "right"
            // moves x by 56 to hold the right edge, "center" by 28 to hold the middle, and "left"
            // leaves x alone. A wrapping field keeps its width and only its height follows the
            // text.
            double newWidth = l->textWidth + left + right + 2 * kGutter;
            if (autoSize_ == "center")
                x_ += (width_ - newWidth) / 2;
            else if (autoSize_ == "right")
                x_ += width_ - newWidth;
            width_ = newWidth;
        }
        height_ = l->textHeight + 2 * kGutter;
    }

    l->originX = kGutter + left;
    if (!wordWrap_) {
        // Lines are aligned among themselves; place the block in the room between the margins.
        double room = width_ - 2 * kGutter - left - right;
        // Without a layout width Pango aligns lines only against the longest one, so the block is
        // moved by hand: a 100 pixel field with 40 pixels of centred text has room 96 and shifts
        // by 28. After automatic sizing the room equals the text width and the shift is 0.
        l->originX += (room - l->textWidth) * alignFactor;
    }
    l->originY = kGutter;

    layout_ = std::move(l);
    stale_ = false;
    return *layout_;
}

std::uint64_t TextField::layoutsMade()
{
    return gLayouts;
}

std::uint64_t TextField::unitsLaidOut()
{
    return gUnitsLaidOut;
}

double TextField::textWidth() const
{
    return layout().textWidth;
}

double TextField::textHeight() const
{
    return layout().textHeight;
}

int32_t TextField::numLines() const
{
    return layout().lines;
}

// Takes a point in the field's own pixels and returns the unit index of the character there, or -1
// when the point hits no character.
int32_t TextField::getCharIndexAtPoint(double x, double y) const
{
    const Layout& l = layout();
    if (units_.empty() || !std::isfinite(x) || !std::isfinite(y)) return -1;
    double lx = x - l.originX, ly = y - l.originY;
    // Far points are turned away before the conversion to Pango units, which would overflow an
    // int.
    if (std::abs(lx) > 1e6 || std::abs(ly) > 1e6) return -1;
    int index = 0, trailing = 0;
    if (!pango_layout_xy_to_index(l.pango.get(), pangoUnits(lx), pangoUnits(ly), &index, &trailing)) return -1;
    int32_t unit = l.unitOfByte(index);
    return unit < length() ? unit : -1;
}

std::optional<base::Rectangle> TextField::getCharBoundaries(int32_t index) const
{
    const Layout& l = layout();
    if (index < 0 || index >= length()) return std::nullopt;
    PangoRectangle r;
    pango_layout_index_to_pos(l.pango.get(), l.unitByte[size_t(index)], &r);
    double x = pixels(r.x), w = pixels(r.width);
    // Pango reports a negative width for right-to-left characters, with x at their right edge. The
    // box is turned round so that x is the left edge: x 30 and width -8 become 22 and 8.
    if (w < 0) {
        x += w;
        w = -w;
    }
    return base::Rectangle{l.originX + x, l.originY + pixels(r.y), w, pixels(r.height)};
}

void TextField::drawInto(BitmapData& target, const base::Matrix& m) const
{
    // Has to come before width_ and height_ are read for the clip, since it may resize the field.
    const Layout& l = layout();
    target.withPremultiplied([&](uint32_t* pixels, int stride) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, target.width(), target.height(), stride);
        cairo_t* cr = cairo_create(surface);
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        bool drawable = cairo_status(cr) == CAIRO_STATUS_SUCCESS && std::isfinite(m.a) && std::isfinite(m.b) &&
                        std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) && std::isfinite(m.ty);
        if (drawable) {
            // Inverting overwrites the matrix, so the test works on a copy and the original is
            // used for drawing.
            cairo_matrix_t probe = cm;
            // A singular matrix draws nothing (the rasteriser refuses it).
            drawable = cairo_matrix_invert(&probe) == CAIRO_STATUS_SUCCESS;
        }
        if (drawable) {
            cairo_set_matrix(cr, &cm);
            // The clip is set under the matrix, so text and background are cut to the field's box
            // as transformed.
            cairo_rectangle(cr, 0, 0, width_, height_);
            cairo_clip(cr);
            if (background_) {
                double r, g, b;
                argbComponents(backgroundColor_, r, g, b);
                cairo_set_source_rgb(cr, r, g, b);
                cairo_paint(cr);
            }
            if (!units_.empty()) {
                cairo_move_to(cr, l.originX, l.originY);
                pango_cairo_show_layout(cr, l.pango.get());
            }
        }
        cairo_destroy(cr);
        // Drawing must have reached the borrowed pixels before the callback returns them to the
        // bitmap.
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
    });
}

// ---- typing

bool TextField::takesFocusAt(double x, double y) const
{
    if (!visible_ || !mouseEnabled_ || type_ != INPUT) return false;
    // x() settles automatic sizing before y_, width and height are taken. The right and bottom
    // edges are outside, so touching fields do not both claim a press.
    const base::Rectangle box{this->x(), y_, width(), height()};
    return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

void TextField::pressedAt(double x, double y)
{
    // The caret goes to the nearer side of the pressed character: with a box from 10 to 18, a
    // press at 15 is 3 from the right and 5 from the left and lands after it. A press that hits no
    // character puts the caret at the end.
    int32_t index = getCharIndexAtPoint(x - this->x(), y - y_);
    if (index < 0)
        index = length();
    else if (auto b = getCharBoundaries(index); b && b->x + b->width - (x - this->x()) < (x - this->x()) - b->x)
        ++index;
    setSelection(index, index);
}

// Builds a working copy on which a keystroke is tried; the field itself changes only through
// applyTyping or setSelection.
TextEditing TextField::editingState() const
{
    TextEditing e;
    e.setText(units_);
    e.setMaxChars(maxChars_);
    e.setRestriction(InputRestriction::parse(restrict_));
    e.setMultiline(multiline_);
    // Must follow setText, which moves the caret to the end and decides the length the selection
    // is held to.
    e.selectRange(selectionBegin_, selectionEnd_);
    return e;
}

// Finds the changed stretch by trimming the common start and end: "abcd" becoming "abXd" has
// prefix 2 and suffix 1, so one unit is replaced. Only the units put in take the default format.
void TextField::applyTyping(const TextEditing& editing)
{
    const std::u16string& after = editing.text();
    std::size_t prefix = 0;
    while (prefix < units_.size() && prefix < after.size() && units_[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    // Counting stops at the prefix so the two never overlap. For "aa" becoming "aaa" the prefix is
    // 2, the suffix 0 and one unit is added.
    while (suffix < units_.size() - prefix && suffix < after.size() - prefix &&
           units_[units_.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::size_t removed = units_.size() - prefix - suffix;
    const std::size_t added = after.size() - prefix - suffix;
    // Taken before the splice because intern may renumber formatOf_; the returned index belongs to
    // the renumbered table.
    const uint16_t format = intern(defaultFormat_);
    units_.replace(prefix, removed, after, prefix, added);
    formatOf_.erase(formatOf_.begin() + std::ptrdiff_t(prefix), formatOf_.begin() + std::ptrdiff_t(prefix + removed));
    formatOf_.insert(formatOf_.begin() + std::ptrdiff_t(prefix), added, format);
    changed();
    setSelection(editing.selectionAnchor(), editing.selectionActive());
}

void TextField::inputText(std::string_view utf8)
{
    if (type_ != INPUT) return;
    TextEditing e = editingState();
    // Refused input ends here, without a change event.
    if (!e.insert(utf8)) return;
    applyTyping(e);
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

bool TextField::inputKey(KeyboardEvent& event)
{
    // The field's listeners get a copy of the event, and a refusal on the copy is carried back to
    // the original and stops the editing.
    KeyboardEvent mine(event.type(), true, event.cancelable(), event.charCode(), event.keyCode(), event.keyLocation(),
                       event.ctrlKey(), event.altKey(), event.shiftKey());
    dispatchEvent(mine);
    if (mine.isDefaultPrevented()) {
        event.preventDefault();
        return true;
    }
    if (event.type() == KeyboardEvent::KEY_DOWN && type_ == INPUT) {
        // Read after the listeners ran, so text or selection they changed is what the key acts on.
        TextEditing e = editingState();
        const bool edited = e.key(event.keyCode());
        // Arrows, home and end only move the caret, which needs neither a new layout nor a change
        // event.
        if (edited)
            applyTyping(e);
        else
            setSelection(e.selectionAnchor(), e.selectionActive());
        if (edited) {
            Event change(Event::CHANGE, true);
            dispatchEvent(change);
        }
    }
    // The key goes on to the stage, as it bubbles there.
    return true;
}

base::Rectangle TextField::inputRect() const
{
    return {x(), y_, width(), height()};
}

std::optional<base::Rectangle> TextField::overlayRect() const
{
    const base::Rectangle box = inputRect();
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!visible_ || !nativeStage() || !(box.width >= 1) || !(box.height >= 1)) return std::nullopt;
    return box;
}

void TextField::drawOverlay(BitmapData& target) const
{
    // The identity matrix puts the field's top-left corner at the target's; x and y play no part
    // in the drawing.
    drawInto(target, base::Matrix{});
}

} // namespace platform
