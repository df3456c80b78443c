// Which hosts stand for "no server chosen yet": the maker's own hosts of this build and
// anything else under the reserved ".invalid" domain, never a real name or address.

#include "model/hosts.h"

#include <gtest/gtest.h>

TEST(Hosts, PlaceholdersAreTheHostsUnderTheReservedInvalidDomain)
{
    const struct {
        const char* host;
        bool placeholder;
    } cases[] = {
        // The maker's hosts of this build: none is chosen yet.
        {Hosts::MakerUpdateHost, true},
        {Hosts::MakerWebHost, true},
        {Hosts::MakerImageHost, true},
        {"UPDATE.CacheLedger.INVALID", true},  // letter case ignored
        {"update.cacheledger.invalid.", true}, // written with the root's dot
        {"invalid", true},
        {"", true},
        {".", true},
        // Real names and addresses.
        {"update.cacheledger.org", false},
        {"invalid.cacheledger.org", false},
        {"update.notinvalid", false}, // the name only ends in the letters
        {"update.invalid.org", false},
        {"127.0.0.1", false},
        {"localhost", false},
        {"[::1]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hosts::isPlaceholderHost(c.host), c.placeholder) << '"' << c.host << '"';
}
