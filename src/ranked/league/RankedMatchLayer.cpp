/*
 * Builds the league screen and leads it to the next pairing. The sign of the player's pending
 * points splits the path: init applies a loss or zero before the table is built, while
 * applyPendingPoints adds a gain on screen. Without a promotion a random delay then leads to
 * showMatchPkNode; with one, the promotion dialog comes first and its dismissal leads there
 * through levelUpUpdateUi. The standings must be sorted again after every change to the league
 * data, because the table is handed a result and does not look for changes itself.
 */
#include "ranked/league/RankedMatchLayer.h"

#include "common_ui/Buttons.h"
#include "profile/DataSource.h"
#include "ranked/RankedPictures.h"
#include "ranked/league/DanBox.h"
#include "ranked/league/LeagueTable.h"
#include "ranked/league/RankedMatchHelpLayer.h"
#include "ranked/league/RankedMatchLevelUpLayer.h"
#include "ranked/league/VersusPanel.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr Color kNightBlue{29, 41, 87};
// The search length in seconds is drawn between these two. The longer one must stay above
// kShortestSearch + kClimbStartDelay, which is 2.5, or the range turns round.
constexpr float kShortestSearch = 2;
constexpr float kLongestSearch = 3.01f;
/// A climb holds the search back by this much.
constexpr float kClimbStartDelay = 0.5f;

/// The height at which the banner ends and the dans begin.
float bannerFoot()
{
    return windowSize().height - resNumber(200, 330) - QVGameCommon::getiPhoneXFringeHeight();
}

float tableTop()
{
    // The strip between the banner and the table holds the two dan boxes and the description,
    // whose middle lies 190 below the banner's foot.
    return bannerFoot() - resNumber(230);
}

/// Anyone but the last opponent.
int drawOpponent(int last)
{
    std::vector<int> candidates;
    for (int id = kRankedPlayerId + 1; id <= kRankedEntrantCount; ++id) {
        // If the last id is not in the range, nobody is left out. The draw below needs at least
        // one candidate, so the league must have two opponents or more.
        if (id != last)
            candidates.push_back(id);
    }
    return candidates[QVRandomHelper::randomInt(static_cast<int>(candidates.size()))];
}

}  // namespace

// Opening

bool RankedMatchLayer::init()
{
    loadResources();
    league_ = gameUser()->getRankedMatchData();
    // The entry is missing before the first season, and init then fails before the base class
    // builds anything.
    RankedMatchItemData* player = league_->getPlayDataOfId(kRankedPlayerId);
    if (!player || !QVAlertLayer::init())
        return false;

    // A loss is taken quietly; a gain is shown as it is added.
    const bool isQuiet = player->getChangePoints() < 1;
    // The points go in ahead of the sort and the header. With a change of -5 the first standings
    // and dan already include the loss; with +20 they are still the old ones, so the gain has
    // somewhere to start from.
    if (isQuiet)
        league_->addPoints(player->getChangePoints(), player);
    const LeagueTable::Standings standings = league_->sortAndUpdatePlayData(true);
    league_->setRankedMatchOpenUiTime(now());

    bgNode_->addChild(ColorLayer::create(kNightBlue), -100);
    addHeader();
    versus_ = bgNode_->addChild(VersusPanel::create());
    const float floor = versus_->getPositionY();
    // The second argument is the part of the table that the risen panel will hide: 340 - 130 or
    // 380 - 170, so 210 in both layouts before scaling. The negative order below keeps the table
    // behind the panel.
    table_ = LeagueTable::create({visibleSize_.width, tableTop() - floor}, VersusPanel::getRaisedHeight() - floor,
                                 standings, isQuiet);
    bgNode_->addChildAt(table_, {0, floor}, -1);

    if (isQuiet)
        findOpponentAfter(kShortestSearch);
    else
        applyPendingPoints(*player);
    return true;
}

void RankedMatchLayer::loadResources()
{
    addSpriteFramesWithFile("AlertLayer/RankedMatchLayer.plist");
    addSpriteFramesWithFile(kHeadSheet);
}

void RankedMatchLayer::addHeader()
{
    // One picture hangs its bottom edge on the seam and the other its top edge. Scaling works from
    // the anchor, so the two still meet there at 1.6.
    const Point seam{windowCenter().x, bannerFoot()};
    for (const auto& [frame, anchor] :
         {std::pair{"RankedMatchLayer/TopBg.png", kAnchorBottom}, {"RankedMatchLayer/bg1.png", kAnchorTop}}) {
        Sprite* picture = bgNode_->addChildAt(Sprite::createWithFrame(frame), seam);
        picture->setAnchorPoint(anchor);
        picture->setScale(1.6f);
    }
    bgNode_->addChildAt(headline("LeagueRush_Title", 1.1f, 330), seam + resPoint({0, 46}));

    currentDan_ = bgNode_->addChildAt(DanBox::create("LeagueRush_Current", false), seam + resPoint({-184, -88}));
    bestDan_ = bgNode_->addChildAt(DanBox::create("LeagueRush_BestRecord", true), seam + resPoint({184, -88}));
    description_ = bgNode_->addChildAt(boldLabel("", 38, 700), seam - resPoint({0, 190}));
    // Needs both boxes and the label, which are created empty above.
    showDans();

    const float buttonY = visibleSize_.height - resNumber(59) - QVGameCommon::getiPhoneXFringeHeight();
    menu_->addChildAt(pictureButton("RankedMatchLayer/close.png", [this] { closeItemAction(); }),
                      {visibleSize_.width - resNumber(57), buttonY});
    menu_->addChildAt(pictureButton("RankedMatchLayer/help.png", [this] { showHelpAction(); }),
                      {resNumber(57), buttonY});
}

