/*
 * Fetches the friends' requests once at construction, keeps them with the announcements in one
 * list, and carries out what the player does with each row. Work that needs the list goes through
 * `whenFetched`, which queues it until `setList` has run. Answering a request sends the gifts it
 * asks for, takes the gift it brings, and then deletes it from the social network. Because a
 * deletion can fail, the ids of answered requests stay in the database settings until a deletion
 * succeeds or a later fetch no longer finds them.
 */
#include "game/scenes/hub/mainMenu/Newsletter.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/online/FacebookHelper.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/hub/HubParams.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/scenes/hub/mainMenu/scrolls/NewsletterScroll.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// What a friend can ask for, and the gift that answers it.
struct Favour {
  AppRequestKind request, gift;
};
// `answer` walks this table from top to bottom, so the order here is the order in which the gifts
// are sent.
constexpr Favour kFavours[] = {{AppRequestKind::RequestStamina, AppRequestKind::SendStamina},
                               {AppRequestKind::RequestPalpoint, AppRequestKind::SendPalpoint},
                               {AppRequestKind::RequestTicket, AppRequestKind::SendTicket}};

// Looks for the kind anywhere in the data, so that one request can ask for or bring several things
// at once.
bool mentions(const AppRequestRecord& request, AppRequestKind kind) {
  return request.data.find(dataOf(kind)) != std::string::npos;
}

}  // namespace

Newsletter::Newsletter(Services& game, MainMenuView& view) : game_(game), view_(view) {
  if (!game.db.isFacebookLogin()) {
    // Without a login the list is empty but present, so that waiting callers go on at once instead
    // of forever waiting.
    setList({});
    return;
  }
  game.facebook.getAllAppRequests(scope_, [this](const std::optional<std::vector<AppRequestRecord>>& requests) {
    // A failed fetch also ends in an empty list, which still lets the queue run. `leaveAnswered`
    // is skipped then, so the stored ids are not mistaken for ones the network has dropped.
    setList(requests ? leaveAnswered(*requests) : std::vector<AppRequestRecord>());
  });
}

// A request whose deletion failed comes back. What it asked for has been done, so it is only deleted again; and those
// that the network no longer holds need no more watching.
std::vector<AppRequestRecord> Newsletter::leaveAnswered(const std::vector<AppRequestRecord>& requests) {
  std::vector<AppRequestRecord> open;
  std::vector<std::string> answered;
  for (const AppRequestRecord& request : requests) {
    if (isAnswered(request.id)) {
      answered.push_back(request.id);
    } else {
      open.push_back(request);
    }
  }
  // With a, b and c stored and b and d fetched, b alone stays stored and is deleted again, while d
  // goes to the list. The comparison spares a write when nothing has changed.
  if (answered != game_.db.dbSettings.answeredRequests) game_.db.set(&DbSettings::answeredRequests, answered);
  if (!answered.empty()) deleteRequests(answered, [] {});
  return open;
}

bool Newsletter::isAnswered(const std::string& requestId) const {
  return std::ranges::count(game_.db.dbSettings.answeredRequests, requestId) > 0;
}

void Newsletter::setList(const std::vector<AppRequestRecord>& requests) {
  newsletterList_.emplace(requests.begin(), requests.end());
  refreshBadge();
  // The list is set and the queue emptied before the callbacks run: each runs once, and a
  // `whenFetched` called from within one goes on immediately.
  for (const auto& then : std::exchange(waitingForList_, {})) then();
}

void Newsletter::whenFetched(std::function<void()> then) {
  newsletterList_ ? then() : waitingForList_.push_back(std::move(then));
}

void Newsletter::processInviteTickets() {
  whenFetched([this] {
    // The tickets are gathered before the announcements join the list; the badge is counted again
    // because the merge can lengthen it.
    if (game_.db.isFacebookLogin()) collectTickets();
    mergeWithAnnouncementData(game_.db, *newsletterList_);
    refreshBadge();
  });
}

void Newsletter::collectTickets() {
  std::vector<std::string> ids;
  for (const NewsEntry& entry : *newsletterList_) {
    const auto* request = std::get_if<AppRequestRecord>(&entry);
    // The whole data has to match here, unlike in `mentions`: a request that carries a ticket
    // among other things is left for the player to answer.
    if (!request || request->data != dataOf(AppRequestKind::SendTicket)) continue;
    ids.push_back(request->id);
    // The friend is noted before the deletion is tried. A ticket that comes back after a failed
    // deletion does no harm, as each friend counts once.
    useTicket(game_.db, request->from.id);
  }
  // The trade is tried when the reply is in, whether or not the deletion went through.
  deleteRequests(ids, [this] {
    if (const auto country = unlockCountryWithTickets(game_.db)) view_.countries().unlockCountry(*country);
  });
}

void Newsletter::onNewsletterTap() {
  if (newsletterList_) return renderNewsletter();
  whenFetched([this, loading = Ref(game_.ui.newLoadingAnimation(scope_, true))] {
    loading.remove();
    renderNewsletter();
  });
}

