#pragma once
// The kit's own list row: the default item renderer with the list that shows it and its index.
//
// Setting the owner takes the list's selectability as the row's toggle flag, and the list's
// "scroll" events drop the row's pressed look at once (a press that starts a drag never selects
// the row). Setting or clearing the owner makes the row take its item again at the next
// validation; without an owner the row shows nothing.
//
// Ownership: holds its owner weakly and stops listening to it when the owner changes or the row
// is disposed.
#include "kit/controls/renderers/BaseDefaultItemRenderer.h"
#include "kit/controls/renderers/IListItemRenderer.h"

#include <cstdint>
#include <memory>

namespace kit::controls::renderers {

class DefaultListItemRenderer : public BaseDefaultItemRenderer, public virtual IListItemRenderer {
public:
    DefaultListItemRenderer();
    ~DefaultListItemRenderer() override;

    const base::Value& data() const override { return BaseDefaultItemRenderer::data(); }
    void setData(const base::Value& value) override { BaseDefaultItemRenderer::setData(value); }
    bool isSelected() const override { return Button::isSelected(); }
    void setIsSelected(bool value) override { Button::setIsSelected(value); }

    // A plain field: invalidates nothing.
    std::int32_t index() const override { return _index; }
    void setIndex(std::int32_t value) override { _index = value; }
    std::shared_ptr<IListItemRendererOwner> owner() const override;
    void setOwner(std::shared_ptr<IListItemRendererOwner> value) override;

    // Stops listening to the owner, then disposes the renderer.
    void dispose() override;

private:
    void owner_scrollHandler(engine::events::Event* event);

    std::int32_t _index = -1;
};

} // namespace kit::controls::renderers
