/*
 * Turns a clip's JSON source into clip data XML and an atlas image. ClipMaker::read comes first:
 * it checks the fields, throws at the first fault, fills in defaults and builds an atlas manifest
 * with one picture per part and one caption per frame. The resulting ClipSpec goes to the
 * constructor, which hands its atlas to the packer. The XML is then written from the spec and the
 * positions of the packed regions. Region names tie the XML to the atlas, so they must be unique
 * across parts and captions.
 */
#include "ClipMaker.h"

#include "tools/common/ToolFiles.h"
#include "tools/common/ToolText.h"

#include "base/Json.h"
#include "base/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace clipmaker {
namespace {

using tools::ToolError;

// A number as clip data writes it: whole numbers plain, others with at most 3 decimals.
std::string num(double v)
{
    // The size limit keeps the integer cast in range. 12 gives "12", while 0.5 prints as "0.500"
    // below and is trimmed to "0.5".
    if (std::floor(v) == v && std::fabs(v) < 1e9) return std::to_string(std::int64_t(v));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    // The loop above stops at the point, so zeros of the whole part survive: 99.9999 prints as
    // "100.000", shrinks to "100." and ends as "100".
    if (s.back() == '.') s.pop_back();
    return s;
}

// Checks JSON values for one clip and words the errors. It holds references to the source and key
// strings, so both must outlive it.
class Reader {
public:
    Reader(const std::string& source, const std::string& key) : source_(source), key_(key) {}

    // Always throws; being noreturn, it lets callers use a value right after the check that guards
    // it.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ToolError("clip " + key_ + ": " + what + " (" + source_ + ")");
    }

    // Fails at the first field not in `known`, so a misspelt optional field is reported instead of
    // quietly taking its default. `at` is put before the message and is empty for the root object.
    void onlyKnown(const base::Value& v, std::initializer_list<const char*> known, const std::string& at) const
    {
        for (const std::string& k : v.keys()) {
            if (std::none_of(known.begin(), known.end(), [&](const char* n) { return k == n; }))
                fail(at + "unknown field \"" + k + "\"");
        }
    }

    // Also refuses infinities, NaN and anything beyond 1,000,000 either way. That bound keeps the
    // int casts callers make from the result in range.
    double number(const base::Value& v, const std::string& what) const
    {
        if (!v.isNumber() || !std::isfinite(v.toNumber()) || std::fabs(v.toNumber()) > 1e6)
            fail(what + " is not a number");
        return v.toNumber();
    }

    int whole(const base::Value& v, const std::string& what) const
    {
        const double d = number(v, what);
        if (std::floor(d) != d) fail(what + " is not a whole number");
        return int(d);
    }

    // Each element passes through number(), so its bounds hold for both.
    std::pair<double, double> pair(const base::Value& v, const std::string& what) const
    {
        if (!v.isArray() || v.length() != 2) fail(what + " is not a list of 2 numbers");
        return {number(v.get(std::size_t(0)), what), number(v.get(std::size_t(1)), what)};
    }

private:
    const std::string& source_;
    const std::string& key_;
};

} // namespace

