#include "support/Readability.h"

#include "support/ScreenFaults.h"

#include "base/Class.h"
#include "base/Matrix.h"
#include "base/Numbers.h"
#include "base/Rectangle.h"
#include "base/Utf16.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "kit/controls/Scroller.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "platform/bitmap/BitmapData.h"
#include "qz/common/image/RIPicture.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/ui/components/QZKitControl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace readability {
namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::text::TextField;

// The mark's colour, and how far a pixel of the marked drawing must differ from the picture for
// the mark to show there (a control above at more than about 80 % opacity hides it).
constexpr std::uint32_t kMark = 0xFF00FF;
constexpr int kShows = 48;
// The margins of a character's box left out of its judging, as shares of its width and height:
// the side bearings and the line's leading draw nothing.
constexpr double kInsetX = 0.12, kInsetY = 0.15;

// A clip of the parents: the control and what it leaves on the stage, as its drawing computes it.
struct Clip {
    const kit::core::KitControl* control;
    base::Rectangle rect;
};

// Something drawn, in the order of drawing.
struct Drawn {
    const DisplayObject* object;
    std::size_t order;
    int layer; // the screen it lies on: the index of the stage's child that holds it
    base::Rectangle bounds;
    std::optional<base::Rectangle> clip;
    std::string name;
    // A text draws its characters only: their boxes on the stage, laid out when first asked.
    TextField* field = nullptr;
    std::optional<std::vector<base::Rectangle>> boxes;
};

// A text judged: a text field, or a name drawn as a picture (a member's, an item's, a skill's).
struct Text {
    engine::display::DisplayObjectContainer* field;
    std::size_t order;
    int layer;
    std::vector<Clip> clips; // outermost first
    std::optional<base::Rectangle> clip;
    std::vector<engine::display::Sprite*> flattened; // the flattened sprites it is drawn through
    std::string name;
    std::vector<TextField::Glyph> glyphs; // boxes on the stage
    bool clippedWhole = false;            // its clip hides all of it (a row scrolled out of its list)
    bool picture = false;                 // a name picture: one box, its bounds
};

std::string describe(const base::Rectangle& b)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", b.x, b.y, b.width, b.height);
    return text;
}

std::string ownName(const DisplayObject& object)
{
    return object.name() ? *object.name() : base::classNameOf(typeid(object));
}

base::Rectangle onStage(const base::Matrix& m, const base::Rectangle& r)
{
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (const auto& [x, y] : {std::pair{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}}) {
        const base::Point p = m.transformPoint(base::Point(x, y));
        left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x),
        bottom = std::max(bottom, p.y);
    }
    return base::Rectangle(left, top, right - left, bottom - top);
}

// The per-id pictures that are names: the characters a player reads are their art.
bool namePicture(const qz::common::image::ResPicture& picture)
{
    using qz::common::image::PictureKind;
    return picture.kind() == PictureKind::FaceBodyName || picture.kind() == PictureKind::ItemName ||
           picture.kind() == PictureKind::SkillName;
}

std::string pictureName(const qz::common::image::ResPicture& picture)
{
    using qz::common::image::PictureKind;
    return picture.kind() == PictureKind::FaceBodyName ? "RIFaceBodyName"
           : picture.kind() == PictureKind::ItemName   ? "RIItemName"
                                                       : "RISkillName";
}

// A character's box without its margins: what its strokes fill.
base::Rectangle inset(const base::Rectangle& b)
{
    return base::Rectangle(b.x + b.width * kInsetX, b.y + b.height * kInsetY, b.width * (1 - 2 * kInsetX),
                           b.height * (1 - 2 * kInsetY));
}

bool judged(const TextField& field)
{
    if (field.fontName() == engine::text::BitmapFont::MINI) return false; // the placeholders' labels
    for (const char c : field.text()) {
        if (static_cast<unsigned char>(c) > 0x20) return true;
    }
    return false;
}

class Walk {
public:
    Walk(engine::display::Stage& stage, const std::vector<const DisplayObject*>& roots) : stage_(stage), roots_(roots)
    {
    }

    // Each child of the stage is a screen of its own (the game's root, a pop-up, a notice that
    // comes and goes), a pop-up's overlay one with its pop-up.
    void run()
    {
        for (std::int32_t i = 0; i < stage_.numChildren(); ++i) {
            const auto child = stage_.getChildAt(i);
            if (!child) continue;
            int layer = i;
            for (const auto& popUp : kit::core::PopUpManager::popUps()) {
                if (kit::core::PopUpManager::overlayOf(popUp.get()).get() == child.get())
                    layer = stage_.getChildIndex(popUp.get());
            }
            visit(*child, layer, {}, {}, "", false);
        }
    }

