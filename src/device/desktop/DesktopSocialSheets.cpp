/*
 * Puts the questions of the social network to the player as sheets, each with a main button and
 * one that cancels. The answer comes later through a callback, which turns the pressed button, the
 * typed text or the picked places into what the caller asked for: a name, a list of ids, or yes or
 * no.
 */
#include "device/desktop/DesktopSocialSheets.h"

#include "device/desktop/Sheets.h"

namespace device {
namespace {

constexpr Phrase kLoginTitle{"Join the neighbourhood", "ご近所ネットワークに参加"};
constexpr Phrase kLoginBody{
    "This is Tamberlo's own local network, where you meet the chefs and the other players of your server. "
    "It needs no account and no password, only the name that they will see.",
    "Tamberlo専用のローカルネットワークです。同じサーバーの職人やプレイヤーと交流できます。"
    "アカウントやパスワードは不要です。表示名だけを入力してください。"};
constexpr Phrase kDisplayName{"Display name", "表示名"};
constexpr Phrase kJoin{"Join", "参加する"};
constexpr Phrase kRequestTitle{"Send to friends", "友だちに送る"};
constexpr Phrase kSend{"Send", "送る"};
constexpr Phrase kPostTitle{"Post to your feed", "フィードに投稿"};
constexpr Phrase kPost{"Post", "投稿する"};

// The place of the action in the buttons that offering sets; the callbacks below compare the
// answer with it, so both must change together.
constexpr int kMainButton = 0;

/// Gives a sheet its main button, and a second one that cancels.
Sheet offering(const Phrase& action, Sheet sheet, const Sheets& sheets) {
  sheet.buttons = {sheets.say(action), sheets.say(kCancel)};
  // Going back counts as button 1, the cancelling one, so no callback takes it for consent.
  sheet.backButton = kMainButton + 1;
  return sheet;
}

}  // namespace

void DesktopSocialSheets::askName(const engine::Scope& owner, OnName onName) {
  const Sheet sheet{.title = sheets_.say(kLoginTitle),
                    .body = sheets_.say(kLoginBody),
                    .entry = Sheet::TextEntry{.placeholder = sheets_.say(kDisplayName), .maxLength = 16}};
  sheets_.present(offering(kJoin, sheet, sheets_), owner, [onName](const SheetAnswer& answer) {
    // No value means that the player cancelled. A confirmed name is passed on as typed, without a
    // check here.
    onName(answer.button == kMainButton ? std::optional(answer.text) : std::nullopt);
  });
}

void DesktopSocialSheets::pickRecipients(const RequestDraft& draft, const engine::Scope& owner,
                                         OnRecipients onRecipients) {
  Sheet sheet{.title = sheets_.say(kRequestTitle), .quote = draft.message};
  // The choices keep the order of the friends, because the answer names them by place only.
  for (const FriendChoice& person : draft.friends) sheet.choices.push_back({person.name, person.chosen});
  // The draft is copied into the callback, which still needs the ids when the caller's own draft
  // may be gone.
  sheets_.present(offering(kSend, sheet, sheets_), owner, [draft, onRecipients](const SheetAnswer& answer) {
    std::vector<std::string> ids;
    if (answer.button == kMainButton) {
      // With friends whose ids are "a", "b" and "c", the picked places 0 and 2 give "a" and "c".
      for (const std::size_t place : answer.picked) ids.push_back(draft.friends[place].id);
    }
    // Cancelling and sending to nobody both give an empty list.
    onRecipients(ids);
  });
}

void DesktopSocialSheets::confirmPost(const PostDraft& draft, const engine::Scope& owner, OnConfirmed onConfirmed) {
  const Sheet sheet{.title = sheets_.say(kPostTitle), .quote = draft.caption + "\n" + draft.link};
  sheets_.present(offering(kPost, sheet, sheets_), owner,
                  [onConfirmed](const SheetAnswer& answer) { onConfirmed(answer.button == kMainButton); });
}

}  // namespace device
