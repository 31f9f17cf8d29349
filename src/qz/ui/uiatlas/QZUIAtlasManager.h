#pragma once
// The one loader and owner of the interface atlases that screens draw from. Each atlas is two files
// in the content storage: "resources/" + folder + "/" + name + ".xml" (the texture-atlas XML) and
// the same path + ".ctf" (the image), the folder being the name's part before its first "_"
// ("ui_team" lies in resources/ui/, "ui3_recruit_extra_window" in resources/ui3/, "abc" in
// "resources//").
//
// Controls (QZKitControl) declare the names they need with `add` and ask for them with `load`.
// There is one entry per name for all controls, queued in order of first declaration; entries are
// read one at a time, strictly in that order, whichever control asked: the image on a later loop
// turn (ResFileLoader), then the XML at once, the texture uploaded from the CTF bytes without
// mipmaps. When an entry is ready, each of its controls whose atlases are now all loaded is told
// (`loadAtlasComplete`). An entry lives until the last control that declared it is released (or
// destroyed): its atlas and texture are freed then, and a waiting entry is never read.
//
// A failed atlas (a missing file, a read or path error, CTF or XML refused) is traced with its
// message and dropped; its controls stay unbuilt until one declares the name again, and the next
// entry is read. An XML that is there and does not read is also reported as damaged content
// (ContentFailure). The entry being read is the completion's token: a completion that arrives after
// its entry was released is discarded and the queue goes on.
//
// A service (qz/common/Services.h): QZUIAtlasManager::getInstance(); any other construction throws
// "please use QZUIAtlasManager.getInstance() instead!". Everything runs on the main thread.
//
// Ownership: holds the entries (and so the atlases) and the reader; controls only weakly.
#include "base/Object.h"
#include "qz/ui/uiatlas/QZAtlasItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace base {
class ByteArray;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::common::image {
class ResFileLoader;
}

namespace qz::ui::uiatlas {

class QZUIAtlasManager : public base::Object {
public:
    // The largest atlas description read.
    static constexpr std::size_t kMaxXmlBytes = std::size_t(16) << 20;

    static QZUIAtlasManager& getInstance();

    QZUIAtlasManager();
    ~QZUIAtlasManager() override;

    // Records that `control` needs the atlas `name`: added to the control's names and to the
    // entry's controls (each once), the entry made at the end of the queue when the name has none.
    // Nothing is read yet.
    void add(const components::QZKitControl& control, const std::string& name);
    // The index of the entry of this name in the queue, -1 when none.
    std::int32_t indexOfAtlas(std::string_view name) const;
    // Whether the entry of this name is loaded.
    bool hasAtlasLoaded(std::string_view name) const;
    // Whether the control declared atlases and every one of them is loaded.
    bool hasControllerLoaded(const components::QZKitControl& control) const;
    // When the control's atlases are all loaded, calls its loadAtlasComplete() now and returns
    // true. Otherwise starts reading unless a read is under way, and returns false; the control is
    // told when the last of its atlases has arrived. A control that declared nothing is never told
    // (traced with its class name).
    bool load(components::QZKitControl& control);
    // Starts reading the next waiting entry unless a read is under way.
    void startUpLoading();
    // Stops the read under way; its entry waits to be read again.
    void stopLoading();
    // Forgets the control: it leaves every entry, and an entry left without controls is disposed
    // (its atlas and texture freed) and removed from the queue.
    void release(const components::QZKitControl& control);
    // The loaded atlas of the name (shared with the loader, which disposes it on release); null when
    // no entry has the name or it is not loaded yet. The control need not have declared this name,
    // but must have declared some: otherwise base::Error "还没有add，不能够得到atlas的引用,atlasName=" +
    // name.
    std::shared_ptr<engine::textures::TextureAtlas> getAtlas(const components::QZKitControl& control,
                                                             std::string_view name) const;

    // "resources/" + the name's part before its first "_" + "/" + the name.
    static std::string basePath(std::string_view name);

    // The queue: every known atlas in order of first declaration.
    const std::vector<std::shared_ptr<QZAtlasItem>>& atlasItems() const { return _vecAtlasItem; }
    // The entries before this index are loaded; the one at it is read next (or now).
    std::int32_t indexLoaded() const { return _indexLoaded; }
    bool nowloading() const { return _nowloading; }

private:
    struct NameList {
        QZAtlasItem::ControlRef control;
        std::vector<std::string> names;
    };

    const NameList* namesOf(const components::QZKitControl& control) const;
    // Starts reading the entry at _indexLoaded; entries that fail before the read are dropped and
    // the next one is tried. Clears _nowloading when none is left.
    void loadAtlas();
    // The image of `item` has been read (null bytes: it could not be).
    void onLoaderComplete(const std::shared_ptr<QZAtlasItem>& item, const std::shared_ptr<base::ByteArray>& bytes);
    // Makes the atlas of the entry being read; base::Error when its CTF or XML is refused.
    std::shared_ptr<engine::textures::TextureAtlas> makeAtlas(QZAtlasItem& item,
                                                              const std::shared_ptr<base::ByteArray>& bytes) const;
    // Tells each control of the entry whose atlases are now all loaded.
    void notifyControls(const QZAtlasItem& item);
    // Traces the message and drops the entry being read; nothing is being read afterwards.
    void failLoading(const std::string& message);
    // Disposes the entry at `index` and takes it out of the queue.
    void removeItemAt(std::size_t index);
    // Forgets controls that are gone, and the entries left without any.
    void dropDead();
    // Takes the users for which `gone` holds out of every entry; entries left without users are
    // disposed and removed.
    void dropUsers(const std::function<bool(const QZAtlasItem::ControlRef&)>& gone);

    std::unordered_map<const base::LifetimeToken*, NameList> _dicControlToAtlasName;
    std::vector<std::shared_ptr<QZAtlasItem>> _vecAtlasItem;
    std::int32_t _indexLoaded = 0;
    bool _nowloading = false;
    std::shared_ptr<qz::common::image::ResFileLoader> ctfLoader;
};

} // namespace qz::ui::uiatlas
