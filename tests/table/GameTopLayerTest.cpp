#include "table/GameTopLayer.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

using GameTopLayerTest = GameTest;

// The score and the moves stand at either end of one strip, so a title shrunk to its width looks like a misprint.
TEST_F(GameTopLayerTest, TheScoreAndMovesTitlesStandAtOneSizeInEveryLanguage)
{
    for (int language = kQVLanguageEnglish; language <= kQVLanguageVietnamese; ++language) {
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        SCOPED_TRACE(QVLanguageHelper::getColumnCode(static_cast<QVLanguageType>(language)));
        showStage()->addChild(GameTopLayer::create(gameUser()->getGameData()));
        std::map<std::string, float> scales;
        for (const QVLabel* label : findAll<QVLabel>())
            scales[label->getTextKey()] = label->getScale();
        ASSERT_TRUE(scales.contains("Score_Des") && scales.contains("Moves_Des"));
        EXPECT_NEAR(scales["Score_Des"], scales["Moves_Des"], 0.01f);
    }
}

}  // namespace