    std::vector<Drawn> drawn;
    std::vector<Text> texts;

private:
    void visit(DisplayObject& object, int layer, std::vector<Clip> clips,
               std::vector<engine::display::Sprite*> flattened, const std::string& within, bool judging)
    {
        if (!object.hasVisibleArea()) return;
        const std::size_t order = next_++;
        judging = judging || std::find(roots_.begin(), roots_.end(), &object) != roots_.end();
        const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(&object);
        const std::string here =
            control ? (within.empty() ? ownName(object) : within + " > " + ownName(object)) : within;
        std::optional<base::Rectangle> clip;
        for (const Clip& c : clips) clip = clip ? clip->intersection(c.rect) : c.rect;

        if (auto* field = dynamic_cast<TextField*>(&object)) {
            const std::string name =
                (here.empty() ? "" : here + " > ") + ownName(object) + " \"" + field->text() + "\"";
            drawn.push_back({&object, order, layer, object.getBounds(&stage_), clip, name, field, {}});
            if (!judging || !judged(*field)) return;
            Text t{field, order, layer, clips, clip, flattened, name, {}, false, false};
            const base::Matrix m = field->getTransformationMatrix(&stage_);
            for (TextField::Glyph g : field->glyphs()) {
                g.box = inset(onStage(m, g.box));
                t.glyphs.push_back(g);
            }
            if (t.glyphs.empty()) return;
            if (clip) {
                t.clippedWhole = std::none_of(t.glyphs.begin(), t.glyphs.end(),
                                              [&](const TextField::Glyph& g) { return clip->intersects(g.box); });
            }
            texts.push_back(std::move(t));
            return;
        }
        if (auto* picture = dynamic_cast<qz::common::image::ResPicture*>(&object); picture && namePicture(*picture)) {
            const base::Rectangle b = object.getBounds(&stage_);
            const std::string name =
                (here.empty() ? "" : here + " > ") + pictureName(*picture) + " of id " + std::to_string(picture->id());
            drawn.push_back({&object, order, layer, b, clip, name, nullptr, {}});
            if (!judging || b.width <= 0 || b.height <= 0 || !picture->atlasExist()) return;
            if (picture->isFlattened()) flattened.push_back(picture); // its mark is compiled with it
            Text t{picture, order, layer, clips, clip, flattened, name, {{u' ', inset(b)}}, false, true};
            if (clip) t.clippedWhole = !clip->intersects(b);
            texts.push_back(std::move(t));
            return;
        }
        if (dynamic_cast<const qz::game::handlers::PlaceholderPanel*>(&object)) judging = false;
        const auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
        if (!container) {
            drawn.push_back({&object,
                             order,
                             layer,
                             object.getBounds(&stage_),
                             clip,
                             (here.empty() ? "" : here + " > ") + ownName(object),
                             nullptr,
                             {}});
            return;
        }
        if (const auto* kit = dynamic_cast<const kit::core::KitControl*>(&object); kit && kit->clipRect()) {
            // As the control's drawing sets its scissor: its clip rectangle moved by its bounds' corner.
            const base::Rectangle at = object.getBounds(&stage_);
            clips.push_back({kit, base::Rectangle(base::roundHalfUp(at.x + kit->clipRect()->x),
                                                  base::roundHalfUp(at.y + kit->clipRect()->y),
                                                  base::roundHalfUp(kit->clipRect()->width),
                                                  base::roundHalfUp(kit->clipRect()->height))});
        }
        if (auto* sprite = dynamic_cast<engine::display::Sprite*>(&object); sprite && sprite->isFlattened())
            flattened.push_back(sprite);
        for (std::int32_t i = 0; i < container->numChildren(); ++i) {
            if (const auto child = container->getChildAt(i)) visit(*child, layer, clips, flattened, here, judging);
        }
    }

    engine::display::Stage& stage_;
    const std::vector<const DisplayObject*>& roots_;
    std::size_t next_ = 0;
};

