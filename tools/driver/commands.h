#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace tembarol {

class Harness;

/// Carries out one line of the driver's language (see docs/architecture.md) and gives the line that answers it.
std::string runCommand(Harness& harness, const std::string& line);

/// The longest command line taken, in bytes, newline aside; a longer one is refused and skipped to its end.
constexpr std::size_t maxCommandBytes = 1 << 20;

/// Answers each line of `input` that is not blank on a line of `output`, until the input ends. A line longer than
/// `maxCommandBytes` is answered once, as it passes the limit, and the rest of it is read and dropped, so that a line
/// that never ends holds no more than the limit in memory.
void serveCommands(Harness& harness, std::istream& input, std::ostream& output);

}  // namespace tembarol
