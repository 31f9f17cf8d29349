#pragma once
// The control kit's event types. The base control sends "initialize" and "resize"; the others
// belong to the controls that own those behaviours.
namespace kit::events {

class KitEventType {
public:
    KitEventType() = delete;

    static constexpr const char* INITIALIZE = "initialize";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* CLEAR = "clear";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
    static constexpr const char* END_INTERACTION = "endInteraction";
    static constexpr const char* TRANSITION_START = "transitionStart";
    static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* RENDERER_ADD = "rendererAdd";
    static constexpr const char* RENDERER_REMOVE = "rendererRemove";
    static constexpr const char* ERROR = "error";
};

} // namespace kit::events
