#pragma once

#include <string>

#include "game/ui/Display.h"

namespace game {

class AudioHelper;
class I18n;

/// The result board, which spins in empty and is filled piece by piece, and beside it the special boss with a tip.
class EndOfDayView : public engine::Fluent<EndOfDayView, Group> {
public:
  EndOfDayView(engine::Stage& stage, const I18n& i18n, AudioHelper& audio, bool isBossSuccess, std::string tip);

  void animateGameState(std::string_view key);
  void animateScore(double score, double previousBest);
  void animateCoin(double coins);
  void animateStars(int count);
  void animateStamp();
  void animateDiamondReward();

  Button& renderNextBtn();
  Button& renderHomeBtn();
  Button& renderTryAgainBtn();

private:
  void spinInTheBoard();
  void senseiComeInLecture(bool isBossSuccess, std::string tip);
  void dropOnBoard(Image& piece, engine::TweenParams from, const char* sound);
  Button& addBoardButton(std::string_view frame, std::string_view pressedFrame, std::string_view key, double x);

  const I18n& i18n_;
  AudioHelper& audio_;
  ImageSheet sheet_;
  Ref<Group> boardGroup_;
};

}  // namespace game
