#pragma once
// A stage for list tests: the scrolling stage, a row renderer that records what it is told, and
// a list of rows 20 high in a window 100 x 120, which shows rows 0 to 6 at the top.
#include "base/PropertyTable.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/List.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/data/ListCollection.h"
#include "kit/events/KitEventType.h"
#include "ScrollFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_kit {

// A list row: a plain control of 100 x `rowHeight` that toggles itself when a touch ends on it,
// as the kit's rows do, and logs the data it is given.
class Row : public kit::core::KitControl, public virtual kit::controls::renderers::IListItemRenderer {
public:
    static inline int made = 0;

    Row()
    {
        ++made;
        setIsQuickHitAreaEnabled(true);
        addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &Row::touchHandler));
    }

    const base::Value& data() const override { return _data; }
    void setData(const base::Value& value) override
    {
        _data = value;
        dataLog.push_back(value.isNull() ? "null" : value.get("label").toString());
        invalidate(INVALIDATION_FLAG_DATA);
    }
    std::int32_t index() const override { return _index; }
    void setIndex(std::int32_t value) override { _index = value; }
    std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> owner() const override { return _owner.lock(); }
    void setOwner(std::shared_ptr<kit::controls::renderers::IListItemRendererOwner> value) override { _owner = value; }
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override
    {
        if (_isSelected == value) return;
        _isSelected = value;
        dispatchEventWith(engine::events::Event::CHANGE);
    }

    double rowHeight() const { return _rowHeight; }
    void setRowHeight(double value)
    {
        _rowHeight = value;
        invalidate(INVALIDATION_FLAG_SIZE);
    }
    // The label of the item shown.
    std::string label() const { return _data.get("label").toString(); }

    std::vector<std::string> dataLog;

    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        static const P table(&KitControl::properties(), {P::property<&Row::rowHeight, &Row::setRowHeight>("rowHeight")});
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    using KitControl::isEnabled;
    using KitControl::setIsEnabled;
    using KitControl::setSizeInternal;

protected:
    void draw() override { setSizeInternal(100, _rowHeight, false); }

private:
    void touchHandler(engine::events::Event* event)
    {
        auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
        if (touchEvent && touchEvent->getTouch(this, engine::events::TouchPhase::ENDED)) setIsSelected(!_isSelected);
    }

    base::Value _data;
    std::int32_t _index = -1;
    std::weak_ptr<kit::controls::renderers::IListItemRendererOwner> _owner;
    bool _isSelected = false;
    double _rowHeight = 20;
};

class ListStage : public ScrollStage {
protected:
    ListStage() { Row::made = 0; }

    // Items {label: "0"} ... {label: "n-1"}.
    static std::shared_ptr<kit::data::ListCollection> items(int n)
    {
        std::vector<base::Value> values;
        for (int i = 0; i < n; ++i) values.push_back(base::Value::object({{"label", std::to_string(i)}}));
        return base::make<kit::data::ListCollection>(base::Value::array(std::move(values)));
    }

    // A list of `n` rows in a window of 100 x 120 on the stage, validated once, with its
    // "rendererAdd" and "rendererRemove" recorded with their rows.
    std::shared_ptr<kit::controls::List> placedList(int n, double w = 100, double h = 120)
    {
        auto list = base::make<kit::controls::List>();
        list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
        list->setDataProvider(items(n));
        list->setSize(w, h);
        recordRenderers(*list);
        stage->addChild(list);
        step();
        return list;
    }

    struct RendererEvent {
        std::string type;
        engine::display::DisplayObject* row;
    };
    std::vector<RendererEvent> rendererEvents;
    void recordRenderers(kit::controls::List& list)
    {
        for (const char* type : {kit::events::KitEventType::RENDERER_ADD, kit::events::KitEventType::RENDERER_REMOVE}) {
            list.addEventListener(type, [this, type](engine::events::Event*, const base::Value& data) {
                rendererEvents.push_back({type, data.asObject<engine::display::DisplayObject>().get()});
            });
        }
    }

    // The rows shown, in the order of their item indices.
    static std::vector<Row*> rows(const kit::controls::List& list)
    {
        std::vector<Row*> out;
        for (const auto& entry : list.dataViewPort()->layoutItems()) {
            if (entry) out.push_back(dynamic_cast<Row*>(entry.get()));
        }
        return out;
    }
    static std::vector<std::string> labels(const kit::controls::List& list)
    {
        std::vector<std::string> out;
        for (Row* row : rows(list)) out.push_back(row->label());
        return out;
    }
};

} // namespace testing_kit
