#pragma once

#include <vector>

#include "core/ref.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"

namespace tembarol {

/// Sequences end when their owner is hidden; calls (delayed, repeating, tweens) only when it is destroyed.
enum class JobKind { Sequence, Call };

/// Resumes the scene's waiting sequences. Games reach it through `Behaviour`.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    Job start(const Tracked& owner, JobKind kind, Sequence sequence);
    void stop(const Tracked& owner, JobKind kind);

    void resumeFrame();
    void resumeFixedStep();
    /// Frees what has ended or been stopped.
    void sweep();

private:
    void resume(JobState& job);
    bool isDue(const JobState& job) const;

    const Time& time_;
    std::vector<std::shared_ptr<JobState>> jobs_;
};

/// Logs the exception being handled. One faulty step must not take the app down.
void reportFailure();

template <class Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (...) {
        reportFailure();
    }
}

}  // namespace tembarol
