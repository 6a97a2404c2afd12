#pragma once

#include "toolkit/core/QVCoding.h"

/// Only the wand is ever counted.
enum PropID : int { kPropUndo = 1, kPropHint, kPropSlot3, kPropMagicStick };

/// How many of one prop the player holds.
class PropData : public QVCoding {
public:
    static PropData* create(PropID id = {}) { return make<PropData>(id); }
    bool init(PropID id = {});

    PropID getPropID() const { return propID_; }
    void setPropID(PropID value) { propID_ = value; }
    int getPropNumber() const { return propNumber_; }
    /// Never goes below 0.
    void addPropNumber(int count);
    /// Takes any number as it is.
    void setPopNumber(int count) { propNumber_ = count; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    PropID propID_{};
    EncryptValue<int> propNumber_;
};
