#pragma once
// One interface atlas of the atlas loader (QZUIAtlasManager): its name, the controls that declared
// it, and once it is read, the atlas and the image bytes its texture was made from.
//
// Ownership: holds the atlas (and through it the texture) and the bytes until `dispose`. The
// controls are held weakly, by their lifetime tokens: an entry never keeps a control alive, and a
// control that is gone counts as no user.
#include "base/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace base {
class ByteArray;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZKitControl;
}

namespace qz::ui::uiatlas {

class QZAtlasItem {
public:
    // A control held by its lifetime token: a checked weak reference that a new object at the same
    // address is never mistaken for, and that works for a control not yet held by a shared_ptr.
    class ControlRef {
    public:
        explicit ControlRef(const components::QZKitControl& control);

        bool is(const components::QZKitControl& control) const;
        // False once the control is destroyed.
        bool alive() const { return token_->object != nullptr; }
        // The control, held for the length of a call; null once it is gone or being destroyed.
        std::shared_ptr<components::QZKitControl> lock() const;
        const base::LifetimeToken* token() const { return token_.get(); }

    private:
        std::shared_ptr<base::LifetimeToken> token_;
        components::QZKitControl* control_; // valid while the token's object is set
    };

    explicit QZAtlasItem(std::string name) : name(std::move(name)) {}

    std::string name;
    // Null until loaded and after dispose.
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    // The controls that declared this atlas, in order of declaration, each once.
    std::vector<ControlRef> controls;
    // The image file's bytes, from loading until dispose.
    std::shared_ptr<base::ByteArray> ba;

    bool hasLoaded() const { return atlas != nullptr; }
    bool hasControl(const components::QZKitControl& control) const;
    // Disposes the atlas, which disposes its texture, and drops it and the bytes. Repeatable.
    void dispose();
};

} // namespace qz::ui::uiatlas
