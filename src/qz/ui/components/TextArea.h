#pragma once
// The widget kit's multi-line text entry: the kit's text input (skins by state, paddings, editor
// properties, focus by tap, the editor's events relayed) whose editor, unless a factory of its own
// is set, comes from a class-wide factory of the text area: by default the multi-line native-text
// editor TextAreaTextEditor.
//
//   auto area = base::make<TextArea>();
//   area->setBackgroundSkin(skin);
//   area->textEditorProperties()->set("fontSize", 20);   // stage units; "multiline", "wordWrap"...
//   area->setSize(400, 160);
//
// Ownership: as the kit's text input.
#include "kit/controls/TextInput.h"

namespace qz::ui::components {

class TextArea : public kit::controls::TextInput {
public:
    TextArea();
    ~TextArea() override;

    // The class-wide factory of text areas without a factory of their own; at first a new
    // TextAreaTextEditor each time. Replacing it changes the editors made from then on.
    static const TextEditorFactory& defaultTextEditorFactory();
    static void setDefaultTextEditorFactory(TextEditorFactory factory);

protected:
    const TextEditorFactory& fallbackTextEditorFactory() const override;
};

} // namespace qz::ui::components
