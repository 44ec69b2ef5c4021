#include "bench/Measure.h"

#include <SDL.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <numeric>

#include "engine/base/Clock.h"
#include "engine/window/Window.h"

namespace bench {

double timeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return engine::Millis(std::chrono::steady_clock::now() - start).count();
}

double Samples::mean() const {
  return std::reduce(values_.begin(), values_.end()) / static_cast<double>(values_.size());
}

double Samples::percentile(double share) const {
  auto sorted = values_;
  std::ranges::sort(sorted);
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

void report(std::string_view name, double value) {
  std::cout << name << ' ' << std::fixed << std::setprecision(2) << value << std::endl;
}

void finishFrame(engine::Window& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(&window.sdlRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  window.present();
}

}  // namespace bench
