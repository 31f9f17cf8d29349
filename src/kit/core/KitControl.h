#pragma once
// The base of every interface control: a sprite that draws lazily.
//
// Setters record what changed with invalidate(flag); once per frame the validation queue calls
// validate() on every invalid control on the stage, which calls draw() once with all the flags
// gathered since the last validation. The contract for subclasses:
// - initialize() runs once, when the control is first added to the stage, before its first draw;
// - draw() asks isInvalid(flag) what to rebuild and ends by reporting its measured size through
//   setSizeInternal;
// - setters call invalidate with one of the flag constants (or a flag of their own);
// - a parent that needs a child's final size calls the child's validate() from its own draw().
//
// The control also owns the size model (explicit, actual, minimum, maximum and minimum touch
// sizes, with the "resize" event), the enabled state, the name list behind `name`, an optional
// clip rectangle drawn through the render support's scissor rectangle, and a quick rectangular
// hit test.
//
// Names: `name` reads and writes the name list. The display object's own name, which the
// engine's lookups by name read, follows each `name` write; a change made through nameList()
// shows in name() at once and in those lookups after the next `name` write.
//
// Ownership: holds its children like any sprite. The validation queue holds a queued control
// until its turn.
#include "base/Callback.h"
#include "base/Rectangle.h"
#include "engine/display/Sprite.h"
#include "kit/core/IKitControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class PropertyTable;
}
namespace engine::core {
class RenderSupport;
}
namespace engine::events {
class Event;
}

namespace kit::core {

class ITextEditor;
class ITextRenderer;
class TokenList;
class ValidationQueue;

class KitControl : public engine::display::Sprite, public virtual IKitControl {
public:
    static constexpr const char* INVALIDATION_FLAG_ALL = "all";
    static constexpr const char* INVALIDATION_FLAG_STATE = "state";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
    static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
    static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
    static constexpr const char* INVALIDATION_FLAG_TEXT_RENDERER = "textRenderer";
    static constexpr const char* INVALIDATION_FLAG_TEXT_EDITOR = "textEditor";

    using TextRendererFactory = base::Callback<std::shared_ptr<ITextRenderer>()>;
    using TextEditorFactory = base::Callback<std::shared_ptr<ITextEditor>()>;
    // Hands a clipped control's scissor rectangle (stage coordinates; null for none) to the
    // render support.
    using ScissorSetter = std::function<void(engine::core::RenderSupport&, const base::Rectangle*)>;

    KitControl();
    ~KitControl() override;

    // The one queue of the program that validates invalid controls once per frame.
    static ValidationQueue& validationQueue();
    // The scissor rectangle set by the clipped control being rendered; null outside any.
    static const std::optional<base::Rectangle>& currentScissorRect();
    // Makes the label of controls that have no text renderer factory of their own: a bitmap-font
    // text renderer unless another factory is installed.
    static const TextRendererFactory& defaultTextRendererFactory();
    static void setDefaultTextRendererFactory(TextRendererFactory factory);
    // Makes the text editor of controls that take text and have no factory of their own; a new
    // StageTextTextEditor unless another factory is installed.
    static const TextEditorFactory& defaultTextEditorFactory();
    static void setDefaultTextEditorFactory(TextEditorFactory factory);
    // How clipped controls set the render support's scissor rectangle. Whoever owns the render
    // support's clipping installs it; an empty setter leaves the GPU unclipped (the children are
    // still skipped when the clip is empty or off the stage).
    static void setScissorSetter(ScissorSetter setter);

    // IKitControl.
    engine::display::DisplayObject& displayObject() override { return *this; }
    const engine::display::DisplayObject& displayObject() const override { return *this; }
    double minWidth() const override { return _minWidth; }
    // NaN is refused with ArgumentError "minWidth cannot be NaN" (and so on for the others).
    void setMinWidth(double value) override;
    double minHeight() const override { return _minHeight; }
    void setMinHeight(double value) override;
    double maxWidth() const override { return _maxWidth; }
    void setMaxWidth(double value) override;
    double maxHeight() const override { return _maxHeight; }
    void setMaxHeight(double value) override;
    bool isEnabled() const override { return _isEnabled; }
    void setIsEnabled(bool value) override;
    bool isInitialized() const override { return _isInitialized; }
    const std::shared_ptr<TokenList>& nameList() const override { return _nameList; }
    // Sets both explicit sizes, NaN included, and applies them.
    void setSize(double width, double height) override;
    // Draws now when the control is on the stage and invalid. Called from the control's own
    // draw(), it queues the control for a later pass instead of drawing recursively.
    void validate() override;

