#pragma once

#include "common_ui/EventNotice.h"
#include "profile/features/ActivityType.h"

/// Announces a new pass season, once.
class NewActivity2Layer : public EventNotice {
public:
    /// Null for anything but the pass.
    static NewActivity2Layer* create(ActivityType type) { return make<NewActivity2Layer>(type); }
    bool init(ActivityType type);

    /// Closed by its start button.
    bool getIsYes() const { return isYes_; }
    void setIsYes(bool yes) { isYes_ = yes; }

private:
    void accept() override;

    bool isYes_ = false;
};
