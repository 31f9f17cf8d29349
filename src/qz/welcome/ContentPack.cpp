/*
 * Loads a pack in one synchronous pass and delivers the outcome as an event on a later turn. load
 * reads the file into memory and hands the bytes to check, which decodes them and returns the
 * content version; a standard exception from these steps becomes the error text. The result then
 * waits in a zero-delay timer until report dispatches it. A nonzero pending_ is the id of that
 * timer and means an outcome is still owed; cancel withdraws it.
 */
#include "qz/welcome/ContentPack.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "qz/welcome/DataPackage.h"
#include "qz/welcome/ErrorText.h"
#include "qz/welcome/VersionDocument.h"

#include <exception>
#include <string>

namespace qz::welcome {

ContentPack::ContentPack(std::string name) : name_(std::move(name)) {}

ContentPack::~ContentPack()
{
    // A timer callback bound to the bare object must not outlive it.
    cancel();
}

// Walks the whole list before answering, so a bad record after the manifest still refuses the
// pack, as does a second manifest. The optional version doubles as the mark that a manifest was
// seen.
std::string ContentPack::check(base::ByteArray& bytes, std::string_view name)
{
    const std::vector<base::Value> records = DataPackage::decode(bytes);
    std::optional<std::string> version;
    for (const base::Value& record : records) {
        const base::Value fileName = record.get("fileName");
        if (!fileName.isString() || !VersionDocument::isSafePath(fileName.toString()))
            throw base::Error("the pack holds a record without a clean file name");
        const auto data = record.get("data").asByteArray();
        if (!data) throw base::Error("the pack's record \"" + fileName.toString() + "\" has no bytes");
        if (fileName.toString() != MANIFEST) continue;
        if (version) throw base::Error("the pack holds two manifests");
        const base::Value manifest = base::Json::parse(data->view());
        if (!manifest.isObject() || manifest.get("pack") != base::Value(std::string(name)))
            throw base::Error("the pack is not " + std::string(name));
        const base::Value contentVersion = manifest.get("contentVersion");
        if (!contentVersion.isString() || contentVersion.toString().empty())
            throw base::Error("the pack's manifest has no content version");
        version = contentVersion.toString();
    }
    if (!version) throw base::Error("the pack has no manifest");
    return *version;
}

void ContentPack::load(const std::optional<platform::File>& file)
{
    cancel();
    bool ok = false;
    std::string text;
    try {
        if (!file || !file->exists() || file->isDirectory()) throw base::Error("the file does not exist");
        platform::FileStream in;
        in.open(*file, platform::FileMode::READ);
        // The limit itself passes: 16777216 bytes are read, 16777217 are refused.
        if (in.bytesAvailable() > MAX_PACK_BYTES)
            throw base::IOError("the file is larger than " + std::to_string(MAX_PACK_BYTES) + " bytes");
        base::ByteArray bytes;
        in.readBytes(bytes);
        in.close();
        // Assigned only when check returns, so a failed load leaves the earlier version text in
        // place.
        contentVersion_ = check(bytes, name_);
        ok = true;
    } catch (const std::exception& e) {
        text = name_ + ".pak cannot be loaded: " + describe(e);
    }
    // The outcome comes on the next turn; the pending turn holds the pack.
    base::Callback<void()> turn;
    // With a shared owner the callback keeps the object alive through self. Without one it can
    // only hold this, and the cancel in the destructor is what ends it.
    if (auto self = sharedAs<ContentPack>())
        turn = base::Callback<void()>([self, ok, text] { self->report(ok, text); });
    else
        turn = base::Callback<void()>(this, [this, ok, text] { report(ok, text); });
    pending_ = platform::setTimeout(std::move(turn), 0);
}

void ContentPack::cancel()
{
    if (pending_ != 0) platform::clearTimeout(pending_);
    pending_ = 0;
}

void ContentPack::report(bool ok, std::string text)
{
    // Cleared before dispatching: a listener may call load again, and clearing afterwards would
    // wipe the id of the new timer.
    pending_ = 0;
    if (ok) {
        platform::Event complete(COMPLETE);
        dispatchEvent(complete);
        return;
    }
    base::trace("[ContentPack] " + text);
    platform::IOErrorEvent error(IO_ERROR, false, false, text);
    dispatchEvent(error);
}

} // namespace qz::welcome
