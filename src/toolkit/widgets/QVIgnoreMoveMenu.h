#pragma once

#include "toolkit/widgets/QVMenu.h"

namespace quorvanti {

class QVScrollLayer;

/// The menu for buttons inside a scroll view. It shares its touches with the view, and gives a press up once the
/// finger has travelled.
class QVIgnoreMoveMenu : public QVMenu {
public:
    /// What a list needs: an empty menu at (0, 0) that is clipped to its scroll view.
    static QVIgnoreMoveMenu* createClipped();

    /// These start at the window's centre, unclipped.
    static QVIgnoreMoveMenu* create() { return createWithArray({}); }
    template <class... More>
    static QVIgnoreMoveMenu* create(MenuItem* first, More*... more)
    {
        return createWithArray({first, more...});
    }
    static QVIgnoreMoveMenu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    static QVIgnoreMoveMenu* createWithArray(const RefVector<MenuItem>& items) { return make<QVIgnoreMoveMenu>(items); }
    bool init(const RefVector<MenuItem>& items = {});

    /// While on, a button scrolled out of sight cannot be pressed.
    bool getClipToBounds() const { return clipToBounds_; }
    void setClipToBounds(bool clip) { clipToBounds_ = clip; }
    /// A view to clip by besides the nearest one around the menu. Not owned.
    void setClipScrollLayer(QVScrollLayer* view) { clipScrollLayer_ = view; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    bool isInSight(Point world) const;

    bool clipToBounds_ = false;
    QVScrollLayer* clipScrollLayer_ = nullptr;
};

}  // namespace quorvanti

using quorvanti::QVIgnoreMoveMenu;
