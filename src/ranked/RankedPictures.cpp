/*
 * Turns entrants and dans into the pictures and labels that the ranked screens share, choosing
 * between the player and an opponent where they differ.
 */
#include "ranked/RankedPictures.h"

#include "common_ui/Buttons.h"
#include "common_ui/PlayNameCfg.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/resolution/QVRes.h"

std::string headFrame(const RankedMatchItemData& entrant)
{
    // The player's head comes from the profile's ranked data, not from the table row, so a
    // differing row does not matter.
    const int id = entrant.isPlayer() ? gameUser()->getRankedMatchData()->getHeadId() : entrant.getHeadId();
    return format("RankedMatchHead/%d.png", id);
}

Sprite* danIcon(int dan, float size)
{
    Sprite* icon = Sprite::create(RankedMatchData::getRankedMatchDanIconName(dan));
    // The scale is the wanted width over the picture's own: 144 over 288 gives 0.5. The floor of 1
    // prevents division by zero for an empty picture.
    icon->setScale(resNumber(size) / std::max(icon->getContentSize().width, 1.0f));
    return icon;
}

QVLabel* danName(int dan, float fontSize, float maxWidth)
{
    return boldLabel(RankedMatchData::getRankedMatchDanTextName(dan), fontSize, maxWidth, kDanColor);
}

QVLabel* entrantName(const RankedMatchItemData& entrant, float fontSize, float maxWidth, Color color)
{
    if (entrant.isPlayer())
        return boldLabel("LeagueRush_Name", fontSize, maxWidth, color);
    return plainLabel(PlayNameCfg::getNameOfId(PlayNameCfg::getIdOf(entrant)), fontSize, maxWidth, color);
}
