#pragma once
// The slot pickers' one shape: the page that fills one slot of one line-up member (a skill slot, an
// equipment slot, an enchantment slot) from the player's bag. Each picker declares its Shape:
//
// - a title panel ("txt_changeskill", "txt_changeequip") with OK at its right; the order button,
//   and beside it the filter button when the picker has one, at the centre below;
// - the atlas "ui_selectlist", held under the picker's class in ScreenAtlases while it is built
//   (its rows draw from it);
// - the bag's data key; the bag from the store, or asked for when none is kept;
// - the list builder with the order flag (its manager's own list, with the filter flag true) and the
//   row renderer;
// - the confirm request with the selected row's uid.
//
// The order flag starts false. Every delivery of the bag while the page is on stage rebuilds the
// rows with order false (the flag keeps its value); a delivery off the stage is only stored. The
// order button flips the flag and rebuilds with it (before any bag it only flips). The filter
// button opens RankPopWindow of the picker's kind, whose confirmation delivers the bag again.
// Confirm sends the request when a row is selected and always leaves to the line-up page "02",
// without waiting for the answer; it is the only way out the page takes itself. Leaving clears the
// slot's current item in its manager.
//
// A picker with a guide step shows it on OK when built and when its first row's step hands over
// (showGuideView); finishing it sends the step's request (guideConfirm) and leaves to "02". The
// finishing action holds the page weakly: finished after the page is gone, it sends nothing.
//
// Touches count only as the one active touch ending on the stage.
//
// Ownership: holds its controls, the bag last received and a texture pool for the row pictures,
// given back at dispose.
#include "base/Value.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays {

class SlotPickerPage : public UIWindow, public data::GuideViewCalls {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* LEAVE_TO = "02";

    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;
    using List = std::shared_ptr<kit::data::ListCollection>;

    struct Skins {
        const char* up = nullptr;
        const char* down = nullptr;
    };
    struct Shape {
        // The picker's class name: its atlas entry and its traces.
        const char* screen;
        const char* title;
        const char* bagKey;
        Skins order;
        // No skins: the picker has no filter button.
        Skins filter;
        // The RankPopWindow kind of the filter.
        std::int32_t (*filterKind)();
        // The rows of `bag` with the order flag.
        List (*rows)(const base::Value& bag, const base::Value& atlas, std::int32_t poolid, bool order);
        components::QzList::RendererClass (*renderer)();
        void (*requestBag)();
        // The slot's change request with the selected row's uid.
        void (*confirm)(const std::string& uid);
        // Clears the slot's current item in its manager.
        void (*leave)();
        // The guide step on OK, 0 for none, and its request with the selected row's uid.
        std::int32_t guideStep = 0;
        void (*guideConfirm)(const std::string& uid) = nullptr;
    };

    // A delivered bag as its record, also when it comes as its plain object; null for anything else.
    template <class Record>
    static std::shared_ptr<Record> bagOf(const base::Value& data)
    {
        if (auto record = data.asObject<Record>()) return record;
        if (!data.isObject()) return nullptr;
        auto read = base::make<Record>();
        return read->fromObject(data) ? read : nullptr;
    }

    void setData(std::string_view key, const base::Value& data) override;
    void touchEventHandle(engine::events::Event* event);
    void faceLoadComplete();
    void showGuideView() override;
    void onFinishGuide();
    void dispose() override;

    const Shape& shape() const { return shape_; }
    bool isOrder() const { return _isOrder; }
    std::int32_t poolId() const { return _poolid; }
    const base::Value& bag() const { return _data; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& orderBtn() const { return _orderBtn; }
    // Null on a picker without a filter.
    const std::shared_ptr<components::QZButton>& filterBtn() const { return _filterBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    SlotPickerPage(const Shape& shape, std::int32_t type);
    ~SlotPickerPage() override;

    void initialize() override;
    void initUI() override;

private:
    void showRows(bool order);
    void leave(void (*request)(const std::string& uid));

    const Shape& shape_;
    std::int32_t _poolid = -1;
    bool _isOrder = false;
    std::shared_ptr<components::QZButton> _okBtn, _orderBtn, _filterBtn;
    std::shared_ptr<components::QzList> _list;
    base::Value _data = nullptr;
    Atlas atlas_;
};

} // namespace qz::ui::displays
