#pragma once

namespace shell {

/// Hands the address to the desktop's browser. It neither waits nor tells how that went.
void openWebAddress(const char* address);

} // namespace shell
