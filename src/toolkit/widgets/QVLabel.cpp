/*
 * Shows the text of localization keys and rebuilds it when the language or the font-size option
 * changes. The setters record keys, numbers and form, and rebuildText() turns that record into
 * text, so a notification can repeat the work later. refit() then resets the scale and shrinks the
 * label to its width limit. Regular letters are thickened by a shadow until an outline or another
 * shadow is asked for; from then on a child label behind the text does it and is synced on layout
 * changes.
 */
#include "toolkit/widgets/QVLabel.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/language/QVLocalizedString.h"

namespace {

// Turns art pixels into points: size 32 becomes 20.
constexpr float kPointsPerArtPixel = 0.625f;
constexpr float kTitleWidth = 500;
/// Regular letters are drawn a second time, this far to the right.
constexpr Point kThickening{0.9f, 0};
constexpr float kOutlineThickening = 0.35f;

std::string textOf(const std::string& key)
{
    return key.empty() ? std::string() : localized(key);
}

std::string numberText(float value, int decimals)
{
    return format("%.*f", decimals, value);
}

// Limits a title to 500 art pixels, which is 312.5 points. The label must not be null.
QVLabel* asTitle(QVLabel* label)
{
    label->setLabelWidth(kTitleWidth);
    return label;
}

}  // namespace

// Making

QVLabel* QVLabel::create(const std::string& key, float size, bool keepText, float bigSize, float)
{
    return make<QVLabel>(key, size, false, keepText, bigSize);
}

QVLabel* QVLabel::createBoldFont(const std::string& key, float size, bool keepText, float bigSize, float)
{
    return make<QVLabel>(key, size, true, keepText, bigSize);
}

// The key stays empty, so a change of language has nothing to look up and leaves this text in
// place.
QVLabel* QVLabel::createWithText(const std::string& text, float size, Color color)
{
    QVLabel* label = createGreenBtnFont({}, size, color);
    if (label)
        label->setText(text);
    return label;
}

QVLabel* QVLabel::createGreenBtnFont(const std::string& key, float size, Color color, float)
{
    QVLabel* label = createBoldFont(key, size);
    if (label)
        label->setColor(color);
    return label;
}

QVLabel* QVLabel::createBlueBtnFont(const std::string& key, float size, Color color, float)
{
    return createGreenBtnFont(key, size, color);
}

QVLabel* QVLabel::createDescribeFontWithNum(const std::string& key, float size, float value0, float value1,
                                            float value2, int decimals)
{
    QVLabel* label = createBoldFont({}, size);
    if (label)
        label->setLabelStringWithNum(key, value0, value1, value2, decimals);
    return label;
}

QVLabel* QVLabel::createBoldFont68(const std::string& key, bool keepText, float, float)
{
    return asTitle(createBoldFont(key, 68, keepText, 70));
}

QVLabel* QVLabel::createTitleFont(const std::string& key, bool keepText, float bigSize, float)
{
    return asTitle(create(key, 32, keepText, bigSize));
}

QVLabel* QVLabel::createDescribeFont(const std::string& key, bool keepText, float bigSize, float)
{
    return createBoldFont(key, 40, keepText, bigSize);
}

QVLabel* QVLabel::createNewGameBtn(const std::string& key, bool keepText, float bigSize, float)
{
    return createBoldFont(key, 42, keepText, bigSize);
}

QVLabel* QVLabel::createBtnFont24(const std::string& key, bool keepText, float bigSize, float)
{
    return create(key, 24, keepText, bigSize);
}

QVLabel* QVLabel::createBtnFont29(const std::string& key, bool keepText, float bigSize, float)
{
    return create(key, 29, keepText, bigSize);
}

QVLabel* QVLabel::createBoldFont35(const std::string& key, bool keepText, float bigSize, float)
{
    return createBoldFont(key, 35, keepText, bigSize);
}

QVLabel* QVLabel::createBtnFont38(const std::string& key, bool keepText, float bigSize, float)
{
    return create(key, 38, keepText, bigSize);
}

bool QVLabel::init(const std::string& key, float size, bool bold, bool keepText, float bigSize)
{
    if (size <= 0)
        return false;
    keepText_ = keepText;
    normalFontSize_ = size * kPointsPerArtPixel;
    bigFontSize_ = bigSize * kPointsPerArtPixel;
    setFontSize(chosenFontSize());
    setBold(bold);
    // Reads isBold(), so the face has to be set first.
    applyBoldShadow();
    setLabelString(key);
    observe(kLanguageDidChangedNotification, [this] { languageDidChanged(); });
    observe(kLabelFontSizeDidChangedNotification, [this] { labelFontSizeDidChanged(); });
    return true;
}

void QVLabel::describe(NodeFacts& facts) const
{
    Label::describe(facts);
    facts.key = textKey_;
}

// The text

void QVLabel::setLabelString(const std::string& key)
{
    showKeys(Form::plain, key);
}

void QVLabel::setLabelStringWithNum(const std::string& key, float value0, float value1, float value2, int decimals)
{
    numValues_ = {value0, value1, value2};
    numDecimals_ = decimals;
    showKeys(Form::withNumbers, key);
}

