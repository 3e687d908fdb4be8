/*
 * Runs coroutines as jobs owned by behaviours. A job runs until it awaits something; the awaiter
 * records the wait and the suspended coroutine in its `JobState`, and control returns to `resume`,
 * which sets the deadline. The frame and fixed-step passes later continue the jobs that are due.
 * Stopping only marks a job as ended, and `sweep` frees it, so a coroutine can stop its own job
 * while running.
 */
#include "engine/scene/scheduler.h"

#include "core/log.h"
#include "engine/scene/scene.h"

namespace tembarol {

struct JobState {
    const Behaviour* owner;
    JobKind kind;
    Sequence root;
    // The deepest coroutine now waiting, which may be a child of `root`; resuming continues from
    // here.
    std::coroutine_handle<> innermost;
    Wait wait;
    double deadline = 0;
    std::int64_t waitingSince = 0;
    bool ended = false;
};

Wait nextFrame() {
    return {Wait::Kind::Frame};
}

Wait fixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait seconds(float amount) {
    return {Wait::Kind::Seconds, amount};
}

Wait realSeconds(float amount) {
    return {Wait::Kind::RealSeconds, amount};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool Job::running() const {
    const auto state = state_.lock();
    return state && !state->ended;
}

void Job::stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

void Sequence::WaitAwaiter::await_suspend(Handle waiting) {
    JobState& job = *waiting.promise().job;
    job.innermost = waiting;
    job.wait = std::move(wait);
}

Sequence::Handle Sequence::ChildAwaiter::await_suspend(Handle parent) const {
    child.promise().parent = parent;
    // The child shares the job, so its own waits land in the same state.
    child.promise().job = parent.promise().job;
    return child;
}

void Sequence::ChildAwaiter::await_resume() const {
    if (child.promise().failure) std::rethrow_exception(child.promise().failure);
}

std::coroutine_handle<> Sequence::ReturnToParent::await_suspend(Handle finished) const noexcept {
    if (finished.promise().parent) return finished.promise().parent;
    // A root has no parent; this hands control back to `Scheduler::resume`.
    return std::noop_coroutine();
}

Sequence::WaitAwaiter Sequence::promise_type::await_transform(const Job& other) const {
    return {until([other] { return !other.running(); })};
}

Job Scheduler::start(const Behaviour& owner, JobKind kind, Sequence sequence) {
    const Sequence::Handle handle = sequence.handle_;
    const auto job = std::make_shared<JobState>(&owner, kind, std::move(sequence), handle);
    handle.promise().job = job.get();
    // Listed before it first runs, so a stop during that run finds it.
    jobs_.push_back(job);
    resume(*job);
    return Job(job);
}

void Scheduler::stop(const Behaviour& owner, JobKind kind) {
    for (const auto& job : jobs_)
        if (job->owner == &owner && job->kind == kind) job->ended = true;
}

void Scheduler::resumeFrame() {
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        JobState& job = *jobs_[i];
        // A wait begun in frame 7 is not looked at until frame 8, even for a job added during this
        // loop.
        if (job.ended || job.waitingSince == time_.frame || isHeld(job)) continue;
        try {
            if (isDue(job)) resume(job);
        } catch (...) {
            // Ended, so that a condition that throws is not asked again.
            job.ended = true;
            reportFailure();
        }
    }
}

void Scheduler::resumeFixedStep() {
    // The count is taken first, so a job started by one of these waits for the next step.
    for (std::size_t i = 0, count = jobs_.size(); i < count; ++i)
        if (!jobs_[i]->ended && jobs_[i]->wait.kind == Wait::Kind::FixedStep && !isHeld(*jobs_[i])) resume(*jobs_[i]);
}

void Scheduler::sweep() {
    // Freeing a coroutine runs its locals' destructors, which may start or stop other jobs.
    std::vector<std::shared_ptr<JobState>> ended;
    // Moved out here and erased below; the coroutines are freed when `ended` goes out of scope,
    // with `jobs_` whole again.
    for (auto& job : jobs_)
        if (job->ended) ended.push_back(std::move(job));
    std::erase(jobs_, nullptr);
}

void Scheduler::resume(JobState& job) {
    job.innermost.resume();
    const Sequence::Handle root = job.root.handle_;
    if (root.done()) {
        job.ended = true;
        if (root.promise().failure) guarded([&] { std::rethrow_exception(root.promise().failure); });
        return;
    }
    job.waitingSince = time_.frame;
    // Half a second awaited at 12 is due at 12.5, on the clock that the wait names.
    job.deadline = job.wait.seconds + (job.wait.kind == Wait::Kind::RealSeconds ? time_.realElapsed : time_.elapsed);
}

bool Scheduler::isHeld(const JobState& job) const {
    return scene_.departing(job.owner->object());
}

bool Scheduler::isDue(const JobState& job) const {
    constexpr double rounding = 1e-5;  // Sixty frames of 1/60 s must count as a second.
    switch (job.wait.kind) {
        case Wait::Kind::Frame: return true;
        // Left to `resumeFixedStep`.
        case Wait::Kind::FixedStep: return false;
        case Wait::Kind::Seconds: return time_.elapsed + rounding >= job.deadline;
        case Wait::Kind::RealSeconds: return time_.realElapsed + rounding >= job.deadline;
        case Wait::Kind::Condition: return job.wait.condition();
    }
    return false;
}

void reportFailure() {
    try {
        // Rethrows the exception being handled, so this must be called from within a catch block.
        throw;
    } catch (const SequenceEnd& end) {
        log::warning("{}", end.what());
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
    }
}

}  // namespace tembarol
