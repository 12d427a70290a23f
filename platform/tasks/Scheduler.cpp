/*
 * Keeps suspended waits in a map ordered by id and resolves them from two frame hooks, one for
 * each timing. A pass first fires the tokens of destroyed owners, then walks the entries, resuming
 * those that are due and destroying the frames of those whose binding broke. Promises register
 * their frames here, so that a reset can destroy them all. Everything sits in one static state
 * without locks, so calls must stay on the main loop's thread.
 */
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"
#include "platform/tasks/PromiseBase.h"

namespace Tasks {
namespace {

struct Entry {
    WaitCondition condition;
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    std::function<void(std::exception_ptr)> setFault;
    std::int64_t createdFrame = 0;
    // The pass count when the wait was added. IsDue wants a larger number, so a wait added during
    // pass 7 can come due in pass 8 at the earliest.
    std::uint64_t createdPass = 0;
};

struct SchedulerState {
    std::map<Scheduler::EntryId, Entry> entries;
    Scheduler::EntryId nextId = 1;
    std::unordered_set<PromiseBase*> frames;
    std::vector<std::weak_ptr<CancellationState>> ownerTokens;
    std::uint64_t passCount = 0;
    bool installed = false;
    bool resetting = false;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

void EnsureInstalled() {
    auto& s = S();
    if (s.installed)
        return;
    s.installed = true;
    // Installed for the whole run.
    Engine::FrameHooks::Add(Engine::FramePhase::UpdateTasks, [] {
        Scheduler::RunPass(Timing::Update);
    }).Release();
    Engine::FrameHooks::Add(Engine::FramePhase::LateTasks, [] {
        Scheduler::RunPass(Timing::LateUpdate);
    }).Release();
    Engine::FrameHooks::AddResetHook([] { Scheduler::Reset(); }).Release();
}

double Now(DelayType clock) {
    return clock == DelayType::Scaled ? Engine::Time::TimeSinceStart() : Engine::Time::UnscaledTime();
}

// Either the wait's own binding or the one tied to the whole coroutine is enough to break it.
bool IsBroken(const Entry& e) {
    return e.condition.binding.IsBroken() || (e.promise && e.promise->GetBinding().IsBroken());
}

/// Whether the wait is over; a throwing predicate ends it too, carrying the fault.
bool IsDue(Entry& e, Timing timing, std::uint64_t pass) {
    const auto& c = e.condition;
    if (c.timing != timing || e.createdPass >= pass)
        return false;
    switch (c.kind) {
    case WaitCondition::Kind::Frame:
        return Engine::Time::FrameCount() >= c.frame;
    case WaitCondition::Kind::Time:
        return Engine::Time::FrameCount() > e.createdFrame && Now(c.clock) >= c.deadline;
    case WaitCondition::Kind::Until:
        try {
            return c.until();
        } catch (...) {
            // Handed over before the wait counts as done, so the fault is in place when the
            // coroutine resumes.
            e.setFault(std::current_exception());
            return true;
        }
    }
    return false;
}

void PollOwnerTokens() {
    auto& tokens = S().ownerTokens;
    // Collected first and fired last, because a callback may create another owner token and so
    // grow the vector being walked.
    std::vector<std::shared_ptr<CancellationState>> fired;
    for (auto& weak : tokens)
        if (auto state = weak.lock(); state && !state->canceled && state->IsCanceled())
            fired.push_back(state);
    std::erase_if(tokens, [](const std::weak_ptr<CancellationState>& w) {
        auto state = w.lock();
        return !state || state->canceled || state->IsCanceled();
    });
    for (auto& state : fired)
        state->Fire();
}

} // namespace

Scheduler::EntryId Scheduler::Schedule(WaitCondition condition, std::coroutine_handle<> handle,
                                       PromiseBase* promise,
                                       std::function<void(std::exception_ptr)> setFault) {
    EnsureInstalled();
    auto& s = S();
    // Ids only grow, so map order is the order in which waits were added, and a pass resumes them
    // in that order.
    EntryId id = s.nextId++;
    s.entries.emplace(id, Entry{std::move(condition), handle, promise, std::move(setFault),
                                Engine::Time::FrameCount(), s.passCount});
    return id;
}

void Scheduler::Unschedule(EntryId id) {
    S().entries.erase(id);
}

void Scheduler::Continue(const Continuation& c, TaskStateBase& finished) {
    if (c.callback) {
        c.callback(finished);
    } else if (c.promise && c.promise->GetBinding().IsBroken()) {
        CancelFrame(*c.promise);
    } else if (c.handle) {
        c.handle.resume();
    }
}

void Scheduler::CancelFrame(PromiseBase& promise) {
    // The outcome outlives the frame: whoever awaits it learns of the cancellation afterwards.
    auto state = promise.SharedState();
    // This runs the promise's destructor, which unregisters the frame and finishes a pending state
    // as canceled, so the continuations can only run afterwards.
    promise.Frame().destroy();
    if (!S().resetting)
        state->RunContinuations();
}

void Scheduler::RegisterFrame(PromiseBase* promise) {
    EnsureInstalled();
    S().frames.insert(promise);
}

void Scheduler::UnregisterFrame(PromiseBase* promise) {
    S().frames.erase(promise);
}

void Scheduler::WatchOwnerToken(const std::shared_ptr<CancellationState>& state) {
    EnsureInstalled();
    S().ownerTokens.push_back(state);
}

void Scheduler::RunPass(Timing timing) {
    auto& s = S();
    const std::uint64_t pass = ++s.passCount;
    PollOwnerTokens();
    // Waits added while the pass runs (by the coroutines it resumes) wait for a later pass.
    const EntryId limit = s.nextId;
    EntryId cursor = 0;
    // The map is searched afresh at each step, since a resumed coroutine may add or erase entries
    // and invalidate a stored next position.
    for (auto it = s.entries.lower_bound(cursor); it != s.entries.end() && it->first < limit;
         it = s.entries.lower_bound(cursor)) {
        // With ids 3, 5 and 9, the cursor after 3 is 4; the next search finds 5, or 9 if 5 was
        // erased meanwhile.
        cursor = it->first + 1;
        const bool broken = IsBroken(it->second);
        if (!broken && !IsDue(it->second, timing, pass))
            continue;
        // Taken out of the map before any coroutine code runs, as that code may call Unschedule or
        // Reset while the handle is still in use here.
        Entry entry = std::move(it->second);
        s.entries.erase(it);
        if (broken && entry.promise)
            CancelFrame(*entry.promise);
        else
            entry.handle.resume();
    }
}

void Scheduler::Reset() {
    auto& s = S();
    if (s.resetting)
        return;
    // While set, a nested Reset returns at once, and CancelFrame runs no continuations.
    s.resetting = true;
    s.entries.clear();
    // A copy, because each destroyed frame erases itself from the set. Destructors may take
    // further frames with them, hence the lookup before each destroy.
    std::vector<PromiseBase*> frames(s.frames.begin(), s.frames.end());
    for (PromiseBase* p : frames)
        if (s.frames.contains(p))
            p->Frame().destroy();
    // Destructors run by the loop may have scheduled new waits, so the map is emptied again.
    s.entries.clear();
    s.ownerTokens.clear();
    s.resetting = false;
}

std::size_t Scheduler::PendingWaitCount() {
    return S().entries.size();
}
std::size_t Scheduler::LiveFrameCount() {
    return S().frames.size();
}
bool Scheduler::IsResetting() {
    return S().resetting;
}

} // namespace Tasks
