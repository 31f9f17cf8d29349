#pragma once
// The two-state filter toggle that list pages put above their lists: an unselected skin, an
// optional label to its right, and the selected skin laid over both, shown only while selected.
// It has no touch handling and no group logic of its own: the owning page listens for touches on
// each toggle, sets isSelect false on the others and true on the touched one, and, when it has set
// selectedHandler, receives the toggle's name through it each time the toggle is set selected
// (also when it already was).
//
//   auto all = base::make<BtnSelect>("全部", atlas, false);   // "btn_all" / "btn_all2"
//   all->selectedHandler = BtnSelect::Handler(this, &Page::filter);
//   all->setIsSelect(true);                                   // calls filter("全部")
//
// The skins come from the owner's atlas by the name (skinsOf); a texture the atlas lacks gives the
// interface's labelled stand-in, traced. Both skins and the label are made once; a change of state
// only shows or hides the selected skin.
//
// Ownership: holds its skins and label as children, disposed by dispose; selectedHandler keeps its
// value.
#include "base/Callback.h"
#include "engine/display/Sprite.h"
#include "engine/events/EventDispatcher.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::chongzhu {

class BtnSelect : public engine::display::Sprite {
public:
    using Handler = base::Callback<void(std::string)>;

    // The unselected and selected texture names.
    struct Skins {
        std::string_view defaultSkin;
        std::string_view selectedSkin;
    };
    // The pair for a name, with or without label: the category names keep their own artwork, the
    // grade and item names take the common pair, and any other name ("全部") its own pair without
    // label and the common pair with one.
    static Skins skinsOf(std::string_view name, bool showLabel);

    BtnSelect(std::string name, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, bool showLabel);
    // Toggle `i` of a list page's filter row: at x (30 + 150 i) and at `y` design units (scaled by
    // uiScale), its selected handler and its touch listener the page's, added to `page`.
    static std::shared_ptr<BtnSelect> inRow(engine::display::DisplayObjectContainer& page, std::size_t i,
                                            std::string name,
                                            const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                            bool showLabel, double y, Handler selected,
                                            const engine::events::EventDispatcher::Listener& touched);

    bool isSelect() const { return _isSelect; }
    // Shows the selected skin exactly when true; true also calls selectedHandler(name) when set.
    void setIsSelect(bool value);

    const std::string& name() const { return _name; }
    const std::shared_ptr<engine::display::Image>& defaultSkin() const { return _defaultSkin; }
    const std::shared_ptr<engine::display::Image>& selectedSkin() const { return _selectedSkin; }
    // Null when built without label.
    const std::shared_ptr<engine::text::TextField>& descTf() const { return _descTf; }

    void dispose() override;

    // Set by the owner; called with the name each time the toggle is set selected.
    Handler selectedHandler;

private:
    std::shared_ptr<engine::display::Image> _defaultSkin;
    std::shared_ptr<engine::display::Image> _selectedSkin;
    std::shared_ptr<engine::text::TextField> _descTf;
    bool _isSelect = false;
    std::string _name;
};

} // namespace qz::ui::displays::chongzhu
