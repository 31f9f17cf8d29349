/*
 * Keeps left pages for reuse in two structures that must agree: one maps a code to its pages, the
 * other orders the codes by how recently they were cached. cachePage writes both and then evicts
 * from the front of the order; getUIFromCachePage reads the pages without touching the order.
 * deletePage drops only the pages, so the eviction loop and destory take the code off the order
 * before calling it.
 */
#include "qz/ui/common/UICacheManager2.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <algorithm>

namespace qz::ui::common {

using qz::common::Debug;
using qz::common::Services;

namespace {

// Null when there is no game handle or it has no interface root, so callers test the result before
// use.
game::handlers::UiRoot* uiRoot()
{
    const auto handle = Services::find<game::handlers::GameHandle>();
    return handle ? handle->ui().get() : nullptr;
}

std::string nowPageIndex()
{
    const auto* ui = uiRoot();
    return ui ? ui->nowPageIndex() : std::string();
}

} // namespace

UICacheManager2& UICacheManager2::getInstance()
{
    return Services::get<UICacheManager2>();
}

UICacheManager2::UICacheManager2()
{
    Services::admit<UICacheManager2>("please use UICacheManager2.getInstance() instead!");
}

UICacheManager2::~UICacheManager2() = default;

// The code must match a whole entry: "01" and "0101" are both listed, but "010" is not kept. The
// guide is asked only while the switch is on.
bool UICacheManager2::needCache(std::string_view code) const
{
    return openCache && displays::guide::GuideManager::getInstance().isFinished() &&
           std::find(NEED_CACHE_PAGES.begin(), NEED_CACHE_PAGES.end(), code) != NEED_CACHE_PAGES.end();
}

bool UICacheManager2::isInCache(std::string_view code) const
{
    return std::find(_cacheKeys.begin(), _cacheKeys.end(), code) != _cacheKeys.end();
}

void UICacheManager2::cachePage(const Page& page)
{
    if (!page) throw base::ArgumentError("UICacheManager2.cachePage: the page is null");
    const std::string code = page->pageType;
    const auto held = std::find_if(_cachedPages.begin(), _cachedPages.end(),
                                   [&code](const auto& entry) { return entry.first == code; });
    if (held != _cachedPages.end()) {
        PageList& list = held->second;
        // A page cached again is not listed twice, but another page of the same code is added
        // beside it. MAX_PAGES therefore limits codes, not pages.
        if (std::find(list.begin(), list.end(), page) == list.end()) list.push_back(page);
        // Taking the code out before it is appended again keeps it unique and moves it to the
        // recent end: with 01, 02, 03 listed, caching 01 gives 02, 03, 01.
        const auto listed = std::find(_cacheKeys.begin(), _cacheKeys.end(), code);
        if (listed != _cacheKeys.end()) _cacheKeys.erase(listed);
    } else {
        _cachedPages.emplace_back(code, PageList{page});
    }
    _cacheKeys.push_back(code);
    page->addToCache();
    Debug::qzTrace("缓存 UICacheManager cachePage page = " + code +
                       " _cacheKeys.length = " + std::to_string(_cacheKeys.size()) + " dis = " + page->className(),
                   Debug::HIGH_LEVEL);

    // A 26th code pushes out the front one and leaves 25. When the front code is the current page
    // the loop stops without trying the next, so the list stays over the limit until a later
    // cachePage.
    while (_cacheKeys.size() > std::size_t(MAX_PAGES)) {
        if (_cacheKeys.front() == nowPageIndex()) break;
        // Copied before the erase, because deletePage takes a view that would otherwise point into
        // the removed string.
        const std::string oldest = _cacheKeys.front();
        _cacheKeys.erase(_cacheKeys.begin());
        deletePage(oldest);
    }
}

UICacheManager2::Page UICacheManager2::getUIFromCachePage(const ScreenClass& cla, std::string_view code)
{
    for (auto& [held, list] : _cachedPages) {
        if (!code.empty() && held != code) continue;
        if (Page page = takeLive(list, cla)) return page;
        // Each code has one entry, so once its list offers nothing there is no other place to
        // look.
        if (!code.empty()) break;
    }
    return nullptr;
}

// Unlike takeLive, this does not test for disposal, so the page returned may already be disposed.
UICacheManager2::Page UICacheManager2::getPage(const PageList* list, const ScreenClass& cla)
{
    if (!list) return nullptr;
    for (const Page& page : *list) {
        if (page && cla.isInstance(*page)) return page;
    }
    return nullptr;
}

UICacheManager2::Page UICacheManager2::takeLive(PageList& list, const ScreenClass& cla)
{
    // Only instances of `cla` are tested for disposal; other pages are stepped over, disposed or
    // not. `page` refers into the list, so the trace has to come before the erase.
    for (auto it = list.begin(); it != list.end();) {
        const Page& page = *it;
        if (!page || !cla.isInstance(*page)) {
            ++it;
        } else if (page->disposed()) {
            Debug::qzTrace("UICacheManager2: a disposed " + page->className() + " of page " + page->pageType +
                           " is dropped from the cache");
            it = list.erase(it);
        } else {
            return page;
        }
    }
    return nullptr;
}

void UICacheManager2::deletePage(std::string_view code)
{
    const auto held = std::find_if(_cachedPages.begin(), _cachedPages.end(),
                                   [code](const auto& entry) { return entry.first == code; });
    if (held != _cachedPages.end()) {
        // Taken out first: a page's dispose never finds its code half forgotten.
        PageList pages = std::move(held->second);
        _cachedPages.erase(held);
        Debug::qzTrace("UICacheManager deletePage page = " + std::string(code) +
                           " cache.length = " + std::to_string(pages.size()),
                       Debug::HIGH_LEVEL);
        // Without a root or board no page can be on screen, and every live page in the list is
        // disposed.
        auto* ui = uiRoot();
        const auto board = ui ? ui->stageView() : nullptr;
        for (Page& page : pages) {
            if (!page || page->disposed()) continue;
            // The page on screen belongs to its switch, which disposes or keeps it.
            if (!board || page->parent() != board.get()) page->dispose();
            page.reset();
        }
    }
    // Asked for even when nothing was kept under the code. The local list has gone out of scope by
    // now, so the cache no longer holds the pages.
    game::handlers::GameHandle::getInstance().gc(true);
    Debug::qzTrace("UICacheManager deletePage page = " + std::string(code) +
                       " _cacheKeys.length = " + std::to_string(_cacheKeys.size()),
                   Debug::HIGH_LEVEL);
}

void UICacheManager2::destory()
{
    // Kept alive to the end of the call: the registry destroys the cache below.
    const auto self = Services::find<UICacheManager2>();
    // The front is read afresh on each pass and removed before its pages are disposed, so the loop
    // always moves on.
    while (!_cacheKeys.empty()) {
        const std::string oldest = _cacheKeys.front();
        _cacheKeys.erase(_cacheKeys.begin());
        deletePage(oldest);
    }
    _cachedPages.clear();
    // Only the registered instance takes itself out of the registry; `self` then holds it until
    // the return.
    if (self.get() == this) Services::remove<UICacheManager2>();
}

// The pointer leads into the cache's own storage: caching a new code or deleting one can
// invalidate it, so don't keep it.
const UICacheManager2::PageList* UICacheManager2::pagesOf(std::string_view code) const
{
    const auto held = std::find_if(_cachedPages.begin(), _cachedPages.end(),
                                   [code](const auto& entry) { return entry.first == code; });
    return held == _cachedPages.end() ? nullptr : &held->second;
}

bool UICacheManager2::holds(const components::QZKitControl& page) const
{
    for (const auto& [code, pages] : _cachedPages) {
        for (const Page& kept : pages) {
            if (kept.get() == &page) return true;
        }
    }
    return false;
}

} // namespace qz::ui::common
