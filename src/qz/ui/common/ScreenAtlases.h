#pragma once
// The static atlases of the screens, by screen class name: a screen sets its own when it has loaded
// it ("EquipPage" holds "ui_disciple"), and the rows of its lists read it from here, so that a row
// needs no pointer to its page. Each entry is null until its screen sets it.
//
//   ScreenAtlases::inst().set("EquipPage", getAtlas("ui_disciple"));
//   auto bg = QZUtil::getImage("qz_ui_disciple_bg", ScreenAtlases::of("EquipPage"));
//
// A service (qz/common/Services.h). Holds the atlases; does not dispose them.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::common {

class ScreenAtlases {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static ScreenAtlases& inst();
    // The atlas of the screen class, null when it has set none.
    static AtlasPtr of(std::string_view screenClass);

    AtlasPtr get(std::string_view screenClass) const;
    // Null forgets the screen's atlas.
    void set(std::string_view screenClass, AtlasPtr atlas);
    // Forgets the screen's atlas while it is still `atlas` (a later screen of the class may have
    // set its own).
    void forget(std::string_view screenClass, const AtlasPtr& atlas);

private:
    std::map<std::string, AtlasPtr, std::less<>> atlases_;
};

} // namespace qz::ui::common
