#pragma once

#include "engine/Engine.h"

/// The price tag on a locked theme.
class GoldItem : public Sprite {
public:
    static GoldItem* create(int price) { return make<GoldItem>(price); }
    bool init(int price);
};
