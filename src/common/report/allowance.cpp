/*
 * Keeps a running account of formula work for the thread's slot and throws once a text grows too
 * long or the evaluations at one place cost too many steps.
 */
#include "common/report/allowance.h"

#include "common/value/error.h"

namespace vurevidi::paper {

thread_local std::size_t EvaluationSlot::slot_ = 0;

EvaluationSlot::EvaluationSlot(std::size_t slot) {
    if (slot == 0 || slot >= count) throw Error("沒有第 " + std::to_string(slot) + " 個計算位置");
    slot_ = slot;
}

EvaluationSlot::~EvaluationSlot() {
    slot_ = 0;
}

Allowance::Evaluation::Evaluation(Allowance& allowance, const Place& place) : allowance_(allowance) {
    State& state = *allowance.state_;
    // Only an outermost evaluation can start afresh, with depth 1 for itself; a nested one at
    // another place goes on charging the outer account.
    if (state.depth++ == 0 && state.place != place) state = {place, 0, 1};
}

// Depth 1 makes evaluations inside count as nested, so they share this one fresh account.
Allowance::Apart::Apart(Allowance& allowance) : allowance_(allowance), saved_(*allowance.state_) {
    *allowance.state_ = {{}, 0, 1};
}

Allowance::Apart::~Apart() {
    *allowance_.state_ = saved_;
}

void Allowance::charge(std::string_view what, std::size_t bytes, std::size_t length) {
    holdLength(what, length);
    State& state = *state_;
    state.spent += 1 + bytes;
    if (state.spent > mostWork) throw Error("算式的計算超過 " + std::to_string(mostWork) + " 步");
}

void Allowance::holdLength(std::string_view what, std::size_t length) {
    if (length > longestText)
        throw Error(std::string(what) + "超過 " + std::to_string(longestText) + " 位元組");
}

}  // namespace vurevidi::paper
