/*
 * Paints pages on several threads at once, each into a part file of its own, and joins the parts
 * into one PDF. Batches pass through one shared queue: `hand` fills it, `paintPart` empties it and
 * notes who took which batch, and `finish` follows those notes to restore the page order. A
 * painter's failure is kept in the shared state and thrown again on the caller's thread. `end`
 * waits for the threads before it removes their files.
 */
#include "common/report/pdf_parts.h"

#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "common/report/pdf_join.h"
#include "common/value/error.h"

namespace vurevidi::paper {
namespace {

constexpr std::size_t piece = 1 << 20;
constexpr int mostThreads = 8;
/// How many handed batches each painter may have waiting for it.
constexpr std::size_t waitingPerPainter = 1;
constexpr std::chrono::milliseconds pause(40);

/// A part's failure names the file that the clerk chose.
Error namingFile(const Error& error, const Path& part, const Path& file) {
    // A part's name is the file's name and a suffix, so each replacement shortens the text and the
    // search from the start comes to an end.
    std::string text = error.what();
    for (std::size_t at; (at = text.find(part.string())) != std::string::npos;)
        text.replace(at, part.string().size(), file.string());
    return Error(text);
}

}  // namespace

PieceDevice::PieceDevice(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {
    open(QIODevice::WriteOnly);
}

void PieceDevice::finish() {
    flush();
    if (failure_) std::rethrow_exception(failure_);
}

qint64 PieceDevice::writeData(const char* data, qint64 size) {
    waiting_.append(data, std::size_t(size));
    // A piece is all that has gathered once the limit is reached, so it may be larger than
    // `piece`.
    if (waiting_.size() >= piece) flush();
    // The full size is reported even after a failure, so that the writer runs on and the failure
    // comes out in `finish`.
    return size;
}

void PieceDevice::flush() {
    if (failure_ || waiting_.empty()) return;
    try {
        sink_(waiting_);
    } catch (...) {
        failure_ = std::current_exception();
    }
    waiting_.clear();
}

/// The painters share the waiting pages and what they have done; `mutex` guards all but the atomics.
struct PdfPainters::State {
    Path file;
    PartPainting painting;
    std::vector<Path> parts;
    /// Whether a painter has painted into its part, and whether it is done.
    std::vector<bool> isUsed;
    // Painters that have ended, by failure as well as by success; `finish` waits until it equals
    // the number of threads.
    int finished = 0;
    /// Qt threads, so that what Qt keeps for a thread, such as its fonts, goes when the thread ends.
    std::vector<std::unique_ptr<QThread>> threads;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<Drawing>> waiting;
    /// Which painter took each batch, in the order the batches were handed on.
    std::vector<pdf::Run> runs;
    // No more batches will come. The painters still empty the queue, whereas `isStopped` leaves
    // the waiting batches unpainted.
    bool isClosed = false;
    std::exception_ptr failure;
    std::atomic<bool> isStopped = false;
    std::atomic<int> painted = 0;
    /// The painters write their parts one at a time, so that the file layer is never entered twice at once.
    std::mutex writing;
};

PdfPainters::PdfPainters(const Path& file, int threads, PartPainting painting) : state_(new State) {
    state_->file = file;
    state_->painting = std::move(painting);
    returnFreedMemoryAtOnce();
    try {
        for (int part = 0; part < threads; ++part) {
            const Path name = Path(file).concat(".part" + std::to_string(part + 1) + "~");
            // Listed before it is created, so that `end` also removes a part whose creation failed
            // halfway.
            state_->parts.push_back(name);
            try {
                disk().remove(name);
                disk().create(name, {});
            } catch (const Error& error) {
                throw namingFile(error, name, file);
            }
        }
        state_->isUsed.assign(state_->parts.size(), false);
        // The threads start only when `parts` is complete, because `paintPart` reads it without
        // the lock.
        for (std::size_t part = 0; part < state_->parts.size(); ++part) {
            state_->threads.emplace_back(QThread::create([this, part] { paintPart(part); }));
            state_->threads.back()->start();
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the clearing up is
        // done here.
        end();
        throw;
    }
}

PdfPainters::~PdfPainters() {
    end();
}

void PdfPainters::end() {
    stop();
    for (const Path& part : state_->parts) {
        try {
            disk().remove(part);
        } catch (const Error&) {
            // Nothing more can be done about it here.
        }
    }
}

void PdfPainters::stop() {
    {
        // The flag is atomic, yet set under the lock: a painter that has just found nothing to do,
        // but is not asleep yet, would otherwise miss the notice and sleep on, and the wait below
        // would not end.
        const std::lock_guard lock(state_->mutex);
        state_->isStopped = true;
    }
    state_->changed.notify_all();
    for (const std::unique_ptr<QThread>& thread : state_->threads) thread->wait();
}

int PdfPainters::threadsAtHand() {
    // An unknown number of cores is given as 0 and still makes one painter; 4 cores make 3, and 16
    // make 8.
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, mostThreads);
}

int PdfPainters::painted() const {
    return state_->painted;
}

bool PdfPainters::waitWhile(const std::function<bool()>& isBusy, const std::function<bool()>& goOn) {
    State& state = *state_;
    std::unique_lock lock(state.mutex);
    while (isBusy()) {
        state.changed.wait_for(lock, pause);
        // `goOn` is asked without the lock, so that the painters work on meanwhile; `stop` needs
        // it free too, as it takes it itself.
        lock.unlock();
        if (goOn && !goOn()) {
            stop();
            return false;
        }
        lock.lock();
    }
    return true;
}

bool PdfPainters::hand(std::vector<Drawing> pages, const std::function<bool()>& goOn) {
    State& state = *state_;
    const std::size_t room = waitingPerPainter * state.threads.size();
    // With 4 painters it waits while 4 batches are queued. The lock is released before the batch
    // is added, but painters only take batches away, so the room stays as long as one thread does
    // the handing.
    if (!waitWhile([&] { return !state.failure && state.waiting.size() >= room; }, goOn)) return false;
    {
        const std::lock_guard lock(state.mutex);
        if (state.failure) std::rethrow_exception(state.failure);
        state.waiting.push_back(std::move(pages));
    }
    state.changed.notify_all();
    return true;
}

bool PdfPainters::finish(const std::function<bool()>& goOn) {
    State& state = *state_;
    {
        const std::lock_guard lock(state.mutex);
        state.isClosed = true;
    }
    state.changed.notify_all();
    if (!waitWhile([&] { return state.finished < int(state.threads.size()); }, goOn)) return false;
    // A painter counts itself as finished shortly before its thread ends. Once the threads are
    // waited for, the state is read without the lock.
    stop();
    if (state.failure) std::rethrow_exception(state.failure);

    // A painter that was handed nothing made no part.
    std::vector<Path> used;
    // The join sees only the used parts, so the runs are renumbered: if part 1 of 0, 1 and 2 is
    // unused, part 2 becomes 1.
    std::vector<std::size_t> numberInUse(state.parts.size());
    for (std::size_t part = 0; part < state.parts.size(); ++part) {
        numberInUse[part] = used.size();
        if (state.isUsed[part]) used.push_back(state.parts[part]);
    }
    std::vector<pdf::Run> runs = state.runs;
    for (pdf::Run& run : runs) run.part = numberInUse[run.part];

    DraftFile draft(disk(), state.file);
    PieceDevice joined([&](std::string_view bytes) { draft.append(bytes); });
    const auto write = [&](std::string_view bytes) { joined.write(bytes.data(), qint64(bytes.size())); };
    if (!pdf::joinParts(used, runs, write, goOn)) return false;
    // Hands the last piece to the draft and throws what failed in writing, so it must come before
    // `commit`.
    joined.finish();
    draft.commit();
    return true;
}

void PdfPainters::paintPart(std::size_t part) {
    State& state = *state_;
    std::uint64_t written = 0;
    const auto append = [&](std::string_view bytes) {
        const std::lock_guard lock(state.writing);
        try {
            disk().writeAt(state.parts[part], written, bytes);
            written += bytes.size();
        } catch (const Error& error) {
            throw namingFile(error, state.parts[part], state.file);
        }
    };
    try {
        // Destroyed in reverse order, also when an exception leaves the block: the painter before
        // the writer it paints on, and the writer before the device it writes to.
        PieceDevice device(append);
        std::optional<QPdfWriter> writer;
        QPainter painter;
        double dotsPerMillimetre = 1;
        const Error failure(state.painting.failure);
        for (;;) {
            std::vector<Drawing> batch;
            {
                std::unique_lock lock(state.mutex);
                state.changed.wait(
                    lock, [&] { return state.isStopped || state.isClosed || !state.waiting.empty(); });
                // An empty queue here means that it is closed, since the wait does not end for it
                // otherwise.
                if (state.isStopped || state.waiting.empty()) break;
                batch = std::move(state.waiting.front());
                state.waiting.pop_front();
                // Noted under the same lock as the taking, so the runs stand in the order of
                // handing. Batches of 30 pages taken by painters 0, 1 and 0 give {0, 30}, {1, 30},
                // {0, 30}, and the third is pages 31 to 60 of part 0.
                state.runs.push_back({part, batch.size()});
            }
            state.changed.notify_all();
            for (const Drawing& page : batch) {
                if (state.isStopped) break;
                // The writer is made with the first page, so an idle painter's part stays empty.
                // Beginning to paint opens page one; only later pages need `newPage`.
                if (!writer) {
                    writer.emplace(&device);
                    dotsPerMillimetre = state.painting.setUp(*writer);
                    if (!painter.begin(&*writer)) throw failure;
                } else if (!writer->newPage()) {
                    throw failure;
                }
                state.painting.paint(painter, page, dotsPerMillimetre);
                ++state.painted;
            }
        }
        // Ending the painter writes the rest of the document to the device, so the device is
        // finished after it.
        if (painter.isActive() && !painter.end()) throw failure;
        device.finish();
        const std::lock_guard lock(state.mutex);
        state.isUsed[part] = writer.has_value();
    } catch (...) {
        const std::lock_guard lock(state.mutex);
        if (!state.failure) state.failure = std::current_exception();
        // The other painters stop as well, so that `finish` does not wait for pages that will not
        // be used.
        state.isStopped = true;
    }
    {
        const std::lock_guard lock(state.mutex);
        ++state.finished;
    }
    state.changed.notify_all();
}

}  // namespace vurevidi::paper
