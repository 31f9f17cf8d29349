#pragma once
// The text area's default editor: the kit's native-text editor over a multi-line native text,
// whose hidden measuring field (which turns a touch point into the caret index) lays its text out
// by `multiline` and `wordWrap` (both on at first), wrapping at the editor's width as the native
// text does. Everything else is the kit editor's: the
// snapshot shown while the player is not editing, the view port kept over the editor, focus and
// selection held until the native text is ready, "enter" on the return key, the back key ending
// editing.
//
// Ownership: as the kit's editor.
#include "kit/controls/text/StageTextTextEditor.h"

namespace qz::ui::components {

class TextAreaTextEditor : public kit::controls::text::StageTextTextEditor {
public:
    TextAreaTextEditor();
    ~TextAreaTextEditor() override;

    bool multiline() const { return _multiline; }
    void setMultiline(bool value);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);

    // The kit editor's properties and multiline and wordWrap.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void refreshMeasureLayout(platform::TextField& measure) override;

private:
    bool _multiline = true;
    bool _wordWrap = true;
};

} // namespace qz::ui::components
