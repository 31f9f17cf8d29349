#include "qz/common/image/RIPicture.h"

#include <string_view>

namespace qz::common::image {

namespace {

// What makes a kind of picture.
struct Kind {
    // The table of the record; null: the item kind of the id.
    const char* table;
    // The path of the atlas files, where "{table}" is the table, "{id}" the id, "{id%3}" and
    // "{id%10}" its remainders, and "{body}" the second "_"-separated part of the sub-texture name.
    const char* file;
    // The path of the sub-texture name inside the record.
    const char* texture;
    // The size reported whether shown or not; 0: that of the picture.
    double size;
    // Whether the record is the id's entry in the table's section "items".
    bool itemsSection;
};

// In the order of PictureKind.
constexpr Kind kKinds[] = {
    {"Face", "Face/body/Face_{body}", "body.texture", 0, false},
    {"Face", "Face/body/Face_{id}", "bodyName.texture", 0, false},
    {"Face", "Face/icon/icon_{id%10}", "icon.texture", 0, false},
    {nullptr, "{table}/{table}_{id}", "icon.texture", 0, false},
    {nullptr, "{table}/{table}_{id}", "iconName.texture", 0, false},
    {nullptr, "{table}/smallIcon_{id%3}", "smallIcon.texture", 0, false},
    {"Skill", "Skill/Skill_{id}", "icon.texture", 0, false},
    {"Skill", "Skill/Skill_{id}", "iconName.texture", 0, false},
    {"Skill", "Skill/smallIcon_{id%3}", "smallIcon.texture", 0, false},
    {"Spirit", "Spirit/Spirit_{id}", "icon.texture", 183, true},
    {"Stone", "Stone/Stone_{id}", "icon.texture", 100, true},
};

const Kind& kindOf(PictureKind kind)
{
    return kKinds[static_cast<int>(kind)];
}

// The second "_"-separated part of `name`, or none without a "_".
std::optional<std::string> secondPart(const std::string& name)
{
    const auto first = name.find('_');
    if (first == std::string::npos) return std::nullopt;
    const auto second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

} // namespace

ResPicture::ResPicture(Key key, PictureKind kind, std::int32_t id, std::int32_t poolId)
    : ResTextureImageBase(key, id, poolId), kind_(kind)
{
}

double ResPicture::width() const
{
    const double size = kindOf(kind_).size;
    return size > 0 ? size : ResTextureImageBase::width();
}

double ResPicture::height() const
{
    const double size = kindOf(kind_).size;
    return size > 0 ? size : ResTextureImageBase::height();
}

std::optional<std::string> ResPicture::createDatType()
{
    const char* table = kindOf(kind_).table;
    return table ? std::optional<std::string>(table) : createItemType();
}

std::optional<std::string> ResPicture::textureStrPath() const
{
    return kindOf(kind_).texture;
}

base::Value ResPicture::readRecord()
{
    const Kind& kind = kindOf(kind_);
    return kind.itemsSection ? itemsEntry(kind.table) : ResTextureImageBase::readRecord();
}

std::optional<std::string> ResPicture::filePath()
{
    const std::string_view pattern = kindOf(kind_).file;
    std::string path;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const auto open = pattern.find('{', at);
        path.append(pattern.substr(at, open - at));
        if (open == std::string_view::npos) break;
        const auto close = pattern.find('}', open);
        const std::string_view field = pattern.substr(open + 1, close - open - 1);
        at = close + 1;
        if (field == "id") {
            path += std::to_string(id());
        } else if (field == "id%3") {
            path += std::to_string(id() % 3);
        } else if (field == "id%10") {
            path += std::to_string(id() % 10);
        } else if (field == "table") {
            const auto& table = datType();
            if (!table) return std::nullopt;
            path += *table;
        } else { // "body"
            const auto& name = textureStr();
            const auto part = name ? secondPart(*name) : std::nullopt;
            if (!part) return std::nullopt;
            path += *part;
        }
    }
    return path;
}

} // namespace qz::common::image
