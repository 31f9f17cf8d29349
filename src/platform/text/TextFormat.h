#pragma once
// The look of a classic text field's characters: the runtime's text format. Every property may be
// unset (nullopt): a format applied to text changes only the properties it sets, and a field's
// default format takes the field's own defaults for the ones it leaves unset.
//
// Sizes, margins, indent, leading and letter spacing are in pixels. Alignment is one of "left",
// "center", "right", "justify", "start" or "end"; anything else is an ArgumentError.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class TextFormat {
public:
    TextFormat(std::optional<std::string> font = {}, std::optional<double> size = {},
               std::optional<uint32_t> color = {}, std::optional<bool> bold = {}, std::optional<bool> italic = {},
               std::optional<bool> underline = {}, std::optional<std::string> url = {},
               std::optional<std::string> target = {}, std::optional<std::string> align = {},
               std::optional<double> leftMargin = {}, std::optional<double> rightMargin = {},
               std::optional<double> indent = {}, std::optional<double> leading = {});

    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* JUSTIFY = "justify";
    static constexpr const char* START = "start";
    static constexpr const char* END = "end";
    static bool isValidAlign(const std::string& align);

    const std::optional<std::string>& font() const { return font_; }
    void setFont(std::optional<std::string> v) { font_ = std::move(v); }
    const std::optional<double>& size() const { return size_; }
    void setSize(std::optional<double> v) { size_ = v; }
    const std::optional<uint32_t>& color() const { return color_; }
    void setColor(std::optional<uint32_t> v) { color_ = v; }
    const std::optional<bool>& bold() const { return bold_; }
    void setBold(std::optional<bool> v) { bold_ = v; }
    const std::optional<bool>& italic() const { return italic_; }
    void setItalic(std::optional<bool> v) { italic_ = v; }
    const std::optional<bool>& underline() const { return underline_; }
    void setUnderline(std::optional<bool> v) { underline_ = v; }
    // Kept for the caller; links are not followed.
    const std::optional<std::string>& url() const { return url_; }
    void setUrl(std::optional<std::string> v) { url_ = std::move(v); }
    const std::optional<std::string>& target() const { return target_; }
    void setTarget(std::optional<std::string> v) { target_ = std::move(v); }
    const std::optional<std::string>& align() const { return align_; }
    // ArgumentError for a value that is not an alignment; the format keeps its old one.
    void setAlign(std::optional<std::string> v);
    const std::optional<double>& leftMargin() const { return leftMargin_; }
    void setLeftMargin(std::optional<double> v) { leftMargin_ = v; }
    const std::optional<double>& rightMargin() const { return rightMargin_; }
    void setRightMargin(std::optional<double> v) { rightMargin_ = v; }
    // Extra room before the first line of each paragraph.
    const std::optional<double>& indent() const { return indent_; }
    void setIndent(std::optional<double> v) { indent_ = v; }
    // Extra room between lines.
    const std::optional<double>& leading() const { return leading_; }
    void setLeading(std::optional<double> v) { leading_ = v; }
    const std::optional<double>& letterSpacing() const { return letterSpacing_; }
    void setLetterSpacing(std::optional<double> v) { letterSpacing_ = v; }
    // Whether the font's kerning pairs apply.
    const std::optional<bool>& kerning() const { return kerning_; }
    void setKerning(std::optional<bool> v) { kerning_ = v; }

    // This format's set properties written over `base`'s.
    TextFormat over(const TextFormat& base) const;

    bool operator==(const TextFormat&) const = default;

private:
    std::optional<std::string> font_;
    std::optional<double> size_;
    std::optional<uint32_t> color_;
    std::optional<bool> bold_;
    std::optional<bool> italic_;
    std::optional<bool> underline_;
    std::optional<std::string> url_;
    std::optional<std::string> target_;
    std::optional<std::string> align_;
    std::optional<double> leftMargin_;
    std::optional<double> rightMargin_;
    std::optional<double> indent_;
    std::optional<double> leading_;
    std::optional<double> letterSpacing_;
    std::optional<bool> kerning_;
};

} // namespace platform
