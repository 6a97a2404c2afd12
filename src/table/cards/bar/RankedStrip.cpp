/*
 * Draws the two sides of a ranked race and keeps them in step with the scores in the deal. init()
 * takes over the current scores and lead before it places the bars, then sets the opponent's pace.
 * After that updatePkNode() compares the deal with the shown scores, and on a change restarts the
 * fills and lifts and finishes a side that has reached the winning score. Left and right share the
 * same code, because each offset is multiplied by the racer's side, -1 or 1. The lead uses the
 * same signs, with 0 for a tie.
 */
#include "table/cards/bar/RankedStrip.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/PlayNameCfg.h"
#include "model/levels/LevelHelp.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kBonusPerMinute = 1000;
constexpr float kSlowestPace = 7;

constexpr Size kFullFill{150, 30};
/// What a fill shows at a score of 0.
constexpr float kSliver = 0.08f;
// In art pixels.
constexpr float kBarY = 370;
constexpr float kMarkY = 375;
constexpr float kLeadLift = 15;
constexpr float kHeadOffset = 40;
constexpr float kNameInset = 100;
constexpr float kNameSize = 44;
constexpr float kPlayerNameWidth = 150;
constexpr float kOpponentNameWidth = 140;

/// The versus intro plays first.
constexpr float kIntroSeconds = 1.5f;
constexpr float kLiftSeconds = 0.15f;
constexpr int kScoreTag = 1;

Size fillSize(int score)
{
    // A score of 0 gives a width of 12, half the winning score 81, and the winning score or more
    // the full 150. The float factor comes first, so the division keeps its fraction.
    return {kFullFill.width * std::min(1.0f, kSliver + (1 - kSliver) * score / kRankedWinningScore), kFullFill.height};
}

}  // namespace

bool RankedStrip::init(GameData* deal)
{
    deal_ = deal;
    heads_ = Sheet("AlertLayer/RankedMatchHead.plist");
    pictures_ = Sheet("AlertLayer/RankedMatchPkLayer.plist");
    setContentSize(windowSize());
    setAnchorPoint(kAnchorCenter);

    player_.shownScore = deal->getPkScore();
    opponent_.shownScore = deal->getAiPkScore();
    // A side already at the winning score is marked here, so that updatePkNode() does not run
    // finish() for it.
    opponent_.hasFinished = opponent_.shownScore >= kRankedWinningScore;
    // The lead has to be known before addBar(), which asks getBarY() for the height.
    lead_ = getLead();

    const RankedMatchData* league = gameUser()->getRankedMatchData();
    addBar(player_, "you", league->getHeadId(), boldLabel("LeagueRush_Name", kNameSize, kPlayerNameWidth));
    if (const RankedMatchItemData* rival = league->getPlayDataOfId(league->getPkAiId())) {
        const int nameId = PlayNameCfg::getIdOf(*rival);
        addBar(opponent_, "ai", rival->getHeadId(),
               plainLabel(PlayNameCfg::getNameOfId(nameId), kNameSize, kOpponentNameWidth));
        setOpponentPace(*rival);
    } else {
        // The bar is needed even without data for the opponent, because slideIn() and
        // updatePkNode() use both bars unchecked.
        addBar(opponent_, "ai", 0, nullptr);
    }

    Sprite* mark = addChildAt(Sprite::createWithFrame("RankedMatchPkLayer/pkIconSmall.png"),
                              {getContentCenter().x, resNumber(kMarkY)}, 1);
    if (!deal->getIsReplayGame())
        slideIn(mark);
    return true;
}

void RankedStrip::addBar(Racer& racer, const std::string& frames, int headId, QVLabel* name)
{
    racer.bar = Sprite::createWithFrame("RankedMatchPkLayer/" + frames + "ProgressBg.png");
    addChildAt(racer.bar, {getContentCenter().x + racer.side * kFullFill.width / 2, getBarY(racer)});
    const Point middle = racer.bar->getContentCenter();
    // The player's outer end is the left one and the opponent's the right one. The fill is
    // anchored there and so grows towards the middle of the screen.
    const Point outerEnd = middle + Point{racer.side * kFullFill.width / 2, 0};

    racer.fill = NineSlice::createWithFrame("RankedMatchPkLayer/" + frames + "Progress.png", {10, 10, 130, 10});
    racer.fill->setAnchorPoint(racer.side < 0 ? kAnchorLeft : kAnchorRight);
    racer.fill->setContentSize(fillSize(racer.shownScore));
    // Our track is rimmed evenly above and below, so the fill and the name sit on its middle line.
    racer.bar->addChildAt(racer.fill, outerEnd);

    racer.bar->addChildAt(name, outerEnd - resPoint({racer.side * kNameInset, 0}));
    // A head without a picture is simply left out.
    if (Sprite* head = Sprite::tryCreateWithFrame(format("RankedMatchHead/%d.png", headId)))
        racer.bar->addChildAt(head, outerEnd + resPoint({racer.side * kHeadOffset, 0}))->setScale(0.96f);
}

