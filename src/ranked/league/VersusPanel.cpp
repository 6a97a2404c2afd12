/*
 * Draws the panel at the foot of the league screen in two states. It starts low with a spinning
 * wheel, and showMatch swaps that row for the two entrants and the start button while the panel
 * slides up. Children are placed at negative heights because the origin is the middle of the top
 * edge.
 */
#include "ranked/league/VersusPanel.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/features/ranked/RankedMatchItemData.h"
#include "ranked/RankedPictures.h"
#include "toolkit/core/resolution/QVRes.h"

bool VersusPanel::init()
{
    Sprite* picture = addChild(Sprite::createWithFrame("RankedMatchLayer/bg2.png"));
    picture->setAnchorPoint(kAnchorTop);
    picture->setScale(1.6f);
    setPosition(windowCenter().x, resNumber(130, 170));

    Sprite* wheel = Sprite::createWithFrame("RankedMatchLayer/loading.png");
    wheel->runAction(spinForever(3.5f));
    finding_ = addChildAt(rowOf({wheel, boldLabel("LeagueRush_Finding", 48, 520)}, 8), resPoint({0, -70}, {0, -85}));
    return true;
}

float VersusPanel::getRaisedHeight()
{
    return resNumber(340, 380);
}

void VersusPanel::showMatch(const RankedMatchItemData& player, const RankedMatchItemData& opponent,
                            MenuCallback onStart)
{
    // The searching row sits where the new label goes, so it leaves first.
    removeAndClear(finding_);
    addChildAt(boldLabel("LeagueRush_ReadyDes", 46, 500), resPoint({0, -54}));
    popUp(addChildAt(Sprite::createWithFrame("RankedMatchLayer/vs.png"), resPoint({0, -148})), 0.15f);
    addEntrant(player, -1);
    addEntrant(opponent, 1);
    Menu* menu = addChildAt(Menu::create(), {});
    menu->addChildAt(textButton(kGreenButtonSmall, "LeagueRush_StartBtn", 68, std::move(onStart)), resPoint({0, -268}));
    // The new content starts mostly below the window. Before scaling, the "vs" picture goes from
    // 130 - 148 = -18 to 340 - 148 = 192, and the button ends at 72.
    runAction(backOut(moveTo(kRiseTime, {getPositionX(), getRaisedHeight()})));
}

void VersusPanel::addEntrant(const RankedMatchItemData& entrant, float side)
{
    // A side of -1 puts the entrant on the left and 1 on the right.
    const float x = 268 * side;
    addChildAt(Sprite::createWithFrame(headFrame(entrant)), resPoint({x, -160}))->setScale(1.1f);
    addChildAt(entrantName(entrant, 40, 200, kTextColor), resPoint({x, -260}));
}
