/*
 * Answers whether an atlas or picture is kept, and hands out its bytes or description. Each public
 * method picks one dictionary, or one bytes-and-description pair, and passes it to a shared
 * helper, so the RI and UI sides follow the same rules. The lookups change none of the
 * dictionaries, and nothing here reads the level `key`: callers have to test it themselves.
 */
#include "qz/ui/common/UICacheManager.h"

#include "base/ByteArray.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"

namespace qz::ui::common {

using qz::common::Debug;

namespace {

using Bytes = UICacheManager::Dictionary<std::shared_ptr<base::ByteArray>>;
using Texts = UICacheManager::Dictionary<std::string>;

// Both halves must be present: bytes kept without a description, or with an empty one, count as
// not cached.
bool hasCached(const Bytes& bytes, const Texts& texts, std::string_view name)
{
    const auto data = bytes.find(name);
    const auto text = texts.find(name);
    return data != bytes.end() && data->second && text != texts.end() && !text->second.empty();
}

// A name kept with a null pointer is treated like a missing name. The caller gets a new array, so
// changing it leaves the cached one as it was.
std::shared_ptr<base::ByteArray> copyOf(const Bytes& bytes, std::string_view name, std::string_view kind)
{
    const auto data = bytes.find(name);
    if (data == bytes.end() || !data->second) {
        Debug::qzTrace("---------------------》缓存" + std::string(kind) + "为空" + std::string(name));
        return nullptr;
    }
    Debug::qzTrace("缓存" + std::string(kind) + "---------------------》" + std::string(name));
    return base::make<base::ByteArray>(data->second->data(), data->second->length());
}

// Only a missing name gives none. A description kept as an empty string is returned as a value,
// although hasCached reports that same name as not cached.
std::optional<std::string> textOf(const Texts& texts, std::string_view name, std::string_view kind)
{
    const auto text = texts.find(name);
    if (text == texts.end()) {
        Debug::qzTrace("---------------------》缓存XML " + std::string(kind) + "为空" + std::string(name));
        return std::nullopt;
    }
    Debug::qzTrace("缓存XML " + std::string(kind) + "---------------------》" + std::string(name) + "  " +
                   text->second);
    return text->second;
}

} // namespace

UICacheManager& UICacheManager::getInstance()
{
    return qz::common::Services::get<UICacheManager>();
}

UICacheManager::UICacheManager()
{
    qz::common::Services::admit<UICacheManager>("please use UICacheManager.getInstance() instead!");
}

UICacheManager::~UICacheManager() = default;

bool UICacheManager::riHasCached(std::string_view name) const
{
    return hasCached(riCache, riXMLCache, name);
}

bool UICacheManager::uiHasCached(std::string_view name) const
{
    return hasCached(uiCache, uiXMLCache, name);
}

std::shared_ptr<base::ByteArray> UICacheManager::getRiCacheData(std::string_view name) const
{
    return copyOf(riCache, name, "RI");
}

std::shared_ptr<base::ByteArray> UICacheManager::getUICacheData(std::string_view name) const
{
    return copyOf(uiCache, name, "UI");
}

std::optional<std::string> UICacheManager::getRiXMLCacheData(std::string_view name) const
{
    return textOf(riXMLCache, name, "RI");
}

std::optional<std::string> UICacheManager::getUIXMLCacheData(std::string_view name) const
{
    return textOf(uiXMLCache, name, "UI");
}

} // namespace qz::ui::common
