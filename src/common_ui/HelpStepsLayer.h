#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// A feature explained in three illustrated cards that pop up one below the other. A tap anywhere closes it.
class HelpStepsLayer : public QVAlertLayer {
public:
    void showInNode(Node* node) override;
    void dismiss() override { QVAlertLayer::dismiss(kQVAlertAnimationDrop); }

protected:
    struct Page {
        /// Names the sheet "AlertLayer/<name>.plist", with "<name>/icon1.png" to "icon3.png" and "<name>/arrows.png".
        std::string name;
        /// The keys of the texts are this and 1 to 3.
        std::string keyPrefix;
        /// No tap counts until the last card has appeared.
        bool insistsOnReading = false;
    };

    bool init(Page page);

private:
    Sprite* getBgSprite() override { return nullptr; }
    float alertLayerShadowOpacity() override { return 0.94f; }
    Node* getItemNode(int step) const;
    void closItemAction();

    Page page_;
    bool isLocked_ = false;
};
