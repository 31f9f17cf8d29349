#pragma once
// A cache of the bytes and descriptions of loaded interface atlases and per-id pictures, governed
// by the level `key`: the atlas loader would store and consult it above level 1, the picture
// loader above level 0. At the default level 0 it is never written nor consulted, and nothing in
// the game raises the level.
//
// A service (qz/common/Services.h): UICacheManager::getInstance().
#include "base/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace qz::ui::common {

class UICacheManager : public base::Object {
public:
    template <class T>
    using Dictionary = std::map<std::string, T, std::less<>>;

    static UICacheManager& getInstance();
    UICacheManager();
    ~UICacheManager() override;

    // Picture bytes and descriptions by the picture's file path; atlas bytes and descriptions by
    // the atlas name.
    Dictionary<std::shared_ptr<base::ByteArray>> riCache;
    Dictionary<std::string> riXMLCache;
    Dictionary<std::shared_ptr<base::ByteArray>> uiCache;
    Dictionary<std::string> uiXMLCache;
    // The level.
    std::int32_t key = 0;

    // Whether bytes and a description that is not empty are kept under `name`.
    bool riHasCached(std::string_view name) const;
    bool uiHasCached(std::string_view name) const;
    // A copy of the bytes kept under `name`, or null; traced either way.
    std::shared_ptr<base::ByteArray> getRiCacheData(std::string_view name) const;
    std::shared_ptr<base::ByteArray> getUICacheData(std::string_view name) const;
    // The description kept under `name`, or none; traced either way.
    std::optional<std::string> getRiXMLCacheData(std::string_view name) const;
    std::optional<std::string> getUIXMLCacheData(std::string_view name) const;
};

} // namespace qz::ui::common
