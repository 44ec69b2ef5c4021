/*
 * Passes web and mail links to the session and shows any other text in a sheet, with a copy on the
 * clipboard. Both ways meet in handOver, which links reach only when they cannot be opened.
 * Twitter is played locally: authorising succeeds at once, and a post is another text handed over,
 * whose outcome goes through the mailbox to the listener kept by init.
 */
#include "device/desktop/DesktopSharing.h"

#include "device/Url.h"

namespace device {
namespace {

constexpr Phrase kLinkTitle{"This link can't be opened here", "このリンクはここでは開けません"};
constexpr Phrase kMessageTitle{"Your message", "メッセージ"};
constexpr Phrase kMailTitle{"Your mail", "メール"};
constexpr Phrase kPostTitle{"Your post", "投稿"};
constexpr Phrase kCopied{"It is on your clipboard, ready to paste.",
                         "クリップボードにコピーしました。\n貼り付けて使えます。"};
constexpr Phrase kNotCopied{"It could not be put on your clipboard.", "クリップボードにコピーできませんでした。"};

constexpr std::string_view kMessagePath = "/R/msg/text/?";

/// No browser will ever find a page under ".example", where the links of a development build lead.
bool isWebPage(const std::string& url) {
  return (url.starts_with("https://") || url.starts_with("http://")) && !hostOf(url).ends_with(".example");
}

}  // namespace

void DesktopSharing::openUrl(const std::string& url) {
  if (url.empty()) return;
  // Takes the link by value, because a failure is reported after openUrl has returned. A link
  // ending in "/R/msg/text/?See%20you" is shown as the message "See you".
  const auto showInstead = [this, url] {
    // Of a link that only carries a message to a chat application, the player wants the message.
    const auto path = url.find(kMessagePath);
    if (path == url.npos) return handOver(kLinkTitle, url);
    handOver(kMessageTitle, urlUnescape(url.substr(path + kMessagePath.size())));
  };
  if (isWebPage(url) || url.starts_with("mailto:")) return session_.open(url, scope_.guard(showInstead));
  showInstead();
}

void DesktopSharing::composeSms(const std::string& body) {
  handOver(kMessageTitle, body);
}

void DesktopSharing::composeMail(const Mail& mail) {
  // Escaping keeps an ampersand or a line break in the text from ending its field. No recipient is
  // named, so the player picks one in the mail program.
  session_.open("mailto:?subject=" + urlEscape(mail.subject) + "&body=" + urlEscape(mail.body),
                scope_.guard([this, body = mail.body] { handOver(kMailTitle, body); }));
}

void DesktopSharing::shareOnTwitter(const std::string& text, const engine::Scope& owner,
                                    std::function<void(bool)> onClosed) {
  handOver(kPostTitle, text, owner.guard(std::move(onClosed)));
}

void DesktopSharing::init(const std::string&, const std::string&, const engine::Scope& owner, Listener listener) {
  listener_ = owner.guard(std::move(listener));
}

void DesktopSharing::authorise() {
  isAuthorised_ = true;
  report(TwitterEvent::Authorised);
}

void DesktopSharing::post(const std::string& text) {
  // Here "posted" means that the text reached the clipboard, where the player can paste it into a
  // real post.
  handOver(kPostTitle, text, [this](bool copied) { report(copied ? TwitterEvent::Posted : TwitterEvent::Failed); });
}

void DesktopSharing::handOver(const Phrase& title, const std::string& text, std::function<void(bool)> onClosed) {
  // Copied before the sheet is made, since the sheet's body says whether it worked. The result is
  // also bound to onClosed, which therefore needs no argument later.
  const bool copied = session_.copyToClipboard(text);
  sheets_.tell({.title = sheets_.say(title), .body = sheets_.say(copied ? kCopied : kNotCopied), .quote = text}, scope_,
               std::bind_front(std::move(onClosed), copied));
}

void DesktopSharing::report(TwitterEvent event) {
  // Goes through the mailbox, so the listener is not called from inside authorise or post. Before
  // init there is nobody to tell.
  if (listener_) mailbox_.post(std::bind_front(listener_, event));
}

}  // namespace device
