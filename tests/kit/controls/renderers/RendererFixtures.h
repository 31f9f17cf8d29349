#pragma once
// What the item renderer tests share: a list standing in for the owner of the rows, an image
// loader standing in for the kit's (a control with a "source" property that the test finishes by
// hand), and a kit stage on a manual clock, so that the 250 ms press delay runs when the test
// steps the loop.
#include "base/PropertyTable.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "kit/controls/ButtonFixtures.h"
#include "kit/controls/renderers/DefaultListItemRenderer.h"
#include "kit/controls/renderers/IListItemRendererOwner.h"
#include "kit/core/KitControl.h"
#include "kit/events/KitEventType.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_renderers {

// Stands in for the list: selectable or not, and dispatches "scroll" when told.
class OwnerStandIn : public kit::core::KitControl, public virtual kit::controls::renderers::IListItemRendererOwner {
public:
    explicit OwnerStandIn(bool selectable = true) : selectable(selectable) {}
    bool isSelectable() const override { return selectable; }
    void scroll() { dispatchEventWith(engine::events::Event::SCROLL); }
    bool selectable;
};

// Stands in for the kit's image loader: keeps the sources it is given (all of them, in order)
// and shows a block whose size the test sets when it finishes or fails a load.
class LoaderStandIn : public kit::core::KitControl {
public:
    const base::Value& source() const { return _source; }
    void setSource(base::Value value)
    {
        sources.push_back(value);
        _source = std::move(value);
    }
    // The picture arrived: the loader takes its size and says "complete".
    void finish(double width, double height)
    {
        setSizeInternal(width, height, false);
        dispatchEventWith(engine::events::Event::COMPLETE);
    }
    void fail() { dispatchEventWith(kit::events::KitEventType::ERROR); }
    void dispose() override
    {
        ++disposals;
        KitControl::dispose();
    }

    std::vector<base::Value> sources;
    int disposals = 0;

    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        static const P table(&KitControl::properties(), {
            P::property<&LoaderStandIn::source, &LoaderStandIn::setSource>("source"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &properties(); }

private:
    base::Value _source = nullptr;
};

// A kit stage with the touch processor, a loop on a manual clock, an owner and one row whose
// loaders are stand-ins; the loaders made are kept in order.
class RendererStage : public testing_buttons::ControlStage {
protected:
    using Renderer = kit::controls::renderers::DefaultListItemRenderer;

    RendererStage()
    {
        platform::Loop::reset(clock);
        const auto factory = kit::controls::renderers::BaseDefaultItemRenderer::LoaderFactory([this] {
            auto loader = base::make<LoaderStandIn>();
            loaders.push_back(loader);
            return std::shared_ptr<kit::core::KitControl>(loader);
        });
        row->setIconLoaderFactory(factory);
        row->setAccessoryLoaderFactory(factory);
    }
    ~RendererStage() override { platform::Loop::reset(); }

    // Moves the clock and runs the timers that fall due.
    void wait(double ms) { platform::Loop::instance().step(ms); }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<OwnerStandIn> owner = base::make<OwnerStandIn>();
    std::shared_ptr<Renderer> row = base::make<Renderer>();
    std::vector<std::shared_ptr<LoaderStandIn>> loaders;
};

} // namespace testing_renderers
