#pragma once

#include "engine/Engine.h"
#include "toolkit/core/language/QVLanguageHelper.h"

/// A row of the language list: the language's own name, and a circle that is filled while it is chosen.
class LanguageNodeItem : public MenuItemSprite {
public:
    static constexpr Size kSize{740, 114};  // art pixels

    static LanguageNodeItem* create(QVLanguageType language, MenuCallback callback)
    {
        return make<LanguageNodeItem>(language, std::move(callback));
    }
    bool init(QVLanguageType language, MenuCallback callback);

    QVLanguageType getLanguageType() const { return languageType_; }
    bool getIsSelected() const { return highlight_->isVisible(); }

    void showSelectedSprite() { showChosen(true); }
    void hiddenSelectedSprite() { showChosen(false); }
    /// Marks the row and stores the current language in the profile.
    void selectedLanguage();

    void selected() override;
    void unselected() override;

private:
    void showChosen(bool chosen);
    void scaleParts(float scale);

    QVLanguageType languageType_ = kQVLanguageEnglish;
    Sprite* highlight_ = nullptr;
    Node* name_ = nullptr;
    Sprite* circle_ = nullptr;
};
