#pragma once

#include "toolkit/core/QVNumber.h"
#include "toolkit/core/language/QVLanguageHelper.h"

#include <optional>

namespace quorvanti {

/// A value given per language. It keeps the current language's, and the English one to fall back on.
/// The choice is made when a value is set, and does not follow a later change of language.
template <class T>
class QVLanguageFit : public Object {
protected:
    void set(const T& value, QVLanguageType language)
    {
        if (language == QVLanguageHelper::getCurrentLanguage())
            current_ = value;
        if (language == kQVLanguageEnglish)
            fallback_ = value;
    }
    const T& get() const { return current_ ? *current_ : fallback_; }

    std::optional<T> current_;
    T fallback_{};
};

/// The name of a picture that exists per language.
class QVLanguageFitString : public QVLanguageFit<std::string> {
public:
    static QVLanguageFitString* create() { return make<QVLanguageFitString>(); }
    /// "prefix_Fr.png" when a loaded sheet has that frame, else "prefix_Zh.png" for Chinese, else "prefix_En.png".
    static QVLanguageFitString* create(const std::string& prefix);

    void setString(const std::string& name, QVLanguageType language) { set(name, language); }
    std::string getString() const { return get(); }
};

class QVLanguageFitPoint : public QVLanguageFit<Point> {
public:
    static QVLanguageFitPoint* create() { return make<QVLanguageFitPoint>(); }
    void setPoint(Point point, QVLanguageType language) { set(point, language); }
    Point getPoint() const { return get(); }
};

class QVLanguageFitSize : public QVLanguageFit<Size> {
public:
    static QVLanguageFitSize* create() { return make<QVLanguageFitSize>(); }
    void setSize(Size size, QVLanguageType language) { set(size, language); }
    Size getSize() const { return get(); }
};

class QVLanguageFitRect : public QVLanguageFit<Rect> {
public:
    static QVLanguageFitRect* create() { return make<QVLanguageFitRect>(); }
    void setRect(const Rect& rect, QVLanguageType language) { set(rect, language); }
    Rect getRect() const { return get(); }
};

class QVLanguageFitNumber : public QVLanguageFit<RefPtr<QVNumber>> {
public:
    static QVLanguageFitNumber* create() { return make<QVLanguageFitNumber>(); }
    QVLanguageFitNumber() { fallback_ = QVNumber::create(); }

    void setNumber(Number auto value, QVLanguageType language) { set(QVNumber::create(value), language); }
    int intValue() const { return get()->intValue(); }
    float floatValue() const { return get()->floatValue(); }
    double doubleValue() const { return get()->doubleValue(); }
    bool boolValue() const { return get()->boolValue(); }
};

}  // namespace quorvanti

using quorvanti::QVLanguageFitNumber;
using quorvanti::QVLanguageFitPoint;
using quorvanti::QVLanguageFitRect;
using quorvanti::QVLanguageFitSize;
using quorvanti::QVLanguageFitString;
