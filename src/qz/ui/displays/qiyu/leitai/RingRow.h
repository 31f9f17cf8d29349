#pragma once
// What the arena ring's list rows share (the shop's LeitaiShopListRender, the fight reports'
// PaiHangListRender and the top ranking's TopPaiHangListRender):
//
// - the atlases they draw from: the ring cell's statics (LeitaiCell::_atlas "ui4_leitai_page2" and
//   LeitaiCell::_numAtlas "ui3_recruit_extra_window") while the cell has them set, otherwise those of
//   the window holding the row (a RingAtlases above it), so that a row never draws from an atlas the
//   ring cell gave back;
// - the plate "qz_ui_list_pk_other" (as wide as the stage less 50 units, centred) and the button at
//   its right end, centred on its height;
// - the row's height (the plate's, else 150 times the row's scale) and the delayed flatten, which
//   ends with the row's dispose (a later record schedules one more: both then flatten what it holds);
// - a player's name with its zone, "[5区]青山" (server id mod 1000, none for 0), cut at 10
//   characters, and a player's head: a face on "head_bg" for server 0, else the hero head of the
//   first face mod 1000000 + 10000000.
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class QZCell;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::leitai {

using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

// A window that lists ring rows: its own copies of the ring's atlases (null until loaded).
class RingAtlases {
public:
    virtual ~RingAtlases() = default;
    virtual AtlasPtr ringAtlas() const = 0;
    virtual AtlasPtr ringNumberAtlas() const = 0;
};

class RingRow : public components::listRender::RecordRow {
public:
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }

    // The button's "triggered": only for the row's own enabled button, the busy indicator and then
    // the row's request (tapped); any other event is ignored.
    void onTrigger(engine::events::Event* event);

    // "[z区]name" for z = sid mod 1000 other than 0, else the name; cut at 10 characters.
    static std::string zoneName(std::int32_t sid, const std::string& name);
    // The first number of a "," list of faces; 0 when it is empty or no number.
    static std::int32_t firstFace(const std::string& faces);
    // The head of a player of server `sid` with `faces`, scaled 2/3 and untouchable.
    static std::shared_ptr<components::QZCell> headCell(std::int32_t sid, const std::string& faces, std::int32_t pool);
    // A field of a record or a plain object: as int(...) reads it (0 when missing), and as text
    // ("" when missing or null).
    static std::int32_t intOf(const base::Value& record, std::string_view name);
    static std::string textOf(const base::Value& record, std::string_view name);

protected:
    RingRow();

    // The ring's page atlas and number atlas for this row (see above); null when neither is there.
    AtlasPtr pageAtlas() const;
    AtlasPtr numberAtlas() const;
    // Makes the plate and the button (skins of the page atlas; `disabled` when named) and adds both,
    // the button's "triggered" going to onTrigger.
    void addPlateAndButton(std::string_view up, std::string_view down, std::string_view disabled = {});
    // The level label of the rows: `width` pixels, the level icon and the number, untouchable.
    static std::shared_ptr<components::QZIconLabel> levelLabel(double width, std::int32_t level);
    // A brown, untouchable, top-left text of the rows ("Verdana").
    static std::shared_ptr<engine::text::TextField> brownText(double width, double height, std::string_view text,
                                                              double fontSize);
    // Flattens the row (and its heads) `ms` from now, unless the row is disposed first.
    void flattenLater(double ms);
    // Removes and disposes every part, the fields included (subclasses clear their own first).
    void clearParts();
    // What the button asks for.
    virtual void tapped() = 0;
    // The heads flattened with the row.
    virtual void flattenHeads() {}

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<components::QZButton> _btn;

private:
    // The owner of the delayed flattens: dropped at dispose, which drops them.
    std::shared_ptr<base::Object> flattens_;
};

} // namespace qz::ui::displays::qiyu::leitai
