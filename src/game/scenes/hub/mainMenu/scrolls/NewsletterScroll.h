#pragma once

#include <string>
#include <vector>

#include "game/scenes/hub/mainMenu/MainMenuModel.h"
#include "game/scenes/hub/mainMenu/scrolls/PaperScroll.h"

namespace game {

class I18n;
class ProfilePictures;

/// The scroll that lists the friends' requests and gifts and the announcements, each with a button that acts once.
class NewsletterScroll : public PaperScroll {
public:
  NewsletterScroll(engine::Stage& stage, const I18n& i18n, const ProfilePictures& pictures,
                   std::vector<NewsEntry> entries);

  engine::Signal<const AppRequestRecord&> requestAnswered;
  engine::Signal<const AnnouncementRecord&> announcementClaimed;
  /// A row was tapped beside its button; gives its whole text.
  engine::Signal<const std::string&> viewNewsRowOnTap;

private:
  void drawRow(Group& row, const AppRequestRecord& request);
  void drawRow(Group& row, const AnnouncementRecord& news);
  void drawBar(Group& row, std::string_view frame, std::string text, std::string message);
  Button& addActionButton(Group& row, std::string_view labelKey);

  const I18n& i18n_;
  const ProfilePictures& pictures_;
  std::vector<NewsEntry> entries_;
};

}  // namespace game
