#pragma once
// One resource of a battle's resource set (BattleRes): a bitmap (a CTF file kept as bytes), an XML
// file (parsed into clip data) or an atlas (a description and its CTF image, made into a texture
// atlas). Files are read from the storage's content folder (Constants::getSafeFile) through
// ResFileLoader, so they arrive on later loop turns.
//
// Each file is tried at most three times; a retry reads the same file again. A file that is not
// there at all, or whose content cannot be used (XML that is not well-formed, a CTF image or an
// atlas that cannot be made), is given up at once. The item calls its completion function once
// it has finished, loaded or given up; an atlas reports once, when both halves have arrived or
// when the first of them is given up (the other half's load is then dropped).
//
// Ownership: holds what it loaded until clear(), which also drops any load still running, so a
// cleared item never reports.
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class ByteArray;
}
namespace engine::textures {
class Texture;
class TextureAtlas;
} // namespace engine::textures
namespace platform {
class File;
}
namespace qz::common::image {
class ResFileLoader;
}
namespace tarvix {
class XmlElement;
}

namespace qz::skills::battle {

class BattleResItem : public ::base::Object {
public:
    using OkFunction = ::base::Callback<void()>;

    static constexpr std::int32_t STATE_ZERO = 0;
    static constexpr std::int32_t STATE_OK = 1;
    static constexpr std::int32_t STATE_FAILED = 2;

    BattleResItem(std::int32_t type, std::string url);
    ~BattleResItem() override;

    void setOkFunc(OkFunction function) { _okFunc = std::move(function); }
    // Starts loading by kind; the completion function is called once it has finished.
    void load();
    // Releases what was loaded and drops any load still running (which then never reports).
    void clear();

    std::int32_t type = 1;
    std::string resUrl;
    // Left at STATE_ZERO by the loader.
    std::int32_t state = STATE_ZERO;
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::shared_ptr<tarvix::XmlElement> xml;
    std::shared_ptr<::base::ByteArray> ctfData;

private:
    // The four files an item may read, each with its own attempts.
    enum class Part { Bitmap, Xml, AtlasXml, AtlasPng };

    void loadBitmap();
    void loadXml();
    void loadAtlas();
    // Reads the part's file (again); gives the part up at once when there is no such file.
    void read(Part part);
    void onRead(Part part, const std::shared_ptr<::base::ByteArray>& bytes);
    void onFailed(Part part);
    // The part is given up: the item reports (an atlas only once).
    void giveUp(Part part, const std::string& why);
    void atlasOK();
    void finish();

    std::string pathOf(Part part) const;
    std::shared_ptr<qz::common::image::ResFileLoader>& loaderOf(Part part);
    std::int32_t& triesLeftOf(Part part);
    std::optional<platform::File> bitmapLoadUrl() const;
    std::optional<platform::File> xmlLoadUrl() const;
    std::optional<platform::File> atlasXmlLoadUrl() const;
    std::optional<platform::File> atlasPngLoadUrl() const;

    OkFunction _okFunc;
    std::int32_t bitmapFailedTimeLeft = 3;
    std::shared_ptr<qz::common::image::ResFileLoader> xmlLoader;
    std::int32_t xmlFailTimeLeft = 3;
    std::string atlas_xml; // the description's text, read by the atlas
    std::shared_ptr<engine::textures::Texture> atlas_texture;
    std::shared_ptr<qz::common::image::ResFileLoader> atlas_xmlLoader;
    std::int32_t atlas_xmlFailTimeLeft = 3;
    std::int32_t atlas_pngFailTimeLeft = 3;
    bool atlas_xmlOk = false;
    bool atlas_pngOk = false;
    std::shared_ptr<qz::common::image::ResFileLoader> bitmapCtfLoader;
    std::shared_ptr<qz::common::image::ResFileLoader> atlas_ctfLader;
    bool reported_ = false; // the completion function has been called
};

} // namespace qz::skills::battle
