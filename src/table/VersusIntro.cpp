/*
 * Plays a timed scene that needs no callback to its owner. `init` sizes the node to the window
 * first, because both panels take their start and travel from that size. `addPanel` makes a moving
 * frame, and `fillPanel` puts a head and a name on it.
 */
#include "table/VersusIntro.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/PlayNameCfg.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kNameSize = 84;
constexpr float kNameWidth = 280;
constexpr float kDistanceFromMiddle = 150;

/// The head at the panel's inner end, and the name beside it.
void fillPanel(Node* panel, int headId, float headAt, Node* name, float nameAt)
{
    const Size size = panel->getContentSize();
    Sprite* head =
        panel->addChildAt(Sprite::createWithFrame(format("RankedMatchHead/%d.png", headId)), size.at({headAt, 0.5f}));
    // Fits the head to 72% of the panel's height: a head 180 high on a panel 200 high gets scale
    // 0.8. The lower bound of 1 prevents a division by zero.
    head->setScale(0.72f * size.height / std::max(1.0f, head->getContentSize().height));
    panel->addChildAt(name, size.at({nameAt, 0.52f}));
}

}  // namespace

bool VersusIntro::init()
{
    setContentSize(windowSize());
    setAnchorPoint(kAnchorCenter);
    setOpacity(230);
    playSound(kSoundEffectPkVs);
    addChildAt(playedEffect(kGameAnimationVs, "play"), getContentCenter());
    addPlayer();
    addOpponent();
    // The panels move for 0.4 + 0.6 + 0.4 = 1.4 s, so they are still on their way out when the
    // node goes.
    runAction(sequence(delay(1.34f), removeSelf()));
    return true;
}

Node* VersusIntro::addPanel(const std::string& frame, Point start, float travelIn, float travelOut)
{
    Sprite* picture = Sprite::createWithFrame(frame);
    picture->setScale(1.6f);
    // The panel has the picture's scaled size but no scale of its own, so the head and the name do
    // not grow 1.6 times with it.
    Node* panel = addChildAt(Node::create(picture->getScaledSize()), start);
    panel->setAnchorPoint(kAnchorCenter);
    panel->addChildAt(picture, panel->getContentCenter());
    panel->runAction(sequence(backOut(moveBy(0.4f, {travelIn, 0})), delay(0.6f), moveBy(0.4f, {travelOut, 0})));
    return panel;
}

void VersusIntro::addPlayer()
{
    const auto [width, height] = getContentSize();
    // From the left: -0.8 + 1.4 stops the centre at 0.6 of the width, and -1.4 takes it back.
    Node* panel = addPanel("RankedMatchPkLayer/youBg.png", {-0.8f * width, height / 2 - kDistanceFromMiddle},
                           1.4f * width, -1.4f * width);
    fillPanel(panel, gameUser()->getRankedMatchData()->getHeadId(), 0.2f,
              boldLabel("LeagueRush_Name", kNameSize, kNameWidth), 0.6f);
}

void VersusIntro::addOpponent()
{
    const auto [width, height] = getContentSize();
    // From the right: 1.8 - 1.4 stops at 0.4 of the width, and +1.8 leaves at 2.2.
    Node* panel = addPanel("RankedMatchPkLayer/aiBg.png", {1.8f * width, height / 2 + kDistanceFromMiddle},
                           -1.4f * width, 1.8f * width);
    const RankedMatchData* league = gameUser()->getRankedMatchData();
    // Without data for this id the panel still slides, but empty.
    if (const RankedMatchItemData* opponent = league->getPlayDataOfId(league->getPkAiId()))
        fillPanel(panel, opponent->getHeadId(), 0.8f,
                  plainLabel(PlayNameCfg::getNameOfId(PlayNameCfg::getIdOf(*opponent)), kNameSize, kNameWidth), 0.4f);
}
