/*
 * Keeps one weak reference per process and locks it for each request; the locked pointer also
 * holds the container alive while its showGame runs.
 */
#include "qz/API.h"

#include "qz/GameContainer.h"

namespace qz {

namespace {

std::weak_ptr<GameContainer>& held()
{
    static std::weak_ptr<GameContainer> main;
    return main;
}

} // namespace

std::shared_ptr<GameContainer> API::main()
{
    return held().lock();
}

void API::setMain(const std::shared_ptr<GameContainer>& container)
{
    held() = container;
}

void API::showGame(const GameClass& gameClass)
{
    if (auto container = main()) container->showGame(gameClass);
}

} // namespace qz
