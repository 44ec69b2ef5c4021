#pragma once

#include <functional>
#include <string>
#include <vector>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

struct Alert {
  /// May be empty.
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

/// Messages that lie over the whole game until the player answers them, one at a time.
class Alerts : public Service {
public:
  /// The button's place in `Alert::buttons`, from 0. The back key presses a lone button and none of several.
  using OnButton = std::function<void(int index)>;

  virtual void show(Alert alert, const engine::Scope& owner, OnButton onButton) = 0;
};

}  // namespace device
