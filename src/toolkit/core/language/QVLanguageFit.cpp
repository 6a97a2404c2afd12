/*
 * Chooses a picture's name for the current language when it is created.
 */
#include "toolkit/core/language/QVLanguageFit.h"

#include "engine/render/SpriteFrame.h"

namespace quorvanti {

QVLanguageFitString* QVLanguageFitString::create(const std::string& prefix)
{
    QVLanguageFitString* fit = create();
    const char* code = QVLanguageHelper::getPictureCode(QVLanguageHelper::getCurrentLanguage());
    // Without such a frame `current_` stays empty, and `getString()` gives the fallback, which is
    // not looked up here.
    if (const std::string name = format("%s_%s.png", prefix.c_str(), code); frames().find(name))
        fit->current_ = name;
    else
        fit->fallback_ = format(QVLanguageHelper::isChinese() ? "%s_Zh.png" : "%s_En.png", prefix.c_str());
    return fit;
}

}  // namespace quorvanti
