#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/report/source.h"

namespace vurevidi::paper {

/// Formulas may be worked out on several threads at once, each thread in a slot of its own that keeps what
/// its evaluations remember apart from the others'. A thread that was given no slot has slot 0.
class EvaluationSlot {
public:
    static constexpr std::size_t count = 9;

    /// Gives this thread `slot`, from 1 to `count - 1`, for as long as it lives.
    explicit EvaluationSlot(std::size_t slot);
    ~EvaluationSlot();
    EvaluationSlot(const EvaluationSlot&) = delete;
    EvaluationSlot& operator=(const EvaluationSlot&) = delete;

    static std::size_t current() { return slot_; }

private:
    static thread_local std::size_t slot_;
};

/// One value for each slot, apart enough that threads writing their own do not slow each other.
template <class Value>
class PerSlot {
public:
    Value& operator*() { return slots_[EvaluationSlot::current()].value; }
    Value* operator->() { return &**this; }

private:
    struct alignas(64) Padded {
        Value value;
    };
    std::array<Padded, EvaluationSlot::count> slots_{};
};

/// What the formulas of one layout may build at one place of the report. A layout whose texts double from
/// definition to definition, or that reads a long text over and over, is refused at once, before it fills
/// the memory or holds up the window.
///
/// Evaluations that follow one another at the same place, such as the cells of one row, share one allowance;
/// one at another place starts afresh. So a report costs at most the allowance for each place it prints. Each
/// evaluation slot keeps its own account.
class Allowance {
    struct State {
        std::optional<Place> place;
        std::size_t spent = 0;
        int depth = 0;
    };

public:
    /// In bytes: some ten pages of solid text in one cell.
    static constexpr std::size_t longestText = 65536;
    /// Steps, each function called counting one and each byte that it builds another.
    static constexpr std::size_t mostWork = std::size_t(1) << 22;

    /// An evaluation of formulas at one place, for as long as it lives. Those it makes within it share its
    /// allowance, wherever they look.
    class Evaluation {
    public:
        Evaluation(Allowance& allowance, const Place& place);
        ~Evaluation() { --allowance_.state_->depth; }
        Evaluation(const Evaluation&) = delete;
        Evaluation& operator=(const Evaluation&) = delete;

    private:
        Allowance& allowance_;
    };

    /// Work that is done once for the whole report, such as the running sums of a table, which each of its
    /// entries pays for by itself, apart from the evaluation that asked for them.
    class Apart {
    public:
        explicit Apart(Allowance& allowance);
        ~Apart();
        Apart(const Apart&) = delete;
        Apart& operator=(const Apart&) = delete;

    private:
        Allowance& allowance_;
        State saved_;
    };

    /// Counts a step of `what` that built `bytes` of a text now `length` long. Throws `Error` past either
    /// bound.
    void charge(std::string_view what, std::size_t bytes, std::size_t length);
    void charge(std::string_view what, std::size_t bytes) { charge(what, bytes, bytes); }
    /// Throws `Error` when a text of `what` would be longer than `longestText`.
    static void holdLength(std::string_view what, std::size_t length);

private:
    PerSlot<State> state_;
};

}  // namespace vurevidi::paper
