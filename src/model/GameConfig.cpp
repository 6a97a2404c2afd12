/*
 * Supplies the ad settings, the guides and the level layouts. The first two come from one
 * encrypted archive, or from property lists that encryptGameCfg packs into such an archive. Levels
 * are found by a file name made from id and pattern, first in the writable folder, then among the
 * shipped ones, then as a blank. Saving uses the same name and folder as that first search, so a
 * saved level takes the place of the shipped one.
 */
#include "model/GameConfig.h"

#include "BuildSettings.h"
#include "model/levels/LevelConfig.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// The writer and the reader of the archive share these keys.
constexpr std::string_view kAdsKey = "QVAdConfig";
constexpr std::string_view kGuidesKey = "GuideConfigDic";

std::string editLevelsFolder()
{
    return files().getWritablePath() + "EditLevels/";
}

std::string levelFileName(int levelId, GamePatternType pattern)
{
    // Draw one and draw three share a layout: level 12 is Lv_12.plist for both and Lv_12_Ch1.plist
    // for any other pattern.
    const bool isOrdinary = pattern == kGamePatternDrawOne || pattern == kGamePatternDrawThree;
    return isOrdinary ? format("Lv_%d.plist", levelId) : format("Lv_%d_Ch1.plist", levelId);
}

/// Most levels have no file, which is not missing content.
LevelConfig* readLevelIfPresent(const std::string& name)
{
    return files().exists(name) ? LevelConfig::create(readPropertyList(name)) : nullptr;
}

}  // namespace

GameConfig::GameConfig() : cardSize_(resSize({102, 157})), fishMinPosY_(resNumber(350)), fishMaxPosY_(resNumber(750)) {}

float GameConfig::getFishRandomPosY() const
{
    // Before scaling this spans 350 to 525 and the far range 630 to 750, so the two don't overlap.
    return QVRandomHelper::randomFloatBetween(fishMinPosY_, fishMaxPosY_ * 0.7f);
}

float GameConfig::getFishRandomFarPosY() const
{
    return QVRandomHelper::randomFloatBetween(fishMinPosY_ * 1.8f, fishMaxPosY_);
}

void GameConfig::decryptGameCfg()
{
    const Dictionary* archive = QVKeyedArchiver::unarchiveFromFile(kConfigArchiveKey, "EncryptConfig/GameConfig.bin");
    // Without an archive, whatever was loaded earlier stays in place.
    if (!archive)
        return;
    adConfig_ = archive->get<Dictionary>(kAdsKey);
    readGuides(archive->get<Dictionary>(kGuidesKey));
}

void GameConfig::readGuides(const Dictionary* definitions)
{
    // Cleared even when there are no definitions, so old guides don't outlive a reload.
    guides_.clear();
    if (!definitions)
        return;
    for (const auto& [key, value] : *definitions) {
        // Entries that aren't dictionaries are skipped.
        if (auto* definition = dynamic_cast<Dictionary*>(value.get()))
            guides_[key] = GuideConfig::create(definition);
    }
}

GuideConfig* GameConfig::getGuideConfig(GuideID id) const
{
    // The keys carry the number in their name: id 3 looks for "Guide3".
    const auto found = guides_.find(format("Guide%d", id));
    return found == guides_.end() ? nullptr : found->second.get();
}

bool GameConfig::encryptGameCfg()
{
    Dictionary* ads = readPropertyList("GameConfig/QVAdConfig.plist");
    Dictionary* guides = readPropertyList("GameConfig/Guide.plist");
    // Both lists must be read before anything changes, so a missing one leaves the current
    // settings whole.
    if (!ads || !guides)
        return false;
    // Takes effect in memory at once, even if the save below fails. The archive goes to the
    // writable folder, not to the path that decryptGameCfg reads.
    adConfig_ = ads;
    readGuides(guides);

    Dictionary* archive = Dictionary::create();
    archive->set(kAdsKey, ads);
    archive->set(kGuidesKey, guides);
    return saveCgfOfName(archive, "GameConfig.bin");
}

bool GameConfig::saveCgfOfName(Dictionary* content, const std::string& name)
{
    return content && !name.empty() &&
           QVKeyedArchiver::archiveDictionarytoFile(content, kConfigArchiveKey, files().getWritablePath() + name);
}

std::string GameConfig::getEditLevelConfigStr(int levelId, GamePatternType pattern)
{
    return editLevelsFolder() + levelFileName(levelId, pattern);
}

LevelConfig* GameConfig::getEditLevelConfig(int levelId, GamePatternType pattern)
{
    if (LevelConfig* edited = readLevelIfPresent(getEditLevelConfigStr(levelId, pattern)))
        return edited;
    if (LevelConfig* shipped = readLevelIfPresent("GameConfig/Levels/" + levelFileName(levelId, pattern)))
        return shipped;
    LevelConfig* blank = readLevelIfPresent("EditResources/Level_0.plist");
    // The template gets the requested id, so that saving it writes that level's own file. The
    // result is null if the template is missing too.
    if (blank)
        blank->setLevelID(levelId);
    return blank;
}

bool GameConfig::saveLevelToFile(const LevelConfig* config, GamePatternType pattern)
{
    // The folder must exist before the write. The id comes from the level but the pattern from the
    // caller, so the pattern must be the one it was loaded with to replace the same file.
    return config && Files::createFolders(editLevelsFolder()) &&
           writePropertyList(*config->toDictionary(), getEditLevelConfigStr(config->getLevelID(), pattern));
}
