#pragma once
// The maker's own servers and addresses, in one place. They are placeholders under
// the reserved ".invalid" domain until real hosts are chosen, so that nothing the
// program writes or opens points at a server someone else runs.

namespace Hosts {

// Host name of the maker's web page, as the about window shows it.
inline constexpr char MakerWebHost[] = "cacheledger.invalid";
// The maker's web page.
inline constexpr char MakerWebPage[] = "https://cacheledger.invalid/";
// Support mail address (without the "mailto:" scheme).
inline constexpr char MakerSupportMail[] = "support@cacheledger.invalid";
// Default image server: flags, icons, bar images, region maps and badges.
inline constexpr char MakerImageHost[] = "images.cacheledger.invalid";
// Update server: update description, release notes and downloads.
inline constexpr char MakerUpdateHost[] = "update.cacheledger.invalid";

// Outside image services that the page refers to (no request goes out from the
// program; the reader's browser fetches the images).
// The visited-regions map service: world, Europe, US and Canadian maps.
inline constexpr char VisitedRegionsService[] = "https://www.world66.com";
// The static-map service behind the user maps.
inline constexpr char StaticMapService[] = "https://maps.googleapis.com";

} // namespace Hosts
