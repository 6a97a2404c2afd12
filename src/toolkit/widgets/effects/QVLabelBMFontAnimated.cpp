/*
 * Animates a label by running actions on its letter sprites. Most effects first hide or displace
 * the letters and then hand a maker of actions to stagger(), which spreads the starts over a
 * duration and lets the last letter finish the whole. fanOut(), the vortex and the elastic stretch
 * start their letters together instead. Typing is different again: it runs on the label itself,
 * under its own tag, and replaces the text step by step.
 */
#include "toolkit/widgets/effects/QVLabelBMFontAnimated.h"

namespace quorvanti {

namespace {

constexpr float kFlightTime = 1;
constexpr float kBeat = 0.2f;
constexpr float kSwollenScale = 1.5f;
constexpr float kJumpTime = 0.5f;
constexpr float kFlyPastStagger = 0.7f;
constexpr int kTypingTag = 1;
constexpr Color kRainbow[] = {{255, 0, 0}, {255, 153, 51}, {255, 255, 0},  {0, 255, 0},
                              {0, 0, 255}, {102, 0, 204},  {255, 51, 255}, kWhite};

// Takes 0.4 seconds and ends at a scale of 1, whatever the scale was before.
Action* swell()
{
    return sequence(scaleTo(kBeat, kSwollenScale), scaleTo(kBeat, 1.0f));
}

/// Overshoots, and rings out.
float springOut(float t)
{
    constexpr float kPeriod = 0.3f;
    // Starts at 0 and peaks near t = 0.15 at about 1.35. The formula alone would end at about
    // 1.0005, so 1 is returned outright to bring the letter exactly home.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(radians(360) * t / kPeriod);
}

}  // namespace

// Letters

std::vector<Sprite*> QVLabelBMFontAnimated::getLetters()
{
    std::vector<Sprite*> letters;
    for (int index = 0, count = getLetterCount(); index < count; ++index) {
        // The count includes letters without a sprite, so the list can be shorter than the count,
        // and its positions can differ from the text's indices.
        if (Sprite* letter = getLetter(index))
            letters.push_back(letter);
    }
    return letters;
}

void QVLabelBMFontAnimated::setCharScale(int index, float scale)
{
    if (Sprite* letter = getLetter(index))
        letter->setScale(scale);
}

void QVLabelBMFontAnimated::setCharOpacity(int index, int opacity)
{
    if (Sprite* letter = getLetter(index))
        letter->setOpacity(opacity);
}

void QVLabelBMFontAnimated::setCharRotation(int index, float degrees)
{
    if (Sprite* letter = getLetter(index))
        letter->setRotation(degrees);
}

void QVLabelBMFontAnimated::setAllCharsOpacity(int opacity)
{
    for (Sprite* letter : getLetters())
        letter->setOpacity(opacity);
}

void QVLabelBMFontAnimated::setAllCharsRotation(float degrees)
{
    for (Sprite* letter : getLetters())
        letter->setRotation(degrees);
}

void QVLabelBMFontAnimated::offsetAllCharsPositionBy(Point offset)
{
    // Relative to where the letters are now, so repeated calls add up.
    for (Sprite* letter : getLetters())
        letter->setPosition(letter->getPosition() + offset);
}

// Actions

void QVLabelBMFontAnimated::runActionOnSpriteAtIndex(int index, Action* action)
{
    if (Sprite* letter = getLetter(index))
        letter->runAction(action);
}

void QVLabelBMFontAnimated::runActionOnAllSprites(const ActionMaker& makeAction, bool removeOnCompletion,
                                                  Callback callback)
{
    // A duration of 0 makes the delays 0, so the letters start together.
    stagger(getLetters(), makeAction, 0, removeOnCompletion, std::move(callback));
}

void QVLabelBMFontAnimated::runActionOnAllSpritesSequentially(const ActionMaker& makeAction, float duration,
                                                              bool removeOnCompletion, Callback callback)
{
    // Tests the length of the text, not the number of letters that show. For a shorter text the
    // callback and the removal are left out as well.
    if (getLetterCount() > 1)
        stagger(getLetters(), makeAction, duration, removeOnCompletion, std::move(callback));
}

void QVLabelBMFontAnimated::runActionOnAllSpritesSequentiallyReverse(const ActionMaker& makeAction, float duration,
                                                                     bool removeOnCompletion, Callback callback)
{
    const std::vector<Sprite*> letters = getLetters();
    // In the reversed list the first letter that shows comes last, so it is the one that calls
    // back and removes the label.
    if (getLetterCount() > 1)
        stagger({letters.rbegin(), letters.rend()}, makeAction, duration, removeOnCompletion, std::move(callback));
}

void QVLabelBMFontAnimated::stagger(const std::vector<Sprite*>& letters, const ActionMaker& makeAction, float duration,
                                    bool removeOnCompletion, Callback callback)
{
    // The callback comes before the removal, so it finds the label still in its parent.
    const auto finish = [this, removeOnCompletion, callback = std::move(callback)] {
        if (callback)
            callback();
        if (removeOnCompletion)
            removeFromParent();
    };
    const int last = static_cast<int>(letters.size()) - 1;
    // Five letters over 2 seconds start at 0, 0.5, 1, 1.5 and 2; the last action then runs beyond
    // the duration. The max keeps a single letter from dividing by 0. An empty list starts
    // nothing, so finish does not run. The maker is called once per letter, before this method
    // returns.
    for (int i = 0; i <= last; ++i)
        letters[i]->runAction(
            sequence(delay(duration * i / std::max(last, 1)), makeAction(), i == last ? call(finish) : nullptr));
}

void QVLabelBMFontAnimated::stopActionsOnAllSprites()
{
    for (Sprite* letter : getLetters())
        letter->stopAllActions();
}

float QVLabelBMFontAnimated::setAnimationString(const std::string& text, float interval)
{
    // Works on code points, so a character of several bytes is not cut in two.
    const std::u32string letters = decodeUtf8(text);
    const int count = static_cast<int>(letters.size());
    // An earlier typing holds its own text and would go on writing it between the new steps.
    stopActionsByTag(kTypingTag);
    setText({});
    // The length of the text so far serves as the counter, so nothing else may change the text
    // while typing runs.
    const auto typeNext = [this, letters] { setText(encodeUtf8(letters.substr(0, getLetterCount() + 1))); };
    // Three characters at 0.2 seconds take three rounds, 0.6 seconds in all. An empty text just
    // clears the label and returns 0.
    if (count > 0)
        runAction(repeat(sequence(delay(interval), call(typeNext)), count), kTypingTag);
    return count * interval;
}

// Entrances. They use `stagger` directly, so that a single letter, once hidden, still arrives.

void QVLabelBMFontAnimated::animateInTypewriter(float duration)
{
    setAllCharsOpacity(0);
    // A fade of no length makes a letter appear at once when its turn comes.
    stagger(getLetters(), [] { return fadeIn(0); }, duration, false, {});
}

void QVLabelBMFontAnimated::animateInFlyInFromLeft(float duration)
{
    flyIn({-getWindowSpan().width, 0}, duration, exponentialOut);
}

void QVLabelBMFontAnimated::animateInFlyInFromRight(float duration)
{
    flyIn({getWindowSpan().width, 0}, duration, exponentialOut);
}

void QVLabelBMFontAnimated::animateInFlyInFromTop(float duration)
{
    flyIn({0, getWindowSpan().height}, duration, exponentialOut);
}

void QVLabelBMFontAnimated::animateInFlyInFromBottom(float duration)
{
    flyIn({0, -getWindowSpan().height}, duration, exponentialOut);
}

void QVLabelBMFontAnimated::animateInDropFromTop(float duration)
{
    flyIn({0, getWindowSpan().height}, duration, bounceOut);
}

void QVLabelBMFontAnimated::flyIn(Point from, float duration, Action* (*ease)(Action*))
{
    // The letters jump out by the offset here, and the opposite move brings them back to their
    // places. The last one lands at duration + kFlightTime.
    offsetAllCharsPositionBy(from);
    std::vector<Sprite*> letters = getLetters();
    // From the right the last letter sets out first; from the other sides the first one does.
    if (from.x > 0)
        std::ranges::reverse(letters);
    stagger(letters, [&] { return ease(moveBy(kFlightTime, -from)); }, duration, false, {});
}

Size QVLabelBMFontAnimated::getWindowSpan() const
{
    // Letters move in the label's points: at a scale of 0.5 a window 960 wide spans 1920 of them.
    // A scale of 0 would divide by 0, so the plain window size stands in.
    return getScale() > 0 ? windowSize() / getScale() : windowSize();
}

void QVLabelBMFontAnimated::animateInSwell(float duration)
{
    for (Sprite* letter : getLetters())
        letter->setScale(0);
    stagger(getLetters(), swell, duration, false, {});
}

void QVLabelBMFontAnimated::animateInRevealFromLeft(float duration)
{
    // front() needs at least one letter.
    if (const std::vector<Sprite*> letters = getLetters(); !letters.empty())
        fanOut(letters.front()->getPositionX(), duration);
}

void QVLabelBMFontAnimated::animateInSpin(float duration, int spins)
{
    fanOut(getContentCenter().x, duration);
    // The label turns for as long as the letters travel. Whole turns leave it at the angle it had.
    runAction(sineOut(rotateBy(duration, 360.0f * spins)));
}

void QVLabelBMFontAnimated::fanOut(float fromX, float duration)
{
    setAllCharsOpacity(0);
    for (Sprite* letter : getLetters()) {
        // Must be read before the letter is moved, since it is where moveTo brings it back. The
        // height stays the same throughout.
        const Point home = letter->getPosition();
        letter->setPositionX(fromX);
        letter->runAction(exponentialOut(spawn(moveTo(duration, home), fadeIn(duration))));
    }
}

void QVLabelBMFontAnimated::animateInVortex(float duration, int spins)
{
    const Point eye = getContentCenter();
    setAllCharsOpacity(0);
    for (Sprite* letter : getLetters()) {
        const auto circle = [letter, eye, spins, arm = letter->getPosition() - eye](float progress) {
            // At progress 0 the letter sits on the eye, and at 1 the angle is 0 and the arm full,
            // which is its place. With one spin, progress 0.5 puts it half as far out, on the
            // opposite side.
            letter->setPosition(eye + Transform::rotation(360.0f * spins * (progress - 1)).apply(arm * progress));
        };
        // The letters arrive at different moments, but none later than the duration.
        const float seconds = duration * randomFloat(0.7f, 1);
        letter->runAction(spawn(fadeIn(seconds), sineOut(tween(seconds, 0, 1, circle))));
    }
}

// Flourishes

void QVLabelBMFontAnimated::animateSwell(float duration)
{
    runActionOnAllSpritesSequentially(swell, duration);
}

void QVLabelBMFontAnimated::animateJump(float duration, float height)
{
    runActionOnAllSpritesSequentially([height] { return jumpBy(kJumpTime, {}, height); }, duration);
}

void QVLabelBMFontAnimated::animateStretchElastic(float stretchDuration, float releaseDuration, float stretch)
{
    for (Sprite* letter : getLetters()) {
        // With a stretch of 1.5, a letter 30 to the right of the centre moves 15 further out; one
        // to the left gets a negative way.
        const Point way{(letter->getPositionX() - getContentCenter().x) * (stretch - 1), 0};
        letter->runAction(sequence(moveBy(stretchDuration, way), eased(moveBy(releaseDuration, -way), springOut)));
    }
}

void QVLabelBMFontAnimated::animateRainbow(float duration)
{
    const auto throughAllColors = [] {
        RefVector<Action> tints;
        // The eight tints take 1.6 seconds and end on white, so a label of another colour does not
        // get it back.
        for (const Color color : kRainbow)
            tints.push_back(tintTo(kBeat, color));
        return sequence(std::move(tints));
    };
    runActionOnAllSpritesSequentially(throughAllColors, duration);
}

void QVLabelBMFontAnimated::flyPastAndRemove()
{
    const Point across{getWindowSpan().width, 0};
    // Puts the letters a window's width to the left, so the first move of flyPast ends at their
    // places and the second carries them off to the right.
    offsetAllCharsPositionBy(-across);
    const auto flyPast = [across] {
        return sequence(exponentialOut(moveBy(kFlightTime, across)), exponentialIn(moveBy(kFlightTime, across)));
    };
    const std::vector<Sprite*> letters = getLetters();
    // Reversed, so the last letter leads. The first one starts after 0.7 seconds and flies for 2,
    // so the label goes after 2.7.
    stagger({letters.rbegin(), letters.rend()}, flyPast, kFlyPastStagger, true, {});
}

}  // namespace quorvanti
