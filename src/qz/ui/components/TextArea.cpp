/*
 * Supplies text areas with their editor through one shared factory, which is looked up in the
 * services on each use rather than held in a static of its own.
 */
#include "qz/ui/components/TextArea.h"

#include "qz/common/Services.h"
#include "qz/ui/components/TextAreaTextEditor.h"

#include <utility>

namespace qz::ui::components {

namespace {

// The class-wide factory, kept as a service so that a reset puts the default back.
struct TextAreaFactory {
    kit::core::KitControl::TextEditorFactory factory = [] {
        return std::static_pointer_cast<kit::core::ITextEditor>(base::make<TextAreaTextEditor>());
    };
};

TextAreaFactory& classFactory()
{
    return qz::common::Services::get<TextAreaFactory>();
}

} // namespace

TextArea::TextArea() = default;

TextArea::~TextArea() = default;

// The reference is to the shared factory itself, so a later set changes what it refers to; copy it
// to restore it afterwards.
const TextArea::TextEditorFactory& TextArea::defaultTextEditorFactory()
{
    return classFactory().factory;
}

void TextArea::setDefaultTextEditorFactory(TextEditorFactory factory)
{
    classFactory().factory = std::move(factory);
}

const TextArea::TextEditorFactory& TextArea::fallbackTextEditorFactory() const
{
    return defaultTextEditorFactory();
}

} // namespace qz::ui::components
