/*
 * Turns an advert record into the two text lines of a standard pop-up, either through the
 * constructor or later through construct.
 */
#include "qz/ui/displays/title/ADPopWindow.h"

namespace qz::ui::displays::title {

namespace {

std::string textOf(const base::Value& record, const char* key)
{
    if (!record.isObject()) return {};
    const base::Value field = record.get(key);
    return field.isString() ? field.asString() : std::string();
}

} // namespace

ADPopWindow::ADPopWindow(const base::Value& adinfo) : ADPopWindow(textOf(adinfo, "image"), textOf(adinfo, "url")) {}

void ADPopWindow::construct(const base::Value& args)
{
    const base::Value adinfo = args.at(0);
    image_ = textOf(adinfo, "image");
    url_ = textOf(adinfo, "url");
    setArguments({"image " + image_, "url " + url_});
}

// The base is initialised before the members, so both strings are copied into its lines before the
// moves empty the parameters.
ADPopWindow::ADPopWindow(std::string image, std::string url)
    : LeastPopWindow("ADPopWindow", "", {"image " + image, "url " + url}), image_(std::move(image)),
      url_(std::move(url))
{
}

} // namespace qz::ui::displays::title
