/*
 * Supplies layout tests with display objects that draw nothing and remember whatever size a layout
 * assigns, so a test can hand over a vector, run a pass and read the coordinates back. Expected
 * values are built as plain pairs and index lists, and a listener object tallies events so that
 * silent setters can be told from announcing ones.
 */
#pragma once
// Items for layout tests: leaves whose size is stored as set, as a control's is, plus helpers to
// build item vectors and to count "change" events.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Rectangle.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "kit/layout/ILayout.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace layout_test {

class Item : public engine::display::DisplayObject {
public:
    Item(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    void setWidth(double v) override { w_ = v; }
    double height() const override { return h_; }
    void setHeight(double v) override { h_ = v; }
    // The target space is ignored: the rectangle is the stored position and size, with no
    // transform applied.
    base::Rectangle getBounds(const engine::display::DisplayObject*) const override { return {x(), y(), w_, h_}; }
    void render(engine::core::RenderSupport&, double) override {}

private:
    double w_;
    double h_;
};

inline std::shared_ptr<Item> item(double w, double h) { return base::make<Item>(w, h); }

// `count` items of one size.
inline kit::layout::LayoutItems items(int count, double w, double h)
{
    kit::layout::LayoutItems v;
    for (int i = 0; i < count; ++i) v.push_back(item(w, h));
    return v;
}

inline std::vector<std::pair<double, double>> positions(const kit::layout::LayoutItems& v)
{
    std::vector<std::pair<double, double>> out;
    // An empty slot yields (-999, -999), so the result keeps one entry per slot and a gap cannot
    // pass for an item at the origin.
    for (const auto& i : v) out.emplace_back(i ? i->x() : -999, i ? i->y() : -999);
    return out;
}

// Counts the "change" events a dispatcher sends.
class ChangeCounter : public base::Object {
public:
    void listen(engine::events::EventDispatcher& d)
    {
        d.addEventListener(engine::events::Event::CHANGE,
                           engine::events::EventDispatcher::Listener(this, &ChangeCounter::onChange));
    }
    int count = 0;

private:
    void onChange(engine::events::Event*, const base::Value&) { ++count; }
};

inline std::shared_ptr<ChangeCounter> countChanges(engine::events::EventDispatcher& d)
{
    auto c = base::make<ChangeCounter>();
    c->listen(d);
    return c;
}

// Both ends are included: range(2, 4) gives 2, 3, 4, and a start above the end gives an empty
// vector.
inline std::vector<std::int32_t> range(std::int32_t from, std::int32_t to)
{
    std::vector<std::int32_t> v;
    for (std::int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

} // namespace layout_test
