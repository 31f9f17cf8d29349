#include "qz/ui/components/TextAreaTextEditor.h"

#include "base/PropertyTable.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace qz::ui::components {

TextAreaTextEditor::TextAreaTextEditor() : StageTextTextEditor(true) {}

TextAreaTextEditor::~TextAreaTextEditor() = default;

void TextAreaTextEditor::setMultiline(bool value)
{
    setStyle(_multiline, value);
}

void TextAreaTextEditor::setWordWrap(bool value)
{
    setStyle(_wordWrap, value);
}

void TextAreaTextEditor::refreshMeasureLayout(platform::TextField& measure)
{
    measure.setMultiline(_multiline);
    measure.setWordWrap(_wordWrap);
    // Wrapped lines break where the native text's break: at the editor's width. The field's own
    // width (it shrinks to its empty text when made) would put every character on a line of its
    // own and the caret on the wrong line.
    if (_wordWrap) measure.setWidth(std::max(actualWidth * scaleX(), 4.0));
}

const base::PropertyTable& TextAreaTextEditor::properties()
{
    using P = base::PropertyTable;
    using C = TextAreaTextEditor;
    static const P table(&StageTextTextEditor::properties(),
                         {
                             P::property<&C::multiline, &C::setMultiline>("multiline"),
                             P::property<&C::wordWrap, &C::setWordWrap>("wordWrap"),
                         });
    return table;
}

} // namespace qz::ui::components
