/*
 * Shows one page of the puzzle: a finished picture whole, or an unfinished one under a veil with
 * the chips already won, and a ring and label that count them. What belongs to the picture hangs
 * on canvas_, with the veil and chips in unfinished_ below it, so changing the page drops them
 * together. Newly won chips are held back as temporary until checkTempChip lets them fall; the
 * last missing one also starts the finishing light, after which only the picture is left.
 */
#include "merge/puzzle/PuzzleItemNode.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVResourcesManager.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kColumns = 6;
// Whole division, so the grid is only centred if the number of chips is a multiple of six.
constexpr int kRows = kPuzzleChipsPerPicture / kColumns;
constexpr float kChipStep = 85;  // art pixels

constexpr int kVeilOpacity = 216;
constexpr int kChipZOrder = 5;
constexpr int kFlashZOrder = 6;

constexpr float kFirstChipDelay = 0.4f;
constexpr float kChipInterval = 0.1f;
constexpr float kFallSeconds = 0.25f;
constexpr float kFlashSeconds = 0.15f;
/// The finishing light covers the picture this long after its start, and lasts this long in all.
constexpr float kFinishPeak = 0.5f;
constexpr float kFinishSeconds = 1.84f;

/// Its texture goes with it, or leafing through the collection would keep every picture in memory.
Sprite* passingPicture(const std::string& file)
{
    Sprite* picture = QVResourcesManager::sharedDataSource()->createAutoRelSp("AlertLayer/PuzzleLayer/" + file);
    // Callers place the result unchecked, so a picture that fails to load becomes an empty sprite.
    return picture ? picture : Sprite::create();
}

}  // namespace

bool PuzzleItemNode::init(int picture)
{
    if (picture < 1)
        return false;
    data_ = gameUser()->getPuzzleLayerData();
    setContentSize(resSize(kPageSize));
    setAnchorPoint(kAnchorCenter);
    frame_ = addChildAt(Sprite::create("AlertLayer/PuzzleLayer/ChipBg.png"), pictureCenter());
    // The counter comes before refreshForIndex, which already writes to the ring and the label.
    addCounter();
    refreshForIndex(picture);
    return true;
}

Point PuzzleItemNode::pictureCenter() const
{
    return belowTop(getContentSize(), 415);
}

void PuzzleItemNode::addCounter()
{
    const Point ring = belowTop(getContentSize(), 888);
    addChildAt(Sprite::createWithFrame("PuzzleLayer/progressTimerBg.png"), ring);
    ring_ = addChildAt(ProgressBar::createRadial(Sprite::createWithFrame("PuzzleLayer/progressTimer.png")), ring);
    addChildAt(Sprite::create("AlertLayer/Chip.png"), ring)->setScale(0.7f);

    const Point label = belowTop(getContentSize(), 1000);
    addChildAt(Sprite::createWithFrame("PuzzleLayer/labelBg.png"), label);
    countLabel_ = addChildAt(plainLabel("0/0", 44), label);
}

void PuzzleItemNode::refreshForIndex(int picture)
{
    if (picture < 1 || picture == picture_)
        return;
    picture_ = picture;
    removeAndClear(canvas_);
    unfinished_ = nullptr;
    canvas_ = addChild(Node::create(), 1);
    canvas_->addChildAt(passingPicture(format("Puzzle_%d.webp", picture)), pictureCenter());

    shownCount_ = kPuzzleChipsPerPicture;
    // With a collected number of 3, pictures 1 to 3 are whole and count as full, and 4 gets the
    // veil.
    if (picture > data_->getCollectPictureId())
        showCollectChip();
    updataProgressTimer();
}

void PuzzleItemNode::showCollectChip()
{
    unfinished_ = canvas_->addChild(Node::create());
    Sprite* veil = unfinished_->addChildAt(Sprite::create("AlertLayer/PuzzleLayer/hui.png"), pictureCenter());
    veil->setScale(2.5f);
    veil->setOpacity(kVeilOpacity);
    unfinished_->addChildAt(Sprite::create("AlertLayer/PuzzleLayer/chipLine.png"), pictureCenter());

    shownCount_ = 0;
    for (int chip = 1; chip <= kPuzzleChipsPerPicture; ++chip) {
        // A chip still marked temporary is left out of picture and count: 10 held with 2 of them
        // temporary show as 8.
        if (data_->getChipItemOfIndex(picture_, chip) && !data_->getTempChipItemOfIndex(picture_, chip)) {
            ++shownCount_;
            showChipOfId(chip, kChipZOrder);
        }
    }
}

