/*
 * Looks up the prop in the profile and its picture by id, and builds the button when both exist; a
 * missing one makes `init` fail before the base is set up.
 */
#include "table/spare/PropSprite.h"

#include "profile/DataSource.h"

bool PropSprite::init(PropID id, MenuCallback callback)
{
    prop_ = gameUser()->getPropWithID(id);
    const std::string icon = getIconFileName(id);
    return prop_ && !icon.empty() && QVMenuItemNormalSprite::init(Sprite::createWithFrame(icon), std::move(callback));
}

std::string PropSprite::getIconFileName(PropID id)
{
    if (id == kPropMagicStick)
        return "BottomLayer/magicStick.png";
    if (id == kPropHint)
        return "BottomLayer/hint.png";
    return id == kPropUndo ? "BottomLayer/undo.png" : "";
}
