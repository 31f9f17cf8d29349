#pragma once
// The skeleton the three account forms share (LoginGamePage "0003", RegisterPage "0002",
// ModifyPasswardPage "0001"): the atlas "ui_register", the helpers getTextInput, getTextField and
// getButton, the page frame ("bg" over the stage, the title band, the title text), the rows of
// the form, its hints, the deferred text setting, the return-key chain and dispose.
//
// A form is a table of rows (label, label width, the row's offset in the panel, its editor
// properties and what kind of hint it keeps) and its checks; buildRows makes the labels and fields
// of the table, the form places its buttons and adds them between the labels and the fields.
//
// Hints: an empty field shows its hint; a field whose text is its hint counts as empty. An account
// field's hint comes and goes at once; a password field's through the deferred text setting, and
// the field is masked while it is focused or holds a text of its own.
//
// Deferred text setting: each field keeps its own pending setting, 100 ms later; a newer one for
// the same field replaces it, one for another field leaves it alone; every pending setting ends
// with the page. (A shared timer would drop one field's setting when two fields change focus within
// 100 ms.)
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class TextInput;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::login {

class AccountForm : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui_register";
    // The deferred text setting's delay.
    static constexpr double DEFER_MS = 100;

    enum class Hint {
        None,     // no hint, never masked
        Account,  // the hint at once
        Password, // the hint deferred, unmasked while shown
        Shown,    // a text shown, not editable (a TextField, not an input)
    };

    // One row of a form.
    struct Row {
        const char* label;
        double offset;    // the row's y below the panel's top, design length (× uiScale)
        const char* hint; // the hint of an empty field ("" for none)
        Hint kind;
        const char* keyboard; // softKeyboardType
        const char* restrict; // the characters the field takes; nullptr: any
    };

    AccountForm(double inputWidth, double labelHeight);
    ~AccountForm() override;

    void dispose() override;

    // Hints and masking on "focusIn" and "focusOut" of a hinted field.
    virtual void focusEventHandle(engine::events::Event* event);
    // Sets the field's text now (the deferred setting's end).
    virtual void callaterSetText(const std::string& text, kit::controls::TextInput* input);
    // The return key: the next field of the chain takes the focus; the last does lastReturnKey().
    virtual void keyDownHandler(engine::events::Event* event);

    // The form's fields, in the order of its table (a Shown row has none).
    const std::vector<std::shared_ptr<kit::controls::TextInput>>& inputs() const { return inputs_; }
    // Whether a deferred setting waits for the field.
    bool settingPending(const kit::controls::TextInput* input) const;
    // Whether the field is masked.
    static bool masked(const kit::controls::TextInput& input);

protected:
    void initialize() override;

    std::shared_ptr<kit::controls::TextInput> getTextInput();
    std::shared_ptr<engine::text::TextField> getTextField(double width, const std::string& text, bool centre);
    std::shared_ptr<components::QZButton> getButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const char* upSkin, const char* downSkin, const char* upIcon,
                                                    const char* downIcon);
    std::shared_ptr<engine::display::Image> image(const char* name, double scale);

    // "bg" covering the stage, the title band at the top left and the title text at design y 35,
    // added in that order; the title band is returned.
    std::shared_ptr<engine::display::Image> buildFrame(const char* title);
    // The frame of a form reached from the login form: buildFrame, the return button at design
    // (100, 20), the "text_create" subtitle under the band and the "contentSkin2" panel under it.
    struct SubFrame {
        std::shared_ptr<components::QZButton> back;
        std::shared_ptr<engine::display::Image> panel;
    };
    SubFrame buildSubFrame(const char* title);
    // The labels and fields of `rows` at the panel: labels at panel x + 30u, each field right of its
    // label at its y. Nothing is added: addLabels, then the form's buttons, then addInputs.
    void buildRows(const Row* rows, std::size_t count, double labelWidth, const engine::display::DisplayObject& panel);
    void addLabels();
    void addInputs();

    // The field's text, "" when it shows its hint.
    std::string valueOf(const kit::controls::TextInput& input) const;
    // Schedules callaterSetText(text, input) DEFER_MS later, replacing the field's pending one.
    void deferText(const std::shared_ptr<kit::controls::TextInput>& input, const std::string& text);
    static void setMasked(kit::controls::TextInput& input, bool value);
    static void notice(const std::string& text);
    static void swapPage(const char* code);

    // What the return key in the chain's last field does: nothing here.
    virtual void lastReturnKey() {}
    // Drops the control from its parent and disposes it, and clears the field.
    template <class T>
    static void drop(std::shared_ptr<T>& field)
    {
        dropControl(field);
        field = nullptr;
    }

    // Whether a field's hint, on "focusIn", is cleared at once (the registration and password
    // forms) or through the deferred setting (the login form).
    bool clearHintAtOnce_ = true;
    std::vector<std::shared_ptr<engine::text::TextField>> labels_;
    std::vector<std::shared_ptr<kit::controls::TextInput>> inputs_;
    std::shared_ptr<engine::text::TextField> shown_; // a Shown row's text

private:
    static void dropControl(const std::shared_ptr<engine::display::DisplayObject>& control);
    const Row* rowOf(const kit::controls::TextInput* input) const;
    void cancelPending();

    double inputWidth_;
    double labelHeight_;
    std::vector<const Row*> rowOfInput_;
    std::map<const kit::controls::TextInput*, std::uint32_t> pending_;
};

} // namespace qz::ui::displays::login
