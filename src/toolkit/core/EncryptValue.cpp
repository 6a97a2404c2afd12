#include "toolkit/core/EncryptValue.h"

#include <random>

std::uint64_t nextEncryptionMask()
{
    // No mask ever shows in a result, so this state may outlive a shutdown. Tools play deals on many threads.
    thread_local std::mt19937_64 masks{std::random_device{}()};
    return masks();
}
