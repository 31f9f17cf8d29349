#pragma once
// A text editor that writes down what a text input asks of it, for the text input's own rules
// (focus and selection requests, properties, placement) without a native input behind it.
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "kit/core/ITextEditor.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_textinput {

// Logs "text=...", "focus" or "focus x,y", "select a,b" and "enabled=0/1" in the order they
// arrive. "fontSize", "color" and "restrict" are named properties; "fontName" is read-only.
class EditorStandIn : public kit::core::KitControl, public virtual kit::core::ITextEditor {
public:
    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override
    {
        if (_text == value) return;
        _text.assign(value);
        log.push_back("text=" + _text);
        dispatchEventWith("change");
    }
    void setFocus(const base::Point* position = nullptr) override
    {
        log.push_back(position ? "focus " + number(position->x) + "," + number(position->y) : "focus");
    }
    void selectRange(std::int32_t startIndex, std::int32_t endIndex) override
    {
        log.push_back("select " + std::to_string(startIndex) + "," + std::to_string(endIndex));
    }
    void setIsEnabled(bool value) override
    {
        if (value == isEnabled()) return;
        KitControl::setIsEnabled(value);
        log.push_back(value ? "enabled=1" : "enabled=0");
    }

    // What the player does in the editor: typing, and the focus coming and going.
    void type(std::string_view value) { setText(value); }
    void focusIn() { dispatchEventWith("focusIn"); }
    void focusOut() { dispatchEventWith("focusOut"); }
    void enter() { dispatchEventWith("enter"); }

    double fontSize() const { return _fontSize; }
    void setFontSize(double value) { _fontSize = value; }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t value) { _color = value; }
    const std::string& restrict() const { return _restrict; }
    void setRestrict(const std::string& value) { _restrict = value; }
    std::string fontName() const { return "fixed"; }

    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        using C = EditorStandIn;
        static const P table(&KitControl::properties(), {
            P::property<&C::fontSize, &C::setFontSize>("fontSize"),
            P::property<&C::color, &C::setColor>("color"),
            P::property<&C::restrict, &C::setRestrict>("restrict"),
            P::property<&C::fontName, nullptr>("fontName"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    void dispose() override
    {
        ++disposals;
        KitControl::dispose();
    }

    std::vector<std::string> log;
    int disposals = 0;

private:
    static std::string number(double v)
    {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    std::string _text;
    double _fontSize = 12;
    std::uint32_t _color = 0;
    std::string _restrict;
};

} // namespace testing_textinput
