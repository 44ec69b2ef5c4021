#pragma once

#include <memory>
#include <vector>

#include "device/Http.h"

namespace device {

/// HTTP through libcurl. Nothing blocks: the transfers move on, and their answers arrive, in `update`.
class CurlHttp : public Http {
public:
  CurlHttp();
  ~CurlHttp() override;

  void request(HttpRequest request, const engine::Scope& owner, OnResponse onResponse) override;
  void testConnection(const std::string& url, const engine::Scope& owner, OnOutcome onOutcome) override;

  void update();

  /// Blocks until every request has been answered, those made by the answers included.
  void finishAll();

private:
  class Transfer;
  struct MultiCloser {
    void operator()(void* multi) const;
  };

  Transfer& start(HttpRequest request, OnResponse onResponse);

  std::unique_ptr<void, MultiCloser> multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace device