// The marks on: a sprite of one quad per character over each text, the flattened sprites around
// them compiled again; taken off and compiled again when it goes.
class Marks {
public:
    explicit Marks(std::vector<Text>& texts)
    {
        std::set<engine::display::Sprite*> flattened;
        for (Text& t : texts) {
            auto mark = base::make<engine::display::Sprite>();
            const base::Matrix toField = [&] {
                base::Matrix m = t.field->getTransformationMatrix(t.field->stage());
                m.invert();
                return m;
            }();
            for (const TextField::Glyph& g : t.glyphs) {
                const base::Rectangle local = onStage(toField, g.box);
                auto quad =
                    base::make<engine::display::Quad>(std::max(local.width, 1.0), std::max(local.height, 1.0), kMark);
                quad->setX(local.x);
                quad->setY(local.y);
                mark->addChild(quad);
            }
            t.field->addChild(mark);
            marks_.push_back(std::move(mark));
            flattened.insert(t.flattened.begin(), t.flattened.end());
        }
        flattened_.assign(flattened.begin(), flattened.end());
        for (auto* sprite : flattened_) sprite->flatten();
    }
    ~Marks()
    {
        for (const auto& mark : marks_) mark->removeFromParent(true);
        for (auto* sprite : flattened_) sprite->flatten();
    }
    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;

private:
    std::vector<std::shared_ptr<engine::display::Sprite>> marks_;
    std::vector<engine::display::Sprite*> flattened_;
};

int difference(std::uint32_t a, std::uint32_t b)
{
    int most = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

std::string characters(const std::u16string& units)
{
    return base::utf16::toUtf8(units);
}

} // namespace