/// An opponent is quicker on an easy deal, in a high dan and high in the table; and slower after the player's losses.
void RankedStrip::setOpponentPace(const RankedMatchItemData& opponent)
{
    const float difficulty = LevelHelp::instance()->getDifficultyCoefficientOfLevelId(
        deal_->getCardType() == kCardPatternDrawThree, deal_->getLevelId());
    const float danSeconds = RankedMatchData::getRankedMatchCfgOfDan(opponent.getCurDanIndex()).aiStepSeconds;
    // Index 5 is neutral, and index 20 gives 1.5.
    const float standing = (opponent.getOldIndex() - 5) / 30.0f + 1;
    const float mercy = 1 + 0.25f * gameUser()->getRankedMatchData()->getFailNum();
    // The product is a time, so larger factors make the opponent slower. With a difficulty of 1, 3
    // seconds, a standing of 1.5 and two losses it is 3 * 1.5 * 1.5 = 6.75; a third loss would
    // make it 7.875, which is cut to 7.
    deal_->setAiAddScoreOfSecond(std::min(difficulty * danSeconds * standing * mercy, kSlowestPace));
}

void RankedStrip::slideIn(Node* mark)
{
    for (const Racer* racer : {&player_, &opponent_}) {
        const Point outwards{racer->side * 0.6f * getContentSize().width, 0};
        // Parked off the screen until the intro ends, and hidden there, so nothing draws or checks it.
        racer->bar->setPosition(racer->bar->getPosition() + outwards);
        racer->bar->setVisible(false);
        // The slide carries no tag, so stopPkNodeAction() cannot leave a bar parked off the
        // screen.
        racer->bar->runAction(sequence(delay(kIntroSeconds), show(), backOut(moveBy(0.2f, -outwards))));
    }
    mark->setScale(0);
    mark->runAction(sequence(delay(kIntroSeconds + 0.06f), backOut(scaleTo(0.2f, 1))));
}

int RankedStrip::getLead() const
{
    // The result is 1 if the opponent leads, -1 if the player does, and 0 for a tie.
    return (opponent_.shownScore > player_.shownScore) - (opponent_.shownScore < player_.shownScore);
}

/// The leader's bar is raised, also in a race resumed with a lead, as every later change of the lead raises it.
float RankedStrip::getBarY(const Racer& racer) const
{
    // Side times lead is 1 for the leader and -1 for the other, so the bars stand at 385 and 355
    // art pixels, or both at 370 in a tie.
    return resNumber(kBarY + racer.side * lead_ * kLeadLift);
}

void RankedStrip::updatePkNode()
{
    // Both comparisons are stored before the test below, so a change on one side cannot keep the
    // other score from being taken over.
    const bool playerScored = std::exchange(player_.shownScore, deal_->getPkScore()) != deal_->getPkScore();
    const bool opponentScored = std::exchange(opponent_.shownScore, deal_->getAiPkScore()) != deal_->getAiPkScore();
    if (!playerScored && !opponentScored && !isInterrupted_)
        return;
    // The lead is stored even when it becomes a tie, but the effect plays only for a new leader.
    // This has to follow the score updates and precede getBarY().
    if (std::exchange(lead_, getLead()) != getLead() && lead_ != 0)
        addChildAt(passingEffect(kGameAnimationPkLead, "play"), {getContentCenter().x, resNumber(kMarkY)}, 2);

    stopPkNodeAction();
    // stopPkNodeAction() has just set the flag, so it is cleared only after that call.
    isInterrupted_ = false;
    for (Racer* racer : {&player_, &opponent_}) {
        racer->fill->runAction(resizeTo(0.3f, fillSize(racer->shownScore)), kScoreTag);
        // The distance is measured from where the bar stands now, so a lift stopped halfway still
        // ends at the right height.
        racer->bar->runAction(moveBy(kLiftSeconds, {0, getBarY(*racer) - racer->bar->getPositionY()}), kScoreTag);
        if (racer->shownScore >= kRankedWinningScore && !racer->hasFinished)
            finish(*racer);
    }
}

void RankedStrip::stopPkNodeAction()
{
    isInterrupted_ = true;
    for (const Racer* racer : {&player_, &opponent_}) {
        racer->bar->stopActionsByTag(kScoreTag);
        racer->fill->stopActionsByTag(kScoreTag);
    }
}

void RankedStrip::finish(Racer& racer)
{
    racer.hasFinished = true;
    if (!std::exchange(isBonusGiven_, true)) {
        // One bonus is given per strip, and the player is checked first if both finish in the same
        // update. A time of 120 gives 3000, and 0 still gives 1000.
        const int bonus = (deal_->getPkTime() / 60 + 1) * kBonusPerMinute;
        &racer == &player_ ? deal_->addPkScore(bonus) : deal_->addAiPkScore(bonus);
    }
    // The player's flag stands 67 to the right of the bar's middle, the opponent's 67 to the left
    // and mirrored.
    const Point innerEnd = racer.bar->getContentCenter() + Point{-racer.side * (kFullFill.width / 2 - 8), 1};
    if (Skeleton* flag = racer.bar->addChildAt(playedEffect(kGameAnimationPkWin, "play"), innerEnd))
        flag->setScaleX(racer.side);
}
