#pragma once
// The universal prize icon: any item id of the game as frame, plate, picture and marks on the cell
// base, with the thing's display name, a count badge and a caption. The kind of the id
// (ItemType::getItemTypeByItemid) chooses the table its record comes from and the pictures:
//
//   kind              record                        frame             plate                  picture
//   Stone             Stone "items" entry           head_5            icon_item              gem picture
//   Role              the hero records              head_APT          role_head_GENDER       face picture
//   Soul              hero id - 1000000             head_APT          role_head_GENDER       face + soul mark
//   ZhuangBeiSuiPian  ZhuangBei id + 9000000        head_APTITUDE     equip_APTITUDE_(1|2)   small picture + fragment mask
//   YuanBao, YinBi    none                          head_5            icon_item              currency picture by count
//   LiBao             LiBao                         head_5            icon_item              the picture of pack 23000001
//   ZhuangBei         ZhuangBei                     head_APTITUDE     equip_APTITUDE_(1|2)   small picture
//   Skill             Skill                         head_APTITUDE     none                   small skill picture
//   TeShu, FuZhu      the kind's table              head_5            icon_item              small picture
//   TuoBen(SuiPian)   TuoBen "tuoBen"               head_GRADE        none                   skill picture + seal marks
//
// An id of no kind, or one whose record is missing (a gift pack excepted, which keeps its pictures),
// is an empty icon without a name. The currency picture's tier follows the count given to
// drawNumbg. Sizes are design units times Constants::uiScale(); the icon measures 110 units times
// its own scale whatever it holds.
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::components {

class ItemIcon2 : public QZCell {
public:
    ItemIcon2(std::int32_t itemId, std::int32_t poolId);

    std::int32_t itemId() const { return _itemId; }
    const std::optional<std::string>& type() const { return _type; }
    const std::optional<std::string>& itemName() const { return _name; }
    std::int32_t count() const { return _count; }

    // The count badge at the top right corner; silver under ten thousand gets none (an earlier
    // badge stays), silver above counts in ten-thousands ("2万").
    void drawNumbg(std::int32_t n);
    // The caption under the icon (120 x 30 units, in the colour set by setTextColor).
    void setText(std::string_view value) override;

    double width() const override;
    double height() const override;

    const DisplayObjectPtr& countBadge() const { return _numBg; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _numtf; }

    void dispose() override;

private:
    void build(std::int32_t poolId);
    void setCurrencyPicture(const char* name);

    std::int32_t _itemId;
    std::int32_t _count = 0;
    std::optional<std::string> _type;
    std::optional<std::string> _name;
    DisplayObjectPtr _numBg;
    std::shared_ptr<engine::text::TextField> _numtf;
};

} // namespace qz::ui::components
