#pragma once
// The placeholder of one page class, a class of its own per name, and its class reference:
//
//   auto page = PagePlaceholder<"MailPage">::screenClass();   // named "MailPage"
//   directory.add(page, ScreenDirectory::Standing::PagePlaceholder);
//
// `Base` is the common part, PagePlaceholderControl, or one of its subclasses that takes the
// calls a particular class takes besides the screen's (LoginPage2Placeholder, ...). The class
// reference is one identity per name wherever it is asked for.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

#include <memory>
#include <string>

namespace qz::ui::pages {

template <game::handlers::ScreenName Name, class Base = PagePlaceholderControl>
class PagePlaceholder final : public Base {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    PagePlaceholder() : Base(Name.view()) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<PagePlaceholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<PagePlaceholder>());
        });
        return type;
    }
};

} // namespace qz::ui::pages
