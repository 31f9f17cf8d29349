#pragma once
// The page registrations of the game, one row each, in the order the interface root makes them:
// 114 registrations of 73 codes. Each row names its page class as the screen directory holds it
// (qz/game/handlers/ScreenDirectory), so a row keeps its line whether the class is built yet or
// still stands as a placeholder.
//
//   {Code::PK_PAGE, "TitleInfoPk", {.isCache = true, .level = 5, .name = "竞技"}},
//   {Code::PK_PAGE, "PkPage", {.level = 5, .name = "竞技"}},
//
// A page registered before its top bar lies under it. Only the four top bars are single
// instances for the run (`isCache`), except TitleInfoUI3 for the secret shop; the twelve
// full-screen codes have one registration each; only a code's first row is consulted for its
// level and name.
#include "qz/ui/data/UiTypeData.h"

#include <span>
#include <string_view>

namespace qz::ui::data {

class UiTypeRegistry;

class UiTypeTable {
public:
    UiTypeTable() = delete;

    struct Row {
        std::string_view code;
        std::string_view cla; // the page class's name in the screen directory
        UiTypeOptions options;
    };

    // Every row, in order of registration.
    static std::span<const Row> rows();

    // Registers every row into `registry`, in order. The classes are all taken from the screen
    // directory first: a name it does not hold stops with its base::Error and registers nothing.
    static void registerAll(UiTypeRegistry& registry);

    // Whether a row registers the class of this name as a full-screen page.
    static bool isFullScreen(std::string_view cla);
};

} // namespace qz::ui::data