    // The names joined by single spaces; "" when there are none.
    std::string name() const;
    // Splits the text into the name list; null is refused (TypeError) and changes nothing.
    void setName(std::optional<std::string> value) override;

    bool isQuickHitAreaEnabled() const { return _isQuickHitAreaEnabled; }
    // Hit-tests against the hit area alone, without descending into the children.
    void setIsQuickHitAreaEnabled(bool value) { _isQuickHitAreaEnabled = value; }
    double minTouchWidth() const { return _minTouchWidth; }
    // The hit area follows at the next size change.
    virtual void setMinTouchWidth(double value);
    double minTouchHeight() const { return _minTouchHeight; }
    virtual void setMinTouchHeight(double value);
    // Clip rectangle in local coordinates; null for none. Setting it invalidates nothing.
    const std::optional<base::Rectangle>& clipRect() const { return _clipRect; }
    virtual void setClipRect(std::optional<base::Rectangle> value) { _clipRect = value; }

    // Records a flag ("all" when empty) and queues the control when it is on the stage.
    void invalidate(std::string_view flag = INVALIDATION_FLAG_ALL);
    // Without a flag: whether anything is invalid. With one: whether that flag is (always true
    // while everything is invalid).
    bool isInvalid(std::string_view flag = {}) const;

    // The actual size.
    double width() const override { return actualWidth; }
    double height() const override { return actualHeight; }
    // Sets the explicit size; NaN lets the control measure itself again.
    void setWidth(double value) override;
    void setHeight(double value) override;

    // The actual size box (0, 0, width, height) in the target space, whatever the children cover.
    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;

    // The display object's properties and the control's: the minimum, maximum and touch sizes,
    // isEnabled, isQuickHitAreaEnabled, name, and the read-only isInitialized and nameList.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    // Writes `value` into `field` when they differ and says whether it did. Numbers compare with
    // ==, so NaN over NaN counts as a change. The kit's property setters are this and one
    // invalidation (KIT_PROPERTY_SETTER).
    template <class T, class V>
    static bool store(T& field, V&& value)
    {
        if (field == value) return false;
        field = std::forward<V>(value);
        return true;
    }
    // Applies a measured or requested size (explicit sizes win; the rest is held between the
    // minimum and the maximum), keeps the hit area centred and at least the touch size, and
    // sends "resize" when the size changed. Invalidates "size" when asked. True when it changed.
    bool setSizeInternal(double width, double height, bool canInvalidate);
    // Runs once, on the first addition to the stage.
    virtual void initialize() {}
    // Rebuilds what the invalid flags name.
    virtual void draw() {}
    // The rectangle that touches hit: the actual size, widened to the minimum touch size.
    const base::Rectangle& hitArea() const { return _hitArea; }
    // "addedToStage": initializes the control the first time and queues it when invalid.
    // Subclasses that add to it call this one.
    virtual void initialize_addedToStageHandler(engine::events::Event* event);

    double explicitWidth;
    double actualWidth = 0;
    double explicitHeight;
    double actualHeight = 0;

private:
    friend class ValidationQueue;

    static bool hasFlag(const std::vector<std::string>& flags, std::string_view flag);
    static void addFlag(std::vector<std::string>& flags, std::string_view flag);
    void queue(bool delay);

    std::shared_ptr<TokenList> _nameList;
    bool _isQuickHitAreaEnabled = false;
    base::Rectangle _hitArea;
    bool _isInitialized = false;
    bool _isAllInvalid = false;
    std::vector<std::string> _invalidationFlags;
    std::vector<std::string> _delayedInvalidationFlags;
    bool _isEnabled = true;
    double _minTouchWidth = 0;
    double _minTouchHeight = 0;
    double _minWidth = 0;
    double _minHeight = 0;
    double _maxWidth;
    double _maxHeight;
    std::optional<base::Rectangle> _clipRect;
    bool _isValidating = false;
    std::int32_t _invalidateCount = 0;

    // Kept by the validation queue.
    static constexpr std::size_t kNotQueued = std::size_t(-1);
    std::size_t _queueSlot = kNotQueued; // where the control waits in the queue's current list
    std::uint64_t _validationPass = 0;   // the pass that last validated the control
    std::int32_t _validationsInPass = 0; // validations in that pass
};

} // namespace kit::core

// Defines the property setter `Class::Setter(Type)`: a value that differs from `field` is stored
// and `flag` is invalidated; the same value again does nothing.
#define KIT_PROPERTY_SETTER(Class, Setter, field, Type, flag)                                                          \
    void Class::Setter(Type value)                                                                                     \
    {                                                                                                                  \
        if (store(field, std::move(value))) invalidate(flag);                                                          \
    }
