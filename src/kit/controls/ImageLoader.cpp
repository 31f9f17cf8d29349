/*
 * Turns a source value into a texture and keeps one child image in step with it. Setters store a
 * value and, snapToPixels aside, raise a flag; draw() then does the work in the order data,
 * styles, size, layout. A texture source is taken over at once, while an address starts a load
 * whose result arrives later through the event handlers, outside draw(). Those handlers set
 * _texture themselves and invalidate the size, so the next draw() measures and places the picture.
 * _loader is dropped when a load completes or fails, and commitData() reads its absence as "no
 * load is running".
 */
#include "kit/controls/ImageLoader.h"

#include "base/Error.h"
#include "base/Matrix.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "base/Rectangle.h"
#include "base/Trace.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"
#include "engine/utils/RectangleUtil.h"
#include "platform/Event.h"
#include "platform/HeldEvent.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/net/Loader.h"
#include "platform/net/LoaderInfo.h"
#include "platform/net/URLRequest.h"

#include <cmath>
#include <utility>

namespace kit::controls {

namespace {

using PlatformListener = platform::EventDispatcher::Listener;

// Names of the control's own events: the first is sent without data, the second carries the
// wrapped runtime event.
constexpr const char* kComplete = "complete";
constexpr const char* kError = "error";

} // namespace

ImageLoader::ImageLoader()
{
    setIsQuickHitAreaEnabled(true);
}

ImageLoader::~ImageLoader()
{
    // A load nobody waits for any more is not left to finish in the loop.
    if (_loader) _loader->close();
}

void ImageLoader::setSource(base::Value value)
{
    if (_source == value) return;
    _source = std::move(value);
    _isLoaded = false;
    invalidate(INVALIDATION_FLAG_DATA);
}

// The size flag is enough here: draw() measures again and runs layout(), and both multiply the
// texture's size by this factor. The texture itself stays as it is.
void ImageLoader::setTextureScale(double value)
{
    if (_textureScale == value) return;
    _textureScale = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void ImageLoader::setSmoothing(std::string_view value)
{
    if (_smoothing == value) return;
    // Refused here rather than at every later validation, where the image would refuse it.
    if (!engine::textures::TextureSmoothing::isValid(value))
        throw base::ArgumentError("Invalid smoothing mode: " + std::string(value));
    _smoothing = std::string(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Tint and smoothing need only commitStyles(); a change of either alone leads to no layout pass
// unless the measured size changes too.
void ImageLoader::setColor(std::uint32_t value)
{
    if (_color == value) return;
    _color = value;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ImageLoader::setSnapToPixels(bool value)
{
    _snapToPixels = value;
}

// Only the placing of the image depends on this, not the measured size, so the layout flag
// suffices.
void ImageLoader::setMaintainAspectRatio(bool value)
{
    if (_maintainAspectRatio == value) return;
    _maintainAspectRatio = value;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ImageLoader::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);

    if (dataInvalid) {
        commitData();
        // Styles are applied after any data change, even with no style flag raised, because
        // commitData() may have created a new image that has neither tint nor smoothing yet.
        commitStyles();
    } else if (stylesInvalid) {
        commitStyles();
    }

    // The call stands to the left of || so that it runs in every pass; the other way round, a
    // raised size flag would skip the measuring. It also has to come before layout(), which reads
    // actualWidth and actualHeight.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;

    if (dataInvalid || layoutInvalid || sizeInvalid) layout();
}

// An explicit size of NaN means "measure this side". Each side is measured by itself, without
// regard to proportions: a 120 x 80 texture at scale 0.5 gives 60 x 40, and with an explicit width
// of 100 it gives 100 x 40. Without a texture a measured side is 0. While a new address loads,
// _texture still holds the previous picture, so the control keeps its measured size until the load
// ends.
bool ImageLoader::autoSizeIfNeeded()
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight) return false;

    double newWidth = explicitWidth;
    if (needsWidth) newWidth = _texture ? _texture->width() * _textureScale : 0;
    double newHeight = explicitHeight;
    if (needsHeight) newHeight = _texture ? _texture->height() * _textureScale : 0;
    return setSizeInternal(newWidth, newHeight, false);
}

void ImageLoader::commitData()
{
    if (auto texture = _source.asObject<engine::textures::Texture>()) {
        // Forgetting the address means that going back to it after a texture source loads it
        // again, since the texture made from it has been replaced.
        _lastURL.reset();
        _texture = std::move(texture);
        commitTexture();
        _isLoaded = true;
        return;
    }

    // From here on the source is an address or counts as empty: a value that is not a string
    // leaves url unset, and an empty string is treated alike. Both remove the image, and isLoaded
    // stays false as setSource() left it.
    std::optional<std::string> url;
    if (_source.isString()) url = _source.asString();
    if (!url || url->empty()) {
        _lastURL = url;
        _texture = nullptr;
        commitTexture();
        return;
    }

    if (url == _lastURL) {
        // The last load of this address completed when no load runs and its texture is held
        // (a failed load leaves none): show it again. This also covers a source that went
        // elsewhere and came back within one frame, which turned isLoaded false meanwhile.
        if (_isLoaded || (!_loader && _texture)) {
            commitTexture();
            _isLoaded = true;
        }
        // Otherwise the load is still running, or it failed and is not started again.
        return;
    }

    startLoad(*url);
}

void ImageLoader::startLoad(const std::string& url)
{
    // The old picture is not shown while the new one loads.
    if (_image) _image->setVisible(false);
    // Remembered before the load starts, so that a further validation with the same address finds
    // it equal and does not start a second load.
    _lastURL = url;
    // An existing loader is reused, but only after its listeners are removed and its load closed;
    // otherwise events of the previous address could be taken for those of the new one.
    if (_loader)
        abandonLoad();
    else
        _loader = base::make<platform::Loader>();

    const auto& info = _loader->contentLoaderInfo();
    info->addEventListener(platform::Event::COMPLETE, PlatformListener(this, &ImageLoader::loader_completeHandler));
    info->addEventListener(platform::IOErrorEvent::IO_ERROR, PlatformListener(this, &ImageLoader::loader_errorHandler));
    info->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR,
                           PlatformListener(this, &ImageLoader::loader_errorHandler));
    // The runtime's picture loader decodes the picture as soon as it has arrived, which is when
    // this control wants it decoded.
    _loader->load(platform::URLRequest(url));
}

// Removes exactly the three listeners that startLoad() adds, so the two lists must be changed
// together. Does nothing without a loader, which lets fail() call it in any state.
void ImageLoader::stopListening()
{
    if (!_loader) return;
    const auto& info = _loader->contentLoaderInfo();
    info->removeEventListener(platform::Event::COMPLETE, PlatformListener(this, &ImageLoader::loader_completeHandler));
    info->removeEventListener(platform::IOErrorEvent::IO_ERROR, PlatformListener(this, &ImageLoader::loader_errorHandler));
    info->removeEventListener(platform::SecurityErrorEvent::SECURITY_ERROR,
                              PlatformListener(this, &ImageLoader::loader_errorHandler));
}

// Needs a loader, so callers test for one first. Listeners go before close(), so that nothing the
// closing may report reaches the handlers. An error thrown by close() is only traced, since the
// caller goes on to a new load or to disposal.
void ImageLoader::abandonLoad()
{
    stopListening();
    try {
        _loader->close();
    } catch (const base::Error& e) {
        // Closing a load that has ended is of no concern here.
        base::trace("[kit] image loader: closing a load: " + e.message());
    }
}

void ImageLoader::loader_completeHandler(platform::Event&)
{
    const std::shared_ptr<platform::BitmapData> bitmap = _loader ? _loader->content() : nullptr;
    if (!bitmap) {
        // The loader reports only pictures; anything else is reported as a failure, never shown.
        platform::IOErrorEvent notAPicture(platform::IOErrorEvent::IO_ERROR, false, false,
                                           "Error #2124: Loaded file is an unknown type.", 2124);
        fail(notAPicture);
        return;
    }
    // The order matters: stopListening() works through _loader, so it has to run before the
    // pointer is cleared. The bitmap was fetched above and is held by its own pointer.
    stopListening();
    _loader = nullptr;

    _texture = engine::textures::Texture::fromBitmapData(bitmap, true, false, 1);
    commitTexture();
    // The first picture, or one after a failure, gets a new image, and no style flag is raised
    // here, so the styles are applied directly.
    commitStyles();

    _isLoaded = true;
    invalidate(INVALIDATION_FLAG_SIZE);
    // Sent last, so a listener finds isLoaded true and the image in place. Its measured size and
    // position follow only at the next validation.
    dispatchEventWith(kComplete);
}

void ImageLoader::loader_errorHandler(platform::Event& event)
{
    fail(event);
}

// Common end of each failed load, including one that delivered no bitmap. _lastURL is kept, which
// is why validating the same address again does not retry it. The event goes out after the state
// is cleared, so a listener sees an empty control.
void ImageLoader::fail(const platform::Event& event)
{
    stopListening();
    _loader = nullptr;

    // An earlier picture still held by the image goes away.
    _texture = nullptr;
    commitTexture();

    invalidate(INVALIDATION_FLAG_SIZE);
    dispatchEventWith(kError, false, platform::HeldEvent::wrap(event));
}

// Brings the image in line with _texture: creates it, gives it another texture, or removes it when
// there is none. It also makes an image visible again that startLoad() has hidden.
void ImageLoader::commitTexture()
{
    if (_texture) {
        if (!_image) {
            _image = base::make<engine::display::Image>(_texture);
            addChild(_image);
        } else {
            // The same texture can be committed twice, for instance when an address comes back
            // unchanged; without this test it would be disposed while still in use.
            if (_image->texture() != _texture) {
                // The control owns what it shows: the replaced texture goes.
                const std::shared_ptr<engine::textures::Texture> old = _image->texture();
                old->dispose();
                _image->setTexture(_texture);
            }
            _image->readjustSize();
        }
        _image->setVisible(true);
    } else if (_image) {
        removeChild(_image, true);
        _image = nullptr;
    }
}

void ImageLoader::commitStyles()
{
    if (!_image) return;
    _image->setSmoothing(_smoothing);
    _image->setColor(_color);
}

// Uses the sizes settled by autoSizeIfNeeded(). With proportions kept, a 200 x 100 picture in a
// 100 x 100 control becomes 100 x 50 at y = 25; stretched, it fills 100 x 100 from the origin.
void ImageLoader::layout()
{
    if (!_image || !_texture) return;
    const double w = _texture->width() * _textureScale;
    const double h = _texture->height() * _textureScale;
    if (_maintainAspectRatio) {
        const base::Rectangle fitted = engine::utils::RectangleUtil::fit(base::Rectangle(0, 0, w, h),
                                                                         base::Rectangle(0, 0, actualWidth, actualHeight), true);
        _image->setX(fitted.x);
        _image->setY(fitted.y);
        _image->setWidth(fitted.width);
        _image->setHeight(fitted.height);
    } else {
        _image->setX(0);
        _image->setY(0);
        _image->setWidth(actualWidth);
        _image->setHeight(actualHeight);
    }
}

void ImageLoader::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (!_snapToPixels) {
        KitControl::render(support, parentAlpha);
        return;
    }
    // The shift is the distance from the control's stage position to the nearest whole number: tx
    // = 10.4 gives dx = -0.4, and tx = 10.5 rounds up and gives 0.5. It is worked out at each
    // render, so it follows the control as it moves.
    const base::Matrix toStage = getTransformationMatrix(stage());
    const double dx = base::roundHalfUp(toStage.tx) - toStage.tx;
    const double dy = base::roundHalfUp(toStage.ty) - toStage.ty;
    support.translateMatrix(dx, dy);
    try {
        KitControl::render(support, parentAlpha);
    } catch (...) {
        // The matrix belongs to the caller's render pass, so the shift is taken back on both ways
        // out; left in place, it would displace whatever is drawn next.
        support.translateMatrix(-dx, -dy);
        throw;
    }
    support.translateMatrix(-dx, -dy);
}

void ImageLoader::dispose()
{
    if (_loader) {
        abandonLoad();
        // Cleared so that the destructor finds no loader to close a second time.
        _loader = nullptr;
    }
    KitControl::dispose();
}

// Built at the first call and chained to the base control's table; isLoaded has no setter and is
// therefore read-only.
const base::PropertyTable& ImageLoader::properties()
{
    using P = base::PropertyTable;
    using C = ImageLoader;
    static const P table(&KitControl::properties(), {
        P::property<&C::source, &C::setSource>("source"),
        P::property<&C::isLoaded, nullptr>("isLoaded"),
        P::property<&C::textureScale, &C::setTextureScale>("textureScale"),
        P::property<&C::smoothing, &C::setSmoothing>("smoothing"),
        P::property<&C::color, &C::setColor>("color"),
        P::property<&C::snapToPixels, &C::setSnapToPixels>("snapToPixels"),
        P::property<&C::maintainAspectRatio, &C::setMaintainAspectRatio>("maintainAspectRatio"),
    });
    return table;
}

} // namespace kit::controls
