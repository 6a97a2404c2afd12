#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

/// A notice about an event: a title, a wide picture, a few lines, a green button and a cross. Both buttons close it.
class EventNotice : public QVAlertLayer {
public:
    /// Closed by its cross, and not by its green button or the back key.
    bool getDidColse() const { return didColse_; }
    void setDidColse(bool byCross) { didColse_ = byCross; }

protected:
    struct Texts {
        std::string title;
        std::string description;
        std::string button;
    };

    bool init(const Texts& texts, Sprite* picture);
    /// Hangs a plate with the time left over the picture's lower edge.
    void addTimePlate(Node* plate);
    /// What the green button does.
    virtual void accept() { dismiss(); }
    /// The cross.
    void closeItemAction1();

private:
    Sprite* getBgSprite() override;

    bool didColse_ = false;
};
