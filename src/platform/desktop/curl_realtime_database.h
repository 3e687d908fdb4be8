#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/realtime_database.h"

namespace tembarol {

/// The realtime database client, on libcurl, for a server at `address` (plain http on loopback, else https). Writes,
/// reads and listener changes go out in batches, one batch at a time, so they are applied in the order made; changes
/// come back over one event stream. With no address every request fails and no listener hears anything.
/// A connection is lost as `limits` say; the event stream, which is quiet between changes, only when it is silent.
std::unique_ptr<RealtimeDatabase> makeCurlRealtimeDatabase(std::string address, NetworkLimits limits = {});

}  // namespace tembarol
