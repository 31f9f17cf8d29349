#pragma once
// What the guild tables draw alike (the join page, the ranking and the guild information pop-up):
//
// - columnText: one cell text of the five-column table (FamilyDataManager::tableColumn), 45 u high,
//   "Verdana" at FontSize::NORMAL, centred, untouchable, shrunk to its column rather than wrapped;
// - addTableHead: the pages' head, the title bar with its picture at 128 u, the five column
//   headers 65 u below it (bold), the clouds "left_yun" 75 u below it at both edges (the right one
//   mirrored) and the separator "line" centred with its bottom on the clouds';
// - FamilyRowRender: the list rows' base, which keeps its row on a background `_cellbg` with its
//   texts `_infoArr`, ignores a null row, is the stage's width wide and as high as its background
//   (111 u without one).
#include "qz/ui/components/QzListRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZTitlePanel;
}

namespace qz::ui::displays::family {

using FamilyAtlas = std::shared_ptr<engine::textures::TextureAtlas>;

std::shared_ptr<engine::text::TextField> columnText(std::int32_t index, const std::string& text, std::uint32_t colour,
                                                    bool bold, double leaderExtra = 0);

// An untouchable picture of the atlas scaled by the interface scale.
std::shared_ptr<engine::display::Image> scaledImage(const FamilyAtlas& atlas, const char* name);

struct FamilyTableHead {
    std::shared_ptr<components::QZTitlePanel> title;
    // The left cloud and the separator, to place what follows.
    std::shared_ptr<engine::display::Image> cloud;
    std::shared_ptr<engine::display::Image> line;
};
FamilyTableHead addTableHead(engine::display::DisplayObjectContainer& page, const FamilyAtlas& atlas,
                             const std::string& titlePicture, std::uint32_t headerColour, double leaderExtra);

class FamilyRowRender : public components::QzListRender {
public:
    using QzListRender::QzListRender;

    using QzListRender::setData;
    void setData(const base::Value& value) override;

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& cellbg() const { return _cellbg; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& infoArr() const { return _infoArr; }

protected:
    // Disposes the background and the texts.
    void removeParts();

    std::shared_ptr<engine::display::Image> _cellbg;
    std::vector<std::shared_ptr<engine::text::TextField>> _infoArr;
};

} // namespace qz::ui::displays::family
