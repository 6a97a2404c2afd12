#pragma once

#include "engine/Engine.h"
#include "toolkit/core/language/QVLanguageHelper.h"

class QVLabel;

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
    void setLanguageType(QVLanguageType language);
    bool getIsSelected() const { return highlight_->isVisible(); }
    void setIsSelected(bool chosen);

    void showSelectedSprite() { setIsSelected(true); }
    void hiddenSelectedSprite() { setIsSelected(false); }
    /// Marks the row and stores the current language in the profile.
    void selectedLanguage();
    void unselectedLanguage() { hiddenSelectedSprite(); }

    void selected() override;
    void unselected() override;

private:
    void scaleParts(float scale);

    QVLanguageType languageType_ = kQVLanguageEnglish;
    Sprite* highlight_ = nullptr;
    QVLabel* name_ = nullptr;
    Sprite* circle_ = nullptr;
};
