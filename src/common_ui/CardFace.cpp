/*
 * Assembles a card from a blank, a large picture at the foot, a suit and a number, placed by the
 * offsets in the user's settings. `init` settles the set of faces first, since the frame names
 * depend on it. `refeshCardNum` can run again later to follow a changed number size, but needs the
 * number sprite that `init` adds.
 */
#include "common_ui/CardFace.h"

#include "profile/DataSource.h"

namespace {

constexpr float kCornerMargin = 5;
// Above the bottom edge, in card heights.
constexpr float kBigSuitLift = 0.064f;
constexpr float kCourtLift = 0.051f;
/// For the sets whose numbers are large to begin with.
constexpr float kModestNumberScale = 1.1f;

}  // namespace

bool CardFace::init(CardSuitTypes suit, CardNumTypes number, int faceType)
{
    const GameUser* user = gameUser();
    faceType_ = faceType == CardData::kCurrentTheme ? user->getCardFaceType() : faceType;
    // Both sheets are taken before any frame is asked for by name.
    blanks_ = Sheet(kBackSheet);
    faces_ = Sheet(getSheetName(faceType_));
    setCascadeColorEnabled(true);
    setFrame(CardData::getCardFaceFileName(faceType_));

    const Size size = getContentSize();
    const float top = size.height - (user->getCardNumY() + kCornerMargin);
    // From the jack up the user's suit offset is left out: on a card 200 high the picture stands
    // at 10.2, otherwise at 12.8 plus the offset.
    const float foot =
        number >= kCardNumJack ? kCourtLift * size.height : kBigSuitLift * size.height + user->getCardSuitY();
    suitCorner_ = {size.width - user->getCardSuitX(), top};

    addPicture(CardData::getCardPictureFileName(suit, number, faceType_), kAnchorBottom, {size.width / 2, foot});
    addPicture(CardData::getCardSuitFileName(suit, number, false, faceType_), kAnchorTopRight, suitCorner_);
    number_ = addPicture(CardData::getCardNumFileName(suit, number, faceType_), kAnchorTopLeft,
                         {user->getCardNumX() + kCornerMargin, top});
    refeshCardNum();
    return true;
}

Sprite* CardFace::addPicture(const std::string& frame, Point anchor, Point position)
{
    Sprite* picture = addChildAt(Sprite::createWithFrame(frame), position);
    picture->setAnchorPoint(anchor);
    return picture;
}

void CardFace::refeshCardNum()
{
    const float wanted = gameUser()->getCardNumScael();
    // A size up to 1 applies to every set. Above that, sets without the large font get 1.1
    // whatever was asked for, be it 1.05 or 1.5.
    number_->setScale(wanted <= 1 || GameUser::isCardNumMaxFont(faceType_) ? wanted : kModestNumberScale);
}
