#pragma once

#include <deque>

#include "device/Alerts.h"
#include "device/desktop/Sheet.h"
#include "engine/display/Group.h"

namespace device {

/// Words of the desktop's own, which are no part of the game's texts.
struct Phrase {
  const char* english;
  const char* japanese;
};

inline constexpr Phrase kOk{"OK", "OK"};
inline constexpr Phrase kCancel{"Cancel", "キャンセル"};

/// Shows sheets over the whole game, one at a time and in the order in which they were asked for. Alerts are sheets.
class Sheets : public Alerts {
public:
  /// `layer` lies in front of everything that the game draws.
  Sheets(engine::Group& layer, std::string deviceLanguage);
  ~Sheets() override;

  /// From now on, and while the owner stands, the sheets' own words follow the game's language and not the device's.
  void followLanguage(const engine::Scope& owner, std::function<std::string()> languageCode);

  std::string say(const Phrase& phrase) const;

  /// A sheet stays until it is answered, also when its owner goes.
  void present(Sheet sheet, const engine::Scope& owner, OnSheetAnswer onAnswer);

  /// For a sheet that only tells something: gives it one button to close it.
  void tell(
      Sheet sheet, const engine::Scope& owner, std::function<void()> onClosed = [] {});

  void show(Alert alert, const engine::Scope& owner, OnButton onButton) override;

  /// The sheet that waits for the player, if any.
  const Sheet* current() const { return queue_.empty() ? nullptr : &queue_.front().sheet; }

private:
  struct Request {
    Sheet sheet;
    OnSheetAnswer onAnswer;
  };

  void openFirst();
  void finishFirst(const SheetAnswer& answer);

  engine::Group& layer_;
  std::string deviceLanguage_;
  engine::Lifetime game_;
  std::function<std::string()> gameLanguage_;
  std::deque<Request> queue_;
  engine::Ref<engine::Group> view_;
};

}  // namespace device
