#pragma once
// The program's version data.

namespace AppVersion {

inline constexpr int Major = 2;
inline constexpr int Minor = 1;
inline constexpr int BugFix = 0;
inline constexpr char Stage[] = "final";
// The stage as a number: 3 is the final release.
inline constexpr int StageCode = 3;
inline constexpr char LongVersion[] = "2.1 Final";
inline constexpr char ShortVersion[] = "2.1";

} // namespace AppVersion
