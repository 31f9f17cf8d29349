/*
 * Builds the labelled panel once, at construction, and from then on only reports whether it is on
 * the stage and journals the data it is given.
 */
#include "qz/game/handlers/ScreenPlaceholder.h"

#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/PlaceholderPanel.h"

#include <string>

namespace qz::game::handlers {

namespace {

constexpr std::uint32_t kBoxColor = 0x2E3440;

} // namespace

ScreenPlaceholder::ScreenPlaceholder(std::string_view screenName) : screenName_(screenName)
{
    // The panel gets its own copy of the name, while screenName_ only views the caller's
    // characters.
    addChild(base::make<PlaceholderPanel>(WIDTH, HEIGHT, kBoxColor, std::string(screenName)));
}

ScreenPlaceholder::~ScreenPlaceholder() = default;

bool ScreenPlaceholder::inStage() const
{
    return stage() != nullptr;
}

void ScreenPlaceholder::setData(std::string_view key, const base::Value& data)
{
    PlaceholderJournal::recordData(screenName_, {}, key, data);
}

} // namespace qz::game::handlers
