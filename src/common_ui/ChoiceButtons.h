#pragma once

#include "engine/Engine.h"

struct ChoiceButton {
    std::string key;
    MenuCallback action;
};

/// The two answers to a grave question, either side of `middle`. The inviting green one is the way out.
void addChoice(Menu& menu, Point middle, ChoiceButton confirm, ChoiceButton cancel);
