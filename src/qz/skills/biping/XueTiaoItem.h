#pragma once
// One bar of the showdown's bar pair: a picture of the bar atlas ("red", "blue" or "grey"),
// centred vertically on the item's origin and running right of it, or left when reversed. A value
// of 0 to 100 keeps that percentage of the bar next to the origin by clipping, never by scaling,
// so a falling value shortens the bar from its outer end.
//
// A kit control: the setters only mark it invalid; the kit's validation pass draws once a frame.
// The clipping rectangle is in stage pixels from the origin, for a pair scaled by uiScale.
//
// Ownership: the atlas is the resource set's; the item only reads it.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::skills::biping {

class XueTiaoItem : public kit::core::KitControl {
public:
    static constexpr const char* TYPE_RED = "red";
    static constexpr const char* TYPE_BLUE = "blue";
    static constexpr const char* TYPE_GREY = "grey";

    XueTiaoItem(std::string type, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~XueTiaoItem() override;

    std::int32_t value() const { return _value; }
    // A changed value invalidates "data"; it is not clamped.
    void setValue(std::int32_t value);
    bool reverse() const { return _reverse; }
    // A changed side invalidates "layout".
    void setReverse(bool value);
    const std::string& type() const { return _type; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void setclipData();

    std::string _type;
    bool _reverse = false;
    std::shared_ptr<engine::display::Image> _image;
    std::int32_t _value = 100;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

} // namespace qz::skills::biping
