#pragma once

#include <string_view>

namespace engine {

// HTTPS, or plain HTTP to a loopback host (localhost, 127.x.x.x, [::1]): what may leave the
// machine without being read on the way.
bool IsHttpsOrLoopbackUrl(std::string_view url);
bool IsLoopbackHost(std::string_view host);

}  // namespace engine
