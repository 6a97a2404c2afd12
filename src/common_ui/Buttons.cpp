/*
 * Builds the labels, rows, faces and buttons of dialogs out of one another, keeping no state. A
 * text button goes through three steps: its label is limited to the room on the frame, `rowOf`
 * sets it beside the icon if there is one, and the simpler `buttonFace` centres the result and
 * shrinks it if it is still too wide. Label widths are in art pixels, but `rowOf` and the fitting
 * on a face reckon in points, so values are converted in between.
 */
#include "common_ui/Buttons.h"

#include "common_ui/Effects.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"

namespace {

// A colour reaches a child only through a parent that cascades it, so the whole tree below has to
// be switched on.
void cascadeColorBelow(Node* node)
{
    node->setCascadeColorEnabled(true);
    for (Node* child : node->getChildren())
        cascadeColorBelow(child);
}

}  // namespace

Point belowTop(Size panel, float artPixels)
{
    return panel.at(kAnchorTop) - resPoint({0, artPixels});
}

QVLabel* titleLabel(const std::string& key)
{
    QVLabel* label = QVLabel::createBoldFont68(key);
    label->setColor(kTextColor);
    label->setLabelWidth(440);  // leaves a gap before the close button at the band's right end
    return label;
}

Node* headline(const std::string& key, float scale, float maxWidth)
{
    Node* label = QVLanguageFitLabelBMFont::createWithBMFontFitLanguage("GameText/GameTextY60", key);
    // A text 600 points wide with room for 300 gets at most 0.5, even if 0.8 is asked for. The
    // lower bound of 1 keeps an empty text from dividing by zero.
    label->setScale(std::min(scale, resNumber(maxWidth) / std::max(label->getContentSize().width, 1.0f)));
    return label;
}

QVLabel* boldLabel(const std::string& key, float size, float maxWidth, Color color)
{
    QVLabel* label = QVLabel::createBoldFont(key, size);
    label->setColor(color);
    label->setLabelWidth(maxWidth);
    return label;
}

QVLabel* plainLabel(const std::string& text, float size, float maxWidth, Color color)
{
    QVLabel* label = QVLabel::createWithText(text, size, color);
    label->setLabelWidth(maxWidth);
    return label;
}

QVLabel* paragraph(const std::string& key, float size, Size box, Color color)
{
    QVLabel* label = QVLabel::create(key, size);
    label->setColor(color);
    // Dimensions are wanted in points, unlike the art pixels that `setLabelWidth` takes.
    label->setDimensions(resSize(box));
    label->setAlignment(Align::center, VerticalAlign::center);
    label->setShrinksToFit(true);
    return label;
}

Node* rowOf(const std::vector<Node*>& nodes, float gap, float maxWidth)
{
    Node* row = Node::create();
    // Starts one gap short, so that gaps count only between nodes: widths 100 and 50 with a gap of
    // 10 give 160.
    Size size{-gap, 0};
    for (Node* node : nodes) {
        if (row->addChild(node))
            size = {size.width + gap + node->getScaledSize().width,
                    std::max(size.height, node->getScaledSize().height)};
    }
    // Placing needs a second pass, because each node is centred on the height of the tallest.
    float x = 0;
    for (Node* node : nodes) {
        if (!node)
            continue;
        node->setAnchorPoint(kAnchorCenter);
        node->setPosition(x + node->getScaledSize().width / 2, size.height / 2);
        x += node->getScaledSize().width + gap;
    }
    // Without any node the width is still minus one gap, hence the bound.
    row->setContentSize({std::max(size.width, 0.0f), size.height});
    row->setAnchorPoint(kAnchorCenter);
    // Only the scale changes; the content size stays unscaled, so whoever places the row must ask
    // for its scaled size.
    if (maxWidth > 0 && size.width > maxWidth)
        row->setScale(maxWidth / size.width);
    return row;
}

Sprite* buttonFace(const std::string& frame, Node* content)
{
    constexpr Point kAboveTheShadow{0.5f, 0.55f};
    Sprite* face = Sprite::createWithFrame(frame);
    const Size size = face->getContentSize();
    // Leaves a quarter of the height free at either end: a frame of 300 by 100 has room for 250.
    const float room = size.width - 0.5f * size.height;
    // The factor multiplies the scale the content already has, so an earlier shrinking is kept. A
    // frame with no room at all leaves the content as it is.
    if (const float width = content->getScaledSize().width; width > room && room > 0)
        content->setScale(content->getScale() * room / width);
    face->addChildAt(content, size.at(kAboveTheShadow));
    return face;
}

Sprite* buttonFace(const std::string& frame, const std::string& key, float fontSize, const std::string& icon)
{
    constexpr float kIconGap = 10;
    Sprite* picture = icon.empty() ? nullptr : Sprite::createWithFrame(icon);
    const Size size = Sprite::createWithFrame(frame)->getContentSize();
    // Takes slightly more off than the other `buttonFace`, so the label normally fits before that
    // one looks: 245 instead of 250 on a frame of 300 by 100. An icon 40 wide takes another 50
    // with its gap.
    const float room = size.width - 0.55f * size.height - (picture ? picture->getContentSize().width + kIconGap : 0);
    // The label keeps its own limit, so that it still fits after a change of language.
    QVLabel* label = boldLabel(key, fontSize, room / resNumber(1));
    return buttonFace(frame, picture ? rowOf({picture, label}, kIconGap) : label);
}

QVMenuItemNormalSprite* textButton(const std::string& frame, const std::string& key, float fontSize,
                                   MenuCallback callback, const std::string& icon)
{
    return QVMenuItemNormalSprite::create(buttonFace(frame, key, fontSize, icon), std::move(callback));
}

QVMenuItemNormalSprite* pictureButton(const std::string& frame, MenuCallback callback)
{
    return QVMenuItemNormalSprite::create(Sprite::createWithFrame(frame), std::move(callback));
}

QVMenuItemNormalSprite* closeButton(Size panel, MenuCallback callback)
{
    QVMenuItemNormalSprite* button = pictureButton("CommonResources/close.png", std::move(callback));
    button->setPosition(panel.at(kAnchorTopRight) - resPoint({54, 59}));
    return button;
}

Node* loadingSign()
{
    Sprite* wheel = Sprite::createWithFrame("CommonResources/LoadingIcon.png");
    wheel->runAction(spinForever(3.5f));
    // `rowOf` anchors the wheel at its centre, which makes it turn on the spot.
    return rowOf({wheel, Sprite::createWithFrame("CommonResources/Loading.png")}, resNumber(10));
}

void setGreyedOut(MenuItem* button, bool greyed, Color grey)
{
    // Done at every call, so that parts added to the button since the last one are tinted too.
    cascadeColorBelow(button);
    button->setColor(greyed ? grey : kWhite);
    button->setEnabled(!greyed);
}

Node* amountFigure(int amount)
{
    // The `A` takes the place of the plus sign among the picture digits: 50 is spelled `A50`.
    Node* figure = QVLabelSpriteFrame::create(format("A%d", amount), "CommonResources/goldBonusNum/",
                                              "MainMenu/CommonResources.pvr.ccz");
    figure->setAnchorPoint(kAnchorCenter);
    return figure;
}
