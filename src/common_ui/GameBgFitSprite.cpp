/*
 * Draws the background of an id as a ripple mesh with a looping skeleton, and takes the mesh's
 * size as its own. id_ is the background on show; a change of the profile goes through
 * gameBgFitSpriteChanged, which rebuilds both children only when the id differs. Without a picture
 * water_ is null, and touches and flow calls do nothing.
 */
#include "common_ui/GameBgFitSprite.h"

#include "common_ui/Effects.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/RippleMesh.h"
#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "toolkit/widgets/effects/QVSpriteBlur.h"

bool GameBgFitSprite::init(int id)
{
    setAnchorPoint(kAnchorCenter);
    id_ = id == kCurrentBackground ? gameUser()->getGameBgID() : id;
    showBackgroundSprite();
    observe(kGameBgDidChanged, [this] { gameBgFitSpriteChanged(); });
    return true;
}

std::string GameBgFitSprite::getGameBgFileName(int id)
{
    return id >= 0 && id < kThemesBgCount ? format("GameLayer/GameLayerBG/GameLayerBG%d.webp", id) : "";
}

void GameBgFitSprite::showBackgroundSprite()
{
    constexpr float kWaterCell = 8;
    // Both old children go first, so that an id without a picture leaves the node empty and its
    // pointers null.
    removeAndClear(water_);
    removeAndClear(animation_);
    const std::string file = getGameBgFileName(id_);
    water_ = file.empty() ? nullptr : RippleMesh::create(file, kWaterCell);
    if (!water_)
        return;

    setContentSize(water_->getContentSize());
    const Point foot = getContentSize().at(kAnchorBottom);
    water_->setAnchorPoint(kAnchorBottom);
    water_->setScale(DataCfg::getBgScale(id_));
    water_->setFlowing(DataCfg::isFishBg(id_));
    addChildAt(water_, foot);
    animation_ = addChildAt(loopingEffect(DataCfg::getGameBgAnimationType(id_)), foot);
}

void GameBgFitSprite::gameBgFitSpriteChanged()
{
    const int current = gameUser()->getGameBgID();
    // id_ already holds the new value when the rebuild reads it. A node created for a fixed id
    // also switches to the player's choice here.
    if (std::exchange(id_, current) != current)
        showBackgroundSprite();
}

void GameBgFitSprite::doTouch(Point point, float depth, float radius)
{
    // The mesh is scaled and hangs from its foot, so the point is taken back through its transform
    // into the mesh's own space.
    if (water_)
        water_->touch(water_->getTransform().inverse().apply(point), depth, radius);
}

void GameBgFitSprite::startBgSpriteUpdate()
{
    if (water_)
        water_->setFlowing(true);
}

void GameBgFitSprite::stopBgSpriteUpdate()
{
    if (water_)
        water_->setFlowing(false);
}

Sprite* GameBgFitSprite::getBackgroundSpriteBlure(float blur)
{
    constexpr float kSamples = 8;
    const std::string file = getGameBgFileName(gameUser()->getGameBgID());
    const RenderTexture* blurred =
        file.empty() ? nullptr : QVSpriteBlur::QVSpriteBlurerSprite(Sprite::create(file), blur, kSamples);
    return blurred ? Sprite::createWithFrame(blurred->getSprite()->getFrame()) : nullptr;
}
