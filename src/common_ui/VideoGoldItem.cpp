#include "common_ui/VideoGoldItem.h"

#include "common_ui/Effects.h"
#include "toolkit/core/resolution/QVRes.h"

bool VideoGoldItem::init(MenuCallback callback, bool onTable)
{
    if (!(onTable ? initWithFace(Node::create(resSize({100, 100})), callback) : initOnPlate(callback)))
        return false;
    picture_ = addChildAt(createEffect(kGameAnimationVideoGold), getContentCenter());
    return true;
}

void VideoGoldItem::startAnimation()
{
    if (picture_)
        picture_->play("idle", true);
}
