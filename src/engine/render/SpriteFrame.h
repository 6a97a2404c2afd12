#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// A part of a texture: one picture of a sheet.
class SpriteFrame : public Object {
public:
    /// The whole texture; null for null.
    static SpriteFrame* create(Texture* texture);
    /// `rect` is in points from the texture's top left.
    static SpriteFrame* create(Texture* texture, Rect rect);

    /// All in pixels from the top left: `region` in the texture, `offset` of that in the untrimmed picture.
    SpriteFrame(std::string name, Texture* texture, Rect region, Point offset, Size untrimmedSize);

    /// The frame's name in its sheet, or the picture's file.
    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_; }
    /// In pixels from the texture's top left.
    Rect getRegion() const { return region_; }
    /// The untrimmed size in points.
    Size getSize() const { return size_; }
    /// Where the region lies in that size, in points from the bottom left.
    Rect getBox() const { return box_; }

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Rect region_;
    Size size_;
    Rect box_;
};

/// The frames of the loaded sheets. Where two sheets share a name, the one loaded last gives the frame.
class FrameCache {
public:
    /// Loads are counted: a sheet stays until it is unloaded as often. Screens hold a `Sheet` instead.
    /// False, and counted as missing, when the sheet or its picture is absent or malformed.
    bool loadSheet(const std::string& file);
    void unloadSheet(const std::string& file);
    bool isSheetLoaded(const std::string& file) const;

    /// Null when no loaded sheet has it.
    SpriteFrame* find(const std::string& name) const;
    /// The same, but an absent frame is counted as missing.
    SpriteFrame* get(const std::string& name) const;

private:
    struct LoadedSheet {
        std::string file;
        std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
        int loads = 1;
    };

    static std::optional<LoadedSheet> readSheet(const std::string& file);

    std::vector<LoadedSheet> sheets_;  // the latest first
};

FrameCache& frames();

/// Keeps a sheet loaded for as long as it lives: `Sheet sheet_{"HomeLayer.plist"};`
class Sheet {
public:
    Sheet() = default;
    explicit Sheet(const std::string& file) : file_(frames().loadSheet(file) ? file : "") {}
    Sheet(Sheet&& other) noexcept : file_(std::exchange(other.file_, {})) {}
    /// The new sheet is loaded before the old one goes.
    Sheet& operator=(Sheet other) noexcept
    {
        file_.swap(other.file_);
        return *this;
    }
    ~Sheet();

    bool isLoaded() const { return !file_.empty(); }
    const std::string& getFile() const { return file_; }

private:
    std::string file_;
};

}  // namespace engine
