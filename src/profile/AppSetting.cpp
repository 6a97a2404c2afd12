/*
 * Stores the app's switches in two forms: the keyed archive of the profile and a packed text
 * without keys. Loading the archive also hands the stored language to the language helper, while
 * unpacking the text just fills in the fields.
 */
#include "profile/AppSetting.h"

#include "profile/PackedFields.h"

void AppSetting::archive(Fields& field)
{
    // A language not yet chosen is settled when saving, so the next load has one to apply.
    if (!field.isDecoding() && curLanguageType_ == kQVLanguageUnknown)
        curLanguageType_ = QVLanguageHelper::getCurrentLanguage();

    field("isBackgroundSoundOn", isBackgroundSoundOn_, false);
    field("isEffectSoundOn", isEffectSoundOn_, true);
    field("isLocalNotificationOn", isLocalNotificationOn_, true);
    field("LeftHandEnable", leftHandEnable_, false);
    field("NoMoveTip", noMoveTip_, true);
    field("AutoHintsEnable", autoHintsEnable_, true);
    field("FirstShowNoMoreMoves", firstShowNoMoreMoves_, true);  // a profile older than the key has seen the notice
    field("CurLanguageType", curLanguageType_, kQVLanguageUnknown);
}

void AppSetting::didDecode()
{
    if (curLanguageType_ != kQVLanguageUnknown)
        QVLanguageHelper::setCurrentLanguage(curLanguageType_);
}

// Position alone tells the values apart, so packing and unpacking share this one list. Reordering
// it would misread texts packed earlier.
void AppSetting::packedFields(auto& self, auto& field)
{
    field(self.isBackgroundSoundOn_);
    field(self.isEffectSoundOn_);
    field(self.isLocalNotificationOn_);
    field(self.leftHandEnable_);
    field(self.noMoveTip_);
    field(self.autoHintsEnable_);
    field(self.firstShowNoMoreMoves_);
    field(self.curLanguageType_);
}

std::string AppSetting::getThemeSetData() const
{
    Packer packer(kWithinShare);
    packedFields(*this, packer);
    return packer.text() + kBetweenFields;
}

void AppSetting::setThemeSetData(const std::string& packed)
{
    Unpacker unpacker(packed, kWithinShare);
    packedFields(*this, unpacker);
}
