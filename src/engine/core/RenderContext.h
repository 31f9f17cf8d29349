#pragma once
// The GPU side of the running engine, as every drawing class reaches it: the current GPU context,
// the registry of uploaded shader programs, the content scale factor, the lost-context setting,
// and the notice "context3DCreate" sent after every new context.
//
// The engine driver is one (engine::core::Engine derives from it) and makes itself current before
// it makes anything that listens to it, and again before each frame, key dispatch and
// initialisation; it hands every new context to `setContext3D`, which empties the program registry
// (the programs of a lost context are dropped, not disposed) and then dispatches "context3DCreate"
// with the context as its data, so textures restore themselves and quad batches rebuild their
// buffers and programs. Tests, tools and benchmarks that draw without the driver make a plain one.
//
// Held by shared_ptr (base::make). `current()` is a checked weak reference: it reads null once
// the current instance is gone.
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Context3D;
class Program3D;
} // namespace platform
namespace engine::display {
class DisplayObject;
}

namespace engine::core {

class RenderContext : public events::EventDispatcher {
public:
    RenderContext();
    ~RenderContext() override;

    // The instance made current last, or null when there is none (or it is gone).
    static std::shared_ptr<RenderContext> current();
    // This instance becomes the current one. It must be held by a shared_ptr.
    void makeCurrent();

    // The current instance's GPU context; null when there is no instance or no context yet.
    static std::shared_ptr<platform::Context3D> currentContext();
    // The current instance's content scale factor (pixels per stage point); 1 when there is none.
    static double currentContentScaleFactor();
    // Whether textures keep their source to rebuild themselves on a new context. Off unless set;
    // the driver refuses changes once it exists.
    static bool handleLostContext() { return sHandleLostContext; }
    static void setHandleLostContext(bool value) { sHandleLostContext = value; }

    const std::shared_ptr<platform::Context3D>& context() const { return mContext; }
    // Takes a new context: the registry is emptied, then "context3DCreate" is dispatched with the
    // context as its data.
    void setContext3D(std::shared_ptr<platform::Context3D> context);
    // True when a context exists and has not been lost or disposed.
    bool contextValid() const;

    // Viewport width / stage width in the driver; 1 until set.
    virtual double contentScaleFactor() const { return mContentScaleFactor; }
    void setContentScaleFactor(double value) { mContentScaleFactor = value; }

    // Creates a program on the context, uploads the two byte-code blocks and keeps it under the
    // name. A name already taken: Error "Another program with this name is already registered".
    // Without a context: MissingContextError.
    void registerProgram(std::string_view name, std::span<const std::uint8_t> vertexProgram,
                         std::span<const std::uint8_t> fragmentProgram);
    // Disposes the program and forgets the name; a name not registered does nothing.
    void deleteProgram(std::string_view name);
    // The program, or null.
    const std::shared_ptr<platform::Program3D>& getProgram(std::string_view name) const;
    bool hasProgram(std::string_view name) const;
    // Changes whenever the registry is emptied, so that callers may cache programs they looked up.
    std::uint32_t programGeneration() const { return mProgramGeneration; }

    // The application's root object, which fragment filters treat as covering the whole stage. The
    // driver sets it when it makes the root; held weakly, null until set.
    std::shared_ptr<display::DisplayObject> rootObject() const { return mRootObject.lock(); }
    void setRootObject(const std::shared_ptr<display::DisplayObject>& root) { mRootObject = root; }

    // Disposes every program and stops being current. The context is left to its owner.
    virtual void dispose();

protected:
    // The two halves of setContext3D, for a driver that applies the new context (the viewport)
    // before announcing it.
    void adoptContext3D(std::shared_ptr<platform::Context3D> context);
    void announceContext3D();

private:
    static bool sHandleLostContext;

    std::shared_ptr<platform::Context3D> mContext;
    std::map<std::string, std::shared_ptr<platform::Program3D>, std::less<>> mPrograms;
    std::uint32_t mProgramGeneration = 0;
    double mContentScaleFactor = 1.0;
    std::weak_ptr<display::DisplayObject> mRootObject;
};

} // namespace engine::core
