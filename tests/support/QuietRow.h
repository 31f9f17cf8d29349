#pragma once
// A list row that keeps its item and draws nothing: a control of W x H, for lists whose rows are
// not what is looked at (allocation checks, benchmarks). Made by the list through
// List::RendererClass::of<QuietRow<W, H>>().
#include "base/Value.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>

namespace testing_kit {

template <int W, int H>
class QuietRow : public kit::core::KitControl, public virtual kit::controls::renderers::IListItemRenderer {
public:
    const base::Value& data() const override { return _data; }
    void setData(const base::Value& value) override
    {
        _data = value;
        invalidate(INVALIDATION_FLAG_DATA);
    }
    std::int32_t index() const override { return _index; }
    void setIndex(std::int32_t value) override { _index = value; }
    std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> owner() const override { return _owner.lock(); }
    void setOwner(std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> value) override { _owner = value; }
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override { _isSelected = value; }
    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void draw() override { setSizeInternal(W, H, false); }

private:
    base::Value _data;
    std::int32_t _index = -1;
    std::weak_ptr<kit::controls::renderers::IListItemRendererOwner> _owner;
    bool _isSelected = false;
};

} // namespace testing_kit
