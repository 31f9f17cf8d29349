#pragma once
// The placeholder of one screen class, a class of its own per name, and its class reference:
//
//   auto mail = Placeholder<"MailPage">::screenClass();   // named "MailPage"
//   mail.isInstance(*base::make<Placeholder<"MailPage">>());   // true
//   mail.isInstance(*base::make<Placeholder<"MailPage2">>());  // false
//
// The class reference is one identity per name wherever it is asked for.
#include "base/Class.h"
#include "base/Object.h"
#include "engine/display/DisplayObject.h"
#include "qz/game/handlers/ScreenName.h"
#include "qz/game/handlers/ScreenPlaceholder.h"

#include <string>

namespace qz::game::handlers {

template <ScreenName Name>
class Placeholder final : public ScreenPlaceholder {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    Placeholder() : ScreenPlaceholder(Name.view()) {}

    static const ScreenClass& screenClass()
    {
        static const ScreenClass type = ScreenClass::madeBy<Placeholder>(std::string(Name.view()), [] {
            return std::shared_ptr<engine::display::DisplayObject>(base::make<Placeholder>());
        });
        return type;
    }
};

} // namespace qz::game::handlers
