#pragma once
// What a list collection tells its listeners, besides the engine's "change". The item events carry
// the item's index as their data; none of them bubbles.
namespace kit::events {

class CollectionEventType {
public:
    CollectionEventType() = delete;

    // The whole list was replaced (new data or a new data descriptor).
    static constexpr const char* RESET = "reset";
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* REMOVE_ITEM = "removeItem";
    static constexpr const char* REPLACE_ITEM = "replaceItem";
    // An item changed in place; the list itself did not.
    static constexpr const char* UPDATE_ITEM = "updateItem";
};

} // namespace kit::events
