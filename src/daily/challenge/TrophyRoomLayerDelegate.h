#pragma once

/// Whoever opened the trophy room.
class TrophyRoomLayerDelegate {
public:
    /// A month was picked; or, with (0, 0), the room is closing.
    virtual void TrophyRoomLayerDelegate_updateView(int year, int month) = 0;

protected:
    ~TrophyRoomLayerDelegate() = default;
};