std::vector<Hidden> unreadableTexts(engine::display::Stage& stage, const std::vector<const DisplayObject*>& roots,
                                    const platform::BitmapData& picture,
                                    const std::function<platform::BitmapData()>& draw)
{
    Walk walk(stage, roots);
    walk.run();
    if (walk.texts.empty()) return {};
    std::optional<platform::BitmapData> marked;
    {
        const Marks marks(walk.texts);
        marked.emplace(draw());
    }
    const int width = picture.width(), height = picture.height();
    if (marked->width() != width || marked->height() != height) return {};
    const double toPixelsX = width / std::max(1.0, double(stage.stageWidth()));
    const double toPixelsY = height / std::max(1.0, double(stage.stageHeight()));
    struct Span {
        int left, top, right, bottom; // in the picture's pixels, not cut to it
    };
    // The pixels whose middles a box holds, as the drawing fills them.
    const auto span = [&](const base::Rectangle& b) {
        return Span{int(std::ceil(b.x * toPixelsX - 0.5)), int(std::ceil(b.y * toPixelsY - 0.5)),
                    int(std::ceil(b.right() * toPixelsX - 0.5)), int(std::ceil(b.bottom() * toPixelsY - 0.5))};
    };
    const auto centre = [&](int px, int py) { return base::Point((px + 0.5) / toPixelsX, (py + 0.5) / toPixelsY); };

    // Where the marks of the texts lie: per pixel, how many texts have a mark there, and the last drawn of
    // the texts whose clip leaves its mark there (-1 for none). A mark drawn over another text's
    // mark hides it: that text is covered by this one there.
    std::vector<int> marks(std::size_t(width) * height, 0), topText(std::size_t(width) * height, -1);
    std::vector<int> lastText(std::size_t(width) * height, -1); // the last text counted in `marks`
    for (std::size_t i = 0; i < walk.texts.size(); ++i) {
        const Text& t = walk.texts[i];
        for (const TextField::Glyph& g : t.glyphs) {
            const Span s = span(g.box);
            for (int py = std::max(0, s.top); py < std::min(height, s.bottom); ++py) {
                for (int px = std::max(0, s.left); px < std::min(width, s.right); ++px) {
                    const std::size_t at = std::size_t(py) * width + px;
                    if (lastText[at] != int(i)) ++marks[at], lastText[at] = int(i);
                    if (!t.clip || t.clip->containsPoint(centre(px, py))) topText[at] = int(i);
                }
            }
        }
    }

    // The topmost thing drawn after `order` at the point, if any: a text only where its
    // characters lie.
    const auto coverAt = [&](std::size_t order, const base::Point& p) -> const Drawn* {
        for (auto it = walk.drawn.rbegin(); it != walk.drawn.rend() && it->order > order; ++it) {
            if (!it->bounds.containsPoint(p) || (it->clip && !it->clip->containsPoint(p))) continue;
            if (it->field) {
                if (!it->boxes) {
                    it->boxes.emplace();
                    const base::Matrix m = it->field->getTransformationMatrix(&stage);
                    for (const TextField::Glyph& g : it->field->glyphs()) it->boxes->push_back(onStage(m, g.box));
                }
                if (std::none_of(it->boxes->begin(), it->boxes->end(),
                                 [&](const base::Rectangle& b) { return b.containsPoint(p); }))
                    continue;
            }
            return &*it;
        }
        return nullptr;
    };
    const auto most = [](const std::map<std::string, int>& counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };

    std::vector<Hidden> found;
    for (std::size_t i = 0; i < walk.texts.size(); ++i) {
        const Text& t = walk.texts[i];
        std::u16string hidden, past;
        std::map<std::string, int> coveredBy, clippedBy;
        bool offStage = false;
        for (const TextField::Glyph& g : t.glyphs) {
            const Span s = span(g.box);
            // Of the glyph's pixels: all judged, those that show, those showing past the clip
            // (where no other text's mark lies), those off the stage.
            int all = 0, shown = 0, pastClip = 0, off = 0;
            std::map<std::string, int> covers, cuts;
            for (int py = s.top; py < s.bottom; ++py) {
                for (int px = s.left; px < s.right; ++px) {
                    const base::Point p = centre(px, py);
                    if (px < 0 || py < 0 || px >= width || py >= height) {
                        ++all, ++off;
                        continue;
                    }
                    const std::size_t at = std::size_t(py) * width + px;
                    const bool inClip = !t.clip || t.clip->containsPoint(p);
                    const int top = topText[at];
                    if (top > int(i) && walk.texts[std::size_t(top)].layer == t.layer) {
                        ++all;
                        ++covers[walk.texts[std::size_t(top)].name];
                        continue;
                    }
                    // Where an earlier text's mark lies too, a mark showing past the clip may be its.
                    if (!inClip && marks[at] > 1) continue;
                    ++all;
                    if (difference(picture.getPixel32(px, py), marked->getPixel32(px, py)) > kShows) {
                        ++shown;
                        if (!inClip) ++pastClip;
                        continue;
                    }
                    if (!inClip) {
                        // The innermost clip that leaves the point out: a list cuts what it scrolls to.
                        for (auto c = t.clips.rbegin(); c != t.clips.rend(); ++c) {
                            if (c->rect.containsPoint(p)) continue;
                            const auto* scroller = dynamic_cast<const kit::controls::Scroller*>(c->control);
                            const bool across = p.x < c->rect.x || p.x >= c->rect.right();
                            const bool along = p.y < c->rect.y || p.y >= c->rect.bottom();
                            const bool scrolls =
                                scroller && ((!across || scroller->maxHorizontalScrollPosition() > 0) &&
                                             (!along || scroller->maxVerticalScrollPosition() > 0));
                            if (scrolls) {
                                ++shown; // the player scrolls to it
                            } else {
                                ++cuts[ownName(*c->control) + " " + describe(c->rect)];
                            }
                            break;
                        }
                        continue;
                    }
                    const Drawn* cover = coverAt(t.order, p);
                    if (cover && cover->layer != t.layer) {
                        ++shown; // another screen over this one (a pop-up, a passing notice)
                        continue;
                    }
                    ++covers[cover ? cover->name + " at " + describe(cover->bounds) : "what is drawn above it"];
                }
            }
            if (all == 0) continue;
            if (pastClip > all * kHiddenShare && t.clip) past.push_back(g.unit);
            if (t.clippedWhole || all - shown <= all * kHiddenShare) continue;
            hidden.push_back(g.unit);
            offStage = offStage || off > 0;
            for (const auto& [name, n] : covers) coveredBy[name] += n;
            for (const auto& [name, n] : cuts) clippedBy[name] += n;
        }
        const std::string what = t.picture ? std::string("the name") : "\"" + characters(hidden) + "\"";
        if (!past.empty()) {
            std::string clipper;
            for (const Clip& c : t.clips) clipper = ownName(*c.control) + " " + describe(c.rect);
            found.push_back({screen_faults::kind::kPastItsClip,
                             t.name + ": " + (t.picture ? std::string("the name") : "\"" + characters(past) + "\"") +
                                 " shows outside the clip of " + clipper +
                                 (t.clippedWhole ? ", which should hide it whole" : "")});
        }
        if (hidden.empty()) continue;
        std::string why;
        if (!coveredBy.empty()) why += "covered by " + most(coveredBy);
        if (!clippedBy.empty()) why += (why.empty() ? "" : "; ") + std::string("cut by the clip of ") + most(clippedBy);
        if (offStage) why += (why.empty() ? "" : "; ") + std::string("off the stage");
        found.push_back({screen_faults::kind::kUnreadable, t.name + ": " + what + " hidden, " + why});
    }
    return found;
}

} // namespace readability
