/*
 * Keeps a selection flag and an optional background node in step: selecting never attaches or
 * detaches the node, it only moves the node's opacity between 0 and 255.
 */
#include "toolkit/widgets/scroll/QVTableLayerCell.h"

namespace quorvanti {

namespace {

constexpr float kHighlightTime = 0.5f;
constexpr int kHighlightZOrder = -100;

}  // namespace

bool QVTableLayerCell::init(const std::string& identifier)
{
    reuseIdentifier_ = identifier;
    return true;
}

void QVTableLayerCell::setSelected(bool selected, bool animated)
{
    selected_ = selected;
    if (!selectedBGNode_)
        return;
    const int opacity = selected ? 255 : 0;
    // A fade still running from an earlier change would go on writing its own opacity over this
    // one.
    selectedBGNode_->stopAllActions();
    if (animated)
        selectedBGNode_->runAction(fadeTo(kHighlightTime, opacity));
    else
        selectedBGNode_->setOpacity(opacity);
}

void QVTableLayerCell::setSelectedBGNode(Node* node)
{
    if (node == selectedBGNode_)
        return;
    removeAndClear(selectedBGNode_);
    if (!node)
        return;
    node->setAnchorPoint(kAnchorBottomLeft);
    // A node set on an already selected cell shows at once, without a fade.
    node->setOpacity(selected_ ? 255 : 0);
    selectedBGNode_ = addChildAt(node, {}, kHighlightZOrder);
}

void QVTableLayerCell::setContentSize(Size size)
{
    Node::setContentSize(size);
    if (selectedBGNode_)
        selectedBGNode_->setContentSize(size);
}

}  // namespace quorvanti
