#pragma once

#include "toolkit/core/QVCoding.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <string>

/// The switches that belong to the app and not to a deal. Loading them applies the stored language.
class AppSetting : public QVCoding {
public:
    static AppSetting* create() { return make<AppSetting>(); }

    /// The settings packed for the cloud.
    std::string getThemeSetData() const;
    /// Restores as many as the text holds. Its language applies from the next launch.
    void setThemeSetData(const std::string& packed);

    /// Only stores it: the language helper knows the current one.
    void setCurLanguageType(QVLanguageType language) { curLanguageType_ = language; }
    bool getIsBackgroundSoundOn() const { return isBackgroundSoundOn_; }
    void setIsBackgroundSoundOn(bool on) { isBackgroundSoundOn_ = on; }
    bool getIsEffectSoundOn() const { return isEffectSoundOn_; }
    void setIsEffectSoundOn(bool on) { isEffectSoundOn_ = on; }
    bool getIsLocalNotificationOn() const { return isLocalNotificationOn_; }
    void setIsLocalNotificationOn(bool on) { isLocalNotificationOn_ = on; }
    bool getLeftHandEnable() const { return leftHandEnable_; }
    void setLeftHandEnable(bool on) { leftHandEnable_ = on; }
    /// The table offers help when the deal is stuck.
    bool getNoMoveTip() const { return noMoveTip_; }
    void setNoMoveTip(bool on) { noMoveTip_ = on; }
    bool getAutoHintsEnable() const { return autoHintsEnable_; }
    void setAutoHintsEnable(bool on) { autoHintsEnable_ = on; }
    bool getFirstShowNoMoreMoves() const { return firstShowNoMoreMoves_; }
    void setFirstShowNoMoreMoves(bool on) { firstShowNoMoreMoves_ = on; }

    /// These two are not saved.
    bool getIsAutoShowLuckyBonus() const { return isAutoShowLuckyBonus_; }
    void setIsAutoShowLuckyBonus(bool on) { isAutoShowLuckyBonus_ = on; }
    int getChallengesSelectedIndex() const { return challengesSelectedIndex_; }
    void setChallengesSelectedIndex(int value) { challengesSelectedIndex_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    static void packedFields(auto& self, auto& field);

    QVLanguageType curLanguageType_{};
    bool isBackgroundSoundOn_ = false;
    bool isEffectSoundOn_ = true;
    bool isLocalNotificationOn_ = true;
    bool leftHandEnable_ = false;
    bool noMoveTip_ = true;
    bool autoHintsEnable_ = true;
    bool firstShowNoMoreMoves_ = false;
    bool isAutoShowLuckyBonus_ = true;
    int challengesSelectedIndex_ = 0;
};
