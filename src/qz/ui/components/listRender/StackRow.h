#pragma once
// What the rows of a stack of pieces share (the equipment fragments' EquipFragmentListRender, the
// hero souls' SoulListRender), on the bag rows' plate: the name with the stack's word after it,
// the grade caption and badge, the count caption and count, the state line and the action button
// made when enough are held, with their getters. The fixed layout is built once, when the row has
// its record (createUI); each record drops the badge, the button and the row's icon
// (`dropPieces`), then each row shows its state, button and icon between beginStack and endStack.
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::components::listRender {

class StackRow : public RecordRow {
public:
    double height() const override;
    // The fixed layout, once the row has its atlas.
    void createUI();
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::text::TextField>& countTxt() const { return _countTxt; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<QZButton>& btn() const { return _btn; }

protected:
    // `textColour`: the name's, the state's and the count's.
    explicit StackRow(std::uint32_t textColour);

    void initialize() override;
    // The atlas of the plate and the captions.
    virtual PageAtlas stackAtlas() const = 0;
    // Drops the badge, the button and the row's own icon (each row drops its icon, then calls this).
    virtual void dropPieces();
    // The layout built, the pieces dropped, the name (with `word` after it) and the count shown.
    void beginStack(const std::string& name, const std::string& word, const std::string& count);
    // The action button `made`, `right` u left of the plate's right end and centred on it.
    void placeButton(std::shared_ptr<QZButton> made, double right);
    // The grade badge "icon_apt_" + `grade` beside the grade caption, then the row flattened.
    void endStack(const std::string& grade);

    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _countTxt;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZButton> _btn;
    bool _uiCrated = false;

private:
    std::uint32_t textColour_;
};

} // namespace qz::ui::components::listRender
