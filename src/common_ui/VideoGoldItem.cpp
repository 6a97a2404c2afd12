/*
 * Builds a side button with a gold skeleton at the centre of its face; `init` must come first, as
 * `startAnimation` does nothing while there is no picture to loop.
 */
#include "common_ui/VideoGoldItem.h"

#include "common_ui/Effects.h"
#include "toolkit/core/resolution/QVRes.h"

bool VideoGoldItem::init(MenuCallback callback, bool onTable)
{
    if (!(onTable ? initWithFace(Node::create(resSize({100, 100})), callback) : initOnPlate(callback)))
        return false;
    if (onTable)
        markPlace_ = {0.85f, 0.85f};  // no plate on the table: the mark stands further out
    picture_ = addChildAt(createEffect(kGameAnimationVideoGold), getContentCenter());
    return true;
}

void VideoGoldItem::startAnimation()
{
    if (picture_)
        picture_->play("idle", true);
}
