#pragma once
// What a screen gets for a region its atlas lacks, so that a renamed or missing picture never
// stops a build: a stand-in texture (a dark box inside a magenta edge, the region's name on it in
// the engine's built-in font) and one trace line
//
//   NAME: no region "REGION" in ATLAS
//
// where NAME is the control asking: the innermost RegionAsker scope (the screen base opens one
// around its build, its deliveries and its deferred calls), else the control the atlas names as its
// owner (the first that declared it), else "?". Tools that look for missing regions read that line.
//
// CheckedAtlas is the atlas of the game's interface atlases: its getTexture never answers null.
// A picture that may be absent is asked with findTexture or hasTexture, which trace nothing.
#include "engine/textures/TextureAtlas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::common {

class RegionAsker {
public:
    using NameOf = std::string (*)(const void* who);

    RegionAsker() = delete;

    // Names `who` (through `nameOf`, called only when a region is missing) as the asker while it
    // lives. Scopes nest; the innermost one names.
    class Scope {
    public:
        Scope(const void* who, NameOf nameOf);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The innermost asker's name; empty when no scope is open.
    static std::string current();
};

class RegionStandIn {
public:
    static constexpr std::uint32_t kEdgeColor = 0xFFFF00FF;  // magenta
    static constexpr std::uint32_t kBoxColor = 0xE0301830;   // dark plum, nearly opaque
    static constexpr std::uint32_t kLabelColor = 0xFFFFFFFF; // white
    static constexpr int kEdge = 2;
    // A stand-in sized to its name: this high, as wide as the name plus the edges.
    static constexpr int kLabelHeight = 16;

    RegionStandIn() = delete;

    // Traces the line (the asker as described above, `owner` standing in when no scope is open)
    // and gives a stand-in of at least minWidth x minHeight points, else sized to the region's name.
    static std::shared_ptr<engine::textures::Texture> missing(std::string_view atlas, std::string_view region,
                                                              std::string_view owner = {}, double minWidth = 0,
                                                              double minHeight = 0);
    // The stand-in texture alone (scale 1; needs a current GPU context).
    static std::shared_ptr<engine::textures::Texture> texture(std::string_view label, double minWidth = 0,
                                                              double minHeight = 0);
    // NAME: no region "REGION" in ATLAS
    static std::string line(std::string_view asker, std::string_view region, std::string_view atlas);
};

class CheckedAtlas : public engine::textures::TextureAtlas {
public:
    CheckedAtlas(std::string name, std::shared_ptr<engine::textures::Texture> texture,
                 std::optional<std::string_view> atlasXml = std::nullopt);
    ~CheckedAtlas() override;

    const std::string& name() const { return name_; }
    // Named in the trace when no asker scope is open.
    const std::string& owner() const { return owner_; }
    void setOwner(std::string owner) { owner_ = std::move(owner); }

protected:
    std::shared_ptr<engine::textures::Texture> missingTexture(std::string_view region) const override;

private:
    std::string name_;
    std::string owner_;
};

} // namespace qz::common
