/*
 * Shows the desktop video placeholder as one scene, advanced by 1.2 from the outset.
 */
#include "gallery/Gallery.h"

#include "desktop/VideoPlaceholder.h"

namespace {

void openVideoPlaceholder(Driver& driver)
{
    driver.showStage()->addChild(desktop::VideoPlaceholder::create())->advance(1.2f);
}

const gallery::Scenes kScenes("desktop", {{"video", openVideoPlaceholder}});

}  // namespace
