#pragma once

namespace lumeno {

/// The picture that the viewer saves into its current directory, and that an export waits for.
inline constexpr char snapshotName[] = "mview3d.png";

} // namespace lumeno
