/*
 * Reads interface atlases one at a time and tells controls when all they declared are ready. add()
 * queues entries in _vecAtlasItem, load() starts the reading, and each finished image passes
 * through onLoaderComplete, makeAtlas and notifyControls before loadAtlas takes the next.
 * _indexLoaded splits the queue: entries before it are loaded, the one at it is being read or
 * comes next. Removals therefore have to go through removeItemAt, which keeps that split true.
 * Entries are shared between controls and disposed when their last user is gone.
 */
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/ContentFailure.h"
#include "qz/common/Debug.h"
#include "qz/common/FileText.h"
#include "qz/common/RegionStandIn.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResFileLoader.h"
#include "qz/ui/components/QZKitControl.h"

#include <algorithm>
#include <exception>

namespace qz::ui::uiatlas {

namespace {

using components::QZKitControl;
using engine::textures::TextureAtlas;
using qz::common::Constants;
using qz::common::Debug;

std::string missingMessage(const std::string& path)
{
    return path + " 不存在，请核实！";
}

// The control as traces name it: its class, and its page code when it is a page.
std::string describe(const QZKitControl& control)
{
    std::string text = control.className();
    if (!control.pageType.empty()) text += " (page " + control.pageType + ")";
    return text;
}

} // namespace

QZUIAtlasManager& QZUIAtlasManager::getInstance()
{
    return qz::common::Services::get<QZUIAtlasManager>();
}

QZUIAtlasManager::QZUIAtlasManager()
{
    qz::common::Services::admit<QZUIAtlasManager>("please use QZUIAtlasManager.getInstance() instead!");
}

QZUIAtlasManager::~QZUIAtlasManager()
{
    // The reader is closed before the entries it reads for are disposed.
    if (ctfLoader) ctfLoader->close();
    for (const auto& item : _vecAtlasItem) item->dispose();
}

std::shared_ptr<TextureAtlas> QZUIAtlasManager::getAtlas(const QZKitControl& control, std::string_view name) const
{
    // Throws only for a control that declared nothing at all. A name that is not queued, or queued
    // but not yet read, gives null.
    if (!namesOf(control)) throw base::Error("还没有add，不能够得到atlas的引用,atlasName=" + std::string(name));
    const std::int32_t index = indexOfAtlas(name);
    return index == -1 ? nullptr : _vecAtlasItem[std::size_t(index)]->atlas;
}

std::string QZUIAtlasManager::basePath(std::string_view name)
{
    // The part before the first underscore is the folder: ui_title becomes resources/ui/ui_title,
    // and the caller adds the extension.
    const std::size_t cut = name.find('_');
    const std::string_view folder = cut == std::string_view::npos ? std::string_view() : name.substr(0, cut);
    std::string path = "resources/";
    path += folder;
    path += '/';
    path += name;
    return path;
}

const QZUIAtlasManager::NameList* QZUIAtlasManager::namesOf(const QZKitControl& control) const
{
    // The token's address can serve as key because the stored ControlRef holds the token, so the
    // address cannot be reused while the entry exists.
    const auto it = _dicControlToAtlasName.find(control.lifetimeToken().get());
    return it == _dicControlToAtlasName.end() ? nullptr : &it->second;
}

void QZUIAtlasManager::add(const QZKitControl& control, const std::string& name)
{
    const auto key = control.lifetimeToken().get();
    auto it = _dicControlToAtlasName.find(key);
    if (it == _dicControlToAtlasName.end()) {
        _dicControlToAtlasName.emplace(key, NameList{QZAtlasItem::ControlRef(control), {name}});
    } else if (std::find(it->second.names.begin(), it->second.names.end(), name) == it->second.names.end()) {
        it->second.names.push_back(name);
    }

    // Looked up even when the control had already listed the name: an entry dropped after a failed
    // read is queued afresh by declaring it again.
    const std::int32_t index = indexOfAtlas(name);
    if (index == -1) {
        auto item = std::make_shared<QZAtlasItem>(name);
        item->controls.emplace_back(control);
        _vecAtlasItem.push_back(std::move(item));
        return;
    }
    QZAtlasItem& item = *_vecAtlasItem[std::size_t(index)];
    if (!item.hasControl(control)) item.controls.emplace_back(control);
}

std::int32_t QZUIAtlasManager::indexOfAtlas(std::string_view name) const
{
    for (std::size_t i = 0; i < _vecAtlasItem.size(); ++i) {
        if (_vecAtlasItem[i]->name == name) return std::int32_t(i);
    }
    return -1;
}

bool QZUIAtlasManager::hasAtlasLoaded(std::string_view name) const
{
    const std::int32_t index = indexOfAtlas(name);
    // With _indexLoaded at 2 and entries A, B, C and D, A and B are loaded, C is next or being
    // read, and D waits.
    return index != -1 && index < _indexLoaded;
}

bool QZUIAtlasManager::hasControllerLoaded(const QZKitControl& control) const
{
    const NameList* list = namesOf(control);
    // A control without a list is not loaded; an empty list would otherwise pass the test below.
    if (!list) return false;
    return std::all_of(list->names.begin(), list->names.end(),
                       [this](const std::string& name) { return hasAtlasLoaded(name); });
}

bool QZUIAtlasManager::load(QZKitControl& control)
{
    if (hasControllerLoaded(control)) {
        // Everything is there already, so the control is built inside this call and the caller
        // gets true. Otherwise false comes back and notifyControls builds it later.
        control.loadAtlasComplete();
        return true;
    }
    if (!namesOf(control)) {
        Debug::qzTrace("QZUIAtlasManager: " + describe(control) + " declared no atlas and is never built");
    }
    if (!_nowloading) startUpLoading();
    return false;
}

void QZUIAtlasManager::startUpLoading()
{
    // Does nothing while a read is under way, which keeps it to one image at a time.
    if (!_nowloading && std::size_t(_indexLoaded) < _vecAtlasItem.size()) loadAtlas();
}

void QZUIAtlasManager::stopLoading()
{
    if (!_nowloading) return;
    if (ctfLoader) {
        ctfLoader->close();
        ctfLoader.reset();
    }
    // The interrupted entry stays at _indexLoaded, so the next startUpLoading reads it again from
    // the beginning.
    _nowloading = false;
}

void QZUIAtlasManager::loadAtlas()
{
    // Done before an entry is chosen, so no image is read for controls that are all gone.
    dropDead();
    while (std::size_t(_indexLoaded) < _vecAtlasItem.size()) {
        _nowloading = true;
        const std::shared_ptr<QZAtlasItem> item = _vecAtlasItem[std::size_t(_indexLoaded)];
        const std::string path = basePath(item->name);
        const std::string xmlPath = path + ".xml";
        // Both files are looked for before the image is read. A missing one drops the entry, the
        // next slides into the same index, and the loop goes on without advancing.
        if (!Constants::getSafeFile(xmlPath)) {
            failLoading(missingMessage(xmlPath));
            continue;
        }
        const std::string imagePath = path + "." + Constants::imageExtension();
        const auto image = Constants::getSafeFile(imagePath);
        if (!image) {
            failLoading(missingMessage(imagePath));
            continue;
        }
        if (!ctfLoader) ctfLoader = base::make<qz::common::image::ResFileLoader>();
        Debug::qzTrace("QZUIAtlasManager: reading " + imagePath);
        // Held weakly, so a release during the read really frees the entry and the callback then
        // finds null.
        const std::weak_ptr<QZAtlasItem> token = item;
        ctfLoader->load(*image, qz::common::image::ResFileLoader::Done(
                                    this, [this, token](const std::shared_ptr<base::ByteArray>& bytes) {
                                        onLoaderComplete(token.lock(), bytes);
                                    }));
        // _nowloading stays true until the callback has dealt with the bytes.
        return;
    }
    _nowloading = false;
}

void QZUIAtlasManager::onLoaderComplete(const std::shared_ptr<QZAtlasItem>& item,
                                        const std::shared_ptr<base::ByteArray>& bytes)
{
    ctfLoader.reset();
    dropDead();
    // Compared by identity and not by name: an atlas released and declared again during the read
    // is a new entry, and the old bytes are not given to it.
    const bool current =
        item && std::size_t(_indexLoaded) < _vecAtlasItem.size() && _vecAtlasItem[std::size_t(_indexLoaded)] == item;
    if (!current) {
        // Its entry was released while the image was read: the bytes belong to nobody.
        Debug::qzTrace("QZUIAtlasManager: an atlas released while it was read is discarded");
        loadAtlas();
        return;
    }
    if (!bytes) {
        failLoading("加载ui资源时候出错，请check该资源是否存在!  " + item->name);
        loadAtlas();
        return;
    }
    std::shared_ptr<TextureAtlas> atlas;
    try {
        atlas = makeAtlas(*item, bytes);
    } catch (const base::Error& e) {
        failLoading(e.message());
        loadAtlas();
        return;
    }
    item->atlas = std::move(atlas);
    // Must come before notifyControls, whose hasControllerLoaded test counts only entries below
    // this index.
    ++_indexLoaded;
    // _nowloading is still true here, so a load() called by a control being built only queues; the
    // loadAtlas after it picks up the new entries.
    notifyControls(*item);
    loadAtlas();
}

std::shared_ptr<TextureAtlas> QZUIAtlasManager::makeAtlas(QZAtlasItem& item,
                                                          const std::shared_ptr<base::ByteArray>& bytes) const
{
    // Set before decoding. If that fails, failLoading removes the entry and its dispose clears the
    // bytes.
    item.ba = bytes;
    const auto texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
    try {
        const std::string xmlPath = basePath(item.name) + ".xml";
        const auto xmlFile = Constants::getSafeFile(xmlPath);
        // Thrown outside the inner try, so an XML file that has vanished since the first check is
        // not reported as damaged content.
        if (!xmlFile) throw base::Error(missingMessage(xmlPath));
        std::shared_ptr<qz::common::CheckedAtlas> atlas;
        try {
            const std::string xml = qz::common::FileText::read(*xmlFile, kMaxXmlBytes);
            atlas = base::make<qz::common::CheckedAtlas>(item.name, texture, std::string_view(xml));
        } catch (const base::Error& e) {
            // There and not readable: damaged content, which the start cannot go past.
            qz::common::ContentFailure::report(xmlPath, e.toString());
            throw;
        }
        // Named for a missing region asked outside any screen's scope.
        for (const auto& user : item.controls) {
            if (const auto control = user.lock()) {
                atlas->setOwner(control->className());
                break;
            }
        }
        return atlas;
    } catch (...) {
        // Until the atlas is returned nothing else disposes the texture, so every failure after
        // its creation has to do it here.
        texture->dispose();
        throw;
    }
}

void QZUIAtlasManager::notifyControls(const QZAtlasItem& item)
{
    // A copy: building a control may declare, load or release atlases.
    const std::vector<QZAtlasItem::ControlRef> users = item.controls;
    for (const auto& user : users) {
        const auto control = user.lock();
        // A control waiting for two atlases is skipped at the first and built at the second. One
        // released by an earlier control in this loop has no name list left and is skipped too.
        if (!control || !hasControllerLoaded(*control)) continue;
        try {
            control->loadAtlasComplete();
        } catch (const std::exception& e) {
            // One control that fails to build must not stop the atlases queued behind it.
            Debug::qzTrace("QZUIAtlasManager: " + describe(*control) + " failed to build: " + e.what());
        }
    }
}

void QZUIAtlasManager::failLoading(const std::string& message)
{
    Debug::qzTrace(message);
    if (ctfLoader) {
        ctfLoader->close();
        ctfLoader.reset();
    }
    // The entry at _indexLoaded is the one that failed. The controls keep its name in their lists,
    // so they do not count as loaded while it is absent.
    if (std::size_t(_indexLoaded) < _vecAtlasItem.size()) removeItemAt(std::size_t(_indexLoaded));
    _nowloading = false;
}

void QZUIAtlasManager::removeItemAt(std::size_t index)
{
    const std::shared_ptr<QZAtlasItem> item = _vecAtlasItem[index];
    _vecAtlasItem.erase(_vecAtlasItem.begin() + std::ptrdiff_t(index));
    // Removing a loaded entry shifts the split: with 3 loaded, dropping index 0 leaves 2. Removing
    // at or after the split leaves the count alone.
    if (std::int32_t(index) < _indexLoaded) --_indexLoaded;
    item->dispose();
}

void QZUIAtlasManager::release(const QZKitControl& control)
{
    _dicControlToAtlasName.erase(control.lifetimeToken().get());
    // An entry left without users is disposed at once, loaded or not. If its image is being read,
    // onLoaderComplete discards the bytes.
    dropUsers([&](const QZAtlasItem::ControlRef& c) { return c.is(control) || !c.alive(); });
}

void QZUIAtlasManager::dropDead()
{
    // Dropping a dead control's list also lets go of its token, after which that address may serve
    // another control.
    std::erase_if(_dicControlToAtlasName, [](const auto& entry) { return !entry.second.control.alive(); });
    dropUsers([](const QZAtlasItem::ControlRef& c) { return !c.alive(); });
}

void QZUIAtlasManager::dropUsers(const std::function<bool(const QZAtlasItem::ControlRef&)>& gone)
{
    // Users are removed from every entry first; the second pass then removes the entries nobody
    // uses.
    for (const auto& item : _vecAtlasItem) std::erase_if(item->controls, gone);
    // From the last to the first, so the indexes of those still to remove hold.
    for (std::size_t i = _vecAtlasItem.size(); i-- > 0;) {
        if (_vecAtlasItem[i]->controls.empty()) removeItemAt(i);
    }
}

} // namespace qz::ui::uiatlas
