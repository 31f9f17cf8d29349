#pragma once
// The one owner of the game layer's singletons: the handle, the data centre, managers, caches,
// players, the links to higher packages and the live values of the shell. Each is reached the way
// its callers know (`TimerManager::getInstance()`, `ShellLink::current()`); behind that call the
// registry makes it on first use, keeps it, and destroys everything in reverse order of creation
// when it is reset (one call in tests, and the program's orderly end). What is left when the
// statics are destroyed (exit() called from outside that end) is kept, not destroyed, since what its
// destructors reach may be gone by then.
//
// A singleton is one registration, in its own .cpp:
//
//   // TimerManager.cpp
//   TimerManager& TimerManager::getInstance() { return Services::get<TimerManager>(); }
//
//   TimerManager::TimerManager()
//   {
//       Services::admit<TimerManager>("#QZError 2.Only one TimerManager is allowed!");
//   }
//
// `get<T>()` makes the service with `base::make<T>()` (std::make_shared for a class that is not a
// base::Object) and lets its constructor run (`admit` passes only while the registry makes a T, so
// every other construction fails with the class's own message, the first one included). A service
// with a default of another class (a link's stand-in) names its maker once, where it is reached:
//
//   ShellLink& ShellLink::current() { return Services::get<ShellLink>([] { return std::make_shared<ShellSettings>(); }); }
//   void ShellLink::install(std::shared_ptr<ShellLink> link) { Services::install(std::move(link)); }
//
// Classes of static values keep their state in a plain struct that the registry makes with its
// defaults (`AppConfig::values()`), so a reset puts them back as well.
//
// Everything runs on the main thread. A service whose constructor throws is not kept: the next
// call tries again. A destructor that reaches a service already destroyed makes it again, and the
// reset destroys that one too.
#include "base/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace qz::common {

class Services {
public:
    Services() = delete;

    // The service T, made on first use by base::make<T>() (std::make_shared<T>() for other classes).
    template <class T>
    static T& get()
    {
        return get<T>([] {
            if constexpr (std::is_base_of_v<base::Object, T>) {
                return base::make<T>();
            } else {
                return std::make_shared<T>();
            }
        });
    }

    // The service T, made on first use by `make()` (which returns a shared_ptr to a T or a subclass).
    template <class T, class Make>
    static T& get(Make&& make)
    {
        if (T* held = Slot<T>::held) return *held;
        if (Slot<T>::making) refuse("a service was reached while it was being made");
        std::shared_ptr<T> made;
        {
            Making scope(Slot<T>::making);
            made = std::forward<Make>(make)();
        }
        keep<T>(std::move(made));
        return *Slot<T>::held;
    }

    // The service T, or null while none is made.
    template <class T>
    static std::shared_ptr<T> find()
    {
        if (!Slot<T>::held) return nullptr;
        return std::static_pointer_cast<T>(holder(key<T>()));
    }

    // Puts `service` in T's place (the one it replaces is destroyed); null forgets T, so that the
    // next get makes its default.
    template <class T>
    static void install(std::shared_ptr<T> service)
    {
        remove<T>();
        if (service) keep<T>(std::move(service));
    }

    // Destroys T's service now, when one is made.
    template <class T>
    static void remove()
    {
        if (Slot<T>::held) drop(key<T>());
    }

    // True while the registry is making a T.
    template <class T>
    static bool making()
    {
        return Slot<T>::making;
    }

    // Throws base::Error(message) unless the registry is making a T: what a singleton's constructor
    // calls first, so that it is made only by its getter.
    template <class T>
    static void admit(const char* message)
    {
        if (!making<T>()) refuse(message);
    }

    // Destroys every service, the last made first.
    static void reset();
    // How many services are held.
    static std::size_t count();

private:
    using Key = const void*;
    using Forget = void (*)();

    template <class T>
    struct Slot {
        static inline T* held = nullptr;
        static inline bool making = false;
        static inline const char id = 0;
    };

    // Sets a flag for the length of one construction.
    struct Making {
        explicit Making(bool& flag);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;
        bool& flag_;
    };

    template <class T>
    static Key key()
    {
        return &Slot<T>::id;
    }

    template <class T>
    static void forget()
    {
        Slot<T>::held = nullptr;
    }

    template <class T>
    static void keep(std::shared_ptr<T> service)
    {
        if (!service) refuse("a service's maker made nothing");
        if (Slot<T>::held) refuse("a service was made twice at once");
        T* raw = service.get();
        add(key<T>(), std::shared_ptr<void>(std::move(service)), &forget<T>);
        Slot<T>::held = raw;
    }

    static void add(Key key, std::shared_ptr<void> service, Forget forget);
    static void drop(Key key);
    static std::shared_ptr<void> holder(Key key);
    [[noreturn]] static void refuse(const char* message);
};

} // namespace qz::common
