#pragma once

// What the viewer and an export agree on.

namespace lumeno {

/// The picture that the viewer saves into its current directory, and that an export waits for.
inline constexpr char snapshotName[] = "mview3d.png";

/// The line that the viewer prints after each snapshot. Any number of viewers may be saving under
/// the one name, so the file itself does not tell whose it is.
inline constexpr char snapshotReport[] = "saved";

} // namespace lumeno
