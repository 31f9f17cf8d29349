/*
 * Turns a failed region lookup into a trace line and a drawn texture. Each Scope pushes its asker
 * onto one stack kept in the services registry. When a CheckedAtlas lacks a region, its
 * missingTexture calls RegionStandIn::missing, which takes the innermost asker's name, or the
 * atlas's owner when that is empty, traces the line and has texture() draw the box. Since the
 * scopes share the stack, they must end in the reverse order of their opening.
 */
#include "qz/common/RegionStandIn.h"

#include "base/Rectangle.h"
#include "engine/text/MiniBitmapFont.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qz::common {

namespace {

struct Asker {
    const void* who;
    RegionAsker::NameOf nameOf;
};

// The open asker scopes, outermost first.
struct AskerStack {
    std::vector<Asker> scopes;
};

AskerStack& askers()
{
    return Services::get<AskerStack>();
}

// Pixels of a side: at least 1, at most what a bitmap takes.
int side(double points)
{
    // Written as a negation so that NaN also gives 1. The cap below is applied before the cast, so
    // a huge size cannot overflow int; 40.2 gives 41.
    if (!(points >= 1)) return 1;
    return int(std::min(std::ceil(points), double(platform::BitmapData::kMaxSide)));
}

} // namespace

RegionAsker::Scope::Scope(const void* who, NameOf nameOf)
{
    askers().scopes.push_back(Asker{who, nameOf});
}

RegionAsker::Scope::~Scope()
{
    auto& scopes = askers().scopes;
    // Removes the last entry without checking that it is this scope's own. The stack can be empty
    // here if the services were reset while the scope was open.
    if (!scopes.empty()) scopes.pop_back();
}

std::string RegionAsker::current()
{
    const auto& scopes = askers().scopes;
    if (scopes.empty()) return {};
    const Asker& innermost = scopes.back();
    // The asker is held as a bare pointer and read only now, so it must outlive its scope. An
    // empty name here does not fall through to an outer scope.
    return innermost.nameOf ? innermost.nameOf(innermost.who) : std::string();
}

std::string RegionStandIn::line(std::string_view asker, std::string_view region, std::string_view atlas)
{
    std::string text(asker.empty() ? "?" : asker);
    text += ": no region \"";
    text += region;
    text += "\" in ";
    text += atlas;
    return text;
}

std::shared_ptr<engine::textures::Texture> RegionStandIn::missing(std::string_view atlas, std::string_view region,
                                                                  std::string_view owner, double minWidth,
                                                                  double minHeight)
{
    std::string asker = RegionAsker::current();
    if (asker.empty()) asker = owner;
    Debug::qzTrace(line(asker, region, atlas));
    return texture(region, minWidth, minHeight);
}

std::shared_ptr<engine::textures::Texture> RegionStandIn::texture(std::string_view label, double minWidth,
                                                                  double minHeight)
{
    // The name's width in the built-in font: measured by writing it on a one-pixel bitmap.
    platform::BitmapData probe(1, 1, true, 0);
    const int labelWidth = engine::text::MiniBitmapFont::stamp(probe, 0, 0, label, 0);
    // A name 40 pixels wide with no minimum gives 40 + 8 = 48; at the label height of 16 the text
    // then starts at x = 4, y = 4.
    const int width = side(std::max(minWidth, double(labelWidth + 4 * kEdge)));
    const int height = side(std::max(minHeight, double(kLabelHeight)));

    auto bitmap = std::make_shared<platform::BitmapData>(width, height, true, kBoxColor);
    bitmap->fillRect(base::Rectangle(0, 0, width, kEdge), kEdgeColor);
    bitmap->fillRect(base::Rectangle(0, height - kEdge, width, kEdge), kEdgeColor);
    bitmap->fillRect(base::Rectangle(0, 0, kEdge, height), kEdgeColor);
    bitmap->fillRect(base::Rectangle(width - kEdge, 0, kEdge, height), kEdgeColor);
    // The line of text is 8 pixels high; centred when it fits, else from the edge.
    const int x = std::max(2 * kEdge, (width - labelWidth) / 2);
    const int y = std::max(kEdge, (height - 8) / 2);
    engine::text::MiniBitmapFont::stamp(*bitmap, x, y, label, kLabelColor);
    return engine::textures::Texture::fromBitmapData(bitmap, false, false, 1);
}

CheckedAtlas::CheckedAtlas(std::string name, std::shared_ptr<engine::textures::Texture> texture,
                           std::optional<std::string_view> atlasXml)
    : TextureAtlas(std::move(texture), atlasXml), name_(std::move(name))
{
}

CheckedAtlas::~CheckedAtlas() = default;

std::shared_ptr<engine::textures::Texture> CheckedAtlas::missingTexture(std::string_view region) const
{
    return RegionStandIn::missing(name_, region, owner_);
}

} // namespace qz::common
