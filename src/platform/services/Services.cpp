/*
 * Holds the queue of service answers, which DeliverAnswers runs in the order they were added,
 * after letting Http queue its finished requests.
 */
#include "platform/services/Services.h"

#include "platform/core/Log.h"
#include "platform/services/Http.h"

namespace dusk {
namespace {

std::vector<Callback<>> answers;

}  // namespace

void Services::AnswerLater(Callback<> answer) { answers.push_back(std::move(answer)); }

void Services::DeliverAnswers() {
    Http::Poll();
    // The queue is emptied before the loop, so an answer that asks for another neither disturbs
    // the iteration nor runs before the next call.
    for (const Callback<>& answer : std::exchange(answers, {})) {
        try {
            answer();
        } catch (const std::exception& error) {
            Log::Uncaught("the answer of a service", error);
        }
    }
}

}  // namespace dusk
