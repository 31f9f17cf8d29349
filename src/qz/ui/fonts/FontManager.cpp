/*
 * Creates the three bitmap fonts on demand and keeps each in a slot of one shared Fonts service.
 * The public getters all go through fontIn, which raises the creating flag around the construction
 * and then registers the result by name. Font constructors read that flag back through
 * CreateByFontManager. dispose empties the slots through release, after which a getter builds
 * again.
 */
#include "qz/ui/fonts/FontManager.h"

#include "engine/text/TextField.h"
#include "qz/common/Services.h"
#include "qz/ui/fonts/CommonFont.h"
#include "qz/ui/fonts/FontBloodInFight.h"
#include "qz/ui/fonts/LabelFont.h"

namespace qz::ui::fonts {

using engine::text::BitmapFont;
using engine::text::TextField;

namespace {

struct Fonts {
    bool creating = false;
    std::shared_ptr<BitmapFont> fightBloodFont;
    std::shared_ptr<BitmapFont> labelFont;
    std::shared_ptr<BitmapFont> commonFont;
};

Fonts& fonts()
{
    return qz::common::Services::get<Fonts>();
}

// Raises the manager's flag for the length of one construction.
class Creating {
public:
    // The destructor clears the flag instead of restoring its earlier value, so constructions must
    // not be nested.
    explicit Creating(bool& flag) : flag_(flag) { flag_ = true; }
    ~Creating() { flag_ = false; }
    Creating(const Creating&) = delete;
    Creating& operator=(const Creating&) = delete;

private:
    bool& flag_;
};

template <class Font>
std::shared_ptr<BitmapFont> fontIn(std::shared_ptr<BitmapFont>& slot)
{
    if (slot) return slot;
    {
        Creating creating(fonts().creating);
        // The slot is assigned only after construction succeeds, so an exception leaves it empty
        // and unwinding still lowers the flag.
        slot = base::make<Font>();
    }
    TextField::registerBitmapFont(slot, slot->name());
    return slot;
}

// Takes the font's name out of the registry and releases the font, once.
void release(std::shared_ptr<BitmapFont>& slot)
{
    if (!slot) return;
    const std::shared_ptr<BitmapFont> font = std::move(slot);
    slot.reset();
    // The registry may hold a different font under this name. Only when it holds this one does
    // unregistering also dispose it; otherwise the font is disposed directly below, so it happens
    // once either way.
    const bool registered = TextField::getBitmapFont(font->name()) == font;
    TextField::unregisterBitmapFont(font->name(), registered);
    if (!registered) font->dispose();
}

} // namespace

std::shared_ptr<BitmapFont> FontManager::labelFont()
{
    return fontIn<LabelFont>(fonts().labelFont);
}

std::shared_ptr<BitmapFont> FontManager::commonFont()
{
    return fontIn<CommonFont>(fonts().commonFont);
}

std::shared_ptr<BitmapFont> FontManager::fightBloodFont()
{
    return fontIn<FontBloodInFight>(fonts().fightBloodFont);
}

bool FontManager::CreateByFontManager()
{
    return fonts().creating;
}

void FontManager::dispose()
{
    Fonts& kept = fonts();
    release(kept.fightBloodFont);
    release(kept.labelFont);
    release(kept.commonFont);
}

} // namespace qz::ui::fonts
