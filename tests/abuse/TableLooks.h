#pragma once

#include <string>
#include <vector>

class CardLayer;

/// What a player would find wrong with the cards on the table: a deck that is not whole, a card off the screen or
/// hidden, one face down without its back, one face up without its blank and its rank inside it, or a column that
/// play cannot leave, such as one whose top lies face down for good. Empty when all 52 show as they should.
std::vector<std::string> faultsOfTheTable(const CardLayer& table);
