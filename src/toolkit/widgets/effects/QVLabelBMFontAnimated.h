#pragma once

#include "toolkit/widgets/QVLabelBMFont.h"

namespace quorvanti {

/// Bitmap-font text whose letters move one by one. Changing the text ends what its letters were doing.
class QVLabelBMFontAnimated : public QVLabelBMFont {
public:
    /// Makes the action for one letter.
    using ActionMaker = std::function<Action*()>;
    using Callback = std::function<void()>;

    /// Null when the font cannot be loaded.
    static QVLabelBMFontAnimated* createWithBMFont(const std::string& fontFile, const std::string& text,
                                                   Align align = Align::left, float maxLineWidth = 0)
    {
        return make<QVLabelBMFontAnimated>(fontFile, text, align, maxLineWidth);
    }

    // Letters, by their index in the text. One that shows nothing is passed over.

    void setCharScale(int index, float scale);
    void setCharOpacity(int index, int opacity);
    void setCharRotation(int index, float degrees);
    /// Has no effect: scale the label, or single letters.
    void setAllCharsScale(float) {}
    void setAllCharsOpacity(int opacity);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(Point offset);

    // Actions. The letter that starts last calls back at its end and, when asked, removes the label.

    void runActionOnSpriteAtIndex(int index, Action* action);
    void runActionOnAllSprites(const ActionMaker& makeAction, bool removeOnCompletion = false, Callback callback = {});
    /// The starts are spread over the duration. Nothing runs on a single letter.
    void runActionOnAllSpritesSequentially(const ActionMaker& makeAction, float duration,
                                           bool removeOnCompletion = false, Callback callback = {});
    void runActionOnAllSpritesSequentiallyReverse(const ActionMaker& makeAction, float duration,
                                                  bool removeOnCompletion = false, Callback callback = {});
    void stopActionsOnAllSprites();

    /// Types the text, a character every interval, and returns the seconds that takes.
    float setAnimationString(const std::string& text, float interval);

    // Entrances.

    void animateInTypewriter(float duration);
    void animateInFlyInFromLeft(float duration);
    void animateInFlyInFromRight(float duration);
    void animateInFlyInFromTop(float duration);
    void animateInFlyInFromBottom(float duration);
    void animateInDropFromTop(float duration);
    void animateInSwell(float duration);
    /// The letters fan out from the first.
    void animateInRevealFromLeft(float duration);
    /// The letters fan out from the middle while the label turns.
    void animateInSpin(float duration, int spins);
    /// Each letter circles in to its place.
    void animateInVortex(float duration, int spins);

    // Flourishes, which end as they began.

    void animateSwell(float duration);
    void animateJump(float duration, float height);
    /// The letters spread to `stretch` times the width, and spring back.
    void animateStretchElastic(float stretchDuration, float releaseDuration, float stretch);
    void animateRainbow(float duration);

    /// The letters cross the window from the left, and the label is removed.
    void flyPastAndRemove();

private:
    /// The letters that show.
    std::vector<Sprite*> getLetters();
    void stagger(const std::vector<Sprite*>& letters, const ActionMaker& makeAction, float duration,
                 bool removeOnCompletion, Callback callback);
    void flyIn(Point from, float duration, Action* (*ease)(Action*));
    void fanOut(float fromX, float duration);
    /// The window in the label's own points.
    Size getWindowSpan() const;
};

}  // namespace quorvanti

using quorvanti::QVLabelBMFontAnimated;
