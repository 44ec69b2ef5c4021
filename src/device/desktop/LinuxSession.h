#pragma once

#include <memory>

#include "device/desktop/Session.h"

namespace device {

/// The real session: xdg-open, the window system, the notification service and the Secret Service.
std::unique_ptr<Session> joinLinuxSession();

}  // namespace device
