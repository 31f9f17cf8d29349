/*
 * Keeps two replaceable callbacks in function-local statics and runs the matching one on each
 * query, storing no answer between calls.
 */
#include "kit/core/CurrentEngine.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"

namespace kit::core {

namespace {

CurrentEngine::Source& source()
{
    static CurrentEngine::Source s;
    return s;
}

CurrentEngine::NativeSource& nativeSource()
{
    static CurrentEngine::NativeSource s;
    return s;
}

} // namespace

void CurrentEngine::setNativeSource(NativeSource s)
{
    nativeSource() = std::move(s);
}

CurrentEngine::Native CurrentEngine::native()
{
    const NativeSource& s = nativeSource();
    return s ? s() : Native{};
}

void CurrentEngine::setSource(Source s)
{
    source() = std::move(s);
}

void CurrentEngine::use(const std::shared_ptr<engine::display::Stage>& stage,
                        const std::shared_ptr<engine::animation::Juggler>& juggler)
{
    std::weak_ptr<engine::display::Stage> weakStage = stage;
    std::weak_ptr<engine::animation::Juggler> weakJuggler = juggler;
    // The lambda holds weak pointers, so installing it keeps neither object alive; once one is
    // destroyed its lock() gives null, while the other part still answers.
    source() = [weakStage, weakJuggler] { return Parts{weakStage.lock(), weakJuggler.lock()}; };
}

CurrentEngine::Parts CurrentEngine::get()
{
    const Source& s = source();
    return s ? s() : Parts{};
}

} // namespace kit::core