Sprite* PuzzleItemNode::showChipOfId(int chip, int zOrder)
{
    return unfinished_->addChildAt(passingPicture(format("chip_%d/%d_%d.png", picture_, picture_, chip)),
                                   getPosOfChipId(chip), zOrder);
}

Point PuzzleItemNode::getPosOfChipId(int chip) const
{
    if (chip < 1)
        return {};
    const int column = (chip - 1) % kColumns;
    const int row = (chip - 1) / kColumns;
    // Chips run left to right from the top row. Chip 8 has column 1 and row 1, so it lies 1.5
    // steps left of the centre and one row below the top.
    return pictureCenter() + Point{column - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - row} * resNumber(kChipStep);
}

void PuzzleItemNode::updataProgressTimer()
{
    ring_->setPercentage(100.0f * shownCount_ / kPuzzleChipsPerPicture);
    countLabel_->setPlainText(format("%d/%d", shownCount_, kPuzzleChipsPerPicture));
}

// The reveal

float PuzzleItemNode::checkTempChip()
{
    // Counts ahead, as shownCount_ only rises when a chip lands. The chip that will fill the
    // picture is thus known now and brings the finish.
    int count = shownCount_;
    float wait = kFirstChipDelay;
    float seconds = 0;
    for (int chip = 1; unfinished_ && chip <= kPuzzleChipsPerPicture; ++chip) {
        if (!data_->getTempChipItemOfIndex(picture_, chip))
            continue;
        seconds = showTempChip(chip, wait, ++count == kPuzzleChipsPerPicture);
        // Taken off the list once its fall is planned, so another call does not drop it twice.
        data_->removeTempChipItemOfIndex(PuzzleLayerData::chipKey(picture_, chip));
        wait += kChipInterval;
    }
    // Three chips wait 0.4, 0.5 and 0.6 s; the last ends at 1 s, or 2.84 s if it completes the
    // picture. Without temporary chips the result is 0.
    return seconds;
}

float PuzzleItemNode::showTempChip(int chip, float wait, bool isLast)
{
    const auto land = [this] {
        shownCount_ = std::min(shownCount_ + 1, kPuzzleChipsPerPicture);
        updataProgressTimer();
        playSound(kSoundEffectDown);
    };
    Sprite* falling = showChipOfId(chip, kChipZOrder);
    falling->setScale(4);
    falling->setOpacity(0);
    falling->runAction(
        sequence(delay(wait), spawn(fadeIn(kFallSeconds), sineIn(scaleTo(kFallSeconds, 1))), call(land)));

    // A second copy of the chip, above the first, that bursts outward as the first one lands.
    Sprite* flash = showChipOfId(chip, kFlashZOrder);
    flash->setVisible(false);
    flash->runAction(sequence(delay(wait + kFallSeconds), show(),
                              sineOut(spawn(fadeOut(kFlashSeconds), scaleTo(kFlashSeconds, 2))), removeSelf()));

    const float end = wait + kFallSeconds + kFlashSeconds;
    return isLast ? end + showPuzzleFinishAction(end) : end;
}

float PuzzleItemNode::showPuzzleFinishAction(float time)
{
    QVFirebaseHelper::firebaseEvents("PuzzleLayer", format("Finish_%d_%d", picture_, gameUser()->getUserLevel()));
    const auto shine = [this] { canvas_->addChildAt(passingEffect(kGameAnimationPuzzleFinish), pictureCenter(), 100); };
    // With a time of 1 s the light starts at 0.5 s and puzzleFinishDone runs at 1 s, behind the
    // light's peak. Both steps run on canvas_, so a change of page cancels them.
    canvas_->runAction(sequence(delay(std::max(time - kFinishPeak, 0.0f)), call(shine), delay(kFinishPeak),
                                call([this] { puzzleFinishDone(); })));
    return kFinishSeconds;
}

void PuzzleItemNode::puzzleFinishDone()
{
    removeAndClear(unfinished_);
    shownCount_ = kPuzzleChipsPerPicture;
    updataProgressTimer();
}

void PuzzleItemNode::bgshake()
{
    const Point rest = pictureCenter();
    // Starting from rest keeps repeated shakes from moving the frame away for good.
    frame_->stopAllActions();
    frame_->setPosition(rest);
    frame_->runAction(sequence(moveTo(0.1f, rest - Point{1, 0}), moveTo(0.1f, rest + Point{1, 0}), moveTo(0.1f, rest)));
}
