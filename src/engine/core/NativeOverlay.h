#pragma once
// The engine's layer of native text above the GPU drawing: where the driver puts its fatal-error
// text when no context can be had or the context was lost.
//
// The runtime composites it over the back buffer: `drawOnto` paints each field, placed by the
// overlay's position and scale (which the driver keeps on the viewport, so fields sit in stage
// coordinates), onto a picture of the back buffer. The program does that for the pictures it
// writes and says the texts it finds here.
//
// Holds its text fields.
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
class TextField;
} // namespace platform

namespace engine::core {

class NativeOverlay {
public:
    NativeOverlay();
    ~NativeOverlay();
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    double x() const { return mX; }
    void setX(double value) { mX = value; }
    double y() const { return mY; }
    void setY(double value) { mY = value; }
    double scaleX() const { return mScaleX; }
    void setScaleX(double value) { mScaleX = value; }
    double scaleY() const { return mScaleY; }
    void setScaleY(double value) { mScaleY = value; }

    // Adding a field that is already here moves it to the top.
    void addChild(std::shared_ptr<platform::TextField> field);
    void removeChild(const platform::TextField* field);
    const std::vector<std::shared_ptr<platform::TextField>>& children() const { return mChildren; }
    std::size_t numChildren() const { return mChildren.size(); }
    // The texts of the fields, bottom first, one per line.
    std::string texts() const;

    // Paints the visible fields onto `picture`, bottom first.
    void drawOnto(platform::BitmapData& picture) const;

private:
    double mX = 0;
    double mY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    std::vector<std::shared_ptr<platform::TextField>> mChildren;
};

} // namespace engine::core
