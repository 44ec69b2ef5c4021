#include "game/scenes/hub/mainMenu/scrolls/NewsletterScroll.h"

#include <algorithm>
#include <cctype>

#include "engine/Stage.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/TableView.h"
#include "game/i18n/I18n.h"
#include "game/scenes/ProfilePictures.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr Vec2 kRowSize{330, 56};
constexpr Vec2 kActionAt{kRowSize.x - 52, kRowSize.y / 2};

/// What a request of this kind is about, in the player's language: stamina for "sendStamina".
std::string subjectOf(std::string kind, std::string_view verb, const I18n& i18n) {
  if (const auto at = kind.find(verb); at != std::string::npos) kind.erase(at, verb.size());
  std::ranges::transform(kind, kind.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return i18n.has(kind) ? i18n(kind) : kind;
}

/// Three lines of letters that may shrink, but not below the game's smallest.
const Style kRowText = primary(11, kInk).wrapped(166, 44).aligned(Align::left);
constexpr double kSmallestLetters = 9;

/// The sender's name, cut short as far as the row needs to keep its letters legible, and then what was sent.
std::string rowText(engine::Fonts& fonts, std::string_view name, const std::string& rest) {
  std::u32string characters = engine::decodeUtf8(name);
  std::string text = std::string(name) + rest;
  while (characters.size() > 1 && engine::TextBlock(fonts, text, kRowText).fontSize() < kSmallestLetters) {
    characters.pop_back();
    text = engine::encodeUtf8(characters) + "…" + rest;
  }
  return text;
}

}  // namespace

NewsletterScroll::NewsletterScroll(engine::Stage& stage, const I18n& i18n, const ProfilePictures& pictures,
                                   std::vector<NewsEntry> entries)
    : PaperScroll(stage, 0.5), i18n_(i18n), pictures_(pictures), entries_(std::move(entries)) {
  newOutlineText(paper(), i18n("yournewsletter"), primary(20).outlined(2, kInk).fitted(260))
      .at(stage.screen.center().x, 25);
  paper().add<engine::TableView>(
      column(kRowSize.x, 50), static_cast<int>(entries_.size()), kRowSize.y,
      [this](Group& row, int index) { std::visit([&](const auto& entry) { drawRow(row, entry); }, entries_[index]); });
}

void NewsletterScroll::drawRow(Group& row, const AppRequestRecord& request) {
  const bool asks = request.data.find("request") != std::string::npos;
  const std::string subject = subjectOf(request.data, asks ? "request" : "send", i18n_);
  const std::string text = request.from.name + " " + i18n_(asks ? "askedfor" : "sentyou", subject);
  // The row has room for three lines; the announcement that a tap opens says it whole.
  drawBar(row, asks ? "helper_pass" : "helper_normal",
          rowText(stage().fonts(), request.from.name, " " + i18n_(asks ? "askedfor" : "sentyou", subject)), text);
  pictures_.add(row, request.from.id, 34).at(31, kRowSize.y / 2);

  auto& button = addActionButton(row, asks ? "give" : "use");
  // The row stays until the social network has deleted it, and must not be answered again meanwhile.
  button.onTap([this, &button, &request, isAnswered = false]() mutable {
    if (std::exchange(isAnswered, true)) return;
    button.alpha = 0.5;
    requestAnswered.emit(request);
  });
}

void NewsletterScroll::drawRow(Group& row, const AnnouncementRecord& news) {
  drawBar(row, "lock_bar", i18n_.displayName(news.objectId, news.messageTitle),
          i18n_.displayName(news.objectId + "_message", news.message));
  auto& claimed = addText(row, i18n_("claimed"), primary(14, kInk).fitted(70)).at(kActionAt);
  if (news.consumed) return;

  claimed.isVisible = false;
  auto& button = addActionButton(row, "claim");
  button.onTap([this, &button, &claimed, &news] {
    button.remove();
    claimed.isVisible = true;
    announcementClaimed.emit(news);
  });
}

void NewsletterScroll::drawBar(Group& row, std::string_view frame, std::string text, std::string message) {
  auto& bar = row.add<Image>(stage().assets.sheet(kMainMenuUiSheet)[frame]).sized(325, kRowSize.y).at(kRowSize / 2);
  bar.onTap([this, message = std::move(message)] { viewNewsRowOnTap.emit(message); });
  addText(row, std::move(text), kRowText).anchored(anchor::left).at(66, kRowSize.y / 2);
}

Button& NewsletterScroll::addActionButton(Group& row, std::string_view labelKey) {
  const ImageSheet sheet = stage().assets.sheet(kGameUiSheet);
  return addButton(row, sheet, "btn_square_short_on", "btn_square_short_off", i18n_(labelKey), primary(13))
      .at(kActionAt);
}

}  // namespace game
