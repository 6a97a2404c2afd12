#pragma once

#include "engine/Engine.h"

class VideoButton;

/// One reward of a pass level, on its card: locked, with a button to claim it, or ticked off.
class PassRewardCell : public Node {
public:
    enum class Kind { free, video, grandPrize };
    enum class State { locked, open, claimed };

    struct Reward {
        int gold = 0;
        int wands = 0;
    };

    /// `onTap` hears taps on the button, and on the whole card while that is locked.
    static PassRewardCell* create(Kind kind, Reward reward, State state, std::function<void()> onTap)
    {
        return make<PassRewardCell>(kind, reward, state, onTap);
    }
    bool init(Kind kind, Reward reward, State state, std::function<void()> onTap);

    State getState() const { return state_; }
    Reward getReward() const { return reward_; }
    void setTouchEnable(bool enable) { menu_->setEnabled(enable); }
    /// Swaps the video button for the loading sign, or back.
    void setLoading(bool loading);
    bool isLoading() const;

    /// Breaks the lock and pops the button up.
    void unlock();
    /// Takes the button away and draws the tick.
    void showClaimed();
    /// Lets a copy of the reward rise from the card and fade, in another node.
    void raiseReward(Node* stage) const;

private:
    bool isBig() const { return kind_ == Kind::grandPrize; }
    void addCard();
    void addLock();
    void addButton();
    Node* getBtnNode() const;
    ProgressBar* addTick();
    Node* getRawardNode() const;
    Point rewardPlace() const;

    Kind kind_ = Kind::free;
    Reward reward_;
    State state_ = State::locked;
    std::function<void()> onTap_;
    Skeleton* card_ = nullptr;
    Skeleton* lock_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItem* lockedArea_ = nullptr;
    VideoButton* button_ = nullptr;
};
