#pragma once

#include "common_ui/VideoButton.h"

enum BtnType : int {
    kBtnTap = 1,  ///< the button's own word
    kBtnVideo,    ///< "Claim x2"
    kBtnLoading,
};

/// The green button that starts or stops a wheel, and the small one that doubles its prize.
class WheelButton : public VideoButton {
public:
    /// With a word, and before that an icon if one is named. A small one starts in the video look.
    bool init(const std::string& key, const std::string& icon, bool small, MenuCallback callback);

    void checkBtnState(BtnType look);
    /// How the buttons under a wheel pop in.
    static void showAction(Node* button);

private:
    Node* faceFor(BtnType look) const;
    static Node* videoFace(const char* frame);

    std::string key_;
    std::string icon_;
    bool isSmall_ = false;
};

/// Starts the home screen's wheel, for free.
class GameOverBtnItem : public WheelButton {
public:
    static WheelButton* create(MenuCallback callback, bool small);
};

/// Stops the table's wheel, for a video.
class LuckyBtnItem : public WheelButton {
public:
    static WheelButton* create(MenuCallback callback, bool small);
};
