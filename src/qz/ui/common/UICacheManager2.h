#pragma once
// The page cache: the pages of the busiest codes (home, team, campaign, events, arena, store, the
// member, equipment, skill, mind-art and enchantment bags, the event battles hub, the dungeon) are
// not disposed when left, once the new-player guide is finished; the interface root hands them
// here and takes them back on the next switch to their code, which then completes on the next
// frame instead of loading again.
//
// The cache lists at most MAX_PAGES codes, least recently cached first; beyond that the oldest
// code's pages are disposed, unless it is the interface root's current page, which stops the
// eviction. Forgetting a code asks the game handle for a forced collection.
//
// Two departures keep a page from being disposed twice or shown disposed: a disposed page found in
// a code's list is dropped there and never offered, and a page that is on the page board when its
// code is forgotten (the page being shown, taken back from the cache) is only forgotten: the page
// switch that shows it disposes or keeps it. So a logout never disposes the page on screen.
//
// A service (qz/common/Services.h): getInstance() makes it on first use, destory() empties it and
// ends it, so that the next getInstance() makes a fresh one.
//
// Ownership: holds the cached pages.
#include "base/Class.h"
#include "base/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace qz::ui::components {
class QZKitControl;
}

namespace qz::ui::common {

class UICacheManager2 : public base::Object {
public:
    using ScreenClass = base::Class<engine::display::DisplayObject>;
    using Page = std::shared_ptr<components::QZKitControl>;
    using PageList = std::vector<Page>;

    static constexpr std::int32_t MAX_PAGES = 25;
    // The codes whose pages are kept when left.
    static constexpr std::array<std::string_view, 14> NEED_CACHE_PAGES{
        "01", "02", "03", "04", "06", "05", "0101", "0102", "0103", "0104", "09", "9901", "9902", "0111"};

    static UICacheManager2& getInstance();
    UICacheManager2();
    ~UICacheManager2() override;

    // The master switch, on from the start; nothing turns it off.
    bool openCache = true;

    // Whether the page of `code` is to be kept when left: the switch is on, the guide is finished
    // and the code is one of NEED_CACHE_PAGES.
    bool needCache(std::string_view code) const;
    // Whether `code` is listed.
    bool isInCache(std::string_view code) const;
    // Keeps `page` under its pageType, once, and makes that code the most recent; tells the page
    // (addToCache), then evicts beyond MAX_PAGES codes. A null page is refused (base::ArgumentError).
    void cachePage(const Page& page);
    // A kept instance of `cla` under `code`, or null; it stays in the cache. An empty code searches
    // every code's list in order of their first caching.
    Page getUIFromCachePage(const ScreenClass& cla, std::string_view code);
    // The first page of `list` that is an instance of `cla`, or null.
    static Page getPage(const PageList* list, const ScreenClass& cla);
    // Disposes and forgets the pages kept under `code` (a page on the page board only forgotten),
    // then asks for a forced collection. Leaves the list of codes alone: callers take the code
    // off first.
    void deletePage(std::string_view code);
    // Forgets every code, oldest first, as deletePage does, then ends the cache.
    void destory();

    // The listed codes, least recently cached first.
    const std::vector<std::string>& cacheKeys() const { return _cacheKeys; }
    // The pages kept under `code`, or null.
    const PageList* pagesOf(std::string_view code) const;
    // Whether `page` is kept under any code.
    bool holds(const components::QZKitControl& page) const;

private:
    // An instance of `cla` in `list` that is not disposed; disposed ones met on the way are dropped.
    static Page takeLive(PageList& list, const ScreenClass& cla);

    // Code and pages, in order of the code's first caching.
    std::vector<std::pair<std::string, PageList>> _cachedPages;
    std::vector<std::string> _cacheKeys;
};

} // namespace qz::ui::common
