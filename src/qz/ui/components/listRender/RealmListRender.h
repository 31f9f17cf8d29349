#pragma once
// The rows of the heroes' breakthrough and realm growth:
//
// - RealmListRender, a hero row (HeroRow) with the hero's realm layer ("N重", N from 0 to 5 by the
//   layer count `cengci`) and three buttons: breakthrough, realm (usable from layer 1) and, from
//   layer 10 on, ascension in the realm button's place (usable until the hero has ascended,
//   `isRealm`). Breakthrough and realm store the record's `role` as the hero data manager's
//   selectRole and open the breakthrough page on its tab ("01010106", "01010107"); ascension opens
//   the ascension pop-up.
// - RealmBreakHeadListRender, one tile of the breakthrough page's material list: the head (with
//   the soul mark for a soul), name and count badge of a soul or hero, under a mask that shows while
//   the tile's soul is the one the page has in use (MaterialTile). A tap chooses or releases that
//   soul (one at a time) and tells the page (DiscipleBreakPageCalls).
#include "qz/ui/components/listRender/HeroRow.h"
#include "qz/ui/components/listRender/MaterialTile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::ui::components::listRender {

class RealmListRender : public HeroRow {
public:
    RealmListRender();

    void dispose() override;

    // The realm layer shown for a layer count: how many of 1, 3, 5, 7 and 10 it reaches, "0" to "5".
    static std::string getRealm(std::int32_t layer);

    const std::shared_ptr<engine::text::TextField>& realmTxt() const { return _realmTxt; }
    const std::shared_ptr<QZButton>& tupoBtn() const { return _tupoBtn; }
    const std::shared_ptr<QZButton>& realmBtn() const { return _realmBtn; }
    const std::shared_ptr<QZButton>& flyBtn() const { return _flyBtn; }

protected:
    void createOwnUI() override;
    void showOwn(const base::Value& r) override;
    void onButton(const engine::events::EventDispatcher* target) override;

private:
    std::shared_ptr<engine::text::TextField> _realmTxt;
    std::shared_ptr<QZButton> _tupoBtn;
    std::shared_ptr<QZButton> _realmBtn;
    std::shared_ptr<QZButton> _flyBtn;
};

class RealmBreakHeadListRender : public MaterialTile {
protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;
};

} // namespace qz::ui::components::listRender
