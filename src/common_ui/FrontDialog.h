#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// Of a screen's dialogs with that tag, which may be stacked, the one that the player sees; null without one.
inline QVAlertLayer* frontDialog(const Node& screen, int tag)
{
    QVAlertLayer* front = nullptr;
    for (Node* child : screen.getChildren()) {
        if (auto* dialog = dynamic_cast<QVAlertLayer*>(child); dialog && dialog->getTag() == tag)
            front = dialog;
    }
    return front;
}
