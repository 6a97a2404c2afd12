#pragma once

#include "engine/Engine.h"

/// A picture that exists per language, and follows a change of language.
class QVLanguageFitSprite : public Sprite {
public:
    static QVLanguageFitSprite* createWithPrefixFrameName(const std::string& prefix);

    void initWithPrefixFrameName(const std::string& prefix);

private:
    std::string getFrameName() const;
    void languageDidChanged();

    std::string prefix_;
};
