#pragma once
// Anything a juggler advances: tweens, delayed calls, jugglers themselves, movie clips and the
// control kit's validation queue. Objects that are also engine event dispatchers can ask their
// juggler to drop them by dispatching "removeFromJuggler" on themselves.
namespace engine::animation {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    // Moves the object on by `time` seconds.
    virtual void advanceTime(double time) = 0;
};

} // namespace engine::animation
