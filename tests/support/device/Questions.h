#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "device/Mailbox.h"

namespace device {

/// Calls that the game has made on a service and that the test answers, oldest first.
template <class Question, class Answer>
class Questions {
public:
  explicit Questions(Mailbox& mailbox) : mailbox_(mailbox) {}

  /// Every question so far, answered or not.
  std::vector<Question> asked;

  /// When set, answers each new question at the device's next step. It returns nothing to leave one to the test.
  std::function<std::optional<Answer>(const Question&)> responder;

  void alwaysAnswer(Answer answer) {
    responder = [answer](const Question&) { return answer; };
  }

  /// How many questions wait for an answer and still have their owner.
  std::size_t waiting() {
    std::erase_if(open_, [](const Open& open) { return !open.owner.alive(); });
    return open_.size();
  }

  /// The question that `answer` would answer.
  const Question& current() { return oldest().question; }

  /// Calls the game back at once.
  void answer(const Answer& answer) {
    const auto callback = std::move(oldest().callback);
    open_.pop_front();
    callback(answer);
  }

  void ask(const Question& question, const engine::Scope& owner, std::function<void(const Answer&)> callback) {
    asked.push_back(question);
    if (const auto answer = responder ? responder(question) : std::nullopt) {
      mailbox_.reply(owner, std::move(callback), *answer);
    } else {
      open_.push_back({question, owner.lifetime(), std::move(callback)});
    }
  }

private:
  struct Open {
    Question question;
    engine::Lifetime owner;
    std::function<void(const Answer&)> callback;
  };

  Open& oldest() {
    if (waiting() == 0) throw std::logic_error("The game has asked nothing that waits for an answer.");
    return open_.front();
  }

  Mailbox& mailbox_;
  std::deque<Open> open_;
};

}  // namespace device
