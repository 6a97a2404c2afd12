/*
 * Checks how puzzle chips are dealt in picture order, shown, and packed into one text. A new chip
 * stays temporary until it is removed from the temporary set, and a picture counts as collected
 * only then. The packed text names the collected picture, the owned chips and the chips still to
 * be shown.
 */
#include "profile/features/PuzzleLayerData.h"

#include "FeatureTest.h"

class PuzzleLayerDataTest : public FeatureTest {
protected:
    RefPtr<PuzzleLayerData> puzzle_ = PuzzleLayerData::create();
};

TEST_F(PuzzleLayerDataTest, PicturesFillInOrderAndCountOnceShown)
{
    // 50 chips are the 48 of picture 1 and two of picture 2.
    puzzle_->setPuzzleChip(50);
    EXPECT_EQ(puzzle_->getPictureId(), 2);
    EXPECT_EQ(puzzle_->getCollectPictureId(), 0);
    EXPECT_TRUE(puzzle_->checkCollectFull());
    for (int chip = 1; chip <= 48; ++chip) {
        EXPECT_TRUE(puzzle_->getChipItemOfIndex(1, chip));
        puzzle_->removeTempChipItemOfIndex(PuzzleLayerData::chipKey(1, chip));
    }
    EXPECT_EQ(puzzle_->getTempAllChipNum(), 2);
    EXPECT_EQ(puzzle_->getCollectPictureId(), 1);
    EXPECT_FALSE(puzzle_->checkCollectFull());
}

TEST_F(PuzzleLayerDataTest, AFullCollectionTakesNoMore)
{
    for (int i = 0; i < 4; ++i)
        puzzle_->setPuzzleChip(1000);
    // 51 pictures of 48 chips make 2448; the rest of the 4000 is ignored.
    EXPECT_EQ(puzzle_->getAllChipNum(), 2448);
    EXPECT_EQ(puzzle_->getPictureId(), 51);
    EXPECT_FALSE(puzzle_->randChipIdOfPicture(52));
}

TEST_F(PuzzleLayerDataTest, PacksForTheCloudAndBack)
{
    EXPECT_EQ(puzzle_->getPuzzleData(), "0||");
    puzzle_->setPuzzleData("1|1_0-2_9-2_4|2_4");
    // An empty text leaves the collection as it was.
    puzzle_->setPuzzleData("");
    // 1_0 stands for the whole of picture 1, so 48 + 2 = 50.
    EXPECT_EQ(puzzle_->getAllChipNum(), 50);
    EXPECT_EQ(reloaded(puzzle_.get())->getPuzzleData(), "1|1_0-2_9-2_4|2_4");
}

TEST_F(PuzzleLayerDataTest, ARestoreDropsChipsThatDoNotExist)
{
    // Chip 49, pictures 0 and 52 and misspelt keys go, as does 7_7, which is waiting but not
    // owned.
    puzzle_->setPuzzleData("0|1_1-1_49-52_0-0_3-1_2x-01_3-x|1_1-7_7");
    EXPECT_EQ(puzzle_->getPuzzleData(), "0|1_1|1_1");
}
