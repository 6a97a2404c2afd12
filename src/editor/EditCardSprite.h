#pragma once

#include "engine/Engine.h"
#include "model/levels/CardConfig.h"

/// A small open card in the editor, which can be marked for a swap.
class EditCardSprite : public Node {
public:
    static EditCardSprite* create(CardConfig* card) { return make<EditCardSprite>(card); }
    bool init(CardConfig* card);

    CardConfig* getCardConfig() const { return cardConfig_; }
    /// From 1 to 52.
    int getCardIndex() const { return cardConfig_->getCardIndexCfg(); }
    /// A sprite for a copy of the card.
    EditCardSprite* cloneEditSprite() const { return create(cardConfig_->cloneCardData()); }

    bool getDidSelected() const { return selectionBox_; }
    void setDidSelected(bool selected) { selected ? showSelectedSprite() : hiddenSelectedSprite(); }
    void showSelectedSprite();
    void hiddenSelectedSprite() { removeAndClear(selectionBox_); }

    /// Draws the card anew, unmarked.
    void refreshView();
    void hiddenIconSprite() { removeAndClear(face_); }

private:
    void showIconSprite();

    Sheet sheet_{"GameLayer/GameLayer.plist"};
    RefPtr<CardConfig> cardConfig_;
    Node* face_ = nullptr;
    Node* selectionBox_ = nullptr;
};
