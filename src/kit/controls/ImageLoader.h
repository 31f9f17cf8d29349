#pragma once
// A control that shows one picture: a texture given as source, shown as it is, or an address,
// loaded through the runtime's picture Loader (http, https, "app:/", "app-storage:/", relative
// paths), decoded when it arrives and made into a texture.
//
// Without an explicit size the control measures the texture's size times `textureScale`. The
// picture is fitted into the control's bounds, keeping its proportions and centred
// (`maintainAspectRatio`, the default) or stretched; it takes the control's `color` (tint) and
// `smoothing`, and with `snapToPixels` it is drawn at whole stage pixels.
//
// Sources: a Texture (a native Value), an address string, or anything else, which counts as
// empty. A changed source takes effect at the next validation. An address equal to the last
// one is not loaded again (a failed address needs another source in between to retry). A new
// address hides the old picture while it loads and closes a load still running, whose events
// never reach the control afterwards.
//
// Events, on the control, not bubbling: "complete" once the picture of an address is shown (not
// for a texture source); "error" when loading an address failed, with the runtime's "ioError" or
// "securityError" event as data (a platform::HeldEvent native Value). A failure removes the
// picture and leaves the control empty.
//
// Ownership: owns the texture it shows, the one it made from a loaded picture and the one it was
// given as source alike. It disposes the texture it shows when it shows another in its place, and
// disposing its image releases the image's texture through the texture's user count. A caller
// must not go on using a texture it gave as source once it has given another source. The running
// load is closed by dispose() and when the control is destroyed.
#include "base/Value.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}
namespace platform {
class Event;
class Loader;
} // namespace platform

namespace kit::controls {

class ImageLoader : public kit::core::KitControl {
public:
    ImageLoader();
    ~ImageLoader() override;

    const base::Value& source() const { return _source; }
    // A value strictly equal to the current one changes nothing; otherwise isLoaded turns false
    // and "data" is invalidated.
    virtual void setSource(base::Value value);
    // True while the source's picture is shown: a texture source from its validation on, an
    // address once its load completed. False as soon as the source changes.
    virtual bool isLoaded() const { return _isLoaded; }
    virtual double textureScale() const { return _textureScale; }
    virtual void setTextureScale(double value);
    virtual const std::string& smoothing() const { return _smoothing; }
    // "none", "bilinear" or "trilinear"; any other name: ArgumentError "Invalid smoothing mode: "
    // + value, and nothing changes.
    virtual void setSmoothing(std::string_view value);
    virtual std::uint32_t color() const { return _color; }
    virtual void setColor(std::uint32_t value);
    virtual bool snapToPixels() const { return _snapToPixels; }
    // Takes effect at the next render; invalidates nothing.
    virtual void setSnapToPixels(bool value);
    virtual bool maintainAspectRatio() const { return _maintainAspectRatio; }
    virtual void setMaintainAspectRatio(bool value);

    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    // Closes a running load (nothing of it arrives afterwards), then disposes the children.
    void dispose() override;

    // The control's properties and "source", "isLoaded" (read-only), "textureScale", "smoothing",
    // "color", "snapToPixels", "maintainAspectRatio".
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    // For tests: the image showing the picture (the only child while there is one).
    const std::shared_ptr<engine::display::Image>& image() const { return _image; }

protected:
    void draw() override;
    virtual bool autoSizeIfNeeded();
    virtual void commitData();
    virtual void commitStyles();
    virtual void layout();
    virtual void commitTexture();
    virtual void loader_completeHandler(platform::Event& event);
    virtual void loader_errorHandler(platform::Event& event);

private:
    void startLoad(const std::string& url);
    // Stops listening to the running load and closes it; the loader stays for reuse.
    void abandonLoad();
    void stopListening();
    void fail(const platform::Event& event);

    std::shared_ptr<engine::display::Image> _image;
    std::shared_ptr<platform::Loader> _loader;
    std::optional<std::string> _lastURL;
    std::shared_ptr<engine::textures::Texture> _texture;
    base::Value _source = nullptr;
    bool _isLoaded = false;
    double _textureScale = 1;
    std::string _smoothing = "bilinear";
    std::uint32_t _color = 0xFFFFFF;
    bool _snapToPixels = false;
    bool _maintainAspectRatio = true;
};

} // namespace kit::controls