ClipSpec ClipMaker::read(const std::string& source, std::string_view json, const std::string& key)
{
    const Reader r(source, key);
    // The key becomes part of region names and output file names. relativeNameProblem() accepts
    // folders such as "a/b", hence the separate test for a slash.
    if (key.empty() || tools::ToolFiles::relativeNameProblem(key) != "" || key.find('/') != std::string::npos)
        r.fail("the key is no plain name");
    const base::Value root = tools::ToolText::parseJson(source, json);
    if (!root.isObject()) r.fail("the source is not an object");
    r.onlyKnown(root, {"frameRate", "frames", "image", "label", "parts"}, "");

    ClipSpec spec;
    spec.key = key;
    // The image is named after the key unless the source says otherwise.
    spec.image = key;
    if (const base::Value image = root.get("image"); !image.isUndefined()) {
        if (!image.isString()) r.fail("\"image\" is not a name");
        spec.image = image.toString();
        if (spec.image.empty() || tools::ToolFiles::relativeNameProblem(spec.image) != "" ||
            spec.image.find('/') != std::string::npos)
            r.fail("\"image\" is no plain name");
    }
    spec.frameRate = r.number(root.get("frameRate"), "\"frameRate\"");
    if (!(spec.frameRate > 0)) r.fail("\"frameRate\" is not above 0");
    spec.frames = r.whole(root.get("frames"), "\"frames\"");
    if (spec.frames < 1 || spec.frames > kMaxFrames)
        r.fail("\"frames\" is not from 1 to " + std::to_string(kMaxFrames));

    // Position and size are each optional; whichever is absent keeps the ClipSpec default, 0, 0
    // for the position and 120 by 24 for the size.
    const base::Value label = root.get("label");
    if (!label.isUndefined()) {
        if (!label.isObject()) r.fail("\"label\" is not an object");
        r.onlyKnown(label, {"at", "size"}, "label: ");
        if (!label.get("at").isUndefined())
            std::tie(spec.labelX, spec.labelY) = r.pair(label.get("at"), "label \"at\"");
        if (!label.get("size").isUndefined()) {
            const auto [w, h] = r.pair(label.get("size"), "label \"size\"");
            spec.labelWidth = int(w);
            spec.labelHeight = int(h);
        }
    }

    // Collects the pictures in manifest form: the parts first, in source order, then the frame
    // captions.
    const base::Value regions = base::Value::array();
    std::set<std::string> names;
    const base::Value parts = root.get("parts");
    if (!parts.isUndefined() && !parts.isArray()) r.fail("\"parts\" is not a list");
    for (std::size_t i = 0; i < parts.length(); ++i) {
        const base::Value p = parts.get(i);
        // The message gives the part's place in the list, counted from 0, because there is no name
        // to show yet.
        if (!p.isObject() || !p.get("name").isString()) r.fail("part " + std::to_string(i) + " has no name");
        ClipPart part;
        part.name = p.get("name").asString();
        const std::string at = "part " + part.name + ": ";
        r.onlyKnown(p,
                    {"name", "size", "kind", "colour", "label", "labelAt", "caption", "shape", "frames", "from", "to",
                     "scale", "scaleTo", "alpha"},
                    at);
        if (!names.insert(part.name).second) r.fail(at + "named twice");
        // Captions share the atlas with the parts, so a clash would make a region name ambiguous.
        // With key "abc" and 20 frames, "abc_3" is refused but "abc_21" is allowed.
        for (int n = 1; n <= spec.frames; ++n) {
            if (part.name == frameRegion(key, n)) r.fail(at + "named like a frame's caption");
        }
        part.first = 1;
        part.last = spec.frames;
        if (!p.get("frames").isUndefined()) {
            const auto [first, last] = r.pair(p.get("frames"), at + "\"frames\"");
            part.first = int(first);
            part.last = int(last);
            // The first two tests compare the truncated ints with the numbers read, which catches
            // fractions: 1.5 becomes 1 and no longer matches. A range of one frame, such as [4,
            // 4], is valid.
            if (part.first != first || part.last != last || part.first < 1 || part.last < part.first ||
                part.last > spec.frames)
                r.fail(at + "\"frames\" is not a range of frames of the clip");
        }
        if (!p.get("from").isUndefined()) std::tie(part.fromX, part.fromY) = r.pair(p.get("from"), at + "\"from\"");
        // Set before "to" is read, so that a part without "to" stays where "from" puts it.
        part.toX = part.fromX;
        part.toY = part.fromY;
        if (!p.get("to").isUndefined()) std::tie(part.toX, part.toY) = r.pair(p.get("to"), at + "\"to\"");
        if (!p.get("scale").isUndefined()) {
            std::tie(part.scaleX, part.scaleY) = r.pair(p.get("scale"), at + "\"scale\"");
            // Only zero is refused; a negative scale passes and mirrors the part.
            if (part.scaleX == 0 || part.scaleY == 0) r.fail(at + "\"scale\" has a zero");
        }
        // As with the position, a part without "scaleTo" keeps its first scale throughout.
        part.scaleToX = part.scaleX;
        part.scaleToY = part.scaleY;
        if (!p.get("scaleTo").isUndefined()) {
            std::tie(part.scaleToX, part.scaleToY) = r.pair(p.get("scaleTo"), at + "\"scaleTo\"");
            if (part.scaleToX == 0 || part.scaleToY == 0) r.fail(at + "\"scaleTo\" has a zero");
        }
        if (!p.get("alpha").isUndefined()) {
            std::tie(part.alphaFrom, part.alphaTo) = r.pair(p.get("alpha"), at + "\"alpha\"");
            if (part.alphaFrom < 0 || part.alphaFrom > 1 || part.alphaTo < 0 || part.alphaTo > 1)
                r.fail(at + "\"alpha\" is not from 0 to 1");
        }
        spec.parts.push_back(part);

        // Only the fields that describe the picture are copied; timing, movement, scale and
        // opacity belong to the clip, not to the atlas.
        const base::Value region = base::Value::object();
        for (const char* k : {"name", "size", "kind", "colour", "label", "labelAt", "caption", "shape"}) {
            if (!p.get(k).isUndefined()) region.set(k, p.get(k));
        }
        regions.push(region);
    }
    // Every frame gets its own caption region, "KEY_1" up to "KEY_N", which clipData() refers to
    // by the same frameRegion() name.
    for (int n = 1; n <= spec.frames; ++n) {
        regions.push(base::Value::object({{"name", frameRegion(key, n)},
                                          {"size", base::Value::array({spec.labelWidth, spec.labelHeight})},
                                          {"kind", "caption"},
                                          {"label", key + " " + std::to_string(n)},
                                          {"labelAt", "sheet"}}));
    }
    const base::Value manifest = base::Value::object({{"atlas", key}, {"encoding", "dxt5"}, {"regions", regions}});
    // The manifest is passed on as JSON text under the clip's own source name, so faults in a
    // picture are reported against the file the user wrote.
    spec.atlas = uiatlas::AtlasManifest::merge({{source, base::Json::stringify(manifest).value_or("")}});
    // The sizes come back from the merged atlas, matched by name. clipData() needs them to keep a
    // growing part centred.
    for (ClipPart& part : spec.parts) {
        for (const uiatlas::RegionSpec& region : spec.atlas.regions) {
            if (region.name != part.name) continue;
            part.width = region.width;
            part.height = region.height;
        }
    }
    return spec;
}

