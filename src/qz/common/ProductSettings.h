#pragma once
// The product's own texts that the settings file may change (ClientSettings' key "productName"):
// the game's name, which the recharge confirmation shows. A service (qz/common/Services.h): a
// reset puts the default back.
#include <string>

namespace qz::common {

class ProductSettings {
public:
    ProductSettings() = delete;

    static constexpr const char* DEFAULT_NAME = "quillframe";

    // The game's name as the player sees it.
    static const std::string& productName();
    static void setProductName(std::string name);
};

} // namespace qz::common
