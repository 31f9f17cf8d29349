#pragma once
// The events hub's timed reward cells (month card, spending rebate, invitation prizes): what they
// share over the hub cell contract.
// - Lifecycle: the atlas is declared and loaded in initialize; the display is built (drawUI) when
//   the hub asks for it and the atlas is in; removeDisExceptData disposes every child and the tier
//   buttons and keeps the record, so a later build shows it again without asking.
// - Keys: a null or false delivery is ignored; the query key keeps the record and redraws a built
//   display; the claim key is the cell's own (claimed).
// - End of a build: with a record updateView, else the cell's query request.
// - The remaining-time line from the signed `remain` (above 0 running, 0 over, below 0 over with
//   -remain seconds to claim), changed only by the next record, and its duration text timeSwitch.
// - The tier row of the two tier cells: n buttons sharing the stage width (gap = int(W / n - 100
//   units), button i at gap / 2 + (gap + 100 units) x i), reused in order, the extra ones disposed;
//   a claim reply marks the first button of its amount and gives "领取成功，请到背包查看！", a reply
//   of no button changes nothing.
//
// Opened alone (not a page of a list), a cell builds at once in the stage width and 960 units.
//
// Ownership: owns its display and its tier buttons.
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class GiftTierButton;

class TimedRewardCell : public HubCell {
public:
    ~TimedRewardCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    // "1天1小时1分钟", "1天30秒", "1小时0秒", "45秒": days, hours, minutes above 0; the seconds only
    // when there are no minutes.
    static std::string timeSwitch(std::int64_t seconds);
    // The remaining-time line of `remain`; the month card's words when `monthCard`.
    static std::string remainLine(std::int32_t remain, bool monthCard);

    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }
    const std::shared_ptr<engine::text::TextField>& consumeAmountTf() const { return _consumeAmountTf; }
    const std::vector<std::shared_ptr<GiftTierButton>>& tiers() const { return _list; }
    bool built() const { return _timeTf != nullptr; }

protected:
    TimedRewardCell(bool touchable, const char* atlas, const char* queryKey, const char* claimKey);

    void initialize() override;
    void initUI() override;
    void drawUI();
    // Builds the children (the atlas is in _atlas).
    virtual void build() = 0;
    virtual void updateView() = 0;
    virtual bool hasRecord() const = 0;
    virtual void requestQuery() = 0;
    // Keeps a query reply; false when it is not one.
    virtual bool takeRecord(const base::Value& data) = 0;
    virtual void claimed(const base::Value& data);
    virtual void dropRecord() = 0;
    // Forgets the children's pointers (the children are disposed already).
    virtual void dropDisplay() {}

    // The tier row with n buttons: `make(i)` for a new one, `reuse(button, i)` for a kept one,
    // `fill(button, i)` then for each.
    template <class Make, class Reuse, class Fill>
    void tierRow(std::size_t n, Make make, Reuse reuse, Fill fill);
    void dropTiers(std::size_t keep);

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<engine::text::TextField> _consumeAmountTf;
    std::shared_ptr<engine::display::Image> _bottomSkin;
    std::shared_ptr<engine::display::Image> countSkin;
    std::vector<std::shared_ptr<GiftTierButton>> _list;

private:
    void placeTier(GiftTierButton& button, std::size_t i, double gap);
    double tierGap(std::size_t n) const;

    const char* atlasName_;
    const char* queryKey_;
    const char* claimKey_;
};

template <class Make, class Reuse, class Fill>
void TimedRewardCell::tierRow(std::size_t n, Make make, Reuse reuse, Fill fill)
{
    const double gap = tierGap(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (_list.size() < i + 1) {
            auto button = make(i);
            addChild(button);
            _list.push_back(button);
        } else {
            reuse(*_list[i], i);
        }
        fill(*_list[i], i);
        placeTier(*_list[i], i, gap);
    }
    dropTiers(n);
}

} // namespace qz::ui::displays::qiyu
