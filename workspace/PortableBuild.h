#pragma once

// The portable edition keeps its configuration beside the program and says so in the caption;
// fixed when the program is built (CMake option PortableBuild).
inline constexpr bool PortableBuild = KRONVEL_PORTABLE_BUILD;
