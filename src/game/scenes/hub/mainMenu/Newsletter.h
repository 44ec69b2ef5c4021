#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Scope.h"
#include "engine/display/Ref.h"
#include "game/scenes/Services.h"
#include "game/scenes/hub/mainMenu/MainMenuModel.h"

namespace game {

class MainMenuView;
class NewsletterScroll;

/// The player's mail: the friends' requests, gifts and country tickets, and the backend's announcements.
class Newsletter {
public:
  /// Starts to fetch the requests.
  Newsletter(Services& game, MainMenuView& view);

  /// Collects the tickets that friends have sent, which may open a country, and lists the stored announcements.
  void processInviteTickets();
  void onNewsletterTap();
  void showNewsletterIfAny();
  void destroyNewsletter();

private:
  /// Goes on at once when the list has been fetched.
  void whenFetched(std::function<void()> then);
  void setList(const std::vector<AppRequestRecord>& requests);
  /// The requests still to be answered.
  std::vector<AppRequestRecord> leaveAnswered(const std::vector<AppRequestRecord>& requests);
  bool isAnswered(const std::string& requestId) const;
  void collectTickets();
  void renderNewsletter();
  void claim(const std::string& objectId);
  /// Sends what the request asks for, from the `step`th kind of favour on, and then finishes it.
  void answer(const AppRequestRecord& request, std::size_t step = 0);
  void takeGift(const AppRequestRecord& request);
  void deleteRequests(const std::vector<std::string>& ids, std::function<void()> then);
  void dropFromList(const std::vector<std::string>& ids);
  void refreshBadge();

  Services& game_;
  MainMenuView& view_;
  std::optional<std::vector<NewsEntry>> newsletterList_;
  std::vector<std::function<void()>> waitingForList_;
  engine::Ref<NewsletterScroll> scroll_;
  engine::Scope scope_;
};

}  // namespace game
