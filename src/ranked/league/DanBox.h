#pragma once

#include "engine/Engine.h"

/// A plate with a caption, and a dan's emblem and name.
class DanBox : public Node {
public:
    /// A record wears a crown.
    static DanBox* create(const std::string& captionKey, bool isRecord) { return make<DanBox>(captionKey, isRecord); }
    bool init(const std::string& captionKey, bool isRecord);

    void showDan(int dan);

private:
    Node* icon_ = nullptr;
    Node* name_ = nullptr;
};
