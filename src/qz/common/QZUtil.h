#pragma once
// Static helpers that screens call everywhere: scaling of design lengths and desktop point sizes
// to device pixels, images taken from texture atlases (plain, nine-slice and three-slice), the
// size a text will take, safe reading of nested record fields, the touch-ended test, the Chinese
// texts of countdowns and of how long ago something happened, padding and byte-length helpers,
// and a development log file.
//
// Two factors are kept, each computed on first use, in a service (qz/common/Services.h).
#include "base/Point.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace base {
struct Rectangle;
}
namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class TouchEvent;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale3Image;
class Scale9Image;
} // namespace kit::display

namespace qz::common {

class QZUtil {
public:
    QZUtil() = delete;

    // `n` in decimal after three, two or one copies of `pad` for 0-9, 10-99 and 100-999; as it is
    // otherwise (negative, or 1000 and above).
    static std::string lpad4(std::int32_t n, std::string_view pad = "0");
    // `n` in decimal with `pad` put in front while the text is shorter than 8 characters; no pad
    // (none or empty) leaves it as it is.
    static std::string lpad8(std::int32_t n, std::optional<std::string_view> pad = "0");

    // 1 / 72.
    static double Reverse72();
    // A length of the 326-dpi design device in device pixels: n x DeviceDPI / 326.
    static double numberDPITrans(double n);
    // A desktop point size (72 per inch) in device pixels.
    static double numberDPITransPC(double n);
    // A desktop point size in pixels of the design device.
    static double numberDesignDPITransPC(double n);
    // A design length in stage pixels: uiScale x n.
    static double uiscaleNum(double n);
    // The interface shell's pixel size of a desktop point size.
    static std::int32_t getFontDPI(std::int32_t size);

    // Where an image builder takes its texture from: the name of an interface atlas
    // (Assets::getAtlas) or an atlas. A null atlas is neither, and the builders refuse it with
    // ArgumentError.
    using AtlasArg = std::variant<std::string, std::shared_ptr<engine::textures::TextureAtlas>>;

    // The builders of pictures a screen needs never answer null: a region the atlas lacks (or a name
    // of no atlas) gives a stand-in and the trace line of RegionStandIn ("NAME: no region "REGION"
    // in ATLAS"), and the screen builds on.
    //
    // A new image of the atlas's texture with its touchable flag set.
    static std::shared_ptr<engine::display::Image> getImage(std::string_view textureName, const AtlasArg& atlas,
                                                            bool touchable = false);
    // The same for a picture that may be absent: null, and no trace, when it is.
    static std::shared_ptr<engine::display::Image> findImage(std::string_view textureName, const AtlasArg& atlas,
                                                             bool touchable = false);
    // A nine-slice image of the texture cut by `grid`, texture scale 1 (a stand-in takes the grid).
    static std::shared_ptr<kit::display::Scale9Image> getScale9Image(std::string_view textureName,
                                                                     const AtlasArg& atlas,
                                                                     const base::Rectangle& grid);
    // A three-slice image of the texture, texture scale 1; both region sizes are design lengths,
    // converted with numberDPITrans (a stand-in takes both regions).
    static std::shared_ptr<kit::display::Scale3Image> getScale3Image(std::string_view textureName,
                                                                     const AtlasArg& atlas, double firstRegionSize,
                                                                     double secondRegionSize,
                                                                     std::string_view direction = "horizontal");
    // A new image of "qz_ui_text_" + group + "_" + key from the interface atlas "TEXT".
    static std::shared_ptr<engine::display::Image> getTextImage(std::string_view key, std::string_view group);

    // The width of `text` on one line in the text font at `size` pixels (0: the interface
    // shell's normal size), plus 10.
    static double getTextWidth(std::string_view text = {}, std::int32_t size = 0, bool bold = false);
    // The height of `text` wrapped to `width`, plus 4.
    static double getTextHeight(double width, std::string_view text, std::int32_t size = 0, bool bold = false);

    // True when the event carries a touch of `target` and that touch has ended.
    static bool isTouchEnd(const engine::display::DisplayObject* target, const engine::events::TouchEvent& event);

    // The value at `path` inside `obj`: `path` is a text of keys joined by "." or an array of
    // keys. No object gives null, no path gives `obj`. A missing step gives null silently; a
    // present step holding null or undefined gives null and traces
    // "Warning：getFromObject：找不到" followed by the key. Never throws.
    static base::Value getFromObject(const base::Value& obj, const base::Value& path);

    static base::Point ccp(double x, double y) { return {x, y}; }

    // Writes `text` as UTF-8 to "quillframe/qzlog.txt" in application storage, replacing what it
    // held. A development aid; errors reach the caller.
    static void log(std::string_view text);

    // How long ago: "N秒前", "N分钟前", "N小时前" (up to 23) or "N天前"; 0 or less counts as 1 second.
    static std::string getPopularFormatTimeString(std::int32_t seconds);
    // "d天h小时m分钟s秒", every part present, no padding.
    static std::string getFormatTimeCn(std::int32_t seconds);
    // "m分钟s秒" after whole days and hours are taken away.
    static std::string getFormatTimeCn2(std::int32_t seconds);
    // "hh:mm:ss", each part at least two digits; the hours have no limit.
    static std::string getFormatTime(std::int32_t seconds);

    // The number of bytes of `text` in the character set (for example "utf-8" or "gb2312").
    static std::int32_t getStringBytesLength(std::string_view text, std::string_view charset);
    // "一" to "九" for 1 to 9; "零" for anything else.
    static std::string getCapitalNum(std::int32_t n);
};

} // namespace qz::common
