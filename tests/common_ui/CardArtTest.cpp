#include "common_ui/CardFace.h"
#include "profile/features/ThemesData.h"
#include "support/GameTest.h"

using CardArtTest = GameTest;

// The art is cut for a copy of CardData's table of insets: this fails when the two drift apart. A covered card
// shows its top strip, where the rank and the big corner suit must read; a lower card of the waste shows its left
// strip, where the rank and the small suit under it must read.
TEST_F(CardArtTest, EveryFaceStaysOnItsCardWithRankAndSuitInTheUncoveredStrip)
{
    constexpr float kStripHeight = 33;
    constexpr float kFanPitch = 20;
    constexpr float kIndexDepth = 48;  // the small suit under the rank ends above the big suit and the court
    constexpr float kClearMargin = 3;  // a frame's, for a Q's tail and for shadows
    showStage();
    for (int set = 0; set < ThemesData::getItemCount(kThemesCardFace); ++set) {
        const Sheet keptLoaded(CardFace::getSheetName(set));
        for (int card = 0; card < 52; ++card) {
            SCOPED_TRACE(format("set %d, card %d", set, card));
            const CardFace* face = CardFace::create(CardSuitTypes(card / 13 + 1), CardNumTypes(card % 13 + 1), set);
            const Size size = face->getContentSize();
            const auto& pictures = face->getChildren();
            ASSERT_EQ(pictures.size(), 3u);
            const Rect figure = pictures[0]->getBoundingBox();
            const Rect suits = pictures[1]->getBoundingBox();
            const Rect rank = pictures[2]->getBoundingBox();
            ASSERT_LE(figure.top(), size.height - kStripHeight + 1);
            ASSERT_GE(suits.left(), 0);
            ASSERT_LE(suits.right(), size.width);
            ASSERT_GE(suits.bottom(), size.height - kIndexDepth);
            ASSERT_GE(rank.bottom(), size.height - kStripHeight - kClearMargin);
            ASSERT_LE(rank.right(), kFanPitch);
        }
    }
}

TEST_F(CardArtTest, EveryBackIsAsLargeAsAFace)
{
    showStage();
    const CardFace* face = CardFace::createPreview(0);
    for (int back = 0; back < ThemesData::getItemCount(kThemesCardBack); ++back)
        EXPECT_EQ(Sprite::createWithFrame(CardData::getCardBackFileName(back))->getContentSize(),
                  face->getContentSize())
            << back;
}
