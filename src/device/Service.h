#pragma once

namespace device {

/// The base of every service of the device. A service is handed around by reference, and never answers from inside
/// the call that asked: callbacks run later, on the game's thread, and only while their owner stands.
class Service {
public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

}  // namespace device
