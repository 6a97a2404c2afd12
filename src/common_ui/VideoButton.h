#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A button that starts a rewarded video, and greys out behind the loading sign while there is none.
class VideoButton : public QVMenuItemNormalSprite {
public:
    static VideoButton* create(Node* face, MenuCallback callback, float attentionIndex = kNoAttention)
    {
        return make<VideoButton>(face, callback, attentionIndex);
    }
    bool init(Node* face, MenuCallback callback, float attentionIndex = kNoAttention);

    void showLoding();
    void hillLoding();
    void setLoading(bool loading) { loading ? showLoding() : hillLoding(); }
    bool isLoading() const { return sign_; }

private:
    virtual Node* createLoadingSign() const;

    Node* sign_ = nullptr;
};
