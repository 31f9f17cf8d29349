#pragma once
// What the button, radio and progress bar tests share: a text renderer standing in for the
// bitmap-font renderer, a display object that counts its disposals, and a kit stage with a touch
// processor for tapping controls.
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "base/Utf16.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/ITextRenderer.h"
#include "kit/core/KitControl.h"
#include "support/KitStage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace testing_buttons {

// Measures its text at a fixed size per UTF-16 code unit and draws one block per character (no
// block for a space), in its text colour. "textColor" is a named property, so label property bags
// can set it; "fontStyle" is read-only, so bags must skip it.
class LabelStandIn : public kit::core::KitControl, public virtual kit::core::ITextRenderer {
public:
    static constexpr double kCharWidth = 6;
    static constexpr double kLineHeight = 10;
    static constexpr double kBaseline = 8;

    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override
    {
        if (_text == value) return;
        _text.assign(value);
        invalidate(INVALIDATION_FLAG_DATA);
    }
    double baseline() const override { return kBaseline; }
    base::Point measureText(base::Point* result = nullptr) override
    {
        const base::Point size{kCharWidth * base::utf16::length(_text), _text.empty() ? 0.0 : kLineHeight};
        if (result) *result = size;
        return size;
    }

    std::uint32_t textColor() const { return _textColor; }
    void setTextColor(std::uint32_t value)
    {
        ++colorWrites;
        if (_textColor == value) return;
        _textColor = value;
        invalidate(INVALIDATION_FLAG_STYLES);
    }
    std::string fontStyle() const { return "blocks"; }

    int colorWrites = 0;

    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        static const P table(&KitControl::properties(), {
            P::property<&LabelStandIn::textColor, &LabelStandIn::setTextColor>("textColor"),
            P::property<&LabelStandIn::fontStyle, nullptr>("fontStyle"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void draw() override
    {
        const base::Point size = measureText();
        setSizeInternal(size.x, size.y, false);
        removeChildren(0, -1, true);
        const std::int32_t n = base::utf16::length(_text);
        for (std::int32_t i = 0; i < n; ++i) {
            if (base::utf16::charCodeAt(_text, i) == ' ') continue;
            auto block = base::make<engine::display::Quad>(kCharWidth - 1, kLineHeight, _textColor);
            block->setX(i * kCharWidth);
            addChild(block);
        }
    }

private:
    std::string _text;
    std::uint32_t _textColor = 0xFFFFFF;
};

// A skin or icon of a fixed size that counts how often it is disposed.
class CountedQuad : public engine::display::Quad {
public:
    CountedQuad(double width, double height, std::uint32_t color = 0x808080) : Quad(width, height, color) {}
    void dispose() override
    {
        ++disposals;
        Quad::dispose();
    }
    int disposals = 0;
};

inline std::shared_ptr<CountedQuad> quad(double width, double height, std::uint32_t color = 0x808080)
{
    return base::make<CountedQuad>(width, height, color);
}

// A kit stage whose controls get their labels from LabelStandIn, with a touch processor: touch()
// queues a raw touch and step() runs one frame of touches and validation.
class ControlStage : public testing_kit::KitStage {
protected:
    ControlStage() : processor(base::make<engine::core::TouchProcessor>(stage))
    {
        kit::core::KitControl::setDefaultTextRendererFactory(
            kit::core::KitControl::TextRendererFactory([] { return base::make<LabelStandIn>(); }));
    }
    ~ControlStage() override
    {
        processor->dispose();
        kit::core::KitControl::setDefaultTextRendererFactory({});
    }

    void touch(std::int32_t id, std::string_view phase, double x, double y) { processor->enqueue(id, phase, x, y); }
    // Touches first, then the frame's validation, as the engine orders them.
    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace testing_buttons
