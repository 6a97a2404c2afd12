#pragma once

#include "engine/Engine.h"

#include <array>

/// The game's text: it shows the text of a key, and follows the language and the big-font option.
/// Font sizes and `setLabelWidth` are in art pixels; everything else is in points. It is anchored at its centre.
///
/// With `keepText` a change of language leaves the text alone. A `bigSize` above 0 is the size under the big-font
/// option. An empty key shows nothing; `setText` shows plain text.
class QVLabel : public Label {
public:
    /// A value that leaves its placeholder as it is.
    static constexpr float kNoNumber = -1;

    /// The regular face, slightly thickened, and the bold one. Null for a size of 0 or less.
    static QVLabel* create(const std::string& key, float size, bool keepText = false, float bigSize = 0,
                           float spare = 0);
    static QVLabel* createBoldFont(const std::string& key, float size, bool keepText = false, float bigSize = 0,
                                   float spare = 0);
    /// Bold text that is no key: a number, a name.
    static QVLabel* createWithText(const std::string& text, float size, Color color = kWhite);
    /// A key's text, bold and in a colour.
    static QVLabel* createGreenBtnFont(const std::string& key, float size, Color color, float spare = 0);
    static QVLabel* createBlueBtnFont(const std::string& key, float size, Color color, float spare = 0);
    /// Bold, with its placeholders filled; see `setLabelStringWithNum`.
    static QVLabel* createDescribeFontWithNum(const std::string& key, float size, float value0,
                                              float value1 = kNoNumber, float value2 = kNoNumber, int decimals = 0);

    // Fixed sizes.

    /// A dialog's title: bold 68, or 70 when big, and at most 500 wide.
    static QVLabel* createBoldFont68(const std::string& key, bool keepText = false, float unused = 0, float spare = 0);
    /// 32, and at most 500 wide.
    static QVLabel* createTitleFont(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);
    /// Bold 40.
    static QVLabel* createDescribeFont(const std::string& key, bool keepText = false, float bigSize = 0,
                                       float spare = 0);
    /// Bold 42.
    static QVLabel* createNewGameBtn(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);
    static QVLabel* createBtnFont24(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);
    static QVLabel* createBtnFont29(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);
    static QVLabel* createBoldFont35(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);
    static QVLabel* createBtnFont38(const std::string& key, bool keepText = false, float bigSize = 0, float spare = 0);

    bool init(const std::string& key, float size, bool bold, bool keepText = false, float bigSize = 0);

    // The text. Each of these resets the scale and fits the label to its width again.

    void setLabelString(const std::string& key);
    /// Puts the values for {0}, {1} and {2}.
    void setLabelStringWithNum(const std::string& key, float value0, float value1 = kNoNumber, float value2 = kNoNumber,
                               int decimals = 0);
    /// The first key's text, the number and the second key's text, with nothing between them.
    void setLabel2String(const std::string& key, const std::string& key2, float value, int decimals = 0);
    /// Plain text, which stays through a change of language. The engine's `setText` leaves key and scale alone.
    void setPlainText(const std::string& text);
    const std::string& getTextKey() const { return textKey_; }

    // The box.

    /// A wider label is scaled down to this, now and whenever its text is rebuilt. 0 is no limit.
    void setLabelWidth(float artPixels);
    Size getLabelContentSize() const { return getScaledSize(); }
    using Label::setDimensions;
    void setDimensions(float width, float height) { setDimensions({width, height}); }
    using Label::setAlignment;
    void setAlignment(Align horizontal) { setHorizontalAlignment(horizontal); }

    // The look.

    void setColor(Color color) override;
    void setLabelOpacity(float opacity) { setOpacity(static_cast<int>(opacity)); }
    void setLabelAdditionalKerning(float points) { setKerning(points); }
    /// The line follows the text, its size and its colour from now on.
    void setLabelUnderline() { setUnderlined(true); }
    /// The letters grow by the outline's width on each side.
    void setOutline(Color color, float width);
    /// Keeps regular letters thick, which the engine's `enableShadow` would not.
    void setShadow(Color color, Point offset = {2, -2}, float blur = 0);

    void describe(NodeFacts& facts) const override;

private:
    enum class Form { plain, withNumbers, twoKeys };

    void languageDidChanged();
    void labelFontSizeDidChanged();
    float chosenFontSize() const;

    void showKeys(Form form, const std::string& key, const std::string& key2 = {});
    void rebuildText();
    std::string applyNumReplace(std::string text) const;
    void refit();
    void shrinkToWidth();

    void applyBoldShadow();
    void ensureBoldHelper();
    void syncBoldHelper();
    void onLayoutChanged() override;

    Form form_ = Form::plain;
    std::string textKey_;
    std::string textKey2_;
    std::array<float, 3> numValues_{kNoNumber, kNoNumber, kNoNumber};
    int numDecimals_ = 0;
    bool keepText_ = false;

    float labelWidth_ = 0;
    float normalFontSize_ = 0;
    float bigFontSize_ = 0;
    Label* boldCopy_ = nullptr;  ///< thickens the letters once the shadow has other work
};
