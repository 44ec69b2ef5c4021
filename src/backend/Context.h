#pragma once

#include "backend/Catalog.h"
#include "backend/Server.h"
#include "backend/Store.h"
#include "backend/base/Chance.h"

namespace backend {

/// What every service of the server works with.
struct Context {
  const ServerOptions& options;
  const Catalog& catalog;
  Store& store;
  Chance& chance;
};

}  // namespace backend
