#pragma once

#include "dialogs/PauseItemType.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// The sheet that slides up over the table. A row reports its `PauseItemType` and leaves the dismissal to the
/// delegate; a tap outside reports `kPauseItemClose` and closes.
class PauseLayer : public QVAlertLayer {
public:
    static constexpr int kTag = 1015;

    static PauseLayer* create(bool ranked) { return make<PauseLayer>(ranked); }
    bool init(bool ranked);

    PauseItemType getItemType() const { return kPauseItemClose; }
    /// The face of a row; null for a code that has none.
    static Sprite* getItemSprite(PauseItemType type);

    int alertLayerTag() override { return kTag; }
    void showInNode(Node* node) override;
    void dismiss() override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0; }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/PauseLayer.plist"); }
    void buildSheet(const std::vector<PauseItemType>& rows);

    void rowAction(PauseItemType type);
    void closeItemAction();

    Node* sheet_ = nullptr;
    bool isSliding_ = false;
};
