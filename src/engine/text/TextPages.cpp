/*
 * Packs bitmaps into page textures and hands out regions that give their space back when disposed.
 * place() rounds the height up, tries the pages of the same scale through take() and makes a new
 * page when none has room; it then copies the pixels into the page's CPU bitmap and uploads that
 * part. A page is held both by the static list and by its regions, so dropping it from the list
 * leaves a region in use intact. place() raises the page's region count and release() lowers it.
 */
#include "engine/text/TextPages.h"

#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/core/RenderContext.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/SubTexture.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Texture3D.h"

#include <algorithm>
#include <vector>

namespace engine::text {
namespace {

constexpr std::int32_t kShelfStep = 8;

struct Span {
    std::int32_t x;
    std::int32_t width;
};

// Shelves are only appended, never removed or resized, so a region can name its shelf by index for
// as long as the page lives.
struct Shelf {
    std::int32_t y;
    std::int32_t height;
    std::vector<Span> free; // by x, never touching each other
};

struct Page {
    std::shared_ptr<textures::ConcreteTexture> texture;
    std::shared_ptr<platform::BitmapData> pixels;
    std::vector<Shelf> shelves;
    std::int32_t top = 0; // the first row no shelf takes
    double scale = 1;
    std::int32_t regions = 0;
};

struct Pages {
    const core::RenderContext* owner = nullptr;
    // The raw pointer alone could match a new context allocated at a dead one's address; the weak
    // pointer tells the two apart.
    std::weak_ptr<core::RenderContext> ownerAlive;
    std::vector<std::shared_ptr<Page>> pages;
};

Pages& pages()
{
    static Pages all;
    return all;
}

// The pages of the current render context whose GPU texture lives on its context.
std::vector<std::shared_ptr<Page>>& currentPages(const std::shared_ptr<core::RenderContext>& rc,
                                                 const platform::Context3D& context)
{
    Pages& all = pages();
    if (all.owner != rc.get() || all.ownerAlive.expired()) {
        all.pages.clear();
        all.owner = rc.get();
        all.ownerAlive = rc;
    }
    // A page lost with an old context and not made again stays with the regions that show it.
    std::erase_if(all.pages, [&](const std::shared_ptr<Page>& page) {
        const auto& base = page->texture->base();
        return !base || !base->belongsTo(context);
    });
    return all.pages;
}

void release(Page& page, std::size_t shelfIndex, std::int32_t x, std::int32_t width)
{
    std::vector<Span>& free = page.shelves[shelfIndex].free;
    auto at = free.begin();
    while (at != free.end() && at->x < x) ++at;
    // Inserting may move the vector's storage, so the iterator is taken anew. With free spans (0,
    // 100) and (150, 874), freeing x 100, width 50 first joins the right one to (100, 924), then
    // the left one to (0, 1024).
    at = free.insert(at, Span{x, width});
    if (at + 1 != free.end() && at->x + at->width == (at + 1)->x) {
        at->width += (at + 1)->width;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        free.erase(at);
    }
    // An empty page gives its texture back (a screen closed leaves no page of its own behind); the
    // next text starts a new one.
    if (--page.regions == 0) page.texture->dispose();
}

// A region's texture: disposing it gives the region back to its page.
class PageRegion : public textures::SubTexture {
public:
    // The base is built before the members, so page->texture is read before page is moved from.
    PageRegion(std::shared_ptr<Page> page, std::size_t shelf, std::int32_t x, std::int32_t width,
               const base::Rectangle& region)
        : SubTexture(page->texture, region, false), mPage(std::move(page)), mShelf(shelf), mX(x), mWidth(width)
    {
    }

