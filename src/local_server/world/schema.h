#pragma once

#include <filesystem>

#include "local_server/database.h"

namespace tembarol::server {

/// Opens the folder's database with every table in place; a new one gets the sample players. A damaged file is set
/// aside, not overwritten. With no folder, or one whose database cannot be opened at all, the database lives in memory.
Database openDatabase(const std::filesystem::path& folder);

}  // namespace tembarol::server
