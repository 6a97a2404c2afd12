#include "model/levels/LevelHelp.h"

#include "model/levels/LevelData.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

/// Where the ranges of easy, medium and hard levels begin and end.
constexpr std::array kCoefficientBounds{0.8f, 0.92f, 1.09f, 1.25f};

}  // namespace

float LevelHelp::getDifficultyCoefficientOfLevelId(bool drawThree, int id) const
{
    for (const LevelTable* table : drawThree ? kDrawThreeTables : kDrawOneTables) {
        if (table->find(id)) {
            const int band = table->levelType - kLevelTypeEasy;
            return QVRandomHelper::randomFloatBetween(kCoefficientBounds[band], kCoefficientBounds[band + 1]);
        }
    }
    return 1;
}