void Newsletter::showNewsletterIfAny() {
  // Does not wait: while the requests are still being fetched, nothing opens.
  if (newsletterList_ && !newsletterList_->empty()) renderNewsletter();
}

void Newsletter::renderNewsletter() {
  scroll_ = view_.openScroll<NewsletterScroll>(game_.i18n, view_.pictures, *newsletterList_);
  scroll_->requestAnswered.connect(scope_, [this](const AppRequestRecord& request) { answer(request); });
  // Only the id is handed on, and `claim` looks up the entry in the list itself, so that the mark
  // lands on the stored row.
  scroll_->announcementClaimed.connect(scope_, [this](const AnnouncementRecord& news) { claim(news.objectId); });
  scroll_->viewNewsRowOnTap.connect(scope_, [this](const std::string& message) {
    game_.scenes.showOverlay(
        scene::announcementController,
        {.effect = engine::Effect::zoomOutIn, .time = 200ms, .params = AnnouncementParams{message}});
  });
}

void Newsletter::destroyNewsletter() {
  if (scroll_) scroll_->close();
}

void Newsletter::claim(const std::string& objectId) {
  for (NewsEntry& entry : *newsletterList_) {
    auto* news = std::get_if<AnnouncementRecord>(&entry);
    // An entry already consumed is passed over, so a repeated claim pays nothing.
    if (!news || news->objectId != objectId || news->consumed) continue;
    const Transaction transaction(game_.db);
    markNewsAsConsumed(game_.db, *news);
    // News without diamonds is merely marked as read.
    if (const auto diamonds = news->diamonds()) earn(game_.db, Currency::Diamond, *diamonds);
  }
  game_.ui.frameGroup.refreshResources();
}

// For a request that asks for stamina and a ticket, step 0 sends stamina and the reply resumes at
// step 1; palpoints are not mentioned, step 2 sends the ticket, and the reply resumes at 3, past
// the table, where the request is finished.
void Newsletter::answer(const AppRequestRecord& request, std::size_t step) {
  for (; step < std::size(kFavours); ++step) {
    if (!mentions(request, kFavours[step].request)) continue;
    // The outcome of the sending is ignored, so a gift that was not sent does not hold up the
    // rest. The capture copies the request, since the reply may come after the caller's reference
    // has ended.
    const auto goOn = [=, this](bool) { answer(request, step + 1); };
    return game_.facebook.sendAppRequest(kFavours[step].gift, scope_, goOn, {request.from.id});
  }
  takeGift(request);
  // It leaves the mail now, whether or not the social network ever deletes it.
  dropFromList({request.id});
  // The scroll closes after the reply even if the deletion failed; the id noted in `takeGift`
  // covers that case.
  deleteRequests({request.id}, [this] { destroyNewsletter(); });
}

void Newsletter::takeGift(const AppRequestRecord& request) {
  // A request answered twice still brings its gift once.
  if (isAnswered(request.id)) return;
  const LevelDesign& levelDesign = game_.config.levelDesign;
  Transaction transaction(game_.db);
  // Noted with the gift, so that it is taken once whether or not its deletion goes through.
  game_.db.dbSettings.answeredRequests.push_back(request.id);
  if (mentions(request, AppRequestKind::SendStamina)) game_.stamina.addStamina(levelDesign.requestStamina);
  if (mentions(request, AppRequestKind::SendPalpoint)) game_.db.addPalPoint(levelDesign.requestPalPoint);
  // Committed before the HUD is refreshed, so that it shows the stored amounts.
  transaction.commit();
  game_.ui.frameGroup.refreshResources();
}

void Newsletter::deleteRequests(const std::vector<std::string>& ids, std::function<void()> then) {
  game_.facebook.deleteRequests(ids, scope_, [=, this](bool wereDeleted) {
    if (wereDeleted) {
      std::vector<std::string> answered = game_.db.dbSettings.answeredRequests;
      // Only a confirmed deletion ends the watch on these ids. After a failure they stay stored,
      // and `leaveAnswered` tries again at the next fetch.
      std::erase_if(answered, [&](const std::string& id) { return std::ranges::count(ids, id) > 0; });
      if (answered != game_.db.dbSettings.answeredRequests) game_.db.set(&DbSettings::answeredRequests, answered);
      // Collected tickets leave the list here; a request finished by `answer` has left it already.
      dropFromList(ids);
    }
    then();
  });
}

void Newsletter::dropFromList(const std::vector<std::string>& ids) {
  // The answered requests that a start finds again are deleted before the list is made.
  if (!newsletterList_) return;
  std::erase_if(*newsletterList_, [&](const NewsEntry& entry) {
    const auto* request = std::get_if<AppRequestRecord>(&entry);
    // Announcements have no request id to match, so they stay.
    return request && std::ranges::count(ids, request->id) > 0;
  });
  refreshBadge();
}

void Newsletter::refreshBadge() {
  view_.menu().refreshNewsletterCount(newsletterList_->size());
}

}  // namespace game
