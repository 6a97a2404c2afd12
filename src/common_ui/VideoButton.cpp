#include "common_ui/VideoButton.h"

#include "common_ui/Buttons.h"

namespace {

constexpr Color kWaitingTint{150, 150, 150};

/// The sign takes the place of what is written on the face; one over the other could not be read.
void showFace(Node* face, bool waiting)
{
    face->setColor(waiting ? kWaitingTint : kWhite);
    for (Node* content : face->getChildren())
        content->setVisible(!waiting);
}

}  // namespace

bool VideoButton::init(Node* face, MenuCallback callback, float attentionIndex)
{
    return QVMenuItemNormalSprite::init(face, std::move(callback), attentionIndex);
}

Node* VideoButton::createLoadingSign() const
{
    return loadingSign();
}

void VideoButton::showLoding()
{
    if (sign_)
        return;
    setEnabled(false);
    showFace(getNormalImage(), true);
    const Size size = getContentSize();
    sign_ = addChildAt(rowOf({createLoadingSign()}, 0, 0.8f * size.width), size.at({0.5f, 0.55f}), 100);
}

void VideoButton::hillLoding()
{
    if (!sign_)
        return;
    setEnabled(true);
    showFace(getNormalImage(), false);
    removeAndClear(sign_);
}
