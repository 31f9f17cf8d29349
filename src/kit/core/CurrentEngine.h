#pragma once
// The running engine as the control kit sees it: the stage that pop-ups open on and the juggler
// whose frames run the validation of controls.
//
// The kit asks a source, installed by whoever runs the frames: the application hands in the
// engine driver's current instance (its stage and default juggler); tests and tools hand in a
// stage and a juggler of their own and advance them. Without a source there is no engine: the
// validation queue still collects controls but nothing advances it, and pop-ups are refused.
#include "base/Rectangle.h"

#include <functional>
#include <memory>

namespace engine::animation {
class Juggler;
}
namespace engine::display {
class Stage;
}

namespace platform {
class NativeStage;
}

namespace kit::core {

class CurrentEngine {
public:
    CurrentEngine() = delete;

    struct Parts {
        std::shared_ptr<engine::display::Stage> stage;
        std::shared_ptr<engine::animation::Juggler> juggler;
    };
    // Asked on every use, so it may follow a change of the current engine. Empty parts mean no
    // engine runs.
    using Source = std::function<Parts()>;

    // Installs the source; an empty one removes it.
    static void setSource(Source source);
    // A source that always answers this stage and juggler, held weakly.
    static void use(const std::shared_ptr<engine::display::Stage>& stage,
                    const std::shared_ptr<engine::animation::Juggler>& juggler);

    static Parts get();
    static std::shared_ptr<engine::display::Stage> stage() { return get().stage; }
    static std::shared_ptr<engine::animation::Juggler> juggler() { return get().juggler; }

    // What controls that put native objects on the native stage (the text editor) need of the
    // running engine: the native stage, and where the engine's view port lies on it (pixels).
    // The content scale factor comes from engine::core::RenderContext. Installed the same way;
    // without a source there is no native stage.
    struct Native {
        std::shared_ptr<platform::NativeStage> nativeStage;
        base::Rectangle viewPort;
    };
    using NativeSource = std::function<Native()>;
    static void setNativeSource(NativeSource source);
    static Native native();
};

} // namespace kit::core