// The parameter has been moved from by the time atlas_ is built, so atlas_ reads spec_.atlas. This
// relies on spec_ being declared before atlas_ in the class.
ClipMaker::ClipMaker(ClipSpec spec) : spec_(std::move(spec)), atlas_(spec_.atlas) {}

std::string ClipMaker::clipData() const
{
    const std::string& key = spec_.key;
    const std::size_t partCount = spec_.parts.size();
    // Objects: 0 the clip, then a sprite per part, the part's picture, a caption per frame. A
    // frame's caption is a clear picture (its text is on the look sheet only); it stays in the
    // frame so that the clip's list of children never grows past its first frame's on a later
    // frame, which would allocate while the clip plays.
    const auto spriteOf = [](std::size_t i) { return 1 + i; };
    // Objects refer to each other by position in the table, so these formulas must match the order
    // in which the objects are written below. With 2 parts and 3 frames, the sprites are 1 and 2,
    // the pictures 3 and 4, and the captions 5 to 7.
    const auto pictureOf = [&](std::size_t i) { return 1 + partCount + i; };
    const auto captionOf = [&](int n) { return 1 + 2 * partCount + std::size_t(n - 1); };
    // Builds a matrix of scale and position only; b and c stay 0, so nothing is rotated or skewed.
    const auto place = [](double x, double y, double a = 1, double d = 1) {
        return "<transform a=\"" + num(a) + "\" b=\"0\" c=\"0\" d=\"" + num(d) + "\" tx=\"" + num(x) + "\" ty=\"" +
               num(y) + "\"/>";
    };
    // The image name, not the key, also names the clip object and its scene; the key appears in
    // the frame labels.
    const std::string name = tools::ToolText::xmlEscaped(spec_.image);

    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out += "<clipData frameRate=\"" + num(spec_.frameRate) + "\">\n  <atlases>\n    <TextureAtlas imagePath=\"" + name +
           ".png\">\n";
    for (const auto& r : atlas_.regions()) {
        out += "      <SubTexture name=\"" + tools::ToolText::xmlEscaped(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
               std::to_string(r.height) + "\"/>\n";
    }
    out += "    </TextureAtlas>\n  </atlases>\n  <objects>\n";

    out += "    <object type=\"movie clip\" name=\"" + name + "\">\n      <frames>\n";
    for (int n = 1; n <= spec_.frames; ++n) {
        out += "        <frame>";
        for (std::size_t i = 0; i < partCount; ++i) {
            const ClipPart& p = spec_.parts[i];
            if (n < p.first || n > p.last) continue;
            // Progress through the part's own range: on frame 3 of a part shown from 1 to 5, t is
            // 2 / 4 = 0.5. A part with a single frame uses 0, which avoids dividing zero by zero.
            const double t = p.last == p.first ? 0 : double(n - p.first) / double(p.last - p.first);
            // A part that grows keeps its centre where it stood at its first scale.
            const double sx = p.scaleX + (p.scaleToX - p.scaleX) * t, sy = p.scaleY + (p.scaleToY - p.scaleY) * t;
            // The last term shifts the corner back by half the growth. For width 100, scale 1 to 2
            // and toX 120, the last frame has x = 120 + 100 * (1 - 2) / 2 = 70; the picture spans
            // 70 to 270 and its centre stays at 170, as at scale 1.
            const double x = p.fromX + (p.toX - p.fromX) * t + p.width * (p.scaleX - sx) / 2;
            const double y = p.fromY + (p.toY - p.fromY) * t + p.height * (p.scaleY - sy) / 2;
            const double alpha = p.alphaFrom + (p.alphaTo - p.alphaFrom) * t;
            out += "<child object=\"" + std::to_string(spriteOf(i)) + "\" name=\"" +
                   tools::ToolText::xmlEscaped(p.name) + "\">" + place(x, y, sx, sy) +
                   (alpha != 1 ? "<alpha>" + num(alpha) + "</alpha>" : "") + "</child>";
        }
        // Written for every frame, after the parts, so even a frame on which no part shows has a
        // child.
        out += "<child object=\"" + std::to_string(captionOf(n)) + "\" name=\"caption\">" +
               place(spec_.labelX, spec_.labelY) + "</child></frame>\n";
    }
    out += "      </frames>\n      <scenes>\n        <scene name=\"" + name + "\" numFrames=\"" +
           std::to_string(spec_.frames) + "\">";
    for (int n = 1; n <= spec_.frames; ++n)
        out += "<label name=\"" + tools::ToolText::xmlEscaped(frameRegion(key, n)) + "\" frame=\"" + std::to_string(n) +
               "\"/>";
    out += "</scene>\n      </scenes>\n    </object>\n";

    // Each sprite wraps the picture with the same part index. All sprites must be written before
    // the first picture, or the numbers from pictureOf() would point at the wrong objects.
    for (std::size_t i = 0; i < partCount; ++i) {
        const std::string part = tools::ToolText::xmlEscaped(spec_.parts[i].name);
        out += "    <object type=\"sprite\" name=\"" + part + "\"><children><child object=\"" +
               std::to_string(pictureOf(i)) + "\"/></children></object>\n";
    }
    for (std::size_t i = 0; i < partCount; ++i) {
        const std::string part = tools::ToolText::xmlEscaped(spec_.parts[i].name);
        out += "    <object type=\"image\" name=\"" + part + "\"><texture atlas=\"0\" region=\"" + part +
               "\"/></object>\n";
    }
    // The captions close the table in frame order, as captionOf() expects. Atlas 0 is the single
    // TextureAtlas written above.
    for (int n = 1; n <= spec_.frames; ++n) {
        const std::string region = tools::ToolText::xmlEscaped(frameRegion(key, n));
        out += "    <object type=\"image\" name=\"" + region + "\"><texture atlas=\"0\" region=\"" + region +
               "\"/></object>\n";
    }
    out += "  </objects>\n</clipData>\n";
    return out;
}

std::vector<std::uint8_t> ClipMaker::ctf() const
{
    return atlas_.ctf();
}

} // namespace clipmaker
