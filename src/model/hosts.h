#pragma once
// The maker's own servers and addresses, in one place. They are placeholders under
// the reserved ".invalid" domain until real hosts are chosen, so that nothing the
// program writes or opens points at a server someone else runs.

#include <string_view>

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

// A host that stands for "none chosen yet": empty, or under the reserved top-level
// domain ".invalid", which never resolves (letter case ignored, a final dot allowed).
// Nothing is asked of such a host: a request could only fail. While the update host
// is one, no update check starts by itself, and a check asked for says so.
constexpr bool isPlaceholderHost(std::string_view host)
{
    if (!host.empty() && host.back() == '.')
        host.remove_suffix(1);
    if (host.empty())
        return true;
    constexpr std::string_view reserved = "invalid";
    if (host.size() < reserved.size())
        return false;
    const std::string_view tail = host.substr(host.size() - reserved.size());
    for (std::size_t i = 0; i < reserved.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? char(tail[i] - 'A' + 'a') : tail[i];
        if (c != reserved[i])
            return false;
    }
    return host.size() == reserved.size() || host[host.size() - reserved.size() - 1] == '.';
}

// Outside image services that the page refers to (no request goes out from the
// program; the reader's browser fetches the images).
// The visited-regions map service: world, Europe, US and Canadian maps.
inline constexpr char VisitedRegionsService[] = "https://www.world66.com";
// The static-map service behind the user maps.
inline constexpr char StaticMapService[] = "https://maps.googleapis.com";

} // namespace Hosts
