#pragma once

class RankedMatchOverLayerDelegate {
public:
    /// The result is closing: show the home screen.
    virtual void rankedMatchOverLayerDelegate_Dismiss() = 0;

protected:
    ~RankedMatchOverLayerDelegate() = default;
};
