#pragma once
// The game's list: the kit's list with a map of many selected rows kept beside the kit's single
// selection, a parameter object, access to the rows that exist, flattening of all of them, and
// the scroller's horizontal dead zone (scrollerDelayMoveDuration, the host's).
//
//   list->setItemRendererType(QzList::RendererClass::of<MailRender>());
//   list->setDataProvider(records);
//   ...                                  // once the rows exist
//   list->childrenFlatten();
//
// The multi-selection map is never cleared by the list, not even for a new data provider.
//
// Ownership: as the kit's list; disposing it disposes every row still in its view port.
#include "base/Value.h"
#include "kit/controls/List.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {

class QzList : public kit::controls::List {
public:
    QzList();

    // An atlas a screen may hang on the list; the list never reads it.
    std::shared_ptr<engine::textures::TextureAtlas> atlas;

    const base::Value& param() const { return _param; }
    // Also sets the scroller's elasticSnapDuration and pageThrowDuration to 1 second.
    void setParam(base::Value value);

    // Sets the field "selected" of the record at `index`; nothing is redrawn.
    void setChildSelect(std::int32_t index, bool value);
    // The row at child position `index` of the view port (child order, not record order), or null.
    std::shared_ptr<engine::display::DisplayObject> getRenderByIndex(std::int32_t index) const;
    // Flattens every row that exists.
    void childrenFlatten();
    // The multi-selection map (traced at level 1).
    bool isSelected(std::int32_t index) const;
    void setSelected(std::int32_t index, bool value);
    const std::shared_ptr<kit::controls::supportClasses::ListDataViewPort>& items() const { return dataViewPort(); }

    void dispose() override;

protected:
    // The rows draw as one batch group (engine::display::DisplayObjectContainer::
    // setBatchesAcrossChildren): the parts that rows take from one atlas draw together.
    void initialize() override;

private:
    std::map<std::int32_t, bool> _mutiSelectDic;
    base::Value _param = nullptr;
};

} // namespace qz::ui::components
