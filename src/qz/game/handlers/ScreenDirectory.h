#pragma once
// The screen classes by their real class names: what the data-key bindings, the page registry and
// the interface shell's side of UiLink take a screen class from. A name the directory does not
// hold is an error at start-up.
//
// Every name starts as this package's placeholder (a labelled panel, GameScreenPlaceholders); the
// interface's page placeholders, built on the screen base, stand over those; the least forms of
// screens (the least pop-ups, the recording pop-ups of the data managers, the least frame screens)
// stand over those; a screen that is built stands over all of them. Registering is one line in the
// table of its package:
//
//   directory.addScreen<MailPage>();            // a built screen, under its class name
//   directory.addStandIn<LevelUpWindow>();      // a least form, until the screen is built
//   directory.addPlaceholder<"MailPage">();     // a placeholder, until MailPage is built
//
// So a screen that is built registers in its own package's table and takes the name; the lines
// that stood for it may stay where they are.
//
// A registration takes the name when the name is free or held at a lower standing, and leaves it
// when the name is held at a higher one (so several tables may name one class, and an item that
// needs a class before its screen is built adds its placeholder to its package's table). The same
// class again changes nothing; two different classes at one standing under one name are an error.
//
// The game handle's init reads the entries, once: from then on the directory is sealed, and a
// registration that would change it is refused with a trace.
//
// A service (qz/common/Services.h), reached as ScreenDirectory::getInstance().
#include "base/Class.h"
#include "qz/game/handlers/Placeholder.h"
#include "qz/game/handlers/ScreenName.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace qz::game::handlers {

class ScreenDirectory {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    // Who stands under a name, lowest first.
    enum class Standing {
        Placeholder,     // this package's labelled panels
        PagePlaceholder, // the interface's placeholders, built on the screen base
        StandIn,         // a least form of the screen, until it is built
        Screen,          // the screen itself
    };

    static ScreenDirectory& getInstance();

    // Starts with this package's placeholders.
    ScreenDirectory();

    // A built screen under its class name (T's name without its namespaces).
    template <class T>
    void addScreen()
    {
        add(ScreenClass::of<T>(), Standing::Screen);
    }
    // A least form of a screen, under its class name, until the screen itself is built.
    template <class T>
    void addStandIn()
    {
        add(ScreenClass::of<T>(), Standing::StandIn);
    }
    // This package's placeholder of the class named `Name`.
    template <ScreenName Name>
    void addPlaceholder()
    {
        add(Placeholder<Name>::screenClass(), Standing::Placeholder);
    }
    // `screenClass` under its name at `standing` (see above). Throws base::Error for a class of no
    // name, and for a second class at the standing of the one the name holds.
    void add(ScreenClass screenClass, Standing standing);

    // The class held under `name`; throws base::Error when there is none.
    ScreenClass classOf(std::string_view name) const;
    // The class held under `name`, or no class.
    ScreenClass find(std::string_view name) const;
    // The standing of the class held under `name`; none when the name is free.
    std::optional<Standing> standingOf(std::string_view name) const;
    // Every name held, in alphabetical order.
    std::vector<std::string> names() const;
    std::size_t size() const { return entries_.size(); }

    // Called by the game handle's init before it reads the entries.
    void seal() { sealed_ = true; }
    bool sealed() const { return sealed_; }

private:
    struct Entry {
        ScreenClass screenClass;
        Standing standing;
    };

    std::map<std::string, Entry, std::less<>> entries_;
    bool sealed_ = false;
};

} // namespace qz::game::handlers
