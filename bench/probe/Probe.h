#pragma once

namespace bench {

/// Where the probe writes a `Moment` for every frame that its program has finished and shown.
inline constexpr int kProbeDescriptor = 99;

}  // namespace bench
