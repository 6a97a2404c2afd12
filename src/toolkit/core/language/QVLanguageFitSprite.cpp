/*
 * Shows the frame for a prefix in the current language, and asks for the name anew at each
 * language notification, because a QVLanguageFitString does not change its choice.
 */
#include "toolkit/core/language/QVLanguageFitSprite.h"

#include "toolkit/core/language/QVLanguageFit.h"

QVLanguageFitSprite* QVLanguageFitSprite::createWithPrefixFrameName(const std::string& prefix)
{
    auto* sprite = make<QVLanguageFitSprite>();
    sprite->initWithPrefixFrameName(prefix);
    return sprite;
}

void QVLanguageFitSprite::initWithPrefixFrameName(const std::string& prefix)
{
    prefix_ = prefix;
    setFrame(getFrameName());
    observe(kLanguageDidChangedNotification, [this] { languageDidChanged(); });
}

std::string QVLanguageFitSprite::getFrameName() const
{
    return QVLanguageFitString::create(prefix_)->getString();
}

void QVLanguageFitSprite::languageDidChanged()
{
    // If no such frame is loaded, the old picture stays.
    if (SpriteFrame* frame = frames().find(getFrameName()))
        setFrame(frame);
}
