#pragma once

#include <string>
#include <vector>

class CardLayer;

/// What a player would find wrong with the cards on the table: a deck that is not whole, faces that no play leaves (a
/// column's top face down, say), a column that play cannot leave, a card off the screen or hidden, one face down
/// without its back, or one face up without its blank and its rank inside it. Empty when all 52 show as they should.
std::vector<std::string> faultsOfTheTable(const CardLayer& table);
