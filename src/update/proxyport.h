#pragma once
// The proxy port as the update connections use it. The preferences store the port
// field's text as typed (up to five digits), so a stored value may lie outside the
// ports a connection can use; it is refused where it is used instead of wrapping.

#include <QtGlobal>

namespace clUpdate {

// True for the ports 1 to 65535.
bool ProxyPortUsable(qint64 port);

} // namespace clUpdate