void RankedMatchLayer::showDans()
{
    currentDan_->showDan(league_->getCurDanIndex());
    bestDan_->showDan(league_->getBestDanIndex());
    UpdateDecLabel();
}

void RankedMatchLayer::UpdateDecLabel()
{
    // The top dan is tested first because it also passes the second test. Between the two bounds
    // the number counts down to the top: one dan below it gives 2.
    const RankedMatchDan dan = league_->getCurDanIndex();
    if (dan == kRankedMatchDanTop1)
        description_->setLabel2String("LeagueRush_Top1Des1", "LeagueRush_Top1Des2", league_->getWinNum());
    else if (dan >= kRankedMatchDanTop10)
        description_->setLabel2String("LeagueRush_Top10Des1", "LeagueRush_Top10Des2", kRankedMatchDanTop1 - dan + 1);
    else
        description_->setLabel2String("LeagueRush_NextLeagueDes1", "LeagueRush_NextLeagueDes2",
                                      league_->getUpdateNeed());
}

void RankedMatchLayer::didShowActionDone()
{
    // The help opens by itself until it has been shown once; showRankedMatchHelpLayer sets that
    // flag.
    QVAlertLayer::didShowActionDone();
    if (!league_->getDidShowHelp())
        showRankedMatchHelpLayer();
}

// Points, promotion and the next opponent

void RankedMatchLayer::applyPendingPoints(RankedMatchItemData& player)
{
    // The table still shows the standings from before the gain, so the new place can be compared
    // with the old one before showGain takes over.
    const bool promoted = league_->addPoints(player.getChangePoints(), &player);
    const LeagueTable::Standings standings = league_->sortAndUpdatePlayData(false);
    const bool climbs = LeagueTable::placeOfPlayer(standings) != table_->getPlayerPlace();
    const float seconds = table_->showGain(standings);

    // Closing before the promotion has opened would skip it, and with it the new opponents.
    isMovingPoints_ = true;
    // The header keeps the old dan until the points have landed. After a promotion it stays old
    // even longer, until levelUpUpdateUi runs.
    runAfter(seconds, [this, promoted] {
        isMovingPoints_ = false;
        if (promoted)
            showRankedMatchLevelUpLayer();
        else
            showDans();
    });
    // The search overlaps the moving points and lasts 2 to 3.01 seconds, or 2.5 to 3.01 with a
    // climb. A promotion must not start it, since creating that dialog changes the opponents.
    if (!promoted)
        findOpponentAfter(kShortestSearch + (climbs ? kClimbStartDelay : 0));
}

void RankedMatchLayer::showRankedMatchLevelUpLayer()
{
    RankedMatchLevelUpLayer* promotion = RankedMatchLevelUpLayer::create();
    promotion->setDelegate(this);
    promotion->showInNode(this);
}

void RankedMatchLayer::alertLayerDelegateDidDismiss(QVAlertLayer* dialog)
{
    // This screen can receive other dialogs through the same callback, and those must not start a
    // pairing.
    if (dynamic_cast<RankedMatchLevelUpLayer*>(dialog))
        levelUpUpdateUi();
}

void RankedMatchLayer::levelUpUpdateUi()
{
    // The promotion dialog changed the league when it was created, so the standings are sorted
    // afresh before an opponent is drawn. No search delay follows here.
    showDans();
    table_->showStandings(league_->sortAndUpdatePlayData(false));
    showMatchPkNode();
}

void RankedMatchLayer::findOpponentAfter(float earliest)
{
    runAfter(QVRandomHelper::randomFloatBetween(earliest, kLongestSearch), [this] { showMatchPkNode(); });
}

void RankedMatchLayer::showMatchPkNode()
{
    // The search timer can fire while the screen is already fading out.
    if (isDismissing_)
        return;
    playSoundEffect(kSoundEffectRankMatched);
    // The id is stored before the panel reads it back. The result dialog later finds the opponent
    // by the same id.
    league_->setPkAiId(drawOpponent(league_->getPkAiId()));
    versus_->showMatch(*league_->getPlayDataOfId(kRankedPlayerId), *league_->getPlayDataOfId(league_->getPkAiId()),
                       [this] { playItemAction(); });
    // Lasts as long as the panel's rise, so that both move together.
    table_->coverFoot(VersusPanel::kRiseTime);
}

// Buttons

bool RankedMatchLayer::showRankedMatchHelpLayer()
{
    // The tag keeps a second help from opening over the first.
    if (getChildByTag(RankedMatchHelpLayer::kTag))
        return false;
    playSoundEffect(kSoundEffectButton);
    league_->setDidShowHelp(true);
    RankedMatchHelpLayer::create()->showInNode(this);
    return true;
}

void RankedMatchLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    dismiss();
}

void RankedMatchLayer::playItemAction()
{
    if (isMovingPoints_ || isBusy() || !rankedDelegate_)
        return;
    playSoundEffect(kSoundEffectButton);
    // The help is removed directly, because dismiss() would close just the help and leave the
    // league open when the delegate dismisses it.
    removeChildByTag(RankedMatchHelpLayer::kTag);
    rankedDelegate_->rankedMatchLayerDelegate_GotoPlay(this, kLevelPatternNormal, gameUser()->getCardPatternType());
}

void RankedMatchLayer::dismiss()
{
    if (isMovingPoints_ || isBusy())
        return;
    // The promotion first: when both are open, it is the one in front.
    for (const int tag : {RankedMatchLevelUpLayer::kTag, RankedMatchHelpLayer::kTag}) {
        // One call closes one dialog, so leaving the screen with the help open takes two.
        if (auto* above = getChildByTag<QVAlertLayer>(tag))
            return above->dismiss();
    }
    table_->runAction(fadeOut(0.4f));
    QVAlertLayer::dismiss();
}
