#pragma once

#include "toolkit/widgets/scroll/QVDrag.h"
#include "toolkit/widgets/scroll/QVViewport.h"

namespace quorvanti {

class QVScrollPageLayer;

enum QVScrollPageLayerStyle : int {
    kQVScrollPageLayerStyleHorizontal = 1,
    kQVScrollPageLayerStyleVertical = 2,
};

class QVScrollPageLayerDelegate {
public:
    virtual ~QVScrollPageLayerDelegate() = default;

    virtual void scrollPageLayerWillBeginDragging(QVScrollPageLayer*) {}
    virtual void scrollPageLayerDidEndDragging(QVScrollPageLayer*) {}
    virtual void scrollPageLayerWillScrollToPage(QVScrollPageLayer*, int page) = 0;
    virtual void scrollPageLayerDidScrollToPage(QVScrollPageLayer*, int /*page*/) {}
    virtual void scrollPageLayerDidScroll(QVScrollPageLayer*) {}
};

/// Equal pages side by side, of which one rests in the middle of the view. Page p lies p page sizes from the
/// container's left or bottom. As with any layer, the position is that of the bottom left corner.
/// Clipping only limits where a drag may start: to hide the neighbouring pages, put the view in a clipping node.
class QVScrollPageLayer : public QVViewport {
public:
    static QVScrollPageLayer* create() { return create(windowSize()); }
    static QVScrollPageLayer* create(Size viewSize) { return create(viewSize, viewSize); }
    static QVScrollPageLayer* create(Size viewSize, Size pageSize, int numberOfPages = 1)
    {
        return make<QVScrollPageLayer>(viewSize, pageSize, numberOfPages);
    }
    bool init(Size viewSize, Size pageSize, int numberOfPages);

    // Layout. Each change puts the current page back in the middle.

    QVScrollPageLayerStyle getStyle() const { return style_; }
    void setStyle(QVScrollPageLayerStyle style);
    Size getPageSize() const { return pageSize_; }
    void setPageSize(Size size);
    int getNumberOfPage() const { return numberOfPages_; }
    void setNumberOfPage(int count);
    void setBoundSize(Size size);
    void setContentSize(Size size) override { setBoundSize(size); }

    // Behaviour.

    QVScrollPageLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(QVScrollPageLayerDelegate* delegate) { delegate_ = delegate; }
    bool getScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    /// How much of a page the first and the last can be pulled out of place, 0 to 1.
    float getBouncesRate() const { return bouncesRate_; }
    void setBouncesRate(float rate) { bouncesRate_ = std::clamp(rate, 0.0f, 1.0f); }

    // Turning. A page that does not exist means the nearest one that does.

    /// The page at rest, or the one being moved to.
    int getPage() const { return page_; }
    /// At once.
    void setPage(int page);
    /// In 0.7 s, telling the delegate before and after.
    void moveToPage(int page);
    void scrollToPage(int page, bool animated) { animated ? moveToPage(page) : setPage(page); }

    /// The offset at which a page rests, and the page nearest to an offset.
    Point positionForPage(int page) const;
    int pageForPosition(Point offset) const;

    std::optional<Rect> getClipBox() const override { return {}; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    /// None for a style that is neither of the two.
    std::optional<QVAxis> pagingAxis() const;
    int clampedPage(int page) const { return std::max(0, std::min(page, numberOfPages_ - 1)); }
    float restingOffset(QVAxis axis, int page) const;
    float resisted(QVAxis axis, float delta) const;
    int pageAfterRelease() const;

    void layOut();
    void stopMoving();
    void checkingScroll();
    void didMoveToPage(int page);
    void reportScroll();

    QVScrollPageLayerDelegate* delegate_ = nullptr;
    QVScrollPageLayerStyle style_ = kQVScrollPageLayerStyleHorizontal;
    Size pageSize_;
    int numberOfPages_ = 0;
    int page_ = 0;
    float bouncesRate_ = 0.5f;
    bool scrollEnabled_ = true;
    QVDrag drag_;
};

}  // namespace quorvanti

using quorvanti::QVScrollPageLayer;
using quorvanti::QVScrollPageLayerDelegate;
using quorvanti::QVScrollPageLayerStyle;
using enum QVScrollPageLayerStyle;
