#include "update/proxyport.h"

namespace clUpdate {

bool ProxyPortUsable(qint64 port)
{
    return port >= 1 && port <= 65535;
}

} // namespace clUpdate
