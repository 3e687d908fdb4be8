#pragma once

#include <string>

namespace tembarol {

class Harness;

/// Carries out one line of the driver's language (see docs/architecture.md) and gives the line that answers it.
std::string runCommand(Harness& harness, const std::string& line);

}  // namespace tembarol