// Keeps the number in the first slot; this form does not read the other two. Texts "Lv" and "m"
// with 12.34 and one decimal give "Lv12.3m".
void QVLabel::setLabel2String(const std::string& key, const std::string& key2, float value, int decimals)
{
    numValues_[0] = value;
    numDecimals_ = decimals;
    showKeys(Form::twoKeys, key, key2);
}

void QVLabel::setPlainText(const std::string& text)
{
    // A change of language rebuilds Form::twoKeys even when the first key is empty, so clearing
    // the key alone would not protect this text.
    form_ = Form::plain;
    textKey_.clear();
    setText(text);
    refit();
}

void QVLabel::showKeys(Form form, const std::string& key, const std::string& key2)
{
    form_ = form;
    textKey_ = key;
    textKey2_ = key2;
    rebuildText();
    refit();
}

void QVLabel::rebuildText()
{
    const std::string text = textOf(textKey_);
    if (form_ == Form::twoKeys)
        setText(text + numberText(numValues_[0], numDecimals_) + textOf(textKey2_));
    else
        setText(form_ == Form::withNumbers ? applyNumReplace(text) : text);
}

// With the values 5 and kNoNumber, "{0} of {1}" becomes "5 of {1}".
std::string QVLabel::applyNumReplace(std::string text) const
{
    for (int i = 0; i < std::ssize(numValues_); ++i) {
        if (numValues_[i] != kNoNumber)
            text = QvUtilityClass::replaceAll(text, format("{%d}", i), numberText(numValues_[i], numDecimals_));
    }
    return text;
}

// An empty key usually means plain text, which must not be replaced. With two keys the second may
// still have text, so that form is rebuilt regardless.
void QVLabel::languageDidChanged()
{
    if (!keepText_ && (!textKey_.empty() || form_ == Form::twoKeys))
        rebuildText();
    refit();
}

// The size

float QVLabel::chosenFontSize() const
{
    return bigFontSize_ > 0 && gameUser()->getIsMaxFontSize() ? bigFontSize_ : normalFontSize_;
}

void QVLabel::labelFontSizeDidChanged()
{
    if (bigFontSize_ <= 0)
        return;
    setFontSize(getFontSize() == normalFontSize_ ? bigFontSize_ : normalFontSize_);
    refit();
}

void QVLabel::setLabelWidth(float artPixels)
{
    labelWidth_ = artPixels * kPointsPerArtPixel;
    shrinkToWidth();
}

// shrinkToWidth() sets a scale only when the text is too wide. Without the reset, a short text
// would keep the small scale of a longer one before it.
void QVLabel::refit()
{
    setScale(1);
    shrinkToWidth();
}

// Divides by the unscaled width, so repeated calls do not compound. Text 400 points wide under a
// limit of 312.5 gets the scale 0.78125.
void QVLabel::shrinkToWidth()
{
    if (labelWidth_ > 0 && labelWidth_ < getContentSize().width)
        setScale(labelWidth_ / getContentSize().width);
}

// Thickening

void QVLabel::setColor(Color color)
{
    Label::setColor(color);
    // The thickening shadow is given its colour when it is enabled, so a new colour means enabling
    // it again.
    if (boldCopy_)
        boldCopy_->setColor(color);
    else
        applyBoldShadow();
}

void QVLabel::applyBoldShadow()
{
    // On top of the bold face, a second stroke would clog small Chinese characters.
    if (!isBold())
        enableShadow(getColor(), kThickening);
}

void QVLabel::setOutline(Color color, float width)
{
    ensureBoldHelper();
    // Starts from the chosen size, not the current one, so a second call does not add to the
    // first. A label of 40 art pixels is 25 points and becomes 29 with width 2.
    setFontSize(chosenFontSize() + 2 * width);
    if (boldCopy_)
        boldCopy_->setPosition(kOutlineThickening * width, 0);
    enableOutline(color, std::trunc(width));
}

void QVLabel::setShadow(Color color, Point offset, float blur)
{
    ensureBoldHelper();
    enableShadow(color, offset, blur);
    if (boldCopy_)
        boldCopy_->enableShadow(color, offset, blur);
}

// Does nothing for bold text or once the copy exists, so it can be called repeatedly. For bold
// text boldCopy_ stays null, hence the checks in the callers. The copy takes over the shadow's
// offset, which leaves the shadow free for other use.
void QVLabel::ensureBoldHelper()
{
    if (boldCopy_ || isBold())
        return;
    disableShadow();
    boldCopy_ = addChildAt(Label::create(), kThickening, -1);
    boldCopy_->setAnchorPoint(kAnchorBottomLeft);
    boldCopy_->setColor(getColor());
    syncBoldHelper();
}

// Needs boldCopy_ to exist. A difference in size, line width or alignment would show as a second,
// shifted text instead of thicker letters.
void QVLabel::syncBoldHelper()
{
    boldCopy_->setFontSize(getFontSize());
    boldCopy_->setMaxLineWidth(getMaxLineWidth());
    boldCopy_->setDimensions(getDimensions());
    boldCopy_->setAlignment(getHorizontalAlignment(), getVerticalAlignment());
    boldCopy_->setKerning(getKerning());
    boldCopy_->setText(getText());
}

void QVLabel::onLayoutChanged()
{
    Label::onLayoutChanged();
    if (boldCopy_)
        syncBoldHelper();
}
