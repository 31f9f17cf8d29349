/*
 * Builds text formats whose properties may each be unset and lays one over another. Alignment
 * alone is checked: the constructor and the setter share one test, so a format holds either no
 * alignment or one of the six accepted words.
 */
#include "platform/text/TextFormat.h"

#include "base/Error.h"

namespace platform {

TextFormat::TextFormat(std::optional<std::string> font, std::optional<double> size, std::optional<uint32_t> color,
                       std::optional<bool> bold, std::optional<bool> italic, std::optional<bool> underline,
                       std::optional<std::string> url, std::optional<std::string> target,
                       std::optional<std::string> align, std::optional<double> leftMargin,
                       std::optional<double> rightMargin, std::optional<double> indent, std::optional<double> leading)
    : font_(std::move(font)), size_(size), color_(color), bold_(bold), italic_(italic), underline_(underline),
      url_(std::move(url)), target_(std::move(target)), leftMargin_(leftMargin), rightMargin_(rightMargin),
      indent_(indent), leading_(leading)
{
    // Set here, not in the initializer list, so that a bad alignment makes construction throw.
    setAlign(std::move(align));
}

bool TextFormat::isValidAlign(const std::string& align)
{
    for (const char* v : {LEFT, CENTER, RIGHT, JUSTIFY, START, END}) {
        if (align == v)
            return true;
    }
    return false;
}

void TextFormat::setAlign(std::optional<std::string> v)
{
    // Unset passes; throwing before the assignment leaves the old value untouched.
    if (v && !isValidAlign(*v))
        throw base::ArgumentError("Error #2008: Parameter align must be one of the accepted values.", 2008);
    align_ = std::move(v);
}

TextFormat TextFormat::over(const TextFormat& base) const
{
    TextFormat r = base;
    // Copies only set values: bold true over size 12, bold false gives size 12, bold true. A
    // property added to the class needs its own line below, or merging drops it.
    auto put = [](auto& to, const auto& from) {
        if (from)
            to = from;
    };
    put(r.font_, font_);
    put(r.size_, size_);
    put(r.color_, color_);
    put(r.bold_, bold_);
    put(r.italic_, italic_);
    put(r.underline_, underline_);
    put(r.url_, url_);
    put(r.target_, target_);
    put(r.align_, align_);
    put(r.leftMargin_, leftMargin_);
    put(r.rightMargin_, rightMargin_);
    put(r.indent_, indent_);
    put(r.leading_, leading_);
    put(r.letterSpacing_, letterSpacing_);
    put(r.kerning_, kerning_);
    return r;
}

} // namespace platform
