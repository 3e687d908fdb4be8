#pragma once

#include <filesystem>

#include "local_server/database.h"

namespace tembarol::server {

/// Opens the folder's database with every table in place; a new one gets the sample players. A damaged file is set
/// aside, not overwritten. The folder is made private to its user, and the file too. With no folder the database lives
/// in memory, and also with one that cannot hold it at all if `orInMemory`; otherwise that throws
/// `std::runtime_error` with one line for the user.
Database openDatabase(const std::filesystem::path& folder, bool orInMemory);

}  // namespace tembarol::server
