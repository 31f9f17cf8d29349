#include "qz/common/QZUtil.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Rectangle.h"
#include "base/TextEncoding.h"
#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale3Image.h"
#include "kit/display/Scale9Image.h"
#include "kit/textures/Scale3Textures.h"
#include "kit/textures/Scale9Textures.h"
#include "platform/files/File.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/FileText.h"
#include "qz/common/InterfaceLink.h"
#include "qz/common/RegionStandIn.h"
#include "qz/common/Services.h"

#include <cmath>
#include <vector>

namespace qz::common {

namespace {

// Factors kept once known (-1: not yet).
struct KeptFactors {
    double reverse72 = -1;
    double reverseRatioDPI = -1;
};

KeptFactors& kept()
{
    return Services::get<KeptFactors>();
}

std::string num(double v)
{
    return base::numberToString(v);
}

// Two digits at least: a leading "0" for 9 and below.
std::string two(double v)
{
    // For example, 7 gives "07" and 10 stays "10".
    return (v <= 9 ? "0" : "") + num(v);
}

// The atlas an image builder reads: a name goes to the interface atlases; a null atlas is refused.
std::shared_ptr<engine::textures::TextureAtlas> resolveAtlas(const QZUtil::AtlasArg& atlas)
{
    if (const auto* name = std::get_if<std::string>(&atlas)) return Assets::getAtlas(*name);
    const auto& given = std::get<std::shared_ptr<engine::textures::TextureAtlas>>(atlas);
    if (!given) throw base::ArgumentError("The atlas must be an atlas name or a texture atlas.");
    return given;
}

// The atlas's name as the missing-region line gives it.
std::string atlasName(const QZUtil::AtlasArg& atlas, const engine::textures::TextureAtlas* resolved)
{
    if (const auto* name = std::get_if<std::string>(&atlas)) return *name;
    // Only a CheckedAtlas carries a name. The cast of a null pointer gives null, so an unresolved
    // atlas ends at the generic text.
    if (const auto* checked = dynamic_cast<const CheckedAtlas*>(resolved)) return checked->name();
    return "an atlas";
}

// The texture of a picture that may be absent: null when it is.
std::shared_ptr<engine::textures::Texture> textureOf(std::string_view textureName, const QZUtil::AtlasArg& atlas)
{
    const auto resolved = resolveAtlas(atlas);
    // resolveAtlas throws for a null atlas pointer, but a null result for an atlas name is treated
    // here as an absent picture.
    return resolved ? resolved->findTexture(textureName) : nullptr;
}

// The texture of a picture that must be there: a stand-in of at least the given size, traced, when
// it is not.
std::shared_ptr<engine::textures::Texture> requiredTexture(std::string_view textureName, const QZUtil::AtlasArg& atlas,
                                                           double minWidth = 0, double minHeight = 0)
{
    const auto resolved = resolveAtlas(atlas);
    if (resolved) {
        if (auto texture = resolved->findTexture(textureName)) return texture;
    }
    std::string owner;
    if (const auto* checked = dynamic_cast<const CheckedAtlas*>(resolved.get())) owner = checked->owner();
    return RegionStandIn::missing(atlasName(atlas, resolved.get()), textureName, owner, minWidth, minHeight);
}

std::shared_ptr<engine::display::Image> imageOf(std::shared_ptr<engine::textures::Texture> texture, bool touchable)
{
    auto image = base::make<engine::display::Image>(std::move(texture));
    image->setTouchable(touchable);
    return image;
}

// The measuring field: one line, or wrapped to a width, in the text font.
void prepareField(platform::TextField& field, std::int32_t size, bool bold)
{
    // Size 0 selects the interface's normal font size. Both measuring methods call this before
    // setText, so the format is in place when the text arrives.
    const double px = size == 0 ? InterfaceLink::current().normalFontSize() : size;
    field.setDefaultTextFormat(platform::TextFormat(std::string("Verdana"), px, std::nullopt, bold));
}

} // namespace

// Chooses the number of pad copies from the value's range. With pad "0", 7 gives "0007" and 42
// gives "0042"; negative numbers and those from 1000 up get no padding. The pad is repeated whole,
// so a pad of several characters makes the result longer than four.
std::string QZUtil::lpad4(std::int32_t n, std::string_view pad)
{
    const std::string text = std::to_string(n);
    int copies = 0;
    if (n >= 0 && n <= 9)
        copies = 3;
    else if (n >= 10 && n <= 99)
        copies = 2;
    else if (n >= 100 && n <= 999)
        copies = 1;
    std::string out;
    for (int i = 0; i < copies; ++i) out += pad;
    return out + text;
}

std::string QZUtil::lpad8(std::int32_t n, std::optional<std::string_view> pad)
{
    std::string text = std::to_string(n);
    // An empty pad must leave here, since inserting it would never lengthen the text and the loop
    // below would not end. With pad "0", 123 becomes "00000123"; a longer pad is inserted whole
    // and can carry the text past eight.
    if (!pad || pad->empty()) return text;
    while (base::utf16::length(text) < 8) text.insert(0, *pad);
    return text;
}

double QZUtil::Reverse72()
{
    double& reverse72 = kept().reverse72;
    if (reverse72 == -1) reverse72 = 1.0 / 72;
    return reverse72;
}

// Divides n by RatioDPI: with a ratio of 2, 10 becomes 5. Once kept, the factor does not follow
// later changes of RatioDPI.
double QZUtil::numberDPITrans(double n)
{
    // Kept once RatioDPI is known; before that the factor is not a number and is not kept.
    double& reverseRatioDPI = kept().reverseRatioDPI;
    if (reverseRatioDPI == -1) {
        const double f = 1 / Constants::RatioDPI;
        if (base::isNaN(f)) return n * f;
        reverseRatioDPI = f;
    }
    return n * reverseRatioDPI;
}

double QZUtil::numberDPITransPC(double n)
{
    // Scales by DeviceDPI / 72: at a DeviceDPI of 144, 36 becomes 72.
    return Constants::DeviceDPI * n * Reverse72();
}

double QZUtil::numberDesignDPITransPC(double n)
{
    // The same scaling with DEFAULT_DPI, so the result does not depend on the device.
    return n * Constants::DEFAULT_DPI * Reverse72();
}

double QZUtil::uiscaleNum(double n)
{
    return Constants::uiScale() * n;
}

std::int32_t QZUtil::getFontDPI(std::int32_t size)
{
    return InterfaceLink::current().getFontSizeFromPC(size);
}

std::shared_ptr<engine::display::Image> QZUtil::getImage(std::string_view textureName, const AtlasArg& atlas,
                                                         bool touchable)
{
    return imageOf(requiredTexture(textureName, atlas), touchable);
}

// Callers must check for null before adding the result to a parent.
std::shared_ptr<engine::display::Image> QZUtil::findImage(std::string_view textureName, const AtlasArg& atlas,
                                                          bool touchable)
{
    auto texture = textureOf(textureName, atlas);
    return texture ? imageOf(std::move(texture), touchable) : nullptr;
}

std::shared_ptr<kit::display::Scale9Image> QZUtil::getScale9Image(std::string_view textureName, const AtlasArg& atlas,
                                                                  const base::Rectangle& grid)
{
    // A stand-in takes the grid with a pixel to spare on each side.
    auto texture = requiredTexture(textureName, atlas, grid.x + grid.width + 1, grid.y + grid.height + 1);
    auto textures = base::make<kit::textures::Scale9Textures>(std::move(texture), grid);
    return base::make<kit::display::Scale9Image>(std::move(textures), 1);
}

std::shared_ptr<kit::display::Scale3Image> QZUtil::getScale3Image(std::string_view textureName, const AtlasArg& atlas,
                                                                  double firstRegionSize, double secondRegionSize,
                                                                  std::string_view direction)
{
    const double first = numberDPITrans(firstRegionSize);
    const double second = numberDPITrans(secondRegionSize);
    // Only the split axis needs a minimum size: converted sizes 10 and 20 ask for 31 along it and
    // 0 across it. Any direction other than "horizontal" is sized as vertical here.
    const bool across = direction == "horizontal";
    auto texture =
        requiredTexture(textureName, atlas, across ? first + second + 1 : 0, across ? 0 : first + second + 1);
    auto textures = base::make<kit::textures::Scale3Textures>(std::move(texture), first, second, direction);
    return base::make<kit::display::Scale3Image>(std::move(textures), 1);
}

std::shared_ptr<engine::display::Image> QZUtil::getTextImage(std::string_view key, std::string_view group)
{
    // The group comes before the key in the region name, the reverse of the parameter order: key
    // "a" in group "b" reads "qz_ui_text_b_a".
    return getImage("qz_ui_text_" + std::string(group) + "_" + std::string(key), std::string("TEXT"));
}

double QZUtil::getTextWidth(std::string_view text, std::int32_t size, bool bold)
{
    platform::TextField field;
    field.setMultiline(false);
    field.setWordWrap(false);
    prepareField(field, size, bold);
    field.setText(std::string(text));
    // The result is 10 more than the measured width, so callers should not add that margin again.
    return field.textWidth() + 10;
}

double QZUtil::getTextHeight(double width, std::string_view text, std::int32_t size, bool bold)
{
    platform::TextField field;
    field.setMultiline(true);
    field.setWordWrap(true);
    prepareField(field, size, bold);
    // The height depends on where lines wrap, so the width has to be set before textHeight is
    // read.
    field.setWidth(width);
    field.setText(std::string(text));
    return field.textHeight() + 4;
}

bool QZUtil::isTouchEnd(const engine::display::DisplayObject* target, const engine::events::TouchEvent& event)
{
    const auto touch = event.getTouch(target);
    // No touch on the target counts as not ended, as does a touch in any other phase.
    return touch && touch->phase() == engine::events::TouchPhase::ENDED;
}

// Walks down obj one key at a time. A null path returns obj itself, and a path that is neither
// text nor an array yields no keys and so does the same. Array elements are taken whole, which
// lets a key contain a dot; in a text path a dot always separates.
base::Value QZUtil::getFromObject(const base::Value& obj, const base::Value& path)
{
    if (obj.isNullish()) return nullptr;
    if (path.isNullish()) return obj;
    std::vector<std::string> keys;
    if (path.isString()) {
        const std::string& p = path.asString();
        std::size_t i = 0;
        while (true) {
            const std::size_t dot = p.find('.', i);
            // For "ab.c" the first pass takes "ab" and moves i to 3, and the second finds no dot
            // and takes the rest, "c". Two dots in a row produce an empty key between them.
            keys.push_back(p.substr(i, dot == std::string::npos ? std::string::npos : dot - i));
            if (dot == std::string::npos) break;
            i = dot + 1;
        }
    } else if (path.isArray()) {
        path.forEachElement([&](const base::Value& k) { keys.push_back(k.toString()); });
    }
    base::Value current = obj;
    for (const auto& key : keys) {
        // A missing key ends the walk silently, while a key that is present but null is traced
        // below. The caller gets null both ways.
        if (current.isNull() || !current.has(key)) return nullptr;
        current = current.get(key);
        if (current.isNullish()) {
            Debug::qzTrace("Warning：getFromObject：找不到" + key);
            return nullptr;
        }
    }
    return current;
}

void QZUtil::log(std::string_view text)
{
    FileText::writeAtomically(Constants::storageDir().resolvePath("quillframe/qzlog.txt"), text);
}

std::string QZUtil::getPopularFormatTimeString(std::int32_t seconds)
{
    // Zero and negative ages count as one second, so the text never shows "0秒前" or a minus sign.
    const double n = seconds <= 0 ? 1 : seconds;
    if (n < 60) return num(n) + "秒前";
    if (n < 3600) return num(std::floor(n / 60)) + "分钟前";
    // Every unit is rounded down: 3599 seconds gives "59分钟前", 7200 gives "2小时前", and 86400 makes h
    // 24, which falls through to "1天前".
    const double h = std::floor(n / 3600);
    if (h <= 23) return num(h) + "小时前";
    return num(std::floor(h / 24)) + "天前";
}

std::string QZUtil::getFormatTimeCn(std::int32_t seconds)
{
    const double s = seconds;
    const double d = std::floor(s / 86400);
    // Each remainder drops the larger units before dividing: 90061 gives "1天1小时1分钟1秒". Units that
    // are zero are still written.
    const double h = std::floor(std::fmod(s, 86400) / 3600);
    const double m = std::floor(std::fmod(s, 3600) / 60);
    return num(d) + "天" + num(h) + "小时" + num(m) + "分钟" + num(std::fmod(s, 60)) + "秒";
}

std::string QZUtil::getFormatTimeCn2(std::int32_t seconds)
{
    const double s = seconds;
    // Whole hours are dropped, not carried into the minutes: 3725 gives "2分钟5秒".
    const double m = std::floor(std::fmod(s, 3600) / 60);
    return num(m) + "分钟" + num(std::fmod(s, 60)) + "秒";
}

std::string QZUtil::getFormatTime(std::int32_t seconds)
{
    const double s = seconds;
    const double h = std::floor(s / 3600);
    // Minutes wrap at 60 but hours do not: 3725 gives "01:02:05" and 360000 gives "100:00:00".
    const double m = std::fmod(std::floor(s / 60), 60);
    return two(h) + ":" + two(m) + ":" + two(std::fmod(s, 60));
}

std::int32_t QZUtil::getStringBytesLength(std::string_view text, std::string_view charset)
{
    // Counts encoded bytes, not characters, so the charset matters: "封" takes three bytes in UTF-8
    // and two in GB2312.
    return static_cast<std::int32_t>(base::TextEncoding::encode(charset, text).size());
}

std::string QZUtil::getCapitalNum(std::int32_t n)
{
    static constexpr const char* digits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    // The table starts at one, hence n - 1: 3 reads index 2, "三". Zero, negative numbers and
    // anything above 9 give "零".
    if (n >= 1 && n <= 9) return digits[n - 1];
    return "零";
}

} // namespace qz::common