    void dispose() override
    {
        if (mPage) {
            release(*mPage, mShelf, mX, mWidth);
            // With mPage null, a second dispose() cannot free the span or lower the count twice.
            mPage.reset();
        }
        SubTexture::dispose();
    }

private:
    std::shared_ptr<Page> mPage;
    std::size_t mShelf;
    std::int32_t mX;
    std::int32_t mWidth;
};

std::shared_ptr<Page> makePage(platform::Context3D& context, double scale)
{
    auto page = std::make_shared<Page>();
    const std::int32_t side = TextPages::PAGE_SIDE;
    auto base = context.createTexture(side, side, "bgra", false, 0);
    page->pixels = std::make_shared<platform::BitmapData>(side, side, true, 0);
    base->uploadFromBitmapData(*page->pixels, 0);
    page->texture = base::make<textures::ConcreteTexture>(base, "bgra", side, side, false, true, false, scale);
    // The texture keeps this same bitmap as its source, so texts copied into it later are restored
    // too.
    if (core::RenderContext::handleLostContext()) page->texture->restoreOnLostContext(page->pixels);
    page->scale = page->texture->scale();
    return page;
}

// Takes a span of `width` in a shelf of `height` on the page; false when the page has no room.
bool take(Page& page, std::int32_t width, std::int32_t height, std::size_t& shelfIndex, std::int32_t& x)
{
    for (std::size_t i = 0; i < page.shelves.size(); ++i) {
        Shelf& shelf = page.shelves[i];
        // The rounded heights must be equal: a low text never takes room in a taller shelf, even
        // when the page has no other.
        if (shelf.height != height) continue;
        for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
            if (span->width < width) continue;
            shelfIndex = i;
            x = span->x;
            span->x += width;
            span->width -= width;
            if (span->width == 0) shelf.free.erase(span);
            return true;
        }
    }
    if (page.top + height > TextPages::PAGE_SIDE) return false;
    page.shelves.push_back(Shelf{page.top, height, {}});
    if (width < TextPages::PAGE_SIDE) page.shelves.back().free.push_back(Span{width, TextPages::PAGE_SIDE - width});
    page.top += height;
    shelfIndex = page.shelves.size() - 1;
    x = 0;
    return true;
}

} // namespace

std::shared_ptr<textures::Texture> TextPages::place(const std::shared_ptr<platform::BitmapData>& bitmap, double scale)
{
    const std::int32_t width = bitmap->width() + 2;
    // Adds the two border rows and rounds up to a multiple of 8: a bitmap 20 high needs 22, and 29
    // / 8 * 8 gives 24. One 254 high gives 256 and still fits the limit below; 255 gives 264 and
    // does not.
    const std::int32_t height = (bitmap->height() + 2 + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (width > PAGE_SIDE || height > PAGE_SIDE / 4)
        return textures::Texture::fromBitmapData(bitmap, false, false, scale);

    const auto rc = core::RenderContext::current();
    if (!rc || !rc->context()) throw errors::MissingContextError();
    platform::Context3D& context = *rc->context();
    auto& list = currentPages(rc, context);
    std::shared_ptr<Page> page;
    std::size_t shelf = 0;
    std::int32_t x = 0;
    for (const auto& candidate : list) {
        // A scale of 0 or less is compared as 1, which is what the page's texture stores for it.
        if (candidate->scale == (scale > 0 ? scale : 1) && take(*candidate, width, height, shelf, x)) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = makePage(context, scale);
        // The result needs no check: an empty page has room for any size that passed the limits
        // above.
        take(*page, width, height, shelf, x);
        list.push_back(page);
    }
    const std::int32_t y = page->shelves[shelf].y;
    const std::int32_t used = bitmap->height() + 2;
    // The span may still hold pixels of a text freed earlier; clearing it also makes the
    // transparent border.
    page->pixels->fillRect(base::Rectangle(x, y, width, used), 0);
    page->pixels->copyPixels(*bitmap, bitmap->rect(), base::Point{double(x + 1), double(y + 1)});
    page->texture->base()->uploadRegionFromBitmapData(*page->pixels, x, y, width, used);
    ++page->regions;

    const double s = page->scale;
    // The region leaves the border out and is in scaled units: at scale 2, a 100 x 20 bitmap
    // placed at (0, 0) gives (0.5, 0.5, 50, 10).
    return base::make<PageRegion>(page, shelf, x, width,
                                  base::Rectangle((x + 1) / s, (y + 1) / s, bitmap->width() / s, bitmap->height() / s));
}

std::int32_t TextPages::numPages()
{
    const auto rc = core::RenderContext::current();
    if (!rc || pages().owner != rc.get()) return 0;
    return std::int32_t(std::count_if(pages().pages.begin(), pages().pages.end(), [](const auto& page) {
        return page->texture->base() && !page->texture->base()->disposed();
    }));
}

std::int32_t TextPages::numRegions()
{
    std::int32_t n = 0;
    if (numPages() == 0) return 0;
    for (const auto& page : pages().pages) n += page->regions;
    return n;
}

} // namespace engine::text
