/*
 * Builds one language row as a face node with a highlight, a name and a circle, and hands that
 * face to the menu item. The setters that change a row later also give it its first language and
 * look. No flag records the choice: the highlight's visibility is the state, so the highlight and
 * circle must change together in setIsSelected.
 */
#include "settings/options/LanguageNodeItem.h"

#include "profile/DataSource.h"
#include "settings/options/SettingRowLook.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

/// By language, from 1.
constexpr const char* kOwnNames[] = {"English",    "简体中文", "繁體中文", "Русский", "Português",
                                     "Deutsch",    "Français", "Español",  "Polski",  "Italiano",
                                     "Nederlands", "日本語",   "한국어"};

// Value 1 gives index 0, English, and 13 gives index 12, the last name. Anything outside the
// table, such as 0 or 14, also reads English. The order of the table must therefore follow the
// enum's values.
const char* ownName(QVLanguageType language)
{
    return kOwnNames[language >= 1 && language <= std::ssize(kOwnNames) ? language - 1 : 0];
}

}  // namespace

bool LanguageNodeItem::init(QVLanguageType language, MenuCallback callback)
{
    const float middle = kSize.height / 2;
    Node* face = Node::create(resSize(kSize));
    face->addChildAt(Sprite::createWithFrame("SettingLayer/line.png"), face->getContentSize().at(kAnchorBottom));
    highlight_ = face->addChildAt(Sprite::createWithFrame("LanguageLayer/selected.png"), face->getContentCenter());
    circle_ = face->addChildAt(Sprite::create(), resPoint({kSize.width - 65, middle}));

    name_ = face->addChildAt(rowLabel({}, 44, 0), resPoint({36, middle}));
    name_->setAnchorPoint(kAnchorLeft);

    // Both calls use the parts made above, so they cannot move up. The circle has no picture until
    // the second one.
    setLanguageType(language);
    hiddenSelectedSprite();
    return MenuItemSprite::init(face, nullptr, nullptr, std::move(callback));
}

void LanguageNodeItem::setLanguageType(QVLanguageType language)
{
    languageType_ = language;
    name_->setPlainText(ownName(language));
}

void LanguageNodeItem::setIsSelected(bool chosen)
{
    highlight_->setVisible(chosen);
    circle_->setFrame(chosen ? "LanguageLayer/selectedCircle.png" : "LanguageLayer/circle.png");
}

// What is stored comes from the language helper, not from this row's languageType_, so the switch
// of language has to come before this call.
void LanguageNodeItem::selectedLanguage()
{
    showSelectedSprite();
    appSetting()->setCurLanguageType(QVLanguageHelper::getCurrentLanguage());
}

void LanguageNodeItem::selected()
{
    MenuItemSprite::selected();
    scaleParts(QVMenuItemNormalSprite::kPressedScale);
}

void LanguageNodeItem::unselected()
{
    MenuItemSprite::unselected();
    scaleParts(1);
}

// Scales the parts and not the face, so the dividing line keeps its full width under the finger.
void LanguageNodeItem::scaleParts(float scale)
{
    for (Node* part : std::initializer_list<Node*>{highlight_, name_, circle_})
        part->setScale(scale);
}
