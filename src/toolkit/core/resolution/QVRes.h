#pragma once

#include "toolkit/core/QVNumber.h"
#include "toolkit/core/resolution/QVResolutionHelper.h"

// Layout figures: art pixels in, design points out. The first is for the standard layout (768x1280), the second for
// the tall one (768x1536); a single figure serves both.

Point resPoint(Point standard, Point tall);
Point resPoint(Point both);
Size resSize(Size standard, Size tall);
Size resSize(Size both);
Rect resRect(const Rect& standard, const Rect& tall);
Rect resRect(const Rect& both);
float resNumber(float standard, float tall);
float resNumber(float both);

bool isTallLayout();

namespace quorvanti {

/// A value given once per resolution. It keeps the one for the chosen family, and is zero when none is given.
/// With a resolution the value is in that resolution's pixels; with a family it is in design points.
class QVResValue : public Object {
protected:
    /// Calls `store` with the pixels to a point, if the value is for the chosen family.
    static void ifChosen(QVResolutionType type, auto store)
    {
        if (isChosen(QVResolutionHelper::getFitResolutionType(type)))
            store(QVResolutionHelper::getFitContentScale(type));
    }
    static void ifChosen(QVFitResolutionType family, auto store)
    {
        if (isChosen(family))
            store(1);
    }

private:
    static bool isChosen(QVFitResolutionType family)
    {
        return family == QVResolutionHelper::sharedResolutionHelper()->getFitResolutionType();
    }
};

class QVResPoint : public QVResValue {
public:
    static QVResPoint* create() { return make<QVResPoint>(); }
    void setPoint(Point point, auto resolution)
    {
        ifChosen(resolution, [&](float scale) { point_ = point / scale; });
    }
    Point getPoint() const { return point_; }

private:
    Point point_;
};

class QVResSize : public QVResValue {
public:
    static QVResSize* create() { return make<QVResSize>(); }
    void setSize(Size size, auto resolution)
    {
        ifChosen(resolution, [&](float scale) { size_ = size / scale; });
    }
    Size getSize() const { return size_; }

private:
    Size size_;
};

class QVResRect : public QVResValue {
public:
    static QVResRect* create() { return make<QVResRect>(); }
    void setRect(const Rect& rect, auto resolution)
    {
        ifChosen(resolution, [&](float scale) { rect_ = {rect.origin / scale, rect.size / scale}; });
    }
    Rect getRect() const { return rect_; }

private:
    Rect rect_;
};

class QVResNumber : public QVResValue {
public:
    static QVResNumber* create() { return make<QVResNumber>(); }
    void setNumber(Number auto value, auto resolution)
    {
        ifChosen(resolution, [&](auto scale) { number_->setValue(value / scale); });
    }
    void setNumber(bool value, auto resolution)
    {
        ifChosen(resolution, [&](float) { number_->setValue(value); });
    }

    int intValue() const { return number_->intValue(); }
    float floatValue() const { return number_->floatValue(); }
    double doubleValue() const { return number_->doubleValue(); }
    bool boolValue() const { return number_->boolValue(); }

private:
    RefPtr<QVNumber> number_ = QVNumber::create();
};

class QVResString : public QVResValue {
public:
    static QVResString* create() { return make<QVResString>(); }
    void setString(const std::string& text, auto resolution)
    {
        ifChosen(resolution, [&](float) { text_ = text; });
    }
    const std::string& getString() const { return text_; }

private:
    std::string text_;
};

}  // namespace quorvanti

using quorvanti::QVResNumber;
using quorvanti::QVResPoint;
using quorvanti::QVResRect;
using quorvanti::QVResSize;
using quorvanti::QVResString;
