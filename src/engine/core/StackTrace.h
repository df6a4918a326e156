#pragma once

#include <string>

namespace engine {

// The calling thread's stack as text, one frame a line, innermost first.
std::string CaptureStackTrace(int skipFrames = 1);

}  // namespace engine
